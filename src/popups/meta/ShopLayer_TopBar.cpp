// The coin shop's top bar: the coin counter climbing to the wallet's coins (never down, and without the coins a
// running display has yet to hand over) and the lives with their timer, by the map's rules for both. See
// ShopLayer.h.
#include "popups/meta/ShopLayer.h"

#include "app/PropSystem.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "scenes/MapTimerRules.h"
#include "scenes/SceneRules.h"

#include <string>

namespace {

constexpr const char* kHeart = "level/aixin.png";
constexpr const char* kUnlimitedHeart = "level/aixin2.png";

}  // namespace

void ShopLayer::updataTime(float /*dt*/) {
  const maptimers::LivesFacts facts = maptimers::livesNow();
  const maptimers::LivesDisplay shown = maptimers::livesDisplay(facts);
  const char* picture = shown.unlimited ? kUnlimitedHeart : kHeart;
  if (heart != nullptr && heart->pictureName() != picture) heart->setTexture(picture);
  if (lifeCountText != nullptr) {
    lifeCountText->setVisible(!shown.unlimited);
    if (!shown.unlimited) lifeCountText->setString(std::to_string(facts.lives));
  }
  if (lifeTimerText != nullptr && !shown.keepTime) lifeTimerText->setString(shown.time);
}

void ShopLayer::updataCoin(float /*dt*/) {
  const int next = scenes::coinStepByOnes(shownCoins, PropSystem::getInstance()->coin - heldCoins_);
  if (next == shownCoins) return;
  shownCoins = next;
  if (coinText != nullptr) coinText->setString(std::to_string(shownCoins));
}
