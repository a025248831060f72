// The shuffle's, the praise's and the rainbow gift's rules over board values: which tiles a shuffle recolours and
// their wave, the follow-up's order, the praise by cascade length, and the gift's candidates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextBoard.h"
#include "level/ShuffleRules.h"

namespace {

using board::CellRef;

std::string cellName(CellRef c) { return std::to_string(c.column) + "," + std::to_string(c.row); }

TEST(ShuffleRules, TheWaveRunsFromTheTopLeftOverPlainColoursOnly) {
  board::Board b = testsupport::textBoard(
      ".1 .2r .3 .s\n"
      ".4.......1 .L.1 .5.....11 .6\n"
      ".7........11 .@ .8 .1\n");
  b.at(0, 2).tile.sugared = true;   // a sugared candy is shuffled like any other
  b.at(3, 0).tile.reserved = true;  // something is flying to it
  std::vector<CellRef> drawn;
  const std::vector<flow::ShuffledTile> tiles = flow::shuffledTiles(b, [&drawn](CellRef c) {
    drawn.push_back(c);
    return 10 + static_cast<int>(drawn.size());
  });
  struct Expected {
    CellRef cell;
    int wave;
  };
  // Kept: the row clearer, the sugar-family and levelled tiles, the caged and bubbled tiles, the ball and the
  // reserved tile. A floor does not keep a tile.
  const Expected expected[] = {{{2, 0}, 4}, {{2, 1}, 3}, {{3, 1}, 4}, {{0, 2}, 0}, {{2, 2}, 2}};
  ASSERT_EQ(tiles.size(), std::size(expected));
  for (std::size_t n = 0; n < tiles.size(); ++n) {
    EXPECT_EQ(tiles[n].cell, expected[n].cell) << "scan order, entry " << n;
    EXPECT_EQ(tiles[n].wave, expected[n].wave) << cellName(tiles[n].cell);
    EXPECT_EQ(tiles[n].type, 11 + static_cast<int>(n)) << "the draw's colour, in scan order";
    EXPECT_EQ(drawn[n], tiles[n].cell) << "one draw per tile, in scan order";
  }
  EXPECT_EQ(flow::longestWave(tiles), 4);
  EXPECT_FLOAT_EQ(flow::followUpDelay(4), 1.4f);
  EXPECT_EQ(flow::longestWave({}), 0);
  EXPECT_FLOAT_EQ(flow::followUpDelay(0), 0.8f) << "a shuffle with nothing to shuffle still waits for the settle";
}

TEST(ShuffleRules, TheFollowUpTakesTheFirstCaseThatApplies) {
  struct Case {
    bool match, conveyorDue, validSwap;
    int shuffles;
    flow::AfterShuffle next;
  };
  using A = flow::AfterShuffle;
  const Case cases[] = {
      {true, true, true, 5, A::ClearMatch},      {true, false, false, 1, A::ClearMatch},
      {false, true, true, 5, A::MoveBoard},      {false, false, true, 5, A::HandOver},
      {false, false, false, 1, A::ShuffleAgain}, {false, false, false, 4, A::ShuffleAgain},
      {false, false, false, 5, A::GiveBall},     {false, false, false, 6, A::GiveBall},
  };
  for (const Case& c : cases) {
    flow::ShuffleCheck check;
    check.match = c.match;
    check.conveyorDue = c.conveyorDue;
    check.validSwap = c.validSwap;
    check.shufflesInRow = c.shuffles;
    EXPECT_EQ(flow::afterShuffle(check), c.next)
        << c.match << c.conveyorDue << c.validSwap << " after " << c.shuffles << " shuffles";
  }
}

TEST(ShuffleRules, PraiseByCascadeLength) {
  struct Case {
    int combo;
    const char* sound;
    const char* picture;
  };
  const Case cases[] = {
      {-1, nullptr, nullptr},
      {0, nullptr, nullptr},
      {2, nullptr, nullptr},
      {3, "music/good.mp3", "wenzi/good.png"},
      {4, "music/nice.mp3", "wenzi/nice.png"},
      {5, "music/perfect.mp3", "wenzi/Perfect.png"},
      {12, "music/perfect.mp3", "wenzi/Perfect.png"},
  };
  for (const Case& c : cases) {
    const flow::Praise p = flow::praiseFor(c.combo);
    EXPECT_EQ(p.sound == nullptr, c.sound == nullptr) << c.combo;
    EXPECT_EQ(p.picture == nullptr, c.picture == nullptr) << c.combo;
    if (c.sound == nullptr || p.sound == nullptr || p.picture == nullptr) continue;
    EXPECT_STREQ(p.sound, c.sound) << c.combo;
    EXPECT_STREQ(p.picture, c.picture) << c.combo;
  }
}

TEST(ShuffleRules, GiftCandidatesAreUnmarkedPlainColours) {
  board::Board b = testsupport::textBoard(".1 .s .L.1 .2r .@ .3 .4.......1 .5........11 .6\n");
  b.at(0, 0).clearMark = board::mark::kArmedStays;
  b.at(5, 0).clearMark = board::mark::kClear;
  b.at(8, 0).tile.reserved = true;
  const std::vector<CellRef> expected = {{0, 0}, {6, 0}, {7, 0}};
  EXPECT_EQ(flow::giftCandidates(b, false), expected) << "caged and bubbled tiles may take the ball";
  EXPECT_EQ(flow::giftCandidates(b, true), expected) << "the ball at (4, 0) has a swap: a new one may go anywhere";
}

TEST(ShuffleRules, AGiftThatMustMakeASwapGoesNextToASwappableTile) {
  // A board without a swap: (0, 0) and (0, 1) are neighbours but only two; the others are walled in by voids, a
  // cage or a bubble.
  const board::Board b = testsupport::textBoard(
      ".1 .2.......1 #- .3\n"
      ".4 #- .5 .6........11\n");
  const std::vector<CellRef> plain = {{0, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {3, 1}};
  const std::vector<CellRef> swapping = {{0, 0}, {0, 1}};
  EXPECT_EQ(flow::giftCandidates(b, false), plain);
  EXPECT_EQ(flow::giftCandidates(b, true), swapping);
  EXPECT_TRUE(flow::giftCandidates(board::Board{}, false).empty());
}

}  // namespace
