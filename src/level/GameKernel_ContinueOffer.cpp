// The continue offer when the moves run out: extra moves for coins, a video that makes the next continue free or
// cheaper, or the way to the loss popup. The panel is one offer on the shared panel contract (kind Continue): the
// close and a buy that goes on settle it at once, so that every button of it is off from then on and the close
// and the buy never both run; a video request and a buy short of coins leave it usable. The prices, grants and
// event names are rules (level/ContinueRules.h).
#include <functional>

#include "app/AudioUtils.h"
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
constexpr const char* kCloseButton = "Button_1";
constexpr const char* kVideoButton = "Button_2";
constexpr const char* kBuyButton = "Button_3";
constexpr int kPanelZ = 121;
// The panel stands this far below the screen's centre; narrower screens scale it by their width / the design
// width (board::kDesignWidth).
constexpr float kPanelBelowCentre = 200.0f;
constexpr int kTimelineEnd = 75;
// The close: the dim fades out, the panel shrinks away (eased in).
constexpr float kCloseDimFade = 0.1f;
constexpr float kCloseShrink = 0.4f;
constexpr float kExitEase = 2.0f;
// The buy: the dim fades out while the panel fades, drops and halves.
constexpr float kBuyExit = 0.2f;
constexpr float kBuyDrop = -200.0f;
constexpr float kBuyExitScale = 0.5f;
// The mascot's disappointment while the panel is shown.
constexpr const char* kMascotSad = "shibai";
constexpr const char* kMascotSadLoop = "shibai2";
constexpr float kMascotSadMix = 0.1f;

// Gives `button` the press feedback on every touch event and `act` when a touch ends on it.
void onRelease(engine::ui::Button* button, std::function<void()> act) {
  if (button == nullptr) return;
  button->addTouchEventListener([act](engine::Ref* sender, engine::ui::TouchEventType type) {
    MyUtils::TouchCallBack(sender, type);
    if (type == engine::ui::TouchEventType::Ended) act();
  });
}

// The panel leaves by `exit`, then `then` runs and the panel goes (`then` at once when there is no panel).
void leavePanel(engine::Node* panel, engine::FiniteTimeAction* exit, const std::function<void()>& then) {
  if (panel == nullptr) {
    then();
    return;
  }
  panel->runAction(engine::Sequence::create({exit, engine::CallFunc::create(then), engine::RemoveSelf::create()}));
}

// The dim under the panel fades out in `seconds` and goes.
void fadeAway(engine::Node* dim, float seconds) {
  if (dim == nullptr) return;
  dim->runAction(engine::Sequence::create({engine::FadeOut::create(seconds), engine::RemoveSelf::create()}));
}

}  // namespace

void GameKernel::showVideoOutofMove(int videoReady) {
  // One panel at a time: a second opening would leave the first one's buttons live.
  if (offer.layout && offer.layout->getParent() != nullptr) {
    engine::log("GameKernel: level %d: an offer is open; the continue offer is not opened again", level);
    return;
  }
  raiseCoinBar(true);
  AudioUtils::playSound("music/outofmove.mp3");
  engine::LayerColor* dim = addOfferDim();
  engine::Node* panel = engine::LayoutLoader::createNode(kPanelFile);
  if (panel == nullptr) {
    // Without its panel the offer cannot be taken: the level goes on as declined.
    engine::log("GameKernel: level %d: no continue panel (%s); the level is lost", level, kPanelFile);
    if (dim != nullptr) dim->removeFromParent();
    raiseCoinBar(false);
    leaveLostLevel();
    return;
  }
  const float w = visibleSize.width;
  panel->setName(kPanelName);
  panel->setPosition(w / 2, visibleSize.height / 2 - kPanelBelowCentre);
  addChild(panel, kPanelZ);
  MyUtils::popLayer(panel);
  if (w < board::kDesignWidth) panel->setScale(w / board::kDesignWidth);
  openOffer(OfferPanel::Kind::Continue, dim, panel);

  if (mascot != nullptr) {
    mascot->setMix(flow::kMascotRest, kMascotSad, kMascotSadMix);
    mascot->setAnimation(0, kMascotSad, false);
    mascot->setMix(kMascotSad, kMascotSadLoop, kMascotSadMix);
    mascot->addAnimation(0, kMascotSadLoop, true, 0);
  }

  AudioUtils::playSound("music/fuhuo_1.mp3");
  if (engine::Timeline* timeline = engine::LayoutLoader::createTimeline(kPanelFile)) {
    panel->runAction(timeline);
    timeline->gotoFrameAndPlay(0, kTimelineEnd, false);
  }

  onRelease(panel->getChildByName<engine::ui::Button>(kCloseButton), [this] { closeContinueOffer(); });
  onRelease(panel->getChildByName<engine::ui::Button>(kBuyButton), [this] { buyContinue(); });
  if (auto* video = panel->getChildByName<engine::ui::Button>(kVideoButton)) {
    onRelease(video, [this] { watchContinueVideo(); });
    video->setVisible(videoReady == 1);
  }
  if (const char* picture = flow::buyButtonPicture(continuesUsed)) {
    if (auto* buy = panel->getChildByName<engine::ui::Button>(kBuyButton)) buy->loadTextures(picture, picture);
  }
  if (const char* shown = flow::continueShowEvent(continuesUsed)) SDKUtil::getInstance()->addUserEvent("bonus", shown);
}

void GameKernel::closeContinueOffer() {
  if (!offerOpen(OfferPanel::Kind::Continue)) return;
  settleOffer();
  raiseCoinBar(false);
  fadeAway(offer.dim.get(), kCloseDimFade);
  leavePanel(offer.layout.get(), engine::EaseIn::create(engine::ScaleTo::create(kCloseShrink, 0.0f), kExitEase),
             [this, panel = offer.layout.get()] {
               forgetPanel(panel);
               leaveLostLevel();
             });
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
  fadeAway(offer.dim.get(), kBuyExit);
  leavePanel(offer.layout.get(),
             engine::EaseIn::create(engine::Spawn::create({engine::FadeOut::create(kBuyExit),
                                                           engine::MoveBy::create(kBuyExit, engine::Vec2(0, kBuyDrop)),
                                                           engine::ScaleTo::create(kBuyExit, kBuyExitScale)}),
                                    kExitEase),
             [this, bought, panel = offer.layout.get()] {
               forgetPanel(panel);
               grantContinue(bought);
             });
  SDKUtil::getInstance()->addUserEvent("use", "daoju_3step_coin");
  continueDiscount = false;
}

void GameKernel::forgetPanel(const engine::Node* panel) {
  if (offer.layout.get() == panel) forgetOffer();
}

void GameKernel::grantContinue(int bought) {
  raiseCoinBar(false);
  if (flow::continueGrant(bought) == flow::MovesGrant::Three) {
    add3Step();
  } else {
    add5Step();
  }
}
