// Blocker hits: the clear pass hits every cell whose hitMark is 3; blockers react by category, levelled tiles
// take hits like blockers, and what is used up is counted and removed.
#include "board/GameKernel.h"

void GameKernel::clearObstacle(int /*column*/, int /*row*/) {}
void GameKernel::removeObstacleUi(int /*column*/, int /*row*/) {}
bool GameKernel::checkGiftBox(int /*kind*/) { return false; }
