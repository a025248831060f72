// The win and loss decision after every settled move.
#include "board/GameKernel.h"

bool GameKernel::checkGame() { return false; }
bool GameKernel::firstFail3Times() { return false; }
