// The coin shop's test world: the economy world with the shop's sheets loaded, a shop opened on the bare map (or
// the bare level scene) and played through its opening, and its rows found and brought into view for a tap.
#pragma once

#include "EconomyWorld.h"
#include "LogCapture.h"
#include "StoreWrites.h"

#include "engine/scroll_view.h"
#include "engine/sprite_frames.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/ShopLayer.h"
#include "scenes/PopupTags.h"

#include <string>

namespace economytest {

class ShopWorld : public EconomyWorld {
 protected:
  static constexpr double kOpening = 1.0;  // the opening range (45 frames) and a little more

  void SetUp() override {
    EconomyWorld::SetUp();
    for (const char* sheet : {"plist/shop.plist", "plist/life.plist"}) {
      engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    }
  }

  // A shop on a new bare map at z 500 with the map's tag, through its opening; null when it did not open.
  ShopLayer* openOnMap() {
    showMap();
    if (!metapopups::openCoinShop(map, PopupZ::kPopup, PopupTag::kCoinShop)) return nullptr;
    play(kOpening);
    return shop();
  }

  // The shop on the map, or null once it has gone.
  ShopLayer* shop() const {
    return map != nullptr ? dynamic_cast<ShopLayer*>(map->getChildByTag(PopupTag::kCoinShop)) : nullptr;
  }

  static engine::ui::ScrollView* page(const ShopLayer* shop, const char* name) {
    return shop != nullptr && shop->rootNode != nullptr
               ? dynamic_cast<engine::ui::ScrollView*>(shop->rootNode->findChild(name))
               : nullptr;
  }
  static engine::ui::ScrollView* firstPage(const ShopLayer* shop) { return page(shop, "ScrollView_1"); }
  static engine::ui::ScrollView* fullList(const ShopLayer* shop) { return page(shop, "ScrollView_2"); }

  static engine::Node* row(engine::ui::ScrollView* view, const std::string& name) {
    return view != nullptr ? view->findChild(name) : nullptr;
  }
  // Whether row `name` is there and visible; its height in the container (-1 without it).
  static bool shown(engine::ui::ScrollView* view, const std::string& name) {
    const engine::Node* found = row(view, name);
    return found != nullptr && found->isVisible();
  }
  static float rowY(engine::ui::ScrollView* view, const std::string& name) {
    const engine::Node* found = row(view, name);
    return found != nullptr ? found->getPositionY() : -1;
  }
  // The buy button of row `name`, its row scrolled to the middle of the view; null without the row.
  static engine::Node* pay(engine::ui::ScrollView* view, const std::string& name) {
    engine::Node* found = row(view, name);
    if (found == nullptr) return nullptr;
    const float middle = view->getContentSize().height / 2;
    view->setInnerContainerPosition(engine::Vec2(0, middle - found->getPositionY()));
    return found->getChildByName("Button_pay");
  }
  static bool tapPay(engine::ui::ScrollView* view, const std::string& name) { return tap(pay(view, name)); }
  static bool tapNamed(const ShopLayer* shop, const char* name) {
    return shop != nullptr && shop->rootNode != nullptr && tap(shop->rootNode->findChild(name));
  }

  // The store and the player's singletons read anew from the save folder, as a new run would, while the bare map
  // stays on the screen (the game world's reset forgets the live map: it is made live again).
  void reopenStore() {
    save.restart();
    LevelScene::myLevelScene = map;
  }

  // The picture a sprite shows ("" for none or no sprite).
  static std::string pictureOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite != nullptr ? sprite->pictureName() : "";
  }
};

}  // namespace economytest
