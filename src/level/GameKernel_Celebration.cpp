// The fruit throw of the celebrations and the versus win.
#include "board/GameKernel.h"

void GameKernel::pkShowWin() {}
