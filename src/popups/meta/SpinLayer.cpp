// The prize wheel; see SpinLayer.h. The spin is in SpinLayer_Spin.cpp, the prize's display in SpinLayer_Prize.cpp.
//
// Every button tests LevelScene::rewarding, which the popup holds from the start of a spin to the end of the
// prize's display, so a spin always runs to its end before another spin or the close can start. The popup gives
// the flag back and puts the coin bar down however it leaves the scene.
#include "popups/meta/SpinLayer.h"

#include "app/AudioUtils.h"
#include "app/DayStamp.h"
#include "app/GlobalSchedule.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "app/SdkTypes.h"
#include "app/SpinAnimation.h"
#include "app/TimeRecorder.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/skeleton.h"
#include "engine/widgets.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/LevelScene.h"
#include "scenes/MapButtonRules.h"
#include "scenes/PopupTags.h"

namespace {

constexpr const char* kLayout = "csb/spin_layer.csb";
constexpr const char* kPanel = "spin_bg";
constexpr const char* kWheel = "zhuanquan";
constexpr const char* kPointer = "zhizhen";
constexpr const char* kClock = "shijian";
constexpr const char* kOpenSound = "music/spin_1.mp3";
constexpr const char* kCountdownTimer = "updateTime";
constexpr float kCountdownInterval = 1;

SDKUtil* sdk() { return SDKUtil::getInstance(); }

// The map's wheel button: its countdown (the clock holding the countdown label) and its ready badge.
void showMapWheel(bool countdown, bool badge) {
  LevelScene* map = LevelScene::myLevelScene;
  if (map == nullptr) return;
  if (map->spinTimeLabel != nullptr && map->spinTimeLabel->getParent() != nullptr) {
    map->spinTimeLabel->getParent()->setVisible(countdown);
  }
  if (engine::Node* button = map->getChildByName(mapbuttons::kSpinButtonName)) {
    if (engine::Node* ready = button->getChildByName(mapbuttons::kSpinBadge)) ready->setVisible(badge);
  }
}

}  // namespace

SpinLayer* SpinLayer::create() { return engine::createWith<SpinLayer>(); }

bool SpinLayer::init() {
  if (!BaseLayer::init()) return false;
  AudioUtils::playSound(kOpenSound);
  playTime = 0;
  initData();
  if (!initUi()) return false;
  sdk()->addUserEvent("bonus", "spin_show");
  observeVideo([this](engine::Ref* sender) { videoResult(sender); });
  return true;
}

void SpinLayer::initData() {
  const int stored = engine::KeyValueStore::instance().getInt(mapbuttons::kSpinDateKey, daystamp::kMissing);
  const spinrules::Readiness readiness =
      spinrules::readiness(stored, TimeRecorder::today(), GlobalSchedule::getPlayTimes());
  if (readiness.resetCounter) GlobalSchedule::reset();
  playTime = readiness.playTime;
  videoReady = readiness.ready;
  lastAngle = 0;
}

bool SpinLayer::initUi() {
  // Without its panel or its wheel the popup would be a dim that cannot spin.
  if (!loadLayout(kLayout, Fit::Scaled)) return false;
  panel = rootNode->getChildByName(kPanel);
  wheel = panel != nullptr ? panel->getChildByName(kWheel) : nullptr;
  if (wheel == nullptr) {
    engine::log("SpinLayer: the layout \"%s\" has no \"%s\" with \"%s\"", kLayout, kPanel, kWheel);
    return false;
  }
  rootNode->setLocalZOrder(kLayoutZ);
  playRange(kOpenFrom, kOpenTo);
  timeline->addFrameEndCallFunc(kOpenTo, BaseLayer::kCloseKey, [this] { timeline->gotoFrameAndPlay(kIdleFrom, kIdleTo, true); });

  pointerMark = panel->getChildByName(kPointer);
  if (pointerMark != nullptr) pointerMark->setVisible(false);
  // The skeleton cache loads the pointer at start-up; without it the wheel turns under no pointer.
  if (engine::SkeletonData* data = SpinAnimation::getInstance()->getSkeletonData(kPointer)) {
    pointer = engine::SkeletonAnimation::createWithData(data);
    if (pointer != nullptr) {
      if (pointerMark != nullptr) pointer->setPosition(pointerMark->getPosition());
      panel->addChild(pointer);
    }
  }

  coinButton = panel->getChildByName<engine::ui::Widget>("Button_1");
  videoButton = panel->getChildByName<engine::ui::Widget>("Button_3");
  onTap(coinButton, Feedback::Popup, [this] { coinTap(); });
  onTap(panel->getChildByName<engine::ui::Widget>("Button_2"), Feedback::Popup, [this] { close(); });
  onTap(videoButton, Feedback::Popup, [this] { videoTap(); });
  if (videoButton != nullptr) countdownText = videoButton->getChildByName<engine::ui::Text>("Text_1");

  if (sdk()->hasVideo()) {
    sdk()->addUserEvent("bonus", "map_spin_show");
    showVideoReady(videoReady);
    showMapWheel(!videoReady, videoReady);
    if (!videoReady) schedule([this](float dt) { updateTime(dt); }, kCountdownTimer, kCountdownInterval);
  } else {
    showMapWheel(false, false);
    if (videoButton != nullptr) {
      videoButton->setVisible(false);
      videoButton->setEnabled(false);
      if (coinButton != nullptr) {
        coinButton->setPositionX((coinButton->getPositionX() + videoButton->getPositionX()) / 2);
      }
    }
  }
  coinBar_.lift();
  return true;
}

void SpinLayer::showVideoReady(bool ready) {
  if (videoButton == nullptr) return;
  videoButton->setEnabled(ready);
  if (countdownText != nullptr) {
    countdownText->setVisible(!ready);
    countdownText->setString(ready ? "" : spinrules::countdown(playTime));
  }
  if (engine::Node* clock = videoButton->getChildByName(kClock)) clock->setVisible(!ready);
}

void SpinLayer::updateTime(float /*dt*/) {
  playTime = GlobalSchedule::getPlayTimes();
  if (playTime < mapbuttons::kSpinSeconds) {
    if (countdownText != nullptr) countdownText->setString(spinrules::countdown(playTime));
    return;
  }
  // The map's badge follows by the map's own timer.
  videoReady = true;
  unschedule(kCountdownTimer);
  showVideoReady(true);
}

void SpinLayer::coinTap() {
  if (LevelScene::rewarding) return;
  if (PropSystem::getInstance()->coin < spinrules::kCost) {
    metapopups::openCoinShop(LevelScene::myLevelScene, PopupZ::kShopOverWheel, PopupTag::kCoinShop);
    return;
  }
  if (coinButton != nullptr) coinButton->setTouchEnabled(false);
  sdk()->FireSpendCurrency("spin_buy", "coin", spinrules::kCost);
  spin(Payment::Coins);
}

void SpinLayer::videoTap() {
  if (LevelScene::rewarding || !videoReady) return;
  sdk()->addUserEvent("bonus", "map_spin_click");
  askVideo(videoSpin);
}

void SpinLayer::videoResult(engine::Ref* /*sender*/) {
  if (!takeVideoAnswer(videoSpin)) return;
  // A video answered after its overlay, while a coin spin turns or shows its prize, spins once that one has ended:
  // two turns at once would land off the drawn sectors.
  if (LevelScene::rewarding) {
    videoSpinDue = true;
    return;
  }
  videoResult();
}

void SpinLayer::videoResult() {
  videoReady = false;
  playTime = 0;
  spin(Payment::Video);
  showVideoReady(false);
  showMapWheel(true, false);
  if (LevelScene* map = LevelScene::myLevelScene) {
    // The day's video spin is taken: the map's wheel waits for its clock again.
    map->spinReady = false;
    map->schedule([map](float dt) { map->updataSpinTime(dt); }, mapbuttons::kSpinClockTimer, kCountdownInterval);
  }
  schedule([this](float dt) { updateTime(dt); }, kCountdownTimer, kCountdownInterval);
}

void SpinLayer::close() {
  if (LevelScene::rewarding || !settle()) return;
  playClosing(kCloseFrom, kCloseTo);
}

void SpinLayer::onExit() {
  coinBar_.lower();
  BaseLayer::onExit();
}
