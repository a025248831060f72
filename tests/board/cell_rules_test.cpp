// The per-move cell features' decisions: the dye per cell, the sugar background, the task items and the targets
// a double tile counts twice.
#include <gtest/gtest.h>

#include "TextBoard.h"
#include "board/CellRules.h"

namespace board {
namespace {

TEST(CellRules, DyeByValueAndTile) {
  struct Case {
    int dye;
    const char* token;
    DyeOutcome outcome;
    int value;
    int texture;
  };
  const Case cases[] = {
      {0, ".3", DyeOutcome::Skipped, 0, 0},    {5, ".-", DyeOutcome::Skipped, 0, 0},
      {3, ".3", DyeOutcome::Skipped, 0, 0},  // already its colour
      {5, ".3", DyeOutcome::Recolour, 5, 5},   {5, ".3r", DyeOutcome::Recolour, 5, 5},
      {9, ".3", DyeOutcome::Recolour, 9, 9},  // 9 is a colour as far as the dye goes
      {5, ".3o", DyeOutcome::Skipped, 0, 0},  // a colour ball
      {5, ".@o", DyeOutcome::Skipped, 0, 0},   {5, ".s", DyeOutcome::Skipped, 0, 0},    // the sugar family
      {5, ".B", DyeOutcome::Skipped, 0, 0},    {5, ".L.2", DyeOutcome::Skipped, 0, 0},  // levelled tiles and nuts
      {5, ".N.2", DyeOutcome::Skipped, 0, 0},  {10, ".3", DyeOutcome::Levelled, 0, 0},
      {10, ".3c", DyeOutcome::PopOnly, 0, 0},  {10, ".L.1", DyeOutcome::Skipped, 0, 0},
      {12, ".3", DyeOutcome::Special, 2, 11},  {12, ".3c", DyeOutcome::Skipped, 0, 0},  // already a column clearer
      {12, ".3b", DyeOutcome::Special, 2, 11}, {11, ".3c", DyeOutcome::Special, 1, 11},
      {13, ".3", DyeOutcome::Special, 3, 11},
  };
  for (const Case& c : cases) {
    Board b = testsupport::textBoard(c.token);
    b.at(0, 0).dyeColour = c.dye;
    const DyeChange out = dyeChange(b.at(0, 0));
    EXPECT_EQ(out.outcome, c.outcome) << c.dye << " on " << c.token;
    EXPECT_EQ(out.value, c.value) << c.dye << " on " << c.token;
    EXPECT_EQ(out.texture, c.texture) << c.dye << " on " << c.token;
  }
}

TEST(CellRules, SugarBackgroundTakesPlainCandiesOnly) {
  struct Case {
    const char* token;
    bool background;
    bool sugars;
  };
  const Case cases[] = {
      {".3", true, true},    {".3", false, false},  {".-", true, false}, {".3r", true, false},
      {".3b", true, false},  {".@o", true, false},  {".B", true, false}, {".P", true, false},
      {".L.1", true, false}, {".N.2", true, false}, {".s", true, false},
  };
  for (const Case& c : cases) {
    Board b = testsupport::textBoard(c.token);
    b.at(0, 0).sugarBackground = c.background;
    EXPECT_EQ(sugarBackgroundSugars(b.at(0, 0)), c.sugars) << c.token;
  }
  Board sugared = testsupport::textBoard(".3");
  sugared.at(0, 0).sugarBackground = true;
  sugared.at(0, 0).tile.sugared = true;
  EXPECT_FALSE(sugarBackgroundSugars(sugared.at(0, 0))) << "sugared already";
}

TEST(CellRules, TaskItemGoesWhenNoFloorIsLeftUnderIt) {
  // Item 1 over (0,0) and (1,0), one of them floored; item 2 over (2,1) without floor; item 3 has no cell.
  Board b = testsupport::textBoard(
      ".1 .2 .3\n"
      ".1 .2.....11 .3\n");
  b.at(0, 0).taskGroup = 1;
  b.at(1, 0).taskGroup = 1;
  b.at(2, 1).taskGroup = 2;
  EXPECT_FALSE(taskItemCollectable(b, 1));
  EXPECT_TRUE(taskItemCollectable(b, 2));
  EXPECT_FALSE(taskItemCollectable(b, 3)) << "a skipped number covers nothing";
  EXPECT_FALSE(taskItemCollectable(b, 0));
  b.at(1, 0).hasFloor = false;
  EXPECT_TRUE(taskItemCollectable(b, 1));
}

TEST(CellRules, FirstCellOfATaskItemIsTheLowestThenLeftmost) {
  Board b = testsupport::textBoard(".1 .2 .3\n.1 .2 .3\n");
  b.at(2, 1).taskGroup = 4;
  b.at(1, 0).taskGroup = 4;
  b.at(2, 0).taskGroup = 4;
  CellRef first;
  ASSERT_TRUE(firstTaskCell(b, 4, first));
  EXPECT_EQ(first, (CellRef{1, 0}));
  EXPECT_FALSE(firstTaskCell(b, 5, first));
  EXPECT_EQ(first, (CellRef{1, 0})) << "unchanged when the item covers nothing";
}

TEST(CellRules, TaskItemFlight) {
  struct Case {
    int type;
    int picture;
    int code;
    float degrees;
    int turnPicture;
  };
  const Case cases[] = {
      {1, 2, 50, 0, 0},     {2, 2, 50, 0, 0},     {3, 4, 50, 0, 0},      {12, 12, 51, 0, 0},
      {21, 22, 52, 90, 24}, {22, 22, 52, 90, 24}, {33, 34, 53, -90, 32}, {34, 34, 53, -90, 32},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(taskFlightPicture(c.type), c.picture) << c.type;
    EXPECT_EQ(taskItemCode(c.type), c.code) << c.type;
    const TaskFlightTurn turn = taskFlightTurn(c.type);
    EXPECT_EQ(turn.degrees, c.degrees) << c.type;
    EXPECT_EQ(turn.picture, c.turnPicture) << c.type;
  }
}

TEST(CellRules, DoubledTargetsAreTheOpenTargetsOfTheColour) {
  const std::array<CollectTarget, kMaxLevelTargets> targets = {CollectTarget{13, 5}, CollectTarget{31, 5},
                                                               CollectTarget{13, 2}, CollectTarget{14, 2}};
  struct Case {
    int count;
    std::array<int, kMaxLevelTargets> remaining;
    int type;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {4, {5, 5, 2, 2}, 3, {0, 2}},                            // every open target of the colour
      {4, {0, 5, 1, 2}, 3, {2}},                               // a met one is not counted again
      {4, {5, 5, 2, -1}, 4, {}},    {4, {5, 5, 2, 2}, 1, {}},  // 31 is a floor, not colour 1
      {1, {5, 5, 2, 2}, 3, {0}},                               // targets beyond the count do not exist
      {9, {5, 5, 2, 2}, 4, {3}},                               // a count past the table is clamped
  };
  for (const Case& c : cases) {
    EXPECT_EQ(doubledTargets(targets, c.count, c.remaining, c.type), c.expected) << c.count << " " << c.type;
  }
}

}  // namespace
}  // namespace board
