// Big blockers at the end of the move and at every cascade step: each may advance one stage at its next hit,
// and one at its last stage is counted and leaves its four cells; the refill follows 0.5 s after a completion.
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "board/MechanicRules.h"
#include "board/Obstacle.h"

namespace {

// Seconds from a completion to the refill.
constexpr float kCompletionRefillDelay = 0.5f;

}  // namespace

void GameKernel::setBigObjCan() {
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      if (auto* big = dynamic_cast<BigObstacle*>(obstacles[cellAt(c, r)])) big->canCollect = true;
    }
  }
}

bool GameKernel::doBigObj() {
  setBigObjCan();
  bool completed = false;
  for (const board::CellRef& cell : board::completeBigBlockers(snapshot())) {
    Obstacle* big = obstacles[cellAt(cell.column, cell.row)];
    // The blocker's other cells were emptied when its first cell completed it.
    if (big == nullptr) continue;
    setTarget(cell.column, cell.row, TargetCode::kBigBlocker, big);
    big->runAction(engine::Sequence::create({engine::ScaleTo::create(0.2f, 0.0f), engine::RemoveSelf::create()}));
    resetBigObs(big);
    completed = true;
  }
  if (!completed) return false;
  kernelplay::after(this, kCompletionRefillDelay, [this] { fillBox(); });
  return true;
}

void GameKernel::resetBigObs(const Obstacle* big) {
  if (big == nullptr) return;
  // Only this blocker's cells: another big blocker of the same kind stays where it is.
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      const std::size_t i = cellAt(c, r);
      if (obstacles[i] != big) continue;
      obstacles[i] = nullptr;
      bigObstacleId[i] = 0;
    }
  }
}
