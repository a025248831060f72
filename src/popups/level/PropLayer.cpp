// The booster purchase popup's two forms: the layout each form loads with its opening and closing ranges, the
// close button and the coin purchases. See PropLayer.h.
#include "popups/level/PropLayer.h"

#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "engine/kvstore.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "scenes/LevelScene.h"

#include <optional>
#include <string>
#include <utility>

namespace {

constexpr float kCoinTick = 0.05f;  // seconds between two steps of the coin counter
constexpr const char* kCoinTimer = "prop_coin";

// What the two forms' layouts and events are called, and their timeline ranges.
struct FormLayout {
  const char* file;
  int openingEnd;         // the opening plays frames 0..openingEnd
  int closingFrom;        // the close plays closingFrom..closingTo
  int closingTo;
  const char* shownEvent;   // + the tool index
  const char* boughtEvent;  // + the tool index
  const char* toolPicture;  // + the tool index + 1 + ".png"
  const char* packNode;     // the pack picture with its "Sprite"
};

constexpr FormLayout kInLevelLayout{"csb/prop_layer_2.csb", 45, 55, 75, "prop_show_", "prop_buy_", "prop/tool_", "libao"};
constexpr FormLayout kPreLevelLayout{"csb/prop_layer.csb",   50, 60, 80, "out_prop_show_", "prop_buy_out_",
                                     "prop/out_tool_",       "out_libao"};

const FormLayout& layoutOf(proprules::Form form) {
  return form == proprules::Form::InLevel ? kInLevelLayout : kPreLevelLayout;
}

// Shows `picture` on a picture node of the layout (an image or a sprite); nothing for null names or nodes.
void showPicture(engine::Node* node, const char* picture) {
  if (node == nullptr || picture == nullptr) return;
  if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) {
    image->loadTexture(picture);
  } else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
    sprite->setTexture(picture);
  } else {
    engine::log("PropLayer: \"%s\" shows no picture", node->getName().c_str());
  }
}

void showButtonPicture(engine::ui::Button* button, const char* picture) {
  if (button == nullptr || picture == nullptr) return;
  button->loadTextureNormal(picture);
  button->loadTexturePressed(picture);
}

engine::Node* childOf(engine::Node* parent, const char* name) {
  return parent != nullptr ? parent->getChildByName(name) : nullptr;
}

}  // namespace

PropLayer* PropLayer::create() { return engine::createWith<PropLayer>(); }

bool PropLayer::init() {
  if (!BaseLayer::init()) return false;
  setName(kName);
  purchaseCallback = nullptr;
  toolIndex = 0;
  observeVideo([this](engine::Ref* sender) { videoResult(sender); });
  return true;
}

void PropLayer::setTools(int tool) {
  if (!build(proprules::Form::InLevel, tool)) return;
  onTap(panel->getChildByName<engine::ui::Widget>("Button_1"), Feedback::Popup, [this] { buyWithCoins(1); });
  onTap(panel->getChildByName<engine::ui::Widget>("Button_3"), Feedback::Popup, [this] { buyGiftPack(); });
  hasVideo(SDKUtil::getInstance()->hasVideo() ? 1 : 0);
}

void PropLayer::setTools(int slot, std::function<void(int)> purchased) {
  if (!build(proprules::Form::PreLevel, slot)) return;
  purchaseCallback = std::move(purchased);
  onTap(panel->getChildByName<engine::ui::Widget>("Button_1"), Feedback::Popup, [this] { buyWithCoins(1); });
  onTap(panel->getChildByName<engine::ui::Widget>("Button_3"), Feedback::Popup, [this] { buyWithCoins(3); });
  hasVideo(SDKUtil::getInstance()->hasVideo() ? 1 : 0);
}

bool PropLayer::build(proprules::Form form, int tool) {
  const FormLayout& look = layoutOf(form);
  if (!proprules::validTool(tool)) {
    engine::log("PropLayer: no booster %d to sell", tool);
    giveUp();
    return false;
  }
  form_ = form;
  toolIndex = tool;
  initTop();
  schedule([this](float dt) { updataCoin(dt); }, kCoinTimer, kCoinTick);
  if (!loadLayout(look.file, Fit::PopIn) || (panel = rootNode->getChildByName("bg")) == nullptr) {
    engine::log("PropLayer: \"%s\" has no bg; the popup cannot be used", look.file);
    giveUp();
    return false;
  }
  playRange(0, look.openingEnd);
  onTap(panel->getChildByName<engine::ui::Widget>("Button_2"), Feedback::Popup, [this] { close(); });

  SDKUtil::getInstance()->addUserEvent("bonus", (look.shownEvent + std::to_string(tool)).c_str());
  showPicture(panel->getChildByName("tool"), (look.toolPicture + std::to_string(tool + 1) + ".png").c_str());

  const proprules::PriceArt art = proprules::priceArt(form, tool);
  auto* buyOne = panel->getChildByName<engine::ui::Button>("Button_1");
  auto* buyPack = panel->getChildByName<engine::ui::Button>("Button_3");
  engine::Node* pack = panel->getChildByName(look.packNode);
  showButtonPicture(buyOne, art.buyOne);
  showButtonPicture(buyPack, art.buyPack);
  showPicture(childOf(pack, "Sprite"), art.packBadge);
  showPicture(pack, art.pack);
  showPicture(childOf(buyPack, "Sprite"), art.buyPackBadge);
  showPicture(panel->getChildByName("biaoti"), art.title);
  return true;
}

void PropLayer::giveUp() {
  settle();
  scheduleOnce([this](float) { removeFromParent(); }, 0, "prop_give_up");
}

void PropLayer::close() {
  const bool inLevel = form_ == proprules::Form::InLevel;
  // The in-level close waits for the level's reward and transition animations.
  if (inLevel && LevelScene::rewarding) return;
  if (!settle()) return;
  const FormLayout& look = layoutOf(form_);
  if (!inLevel) {
    playClosing(look.closingFrom, look.closingTo);
    return;
  }
  holdRewarding(true);
  playClosing(look.closingFrom, look.closingTo, [this] {
    holdRewarding(false);
    removeFromParent();
  });
}

void PropLayer::buyWithCoins(int amount) {
  SDKUtil* sdk = SDKUtil::getInstance();
  sdk->addUserEvent("bonus", (layoutOf(form_).boughtEvent + std::to_string(toolIndex)).c_str());
  const std::optional<int> price = proprules::price(form_, toolIndex, amount);
  if (!price) return;
  PropSystem* wallet = PropSystem::getInstance();
  if (wallet->coin < *price) {
    showShop();
    return;
  }
  if (!settle()) return;
  {
    engine::KeyValueStore::WriteScope oneWrite;
    wallet->coin -= *price;
    if (form_ == proprules::Form::InLevel) {
      wallet->addTool(toolIndex, amount);
    } else {
      wallet->addOutTool(toolIndex, amount);
    }
    wallet->SaveData();
  }
  sdk->FireSpendCurrency(proprules::spendName(form_, toolIndex), "coin", *price);
  // The callback may close what holds the popup; the popup stays alive until it has left.
  engine::RefPtr<PropLayer> self(this);
  if (purchaseCallback) purchaseCallback(toolIndex);
  removeFromParent();
}
