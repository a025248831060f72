// Match detection and the clear codes of the specials a match creates, over the board value. Two entry points
// place a created special differently: the swap test of one cell (matchItem) puts it on the swapped cell itself;
// the scan of the whole board after a refill (matchAll) puts it at a fixed offset from the first cell of the run
// that the scan meets (columns outer, rows inner, both ascending). With `mark` false nothing is written.
#pragma once

#include "board/BoardModel.h"

namespace board {

// Length of the run across (matchX) or up and down (matchY) through the cell, the cell counted; 0 when the
// cell has no tile or its type is outside 0..9. Neighbours join when alike and not bubbled; marking gives them
// clear code 3 (not the cell itself).
int matchX(Board& board, int column, int row, bool mark);
int matchY(Board& board, int column, int row, bool mark);

// True when the cell is one corner of a 2 x 2 block of alike, unbubbled tiles (type at most 9, signed, so
// colour balls may form one). Blocks are tried below-left, below-right, above-left, above-right; marking gives
// the first block's three other cells code 3.
bool matchSquare(Board& board, int column, int row, bool mark);

// The first 2 x 2 block matchSquare finds through the cell: its three other cells. False when there is none.
bool squareBlock(const Board& board, int column, int row, std::array<CellRef, 3>& others);

// The swap test of one cell: a line of three either way or a 2 x 2 block. Marking marks the runs and writes on
// the cell itself the code of what it becomes (3 plain, 4 square comet, 5..8 a special).
bool matchItem(Board& board, int column, int row, bool mark);

// True when the cell's tile is alike to (type, kind): type at most 9, the tile present, no bubble.
bool checkSame(const Board& board, int column, int row, int type, int kind);

// The scan of the whole board. Without marking: true at the first cell that matches. With marking every cell
// is marked and the answer is false (callers test first).
bool matchAll(Board& board, bool mark);

// The scan's test of one cell; with marking it writes the cell's code and the code of the special it places.
bool matchAuto(Board& board, int column, int row, bool mark);

// The scan's tests for a special already placed on the cell's run across / up and down (the cell then gets
// code 3), and for a 2 x 2 block already marked.
bool matchAutoX(Board& board, int column, int row);
bool matchAutoY(Board& board, int column, int row);
bool matchAutoSquare(const Board& board, int column, int row);

// True when some cell of the board would match now (the scan without marking); the board is not changed.
bool anyMatch(const Board& board);

}  // namespace board
