// The swap search over the board value: every swap of two neighbouring tiles is tried on the board itself (the
// two tiles exchanged, rated and exchanged back) and rated by its match level. One search serves the hint, the
// test whether any valid swap is left (the shuffle) and the computer player of versus levels.
#pragma once

#include "board/BoardModel.h"

namespace board {

// The rating of a cell after a trial swap.
namespace matchlevel {
constexpr int kNoTile = -1;
constexpr int kNone = 0;
constexpr int kThree = 1;  // a run of exactly 3, no 2 x 2 block
constexpr int kFour = 2;   // a run of 4, a 2 x 2 block, or runs of 3 or more both ways
constexpr int kFive = 3;   // a run of 5 or more
}  // namespace matchlevel

// A swap of two neighbouring cells; `a` is the cell whose tile moves first.
struct Swap {
  CellRef a;
  CellRef b;
};

// The match level of the cell; marks the other cells of its match with tipMark 2 (not the cell itself).
int checkAILv(Board& board, int column, int row);

// The 2 x 2 block test of matchSquare with the three other cells marked in tipMark instead of clearMark.
bool matchTipSquare(Board& board, int column, int row, bool mark);

// Exchanges the tiles of two cells (with no test).
void exchangeTiles(Board& board, CellRef a, CellRef b);

// The trial swap: true when a's new cell reaches `minLevel`, else b's, else when either tile is a colour ball
// and the other's type is below 10, else when both are specials. A failed trial clears every tipMark; a
// successful one leaves its marks. The board's tiles are back in place afterwards.
bool checkSwap(Board& board, CellRef a, CellRef b, int minLevel);

// The first swap in search order (rows upward, columns inner; the right neighbour before the upper one, both
// tiles free of cages and bubbles) whose trial reaches `minLevel`. False when none.
bool findSwap(Board& board, int minLevel, Swap& found);

// True when some valid swap is left (the search at level 1), on the board value it is given.
bool validSwapExists(Board board);

// The hint: the first swap of level 2 or more, else the first of level 1. False when there is none. The tip
// marks left are the found swap's (none when there is none).
bool hintSwap(Board& board, Swap& found);

// The computer's choice at its level (1..3): the first swap of the highest level its level allows, then lower
// ones. False when there is none.
bool computerSwap(Board& board, int aiLevel, Swap& found);

}  // namespace board
