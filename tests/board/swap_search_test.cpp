// The swap search over fixture boards: the match level of a cell and its tip marks, the trial swap and its
// combinations, the search order, the hint and the computer's choice at each level.
#include "board/SwapSearch.h"

#include <gtest/gtest.h>

#include <string>

#include "TextBoard.h"
#include "board/BoardText.h"

namespace board {
namespace {

Board fixture(const char* text) { return testsupport::textBoard(text); }

// The cells whose tipMark is 2, rows from 0 upwards, columns inner: "(0,0) (2,0)".
std::string tips(const Board& board) {
  std::string cells;
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.cols; ++c) {
      if (board.at(c, r).tipMark != 2) continue;
      cells += (cells.empty() ? "(" : " (") + std::to_string(c) + "," + std::to_string(r) + ")";
    }
  }
  return cells;
}

std::string text(const Swap& swap) {
  return "(" + std::to_string(swap.a.column) + "," + std::to_string(swap.a.row) + ")-(" +
         std::to_string(swap.b.column) + "," + std::to_string(swap.b.row) + ")";
}

// The first swap of the search at `minLevel`, or "none".
std::string found(Board& board, int minLevel) {
  Swap swap;
  return findSwap(board, minLevel, swap) ? text(swap) : "none";
}

TEST(MatchLevel, RatesTheCellAndMarksTheRestOfItsMatch) {
  struct Case {
    const char* board;
    CellRef cell;
    int level;
    const char* tips;
  };
  const Case cases[] = {
      {".- .1", {0, 0}, matchlevel::kNoTile, ""},
      {".1 .1 .2", {0, 0}, matchlevel::kNone, ""},
      {".1 .1 .1", {0, 0}, matchlevel::kThree, "(1,0) (2,0)"},
      {".1 .1 .1 .1........11", {0, 0}, matchlevel::kThree, "(1,0) (2,0)"},  // a bubble ends the run
      {".1 .1 .1.......1", {0, 0}, matchlevel::kThree, "(1,0) (2,0)"},       // a cage does not
      {".1 .1 .1 .1", {1, 0}, matchlevel::kFour, "(0,0) (2,0) (3,0)"},
      {".1 .1\n.1 .1", {0, 0}, matchlevel::kFour, "(1,0) (0,1) (1,1)"},
      {".1 .2 .3\n.1 .3 .2\n.1 .1 .1", {0, 0}, matchlevel::kFour, "(1,0) (2,0) (0,1) (0,2)"},
      {".1 .1 .2\n.1 .1 .1", {0, 0}, matchlevel::kFour, "(1,0) (2,0) (0,1) (1,1)"},
      {".1 .1 .1 .1 .1", {2, 0}, matchlevel::kFive, "(0,0) (1,0) (3,0) (4,0)"},
      {".1 .2\n.1 .3\n.1 .1\n.1 .2\n.1 .1", {0, 2}, matchlevel::kFive, "(0,0) (0,1) (0,3) (0,4)"},
      {".L .L .L", {1, 0}, matchlevel::kNone, ""},
  };
  for (const Case& c : cases) {
    Board board = fixture(c.board);
    EXPECT_EQ(checkAILv(board, c.cell.column, c.cell.row), c.level) << c.board;
    EXPECT_EQ(tips(board), c.tips) << c.board;
  }
}

TEST(TrialSwap, TilesBackInPlaceAndTheFirstMovedTileTestedFirst) {
  // Swapping (1, 0) and (1, 1) makes 1 1 1 on the upper row and 2 2 2 on the lower one.
  const char* const board = ".1 .2 .1\n.2 .1 .2";
  struct Case {
    CellRef a;
    CellRef b;
    const char* tips;
  };
  const Case cases[] = {{{1, 0}, {1, 1}, "(0,1) (2,1)"}, {{1, 1}, {1, 0}, "(0,0) (2,0)"}};
  for (const Case& c : cases) {
    Board trial = fixture(board);
    EXPECT_TRUE(checkSwap(trial, c.a, c.b, matchlevel::kThree));
    EXPECT_EQ(formatBoard(trial), formatBoard(fixture(board)));
    EXPECT_EQ(tips(trial), c.tips);
  }
}

TEST(TrialSwap, SuccessKeepsItsMarksAndFailureClearsEveryMark) {
  // Swapping (1, 0) and (1, 1): the moved-up 1 makes a run of 3 (level 1), the moved-down 2 a run of 4 (2).
  const char* const board = ".1 .2 .1 .4\n.2 .1 .2 .2";
  Board trial = fixture(board);
  ASSERT_TRUE(checkSwap(trial, {1, 0}, {1, 1}, matchlevel::kFour));
  EXPECT_EQ(tips(trial), "(0,0) (2,0) (3,0) (0,1) (2,1)");  // the level-1 side was tried first and stays
  trial.at(3, 1).tipMark = 2;                                 // and a mark left from before
  EXPECT_FALSE(checkSwap(trial, {1, 0}, {1, 1}, matchlevel::kFive));
  EXPECT_EQ(tips(trial), "");
  EXPECT_EQ(formatBoard(trial), formatBoard(fixture(board)));
}

TEST(TrialSwap, CombinationsQualifyAtEveryLevel) {
  struct Case {
    const char* board;
    bool combination;
  };
  const Case cases[] = {
      {".@ .3", true},    {".@ .s", true},  {".@ .B", true}, {".@ .@", true}, {".@ .3r", true},
      {".3r .4c", true},  {".3b .4b", true}, {".3c .5b", true},
      {".@ .L", false},   {".@ .N", false}, {".@ .J", false},  // a colour ball with a levelled tile
      {".3r .4", false},  {".3b .L", false}, {".3 .4", false},
      {".- .@", false},                                       // a missing tile
  };
  for (const Case& c : cases) {
    for (const int level : {matchlevel::kThree, matchlevel::kFive}) {
      Board board = fixture(c.board);
      EXPECT_EQ(checkSwap(board, {0, 0}, {1, 0}, level), c.combination) << c.board;
      EXPECT_EQ(checkSwap(board, {1, 0}, {0, 0}, level), c.combination) << c.board;
    }
  }
  Board board = fixture(".@ .3");
  EXPECT_FALSE(checkSwap(board, {1, 0}, {2, 0}, matchlevel::kThree));  // outside the board
}

TEST(SwapSearch, OrderAndWhichTilesMove) {
  struct Case {
    const char* what;
    const char* board;
    const char* swap;
  };
  const Case cases[] = {
      {"the right neighbour before the upper one", ".2 .1 .3\n.4 .1 .1\n.1 .5 .6", "(0,0)-(1,0)"},
      {"rows outer, columns inner", ".4 .5 .6 .7\n.8 .4 .4 .3\n.1 .3 .3 .2", "(3,0)-(3,1)"},
      {"the upper tile moved down is found by the lower tile's upward swap", ".2 .1 .3\n.1 .4 .1", "(1,0)-(1,1)"},
      {"a caged lower tile is never moved", ".2 .1 .3\n.1 .4.......1 .1", "none"},
      {"nor a caged upper one", ".2 .1.......1 .3\n.1 .4 .1", "none"},
      {"nor a bubbled one", ".2 .1 .3\n.1 .4........11 .1", "none"},
      {"nor a bubbled upper one", ".2 .1........11 .3\n.1 .4 .1", "none"},
      {"a caged tile lengthens a run", ".3 .4 .1\n.1.......1 .1 .2", "(2,0)-(2,1)"},
      {"a bubbled one does not", ".3 .4 .1\n.1........11 .1 .2", "none"},
      {"the only valid swap joins two specials", ".1 .2 .3\n.4 .5r .6c\n.7 .8 .1", "(1,1)-(2,1)"},
      {"no valid swap", ".1 .2 .3\n.2 .3 .1\n.3 .1 .2", "none"},
  };
  for (const Case& c : cases) {
    Board board = fixture(c.board);
    EXPECT_EQ(found(board, matchlevel::kThree), c.swap) << c.what;
    EXPECT_EQ(validSwapExists(fixture(c.board)), std::string(c.swap) != "none") << c.what;
  }
}

TEST(SwapSearch, MarksOfTheFoundSwapStay) {
  Board board = fixture(".2 .1 .3\n.1 .4 .1");
  board.at(0, 1).tipMark = 2;  // left by an earlier search; the first failed trial clears it
  EXPECT_EQ(found(board, matchlevel::kThree), "(1,0)-(1,1)");
  EXPECT_EQ(tips(board), "(0,0) (2,0)");

  Board none = fixture(".1 .2 .3\n.2 .3 .1\n.3 .1 .2");
  none.at(1, 1).tipMark = 2;
  EXPECT_EQ(found(none, matchlevel::kThree), "none");
  EXPECT_EQ(tips(none), "");

  // The valid-swap test works on a copy: the board keeps its marks.
  EXPECT_TRUE(validSwapExists(board));
  EXPECT_EQ(tips(board), "(0,0) (2,0)");
}

// In search order: a run of 3 at (0,0)-(1,0), a run of 4 at (2,1)-(2,2), a run of 3 at (2,2)-(3,2), a run of 5
// at (2,3)-(2,4), then runs of 3 on the top row.
const char* const kThreeLevels =
    ".1 .1 .4 .1 .1\n"
    ".5 .6 .1 .7 .8\n"
    ".3 .3 .5 .3 .6\n"
    ".7 .8 .3 .5 .4\n"
    ".2 .4 .2 .2 .8\n";

TEST(SwapSearch, LevelsInSearchOrder) {
  struct Case {
    int minLevel;
    const char* swap;
  };
  for (const Case& c : {Case{matchlevel::kThree, "(0,0)-(1,0)"}, Case{matchlevel::kFour, "(2,1)-(2,2)"},
                        Case{matchlevel::kFive, "(2,3)-(2,4)"}}) {
    Board board = fixture(kThreeLevels);
    EXPECT_EQ(found(board, c.minLevel), c.swap) << c.minLevel;
  }
}

TEST(Hint, FirstSwapOfLevelTwoElseTheFirstValidOne) {
  struct Case {
    const char* board;
    const char* swap;
    const char* tips;
  };
  const Case cases[] = {
      {kThreeLevels, "(2,1)-(2,2)", "(0,2) (1,2) (3,2)"},
      {".2 .1 .3\n.1 .4 .1", "(1,0)-(1,1)", "(0,0) (2,0)"},
      {".1 .2 .3\n.4 .5r .6c\n.7 .8 .1", "(1,1)-(2,1)", ""},
      {".1 .2 .3\n.2 .3 .1\n.3 .1 .2", "none", ""},
  };
  for (const Case& c : cases) {
    Board board = fixture(c.board);
    Swap swap;
    EXPECT_EQ(hintSwap(board, swap) ? text(swap) : "none", c.swap) << c.board;
    EXPECT_EQ(tips(board), c.tips) << c.board;  // the cells the hint lights up
  }
}

TEST(ComputerSwap, HighestLevelItsDifficultyAllowsFirst) {
  struct Case {
    const char* board;
    int aiLevel;
    const char* swap;
  };
  const Case cases[] = {
      {kThreeLevels, 3, "(2,3)-(2,4)"},  // the run of 5 over the earlier runs of 4 and 3
      {kThreeLevels, 2, "(2,1)-(2,2)"},
      {kThreeLevels, 1, "(0,0)-(1,0)"},
      {kThreeLevels, 0, "(0,0)-(1,0)"},  // any other level plays as level 1
      {kThreeLevels, 4, "(0,0)-(1,0)"},
      {".2 .1 .3\n.1 .4 .1", 3, "(1,0)-(1,1)"},  // only a run of 3: taken at level 3 too
      {".1 .2 .3\n.4 .5r .6c\n.7 .8 .1", 3, "(1,1)-(2,1)"},
      {".1 .2 .3\n.2 .3 .1\n.3 .1 .2", 3, "none"},
  };
  for (const Case& c : cases) {
    Board board = fixture(c.board);
    Swap swap;
    EXPECT_EQ(computerSwap(board, c.aiLevel, swap) ? text(swap) : "none", c.swap) << c.aiLevel << "\n" << c.board;
  }
}

}  // namespace
}  // namespace board
