// The video coin button: a floating button of the level ("free_video_coin") that drops in beside the top bar and
// pays 30 coins for a rewarded video, once: its reward is granted for the one button the level made, and a
// second or late answer grants nothing.
#include <cstdint>

#include "app/AudioUtils.h"
#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/log.h"
#include "level/HandOffRules.h"
#include "scenes/GameScene.h"

namespace {

constexpr float kButtonSide = 75.0f;
// The button stands this far left of the screen's right edge; it waits above the screen until it drops in.
constexpr float kButtonFromRight = 60.0f;
constexpr float kButtonAbove = 200.0f;
constexpr int kButtonZ = -1;
constexpr int kButtonLookZ = 10;
// Its entrance: 4 s above the screen, 0.3 s down to its place, two bounces, back to its shape, then it takes
// touches.
constexpr float kEntranceWait = 4.0f;
constexpr float kDropSeconds = 0.3f;
constexpr float kBounceSeconds = 0.6f;
constexpr float kFirstBounceHeight = 30.0f;
constexpr float kSecondBounceHeight = 20.0f;
constexpr float kRestoreSeconds = 0.1f;
// The reward's display over the whole window: the dim stays 2.3 s and fades out in 0.2 s; the shine from 0.2
// stays 2 s and fades out in 0.2 s; the coins from 0.4 stay 1.9 s after their pop-in, then pay and fade out.
constexpr int kDisplayDimZ = 520;
constexpr int kDisplayZ = 521;
constexpr int kAmountZ = 25;
constexpr float kDimStay = 2.3f;
constexpr float kFade = 0.2f;
constexpr float kShineStartScale = 0.2f;
constexpr float kShineStay = 2.0f;
constexpr float kItemScale = 0.4f;
constexpr float kItemStay = 1.9f;

// One squash of the bounce: a jump of `height` while the button stretches to (sx, sy) and then to (sy, sx).
engine::FiniteTimeAction* bounce(float height, float sx, float sy) {
  const float half = kBounceSeconds / 2;
  return engine::Spawn::create(
      {engine::JumpBy::create(kBounceSeconds, engine::Vec2(0, 0), height, 1),
       engine::Sequence::create({engine::ScaleTo::create(half, sx, sy), engine::ScaleTo::create(half, sy, sx)})});
}

}  // namespace

bool GameKernel::hasVideocoin(int available) {
  if (available != 1) return false;
  if (handOff.coinVideoShown) {
    engine::log("GameKernel: the video coin button was made already");
    return true;
  }
  handOff.coinVideoShown = true;
  SDKUtil::getInstance()->addUserEvent("bonus", flow::coinVideoNames(GameScene::g_sceneType).show);
  const float x = visibleSize.width - kButtonFromRight;
  engine::ui::Widget* button = engine::ui::Widget::create();
  button->setName(HandOff::kCoinVideoButton);
  button->setContentSize(engine::Size(kButtonSide, kButtonSide));
  button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  button->setPosition(x, visibleSize.height + kButtonAbove);
  button->setTouchEnabled(false);
  button->addTouchEventListener(
      [this](engine::Ref* sender, engine::ui::TouchEventType type) { onVideoCoinTouch(sender, type); });
  addChild(button, kButtonZ);
  if (engine::Armature* look = engine::Armature::create("candyvideo5")) {
    look->setPosition(kButtonSide / 2, kButtonSide / 2);
    button->addChild(look, kButtonLookZ);
    look->getAnimation()->playWithIndex(0, -1, 1);
  }
  button->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kEntranceWait),
       engine::MoveTo::create(kDropSeconds, engine::Vec2(x, static_cast<float>(screen.sideButtonY))),
       bounce(kFirstBounceHeight, 0.8f, 1.2f), bounce(kSecondBounceHeight, 0.9f, 1.1f),
       engine::ScaleTo::create(kRestoreSeconds, 1.0f),
       engine::CallFunc::create([button] { button->setTouchEnabled(true); })}));
  return true;
}

void GameKernel::onVideoCoinTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  MyUtils::TouchCallBack(sender, type);
  if (type != engine::ui::TouchEventType::Ended || !inputEnabled) return;
  const flow::CoinVideoNames& names = flow::coinVideoNames(GameScene::g_sceneType);
  SDKUtil* sdk = SDKUtil::getInstance();
  sdk->addUserEvent("bonus", names.click);
  sdk->playVideo(this, &GameKernel::videoResultcoin, names.placement);
}

void GameKernel::videoResultcoin() {
  // A controller off the scene takes no reward, and the one button pays once.
  if (!isRunning() || !handOff.coinVideoShown || handOff.coinVideoGranted) {
    engine::log("GameKernel: a coin video answer with no coin video button to reward; nothing granted");
    return;
  }
  handOff.coinVideoGranted = true;
  if (getChildByName(HandOff::kCoinVideoButton) != nullptr) removeChildByName(HandOff::kCoinVideoButton);
  SDKUtil::getInstance()->addUserEvent("bonus", flow::coinVideoNames(GameScene::g_sceneType).video);
  AudioUtils::playSound("music/get_coin.mp3");
  rewardingHold.take();

  const engine::Size window = engine::Director::instance().getWinSize();
  const engine::Vec2 centre(window.width / 2, window.height / 2);
  addRewardDim(window, kDisplayDimZ, kDimStay);
  addRewardShine(centre, kDisplayZ, kShineStartScale, 0, kShineStay, kFade);
  popRewardPicture("level/jinbi.png", rewardAmountBitmap(flow::amountText(flow::kVideoCoinReward)), kAmountZ, centre,
                   kDisplayZ, kItemScale, 0, kItemStay, kFade);
  // The coins are paid when the picture's stay ends, also when the picture could not be shown.
  const float paid = flow::kItemPopSeconds + kItemStay;
  kernelplay::after(this, paid, [] {
    PropSystem* wallet = PropSystem::getInstance();
    wallet->coin += flow::kVideoCoinReward;
    wallet->SaveData();
    SDKUtil::getInstance()->FireEarnCurrency("coin", flow::kVideoCoinReward);
  });
  kernelplay::after(this, paid + kFade, [this] { rewardingHold.release(); });
}
