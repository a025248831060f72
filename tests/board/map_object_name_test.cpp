// Map object names: every form of the name table, with the bounds that keep fields inside their tables.
#include "board/MapObjectName.h"

#include <gtest/gtest.h>

#include <climits>

namespace board {
namespace {

using K = MapObjectKind;

// One row of the table: the name given to the reader, then the kind and the three fields expected
// back. What a, b and c hold depends on the kind: for an obstacle c is its category, for a tile it
// is kKeepLevel or a number from the name. A Refused row carries zeros only as filler, since its
// fields are not compared.
struct NameCase {
  const char* name;
  K kind;
  int a;
  int b;
  int c;
};

// Parameterised so that the suites below share one test body; a new name form needs only a new
// row.
class MapObjectNameTable : public ::testing::TestWithParam<NameCase> {};

TEST_P(MapObjectNameTable, ReadsFields) {
  const NameCase& t = GetParam();
  const MapObject o = readMapObjectName(t.name);
  EXPECT_EQ(o.kind, t.kind) << t.name;
  // A wrong kind has already been reported above, and comparing fields that belong to another kind
  // would only add noise to that failure.
  if (o.kind == t.kind && t.kind != K::Refused) {
    EXPECT_EQ(o.a, t.a) << t.name;
    EXPECT_EQ(o.b, t.b) << t.name;
    EXPECT_EQ(o.c, t.c) << t.name;
  }
}

// The value expected in c when a tile's number sets no level: "32" gives 3, 2 and this, while
// "104" gives 10, 0 and level 4.
constexpr int kKeep = kKeepLevel;

// Two digits split into tens and units, so "87" reads as 8 and 7, but "10" is the exception and
// reads as 10 with 4. From "100" the last digit goes to c, so "100" is an explicit level 0.
// Numbers outside these forms are ignored, not refused, and "00" is not taken for "0".
INSTANTIATE_TEST_SUITE_P(
    Numbers, MapObjectNameTable,
    ::testing::Values(NameCase{"0", K::EmptyCell, 0, 0, 0}, NameCase{"-1", K::CellKind, -1, 0, 0},
                      NameCase{"-2", K::CellKind, -2, 0, 0}, NameCase{"-3", K::CellKind, -3, 0, 0},
                      NameCase{"3", K::Tile, 3, 0, kKeep}, NameCase{"9", K::Tile, 9, 0, kKeep},
                      NameCase{"10", K::Tile, 10, 4, kKeep}, NameCase{"32", K::Tile, 3, 2, kKeep},
                      NameCase{"30", K::Tile, 3, 0, kKeep}, NameCase{"87", K::Tile, 8, 7, kKeep},
                      NameCase{"104", K::Tile, 10, 0, 4}, NameCase{"100", K::Tile, 10, 0, 0},
                      NameCase{"95", K::Ignored, 0, 0, 0}, NameCase{"110", K::Ignored, 0, 0, 0},
                      NameCase{"99999999999999", K::Ignored, 0, 0, 0}, NameCase{"00", K::Ignored, 0, 0, 0},
                      NameCase{"", K::Ignored, 0, 0, 0}, NameCase{"unknown", K::Ignored, 0, 0, 0}));

// How a suffix splits depends on its key: "floor_12" gives 1 and 2, "bottle_13" gives 3 and 1, and
// "only_203" stays whole. "paopao_2" reads like "paopao_12" would, with 1 filled in. The names
// starting with "sugar_" must each reach their own kind, so a test on that shared prefix alone
// would not do. "move_20_81" holds the highest values accepted; 21 and 82 are refused in the next
// suite.
INSTANTIATE_TEST_SUITE_P(
    Keys, MapObjectNameTable,
    ::testing::Values(
        NameCase{"floor_12", K::Floor, 1, 2, 0}, NameCase{"obstacle_63", K::Obstacle, 6, 3, kCategoryGeneric},
        NameCase{"cage_32", K::Cage, 3, 2, 0}, NameCase{"cage_12", K::Cage, 1, 2, 0},
        NameCase{"move_3_12", K::Conveyor, 3, 12, 0}, NameCase{"move_20_81", K::Conveyor, 20, 81, 0},
        NameCase{"task_05_2", K::Task, 5, 2, 0}, NameCase{"pk_2", K::Versus, 2, 0, 0},
        NameCase{"pk_1", K::Versus, 1, 0, 0}, NameCase{"grade_3_2", K::Tutorial, 3, 2, 0},
        NameCase{"grade_8_12", K::Tutorial, 8, 12, 0}, NameCase{"tp_up_4", K::TeleportOut, 4, 0, 0},
        NameCase{"tp_down_19", K::TeleportIn, 19, 0, 0}, NameCase{"bigobj_31", K::BigObstacle, 31, 0, 0},
        NameCase{"luobo_11", K::Obstacle, 1, 1, kCategoryCarrot}, NameCase{"sugar_bg", K::SugarBackground, 0, 0, 0},
        NameCase{"paopao_13", K::Bubble, 1, 3, 0}, NameCase{"paopao_2", K::Bubble, 1, 2, 0},
        NameCase{"paopao_22", K::Bubble, 2, 2, 0}, NameCase{"ranse_10", K::Dye, 10, 0, 0},
        NameCase{"sugar_box", K::SugarBox, 0, 0, 0}, NameCase{"popcorn_13", K::Obstacle, 1, 3, kCategoryPopcorn},
        NameCase{"sugar_bottle", K::Obstacle, 1, 1, kCategorySugarBottle},
        NameCase{"bottle_9", K::Obstacle, 9, 1, kCategoryBottle}, NameCase{"bottle_13", K::Obstacle, 3, 1, kCategoryBottle},
        NameCase{"gift_box_2_3", K::Obstacle, 2, 3, kCategoryGiftBox}, NameCase{"pp_bg", K::BubbleFloor, 0, 0, 0},
        NameCase{"only_203", K::SpawnTable, 203, 0, 0}, NameCase{"nut_3", K::Nut, 3, 0, 0},
        NameCase{"milk_", K::Obstacle, 2, 1, kCategoryCarrot}, NameCase{"jelly_2", K::Jelly, 2, 0, 0},
        NameCase{"double_bg", K::DoubleTile, 0, 0, 0}, NameCase{"car_", K::Obstacle, 1, 0, kCategoryCar}));

// Fields that index fixed tables are refused; short names read 0 where 0 is harmless.
INSTANTIATE_TEST_SUITE_P(
    Bounds, MapObjectNameTable,
    ::testing::Values(NameCase{"move_0_3", K::Refused, 0, 0, 0}, NameCase{"move_21_3", K::Refused, 0, 0, 0},
                      NameCase{"move_3_0", K::Refused, 0, 0, 0}, NameCase{"move_3_82", K::Refused, 0, 0, 0},
                      NameCase{"move_", K::Refused, 0, 0, 0}, NameCase{"move_-4_2", K::Refused, 0, 0, 0},
                      NameCase{"task_05_0", K::Refused, 0, 0, 0}, NameCase{"task_05_21", K::Refused, 0, 0, 0},
                      NameCase{"task_", K::Refused, 0, 0, 0}, NameCase{"grade_", K::Refused, 0, 0, 0},
                      NameCase{"grade_9_2", K::Refused, 0, 0, 0}, NameCase{"grade_x_2", K::Refused, 0, 0, 0},
                      NameCase{"tp_up_0", K::Refused, 0, 0, 0}, NameCase{"tp_up_20", K::Refused, 0, 0, 0},
                      NameCase{"tp_down_", K::Refused, 0, 0, 0}, NameCase{"tp_down_-1", K::Refused, 0, 0, 0},
                      NameCase{"bigobj_30", K::Refused, 0, 0, 0}, NameCase{"bigobj_3", K::Refused, 0, 0, 0},
                      NameCase{"bigobj_", K::Refused, 0, 0, 0}, NameCase{"gift_box_", K::Refused, 0, 0, 0},
                      NameCase{"floor_", K::Floor, 0, 0, 0}, NameCase{"obstacle_", K::Obstacle, 0, 0, 0},
                      NameCase{"grade_3", K::Tutorial, 3, 0, 0}, NameCase{"gift_box_2", K::Obstacle, 2, 0, 4}));

TEST(LeadingInt, ReadsAsAtoiWithoutOverflow) {
  EXPECT_EQ(leadingInt("  -12ab"), -12);
  EXPECT_EQ(leadingInt("+7"), 7);
  EXPECT_EQ(leadingInt("x12"), 0);
  // Twenty digits do not fit an int, where atoi's result would be undefined; the value is held at
  // the nearest limit instead.
  EXPECT_EQ(leadingInt("99999999999999999999"), INT_MAX);
  EXPECT_EQ(leadingInt("-99999999999999999999"), INT_MIN);
  // The second argument is the index to start from: "floor_" is six characters long, so reading
  // begins at the 1.
  EXPECT_EQ(leadingInt("floor_12", 6), 12);
  EXPECT_EQ(leadingInt("floor_", 6), 0);
  // A start beyond the end of the text reads as 0, just as one exactly at its end does above.
  EXPECT_EQ(leadingInt("ab", 10), 0);
}

TEST(MapObjectName, RefusalNamesItsField) {
  const MapObject o = readMapObjectName("tp_up_0");
  // Asserted, not just expected, so that the reason is read only from an object that was really
  // refused.
  ASSERT_EQ(o.kind, K::Refused);
  EXPECT_NE(std::string(o.reason).find("teleport"), std::string::npos);
}

}  // namespace
}  // namespace board
