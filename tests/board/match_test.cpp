// Match detection over fixture boards: the run and block tests, the swap test of one cell (a created special
// on the swapped cell itself) and the scan of the whole board (a created special at its fixed place in the run).
// Most cases give the board and the clear codes it must end with side by side, one row a line, top row first:
// ".1 .1 .2 | 331" is a row of three cells whose codes are 3, 3 and 1.
#include "board/Match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextBoard.h"
#include "board/BoardText.h"

namespace board {
namespace {

Board boardOf(const std::string& text) { return testsupport::textBoard(text); }

// The clear codes, one digit a cell, one line a row, top row first.
std::string clearCodes(const Board& board) {
  std::string codes;
  for (int r = board.rows - 1; r >= 0; --r) {
    for (int c = 0; c < board.cols; ++c) codes += static_cast<char>('0' + board.at(c, r).clearMark);
    codes += '\n';
  }
  return codes;
}

// A board and the codes it must end with, from rows "tokens | codes".
struct Sides {
  Board board;
  std::string codes;
};

Sides sides(const std::vector<std::string>& rows) {
  std::string text;
  Sides out;
  for (const std::string& row : rows) {
    const std::size_t bar = row.find('|');
    text += row.substr(0, bar) + '\n';
    for (std::size_t i = bar + 1; i < row.size(); ++i) {
      if (row[i] != ' ') out.codes += row[i];
    }
    out.codes += '\n';
  }
  out.board = boardOf(text);
  return out;
}

TEST(MatchRuns, LengthThroughTheCell) {
  struct Case {
    const char* board;
    int column;
    int row;
    int across;
    int upDown;
  };
  const Case cases[] = {
      {".1 .1 .1 .2", 1, 0, 3, 1},
      {".1\n.1\n.1\n.2", 0, 2, 1, 3},            // both sides walked from the middle
      {".1 .1 .1........11 .1", 0, 0, 2, 1},     // a bubbled tile ends the run and is not counted
      {".1 .1.......1 .1", 0, 0, 3, 1},          // a caged one is
      {".s .s .B .B .B", 3, 0, 3, 1},            // the sugar family by kind: boxes with boxes
      {".B .P .B", 1, 0, 1, 1},                  // never popcorn with boxes
      {".L .L .L\n.L .L .L", 1, 0, 0, 0},        // levelled tiles take no part
      {".N .N .N", 1, 0, 0, 0},
      {".@ .@ .@", 1, 0, 0, 0},                  // nor colour balls, in the swap test
      {".- .1 .1", 0, 0, 0, 0},                  // no tile
      {".1 .1 .1", 3, 0, 0, 0},                  // outside the board
  };
  for (const Case& c : cases) {
    Board board = boardOf(c.board);
    EXPECT_EQ(matchX(board, c.column, c.row, false), c.across) << c.board;
    EXPECT_EQ(matchY(board, c.column, c.row, false), c.upDown) << c.board;
  }
}

TEST(MatchRuns, MarkingGivesTheJoinersCodeThree) {
  // The cell itself keeps its code (the swap test writes it afterwards); a bubbled tile past the run stays.
  Sides column = sides({".1 | 3",
                        ".1 | 3",
                        ".1 | 1",
                        ".1 | 3",
                        ".2 | 1"});
  EXPECT_EQ(matchY(column.board, 0, 2, true), 4);
  EXPECT_EQ(clearCodes(column.board), column.codes);
  Sides row = sides({".2 .1 .1 .1 .1........11 | 11331"});
  EXPECT_EQ(matchX(row.board, 1, 0, true), 3);
  EXPECT_EQ(clearCodes(row.board), row.codes);
}

TEST(MatchSquare, BlocksTriedInTheirOrder) {
  // The centre cell (1, 1); the first block that counts is marked: below-left, below-right, above-left,
  // above-right.
  const std::vector<std::vector<std::string>> cases = {
      {".1 .1 .1 | 111",
       ".1 .1 .1 | 311",
       ".1 .1 .1 | 331"},
      {".1 .1 .1 | 111",
       ".1 .1 .1 | 113",
       ".2 .1 .1 | 133"},
      {".1 .1 .1 | 331",
       ".1 .1 .1 | 311",
       ".2 .1 .2 | 111"},
      {".1 .1 .1 | 133",
       ".2 .1 .1 | 113",
       ".1 .1 .2 | 111"},
  };
  for (const auto& rows : cases) {
    Sides s = sides(rows);
    EXPECT_TRUE(matchSquare(s.board, 1, 1, true)) << rows[2];
    EXPECT_EQ(clearCodes(s.board), s.codes) << rows[2];
  }
}

TEST(MatchSquare, WhatMakesABlock) {
  struct Case {
    const char* board;
    bool block;
  };
  const Case cases[] = {
      {".1 .1\n.1 .1", true},
      {".@ .@\n.@ .@", true},              // four colour balls alike
      {".s .s\n.s .s", true},              // the sugar family blocks but makes no special
      {".L .L\n.L .L", false},             // levelled tiles never
      {".1 .1\n.1 .1........11", false},   // a bubbled corner
      {".1 .1.......1\n.1 .1", true},      // a caged one counts
      {".1 .1\n.1 .2", false},
      {".B .B\n.B .P", false},             // sugar boxes and popcorn are not alike
  };
  for (const Case& c : cases) {
    Board board = boardOf(c.board);
    EXPECT_EQ(matchSquare(board, 0, 1, false), c.block) << c.board;
  }
}

TEST(SwapTest, SpecialOnTheSwappedCell) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    CellRef cell;
  };
  const Case cases[] = {
      {"an L: a bomb on its corner",
       {".1 .2 .3 | 311",
        ".1 .3 .2 | 311",
        ".1 .1 .1 | 733"}, {0, 0}},
      {"a T: a bomb where the lines meet",
       {".2 .1 .3 | 131",
        ".3 .1 .2 | 131",
        ".1 .1 .1 | 373"}, {1, 0}},
      {"a cross",
       {".2 .1 .3 | 131",
        ".1 .1 .1 | 373",
        ".3 .1 .2 | 131"}, {1, 1}},
      {"5 across and 3 up: a colour ball",
       {".2 .1 .3 .4 .5 | 13111",
        ".3 .1 .4 .5 .2 | 13111",
        ".1 .1 .1 .1 .1 | 38333"}, {1, 0}},
      {"5 up and 3 across",
       {".1 .2 .3 | 311",
        ".1 .3 .2 | 311",
        ".1 .1 .1 | 833",
        ".1 .4 .2 | 311",
        ".1 .2 .4 | 311"}, {0, 2}},
      {"4 up and down: a row clearer",
       {".1 .2 | 31",
        ".1 .3 | 61",
        ".1 .4 | 31",
        ".1 .2 | 31"}, {0, 2}},
      {"a block and a line of 3 through the cell: the square comet",
       {".1 .1 .2 | 331",
        ".1 .1 .1 | 433"}, {0, 0}},
      {"a block and a line of 4 through the cell: the line's special",
       {".1 .1 .2 .3 | 3311",
        ".1 .1 .1 .1 | 5333"}, {0, 0}},
      {"5 sugar tiles: cleared, no special",
       {".s .s .s .s .s | 33333"}, {2, 0}},
      {"an L of sugar boxes",
       {".B .2 .3 | 311",
        ".B .3 .2 | 311",
        ".B .B .B | 333"}, {0, 0}},
  };
  for (const Case& c : cases) {
    Sides s = sides(c.rows);
    EXPECT_TRUE(matchItem(s.board, c.cell.column, c.cell.row, true)) << c.what;
    EXPECT_EQ(clearCodes(s.board), s.codes) << c.what;
  }
}

TEST(SwapTest, LineOfFourPutsTheColumnClearerOnWhicheverCellWasSwapped) {
  for (int swapped = 0; swapped < 4; ++swapped) {
    Board board = boardOf(".1 .1 .1 .1 .2");
    ASSERT_TRUE(matchItem(board, swapped, 0, true));
    std::string expected = "33331\n";
    expected[static_cast<std::size_t>(swapped)] = '5';
    EXPECT_EQ(clearCodes(board), expected) << swapped;
  }
}

TEST(SwapTest, NoMatchMarksNothing) {
  struct Case {
    const char* board;
    CellRef cell;
    bool match;
  };
  const Case cases[] = {
      {".1 .1 .2", {0, 0}, false},
      {".1 .1........11 .1", {1, 0}, false},  // the cell itself bubbled
      {".1 .1........11 .1", {0, 0}, false},  // the run stops at the bubble
      {".- .1 .1", {0, 0}, false},
      {".L .L .L", {1, 0}, false},
      {".@ .@ .@", {1, 0}, false},            // colour balls in a line make nothing when swapped
      {".1 .1 .1", {7, 0}, false},
      {".1 .1 .1", {1, 0}, true},             // the test alone: a match, nothing written
  };
  for (const Case& c : cases) {
    Board board = boardOf(c.board);
    EXPECT_EQ(matchItem(board, c.cell.column, c.cell.row, false), c.match) << c.board;
    if (!c.match) {
      EXPECT_FALSE(matchItem(board, c.cell.column, c.cell.row, true)) << c.board;
    }
    EXPECT_EQ(clearCodes(board), "111\n") << c.board;
  }
}

TEST(CheckSame, TypeKindAndBubble) {
  const Board board = boardOf(".3 .B .3........11 .L .-");
  struct Case {
    int column;
    int type;
    int kind;
    bool same;
  };
  const Case cases[] = {
      {0, 3, 0, true},  {0, 3, 1, false}, {0, 4, 0, false}, {1, kSugarType, 1, true}, {1, kSugarType, 0, false},
      {2, 3, 0, false},  // bubbled
      {3, kLevelledType, 0, false},  // above 9 is never the same
      {4, 0, 0, false}, {5, 3, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(checkSame(board, c.column, 0, c.type, c.kind), c.same) << c.column;
}

TEST(Scan, SpecialsAtTheirFixedPlace) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"4 across in columns 2 to 5: the column clearer on column 3", {".2 .3 .1 .1 .1 .1 | 113533"}},
      {"6 across from column 0: the colour ball on column 2", {".1 .1 .1 .1 .1 .1 | 338333"}},
      {"4 up in rows 2 to 5: the row clearer on row 4",
       {".1 | 3",
        ".1 | 6",
        ".1 | 3",
        ".1 | 3",
        ".2 | 1",
        ".3 | 1"}},
      {"5 up: the colour ball on its middle cell",
       {".1 | 3",
        ".1 | 3",
        ".1 | 8",
        ".1 | 3",
        ".1 | 3"}},
      {"4 across meeting 3 up at column 3: the column clearer on column 1, no bomb",
       {".2 .3 .2 .1 | 1113",
        ".3 .2 .3 .1 | 1113",
        ".1 .1 .1 .1 | 3533"}},
      {"4 across meeting 3 up at column 0: a bomb on the crossing",
       {".1 .2 .3 .2 | 3111",
        ".1 .3 .2 .3 | 3111",
        ".1 .1 .1 .1 | 7333"}},
      {"5 across whose first cell holds the row clearer of 4 up: no colour ball",
       {".1 .2 .3 .4 .5 | 31111",
        ".1 .1 .1 .1 .1 | 63333",
        ".1 .3 .4 .5 .2 | 31111",
        ".1 .4 .5 .2 .3 | 31111"}},
      {"a block: the square comet on its lower-left cell",
       {".1 .1 .2 | 331",
        ".1 .1 .3 | 431"}},
      {"4 sugar boxes and 3 popcorn: cleared, no special", {".B .B .B .B .P .P .P | 3333333"}},
      {"sugar tiles, boxes and popcorn are three kinds", {".s .s .B .B .P .P | 111111"}},
      {"levelled tiles never match, a bubble breaks a run", {".L .L .L .1 .1........11 .1 | 111111"}},
      {"an armed bomb in no match is cleared", {".2 .4a .3 | 131"}},
      {"the scan takes colour balls into runs", {".@ .@ .@ .2 | 3331"}},
  };
  for (const Case& c : cases) {
    Sides s = sides(c.rows);
    EXPECT_FALSE(matchAll(s.board, true)) << c.what;
    EXPECT_EQ(clearCodes(s.board), s.codes) << c.what;
  }
}

TEST(Scan, SpecialNeverPlacedPastTheEndOfItsRun) {
  // The first cells of the line up and down in column 2 (and across in row 3) get plain 3 from crossing runs
  // that already hold a special; a later cell then places the line's special, which stays on the line's last
  // cell instead of landing above the board or on the unrelated tile above.
  struct Case {
    const char* what;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"4 up ending at the top row",
       {".- .- .2 .- | 1161",
        ".- .- .2 .- | 1131",
        ".2 .2 .2 .2 | 3533",
        ".2 .2 .2 .- | 4331"}},
      {"4 up under another tile",
       {".- .- .1 .- | 1111",
        ".- .- .2 .- | 1161",
        ".- .- .2 .- | 1131",
        ".2 .2 .2 .2 | 3533",
        ".2 .2 .2 .- | 4331"}},
      {"4 across ending at the right edge",
       {".1 .1 .1 .1 | 3335",
        ".1 .1 .1 .- | 3761",
        ".1 .1 .1 .- | 7331",
        ".- .- .1 .- | 1131"}},
      {"4 across before an empty cell",
       {".1 .1 .1 .1 .- | 33351",
        ".1 .1 .1 .- .- | 37611",
        ".1 .1 .1 .- .- | 73311",
        ".- .- .1 .- .- | 11311"}},
  };
  for (const Case& c : cases) {
    Sides s = sides(c.rows);
    matchAll(s.board, true);
    EXPECT_EQ(clearCodes(s.board), s.codes) << c.what;
  }
}

TEST(Scan, TestAloneFindsAMatchAndWritesNothing) {
  struct Case {
    const char* board;
    bool match;
  };
  const Case cases[] = {
      {".1 .2 .1\n.2 .1 .2", false},
      {".1 .2 .3\n.1 .2 .3\n.1 .3 .2", true},
      {".2 .1 .1\n.3 .1 .1", true},
      {".2 .4a .3", true},             // an armed bomb always
      {".2 .4a.......11 .3", false},   // but not under a bubble
      {".@ .@ .@", true},
      {".L .L .L\n.L .L .L", false},
      {".1 .1........11 .1", false},
      {".B .B .P .P\n.B .B .P .1", true},
      {".B .P .B .P\n.P .B .P .B", false},
      {".- .- .-", false},
  };
  for (const Case& c : cases) {
    Board board = boardOf(c.board);
    const std::string before = formatBoard(board);
    EXPECT_EQ(anyMatch(board), c.match) << c.board;
    EXPECT_EQ(matchAll(board, false), c.match) << c.board;
    EXPECT_EQ(formatBoard(board), before) << c.board;
    EXPECT_EQ(clearCodes(board).find_first_not_of("1\n"), std::string::npos) << c.board;
  }
}

// Small random boards with two colours, two kinds, bubbles, armed bombs, levelled tiles and colour balls,
// from a fixed seed.
Board randomBoard(unsigned& state) {
  const auto next = [&state](unsigned range) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % range;
  };
  Board board;
  board.cols = 5;
  board.rows = 5;
  for (Cell& cell : board.cells) {
    const unsigned what = next(40);
    cell.hasTile = what != 0;
    cell.tile.type = what == 1 ? kLevelledType : what == 2 ? kBallType : static_cast<int>(1 + next(2));
    cell.tile.kind = next(8) == 0 ? 1 : 0;
    cell.tile.special = what == 3 ? special::kBomb : what == 2 ? special::kBall : special::kNone;
    cell.tile.armed = what == 3 && next(2) == 0;
    cell.hasBubble = next(12) == 0;
  }
  return board;
}

TEST(Scan, AgreesWithTheTestOfEachCell) {
  unsigned state = 7;
  for (int i = 0; i < 2000; ++i) {
    const Board board = randomBoard(state);
    Board probe = board;  // the test without marking writes nothing
    Board marked = board;
    matchAll(marked, true);
    bool anyCell = false;
    for (int c = 0; c < board.cols; ++c) {
      for (int r = 0; r < board.rows; ++r) {
        const bool match = matchAuto(probe, c, r, false);
        anyCell = anyCell || match;
        // Every code above 3 the marking scan writes stands on a cell of a match.
        if (marked.at(c, r).clearMark > mark::kClear) {
          ASSERT_TRUE(match) << "(" << c << ", " << r << ")\n" << formatBoard(board);
        }
      }
    }
    ASSERT_EQ(anyMatch(board), anyCell) << formatBoard(board);
  }
}

}  // namespace
}  // namespace board
