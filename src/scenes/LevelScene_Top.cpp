// The map's top bar: the lives bar with its heart and the time to the next life, and the coin bar with its coin
// icon ("dia_sp", where the map's coin flights land) and the coin count. A tap on the lives bar opens the lives
// popup (the lives pack with no life left), one on the coin bar the coin shop; below level 9 the coin bar takes
// no taps and shows a grey plus.
#include "scenes/LevelScene.h"

#include <string>

#include "app/LifeSystem.h"
#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/PopupTags.h"
#include "scenes/TopBar.h"

namespace {

constexpr float kBarBelowTop = 60;  // the bars' centres lie this far below the window's top

// A top bar button at (x, y) on `map`, named `name`.
engine::ui::Button* makeBar(engine::Node* map, const char* name, float x, float y) {
  engine::ui::Button* bar = topbar::makeBar(name);
  bar->setPosition(x, y);
  map->addChild(bar, topbar::kBarZ);
  return bar;
}

}  // namespace

void LevelScene::initTop() {
  const float top = winSize.height - kBarBelowTop;
  livesBar = makeBar(this, "livesBar", 0, top);
  const engine::Size bar = livesBar->getContentSize();
  livesBar->setPositionX(bar.width / 1.5f);

  heartSprite = topbar::barIcon(livesBar, "level/aixin.png");
  if (heartSprite != nullptr) livesBar->addChild(heartSprite);
  topbar::addSign(livesBar, 0);
  MyUtils::onRelease2(livesBar, [this] {
    propshow = true;
    metapopups::openLives(this);
  });
  // The count sits on the heart; without the heart it is left out (the timers skip a null label).
  livesLabel = heartSprite != nullptr ? topbar::label("5") : nullptr;
  if (livesLabel != nullptr) {
    const engine::Size heart = heartSprite->getContentSize();
    if (heartSprite->getScale() != 0) livesLabel->setScale(1 / heartSprite->getScale());
    livesLabel->setPosition(heart.width / 2, heart.height / 2 + 5);
    heartSprite->addChild(livesLabel, 10);
  }
  livesTimeLabel = topbar::addCount(livesBar, "Full");

  coinBar = makeBar(this, "coinBar", winSize.width - bar.width / 1.5f, top);
  topbar::addCoinIcon(coinBar);
  engine::Sprite* coinAdd = topbar::addSign(coinBar, -2);
  MyUtils::onRelease2(coinBar, [this] {
    propshow = true;
    metapopups::openCoinShop(this, PopupZ::kPopup, PopupTag::kCoinShop);
  });
  shownCoins = PropSystem::getInstance()->coin;
  coinLabel = topbar::addCount(coinBar, std::to_string(shownCoins));

  if (maxLevel < kCoinShopLevel) {
    coinBar->setTouchEnabled(false);
    if (coinAdd != nullptr) coinAdd->setTexture(topbar::kGreyAdd);
  } else {
    coinBar->setTouchEnabled(true);
    glowOnce(coinBar, "first-show-shop");
  }
  updata(0);
}
