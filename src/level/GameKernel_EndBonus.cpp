// The level-complete sequence and the end bonus: moves left become special pieces, which then detonate.
#include "board/GameKernel.h"

void GameKernel::levelComplete() {}
void GameKernel::zestrelTime() {}
void GameKernel::doZestrel() {}
