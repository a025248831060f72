// The continue offer when the moves run out: extra moves for coins, a video that makes the next continue free or
// cheaper, or the way to the loss popup.
#include "board/GameKernel.h"

void GameKernel::showVideoOutofMove(int /*videoReady*/) {}
