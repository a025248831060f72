// The operations of the level flow that come with the result hand-off, the offers, the video rewards and the
// tutorials. Until those exist, each stands in with the least the rest of the level needs: the win hand-off
// and the offers are logged, the start video's two moves are added at once, and the tutorial step of a
// booster-unlock level only unlocks its booster.
#include <array>

#include "board/GameKernel.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "level/BoosterRules.h"
#include "level/ScreenRules.h"

// The stars handed on are those the score bar lit: both come from the real score.
void GameKernel::showWin() {
  if (const int reached = flow::starsForScore(score, starScores); reached > 0) stars = reached;
  engine::log("GameKernel: level %d won, %d stars, score %d", level, stars, score);
}

void GameKernel::videoResult(engine::Ref* /*object*/) {}

bool GameKernel::hasVideo(int videoReady) {
  engine::log("GameKernel: video offer at %d moves left (video %s)", movesLeft, videoReady == 1 ? "ready" : "not ready");
  return true;
}

bool GameKernel::hasVideocoin(int available) { return available == 1; }

void GameKernel::add2Step() {
  levelStart.startBonusWait = 1.5f;
  movesLeft += 2;
  setMove(movesLeft);
}

void GameKernel::showGrade() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  for (int b = 0; b < 3; ++b) {
    const auto slot = static_cast<std::size_t>(b);
    if (level != flow::kToolUnlockLevels[slot] || store.getBool(flow::kToolUnlockKeys[slot], false)) continue;
    store.setBool(flow::kToolUnlockKeys[slot], true);
    openTools(b);
    return;
  }
}

void GameKernel::gradeTip(const engine::Vec2& /*at*/, const engine::Vec2& /*maskAt*/, float /*scaleX*/,
                          float /*scaleY*/) {}
