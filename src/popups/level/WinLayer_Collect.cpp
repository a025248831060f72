// The win popup's coins: collecting (the reward credited and saved at once, in one store write, then ten coins
// flying into the coin bar, which only count its label up) and the doubling video (asked for once at a time,
// granted once and only before collecting, with ten coins flying into the reward text).
#include "popups/level/WinLayer.h"

#include "app/AudioUtils.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/particle.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/level/WinRules.h"

namespace {

constexpr const char* kCoinPicture = "win/zuan.png";
constexpr const char* kCoinTrail = "lizi/candyjinbi.plist";
constexpr const char* kFlySound = "music/fly_coin.mp3";
constexpr int kCoinZ = 10;
constexpr int kTrailZ = 20;
constexpr float kCoinGap = 0.1f;       // seconds between two coins of a flight
constexpr float kFlightSeconds = 1.0f;
constexpr float kLandedScale = 0.632f;
constexpr float kJumpHeight = 200.0f;
constexpr float kDoubleStartX = -100.0f;
constexpr float kDoubleStartBelowTop = 300.0f;

}  // namespace

engine::Node* WinLayer::flyingCoin(const engine::Vec2& at) {
  engine::Node* coin = engine::Sprite::createWithSpriteFrameName(kCoinPicture);
  if (coin == nullptr) coin = engine::Node::create();
  coin->setPosition(at);
  addChild(coin, kCoinZ);
  if (engine::ParticleSystem* trail = engine::ParticleSystem::create(kCoinTrail)) {
    const engine::Size size = coin->getContentSize();
    trail->setAutoRemoveOnFinish(true);
    trail->setPosition(size.width / 2, size.height / 2);
    coin->addChild(trail, kTrailZ);
  }
  return coin;
}

engine::Vec2 WinLayer::coinPanelPoint() const {
  const engine::Vec2 root = rootNode != nullptr ? rootNode->getPosition() : engine::Vec2();
  const engine::Vec2 panel = coinPanel_ != nullptr ? coinPanel_->getPosition() : engine::Vec2();
  return engine::Vec2(panel.x + root.x, panel.y + root.y);
}

void WinLayer::collect() {
  if (collectLock_ || doubling_) return;
  collectLock_ = true;
  settle();  // the coin bar, next, double and offers buttons go off; a late double answer grants nothing
  if (coinReward_ < 1) {
    close();
    return;
  }
  const int reward = coinReward_;
  {
    engine::KeyValueStore::WriteScope scope;
    PropSystem* wallet = PropSystem::getInstance();
    wallet->coin += reward;
    wallet->SaveData();
  }
  pendingCoins_ = reward;
  AudioUtils::playcoinSound(kFlySound);

  engine::Vec2 target = coinPanelPoint();
  if (coinBar_ != nullptr) {
    const engine::Size bar = coinBar_->getContentSize();
    const engine::Node* icon = coinBar_->getChildByName("sp_jinbi");
    const engine::Vec2 iconAt = icon != nullptr ? icon->getPosition() : engine::Vec2();
    target = engine::Vec2(coinBar_->getPositionX() - bar.width / 2 + iconAt.x,
                          coinBar_->getPositionY() - bar.height / 2 + iconAt.y);
  }
  for (int i = 0; i < winrules::kFlyingCoins; ++i) {
    engine::Node* coin = flyingCoin(coinPanelPoint());
    coin->setVisible(false);
    const bool last = i == winrules::kFlyingCoins - 1;
    coin->runAction(engine::Sequence::create(
        {engine::DelayTime::create(i * kCoinGap), engine::CallFunc::create([this, coin, reward, i, last] {
           coin->setVisible(true);
           if (coinText_ != nullptr) coinText_->setString(winrules::coinText(winrules::coinsLeft(reward, i)));
           if (last && coinPanel_ != nullptr) coinPanel_->setVisible(false);
         }),
         engine::Spawn::create(engine::EaseBackOut::create(engine::MoveTo::create(kFlightSeconds, target)),
                               engine::ScaleTo::create(kFlightSeconds, kLandedScale)),
         engine::CallFunc::create([this, reward, i, last] {
           pendingCoins_ = reward - winrules::coinsLanded(reward, i);
           if (last) close();
         }),
         engine::RemoveSelf::create()}));
  }
}

void WinLayer::hasVideo(int show) {
  engine::log(" WinLayer::hasVideo");
  if (doubleButton_ == nullptr) return;
  if (show != 1) {
    doubleButton_->setVisible(false);
    return;
  }
  SDKUtil::getInstance()->addUserEvent("bonus", "win_double_show");
  onTap(doubleButton_, Feedback::Plain2, [this] {
    SDKUtil::getInstance()->addUserEvent("bonus", "win_double_click");
    askVideo(videoWinDouble);
  });
}

void WinLayer::videoResult(engine::Ref* /*sender*/) {
  if (takeVideoAnswer(videoWinDouble)) videoResult();
}

void WinLayer::videoResult() {
  if (doubled_ || isSettled()) {
    engine::log("WinLayer: a double answer after the doubling or collecting; nothing granted");
    return;
  }
  doubled_ = true;
  doubling_ = true;
  if (doubleButton_ != nullptr) {
    doubleButton_->setVisible(false);
    doubleButton_->setTouchEnabled(false);
  }
  if (nextButton_ != nullptr) nextButton_->setTouchEnabled(false);
  const int reward = coinReward_;
  coinReward_ = 2 * reward;
  AudioUtils::playcoinSound(kFlySound);
  const engine::Size window = engine::Director::instance().getVisibleSize();
  const engine::Vec2 start(kDoubleStartX, window.height - kDoubleStartBelowTop);
  for (int i = 0; i < winrules::kFlyingCoins; ++i) {
    engine::Node* coin = flyingCoin(start);
    const bool last = i == winrules::kFlyingCoins - 1;
    coin->runAction(engine::Sequence::create(
        {engine::DelayTime::create(i * kCoinGap),
         engine::EaseBackOut::create(engine::JumpTo::create(kFlightSeconds, coinPanelPoint(), kJumpHeight, 1)),
         engine::CallFunc::create([this, reward, i, last] {
           if (coinText_ != nullptr) coinText_->setString(winrules::coinText(winrules::coinsDoubled(reward, i)));
           if (!last) return;
           doubling_ = false;
           if (nextButton_ != nullptr && !isSettled()) nextButton_->setTouchEnabled(true);
         }),
         engine::RemoveSelf::create()}));
  }
  SDKUtil::getInstance()->addUserEvent("bonus", "win_double_video");
}
