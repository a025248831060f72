// The level start sequence, one timeline on the controller from the screen's build: in a targets level a banner
// listing the targets drops in over a dimmed screen at 0.8 s, offers two extra moves for a video at 2.0 s (from
// level 36) and leaves at 4.2 s; then the start bonuses run and input comes on after their wait; at 4.5 s the
// pause button comes in, the tutorial step runs, the hint timer starts and the dye cells act once (after the
// start bonuses' wait when that is longer). A level without targets (a versus level) runs the same timeline
// without the banner's pictures, and its end step announces the first turn as every later one is announced, so
// input never comes on during the computer's turn. At levels 7, 14 and 34 with their booster still locked the
// bonus step stops: the booster's unlock, which the tutorial step starts, runs the start bonuses and switches
// input on.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/AudioUtils.h"
#include "app/MyUtils.h"
#include "app/SDKUtil.h"
#include "board/BoardLooks.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "engine/action_ease.h"
#include "engine/kvstore.h"
#include "level/BoosterRules.h"
#include "level/ScreenRules.h"
#include "level/TargetRules.h"
#include "scenes/GameScene.h"

namespace {

// Z-orders on the controller: the dim layout under the banner, the banner, the targets on it.
constexpr int kDimZ = 50;
constexpr int kBannerZ = 51;
constexpr int kBannerTargetZ = 52;
constexpr uint8_t kDimOpacity = 99;

// The banner's flight: from above the screen to its middle, then out below it.
constexpr float kBannerAbove = 200.0f;
constexpr float kBannerBelow = -300.0f;
constexpr float kBannerDrop = 1.2f;
constexpr float kBannerDropPeriod = 0.6f;
constexpr float kBannerLeave = 0.3f;

// The video offer group grows from this scale when it shows.
constexpr float kOfferHidden = 0.1f;

// The pause button's way in: (x, y) and seconds of each step.
struct PauseStep {
  float x, y, seconds;
};
constexpr std::array<PauseStep, 3> kPauseIn = {{{55, -100, 0.1f}, {55, 65, 0.2f}, {55, 55, 0.1f}}};

}  // namespace

void GameKernel::showTarget(float /*unused*/) {
  const StartBanner start = levelMode == 1 ? buildStartBanner() : StartBanner{};
  runAction(engine::Sequence::create({engine::DelayTime::create(flow::kStartDrop),
                                      engine::CallFunc::create([this, start] { dropStartBanner(start); }),
                                      engine::DelayTime::create(flow::kStartOffer - flow::kStartDrop),
                                      engine::CallFunc::create([this, start] { startOfferStep(start); }),
                                      engine::DelayTime::create(flow::kStartBonus - flow::kStartOffer),
                                      engine::CallFunc::create([this, start] { startBonusStep(start); }),
                                      engine::DelayTime::create(flow::kStartEnd - flow::kStartBonus),
                                      engine::CallFunc::create([this, start] { startEndStep(start); })}));
}

GameKernel::StartBanner GameKernel::buildStartBanner() {
  const float w = visibleSize.width;
  const float h = visibleSize.height;
  StartBanner start;
  AudioUtils::playSound("music/dog_bark.mp3");

  engine::ui::Panel* dim = MyUtils::dimPanel(visibleSize, kDimOpacity);
  addChild(dim, kDimZ);
  start.dim = dim;

  engine::Sprite* banner = board::spriteOrEmpty(hardLevel ? "game/target2.png" : "game/target.png");
  banner->setCascadeOpacityEnabled(true);
  banner->setPosition(w / 2, h + kBannerAbove);
  addChild(banner, kBannerZ, "taget_bg_l");
  start.banner = banner;
  const engine::Size bannerSize = banner->getContentSize();

  engine::Sprite* base = board::spriteOrEmpty("grade/diban.png");
  const engine::Size baseSize = base->getContentSize();
  base->setPosition(bannerSize.width / 2 - baseSize.width * 0.375f, -baseSize.height * 0.375f);
  base->setScale(kOfferHidden);
  base->setVisible(false);
  banner->addChild(base, 0, "see_ad_bg");
  start.offerBase = base;
  engine::ui::Button* button = engine::ui::Button::create("grade/watch23.png");
  button->setTouchEnabled(false);
  const engine::Size buttonSize = button->getContentSize();
  button->setPosition(buttonSize.width * 1.5f, baseSize.height / 2);
  MyUtils::onRelease(button, [] {
    SDKUtil* sdk = SDKUtil::getInstance();
    sdk->addUserEvent("bonus", "pre_2move_click");
    sdk->startVideo(videoStartMoves);
  });
  base->addChild(button, 0, "offerButton");
  start.offerButton = button;
  const engine::Vec2 light(baseSize.width / 2, baseSize.height / 2 + 5);
  engine::Sprite* glow = board::spriteOrEmpty("grade/guang.png");
  glow->setPosition(light);
  glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(4.0f, 360.0f)));
  base->addChild(glow);
  engine::Sprite* plus = board::spriteOrEmpty("fuhuo/jia2.png");
  plus->setPosition(light);
  base->addChild(plus);
  engine::Sprite* caption = board::spriteOrEmpty("grade/Add-2-steps-to-start.png");
  caption->setPosition(button->getPositionX(), button->getPositionY() - buttonSize.height * 0.75f);
  base->addChild(caption);

  const int n = activeTargetCount();
  for (int i = 0; i < n; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    const CollectTarget& target = levelTargets[slot];
    engine::Sprite* picture = board::spriteOrEmpty(flow::platePicture(target.id));
    // The big blocker's picture is drawn smaller.
    const bool big = target.id == TargetCode::kBigBlocker;
    if (big) picture->setScale(0.6f);
    picture->setPosition(flow::bannerTargetX(i, n), flow::kBannerTargetY);
    banner->addChild(picture, kBannerTargetZ);
    if (engine::Label* count = screenLabel(std::to_string(target.count), 25, 2)) {
      count->setPosition(picture->getContentSize().width - 15, 10);
      // On the smaller picture the count is drawn larger, so that it shows at the same size.
      count->setScale(big ? 2.0f : 1.2f);
      picture->addChild(count);
    }
  }
  return start;
}

void GameKernel::dropStartBanner(const StartBanner& start) {
  if (!start.banner) return;
  AudioUtils::playSound("music/popup.mp3");
  start.banner->runAction(engine::EaseElasticOut::create(
      engine::MoveTo::create(kBannerDrop, engine::Vec2(visibleSize.width / 2, visibleSize.height / 2)),
      kBannerDropPeriod));
}

void GameKernel::startOfferStep(const StartBanner& start) {
  if (!start.offerBase || !flow::startOfferDue(SDKUtil::getInstance()->hasVideo(), level)) return;
  SDKUtil::getInstance()->addUserEvent("bonus", "pre_2move_show");
  start.offerBase->setVisible(true);
  if (start.offerButton) start.offerButton->setTouchEnabled(true);
  start.offerBase->runAction(
      engine::Sequence::create({engine::ScaleTo::create(0.1f, 0.8f), engine::ScaleTo::create(0.05f, 0.75f)}));
}

void GameKernel::startBonusStep(const StartBanner& start) {
  // The two moves are given here or never: the offer goes with the banner, so no video is watched for nothing.
  if (start.offerButton) start.offerButton->setTouchEnabled(false);
  if (start.offerBase) start.offerBase->setVisible(false);
  if (start.banner) {
    AudioUtils::playSound("music/popup.mp3");
    start.banner->runAction(engine::EaseSineIn::create(
        engine::MoveTo::create(kBannerLeave, engine::Vec2(visibleSize.width / 2, kBannerBelow))));
  }
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  std::array<bool, flow::kToolSlots> unlocked{};
  for (std::size_t b = 0; b < unlocked.size(); ++b) unlocked[b] = store.getBool(flow::kToolUnlockKeys[b], false);
  if (flow::bonusWaitsForUnlock(level, unlocked, GameScene::isEventLevel())) {
    // The unlock switches input on; a versus turn's announcement gives it only after that.
    openStartTurnGate();
    return;
  }
  if (levelStart.startMovesVideo) add2Step();
  initFreeBoots();
  initBringTools();
  liansheng();
  kernelplay::after(this, levelStart.startBonusWait, [this] {
    startInputOn = true;
    // In a versus level input comes with the announcement of the player's turn, never in the computer's.
    if (versus) {
      openStartTurnGate();
    } else if (startFlow.dyeWaits) {
      runStartDye();
    } else {
      inputEnabled = true;
    }
  });
}

void GameKernel::startEndStep(const StartBanner& start) {
  if (start.banner) {
    start.banner->setVisible(false);
    start.banner->removeFromParent();
  }
  if (start.dim) start.dim->removeFromParent();
  if (engine::ui::Button* pause = screen.pauseButton; pause != nullptr && !pause->isVisible()) {
    pause->setVisible(true);
    std::vector<engine::FiniteTimeAction*> steps;
    for (const PauseStep& step : kPauseIn) {
      steps.push_back(engine::MoveTo::create(step.seconds, engine::Vec2(step.x, step.y)));
    }
    pause->runAction(engine::Sequence::create(steps));
  }
  showGrade();
  if (versus) {
    // The first turn is announced like every later one; the dye cells act after the first move.
    openStartTurnGate();
  } else {
    startHintTimer();
    // The dye step is a move of its own that hands the board back when it ends: while the start bonuses' wait
    // still runs, it waits for that wait's end, so that input does not come on in the middle of it.
    if (hasDye && startInputOn) {
      runStartDye();
    } else if (hasDye) {
      startFlow.dyeWaits = true;
    }
  }
  levelStart.startDone = true;
}

void GameKernel::runStartDye() {
  startFlow.dyeWaits = false;
  moveFlags.dyeDone = true;
  doRanSe();
}

void GameKernel::openStartTurnGate() {
  if (!versus || startFlow.turnGates <= 0) return;
  startFlow.turnGates -= 1;
  if (startFlow.turnGates == 0) handTurnOver();
}
