// The result popups' top bar; see ResultTopBar.h.
#include "popups/level/ResultTopBar.h"

#include "app/BaseLayer.h"
#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/RewardTable.h"
#include "popups/meta/TaskModel.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"
#include "scenes/TopBar.h"

#include <string>

namespace resultbar {

namespace {

constexpr int kBarZ = 10;
constexpr int kChestZ = 2;
constexpr int kMarkZ = 10;
constexpr int kLastTaskLessLevel = 5;        // levels up to 5 show no task bar
constexpr int kFirstCoinShopMaxLevel = 8;    // the coin bar opens the shop from "maxlevel" 8 on
constexpr engine::Color4B kTextColour{152, 26, 29, 255};

// Returns before touching bars when the goal cannot be read, so the task fields keep their
// defaults and build() still adds the coin bar.
void buildTaskBar(BaseLayer* popup, bool markComplete, int task, const engine::Size& window, Bars& bars) {
  int goal = 0;
  if (!rewards::readTaskGoal(task, &goal)) return;  // logged; no bar
  engine::ui::Button* bar = topbar::makeBar("task_bar");
  const engine::Size size = bar->getContentSize();
  // A bar 240 wide gets x 160, two thirds of its width in from the left; its height uses the same
  // formula as the coin bar's, which keeps the two level when their pictures are equally tall.
  bar->setPosition(size.width / 1.5f, window.height - size.height * 1.5f);
  popup->addChild(bar, kBarZ);
  bars.taskBar = bar;
  bars.taskGoal = goal;
  bars.taskProgress = engine::KeyValueStore::instance().getInt(tasks::progressKey(task), 0);

  const std::string icon = "task/yuansu" + std::to_string(task) + "_2.png";
  // A frame of a loaded sheet, or else the picture file: the icons ship as both.
  if (engine::Sprite* sprite = engine::Sprite::create(icon)) {
    sprite->setPosition(0, size.height * 0.5f + 5);
    bar->addChild(sprite);
    bars.taskIcon = sprite;
  }
  if (engine::Sprite* chest = engine::Sprite::createWithSpriteFrameName("task/xiangzi.png")) {
    chest->setPosition(size.width, size.height * 0.5f);
    bar->addChild(chest, kChestZ, "xiangzi");
  }
  bars.taskLabel = topbar::addCount(bar, std::to_string(bars.taskProgress) + "/" + std::to_string(goal), kTextColour);
  // The mark hangs on the icon, so it needs one; progress 30 with goal 30 shows it, 29 does not.
  if (markComplete && bars.taskIcon != nullptr && bars.taskProgress == goal) {
    if (engine::Armature* mark = engine::Armature::create("candygou")) {
      const engine::Size iconSize = bars.taskIcon->getContentSize();
      mark->setPosition(iconSize.width * 0.75f, iconSize.height * 0.25f);
      mark->getAnimation()->playWithIndex(0);
      // As the icon's child, the mark is placed in the icon's coordinates and follows the bar when
      // fitToWindow() scales it.
      bars.taskIcon->addChild(mark, kMarkZ);
    }
  }
}

// Must run after addCoinBar(), since it looks the plus sign up by name among the bar's children.
// With no stored "maxlevel" the default 1 turns taps off.
void gateCoinBar(BaseLayer* popup, engine::ui::Button* bar) {
  if (engine::KeyValueStore::instance().getInt("maxlevel", 1) < kFirstCoinShopMaxLevel) {
    bar->setTouchEnabled(false);
    if (auto* sign = dynamic_cast<engine::Sprite*>(bar->getChildByName("add"))) sign->setTexture(topbar::kGreyAdd);
    return;
  }
  popup->onTap(bar, BaseLayer::Feedback::Plain2,
               [popup] { metapopups::openCoinShop(popup, PopupZ::kPopup, PopupTag::kCoinShop); });
}

}  // namespace

// Neither gates taps nor scales the bar; build() does both afterwards. The returned shownCoins is
// the wallet's count at this moment and matches the label's text, so a counter can step on from
// it.
CoinBar addCoinBar(BaseLayer* popup, const engine::Color4B& colour) {
  const engine::Size window = engine::Director::instance().getVisibleSize();
  CoinBar coins;
  engine::ui::Button* bar = topbar::makeBar("coin_bar");
  const engine::Size size = bar->getContentSize();
  bar->setPosition(window.width - 170, window.height - size.height * 1.5f);
  popup->addChild(bar, kBarZ);
  coins.bar = bar;
  if (engine::Sprite* coin = topbar::barIcon(bar, topbar::kCoinIcon)) bar->addChild(coin, 1, "sp_jinbi");
  topbar::addSign(bar, -2);
  coins.shownCoins = PropSystem::getInstance()->coin;
  coins.label = topbar::addCount(bar, std::to_string(coins.shownCoins), colour);
  return coins;
}

// Call it once, after the bars are placed: it works from their current positions, so a second call
// would shrink the distances again. Either bar may be null.
void fitToWindow(engine::ui::Button* left, engine::ui::Button* coinBar) {
  const float k = MyUtils::widthFactor();
  if (k >= 1) return;
  if (left != nullptr) {
    left->setScale(k);
    left->setPositionX(left->getPositionX() * k);
  }
  if (coinBar == nullptr) return;
  const float width = engine::Director::instance().getVisibleSize().width;
  coinBar->setScale(k);
  const float x = coinBar->getPositionX();
  // Shrinks the distance to the right edge by k: in a window 600 wide with k 0.8, x 430 becomes
  // 430 + 170 x 0.2 = 464, so 170 points from the edge become 136.
  coinBar->setPositionX(x + (width - x) * (1 - k));
}

// Level 6 is the first that can show the bar; a stored index that is not a task's hides it at
// every level.
bool showsTaskBar(int taskIndex, int level) { return tasks::isTaskIndex(taskIndex) && level > kLastTaskLessLevel; }

Bars build(BaseLayer* popup, bool markComplete) {
  Bars bars;
  const engine::Size window = engine::Director::instance().getVisibleSize();
  const int task = tasks::storedIndex();
  if (showsTaskBar(task, LevelScene::curLevel)) buildTaskBar(popup, markComplete, task, window, bars);
  const CoinBar coins = addCoinBar(popup, kTextColour);
  bars.coinBar = coins.bar;
  bars.coinLabel = coins.label;
  bars.shownCoins = coins.shownCoins;
  gateCoinBar(popup, coins.bar);
  // Comes last because it rescales from the positions the builders have set.
  fitToWindow(bars.taskBar, bars.coinBar);
  return bars;
}

}  // namespace resultbar
