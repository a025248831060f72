// Sugar backgrounds sugar the plain candies that stand on them.
#include "board/GameKernel.h"

void GameKernel::doSugarBg() {}
