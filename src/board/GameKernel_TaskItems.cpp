// Task items: collected when none of their cells has a floor left.
#include "board/GameKernel.h"

void GameKernel::doOrange() {}
void GameKernel::checkOrange(int /*index*/) {}
