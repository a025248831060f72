// The level screen's frame work: the shown score counting up, the score ring, the star marks and the booster
// counts; and the mascot's idle every 2 s.
#include "board/GameKernel.h"

void GameKernel::updateScore(float /*dt*/) {}
void GameKernel::updatedog(float /*dt*/) {}
