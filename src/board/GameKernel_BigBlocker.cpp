// Big blockers: one stage per cascade step, completed at the end of the move.
#include "board/GameKernel.h"

void GameKernel::setBigObjCan() {}
bool GameKernel::doBigObj() { return false; }
void GameKernel::resetBigObs(const Obstacle* /*big*/) {}
