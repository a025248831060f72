// The video coin button: a floating button of the level that pays 30 coins for a rewarded video.
#include "board/GameKernel.h"

bool GameKernel::hasVideocoin(int available) { return available == 1; }

void GameKernel::videoResultcoin() {}
