// The start bonuses: free boosters, the chosen pre-level boosters and the win-streak bonus.
#include "board/GameKernel.h"

void GameKernel::initFreeBoots() {}
void GameKernel::initBringTools() {}
void GameKernel::liansheng() {}
