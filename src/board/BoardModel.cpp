// The board value's own operations.
#include "board/BoardModel.h"

namespace board {

void resetMarks(Board& board) {
  for (Cell& cell : board.cells) {
    cell.clearMark = mark::kNone;
    cell.hitMark = mark::kNone;
  }
}

}  // namespace board
