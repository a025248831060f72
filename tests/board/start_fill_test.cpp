// The start fill over plain boards: no ready match on any filled cell, closed and empty cells left alone, and a
// bounded number of redraws when the weights cannot avoid a match.
#include "board/StartFill.h"

#include <gtest/gtest.h>

#include <string>

#include "board/Match.h"

namespace board {
namespace {

// A grid from text rows, top row first: '.' a cell to fill, ' ' a cell the fill must skip, '1'..'9' a tile
// of that type, 'b' a bubbled cell to fill.
struct FillGrid {
  Board board;
  CellMask fillable{};
  Cell& at(int column, int row) { return board.at(column, row); }
};

FillGrid gridFrom(const std::vector<std::string>& rows) {
  FillGrid grid;
  Board& board = grid.board;
  board.rows = static_cast<int>(rows.size());
  board.cols = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  for (int r = 0; r < board.rows; ++r) {
    const std::string& line = rows[static_cast<std::size_t>(board.rows - 1 - r)];
    for (int c = 0; c < board.cols; ++c) {
      Cell& cell = board.at(c, r);
      const char ch = line[static_cast<std::size_t>(c)];
      grid.fillable[static_cast<std::size_t>(cellIndex(c, r))] = ch == '.' || ch == 'b';
      cell.hasBubble = ch == 'b';
      if (ch >= '1' && ch <= '9') {
        cell.hasTile = true;
        cell.tile.type = ch - '0';
      }
    }
  }
  return grid;
}

bool makesReadyMatch(FillGrid grid, int column, int row) { return matchItem(grid.board, column, row, false); }

// A deterministic stand-in for rand().
struct Lcg {
  unsigned state = 12345;
  int operator()() {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7fff);
  }
};

bool anyReadyMatch(const FillGrid& grid) {
  for (int c = 0; c < grid.board.cols; ++c) {
    for (int r = 0; r < grid.board.rows; ++r) {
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
  for (int c = 0; c < 3; ++c) levelled.at(c, 0).tile.type = 10;
  EXPECT_FALSE(makesReadyMatch(levelled, 1, 0)) << "levelled tiles never match";
  FillGrid bubbled = gridFrom({"111"});
  bubbled.at(1, 0).hasBubble = true;
  EXPECT_FALSE(makesReadyMatch(bubbled, 0, 0)) << "a bubbled tile breaks the run";
  FillGrid kinds = gridFrom({"999"});
  kinds.at(2, 0).tile.kind = 2;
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
    const auto placed = startFill(grid.board, grid.fillable, weights, std::ref(random));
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
  const auto placed = startFill(grid.board, grid.fillable, SpawnTable{1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, std::ref(random));
  EXPECT_EQ(placed.size(), 3u);
  EXPECT_FALSE(grid.at(1, 0).hasTile);
  EXPECT_FALSE(grid.at(1, 1).hasTile);
  EXPECT_EQ(grid.at(0, 0).tile.type, 3);  // a map tile stays
}

TEST(StartFill, OrderIsRowsUpwardThenColumns) {
  FillGrid grid = gridFrom({"..", ".."});
  Lcg random;
  const auto placed = startFill(grid.board, grid.fillable, SpawnTable{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, std::ref(random));
  ASSERT_EQ(placed.size(), 4u);
  EXPECT_EQ(placed[1].column, 1);
  EXPECT_EQ(placed[1].row, 0);
  EXPECT_EQ(placed[2].column, 0);
  EXPECT_EQ(placed[2].row, 1);
}

TEST(StartFill, SingleColourIsBoundedAndPicksAQuietColour) {
  FillGrid grid = gridFrom({"...", "..."});
  int calls = 0;
  const auto placed = startFill(grid.board, grid.fillable, SpawnTable{0, 7, 0, 0, 0, 0, 0, 0, 0, 0}, [&calls] { return calls++; });
  EXPECT_EQ(placed.size(), 6u);
  EXPECT_LE(calls, 6 * kMaxStartRedraws);
  EXPECT_FALSE(anyReadyMatch(grid));
}

TEST(StartFill, LevelledDrawsKeepTheirLevel) {
  FillGrid grid = gridFrom({"..."});
  const auto placed = startFill(grid.board, grid.fillable, SpawnTable{0, 0, 0, 0, 0, 0, 0, 0, 0, 305}, [] { return 0; });
  ASSERT_EQ(placed.size(), 3u);
  for (const FillPlacement& p : placed) {
    EXPECT_EQ(p.draw.type, 10);  // levelled tiles never match, so three in a row stand
    EXPECT_EQ(p.draw.level, 3);
  }
}

}  // namespace
}  // namespace board
