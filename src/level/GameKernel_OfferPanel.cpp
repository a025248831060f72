// What the out-of-moves offers and the level gifts share: their dim layer, the one open panel and its settling,
// the opening, the leaving and the decline of an out-of-moves offer, the coin bar raised above them, the dim under
// the result popups, the way out of a lost level, and the look of the reward displays and their hold on the
// level scene's rewarding flag.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/AudioUtils.h"
#include "app/Fonts.h"
#include "app/MyUtils.h"
#include "app/RewardShow.h"
#include "app/SDKUtil.h"
#include "board/GameKernel.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "level/HandOffRules.h"
#include "popups/level/LevelPopups.h"
#include "scenes/GameScene.h"
#include "scenes/JumpScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"

namespace {

constexpr std::uint8_t kOfferDimOpacity = 180;
constexpr float kOfferDimFade = 0.2f;
constexpr int kCoinBarRaisedZ = 200;
// The dim under the result popups.
constexpr std::uint8_t kResultDimOpacity = 100;
// The decline of an out-of-moves offer: the dim fades out, the panel shrinks away (eased in).
constexpr float kDeclineDimFade = 0.1f;
constexpr float kDeclineShrink = 0.4f;
constexpr float kDeclineEase = 2.0f;

// Every button under `node` (the node included) stops taking touches.
void switchOffButtons(engine::Node* node) {
  if (node == nullptr) return;
  if (auto* button = dynamic_cast<engine::ui::Button*>(node)) button->setTouchEnabled(false);
  for (engine::Node* child : node->getChildren()) switchOffButtons(child);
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

engine::LayerColor* GameKernel::addOfferDim() {
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
  if (dim == nullptr) return nullptr;
  dim->setName("out_of_layer");
  addChild(dim, OfferPanel::kDimZ);
  dim->runAction(engine::FadeTo::create(kOfferDimFade, kOfferDimOpacity));
  return dim;
}

GameKernel::RewardingHold::~RewardingHold() {
  if (held) LevelScene::rewarding = false;
}

void GameKernel::RewardingHold::take() {
  LevelScene::rewarding = true;
  held = true;
}

void GameKernel::RewardingHold::release() {
  LevelScene::rewarding = false;
  held = false;
}

void GameKernel::openOffer(OfferPanel::Kind kind, engine::Node* dim, engine::Node* layout) {
  offer.kind = kind;
  offer.dim = engine::RefPtr<engine::Node>(dim);
  offer.layout = engine::RefPtr<engine::Node>(layout);
  offer.settled = false;
}

bool GameKernel::offerOpen(OfferPanel::Kind kind) const { return offer.kind == kind && !offer.settled; }

void GameKernel::settleOffer() {
  offer.settled = true;
  switchOffButtons(offer.layout.get());
}

void GameKernel::forgetOffer() { offer = OfferPanel{}; }

void GameKernel::forgetPanel(const engine::Node* panel) {
  if (offer.layout.get() == panel) forgetOffer();
}

engine::Node* GameKernel::openLossOffer(OfferPanel::Kind kind, const char* file) {
  raiseCoinBar(true);
  AudioUtils::playSound("music/outofmove.mp3");
  engine::LayerColor* dim = addOfferDim();
  engine::Node* layout = engine::LayoutLoader::createNode(file);
  if (layout == nullptr) {
    // Without its layout the offer can be neither taken nor declined: the level goes on to its loss.
    if (dim != nullptr) dim->removeFromParent();
    raiseCoinBar(false);
    leaveLostLevel();
    return nullptr;
  }
  openOffer(kind, dim, layout);
  return layout;
}

void GameKernel::closeOfferPanel(float dimFade, engine::FiniteTimeAction* exit, const std::function<void()>& then) {
  fadeAway(offer.dim.get(), dimFade);
  leavePanel(offer.layout.get(), exit, [this, panel = offer.layout.get(), then] {
    forgetPanel(panel);
    then();
  });
}

void GameKernel::declineOffer() {
  settleOffer();
  raiseCoinBar(false);
  closeOfferPanel(kDeclineDimFade, engine::EaseIn::create(engine::ScaleTo::create(kDeclineShrink, 0.0f), kDeclineEase),
                  [this] { leaveLostLevel(); });
}

void GameKernel::raiseCoinBar(bool raised) {
  if (GameScene::vorpleScene == nullptr) return;
  engine::ui::Widget* bar = GameScene::vorpleScene->coinBar;
  if (bar == nullptr) return;
  bar->setLocalZOrder(raised ? kCoinBarRaisedZ : 0);
  bar->setTouchEnabled(raised);
}

void GameKernel::addResultDim() {
  addChild(MyUtils::dimPanel(visibleSize, kResultDimOpacity), PopupZ::kResultDim, PopupTag::kResultDim);
}

void GameKernel::leaveLostLevel() {
  if (GameScene::isEventLevel()) {
    JumpScene::leaveUi(engine::CallFunc::create([] {
      SDKUtil::getInstance()->addInterstitialEvent(interCarnivalLost);
      levelpopups::showEventMap();
    }));
    return;
  }
  addResultDim();
  AudioUtils::playSound("music/outofmove.mp3");
  levelpopups::openLose(this);
}

void GameKernel::addRewardDim(const engine::Size& size, int z, float stay) { rewardshow::addDim(this, size, z, stay); }

engine::Node* GameKernel::addRewardShine(const engine::Vec2& at, int z, float startScale, float wait, float stay,
                                         float fade) {
  return rewardshow::addShine(this, at, z, startScale, wait, stay, fade);
}

engine::Sprite* GameKernel::addRewardPicture(const std::string& picture, engine::Node* label, int labelZ,
                                             const engine::Vec2& at, int z, float scale) {
  return rewardshow::addPicture(this, picture, label, labelZ, at, z, scale);
}

engine::Sprite* GameKernel::popRewardPicture(const std::string& picture, engine::Node* label, int labelZ,
                                             const engine::Vec2& at, int z, float scale, float wait, float stay,
                                             float fade) {
  engine::Sprite* item = addRewardPicture(picture, label, labelZ, at, z, scale);
  if (item == nullptr) return nullptr;
  std::vector<engine::FiniteTimeAction*> steps = {
      engine::DelayTime::create(wait), engine::ScaleTo::create(flow::kItemGrowSeconds, flow::kItemGrowScale),
      engine::ScaleTo::create(flow::kItemSettleSeconds, flow::kItemSettleScale), engine::DelayTime::create(stay)};
  if (fade > 0) steps.push_back(engine::FadeOut::create(fade));
  steps.push_back(engine::RemoveSelf::create());
  item->runAction(engine::Sequence::create(steps));
  return item;
}

engine::Node* GameKernel::rewardAmountLabel(const std::string& text) { return screenLabel(text, 36, 3); }

engine::Node* GameKernel::rewardAmountBitmap(const std::string& text) {
  return engine::Label::createWithBMFont(fonts::kVideoAmount, text);
}
