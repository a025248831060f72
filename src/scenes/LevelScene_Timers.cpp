// The map's two timers: the lives display (every 1 s: the count, the time to the next life or what is left of an
// unlimited-lives period, and the lives bar's lock once no life can be bought) and the coin counter (every 0.05 s:
// the shown coins towards the wallet's, then the automatic popups).
#include "scenes/LevelScene.h"

#include <string>

#include "app/LifeSystem.h"
#include "app/PropSystem.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "scenes/MapTimerRules.h"
#include "scenes/SceneRules.h"
#include "scenes/TopBar.h"

namespace {

constexpr const char* kHeart = "level/aixin.png";
constexpr const char* kUnlimitedHeart = "level/aixin2.png";

}  // namespace

void LevelScene::updata(float) {
  const maptimers::LivesFacts facts = maptimers::livesNow();
  const maptimers::LivesDisplay shown = maptimers::livesDisplay(facts);

  const char* heart = shown.unlimited ? kUnlimitedHeart : kHeart;
  if (heartSprite != nullptr && heartSprite->pictureName() != heart) heartSprite->setTexture(heart);
  if (livesLabel != nullptr) {
    livesLabel->setVisible(!shown.unlimited);
    if (!shown.unlimited) livesLabel->setString(std::to_string(facts.lives));
  }
  if (livesTimeLabel != nullptr && !shown.keepTime) livesTimeLabel->setString(shown.time);
  if (shown.lock && livesBar != nullptr && livesBar->isTouchEnabled()) {
    livesBar->setTouchEnabled(false);
    if (auto* plus = dynamic_cast<engine::Sprite*>(livesBar->getChildByName("add"))) plus->setTexture(topbar::kGreyAdd);
  }
}

void LevelScene::updataCoin(float) {
  const int next = scenes::mapCoinStep(shownCoins, PropSystem::getInstance()->coin);
  if (next != shownCoins) {
    shownCoins = next;
    if (coinLabel != nullptr) coinLabel->setString(std::to_string(shownCoins));
  }
  openAutomaticPopup();
}
