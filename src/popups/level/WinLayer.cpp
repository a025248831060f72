// The win popup's building and its record of the win: the layout and its widgets, the top bar, the 2 s lock, the
// stars and what the win writes, the celebration bursts and the coin label, the offers button and the closing
// stars. Collecting and the doubling are in WinLayer_Collect.cpp, the way on in WinLayer_Next.cpp.
#include "popups/level/WinLayer.h"

#include <cstdlib>

#include "app/AudioUtils.h"
#include "app/DataManager.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "board/BoardGrid.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/particle.h"
#include "engine/widgets.h"
#include "popups/level/ResultTopBar.h"
#include "popups/level/WinLayout.h"
#include "popups/level/WinOffers.h"
#include "popups/level/WinRules.h"
#include "scenes/LevelScene.h"
#include "scenes/SceneRules.h"

namespace {

constexpr float kLockSeconds = 2.0f;
constexpr float kNextGrowSeconds = 1.0f;
constexpr float kNextStartScale = 0.1f;
constexpr float kNextElasticPeriod = 0.3f;
constexpr const char* kTickKey = "win_updataani";
constexpr const char* kBurst = "lizi/candywin_2.plist";

}  // namespace

WinLayer* WinLayer::create() { return engine::createWith<WinLayer>(); }

// The order matters: initUi loads the layout that addTouchListen then hangs its listener on. The
// win itself is not recorded here but in setData, so whatever init reads from the store is the
// state before this win.
bool WinLayer::init() {
  if (!BaseLayer::init()) return false;
  dimLayer->setOpacity(winlayout::kDimOpacity);
  AudioUtils::playWinMusic();
  initUi();
  initTop();
  if (LevelScene::curLevel <= board::kLastLevel) SDKUtil::getInstance()->finishLevel(LevelScene::curLevel);
  setCascadeOpacityEnabled(true);
  addTouchListen();
  // The lock opens and the next button appears in the same step, so the button is not on show
  // while a tap on it would do nothing. The lock opens even without the button, since a touch
  // anywhere on the popup collects too.
  runAction(engine::Sequence::create(engine::DelayTime::create(kLockSeconds), engine::CallFunc::create([this] {
    collectLock_ = false;
    if (nextButton_ == nullptr) return;
    nextButton_->setVisible(true);
    nextButton_->setScale(kNextStartScale);
    nextButton_->runAction(
        engine::EaseElasticOut::create(engine::ScaleTo::create(kNextGrowSeconds, 1.0f), kNextElasticPeriod));
  })));
  observeVideo([this](engine::Ref* sender) { videoResult(sender); });
  return true;
}

// When the layout does not load, the widget pointers stay null and the popup carries on without
// them; the code that uses them later tests for null.
void WinLayer::initUi() {
  if (!loadLayout(winlayout::kFile, Fit::Scaled)) return;
  playRange(winlayout::kOpenFrom, winlayout::kOpenTo);
  if (engine::Node* particle = rootNode->getChildByName("Particle_5")) particle->setLocalZOrder(winlayout::kParticleZ);
  const wincoins::Panel panel = wincoins::findPanel(rootNode);
  coinPanel_ = panel.node;
  coinText_ = panel.text;
  nextButton_ = rootNode->getChildByName<engine::ui::Button>("Button_next");
  doubleButton_ = rootNode->getChildByName<engine::ui::Button>("Button_5");
  offersButton_ = rootNode->getChildByName<engine::ui::Button>("Button_1");
  if (nextButton_ != nullptr) {
    nextButton_->setVisible(false);
    onTap(nextButton_, Feedback::Plain, [this] { collect(); });
  }
  winoffers::arm(this, offersButton_);
}

// The progress and goal are kept for decideNext, which weighs them when the popup closes.
// shownCoins_ starts at the count already on the label, so updataani has nothing to add until
// collected coins land.
void WinLayer::initTop() {
  const resultbar::Bars bars = resultbar::build(this, true);
  taskBar_ = bars.taskBar;
  taskIcon_ = bars.taskIcon;
  taskLabel_ = bars.taskLabel;
  coinBar_ = bars.coinBar;
  coinLabel_ = bars.coinLabel;
  taskProgress_ = bars.taskProgress;
  taskGoal_ = bars.taskGoal;
  shownCoins_ = bars.shownCoins;
}

// Claiming every touch and swallowing it keeps touches from reaching what lies under the popup.
// collect does its own checks, so touches during the lock or a doubling flight may call it freely.
// Without a layout the popup itself carries the listener.
void WinLayer::addTouchListen() {
  engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { collect(); };
  engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(
      listener, rootNode != nullptr ? rootNode : static_cast<engine::Node*>(this));
}

// The old values are all read before anything is written: setStarLv below replaces the best stars,
// and the store block replaces the counters that recordWin works from.
void WinLayer::setData(int winStars, int /*score*/) {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  stars_ = winStars;
  winrules::WinFacts facts;
  facts.oldMaxLevel = store.getInt("maxlevel", 1);
  facts.stars = winStars;
  facts.best = DataManager::getInstance()->getStarLv(LevelScene::curLevel);
  facts.curLevel = LevelScene::curLevel;
  facts.rankLevel = store.getInt("rank_level", 1);
  facts.streak = store.getInt("liansheng_level", 0);
  facts.failCount = store.getInt("fail-count", 0);
  facts.draw = [] { return std::rand(); };

  if (engine::Armature* armature = engine::Armature::create("winstar")) {
    armature->setPosition(0, winlayout::kStarY);
    (rootNode != nullptr ? rootNode : static_cast<engine::Node*>(this))->addChild(armature, winlayout::kStarZ);
    starArmature_ = armature;
  }
  // Seeding comes before the first burst and before recordWin, since both are given std::rand to
  // draw from.
  engine::clock::seedRandom();
  // Leaving -1 switches the bursts on; the direct call makes the first tick happen now instead of
  // one interval later.
  frameCounter_ = 0;
  updataani(0);
  schedule([this](float dt) { updataani(dt); }, kTickKey, winlayout::kTickSeconds);

  const winrules::WinRecord record = winrules::recordWin(facts);
  if (record.saveStars) {
    DataManager::getInstance()->setStarLv(LevelScene::curLevel, winStars);
    DataManager::getInstance()->saveData(true);
  }
  if (const char* movement = winrules::starMovement(winStars)) {
    if (starArmature_ != nullptr) starArmature_->getAnimation()->play(movement);
    AudioUtils::playSound(winrules::starSound(winStars));
  }

  coinReward_ = record.reward;
  if (coinText_ != nullptr) coinText_->setString(winrules::coinText(coinReward_));
  // The offer is judged by "maxlevel" as it was before this win, and after coinReward_ is set, as
  // the reward is part of the decision.
  hasVideo(winrules::offersDouble(coinReward_, facts.oldMaxLevel, SDKUtil::getInstance()->hasVideo()) ? 1 : 0);

  {
    // The block ends the write scope before the unlock is announced. "maxlevel", the streak and
    // the rank values are written only on a change, the failure values each time.
    engine::KeyValueStore::WriteScope scope;
    if (record.maxLevel != facts.oldMaxLevel) store.setInt("maxlevel", record.maxLevel);
    if (record.streak != facts.streak) store.setInt("liansheng_level", record.streak);
    if (record.rankChanged) {
      store.setInt("rank_level", record.rankLevel);
      store.setInt("rank_map", record.rankMap);
    }
    store.setInt("fail-level", record.failLevel);
    store.setInt("fail-count", record.failCount);
  }
  if (record.unlock) {
    LevelScene::unlockNew = true;
    SDKUtil::getInstance()->addUserEvent("LEVEL", std::to_string(record.maxLevel).c_str());
  }
  SDKUtil::getInstance()->firebaseSaveDate();
}

// Bursts are timed by counted ticks, not by dt, and the counter returns to 0 after kBurstCycle -
// 1. The coin label below does not depend on the layout or the counter.
void WinLayer::updataani(float /*dt*/) {
  if (frameCounter_ >= 0 && rootNode != nullptr) {
    if (winrules::burstDue(frameCounter_)) {
      const int r1 = std::rand();
      const int r2 = std::rand();
      const winrules::Burst burst = winrules::burstAt(frameCounter_, r1, r2);
      if (engine::ParticleSystem* particle = engine::ParticleSystem::create(kBurst)) {
        particle->setAutoRemoveOnFinish(true);
        particle->setPosition(burst.x, burst.y);
        rootNode->addChild(particle, winlayout::kParticleZ);
      }
    }
    frameCounter_ = frameCounter_ + 1 >= winrules::kBurstCycle ? 0 : frameCounter_ + 1;
  }
  // The wallet holds the whole reward from the start, so the coins in flight are taken off. With
  // 100 coins and a reward of 20 the wallet is 120 and pendingCoins_ 20, so the label stays at
  // 100; once pendingCoins_ is 18 it may climb to 102. It does not count down.
  const int landed = PropSystem::getInstance()->coin - pendingCoins_;
  if (shownCoins_ < landed) {
    shownCoins_ = scenes::coinStepByOnes(shownCoins_, landed);
    if (coinLabel_ != nullptr) coinLabel_->setString(std::to_string(shownCoins_));
  }
}

// Without a closing movement for these stars there is no sound or wait either. Otherwise gotoNext
// follows after closeDelay's time, not on a signal from the animation.
void WinLayer::close() {
  const float delay = winrules::closeDelay(stars_);
  const char* movement = winrules::closeMovement(stars_);
  if (movement == nullptr) {
    gotoNext();
    return;
  }
  AudioUtils::playSound(winrules::closeSound(stars_));
  // The popup carries the wait when there is no armature, so gotoNext still comes.
  engine::Node* carrier = this;
  if (starArmature_ != nullptr) {
    starArmature_->getAnimation()->play(movement);
    carrier = starArmature_;
  }
  carrier->runAction(
      engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this] { gotoNext(); })));
}
