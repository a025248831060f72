// The clear visuals: the effect each cleared tile, floor, cage, bubble and blocker plays on its cell.
#include "board/GameKernel.h"

void GameKernel::boxAction(int /*type*/, int /*column*/, int /*row*/) {}
void GameKernel::floorAction(int /*kind*/, int /*column*/, int /*row*/) {}
void GameKernel::cageAction(int /*kind*/, int /*column*/, int /*row*/) {}
void GameKernel::paopaoAction(int /*kind*/, int /*column*/, int /*row*/) {}
void GameKernel::obstacleAction(int /*kind*/, int /*column*/, int /*row*/) {}
