// Table tests of the board's pure rules: the spawn-weight draw, the cell geometry, the level start rules and
// the board text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "board/BoardText.h"
#include "board/CellGeometry.h"
#include "board/LevelStartRules.h"
#include "board/SpawnWeights.h"

namespace board {
namespace {

// Every type a table can give, found by drawing each residue of the total once.
std::set<int> typesDrawn(const SpawnTable& table) {
  std::set<int> types;
  const int total = spawnTotal(table, kSpawnEntries);
  // A total of 0 still makes one draw, so the result also shows which type an empty table falls
  // back to.
  for (int r = 0; r < (total > 0 ? total : 1); ++r) types.insert(drawSpawn(table, r).type);
  return types;
}

TEST(SpawnDraw, StrictRunningSumBounds) {
  // Entry i is the weight of type i + 1. The total is 3, so r = 3 wraps to 0 and gives type 1,
  // while r = 4 wraps to 1 and gives type 2.
  const SpawnTable table{1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
  struct Case {
    int r;
    int type;
  };
  // r < S0 = 1 gives type 1; r in [1, 3) gives type 2; the draw wraps modulo the total.
  for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 2}, Case{3, 1}, Case{4, 2}}) {
    EXPECT_EQ(drawSpawn(table, c.r).type, c.type) << c.r;
  }
}

TEST(SpawnDraw, WeightTable) {
  struct Case {
    SpawnTable table;
    std::set<int> types;
    int level;
  };
  // The last entry carries a level in its hundreds: 205 gives type 10 at level 2. Its neighbours
  // are plain weights, and a value of 1000 takes an entry out of the draw.
  const Case cases[] = {
      {{10, 10, 10, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3}, 1},
      {{20, 20, 20, 20, 0, 0, 0, 0, 0, 105}, {1, 2, 3, 4, 10}, 1},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 205}, {10}, 2},
      {{1000, 5, -5, 0, 0, 0, 0, 0, 0, 0}, {2}, 1},          // 1000 and -5 are never drawn
      {{0, 0, 0, 0, 0, 0, 0, 0, 3, 1000}, {9}, 1},            // an unusable levelled entry: level 1, no weight
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1}, 1},               // nothing weighted: colour 1, no division by 0
      {{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, {1}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(typesDrawn(c.table), c.types);
    // The level is checked for a single draw. In the second table 7 is below the first weight of
    // 20, so the draw gives colour 1 at level 1; in the third only type 10 can come up, so its
    // level 2 is seen.
    EXPECT_EQ(drawSpawn(c.table, 7).level, c.level);
  }
}

TEST(SpawnDraw, ColourDrawIgnoresSugarAndLevelled) {
  // Only colour 3 has a weight among the colours. The large last two entries would win most draws
  // if they were counted.
  const SpawnTable table{0, 0, 4, 0, 0, 0, 0, 0, 50, 150};
  for (int r = 0; r < 20; ++r) EXPECT_EQ(drawColour(table, r), 3);
  // Without any weighted colour the result is 0, which is no colour, whereas drawSpawn falls back
  // to type 1. Callers must handle that 0.
  EXPECT_EQ(drawColour(SpawnTable{0, 0, 0, 0, 0, 0, 0, 0, 9, 9}, 3), 0);
}

TEST(CellGeometry, CornersOfTheLargestMap) {
  const Point visible{720, 1280};
  const Point map{858, 1014};  // 11 x 13 tiles
  // The map is wider than the screen and is centred on it: (720 - 858) / 2 = -69. Adding the
  // border tile of 78 and half a tile, 39, gives x = 48 for the first cell. Eight columns further
  // on, 48 + 8 * 78 = 672.
  const Point first = cellPoint(0, 0, visible, map);
  const Point last = cellPoint(8, 10, visible, map);
  EXPECT_FLOAT_EQ(first.x, 48);
  EXPECT_FLOAT_EQ(first.y, 135);
  EXPECT_FLOAT_EQ(last.x, 672);
  EXPECT_FLOAT_EQ(last.y, 915);
}

TEST(CellGeometry, ObjectCellFromItsPixels) {
  struct Case {
    float x;
    float y;
    bool read;
    int column;
    int row;
  };
  // This is beyond the range of a 32-bit int, and converting such a float to int is undefined
  // behaviour, so the value has to be refused before the conversion.
  const float huge = 3.0e9f;
  // The column is x / 78 - 1 and the row y / 78, both in whole numbers: x = 100 gives 1 - 1 = 0
  // and y = 200 gives 2.
  const Case cases[] = {
      {100, 200, true, 0, 2},    // x counts the left border tile, y does not
      {78, 0, true, 0, 0},
      {77.9f, 77.9f, true, -1, 0},  // truncated, then divided: still the border
      {858, 1014, true, 10, 13},    // beyond the largest board: the caller refuses it
      {huge, 0, false, 0, 0},       // would overflow the truncation
      {0, -huge, false, 0, 0},
      {std::nanf(""), 0, false, 0, 0},
      {0, std::numeric_limits<float>::infinity(), false, 0, 0},
  };
  for (const Case& c : cases) {
    int column = 0;
    int row = 0;
    EXPECT_EQ(objectCell(c.x, c.y, column, row), c.read) << c.x << ", " << c.y;
    // The cell is compared only after a successful read; for refused input the test promises
    // nothing about column and row.
    if (c.read) {
      EXPECT_EQ(column, c.column) << c.x;
      EXPECT_EQ(row, c.row) << c.y;
    }
  }
}

TEST(CellGeometry, NarrowScreenScalesAboutTheCentre) {
  struct Case {
    float width;
    float scale;
    Point offset;
  };
  // The scale is the width divided by 720, at most 1. For 640 that is 8/9, and half of the unused
  // ninth becomes the offset: 640 / 9 / 2 = 320/9 across and 1280 / 9 / 2 = 640/9 upwards.
  const Case cases[] = {{640, 8.0f / 9.0f, {320.0f / 9.0f, 640.0f / 9.0f}}, {720, 1.0f, {0, 0}}, {800, 1.0f, {0, 0}}};
  for (const Case& c : cases) {
    const float scale = boardScale(c.width, 1.0f);
    EXPECT_FLOAT_EQ(scale, c.scale) << c.width;
    if (scale < 1.0f) {
      const Point offset = boardOffset(c.width, scale);
      EXPECT_NEAR(offset.x, c.offset.x, 1e-3) << c.width;
      EXPECT_NEAR(offset.y, c.offset.y, 1e-3) << c.width;
    }
    const Point visible{c.width, 1280};
    // The board's origin lands exactly on the offset when the board is shrunk and stays at 0
    // otherwise, so this ties actualPoint to boardOffset.
    const Point corner = actualPoint({0, 0}, visible, scale);
    EXPECT_NEAR(corner.x, scale < 1.0f ? c.offset.x : 0, 1e-3);
    EXPECT_NEAR(corner.y, scale < 1.0f ? c.offset.y : 0, 1e-3);
  }
  const Point p = actualPoint({100, 200}, {720, 1280}, 1.0f);
  EXPECT_FLOAT_EQ(p.x, 100);
  EXPECT_FLOAT_EQ(p.y, 200);
}

TEST(CellGeometry, TheWidthFactorShrinksOnlyNarrowScreens) {
  const struct {
    float width;
    // Widths of 720 and more are capped at 1. A width of 0 or below also gives 1, which keeps the
    // board from vanishing or being mirrored by a zero or negative scale.
    float factor;
  } cases[] = {{640, 8.0f / 9.0f}, {360, 0.5f}, {720, 1.0f}, {1080, 1.0f}, {0, 1.0f}, {-5, 1.0f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(widthFactor(c.width), c.factor) << c.width;
    EXPECT_FLOAT_EQ(boardScale(c.width, 1.0f), c.factor) << c.width;
  }
}

TEST(LevelStartRules, PlayedLevel) {
  struct Case {
    int cur;
    int rank;
    int played;
  };
  // Level 1750 is the last one played directly. Above it the rank is used instead, held between 1
  // and 1750, so 0 becomes 1 and 5000 becomes 1750. A current level below 1 gives 1 and ignores
  // the rank.
  for (const Case& c : {Case{1, 7, 1}, Case{1750, 7, 1750}, Case{1751, 240, 240}, Case{1751, 0, 1},
                        Case{1751, 5000, 1750}, Case{0, 3, 1}, Case{-9, 3, 1}}) {
    EXPECT_EQ(resolvePlayedLevel(c.cur, c.rank), c.played) << c.cur << " " << c.rank;
  }
}

TEST(LevelStartRules, EasingDueOncePerInstallation) {
  // Each refusal below changes one argument of this accepted call, which shows that all three
  // conditions are needed and that 2 and 6 are the lowest values accepted.
  EXPECT_TRUE(easingDue(2, 6, true));
  EXPECT_FALSE(easingDue(2, 5, true));
  EXPECT_FALSE(easingDue(1, 6, true));
  EXPECT_FALSE(easingDue(2, 6, false));
}

TEST(LevelStartRules, EasingEntrySkipsTargetColours) {
  struct Case {
    SpawnTable weights;
    std::vector<int> targets;
    int entry;
  };
  // The result is an index, one below the colour number. With target 11, colour 1 at index 0 is
  // passed over and index 1 is returned; -1 means that no entry qualifies.
  const Case cases[] = {
      {{5, 5, 5, 5, 5, 0, 0, 0, 0, 0}, {11}, 1},         // the only target is colour 1: colour 2 goes
      {{5, 5, 5, 5, 5, 0, 0, 0, 0, 0}, {}, 0},           // no targets: the first weighted entry
      {{0, 5, 5, 0, 0, 0, 0, 0, 0, 0}, {12, 13}, -1},    // every weighted colour is a target
      {{0, 5, 0, 0, 0, 0, 0, 0, 7, 0}, {12, 41}, 8},     // the sugar family can be the one zeroed
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 105}, {21}, 9},       // levelled tiles are never a target colour
      {{-3, 4, 0, 0, 0, 0, 0, 0, 0, 0}, {31}, 1},        // negative weights are skipped
  };
  for (const Case& c : cases) EXPECT_EQ(easingEntry(c.weights, c.targets), c.entry);
}

Cell tileCell(int type) {
  Cell cell;
  cell.hasTile = true;
  cell.tile.type = type;
  // Level 1 is written as a dot, so a plain tile of type 3 shows only its type: .3 and ten dots.
  cell.tile.level = 1;
  return cell;
}

TEST(BoardText, TokensShowEveryLayer) {
  const Cell plain = tileCell(3);
  Cell loaded = tileCell(2);
  loaded.tile.special = 2;
  loaded.hasFloor = true;
  loaded.floor = Layer{1, 2};
  loaded.hasCage = true;
  loaded.cage = Layer{1, 1};
  loaded.hasBubble = true;
  loaded.bubble = Layer{1, 3};
  Cell blocker;
  blocker.hasBlocker = true;
  blocker.blocker = Blocker{5, 3, 0};
  Cell nut = tileCell(10);
  nut.tile.shape = TileShape::Nut;
  nut.tile.kind = 1;
  nut.tile.level = 3;
  Cell voidCell;
  voidCell.kind = -1;
  Cell ball = tileCell(-1);
  ball.tile.special = 4;
  Cell levelled = tileCell(10);
  levelled.tile.level = 12;
  Cell armed = tileCell(4);
  armed.tile.special = 3;
  armed.tile.armed = true;

  struct Case {
    Cell cell;
    const char* token;
  };
  // A token has twelve columns: cell kind, tile, special, tile level, three for the blocker, two
  // for the floor, one for the cage level and two for the bubble. The loaded cell therefore ends
  // in 12 for the floor, 1 for the cage and 13 for the bubble. Level 12 does not fit one digit and
  // becomes a plus sign.
  const Case cases[] = {{plain, ".3.........."}, {loaded, ".2c....12113"}, {blocker, ".-..530....."},
                        {nut, ".N.3........"}, {voidCell, "#-.........."}, {ball, ".@o........."},
                        {levelled, ".L.+........"}, {armed, ".4a........."}};
  for (const Case& c : cases) EXPECT_EQ(cellToken(c.cell), c.token);
}

TEST(BoardText, TopRowFirst) {
  Board board;
  board.cols = 2;
  board.rows = 2;
  // The first index is the column and the second the row, so types 1 and 2 fill the left column
  // from the bottom up. The text starts with the top row, which puts 2 and 4 first.
  for (int i = 0; i < 4; ++i) board.at(i / 2, i % 2) = tileCell(i + 1);
  EXPECT_EQ(formatBoard(board), ".2.......... .4..........\n.1.......... .3..........\n");
  EXPECT_EQ(formatBoard(Board{}), "");
}

TEST(BoardText, ReadsWhatItWrites) {
  const std::string text =
      "#-.......... .Lo3........ .N.2........ .J.1........\n"
      ".1r....12... .2c......... .3a....01... .-..530.....\n"
      "^4b.......01 .B.......213 .P.......... .s........03\n";
  Board board;
  std::string error;
  ASSERT_TRUE(parseBoard(text, board, error)) << error;
  EXPECT_EQ(board.cols, 4);
  EXPECT_EQ(board.rows, 3);
  EXPECT_EQ(formatBoard(board), text);
  // A round trip alone would also pass if reader and writer shared the same mistake, so some cells
  // are checked directly. The last line of the text is row 0, which makes this the sugar box of
  // that line.
  EXPECT_EQ(board.at(1, 0).tile.shape, TileShape::SugarBox);
  EXPECT_EQ(board.at(1, 0).tile.type, kSugarType);
  EXPECT_TRUE(board.at(2, 1).tile.armed);
  EXPECT_EQ(board.at(2, 2).tile.kind, 1);
  EXPECT_EQ(board.at(0, 0).kind, -2);
}

TEST(BoardText, ShortTokensAndErrors) {
  Board board;
  std::string error;
  // Columns left out at the end of a token count as dots, so .1 is a complete plain tile.
  ASSERT_TRUE(parseBoard(".1 .2\n.3 .-\n", board, error)) << error;
  EXPECT_EQ(board.at(0, 1).tile.type, 1);
  EXPECT_EQ(board.at(0, 0).tile.type, 3);
  EXPECT_FALSE(board.at(1, 0).hasTile);
  EXPECT_EQ(board.at(0, 0).clearMark, mark::kNone);

  struct Case {
    const char* text;
    const char* problem;
  };
  // Rows are numbered from the bottom in the messages too: the short second line of the two-line
  // text is reported as row 0.
  const Case cases[] = {
      {"", "1 to 11 rows"},
      {".1 .2\n.3\n", "row 0"},
      {".Z", "unknown tile"},
      {"!1", "unknown cell kind"},
      {".-r", "without a tile"},
      {".1x", "unknown special"},
      {".1.........x..", "longer than 12"},
      {". . . . . . . . . .", "1 to 9 cells"},
  };
  for (const Case& c : cases) {
    Board out;
    // The 7 is a marker: it survives only if parseBoard writes to the board after the whole text
    // has been accepted.
    out.cols = 7;
    error.clear();
    EXPECT_FALSE(parseBoard(c.text, out, error)) << c.text;
    EXPECT_NE(error.find(c.problem), std::string::npos) << c.text << ": " << error;
    EXPECT_EQ(out.cols, 7) << "a refused text leaves the board alone";
  }
}

TEST(BoardText, HashFollowsTheText) {
  Board a;
  std::string error;
  ASSERT_TRUE(parseBoard(".1 .2\n.3 .4\n", a, error));
  Board b = a;
  EXPECT_EQ(boardHash(a), boardHash(b));
  b.at(0, 0).clearMark = mark::kClear;  // marks are not part of the text
  EXPECT_EQ(boardHash(a), boardHash(b));
  // The top right tile changes from 2 to 5, which alters the text and so must alter the hash.
  b.at(1, 1).tile.type = 5;
  EXPECT_NE(boardHash(a), boardHash(b));
}

}  // namespace
}  // namespace board
