// The hit rules: what one hit does to a blocker by category and level and to a levelled tile by kind, which
// joiner slots a removal takes, which gift boxes open, and which cleared candies count for the daily task.
#include <gtest/gtest.h>

#include <vector>

#include "TextBoard.h"
#include "board/HitRules.h"

namespace board {
namespace {

TEST(BlockerHitRule, ByCategoryAndLevel) {
  struct Case {
    int category, kind, level;
    bool spreading, canCollect;
    HitReaction reaction;
    int after;
    bool removed, readies, collects, inert;
    int code;
    float flyDelay;
  };
  const Case cases[] = {
      // Generic blockers: down one level, destroyed at their last, never at level 0.
      {0, 2, 3, false, false, HitReaction::Generic, 2, false, false, false, false, 0, 0},
      {0, 2, 1, false, false, HitReaction::Generic, 0, true, false, false, false, 42, 0.2f},
      {0, 3, 1, false, false, HitReaction::Generic, 0, true, false, false, false, 43, 0.5f},
      {0, 4, 0, false, false, HitReaction::Generic, 0, false, false, false, false, 0, 0},
      {0, 5, 0, true, false, HitReaction::Generic, 0, false, false, false, false, 0, 0},
      {0, 12, 1, false, false, HitReaction::Generic, 0, true, false, false, false, 0, 0.2f},  // no target family
      {9, 7, 1, false, false, HitReaction::Generic, 0, true, false, false, false, 47, 0.2f},  // unknown category
      // Carrot: stages alternate and the way back to 1 counts; milk counts every hit and stays.
      {1, 1, 1, false, false, HitReaction::Carrot, 2, false, false, false, false, 0, 0},
      {1, 1, 2, false, false, HitReaction::Carrot, 1, false, false, false, false, 61, 0},
      {1, 2, 1, false, false, HitReaction::Milk, 1, false, false, false, false, 62, 0.2f},
      // Charging blockers: one up, ready from charge 3, a ready one stays ready.
      {2, 1, 1, false, false, HitReaction::Popcorn, 2, false, false, false, false, 0, 0},
      {2, 1, 3, false, false, HitReaction::Popcorn, 4, false, true, false, false, 0, 0},
      {2, 1, 4, false, false, HitReaction::Popcorn, 4, false, true, false, false, 0, 0},
      {3, 9, 2, false, false, HitReaction::Bottle, 3, false, false, false, false, 0, 0},
      {6, 1, 3, false, false, HitReaction::SugarBottle, 4, false, true, false, false, 0, 0},
      // Gift boxes go down to 0 and an open one ignores hits.
      {4, 2, 1, false, false, HitReaction::GiftBox, 0, false, false, false, false, 0, 0},
      {4, 2, 0, false, false, HitReaction::GiftBox, 0, false, false, false, true, 0, 0},
      // Big blockers: one stage while they may collect, never past the last.
      {5, 3, 2, false, true, HitReaction::BigBlocker, 3, false, false, true, false, 0, 0},
      {5, 3, 2, false, false, HitReaction::BigBlocker, 2, false, false, false, false, 0, 0},
      {5, 3, 8, false, true, HitReaction::BigBlocker, 8, false, false, false, false, 0, 0},
      {7, 1, 2, false, false, HitReaction::Car, 0, false, false, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    const BlockerHit hit = blockerHit(Blocker{c.category, c.kind, c.level}, c.spreading, c.canCollect);
    const std::string at = std::to_string(c.category) + std::to_string(c.kind) + std::to_string(c.level);
    EXPECT_EQ(hit.reaction, c.reaction) << at;
    EXPECT_EQ(hit.level, c.after) << at;
    EXPECT_EQ(hit.removed, c.removed) << at;
    EXPECT_EQ(hit.readies, c.readies) << at;
    EXPECT_EQ(hit.collects, c.collects) << at;
    EXPECT_EQ(hit.inert, c.inert) << at;
    EXPECT_EQ(hit.targetCode, c.code) << at;
    EXPECT_FLOAT_EQ(hit.flyDelay, c.flyDelay) << at;
    EXPECT_EQ(hit.boxed, c.removed && c.kind == 3) << at;
  }
}

TEST(BlockerHitRule, LiveSpreadersStopSpreadingAndTakeTheirJoiners) {
  struct Case {
    int kind, level;
    bool spreading;
    bool stops, joiners;
  };
  const Case cases[] = {
      {5, 2, true, true, true},   {6, 1, true, true, true},
      {6, 1, false, false, true}, {5, 0, true, false, false},  // a seed
      {4, 2, true, false, false},                              // not a spreading kind
  };
  for (const Case& c : cases) {
    const BlockerHit hit = blockerHit(Blocker{0, c.kind, c.level}, c.spreading, false);
    EXPECT_EQ(hit.stopsSpreading, c.stops) << c.kind << "," << c.level;
    EXPECT_EQ(hit.takesJoiners, c.joiners) << c.kind << "," << c.level;
  }
  EXPECT_FALSE(blockerHit(Blocker{2, 6, 1}, true, false).stopsSpreading) << "only generic blockers spread";
}

TEST(LevelledHitRule, ByKindAndLevel) {
  struct Case {
    int kind, level;
    LevelledKind shape;
    int after;
    bool shows, removed;
    int code;
  };
  const Case cases[] = {
      {0, 3, LevelledKind::Levelled, 2, true, false, 0},   {0, 1, LevelledKind::Levelled, 0, false, true, 21},
      {0, 0, LevelledKind::Levelled, -1, false, true, 21}, {2, 2, LevelledKind::Jelly, 1, true, false, 0},
      {2, 1, LevelledKind::Jelly, 0, false, true, 84},     {1, 2, LevelledKind::Nut, 1, true, false, 0},
      {1, 1, LevelledKind::Nut, 0, true, false, 0},        {1, 0, LevelledKind::Nut, -1, true, false, 0},
  };
  for (const Case& c : cases) {
    Tile t;
    t.type = kLevelledType;
    t.kind = c.kind;
    t.level = c.level;
    const LevelledHit hit = levelledHit(t);
    EXPECT_EQ(hit.kind, c.shape) << c.kind << "," << c.level;
    EXPECT_EQ(hit.level, c.after) << c.kind << "," << c.level;
    EXPECT_EQ(hit.showsLevel, c.shows) << c.kind << "," << c.level;
    EXPECT_EQ(hit.removed, c.removed) << c.kind << "," << c.level;
    EXPECT_EQ(hit.targetCode, c.code) << c.kind << "," << c.level;
    EXPECT_FLOAT_EQ(hit.flyDelay, c.removed ? 0.1f : 0.0f) << c.kind << "," << c.level;
  }
}

TEST(JoinerRule, EverySlotTouchingTheCellInsideTheBoard) {
  const std::vector<JoinerSlot> inner = joinersTouching(4, 4, 2, 2);
  const std::vector<JoinerSlot> expected = {{{2, 2}, 0}, {{2, 2}, 1}, {{2, 2}, 2}, {{2, 1}, 0},
                                            {{2, 1}, 2}, {{1, 2}, 1}, {{1, 2}, 2}, {{1, 1}, 2}};
  EXPECT_EQ(inner, expected);
  EXPECT_EQ(joinersTouching(4, 4, 0, 0).size(), 3u) << "the corner cell has only its own slots";
  EXPECT_EQ(joinersTouching(4, 4, 0, 2).size(), 5u);
  EXPECT_TRUE(joinersTouching(4, 4, 6, 6).empty()) << "a cell beyond the board touches no slot of it";
}

TEST(GiftBoxRule, OpensAKindOnlyWhenAllOfItAreOpen) {
  // Kind 2 at (0,0), (2,1) and (2,2), all open; kind 3 and kind 4 each with a closed box among open ones.
  Board b = testsupport::textBoard(
      ".-..431 .-..430 .-..420\n"
      ".-..441 .-..431 .-..420\n"
      ".-..420 .1 .-..440\n");
  GiftOpening two = openGiftBoxes(b, 2);
  EXPECT_TRUE(two.allOpen);
  const std::vector<CellRef> boxes = {{0, 0}, {2, 1}, {2, 2}};
  EXPECT_EQ(two.boxes, boxes) << "rows from 0, columns inner";
  EXPECT_EQ(two.targetCode, 92);
  EXPECT_FLOAT_EQ(two.flyDelay, 0.3f);
  const GiftOpening three = openGiftBoxes(b, 3);
  EXPECT_FALSE(three.allOpen);
  EXPECT_TRUE(three.boxes.empty());
  EXPECT_FALSE(openGiftBoxes(b, 4).allOpen) << "one closed box keeps the kind";
  const GiftOpening none = openGiftBoxes(b, 7);
  EXPECT_TRUE(none.allOpen);
  EXPECT_TRUE(none.boxes.empty());
  Board empty;
  EXPECT_TRUE(openGiftBoxes(empty, 2).allOpen) << "a board without rows answers true";
  EXPECT_EQ(openGiftBoxes(empty, 12).targetCode, 0) << "no cookie target beyond kind 9";
}

}  // namespace
}  // namespace board
