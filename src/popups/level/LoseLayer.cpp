// The loss popup; see LoseLayer.h.
//
// A lost play of a level is recorded once: the level scene that played it carries the mark, so the popup made
// again over the same loss (by the offer popups) takes no second life. The retry that leads to the pre-level
// popup fades this popup away with its buttons and its listener off, and the pre-level popup hands it back when
// it closes; the map button and the watched replay end it (settle), so a late video answer grants nothing.
#include "popups/level/LoseLayer.h"

#include "app/AudioUtils.h"
#include "app/LifeSystem.h"
#include "app/SDKUtil.h"
#include "app/SpinAnimation.h"
#include "board/BoardGrid.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/skeleton.h"
#include "popups/level/LevelPopups.h"
#include "popups/level/LoseRules.h"
#include "popups/level/PlayLayer.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/WinStreak.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/JumpScene.h"

namespace {

constexpr const char* kLayout = "csb/lose_layer.csb";
constexpr int kOpenFrom = 0;
constexpr int kOpenTo = 87;
constexpr int kCloseFrom = 135;
constexpr int kCloseTo = 170;

constexpr const char* kMascot = "girl";
constexpr const char* kMourn = "shibai";
constexpr const char* kMournLoop = "shibai2";
constexpr float kMascotScale = 0.75f;
constexpr float kMascotMix = 0.1f;      // seconds
constexpr float kMascotShrink = 0.5f;   // seconds, to scale 0.1
constexpr float kMascotFade = 0.4f;     // seconds

constexpr float kNoLifeDrop = 20;       // points the retry button sits lower without the video button
constexpr float kButtonGap = 10;        // points between the retry and video buttons and the centre
constexpr float kAwayFade = 0.1f;       // seconds

// The showcase on the video button: the boosters the replay gives, one after the other.
constexpr const char* kShowcase = "daojuzhanshi";
constexpr const char* kShowcaseFirst = "play/shenshuxiao.png";
constexpr const char* kShowcaseSecond = "play/zhadan.png";
constexpr float kShowcaseGrow = 0.8f;   // seconds
constexpr float kShowcaseStay = 0.8f;   // seconds
constexpr float kShowcaseStart = 0.7f;  // the scale a booster picture starts at
constexpr float kElasticPeriod = 0.3f;

// The video button's wobble: it grows, turns right, left and back, shrinks back, then rests.
constexpr float kWobbleGrow = 0.2f;     // seconds, each way
constexpr float kWobbleScale = 1.05f;
constexpr float kWobbleTurn = 0.15f;    // seconds a turn
constexpr float kWobbleRight = 3;       // degrees
constexpr float kWobbleLeft = -2;       // degrees
constexpr float kWobbleRest = 1;        // seconds

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
SDKUtil* sdk() { return SDKUtil::getInstance(); }

// The level scene that plays the lost level, when one is live.
GameScene* lostScene() { return GameScene::vorpleScene; }

// Writes the loss of LevelScene::curLevel in one store write, once for the level scene that lost it.
void recordLoss() {
  GameScene* scene = lostScene();
  loserules::LossBefore before;
  before.livesCounted = LifeSystem::livesCounted();
  before.lives = LifeSystem::lives();
  before.failLevel = store().getInt("fail-level", 1);
  before.failCount = store().getInt("fail-count", 0);
  before.maxLevel = store().getInt("maxlevel", 1);
  before.level = LevelScene::curLevel;
  before.recorded = scene != nullptr && scene->lossRecorded;
  const loserules::LossRecord record = loserules::recordLoss(before);
  if (!record.write) {
    engine::log("LoseLayer: the loss of level %d is recorded already", before.level);
    return;
  }
  if (scene != nullptr) scene->lossRecorded = true;
  engine::KeyValueStore::WriteScope oneWrite;
  if (record.takeLife) LifeSystem::takeLife();
  winstreak::reset();
  store().setInt("fail-level", record.failLevel);
  store().setInt("fail-count", record.failCount);
}

}  // namespace

LoseLayer* LoseLayer::create() { return engine::createWith<LoseLayer>(); }

bool LoseLayer::init() {
  if (!BaseLayer::init()) return false;
  // Without its layout there is no popup: nothing is recorded, and the opener leads away from the level.
  if (!loadLayout(kLayout, Fit::PopIn)) return false;
  setCascadeOpacityEnabled(true);
  observeVideo([this](engine::Ref* posted) { videoResult(posted); });
  recordLoss();
  AudioUtils::playLoseMusic();
  initUi();
  initTop();
  if (LevelScene::curLevel <= board::kLastLevel) sdk()->failLevel(LevelScene::curLevel);
  sdk()->dataPoint("LoseLevel_Tap");
  return true;
}

void LoseLayer::initUi() {
  if (rootNode == nullptr) return;
  playRange(kOpenFrom, kOpenTo);
  addMascot();
  retryButton_ = rootNode->getChildByName<engine::ui::Button>("Button_1");
  mapButton_ = rootNode->getChildByName<engine::ui::Button>("Button_2");
  videoButton_ = rootNode->getChildByName<engine::ui::Button>("Button_3");
  onTap(mapButton_, Feedback::Popup, [this] { toMap(); });
  onTap(retryButton_, Feedback::Popup, [this] { retry(); });

  switch (loserules::videoOffer(LifeSystem::livesCounted(), LifeSystem::lives(), sdk()->hasVideo())) {
    case loserules::VideoOffer::Offered: hasVideo(1); break;
    case loserules::VideoOffer::NotReady: hasVideo(0); break;
    case loserules::VideoOffer::NoLife:
      hasVideo(0);
      if (retryButton_ != nullptr) retryButton_->setPositionY(retryButton_->getPositionY() - kNoLifeDrop);
      break;
  }
  if (loserules::showsInterstitial(store().getInt("maxlevel", 1))) sdk()->addInterstitialEvent(interLeaveLevel);
}

void LoseLayer::initTop() { bars_ = resultbar::build(this, false); }

void LoseLayer::addMascot() {
  engine::SkeletonData* data = SpinAnimation::getInstance()->getSkeletonData(kMascot);
  if (data == nullptr) return;
  engine::SkeletonAnimation* girl = engine::SkeletonAnimation::createWithData(data);
  if (girl == nullptr) return;
  girl->setScale(kMascotScale);
  girl->setMix(kMourn, kMournLoop, kMascotMix);
  girl->setAnimation(0, kMourn, false);
  girl->addAnimation(0, kMournLoop, true);
  rootNode->addChild(girl, -1);
  mascot_ = girl;
}

void LoseLayer::hasVideo(int show) {
  if (videoButton_ == nullptr) return;
  if (show != 1) {
    videoButton_->setVisible(false);
    videoButton_->setTouchEnabled(false);
    return;
  }
  sdk()->addUserEvent("bonus", "fuhuo_retry_show");
  const float half = videoButton_->getContentSize().width * 0.5f;
  videoButton_->setPositionX(half + kButtonGap);
  if (retryButton_ != nullptr) retryButton_->setPositionX(-half - kButtonGap);
  onTap(videoButton_, Feedback::Plain2, [this] { watchVideo(); });
  runShowcase(videoButton_);
}

void LoseLayer::runShowcase(engine::ui::Button* video) {
  if (auto* showcase = video->getChildByName<engine::ui::ImageView>(kShowcase)) {
    auto grow = [] {
      return engine::EaseElasticOut::create(engine::ScaleTo::create(kShowcaseGrow, 1), kElasticPeriod);
    };
    auto show = [showcase](const char* picture) {
      return engine::CallFunc::create([showcase, picture] {
        showcase->loadTexture(picture);
        showcase->setScale(kShowcaseStart);
      });
    };
    showcase->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {grow(), engine::DelayTime::create(kShowcaseStay), show(kShowcaseFirst), grow(),
         engine::DelayTime::create(kShowcaseStay), show(kShowcaseSecond)})));
  }
  video->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(kWobbleGrow, kWobbleScale), engine::RotateTo::create(kWobbleTurn, kWobbleRight),
       engine::RotateTo::create(kWobbleTurn, kWobbleLeft), engine::RotateTo::create(kWobbleTurn, 0),
       engine::ScaleTo::create(kWobbleGrow, 1), engine::DelayTime::create(kWobbleRest)})));
}

void LoseLayer::retry() {
  if (isSettled() || away_) return;
  if (bars_.coinBar != nullptr) bars_.coinBar->setVisible(false);
  const loserules::Retry choice = loserules::retryChoice(LifeSystem::livesCounted(), LifeSystem::lives());
  if (choice == loserules::Retry::LivesPack) {
    metapopups::openLivesPack(lostScene(), engine::kInvalidTag);
    return;
  }
  leaveForPreLevel(choice);
}

void LoseLayer::leaveForPreLevel(loserules::Retry choice) {
  away_ = true;
  // A video asked for before may still answer; it belongs to the popup the player left.
  droppedRequest_ = sdk()->latestRequest();
  switchedOff_.clear();
  engine::ui::Widget* const buttons[] = {retryButton_, mapButton_, videoButton_, bars_.coinBar};
  for (engine::ui::Widget* button : buttons) {
    if (button == nullptr || !button->isTouchEnabled()) continue;
    button->setTouchEnabled(false);
    switchedOff_.push_back(button);
  }
  runAction(engine::Sequence::create(
      {engine::FadeTo::create(kAwayFade, 0), engine::CallFunc::create([this, choice] { openPreLevelOver(choice); })}));
}

void LoseLayer::openPreLevelOver(loserules::Retry choice) {
  // Invisible, the popup's listener hears nothing: the pre-level popup is the one to answer.
  setVisible(false);
  PlayLayer* preLevel = levelpopups::openPreLevel(lostScene());
  if (preLevel == nullptr) {
    engine::log("LoseLayer: no pre-level popup; the loss popup shows again");
    comeBack();
    return;
  }
  preLevel->returnOnClose(backHere());
  if (choice == loserules::Retry::PreLevelReported) sdk()->addUserEvent("bonus", "fail_retry");
}

std::function<void()> LoseLayer::backHere() const {
  return [link = link()] {
    if (auto* popup = dynamic_cast<LoseLayer*>(link->popup())) popup->comeBack();
  };
}

void LoseLayer::comeBack() {
  if (!away_ || isSettled()) return;
  away_ = false;
  setVisible(true);
  setOpacity(255);
  for (engine::ui::Widget* button : switchedOff_) button->setTouchEnabled(true);
  switchedOff_.clear();
  if (bars_.coinBar != nullptr) bars_.coinBar->setVisible(true);
}

void LoseLayer::toMap() {
  if (away_ || !settle()) return;
  if (bars_.coinBar != nullptr) bars_.coinBar->setVisible(false);
  if (mascot_ != nullptr) {
    mascot_->runAction(engine::Spawn::create(
        {engine::ScaleTo::create(kMascotShrink, 0.1f), engine::FadeOut::create(kMascotFade)}));
  }
  playClosing(kCloseFrom, kCloseTo, [] {
    JumpScene::leaveTo(&LevelScene::createScene);
    sdk()->addUserEvent("bonus", "fail_close");
    LevelScene::gameLose = true;
  });
}

void LoseLayer::watchVideo() {
  if (away_ || isSettled() || requestWaiting()) return;
  sdk()->addUserEvent("bonus", "fuhuo_retry_click");
  askVideo(videoLoseRetry);
}

void LoseLayer::videoResult(engine::Ref* /*posted*/) {
  if (!takeVideoAnswer(videoLoseRetry)) return;
  if (away_ || sdk()->latestRequest() == droppedRequest_) {
    engine::log("LoseLayer: the replay video answered after the retry; it grants nothing");
    return;
  }
  videoResult();
}

void LoseLayer::videoResult() {
  if (!settle()) return;
  if (bars_.coinBar != nullptr) bars_.coinBar->setVisible(false);
  JumpScene::leaveTo(&GameScene::createScene);
  LevelScene::freeBoots = 1;
  sdk()->addUserEvent("bonus", "fuhuo_retry_video");
}
