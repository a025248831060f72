// Matching on the controller: the rules run on a snapshot of the board and their marks come back into the grids.
#include "board/EffectMarks.h"
#include "board/GameKernel.h"
#include "board/Match.h"

bool GameKernel::matchItem(int column, int row, bool mark) {
  board::Board b = snapshot();
  const bool found = board::matchItem(b, column, row, mark);
  if (mark) applyMarks(b);
  return found;
}

bool GameKernel::matchAll(bool mark) {
  board::Board b = snapshot();
  const bool found = board::matchAll(b, mark);
  if (mark) applyMarks(b);
  return found;
}

void GameKernel::markObstacle() {
  board::Board b = snapshot();
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const board::Cell& cell = b.at(c, r);
      if (cell.clearMark > 2 && !cell.hasCage) board::markObstacleAround(b, c, r);
    }
  }
  applyMarks(b);
}

void GameKernel::markObstacle(int column, int row) {
  board::Board b = snapshot();
  board::markObstacleAround(b, column, row);
  applyMarks(b);
}
