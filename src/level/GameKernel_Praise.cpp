// The praise for a long cascade.
#include "board/GameKernel.h"

void GameKernel::doCombo() { comboCount = 0; }
