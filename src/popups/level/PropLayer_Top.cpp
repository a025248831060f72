// The booster purchase popup's coin bar: the top bar's coin bar on the popup, its count following the wallet a
// step every 0.05 s, and the coin shop it opens. See PropLayer.h.
#include "popups/level/PropLayer.h"

#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"
#include "scenes/TopBar.h"

#include <string>

namespace {

constexpr int kCoinBarZ = 501;
constexpr float kCoinBarFromRight = 170;  // points from the window's right edge to the bar's centre
constexpr float kSignDy = -2;             // the plus sign sits 2 points below the bar's middle
// Up to this "maxlevel" the bar takes no taps and its plus sign is grey.
constexpr int kLastShoplessLevel = 7;

}  // namespace

void PropLayer::initTop() {
  const engine::Size window = engine::Director::instance().getVisibleSize();
  coinBar = topbar::makeBar("coin_bar");
  const engine::Size bar = coinBar->getContentSize();
  coinBar->setPosition(window.width - kCoinBarFromRight, window.height - 1.5f * bar.height);
  addChild(coinBar, kCoinBarZ);
  topbar::addCoinIcon(coinBar);
  engine::Sprite* sign = topbar::addSign(coinBar, kSignDy);
  shownCoins = PropSystem::getInstance()->coin;
  coinLabel = topbar::addCount(coinBar, std::to_string(shownCoins));

  const float k = MyUtils::widthFactor();
  if (k < 1) {
    // Keeps the bar's distance from the right edge in proportion.
    coinBar->setScale(k);
    const float x = coinBar->getPositionX();
    coinBar->setPositionX(x + (window.width - x) * (1 - k));
  }

  if (engine::KeyValueStore::instance().getInt("maxlevel", 1) <= kLastShoplessLevel) {
    coinBar->setTouchEnabled(false);
    if (sign != nullptr) sign->setTexture(topbar::kGreyAdd);
    return;
  }
  onTap(coinBar, Feedback::Plain2, [this] { showShop(); });
}

void PropLayer::updataCoin(float /*dt*/) {
  const int next = proprules::shownCoinsStep(shownCoins, PropSystem::getInstance()->coin);
  if (next == shownCoins) return;
  shownCoins = next;
  if (coinLabel != nullptr) coinLabel->setString(std::to_string(shownCoins));
}

void PropLayer::showShop() {
  engine::Node* scene = GameScene::vorpleScene;
  if (scene == nullptr) scene = LevelScene::myLevelScene;
  if (scene == nullptr) {
    engine::log("PropLayer: neither a level scene nor the map is live; no coin shop");
    return;
  }
  metapopups::openCoinShop(scene, PopupZ::kShopOverBooster, PopupTag::kCoinShop);
}
