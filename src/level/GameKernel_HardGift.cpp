// The hard-level gift: the first win of a hard level offers 50 coins, or 100 coins and 20 minutes of unlimited
// lives for a rewarded video, and then hands the win on again. It is an offer panel ("out_of_layer" under
// "hard_gift_layer"): the first grant settles it, so the take and a video answer never both pay, and a late or
// second answer grants nothing.
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "app/AudioUtils.h"
#include "app/LifeSystem.h"
#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "engine/kvstore.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "level/HandOffRules.h"
#include "scenes/LevelScene.h"

namespace {

const char* const kLayoutFile = "csb/hard_gift.csb";
const char* const kLayoutName = "hard_gift_layer";
// The layout's opening frames.
constexpr int kOpeningEnd = 40;
// The take's display: the shine from 0.2 grows at once and stays 2 s, fading out in 0.3 s; the coins from 0.4
// stay 2.3 s after their pop-in.
constexpr float kShineStartScale = 0.2f;
constexpr float kTakeShineStay = 2.0f;
constexpr float kShineFade = 0.3f;
constexpr float kTakeItemScale = 0.4f;
constexpr float kItemStay = 2.3f;
// The video's display: the shine at its own size waits 0.3 s and stays 4 s; the lives and then the coins, 2.6 s
// apart, each growing from a hundredth of its size.
constexpr float kVideoShineStartScale = 1.0f;
constexpr float kVideoShineWait = 0.3f;
constexpr float kVideoShineStay = 4.0f;
constexpr float kVideoItemScale = 0.01f;
constexpr float kVideoItemInterval = 2.6f;
// The gift goes: the dim fades out in 0.1 s, the layout pops out and goes 0.1 s after.
constexpr float kDimFadeOut = 0.1f;
constexpr float kLayoutHideDelay = 0.1f;

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

void playCoinSound() { AudioUtils::playSound("music/get_coin.mp3"); }

}  // namespace

void GameKernel::hardgift() {
  if (offer.kind == OfferPanel::Kind::HardGift) {
    engine::log("GameKernel: the hard-level gift is open already");
    return;
  }
  engine::Node* layout = engine::LayoutLoader::createNode(kLayoutFile);
  engine::Node* bg = layout != nullptr ? layout->getChildByName("bg") : nullptr;
  auto* take = bg != nullptr ? bg->getChildByName<engine::ui::Button>("Button_2") : nullptr;
  auto* video = bg != nullptr ? bg->getChildByName<engine::ui::Button>("Button_3") : nullptr;
  if (take == nullptr) {
    // Without its take button the gift could never be closed: the win goes on without it.
    engine::log("GameKernel: \"%s\" has no bg > Button_2; no hard-level gift", kLayoutFile);
    openWinPopup();
    return;
  }
  AudioUtils::playSound("music/hard_bgm.mp3");
  engine::LayerColor* dim = addOfferDim();
  layout->setName(kLayoutName);
  layout->setPosition(visibleSize.width / 2, visibleSize.height / 2);
  addChild(layout, OfferPanel::kLayoutZ);
  MyUtils::popLayer(layout);
  if (engine::Timeline* opening = engine::LayoutLoader::createTimeline(kLayoutFile)) {
    layout->runAction(opening);
    opening->gotoFrameAndPlay(0, kOpeningEnd, false);
  }
  openOffer(OfferPanel::Kind::HardGift, dim, layout);

  MyUtils::onRelease(take, [this] { takeHardGift(); });
  if (video == nullptr) {
    engine::log("GameKernel: \"%s\" has no bg > Button_3; the hard-level gift offers no video", kLayoutFile);
    return;
  }
  MyUtils::onRelease(video, [this] {
    if (!offerOpen(OfferPanel::Kind::HardGift)) return;
    // The request leaves the gift open: only the answer settles it.
    SDKUtil* sdk = SDKUtil::getInstance();
    sdk->addUserEvent("bonus", "game_hard_click");
    sdk->playVideo(this, &GameKernel::videohardlevel, videoHardGift);
  });
  if (SDKUtil::getInstance()->hasVideo()) {
    SDKUtil::getInstance()->addUserEvent("bonus", "game_hard_show");
  } else {
    video->setEnabled(false);
  }
}

void GameKernel::takeHardGift() {
  if (!offerOpen(OfferPanel::Kind::HardGift)) {
    engine::log("GameKernel: the hard-level gift is settled; the take does nothing");
    return;
  }
  settleOffer();
  store().setBool(flow::hardGiftKey(LevelScene::curLevel), true);
  PropSystem* wallet = PropSystem::getInstance();
  wallet->coin += flow::kHardGiftCoins;
  wallet->SaveData();
  if (offer.dim) offer.dim->setLocalZOrder(OfferPanel::kDisplayDimZ);
  playCoinSound();
  SDKUtil::getInstance()->FireEarnCurrency("coin", flow::kHardGiftCoins);
  const engine::Vec2 centre(visibleSize.width / 2, visibleSize.height / 2);
  addRewardShine(centre, OfferPanel::kDisplayShineZ, kShineStartScale, 0, kTakeShineStay, kShineFade);
  popRewardPicture("level/jinbi.png", rewardAmountLabel(flow::amountText(flow::kHardGiftCoins)), 0, centre,
                   OfferPanel::kDisplayItemZ, kTakeItemScale, 0, kItemStay, 0);
  kernelplay::after(this, flow::kItemPopSeconds + kItemStay, [this] { closeHardGift(); });
}

void GameKernel::videohardlevel() {
  // A controller off the scene takes no reward: nothing of it would be seen.
  if (!isRunning() || !offerOpen(OfferPanel::Kind::HardGift)) {
    engine::log("GameKernel: a hard-level gift video answer with no gift open; nothing granted");
    return;
  }
  settleOffer();
  store().setBool(flow::hardGiftKey(LevelScene::curLevel), true);
  SDKUtil* sdk = SDKUtil::getInstance();
  sdk->addUserEvent("bonus", "game_hard_video");
  rewardingHold.take();
  const engine::Vec2 centre(visibleSize.width / 2, visibleSize.height / 2);
  addRewardShine(centre, OfferPanel::kDisplayShineZ, kVideoShineStartScale, kVideoShineWait, kVideoShineStay,
                 kShineFade);
  if (offer.dim) offer.dim->setLocalZOrder(OfferPanel::kDisplayDimZ);

  PropSystem* wallet = PropSystem::getInstance();
  wallet->coin += flow::kHardGiftVideoCoins;
  if (LifeSystem* lives = LifeSystem::getInstance()) lives->setTwoHour(flow::kHardGiftVideoLives);
  wallet->SaveData();
  sdk->FireEarnCurrency("coin", flow::kHardGiftVideoCoins);

  // The lives first, then the coins.
  const std::array<std::pair<const char*, std::string>, 2> items = {{
      {"level/aixin2.png", flow::livesText(flow::kHardGiftVideoLives)},
      {"level/jinbi.png", flow::amountText(flow::kHardGiftVideoCoins)},
  }};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const float wait = kVideoItemInterval * static_cast<float>(i);
    if (wait > 0) {
      kernelplay::after(this, wait, playCoinSound);
    } else {
      playCoinSound();
    }
    popRewardPicture(items[i].first, rewardAmountBitmap(items[i].second), 0, centre, OfferPanel::kDisplayItemZ,
                     kVideoItemScale, wait, kItemStay, 0);
  }
  const float lastWait = kVideoItemInterval * static_cast<float>(items.size() - 1);
  kernelplay::after(this, lastWait + flow::kItemPopSeconds + kItemStay, [this] {
    rewardingHold.release();
    closeHardGift();
  });
}

void GameKernel::closeHardGift() {
  if (engine::Node* dim = offer.dim.get()) {
    dim->setLocalZOrder(OfferPanel::kDimZ);
    dim->runAction(engine::Sequence::create({engine::FadeOut::create(kDimFadeOut), engine::RemoveSelf::create()}));
  }
  if (engine::Node* layout = offer.layout.get()) layout->runAction(MyUtils::hideLayer(kLayoutHideDelay));
  forgetOffer();
  showWin();
}
