// The level scene; see GameScene.h. Its set-up order is fixed: the seed, the ads, the live-scene pointers, the
// level controller with the curtain over it, the coin bar, the music, the coin counter.
#include "scenes/GameScene.h"

#include <string>

#include "app/AudioUtils.h"
#include "app/DesignSize.h"
#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "board/CarnivalGame.h"
#include "board/GameKernel.h"
#include "board/TargetUtils.h"
#include "engine/action_instant.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/JumpScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"
#include "scenes/SceneFactory.h"
#include "scenes/SceneRules.h"
#include "scenes/StartScene.h"
#include "scenes/TopBar.h"

int GameScene::g_sceneType = 0;
GameScene* GameScene::vorpleScene = nullptr;

namespace {

// The level controller's z-order on the level scene.
constexpr int kKernelZ = 2;

// The coin bar: where it stands (points from the window's right edge; its height times kBarDrop below the top)
// and how far its plus icon sits below the bar's middle.
constexpr float kBarFromRight = 170.0f;
constexpr float kBarDrop = 1.5f;
constexpr float kAddDrop = 2.0f;
// Up to this "maxlevel" the plus icon is grey.
constexpr int kGreyAddUpTo = 7;

// Seconds between two ticks of the coin counter.
constexpr float kCoinTick = 0.05f;
constexpr const char* kCoinTickKey = "GameScene::updataCoin";

}  // namespace

engine::Scene* GameScene::createScene() { return scenes::sceneWith<GameScene>("GameScene"); }

bool GameScene::init() {
  if (!Layer::init()) return false;
  engine::clock::seedRandom();
  SDKUtil* sdk = SDKUtil::getInstance();
  sdk->loadInterstitial(interLevelComplete);
  sdk->hideBanner(bannerPreLevel);
  vorpleScene = this;
  StartScene::mystartScene = nullptr;
  LevelScene::myLevelScene = nullptr;
  initUi();
  initTop();
  AudioUtils::playGameMusic();
  schedule([this](float dt) { updataCoin(dt); }, kCoinTickKey, kCoinTick);
  return true;
}

void GameScene::initUi() {
  GameKernel* kernel = g_sceneType != 0 ? CarnivalGame::create() : GameKernel::create();
  if (kernel != nullptr) addChild(kernel, kKernelZ);
  JumpScene::enterUi(this);
  if (kernel == nullptr && g_sceneType != 0) {
    // An event level that cannot be built leaves no way out of an empty scene: back to the event map, once this
    // scene runs.
    runAction(engine::CallFunc::create(
        [] { JumpScene::leaveUi(engine::CallFunc::create([] { levelpopups::showEventMap(); })); }));
  }
  if (LevelScene::curLevel <= TargetUtils::kLevelCount) SDKUtil::getInstance()->startLevel(LevelScene::curLevel);
}

void GameScene::initTop() {
  const engine::Size window = engine::Director::instance().getWinSize();
  engine::ui::Button* bar = topbar::makeBar("coinBar");
  coinBar = bar;
  const engine::Size barSize = bar->getContentSize();
  bar->setPosition(window.width - kBarFromRight, window.height - kBarDrop * barSize.height);
  addChild(bar, 0);

  topbar::addCoinIcon(bar);
  engine::Sprite* add = topbar::addSign(bar, -kAddDrop);
  bar->setTouchEnabled(false);
  MyUtils::onRelease2(bar, [this] { metapopups::openCoinShop(this, PopupZ::kPopup, PopupTag::kLevelCoinShop); });

  shownCoins = PropSystem::getInstance()->coin;
  coinLabel = topbar::addCount(bar, std::to_string(shownCoins));

  if (window.width < design::kWidth) {
    const float scale = window.width / design::kWidth;
    bar->setScale(scale);
    const float x = bar->getPosition().x;
    bar->setPositionX(x + (window.width - x) * (1 - scale));
  }
  if (engine::KeyValueStore::instance().getInt("maxlevel", 1) <= kGreyAddUpTo) {
    bar->setTouchEnabled(false);
    if (add != nullptr) add->setTexture(topbar::kGreyAdd);
  }
}

void GameScene::updataCoin(float) {
  const int next = scenes::coinStep(shownCoins, PropSystem::getInstance()->coin);
  if (next == shownCoins) return;
  shownCoins = next;
  if (coinLabel != nullptr) coinLabel->setString(std::to_string(shownCoins));
}
