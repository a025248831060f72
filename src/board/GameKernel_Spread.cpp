// Spreading blockers grow by one cell at the end of a move in which none was hit.
#include "board/GameKernel.h"

void GameKernel::extendObstacle() {}
bool GameKernel::extendObstacle(int /*column*/, int /*row*/, int /*kind*/, int /*direction*/) { return false; }
