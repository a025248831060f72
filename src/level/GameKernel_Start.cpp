// The level start sequence: the target banner over a dimmed screen, the start video offer, the start bonuses,
// input, the pause button, the tutorial step and the hint timer.
#include "board/GameKernel.h"

void GameKernel::showTarget(float /*unused*/) {}
