// The offer popups' two configurations, their layout and buttons, and their closing; the purchase and its display
// are in OfferLayer_Reward.cpp. See OfferLayer.h.
//
// A re-shown loss popup takes no second life: the level scene carries the mark of its recorded loss, and the loss
// popup made again over it records nothing.
#include "popups/meta/OfferLayer.h"

#include "app/AudioUtils.h"
#include "app/MyUtils.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"
#include "popups/meta/OfferRules.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"

#include <cstdint>

namespace offers {

namespace {

constexpr int kCloseFrom = 65;
constexpr int kCloseTo = 85;

}  // namespace

const OfferConfig& superSale() {
  static const OfferConfig offer{
      "SuperLayer", "csb/super_layer.csb", "bg_1", 0, 50, kCloseFrom, kCloseTo, kSuperSaleProduct,
      nullptr, "super_buy_success", 7200, {2, 1, 0}, 300, kSuperOfferKey,
      {"super/chuzi1.png", "super/shaozi2.png", "super/300.png", "super/tili2.png"},
      false};
  return offer;
}

const OfferConfig& specialSale() {
  static const OfferConfig offer{
      "SpecialOffer", "csb/special_layer.csb", "bg2_1", 0, 45, kCloseFrom, kCloseTo, kSpecialSaleProduct,
      "Special_Tap", "spring_buy_success", 10800, {2, 2, 1}, 3000, kEasterOfferKey,
      {"super/zshaozi2.png", "super/zchuizi2.png", "super/zcaiqiu1.png", "super/1000.png", "super/3tili.png"},
      true};
  return offer;
}

}  // namespace offers

namespace {

constexpr const char* kOpenSound = "music/pack_open.mp3";
constexpr std::uint8_t kLossDimOpacity = 100;

}  // namespace

OfferLayer* OfferLayer::create(const offers::OfferConfig& offer) { return engine::createWith<OfferLayer>(offer); }

bool OfferLayer::init(const offers::OfferConfig& offer) {
  if (!BaseLayer::init()) return false;
  offer_ = &offer;
  // Without its layout or its panel (the close button's parent) the popup would be a dim with no way out.
  if (!loadLayout(offer.layout, Fit::PopIn)) return false;
  panel = rootNode->getChildByName(offer.panel);
  if (panel == nullptr) {
    engine::log("%s: the layout \"%s\" has no \"%s\"", offer.typeName, offer.layout, offer.panel);
    return false;
  }
  AudioUtils::playSound(kOpenSound);
  initUi();
  return true;
}

void OfferLayer::initUi() {
  if (panel == nullptr) return;
  playRange(offer_->openFrom, offer_->openTo);
  onTap(panel->getChildByName<engine::ui::Widget>("Button_close"), Feedback::Popup, [this] {
    if (settle()) close();
  });
  onTap(panel->getChildByName<engine::ui::Widget>("Button_1"), Feedback::Popup, [this] { buy(); });
}

void OfferLayer::close() {
  if (closing_) return;
  closing_ = true;
  settle();
  if (offer_->closeClearsRewarding) holdRewarding(false);
  playClosing(offer_->closeFrom, offer_->closeTo, [this] { closingStep(); });
}

void OfferLayer::closingStep() {
  GameScene* level = GameScene::vorpleScene;
  if (LevelScene::gameLose && level != nullptr) {
    LevelScene::gameLose = false;
    level->addChild(MyUtils::dimPanel(engine::Director::instance().getVisibleSize(), kLossDimOpacity),
                    PopupZ::kResultDim, PopupTag::kResultDim);
    levelpopups::openLose(level);
  }
  removeFromParent();
}

SuperLayer* SuperLayer::create() { return engine::createWith<SuperLayer>(); }

bool SuperLayer::init() { return OfferLayer::init(offers::superSale()); }

SpecialOffer* SpecialOffer::create() { return engine::createWith<SpecialOffer>(); }

bool SpecialOffer::init() { return OfferLayer::init(offers::specialSale()); }
