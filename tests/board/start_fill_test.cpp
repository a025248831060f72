// The start fill over plain grids: no ready match on any filled cell, closed and empty cells left alone, and a
// bounded number of redraws when the weights cannot avoid a match.
#include "board/StartFill.h"

#include <gtest/gtest.h>

#include <string>

namespace board {
namespace {

// A grid from text rows, top row first: '.' a cell to fill, ' ' a cell the fill must skip, '1'..'9' a tile
// of that type, 'b' a bubbled cell to fill.
FillGrid gridFrom(const std::vector<std::string>& rows) {
  FillGrid grid;
  grid.rows = static_cast<int>(rows.size());
  grid.cols = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  for (int r = 0; r < grid.rows; ++r) {
    const std::string& line = rows[static_cast<std::size_t>(grid.rows - 1 - r)];
    for (int c = 0; c < grid.cols; ++c) {
      FillCell& cell = grid.at(c, r);
      const char ch = line[static_cast<std::size_t>(c)];
      cell.fillable = ch == '.' || ch == 'b';
      cell.bubble = ch == 'b';
      if (ch >= '1' && ch <= '9') {
        cell.hasTile = true;
        cell.type = ch - '0';
      }
    }
  }
  return grid;
}

// A deterministic stand-in for rand().
struct Lcg {
  unsigned state = 12345;
  int operator()() {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7fff);
  }
};

bool anyReadyMatch(const FillGrid& grid) {
  for (int c = 0; c < grid.cols; ++c) {
    for (int r = 0; r < grid.rows; ++r) {
      if (makesReadyMatch(grid, c, r)) return true;
    }
  }
  return false;
}

TEST(ReadyMatch, RunsAndBlocks) {
  struct Case {
    std::vector<std::string> rows;
    int column;
    int row;
    bool match;
  };
  const Case cases[] = {
      {{"111"}, 0, 0, true},            // a line across
      {{"1", "1", "1"}, 0, 1, true},   // a line up and down
      {{"11", "11"}, 1, 1, true},       // a 2 x 2 block
      {{"112"}, 0, 0, false},
      {{"12", "11"}, 0, 0, false},
      {{"999"}, 1, 0, true},            // the sugar family matches like a colour
      {{"1"}, 5, 5, false},             // outside the board
  };
  for (const Case& c : cases) {
    const FillGrid grid = gridFrom(c.rows);
    EXPECT_EQ(makesReadyMatch(grid, c.column, c.row), c.match) << c.rows[0];
  }
  FillGrid levelled = gridFrom({"111"});
  for (int c = 0; c < 3; ++c) levelled.at(c, 0).type = 10;
  EXPECT_FALSE(makesReadyMatch(levelled, 1, 0)) << "levelled tiles never match";
  FillGrid bubbled = gridFrom({"111"});
  bubbled.at(1, 0).bubble = true;
  EXPECT_FALSE(makesReadyMatch(bubbled, 0, 0)) << "a bubbled tile breaks the run";
  FillGrid kinds = gridFrom({"999"});
  kinds.at(2, 0).kind = 2;
  EXPECT_FALSE(makesReadyMatch(kinds, 0, 0)) << "sugar boxes and popcorn do not match across kinds";
}

TEST(StartFill, FillsWithoutReadyMatches) {
  const std::vector<std::vector<std::string>> boards = {
      {".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
       ".........", ".........", "........."},
      {"..11.", "1. ..", ".b.b.", "22.22"},
  };
  const SpawnTable weights{10, 10, 10, 0, 0, 0, 0, 0, 0, 0};
  for (const auto& rows : boards) {
    FillGrid grid = gridFrom(rows);
    Lcg random;
    const auto placed = startFill(grid, weights, std::ref(random));
    EXPECT_FALSE(anyReadyMatch(grid));
    for (const FillPlacement& p : placed) {
      EXPECT_GE(p.draw.type, 1);
      EXPECT_LE(p.draw.type, 3);
    }
  }
}

TEST(StartFill, LeavesSkippedCellsAlone) {
  FillGrid grid = gridFrom({". .", "3 ."});
  Lcg random;
  const auto placed = startFill(grid, SpawnTable{1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, std::ref(random));
  EXPECT_EQ(placed.size(), 3u);
  EXPECT_FALSE(grid.at(1, 0).hasTile);
  EXPECT_FALSE(grid.at(1, 1).hasTile);
  EXPECT_EQ(grid.at(0, 0).type, 3);  // a map tile stays
}

TEST(StartFill, OrderIsRowsUpwardThenColumns) {
  FillGrid grid = gridFrom({"..", ".."});
  Lcg random;
  const auto placed = startFill(grid, SpawnTable{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, std::ref(random));
  ASSERT_EQ(placed.size(), 4u);
  EXPECT_EQ(placed[1].column, 1);
  EXPECT_EQ(placed[1].row, 0);
  EXPECT_EQ(placed[2].column, 0);
  EXPECT_EQ(placed[2].row, 1);
}

TEST(StartFill, SingleColourIsBoundedAndPicksAQuietColour) {
  FillGrid grid = gridFrom({"...", "..."});
  int calls = 0;
  const auto placed = startFill(grid, SpawnTable{0, 7, 0, 0, 0, 0, 0, 0, 0, 0}, [&calls] { return calls++; });
  EXPECT_EQ(placed.size(), 6u);
  EXPECT_LE(calls, 6 * kMaxStartRedraws);
  EXPECT_FALSE(anyReadyMatch(grid));
}

TEST(StartFill, LevelledDrawsKeepTheirLevel) {
  FillGrid grid = gridFrom({"..."});
  const auto placed = startFill(grid, SpawnTable{0, 0, 0, 0, 0, 0, 0, 0, 0, 305}, [] { return 0; });
  ASSERT_EQ(placed.size(), 3u);
  for (const FillPlacement& p : placed) {
    EXPECT_EQ(p.draw.type, 10);  // levelled tiles never match, so three in a row stand
    EXPECT_EQ(p.draw.level, 3);
  }
}

}  // namespace
}  // namespace board
