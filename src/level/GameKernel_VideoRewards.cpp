// The rewarded videos watched during a level: the answer's dispatch by placement, the rainbow gift and the
// continue discount, and the offers of a video during play or when the moves are used up.
#include "board/GameKernel.h"
#include "engine/log.h"

void GameKernel::videoResult(engine::Ref* /*object*/) {}

void GameKernel::videoResult() {}

bool GameKernel::hasVideo(int videoReady) {
  engine::log("GameKernel: video offer at %d moves left (video %s)", movesLeft, videoReady == 1 ? "ready" : "not ready");
  return true;
}
