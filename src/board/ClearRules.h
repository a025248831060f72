// What the clear pass does with each cell, decided from the board value: which tiles a run gathers into the
// special it makes, and the fate of every cell's tile at removal. The controller plays these with nodes.
#pragma once

#include <vector>

#include "board/BoardModel.h"

namespace board {

// The fate of a cell's tile in the clear pass's removal step.
enum class ClearFate {
  Untouched,       // code below 3: left alone
  NoTile,          // an empty cell: its code goes back to 1
  Cleared,         // code 3, plain: removed (its neighbours nudged), code 1
  ArmedStays,      // an armed bomb marked 3: stays for its second blast, code 0
  SpecialStays,    // any other special marked 3 to 8: stays with its code, fires in a later pass
  SquareComet,     // code 4, plain: removed, and the square comet flies from the cell
  BecomesSpecial,  // codes 5 to 8, plain: the tile turns into the special of its code
};

struct CellClear {
  ClearFate fate = ClearFate::Untouched;
  bool scored = false;  // the tile is scored and counted now (every code 3 to 8, unless a blast scored it)
  int special = 0;      // BecomesSpecial: the special kind the tile takes
};

// The removal step's decision for one cell.
CellClear clearFate(const Cell& cell);

// One tile the gathering moves to the cell of the special its run makes.
struct Gather {
  CellRef from;
  CellRef to;
};

// The gathering: for every cell (columns outer, rows inner) whose plain tile is to become a special (code 5 or
// more), the plain tiles of the same type marked 3 in its row (columns ascending), then in its column (rows
// ascending), in that order.
std::vector<Gather> gatherMoves(const Board& board);

}  // namespace board
