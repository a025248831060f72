// Matching on the controller: the rules run on a snapshot of the board and their marks come back into the grids.
#include "board/EffectMarks.h"
#include "board/GameKernel.h"
#include "board/Match.h"

namespace {

// The match of the turn on one board value: the test, the marks and the hits of the cleared cells' neighbours
// follow each other on the value as they would on the grids, since the rules only change marks.
template <typename Match>
bool markMatchesOn(board::Board& b, Match match) {
  if (!match(b, false)) return false;
  match(b, true);
  board::markObstaclesAroundCleared(b);
  return true;
}

}  // namespace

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

bool GameKernel::markMatches() {
  board::Board b = snapshot();
  if (!markMatchesOn(b, [](board::Board& v, bool mark) { return board::matchAll(v, mark); })) return false;
  applyMarks(b);
  return true;
}

bool GameKernel::markMatches(board::CellRef first, board::CellRef second) {
  board::Board b = snapshot();
  const auto swapMatch = [first, second](board::Board& v, bool mark) {
    if (!mark) {
      return board::matchItem(v, first.column, first.row, false) ||
             board::matchItem(v, second.column, second.row, false);
    }
    board::matchItem(v, first.column, first.row, true);
    board::matchItem(v, second.column, second.row, true);
    return true;
  };
  if (!markMatchesOn(b, swapMatch)) return false;
  applyMarks(b);
  return true;
}

void GameKernel::markObstacle() {
  board::Board b = snapshot();
  board::markObstaclesAroundCleared(b);
  applyMarks(b);
}

void GameKernel::markObstacle(int column, int row) {
  board::Board b = snapshot();
  board::markObstacleAround(b, column, row);
  applyMarks(b);
}
