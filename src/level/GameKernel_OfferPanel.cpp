// What the out-of-moves offers and the level gifts share: their dim layer, the one open panel and its settling,
// the coin bar raised above them, the dim under the result popups, the way out of a lost level, and the look of
// the reward displays.
#include <cstdint>
#include <string>

#include "app/AudioUtils.h"
#include "app/MyUtils.h"
#include "app/SDKUtil.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/label.h"
#include "engine/log.h"
#include "popups/level/LevelPopups.h"
#include "scenes/GameScene.h"
#include "scenes/PopupTags.h"

namespace {

constexpr int kOfferDimZ = 120;
constexpr std::uint8_t kOfferDimOpacity = 180;
constexpr float kOfferDimFade = 0.2f;
constexpr int kCoinBarRaisedZ = 200;
// The dims under the result popups and over the reward displays.
constexpr std::uint8_t kResultDimOpacity = 100;
constexpr float kRewardDimFade = 0.2f;
// The transition curtain covers the level this long before the event map replaces it.
constexpr float kCurtainSeconds = 1.1f;

// Every button under `node` (the node included) stops taking touches.
void switchOffButtons(engine::Node* node) {
  if (node == nullptr) return;
  if (auto* button = dynamic_cast<engine::ui::Button*>(node)) button->setTouchEnabled(false);
  for (engine::Node* child : node->getChildren()) switchOffButtons(child);
}

}  // namespace

engine::LayerColor* GameKernel::addOfferDim() {
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
  if (dim == nullptr) return nullptr;
  dim->setName("out_of_layer");
  addChild(dim, kOfferDimZ);
  dim->runAction(engine::FadeTo::create(kOfferDimFade, kOfferDimOpacity));
  return dim;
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
    kernelplay::after(this, kCurtainSeconds, [] {
      SDKUtil::getInstance()->addInterstitialEvent(interCarnivalLost);
      levelpopups::openEventMap();
    });
    return;
  }
  addResultDim();
  AudioUtils::playSound("music/outofmove.mp3");
  levelpopups::openLose(this);
}

void GameKernel::addRewardDim(const engine::Size& size, int z, float stay) {
  engine::ui::Panel* dim = MyUtils::dimPanel(size, kResultDimOpacity);
  addChild(dim, z);
  dim->runAction(engine::Sequence::create(
      {engine::DelayTime::create(stay), engine::FadeOut::create(kRewardDimFade), engine::RemoveSelf::create()}));
}

engine::Node* GameKernel::addRewardShine(const engine::Vec2& at, int z, float startScale, float wait, float stay,
                                         float fade) {
  engine::Armature* shine = engine::Armature::create("jiangpingzhanshi02");
  if (shine == nullptr) return nullptr;
  shine->setPosition(at);
  shine->setScale(startScale);
  addChild(shine, z);
  shine->getAnimation()->playWithIndex(0, -1, 1);
  shine->runAction(engine::Sequence::create({engine::DelayTime::create(wait), engine::ScaleTo::create(0.3f, 1.0f),
                                             engine::DelayTime::create(stay), engine::FadeOut::create(fade),
                                             engine::RemoveSelf::create()}));
  return shine;
}

engine::Sprite* GameKernel::addRewardPicture(const std::string& picture, engine::Node* label, int labelZ,
                                             const engine::Vec2& at, int z, float scale) {
  engine::Sprite* item = engine::Sprite::create(picture);
  if (item == nullptr) return nullptr;
  item->setPosition(at);
  item->setScale(scale);
  item->setCascadeOpacityEnabled(true);
  addChild(item, z);
  if (label != nullptr) {
    label->setPosition(item->getContentSize().width / 2, 0);
    item->addChild(label, labelZ);
  }
  return item;
}

engine::Node* GameKernel::rewardAmountLabel(const std::string& text) { return screenLabel(text, 36, 3); }

engine::Node* GameKernel::rewardAmountBitmap(const std::string& text) {
  return engine::Label::createWithBMFont("fonts/baiibii.fnt", text);
}
