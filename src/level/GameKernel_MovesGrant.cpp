// The extra moves' fly-in: 5 moves for a continue or the revive pack, 3 for a later continue or a video, 2 for
// the level start's video.
#include "board/GameKernel.h"

void GameKernel::add5Step() {}

void GameKernel::add3Step() {}

void GameKernel::add2Step() {
  levelStart.startBonusWait = 1.5f;
  movesLeft += 2;
  setMove(movesLeft);
}
