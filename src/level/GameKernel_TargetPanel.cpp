// The target plates on the plank and the flight of a counted copy to its plate.
#include <algorithm>

#include "board/GameKernel.h"

void GameKernel::initTarget() {}
void GameKernel::boxCollect(int /*target*/, int /*column*/, int /*row*/, int /*unused*/, engine::Node* /*copy*/,
                            float /*delay*/) {}
void GameKernel::Targetlizi(int /*target*/) {}
void GameKernel::collectAdd1(int /*unused1*/, int /*unused2*/) {}
int GameKernel::activeTargetCount() const {
  return levelMode == 1 ? std::clamp(targetCount, 0, board::kMaxLevelTargets) : 0;
}
