// The unlock of an in-level booster at its level, with a gift of three.
#include "board/GameKernel.h"

void GameKernel::openTools(int /*booster*/) {}
