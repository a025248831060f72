// The continue offer when the moves run out: extra moves for coins, a video that makes the next continue free or
// cheaper, or the way to the loss popup. The panel is one offer on the shared panel contract (kind Continue): the
// close and a buy that goes on settle it at once, so that every button of it is off from then on and the close
// and the buy never both run; a video request and a buy short of coins leave it usable. A paid buy and a video
// answered with 3 moves send it away the same way. The prices, grants and event names are rules
// (level/ContinueRules.h).
#include "app/AudioUtils.h"
#include "app/DesignSize.h"
#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "board/CellGeometry.h"
#include "board/GameKernel.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/skeleton.h"
#include "level/ContinueRules.h"
#include "level/ScreenRules.h"
#include "popups/level/LevelPopups.h"
#include "scenes/GameScene.h"

namespace {

constexpr const char* kPanelFile = "csb/fuhuo_layer_0.csb";
constexpr const char* kPanelName = "fuhuo_layer";
// The panel stands this far below the screen's centre; narrower screens scale it by their width / the design
// width (design::kWidth).
constexpr float kPanelBelowCentre = 200.0f;
constexpr int kTimelineEnd = 75;
// The panel's drop-away after a buy and before the video's moves: it fades, drops and halves (eased in), while
// the dim fades out, in 0.2 s after a buy and in 0.1 s before the video's moves.
constexpr float kDropAway = 0.2f;
constexpr float kDropAwayEase = 2.0f;
constexpr float kDropAwayBy = -200.0f;
constexpr float kDropAwayScale = 0.5f;
constexpr float kBuyDimFade = 0.2f;
constexpr float kVideoDimFade = 0.1f;

// The panel's drop-away (autoreleased).
engine::FiniteTimeAction* dropAway() {
  return engine::EaseIn::create(engine::Spawn::create({engine::FadeOut::create(kDropAway),
                                                       engine::MoveBy::create(kDropAway, engine::Vec2(0, kDropAwayBy)),
                                                       engine::ScaleTo::create(kDropAway, kDropAwayScale)}),
                                kDropAwayEase);
}

}  // namespace

void GameKernel::showVideoOutofMove(int videoReady) {
  // One panel at a time: a second opening would leave the first one's buttons live.
  if (offer.layout && offer.layout->getParent() != nullptr) {
    engine::log("GameKernel: level %d: an offer is open; the continue offer is not opened again", level);
    return;
  }
  engine::Node* panel = openLossOffer(OfferPanel::Kind::Continue, kPanelFile);
  if (panel == nullptr) {
    engine::log("GameKernel: level %d: no continue panel (%s); the level is lost", level, kPanelFile);
    return;
  }
  const float w = visibleSize.width;
  panel->setName(kPanelName);
  panel->setPosition(w / 2, visibleSize.height / 2 - kPanelBelowCentre);
  addChild(panel, OfferPanel::kLayoutZ);
  MyUtils::popLayer(panel);
  if (w < design::kWidth) panel->setScale(w / design::kWidth);

  if (mascot != nullptr) {
    mascot->setMix(flow::kMascotRest, flow::kMascotSad, flow::kMascotMix);
    mascot->setAnimation(0, flow::kMascotSad, false);
    mascot->setMix(flow::kMascotSad, flow::kMascotSadLoop, flow::kMascotMix);
    mascot->addAnimation(0, flow::kMascotSadLoop, true, 0);
  }

  AudioUtils::playSound("music/fuhuo_1.mp3");
  if (engine::Timeline* timeline = engine::LayoutLoader::createTimeline(kPanelFile)) {
    panel->runAction(timeline);
    timeline->gotoFrameAndPlay(0, kTimelineEnd, false);
  }

  MyUtils::onRelease(panel->getChildByName<engine::ui::Button>(flow::kContinueCloseButton),
                     [this] { closeContinueOffer(); });
  MyUtils::onRelease(panel->getChildByName<engine::ui::Button>(flow::kContinueBuyButton), [this] { buyContinue(); });
  if (auto* video = panel->getChildByName<engine::ui::Button>(flow::kContinueVideoButton)) {
    MyUtils::onRelease(video, [this] { watchContinueVideo(); });
    video->setVisible(videoReady == 1);
  }
  if (const char* picture = flow::buyButtonPicture(continuesUsed)) {
    if (auto* buy = panel->getChildByName<engine::ui::Button>(flow::kContinueBuyButton))
      buy->loadTextures(picture, picture);
  }
  if (const char* shown = flow::continueShowEvent(continuesUsed)) SDKUtil::getInstance()->addUserEvent("bonus", shown);
}

void GameKernel::closeContinueOffer() {
  if (offerOpen(OfferPanel::Kind::Continue)) declineOffer();
}

void GameKernel::watchContinueVideo() {
  if (!offerOpen(OfferPanel::Kind::Continue)) return;
  SDKUtil* sdk = SDKUtil::getInstance();
  if (const char* clicked = flow::continueClickEvent(continuesUsed)) sdk->addUserEvent("bonus", clicked);
  sdk->playVideo(this, nullptr, videoContinueDiscount);
}

void GameKernel::buyContinue() {
  if (!offerOpen(OfferPanel::Kind::Continue)) return;
  const int bought = continuesUsed;
  const int price = flow::continuePrice(bought, continueDiscount);
  PropSystem* props = PropSystem::getInstance();
  const flow::ContinueBuy step = flow::continueBuy(price, props->coin);
  if (step == flow::ContinueBuy::ToShop) {
    engine::log("GameKernel: level %d: %d coins are too few for the continue at %d; the coin shop opens", level,
                props->coin, price);
    if (GameScene::vorpleScene != nullptr && GameScene::vorpleScene->coinBar != nullptr) {
      GameScene::vorpleScene->coinBar->setTouchEnabled(false);
    }
    levelpopups::openCoinShop();
    continueDiscount = false;
    return;
  }
  settleOffer();
  continuesUsed = bought + 1;
  if (mascot != nullptr) mascot->setAnimation(0, flow::kMascotRest, true);
  if (step == flow::ContinueBuy::Pay) {
    props->coin -= price;
    props->SaveData();
    SDKUtil::getInstance()->FireSpendCurrency("item_step", "coin", price);
  }
  engine::log("GameKernel: level %d: continue %d bought for %d coins", level, continuesUsed, price);
  closeOfferPanel(kBuyDimFade, dropAway(), [this, bought] { grantContinue(bought); });
  SDKUtil::getInstance()->addUserEvent("use", "daoju_3step_coin");
  continueDiscount = false;
}

void GameKernel::grantContinue(int bought) {
  raiseCoinBar(false);
  if (flow::continueGrant(bought) == flow::MovesGrant::Three) {
    add3Step();
  } else {
    add5Step();
  }
}

void GameKernel::closeContinueForMoves() {
  rainbow.videoAsked = false;
  settleOffer();
  SDKUtil* sdk = SDKUtil::getInstance();
  sdk->addUserEvent("use", "daoju_5step_video");
  sdk->dataPointVideo("video_watch", "5step");
  // The moves come once the panel has gone.
  closeOfferPanel(kVideoDimFade, dropAway(), [this] {
    raiseCoinBar(false);
    add3Step();
  });
}

engine::ui::Button* GameKernel::continueButton(const char* name) const {
  if (offer.kind != OfferPanel::Kind::Continue || !offer.layout) return nullptr;
  return offer.layout->getChildByName<engine::ui::Button>(name);
}
