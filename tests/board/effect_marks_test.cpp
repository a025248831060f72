// What specials, combinations, the square comet and booster 0 mark, on fixture boards in board text. Every
// fixture board is fenced: the grid cells beyond its cols x rows hold a colour-5 tile under a blocker, which any
// stray read would find and any stray write would mark, and every test checks the fence is untouched.
#include "board/EffectMarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "TextBoard.h"
#include "board/BoardText.h"

namespace board {
namespace {

// Each test parses a small board from text, presets clear codes where needed, calls one function
// and compares the outcome as text: markGrid draws the marks and cellsText lists returned cells in
// order. Board texts and mark grids show the top row first, while rows are numbered from 0 at the
// bottom, so the last line of a text is row 0. Some of the functions tested write marks and tags
// into the cells, others only choose a combination, a colour or a list of tiles. The fence helpers
// rely on at() reaching cells beyond cols x rows.
constexpr int kFenceType = 5;

// A fixture board from its text, fenced.
Board boardFrom(const std::string& text) {
  // Parsing comes first because it sets cols and rows, which decide what lies outside. The fence
  // cells get a fresh Tile, so a tag found there later must come from the function under test.
  Board board = testsupport::textBoard(text);
  for (int c = 0; c < kMaxCols; ++c) {
    for (int r = 0; r < kMaxRows; ++r) {
      if (board.inside(c, r)) continue;
      Cell& cell = board.at(c, r);
      cell.hasTile = true;
      cell.tile = Tile{};
      cell.tile.type = kFenceType;
      cell.hasBlocker = true;
    }
  }
  return board;
}

// True when no cell beyond the board was marked or tagged.
bool fenceUntouched(const Board& board) {
  for (int c = 0; c < kMaxCols; ++c) {
    for (int r = 0; r < kMaxRows; ++r) {
      if (board.inside(c, r)) continue;
      const Cell& cell = board.at(c, r);
      // Looks at clear marks, hit marks and blast tags only; a changed tile type or a reserved
      // flag on the fence would not be noticed.
      if (cell.clearMark != mark::kNone || cell.hitMark != mark::kNone || cell.tile.blastTagged) return false;
    }
  }
  return true;
}

// The marks, top row first, a character a cell: '.' untouched, 'x' cleared, 'h' hit, '*' cleared and hit,
// a digit another clear code.
std::string markGrid(const Board& board) {
  std::string text;
  for (int r = board.rows - 1; r >= 0; --r) {
    for (int c = 0; c < board.cols; ++c) {
      const Cell& cell = board.at(c, r);
      // A hit is recorded with the same code as a clear, in a field of its own, which is why one
      // cell can be both and needs the '*'.
      const bool hit = cell.hitMark == mark::kClear;
      if (cell.clearMark == mark::kNone) {
        text += hit ? 'h' : '.';
      } else if (cell.clearMark == mark::kClear) {
        text += hit ? '*' : 'x';
      } else {
        // Works for the codes 0 to 9, and a hit on such a cell is not shown. Code 0 is not the
        // same as unmarked: an armed bomb that stays prints as '0', an unmarked cell as '.'.
        text += static_cast<char>('0' + cell.clearMark);
      }
    }
    text += '\n';
  }
  return text;
}

// Presets clear codes from a grid in markGrid's characters ('.', 'x' or a digit).
void setMarks(Board& board, const std::string& grid) {
  // The index runs through the text in reading order, so the grid needs exactly cols characters
  // and a newline for each row. A 4 x 3 board takes 15 characters; a shorter text would be read
  // past its end. Hit marks are left as they are.
  std::size_t i = 0;
  for (int r = board.rows - 1; r >= 0; --r) {
    for (int c = 0; c < board.cols; ++c, ++i) {
      const char ch = grid[i];
      board.at(c, r).clearMark = ch == '.' ? mark::kNone : ch == 'x' ? mark::kClear : ch - '0';
    }
    ++i;  // the row's newline
  }
}

using Cells = std::vector<CellRef>;

// The column comes first, as in CellRef. Comparing these texts also checks the order of the cells,
// and a failure shows both lists in readable form.
std::string cellsText(const Cells& cells) {
  std::string text;
  for (const CellRef& c : cells) text += "(" + std::to_string(c.column) + "," + std::to_string(c.row) + ")";
  return text;
}

// ---- The mark rule, booster 0 and the neighbours' hit ----

TEST(EffectMarks, MarkRuleAndBoosterZero) {
  struct Case {
    const char* token;
    char preset;
    char expected;
  };
  const Case cases[] = {
      {".1", '.', 'x'},            // a colour tile is cleared
      {".-", '.', 'x'},            // so is an empty cell
      {".1........11", '.', 'h'},  // a bubble takes the hit, the tile under it stays
      {".-..010", '.', 'h'},       // a blocker
      {".L.2", '.', 'h'},          // a levelled tile
      {".J", '.', 'h'},            // a jelly is hit when marked on its own
      {".1", 'x', 'x'},            // already marked: left alone
      {".L", 'x', 'x'},            // a hit is not taken either
      {".1a", '0', '0'},           // an armed bomb that stays
  };
  using MarkFn = void (*)(Board&, int, int);
  // Both functions have to obey the same table, so each case runs once through each of them on a
  // fresh board.
  const MarkFn functions[] = {markCell, markAvail};
  for (const MarkFn fn : functions) {
    for (const Case& c : cases) {
      Board board = boardFrom(c.token);
      setMarks(board, std::string(1, c.preset) + "\n");
      fn(board, 0, 0);
      EXPECT_EQ(markGrid(board), std::string(1, c.expected) + "\n") << c.token;
      // For a board of one cell, (1,0) and (0,1) are fence cells, so a missing bounds check would
      // leave a mark there. The negative positions have no cell to look at and must simply be
      // ignored.
      for (const CellRef outside : {CellRef{-1, 0}, CellRef{1, 0}, CellRef{0, 1}, CellRef{0, -1}, CellRef{9, 11}}) {
        fn(board, outside.column, outside.row);
      }
      EXPECT_TRUE(fenceUntouched(board)) << c.token;
    }
  }
}

TEST(EffectMarks, NeighboursOfAClearedCell) {
  const std::string text =
      ".1 .L .1\n"
      ".1..010 .1 .1........11\n"
      ".1..010 .1 .1\n";
  Board board = boardFrom(text);
  // The blocker at (0,0) touches the centre only diagonally and stays '.', while the one at (0,1)
  // beside it is hit.
  markObstacleAround(board, 1, 1);
  EXPECT_EQ(markGrid(board), ".h.\nh.h\n...\n") << "right, left, above; a plain tile below and diagonals are not hit";

  board = boardFrom(text);
  // A hit on top of the preset clear would print as '*', so the plain 'x' expected below shows
  // that the hit was held back.
  setMarks(board, "...\nx..\n...\n");
  markObstacleAround(board, 1, 1);
  EXPECT_EQ(markGrid(board), ".h.\nx.h\n...\n") << "a neighbour already cleared takes no hit";

  // Both neighbours are levelled tiles, which do take hits, so an empty grid can only be due to
  // the armed bomb in the middle.
  board = boardFrom(".L .1a .L\n");
  markObstacleAround(board, 1, 0);
  EXPECT_EQ(markGrid(board), "...\n") << "an armed bomb hits nothing around it";

  board = boardFrom(".1\n");
  markObstacleAround(board, 0, 0);
  markObstacleAround(board, -1, 0);
  markObstacleAround(board, 1, 0);
  EXPECT_EQ(markGrid(board), ".\n");
  EXPECT_TRUE(fenceUntouched(board)) << "a one-cell board's neighbours are all off the board";
}

TEST(EffectMarks, NeighboursOfEveryClearedCell) {
  struct Case {
    const char* what;
    const char* centre;  // the middle cell's token; blockers all round it
    const char* marks;   // preset clear codes
    const char* grid;
  };
  const Case cases[] = {
      {"nothing cleared", ".2", "...\n...\n...\n", "...\n...\n...\n"},
      {"a cleared tile", ".2", "...\n.x.\n...\n", ".h.\nhxh\n.h.\n"},
      {"a tile that becomes a special", ".2", "...\n.5.\n...\n", ".h.\nh5h\n.h.\n"},
      {"a caged tile stays", ".2.......1", "...\n.x.\n...\n", "...\n.x.\n...\n"},
      {"an armed bomb", ".2a", "...\n.x.\n...\n", "...\n.x.\n...\n"},
      {"two cleared cells", ".2", ".x.\n.x.\n...\n", "hxh\nhxh\n.h.\n"},
  };
  for (const Case& c : cases) {
    // Blockers fill all eight cells around the centre, so a hit that spread diagonally would show
    // up in the corners.
    const std::string around = ".-..010";
    Board board = boardFrom(around + " " + around + " " + around + "\n" + around + " " + c.centre + " " + around +
                            "\n" + around + " " + around + " " + around + "\n");
    setMarks(board, c.marks);
    // With (1,2) and (1,1) cleared, the hits land on both sides of each and on (1,0) below. The
    // two cleared cells are neighbours themselves and do not hit each other, which gives "hxh",
    // "hxh", ".h.".
    markObstaclesAroundCleared(board);
    EXPECT_EQ(markGrid(board), c.grid) << c.what;
    EXPECT_TRUE(fenceUntouched(board)) << c.what;
  }
}

// ---- Line clearers' beams ----

TEST(EffectBeams, StopAtJelliesAndEdges) {
  // In the middle row the jellies at columns 1 and 4 enclose the line clearer at column 2. Its
  // beam clears columns 2 and 3 and never reaches the tiles at columns 0 and 5.
  const char* const jellies =
      ".2 .3 .4 .5 .6 .7\n"
      ".1 .J .3r .2 .J .3\n"
      ".4 .5 .6 .7 .8 .1\n";
  const char* const layers =
      ".2........11 .1\n"
      ".3c .1\n"
      ".4..010 .1\n";
  struct Case {
    const char* name;
    const char* text;
    bool row;
    int column, rowIndex;
    const char* grid;
    Cells stoppedBy;
  };
  // A beam ends on each side at the first jelly, which is reported but not marked. From (1,2)
  // downwards only the start is cleared: the jelly at (1,1) shields (1,0). A start on a jelly
  // marks nothing and reports that jelly once, and a start off the board gives an empty result.
  const Case cases[] = {
      {"row between two jellies", jellies, true, 2, 1, "......\n..xx..\n......\n", {{1, 1}, {4, 1}}},
      {"row from the corner", jellies, true, 0, 0, "......\n......\nxxxxxx\n", {}},
      {"column from the top edge", jellies, false, 1, 2, ".x....\n......\n......\n", {{1, 1}}},
      {"column from the bottom edge", jellies, false, 5, 0, ".....x\n.....x\n.....x\n", {}},
      {"a jelly on the beam's own cell", jellies, true, 1, 1, "......\n......\n......\n", {{1, 1}}},
      {"bubble and blocker take hits", layers, false, 0, 1, "h.\nx.\nh.\n", {}},
      {"row off the board", jellies, true, 2, 3, "......\n......\n......\n", {}},
      {"column off the board", jellies, false, -1, 1, "......\n......\n......\n", {}},
  };
  for (const Case& c : cases) {
    Board board = boardFrom(c.text);
    const Cells stopped =
        c.row ? markRowBeam(board, c.column, c.rowIndex) : markColumnBeam(board, c.column, c.rowIndex);
    EXPECT_EQ(markGrid(board), c.grid) << c.name;
    EXPECT_EQ(cellsText(stopped), cellsText(c.stoppedBy)) << c.name;
    EXPECT_TRUE(fenceUntouched(board)) << c.name;
  }
}

// ---- The bomb's blast ----

TEST(EffectBlast, CornerBombMarksTheSecondBombWithoutThrowingIt) {
  Board board = boardFrom(
      ".1 .2 .2b\n"
      ".3 .4 .2b\n"
      ".5 .6 .7\n");
  setMarks(board, "..x\n...\n...\n");  // the clear pass marked the fired bomb
  // The blast covers one cell in each direction, so from the top right corner only columns 1 and 2
  // of rows 1 and 2 are on the board. The fired bomb and the second bomb are marked but missing
  // from the pushed list.
  const BlastResult blast = markBlast(board, 2, 2);
  EXPECT_EQ(markGrid(board), ".xx\n.xx\n...\n");
  EXPECT_EQ(cellsText(blast.pushed), "(1,1)(1,2)");
  EXPECT_TRUE(blast.jellies.empty());
  // The tag records that the blast has counted this tile. The second bomb must stay without it,
  // because its own turn is still to come.
  EXPECT_TRUE(board.at(1, 1).tile.blastTagged);
  EXPECT_FALSE(board.at(2, 1).tile.blastTagged) << "the second bomb fires in its turn";
  EXPECT_TRUE(fenceUntouched(board));
}

TEST(EffectBlast, EachLayerAndATileCountedOnce) {
  Board board = boardFrom(
      ".1........11 .J .L.2\n"
      ".1.......1 .2b .-..010\n"
      ".- .2a .3\n");
  setMarks(board, "...\n.x.\n.0.\n");  // the fired bomb, and a bomb below that stays armed
  // Being marked and being thrown are separate decisions. The empty cell (0,0) is cleared but has
  // nothing to throw, the bubbled tile at (0,2) is thrown although its cell only takes a hit, and
  // the armed bomb keeps its code 0.
  const BlastResult first = markBlast(board, 1, 1);
  EXPECT_EQ(markGrid(board), "h.h\nxxh\nx0x\n")
      << "the bubble and the levelled tile take hits, a caged tile is cleared, the jelly is left";
  EXPECT_EQ(cellsText(first.pushed), "(2,0)(0,2)") << "the bubbled tile is thrown; caged and levelled are not";
  EXPECT_EQ(cellsText(first.jellies), "(1,2)");
  EXPECT_FALSE(board.at(2, 2).tile.blastTagged);

  // A second bomb reaching the same cells: the bubbled tile is still on the board but was counted already.
  const BlastResult second = markBlast(board, 1, 1);
  EXPECT_TRUE(second.pushed.empty()) << cellsText(second.pushed);
  EXPECT_EQ(markGrid(board), "h.h\nxxh\nx0x\n");
  EXPECT_TRUE(fenceUntouched(board));
}

// ---- The colour effect and the fired ball's colour ----

TEST(EffectColour, VisitsRowsFromTheBottomAndSkipsBubbledAndMarked) {
  Board board = boardFrom(
      ".2 .2........11 .s .2\n"
      ".@ .2 .L .3\n"
      ".2 .5 .2 .2\n");
  setMarks(board, "....\n....\n..0x\n");
  // The arguments are the ball's column and row, then the tile type and its kind. The ball's own
  // cell (0,1) is cleared as well but is not in the returned list.
  const Cells tiles = markColour(board, 0, 1, 2, 0);
  EXPECT_EQ(cellsText(tiles), "(0,0)(2,0)(1,1)(0,2)(3,2)")
      << "rows from 0; an armed bomb's code 0 counts as unmarked, code 3 is skipped, the bubbled tile too";
  EXPECT_EQ(markGrid(board), "xh.x\nxxh.\nx.xx\n") << "the bubble and the levelled tile take their neighbours' hit";
  EXPECT_TRUE(fenceUntouched(board));
}

TEST(EffectColour, KindAndTypeLimits) {
  Board board = boardFrom(".@ .s .B .P .B\n");
  // Sugar, boxes and popcorn share one type and differ in kind, so the last argument is what keeps
  // (1,0) and (3,0) out.
  EXPECT_EQ(cellsText(markColour(board, 0, 0, kSugarType, 1)), "(2,0)(4,0)") << "sugar boxes only";
  EXPECT_EQ(markGrid(board), "x.x.x\n");

  board = boardFrom(".@ .L .L\n");
  // Levelled tiles are never collected by type, though the effect still clears the ball, and that
  // clear hits the levelled tile next to it but not the one beyond.
  EXPECT_TRUE(markColour(board, 0, 0, kLevelledType, 0).empty());
  EXPECT_EQ(markGrid(board), "xh.\n") << "only the ball's own cell and its neighbour's hit";

  board = boardFrom(".@ .2 .2\n");
  EXPECT_TRUE(markColour(board, -1, 0, 2, 0).empty());
  EXPECT_EQ(markGrid(board), "...\n") << "no ball on the board, no effect";
  EXPECT_TRUE(fenceUntouched(board));
}

TEST(EffectColour, BallColourDraw) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<int> values;
    int colour;
    std::size_t draws;
  };
  // A drawn value becomes a colour from 1 to 8 by its remainder: 10 % 8 + 1 is 3. For -1 the plain
  // C++ remainder would give 0, which is no colour, so it has to wrap to 8. In the case without
  // colours the nine draws 0, 0, 1 to 7 have tried all eight, and the tenth value is not taken.
  const Case cases[] = {
      {"first draw on the board", ".3 .B .L", {10}, 3, 1},
      {"redraws until a colour is on the board", ".3 .B .L", {4, 4, 2}, 3, 3},
      {"a bubbled tile has its colour too", ".2........11", {1}, 2, 1},
      {"no colour: all eight tried, the last draw", ".s .L .@ .-", {0, 0, 1, 2, 3, 4, 5, 6, 7, 3}, 8, 9},
      {"a negative value still names a colour", ".8", {-1}, 8, 1},
  };
  for (const Case& c : cases) {
    const Board board = boardFrom(c.text);
    // Counts the draws and also picks the next value; the list starts over if more values are
    // asked for than it holds.
    std::size_t next = 0;
    const int colour = drawBallColour(board, [&] { return c.values[next++ % c.values.size()]; });
    EXPECT_EQ(colour, c.colour) << c.name;
    EXPECT_EQ(next, c.draws) << c.name;
  }
}

TEST(EffectColour, BrokenSourcesEndTheDraw) {
  testsupport::LogCapture log;
  const Board board = boardFrom(".s .L");
  std::size_t draws = 0;
  const auto stuck = [&] {
    ++draws;
    // The value 8 names colour 1 each time, so the draw can neither find a colour on this board
    // nor finish trying all eight. Only a cap on the number of draws ends it.
    return 8;
  };
  EXPECT_EQ(drawBallColour(board, stuck), 1) << "a source stuck on one colour of a board without it";
  EXPECT_LE(draws, 1000u);
  EXPECT_TRUE(log.has("drawBallColour"));
  EXPECT_EQ(drawBallColour(board, nullptr), 1) << "no source at all";
}

// ---- Combinations ----

TEST(EffectCombos, WholeTable) {
  // Plain colour, sugar, levelled, row, column, bomb, armed bomb, ball.
  const char* const tokens[] = {".3", ".s", ".L", ".3r", ".3c", ".3b", ".3a", ".@"};
  constexpr Combo N = Combo::None, RC = Combo::RowAndColumn, TL = Combo::ThreeLines, BB = Combo::BigBlast,
                  CE = Combo::ColourEffect, CL = Combo::ColourToLines, CB = Combo::ColourToBombs,
                  WB = Combo::WholeBoard;
  // The table is symmetric, so it does not matter which tile was dragged. An armed bomb combines
  // like a bomb, and a levelled tile combines with nothing, not even with a ball.
  constexpr int kTiles = 8;
  // Rows: the dragged tile; columns: the other, in the order of `tokens`.
  const Combo expected[kTiles][kTiles] = {
      {N, N, N, N, N, N, N, CE},        // plain colour
      {N, N, N, N, N, N, N, CE},        // sugar
      {N, N, N, N, N, N, N, N},         // levelled
      {N, N, N, RC, RC, TL, TL, CL},    // row
      {N, N, N, RC, RC, TL, TL, CL},    // column
      {N, N, N, TL, TL, BB, BB, CB},    // bomb
      {N, N, N, TL, TL, BB, BB, CB},    // armed bomb
      {CE, CE, N, CL, CL, CB, CB, WB},  // ball
  };
  for (int d = 0; d < kTiles; ++d) {
    for (int o = 0; o < kTiles; ++o) {
      // The tile is copied because the board it comes from is a temporary that is gone after this
      // statement.
      const Tile dragged = boardFrom(tokens[d]).at(0, 0).tile;
      const Tile other = boardFrom(tokens[o]).at(0, 0).tile;
      EXPECT_EQ(comboOf(dragged, other), expected[d][o]) << tokens[d] << " onto " << tokens[o];
    }
  }
}

TEST(EffectCombos, BigBlastAtACorner) {
  Board board = boardFrom(
      ".1 .2 .3 .4\n"
      ".J .1........11 .L .1\n"
      ".2b .-..010 .2 .3\n"
      ".2b .2 .3 .4\n");
  setMarks(board, "....\n....\n....\n..0.\n");
  // The area reaches two cells each way, so from (0,0) columns and rows 0 to 2 remain. Unlike the
  // single bomb's blast it clears a bubbled or levelled cell as well as hitting it. The blocker
  // cell has no tile and the code 0 cell keeps its code, so both are missing from the list.
  const AreaResult area = markBigBlast(board, 0, 0);
  EXPECT_EQ(markGrid(board), "....\n.**.\nx*x.\nxx0.\n")
      << "only the area on the board; bubble, blocker and levelled tile are cleared and hit; a jelly is left";
  EXPECT_EQ(cellsText(area.tiles), "(0,0)(1,0)(0,1)(2,1)(1,2)(2,2)");
  EXPECT_EQ(cellsText(area.jellies), "(0,2)");
  EXPECT_TRUE(fenceUntouched(board));
}

TEST(EffectCombos, WholeBoardLeavesVoidCellsAndJellies) {
  Board board = boardFrom(
      "#- ^- X-\n"
      ".J .L .-\n"
      ".1 .-..010 .1........11\n");
  // Void, spawner and closed cells in the top row get no mark. The jelly takes a hit without being
  // cleared, whereas the big blast leaves it without any mark.
  markAllClear(board);
  EXPECT_EQ(markGrid(board), "...\nh*x\nx**\n");
  EXPECT_TRUE(fenceUntouched(board));
}

TEST(EffectCombos, TilesTheBallTurnsIntoSpecials) {
  const Board board = boardFrom(
      ".2 .L .2........11\n"
      ".2.......1 .2 .B\n"
      ".2 .2r .s\n");
  // The order is the reverse of markColour's, which starts at row 0; only the columns run from
  // left to right in both.
  EXPECT_EQ(cellsText(colourComboTiles(board, 2)), "(0,2)(0,1)(1,1)(0,0)(1,0)")
      << "top row first; caged tiles and line clearers in, the bubbled tile out";
  EXPECT_EQ(cellsText(colourComboTiles(board, kSugarType)), "(2,0)") << "kind 0 only";
  EXPECT_TRUE(colourComboTiles(board, kLevelledType).empty());
}

// ---- The square comet ----

TEST(EffectComet, Candidates) {
  struct Case {
    const char* name;
    const char* text;
    const char* marks;
    Cells reserved;
    const char* expected;
  };
  // The marks 4 and 'x' form the matched square itself, so its own tiles are no targets. In the
  // first case two tiles of colour 3 remain and the colour 1 tile is not considered; the other
  // types come in only when no tile of the colour is left. Levelled tiles and jellies then count,
  // balls and line clearers do not.
  const Case cases[] = {
      {"its own colour, not specials, reserved or marked",
       ".3 .3r .1 .3\n.3 .3 .L .2\n.3 .3 .@ .3\n", "....\nxx..\n4x..\n", {{3, 2}}, "(3,0)(0,2)"},
      {"any type when its colour is gone", ".3 .3 .L .1r\n.3 .3 .@ .J\n", "xx..\n4x..\n", {}, "(3,0)(2,1)"},
      {"any type skips reserved tiles too", ".3 .3 .L .1r\n.3 .3 .@ .J\n", "xx..\n4x..\n", {{3, 0}}, "(2,1)"},
      {"nothing left", ".3 .3 .-\n.3 .3 .@\n", "xx.\n4x.\n", {}, ""},
  };
  for (const Case& c : cases) {
    Board board = boardFrom(c.text);
    setMarks(board, c.marks);
    // Reserved is a flag on the tile and not a clear code, so it is set here in addition to the
    // grid of marks.
    for (const CellRef& r : c.reserved) board.at(r).tile.reserved = true;
    EXPECT_EQ(cellsText(squareCometCandidates(board, 3)), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace board
