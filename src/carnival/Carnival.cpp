// The event map scene; see Carnival.h. This file holds the scene's set-up in its fixed order (the live-scene
// pointers, the event mode, the curtain and the music, the day rule, the screen, the boxes, the coin counter and the
// video observer), the screen's counts (the countdown, the tickets, the coins) and the way back to the level map.
#include "carnival/Carnival.h"

#include <string>

#include "app/AudioUtils.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "app/TimeRecorder.h"
#include "carnival/CarnivalExitLayer.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/notification.h"
#include "engine/widgets.h"
#include "scenes/GameScene.h"
#include "scenes/JumpScene.h"
#include "scenes/LevelScene.h"
#include "scenes/SceneFactory.h"
#include "scenes/SceneRules.h"
#include "scenes/StartScene.h"

int Carnival::g_curLevel = 1;
bool Carnival::m_isPlay = false;
bool Carnival::m_playNext = false;
bool Carnival::m_isfree = false;

namespace {

constexpr int kBlockerZ = 2000;   // the touch blocker over the whole screen
constexpr int kExitPopupZ = 100;  // the exit confirmation on the event map

constexpr float kCoinTick = 0.05f;  // seconds between two steps of the coin counter
constexpr float kCountdownTick = 1.0f;
constexpr const char* kCoinTickKey = "Carnival::updataCoin";
constexpr const char* kCountdownKey = "Carnival::countdown";

}  // namespace

engine::Scene* Carnival::createScene() { return scenes::sceneWith<Carnival>("Carnival"); }

Carnival::~Carnival() { engine::NotificationCenter::instance().removeObserver(this, "VideoCallback"); }

bool Carnival::init() {
  if (!Layer::init()) return false;
  tips = Tips{};

  StartScene::mystartScene = nullptr;
  LevelScene::myLevelScene = nullptr;
  GameScene::vorpleScene = nullptr;
  GameScene::g_sceneType = GameScene::kEventLevel;

  JumpScene::enterUi(this);
  AudioUtils::playGameMusic();

  initData();
  initUi();
  initGift();
  addTouchListen();

  schedule([this](float dt) { updataCoin(dt); }, kCoinTickKey, kCoinTick);
  engine::NotificationCenter::instance().addObserver(this, "VideoCallback", [this](engine::Ref*) {
    if (SDKUtil::getInstance()->videoType == videoCarnivalRetry) onVideoAnswer();
  });
  return true;
}

void Carnival::initData() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  carnivalrules::DayFacts facts;
  facts.sameDay = TimeRecorder::isSameDate(carnivalrules::kDateKey);
  facts.storedLevel = store.getInt(carnivalrules::kLevelKey, carnivalrules::kFirstLevel);
  facts.storedTickets = store.getInt(carnivalrules::kTicketKey, carnivalrules::kStoredTickets);
  facts.inRun = m_isPlay;
  if (carnivalrules::progressFromStored(facts.storedLevel) != facts.storedLevel) {
    engine::log("Carnival: \"%s\" %d is no progress; it reads as level %d", carnivalrules::kLevelKey, facts.storedLevel,
                carnivalrules::kFirstLevel);
  }

  const carnivalrules::Day day = carnivalrules::dayRule(facts);
  {
    // The refill and the progress belong together: one write.
    engine::KeyValueStore::WriteScope one;
    if (day.refill) {
      TimeRecorder::recordCurrentDate(carnivalrules::kDateKey);
      store.setInt(carnivalrules::kTicketKey, day.tickets);
    }
    if (day.writeLevel) store.setInt(carnivalrules::kLevelKey, day.count);
  }
  if (day.endsRun) {
    engine::log("Carnival: a new day ends the run; it starts again at level %d", day.count);
    m_isPlay = false;
    m_playNext = false;
    m_isfree = false;
  }
  progress.count = day.count;
  progress.ticketsShown = day.ticketsShown;

  const std::time_t now = engine::clock::now();
  midnight = carnivalrules::nextMidnight(engine::clock::localTime(now));
  progress.secondsLeft = carnivalrules::secondsLeft(midnight, now);
}

void Carnival::initUi() {
  touchBlocker = engine::ui::Panel::create();
  touchBlocker->setContentSize(engine::Director::instance().getWinSize());
  touchBlocker->setOpacity(0);
  touchBlocker->setTouchEnabled(false);
  addChild(touchBlocker, kBlockerZ);

  loadLayout();
  progress.coinsShown = PropSystem::getInstance()->coin;
  showCounts();
  schedule([this](float dt) { updateCountdown(dt); }, kCountdownKey, kCountdownTick);

  carnivalrules::MapFacts facts;
  facts.count = progress.count;
  facts.inRun = m_isPlay;
  facts.playNext = m_playNext;
  facts.curLevel = g_curLevel;
  facts.ticketsShown = progress.ticketsShown;
  facts.freeUsed = m_isfree;
  view = carnivalrules::mapView(facts);

  initTop();
  initBtn();
  initMarks();
  if (view.retryLook) hasVideo(SDKUtil::getInstance()->hasVideo() ? 1 : 0);
}

void Carnival::showCounts() {
  if (ui.countdown != nullptr) ui.countdown->setString(carnivalrules::countdownText(progress.secondsLeft));
  if (ui.tickets != nullptr) ui.tickets->setString("x" + std::to_string(progress.ticketsShown));
  if (ui.coinLabel != nullptr) ui.coinLabel->setString(std::to_string(progress.coinsShown));
}

void Carnival::updateCountdown(float) {
  // Read from the clock each time, so that the count stays right across a clock change and a stay in the
  // background, and stops at 0 once midnight has passed.
  progress.secondsLeft = carnivalrules::secondsLeft(midnight, engine::clock::now());
  if (ui.countdown != nullptr) ui.countdown->setString(carnivalrules::countdownText(progress.secondsLeft));
}

void Carnival::updataCoin(float) {
  const int next = scenes::coinStep(progress.coinsShown, PropSystem::getInstance()->coin);
  if (next == progress.coinsShown) return;
  progress.coinsShown = next;
  if (ui.coinLabel != nullptr) ui.coinLabel->setString(std::to_string(next));
}

void Carnival::close() {
  if (leaving.started) {
    engine::log("Carnival: the event map is leaving already");
    return;
  }
  if (m_isPlay && progress.count < carnivalrules::kRunComplete) {
    if (ui.close != nullptr) ui.close->setTouchEnabled(true);
    CarnivalExitLayer* exit = CarnivalExitLayer::create();
    if (exit == nullptr || !exit->openOn(this, kExitPopupZ)) engine::log("Carnival: the exit confirmation cannot open");
    return;
  }
  markLeaving();
  JumpScene::leaveTo(LevelScene::createScene);
}

void Carnival::markLeaving() {
  leaving.started = true;
  leaving.retryAsked = false;
}
