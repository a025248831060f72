// Cars charge at the end of each move and, charged, throw levelled tiles onto the board.
#include "board/GameKernel.h"

void GameKernel::doCar() {}
