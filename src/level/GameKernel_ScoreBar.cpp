// The level screen's frame work: the shown score counting up towards the score, the score ring, the star marks
// and the booster counts rising to the inventory's; and the mascot's idle every 2 s. A star mark lights only
// once the real score has reached its threshold (the shown score may run up to 19 above it), so the marks lit
// and `stars` agree with flow::starsForScore, which the result hand-off reads.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/AudioUtils.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "board/BoardLooks.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "engine/skeleton.h"
#include "level/BoosterRules.h"
#include "level/ScreenRules.h"

namespace {

// The first level whose lit stars play the balloon sound (with a video to offer).
constexpr int kFirstBalloonLevel = 21;
constexpr int kSparkleZ = 1;
constexpr float kSparkleScale = 0.5f;

}  // namespace

void GameKernel::updateScore(float /*dt*/) {
  const bool scoreRises = shownScore < score;
  if (scoreRises) {
    shownScore += flow::kShownScoreStep;
    if (screen.scoreLabel != nullptr) screen.scoreLabel->setString("Score:" + std::to_string(shownScore));
  }
  if (versus) {
    if (scoreRises) return;
  } else {
    const flow::StarThresholds thresholds = starScores;
    if (scoreRises && screen.scoreRing != nullptr) {
      screen.scoreRing->setPercentage(flow::ringPercent(shownScore, thresholds));
    }
    // Looked at in every frame: a score that rises only into the shown score's overshoot lights its mark too.
    const int reached = std::min(shownScore, score);
    for (int star = 1; star <= static_cast<int>(thresholds.size()); ++star) {
      if (flow::starReached(reached, star, thresholds)) lightStarMark(star);
    }
  }

  PropSystem* props = PropSystem::getInstance();
  const int rising = flow::risingBooster(boosterCounts, {props->tool(0), props->tool(1), props->tool(2)}, movesLeft);
  if (rising < 0) return;
  const auto slot = static_cast<std::size_t>(rising);
  boosterCounts[slot] += 1;
  if (engine::Label* count = boosterBar.toolCountLabels[slot]) count->setString(std::to_string(boosterCounts[slot]));
  if (engine::Sprite* badge = boosterBar.toolBadges[slot]) board::showPicture(badge, flow::kToolCountBadge);
  if (selectedBooster == -1) {
    selectedBooster = rising;
    perpareTool();
  }
}

void GameKernel::lightStarMark(int star) {
  if (star > stars) stars = star;
  engine::Sprite* mark = screen.starMarks[static_cast<std::size_t>(star - 1)];
  if (mark == nullptr || mark->getTag() != 0) return;
  mark->setTag(1);
  board::showPicture(mark, flow::kStarMarks[static_cast<std::size_t>(star - 1)].lit);
  // The sparkle stands beside the mark, on the moves panel that holds it.
  engine::Node* panel = mark->getParent();
  engine::Node* sparkle =
      panel != nullptr ? board::addBurst(panel, "lizi/stat1.plist", kSparkleZ, mark->getPosition()) : nullptr;
  if (sparkle != nullptr) sparkle->setScale(kSparkleScale);
  if (SDKUtil::getInstance()->hasVideo() && !bonusMode && level >= kFirstBalloonLevel) {
    AudioUtils::playSound("music/ballon.mp3");
  }
}

void GameKernel::updatedog(float /*dt*/) {
  if (!flow::mascotMayIdle(inputEnabled, mascot != nullptr, bonusMode, movesLeft, mascotBusy)) return;
  const flow::MascotIdle idle = flow::mascotIdleFor(std::rand() % flow::kMascotIdleDraws);
  if (idle == flow::MascotIdle::None) return;
  mascotBusy = true;
  engine::RefPtr<engine::SkeletonAnimation> dog(mascot);
  if (idle == flow::MascotIdle::Scratch) {
    AudioUtils::playSound("music/dog_scratch.mp3");
    dog->setMix(flow::kMascotRest, "naoyangyang", flow::kMascotMix);
    dog->setAnimation(0, "naoyangyang", true);
    kernelplay::after(this, flow::kMascotScratchSeconds, [dog] {
      dog->setMix("naoyangyang", flow::kMascotRest, flow::kMascotMix);
      dog->addAnimation(0, flow::kMascotRest, true);
    });
  } else {
    AudioUtils::playSound("music/dog_sniff.mp3");
    dog->setMix(flow::kMascotRest, "dongyixia", flow::kMascotMix);
    dog->setAnimation(0, "dongyixia", false);
    dog->setMix("dongyixia", flow::kMascotRest, flow::kMascotMix);
    dog->addAnimation(0, flow::kMascotRest, true);
  }
  kernelplay::after(this, flow::kMascotBusySeconds, [this] { mascotBusy = false; });
}
