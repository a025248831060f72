// The one-time offers; see OfferRules.h.
#include "popups/meta/OfferRules.h"

#include "app/SDKUtil.h"
#include "engine/kvstore.h"
#include "engine/widgets.h"
#include "scenes/LevelScene.h"

namespace offers {

// Two stored flags decide both whether a one-time product may be sold and what the map's button
// becomes. They are read afresh on each call, so a credited purchase counts at once.
Bought bought() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  return {store.getBool(kSuperOfferKey, false), store.getBool(kEasterOfferKey, false)};
}

bool maySell(int product) {
  const Bought b = bought();
  if ((product == kSuperSaleProduct && b.super) || (product == kSpecialSaleProduct && b.easter)) return false;
  const bool oneTime = product == kSuperSaleProduct || product == kSpecialSaleProduct;
  // The flag is stored only at the success answer, so until then this wait is what blocks a second
  // purchase.
  return !(oneTime && SDKUtil::getInstance()->isWaitingFor(product));
}

MapButton mapButtonFor(Bought b) {
  if (b.super && b.easter) return MapButton::Remove;
  // With only easter true the result is Keep.
  return b.super ? MapButton::SpecialLook : MapButton::Keep;
}

void refreshMapButton() {
  LevelScene* map = LevelScene::myLevelScene;
  if (map == nullptr) return;
  auto* button = map->getChildByName<engine::ui::Button>(kMapButtonName);
  if (button == nullptr) return;
  switch (mapButtonFor(bought())) {
    case MapButton::Keep:
      return;
    case MapButton::SpecialLook:
      button->loadTextures(kSpecialLook, kSpecialLook);
      return;
    case MapButton::Remove:
      // Cleared before the removal, which may free the button, so the map keeps no dangling
      // pointer to it.
      if (map->offerButton == button) map->offerButton = nullptr;
      button->removeFromParent();
      return;
  }
}

}  // namespace offers
