// The map scene: the game-flow statics at their values when the library is loaded, the scene factory, the set-up
// in its order, the background with the level map, and the parts the map's buttons, timers and back key fill in
// later. The top bar, the first-show choice and the overlays are in LevelScene_*.cpp.
#include "scenes/LevelScene.h"

#include <cstdlib>

#include "app/AudioUtils.h"
#include "app/DesignSize.h"
#include "app/SDKUtil.h"
#include "carnival/Carnival.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/TaskModel.h"
#include "scenes/GameScene.h"
#include "scenes/JumpScene.h"
#include "scenes/LevelScroll.h"
#include "scenes/MapRules.h"
#include "scenes/SceneFactory.h"
#include "scenes/StartScene.h"

int LevelScene::curLevel = 1;
bool LevelScene::g_bringBoots[3] = {false, false, false};
int LevelScene::freeBoots = 0;
bool LevelScene::playNext = false;
bool LevelScene::unlockNew = false;
bool LevelScene::gameLose = false;
bool LevelScene::g_gameRate = false;
bool LevelScene::rewarding = false;
bool LevelScene::propshow = false;
int LevelScene::managelayer = 0;
int LevelScene::cur_task_num = 0;
LevelScene* LevelScene::myLevelScene = nullptr;

namespace {

constexpr int kShieldZ = 2000;
constexpr int kBackgroundZ = -1000;
constexpr float kMapScale = 0.78f;     // the level map's scale on a 720-wide window
constexpr int kBannerPreLevel = 0;     // the banner placement hidden on the map
constexpr int kVideoCoinsLevel = 15;   // above it the video-for-coins button shows when a video is ready
constexpr int kTaskTipIndex = 4;       // above this task index the task tutorial counts as seen

// The rank-mode correction of the progress keys, written back where it changed anything.
void correctRankKeys() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  maprules::RankKeys stored;
  stored.maxLevel = store.getInt("maxlevel", 1);
  stored.rankMap = store.getInt("rank_map", -1);
  stored.rankLevel = store.getInt("rank_level", 1);
  const maprules::RankKeys corrected = maprules::rankCorrection(stored, [] { return std::rand(); });
  if (corrected.maxLevel != stored.maxLevel) store.setInt("maxlevel", corrected.maxLevel);
  if (corrected.rankMap != stored.rankMap) store.setInt("rank_map", corrected.rankMap);
  if (corrected.rankLevel != stored.rankLevel) store.setInt("rank_level", corrected.rankLevel);
}

}  // namespace

engine::Scene* LevelScene::createScene() { return scenes::sceneWith<LevelScene>("LevelScene"); }

bool LevelScene::init() {
  if (!Layer::init()) return false;
  SDKUtil* bridge = SDKUtil::getInstance();
  bridge->hideBanner(kBannerPreLevel);
  bridge->getNetworkTime();

  StartScene::mystartScene = nullptr;
  GameScene::vorpleScene = nullptr;
  Carnival::m_isPlay = false;
  Carnival::m_playNext = false;
  GameScene::g_sceneType = 0;
  myLevelScene = this;
  propshow = false;
  ++managelayer;
  tipSprite = nullptr;
  taskProgress = 0;
  taskGoal = 999;
  taskOldProgress = 0;
  taskIndex = 1;

  winSize = engine::Director::instance().getWinSize();
  correctRankKeys();
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  const int stored = store.getInt("maxlevel", 1);
  maxLevel = curLevel = maprules::mapMaxLevel(stored);
  if (maxLevel != stored) engine::log("map: \"maxlevel\" %d is outside 1..1751; the map shows %d", stored, maxLevel);

  AudioUtils::playLevelMusic();

  touchShield = engine::ui::Panel::create();
  touchShield->setName("touchShield");
  touchShield->setContentSize(winSize);
  touchShield->setOpacity(0);
  touchShield->setTouchEnabled(false);
  addChild(touchShield, kShieldZ);

  initTop();
  initJnh();
  initButtonLeft();
  initButtonRight();
  initScroll();
  initSetting();

  if (maxLevel > kVideoCoinsLevel && bridge->hasVideo()) hasVideo(1);
  if (tasks::storedIndex() > kTaskTipIndex) store.setBool("task_frist_tip", true);

  chooseFirstShow();

  const float W = winSize.width;
  if (W < design::kWidth) {
    const float s = W / design::kWidth;
    if (spinButton != nullptr) spinButton->setScale(s);
    if (dailyButton != nullptr) dailyButton->setScale(s);
    coinBar->setScale(s);
    coinBar->setPositionX(coinBar->getPositionX() + (W - coinBar->getPositionX()) * (1 - s));
    livesBar->setScale(s);
    livesBar->setPositionX(livesBar->getPositionX() * s);
  }

  schedule([this](float dt) { updata(dt); }, "updata", 1.0f);
  schedule([this](float dt) { updataCoin(dt); }, "updataCoin", 0.05f);
  JumpScene::enterUi(this);

  backKeys = engine::EventListenerKeyboard::create();
  backKeys->onKeyReleased = [this](engine::KeyCode code, engine::Event* event) { onKeyReleased(code, event); };
  engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(backKeys, this);
  return true;
}

void LevelScene::onEnter() {
  Layer::onEnter();
  JumpScene::releaseUnuserCache();
}

void LevelScene::initScroll() {
  const float W = winSize.width;
  if (engine::Sprite* background = engine::Sprite::create("level/bg1.png")) {
    background->setPosition(winSize.width / 2, winSize.height / 2);
    background->setScale(W > design::kWidth ? 2 * W / design::kWidth : 2);
    addChild(background, kBackgroundZ);
  }
  levelScroll = LevelScroll::create();
  if (levelScroll == nullptr) return;
  addChild(levelScroll, 0);
  levelScroll->setAnchorPoint(engine::Vec2(0.5f, 0));
  levelScroll->setScale(kMapScale * W / design::kWidth);
}

void LevelScene::holdShield(bool on) {
  if (on) {
    ++shieldHolders_;
  } else if (shieldHolders_ > 0) {
    --shieldHolders_;
  }
  if (touchShield != nullptr) touchShield->setTouchEnabled(shieldHolders_ > 0);
}
