// The conveyor's turn; see ConveyorPlan.h.
#include "board/ConveyorPlan.h"

#include <algorithm>
#include <cstdlib>

namespace board {

namespace {

// The steps whose contents move, in path order.
std::vector<int> movingSteps(const Board& board, const ConveyorPath& path) {
  std::vector<int> steps;
  for (std::size_t j = 0; j < path.size(); ++j) {
    const CellRef cell = path[j];
    if (!board.inside(cell.column, cell.row) || !board.at(cell).plain()) continue;
    // A cell named twice by one path would be emptied twice and filled twice: only its first step moves.
    const auto first = path.begin() + static_cast<std::ptrdiff_t>(j);
    if (std::find(path.begin(), first, cell) != first) continue;
    steps.push_back(static_cast<int>(j));
  }
  return steps;
}

}  // namespace

ConveyorMotion conveyorMotion(CellRef from, CellRef to) {
  const bool near = std::abs(from.column - to.column) <= 1 && std::abs(from.row - to.row) <= 1;
  return near ? ConveyorMotion::Slide : ConveyorMotion::Jump;
}

ConveyorMove conveyorStepMove(const ConveyorPath& path, int from, int to) {
  ConveyorMove move;
  move.fromStep = from;
  move.toStep = to;
  move.from = path[static_cast<std::size_t>(from)];
  move.to = path[static_cast<std::size_t>(to)];
  move.motion = conveyorMotion(move.from, move.to);
  return move;
}

ConveyorTurn planConveyorTurn(const Board& board, const ConveyorPath& path) {
  ConveyorTurn turn;
  const std::vector<int> steps = movingSteps(board, path);
  if (steps.size() < 2) return turn;
  turn.liftedStep = steps.back();
  for (std::size_t n = steps.size() - 1; n > 0; --n)
    turn.moves.push_back(conveyorStepMove(path, steps[n - 1], steps[n]));
  turn.moves.push_back(conveyorStepMove(path, steps.back(), steps.front()));
  turn.moves.back().wraps = true;
  return turn;
}

}  // namespace board
