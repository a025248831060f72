// The conveyor's turn over the board value. Every moving step of a path hands its contents to the next moving
// step and the last one's contents go back round to the first, so on a path of plain cells each content advances
// one step. A step whose cell is not plain (void, spawner, closed), lies outside the board or repeats the cell of
// an earlier step is not a moving step: it keeps what it holds and the contents pass over it, so a turn never
// changes the board's shape. The controller plays the moves with nodes.
#pragma once

#include <vector>

#include "board/BoardModel.h"

namespace board {

// A conveyor path: the cell of each step, step 1 first.
using ConveyorPath = std::vector<CellRef>;

// How contents travel from one cell to another: a slide when the cells are neighbours (diagonals included),
// else a jump (shrink, move at once, grow).
enum class ConveyorMotion { Slide, Jump };

// One hand-over of a turn: the contents of step `fromStep` go to step `toStep` (0-based steps of the path).
struct ConveyorMove {
  int fromStep = 0;
  int toStep = 0;
  CellRef from;
  CellRef to;
  ConveyorMotion motion = ConveyorMotion::Slide;
  bool wraps = false;  // the last moving step's contents going back to the first
};

// One path's turn.
struct ConveyorTurn {
  int liftedStep = -1;              // the last moving step, lifted while the others shift; -1 when nothing moves
  std::vector<ConveyorMove> moves;  // the shifts from the end of the path backwards, then the wrap
};

// The motion between two cells: a slide when they are at most one apart in both column and row.
ConveyorMotion conveyorMotion(CellRef from, CellRef to);

// The hand-over of step `from`'s contents to step `to` of `path` (callers check that both are steps of it).
ConveyorMove conveyorStepMove(const ConveyorPath& path, int from, int to);

// One turn of `path` on `board`; no moves when fewer than two of its steps move.
ConveyorTurn planConveyorTurn(const Board& board, const ConveyorPath& path);

}  // namespace board
