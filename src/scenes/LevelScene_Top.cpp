// The map's top bar: the lives bar with its heart and the time to the next life, and the coin bar with its coin
// icon ("dia_sp", where the map's coin flights land) and the coin count. A tap on the lives bar opens the lives
// popup (the lives pack with no life left), one on the coin bar the coin shop; below level 9 the coin bar takes
// no taps and shows a grey plus.
#include "scenes/LevelScene.h"

#include <string>

#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "engine/action_interval.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/PopupTags.h"

namespace {

constexpr const char* kBar = "level/top_tiao.png";
constexpr const char* kFont = "fonts/MIKADO.TTF";
constexpr float kFontSize = 36;
constexpr int kBarZ = 100;
constexpr float kBarBelowTop = 60;  // the bars' centres lie this far below the window's top
const engine::Color4B kBarText{152, 76, 2, 255};

// A top bar button at (x, y) on `map`, named `name`.
engine::ui::Button* makeBar(engine::Node* map, const char* name, float x, float y) {
  engine::ui::Button* bar = engine::ui::Button::create(kBar, kBar);
  bar->setName(name);
  bar->setPosition(x, y);
  map->addChild(bar, kBarZ);
  return bar;
}

// The icon at the bar's left end, scaled to the bar's height; null when its picture is missing.
engine::Sprite* barIcon(engine::ui::Button* bar, const char* picture) {
  engine::Sprite* icon = engine::Sprite::create(picture);
  if (icon == nullptr) return nullptr;
  const engine::Size size = bar->getContentSize();
  if (icon->getContentSize().height > 0) icon->setScale(size.height / icon->getContentSize().height);
  icon->setPosition(0, size.height / 2);
  return icon;
}

// The "add" sign at the bar's right end, `dy` above its middle.
engine::Sprite* addSign(engine::ui::Button* bar, float dy) {
  engine::Sprite* sign = engine::Sprite::create("level/add.png");
  if (sign == nullptr) return nullptr;
  const engine::Size size = bar->getContentSize();
  sign->setPosition(size.width - sign->getContentSize().width / 2, size.height / 2 + dy);
  bar->addChild(sign, 2, "add");
  return sign;
}

engine::Label* barLabel(const std::string& text) {
  return engine::Label::createWithTTF(text, kFont, kFontSize);
}

}  // namespace

void LevelScene::initTop() {
  const float top = winSize.height - kBarBelowTop;
  livesBar = makeBar(this, "livesBar", 0, top);
  const engine::Size bar = livesBar->getContentSize();
  livesBar->setPositionX(bar.width / 1.5f);

  heartSprite = barIcon(livesBar, "level/aixin.png");
  if (heartSprite != nullptr) livesBar->addChild(heartSprite);
  addSign(livesBar, 0);
  MyUtils::onRelease2(livesBar, [this] {
    propshow = true;
    const int lives = engine::KeyValueStore::instance().getInt("life", 5);
    metapopups::openLives(this, lives == 0);
  });
  livesLabel = barLabel("5");
  if (livesLabel != nullptr && heartSprite != nullptr) {
    const engine::Size heart = heartSprite->getContentSize();
    if (heartSprite->getScale() != 0) livesLabel->setScale(1 / heartSprite->getScale());
    livesLabel->setPosition(heart.width / 2, heart.height / 2 + 5);
    heartSprite->addChild(livesLabel, 10);
  }
  livesTimeLabel = barLabel("Full");
  if (livesTimeLabel != nullptr) {
    livesTimeLabel->setTextColor(kBarText);
    livesTimeLabel->setPosition(bar.width / 2, bar.height / 2);
    livesBar->addChild(livesTimeLabel, 10);
  }

  coinBar = makeBar(this, "coinBar", winSize.width - bar.width / 1.5f, top);
  if (engine::Sprite* coin = barIcon(coinBar, "level/jinbi.png")) coinBar->addChild(coin, 1, "dia_sp");
  engine::Sprite* coinAdd = addSign(coinBar, -2);
  MyUtils::onRelease2(coinBar, [this] {
    propshow = true;
    metapopups::openCoinShop(this, PopupTag::kCoinShop);
  });
  shownCoins = PropSystem::getInstance()->coin;
  coinLabel = barLabel(std::to_string(shownCoins));
  if (coinLabel != nullptr) {
    coinLabel->setTextColor(kBarText);
    coinLabel->setPosition(bar.width / 2, bar.height / 2);
    coinBar->addChild(coinLabel, 10);
  }

  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  if (maxLevel < kCoinShopLevel) {
    coinBar->setTouchEnabled(false);
    if (coinAdd != nullptr) coinAdd->setTexture("level/add_hui.png");
  } else {
    coinBar->setTouchEnabled(true);
    if (store.getBool("first-show-shop", true)) {
      store.setBool("first-show-shop", false);
      if (engine::Sprite* glow = engine::Sprite::create("quit/guang23.png")) {
        glow->setName("first-show-shop");
        glow->setPosition(bar.width / 2, bar.height / 2);
        glow->setScale(0.4f);
        coinBar->addChild(glow, -1);
        glow->runAction(engine::Sequence::create(engine::RotateBy::create(4, 300), engine::FadeOut::create(0.3f)));
      }
    }
  }
  updata(0);
}
