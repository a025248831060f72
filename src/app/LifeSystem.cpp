// The lives; see LifeSystem.h.
#include "app/LifeSystem.h"

#include "app/LifeCatchUp.h"
#include "app/SaturatingAdd.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/log.h"

#include <algorithm>

// Keeps the count of lives in step with real time. The constructor loads the saved state, init
// catches up from the last checkpoint and then starts the one-second tick, and each return to the
// foreground runs the same catch-up. Stored "life" is the value that counts and the member a copy,
// so the tick rereads the store before deciding. timeNow serves both modes, as seconds into a
// regeneration step or into an unlimited period, and isTimeOne tells which.
LifeSystem* LifeSystem::_instance = nullptr;

namespace {

constexpr const char* kTimer = "LifeSystem.tick";

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

lifeclock::Moment momentNow() {
  const std::tm local = engine::clock::localTime(engine::clock::now());
  // std::tm counts years from 1900 and months from 0, so tm_year 125 with tm_mon 0 becomes 2025,
  // month 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace

LifeSystem* LifeSystem::getInstance() {
  if (_instance != nullptr) return _instance;
  auto* lives = new LifeSystem();
  if (!lives->init()) {
    delete lives;
    return nullptr;
  }
  // Recorded only after init succeeds, so a failed attempt leaves null behind and the next call
  // tries again.
  _instance = lives;
  return _instance;
}

void LifeSystem::purgeInstance() {
  if (_instance == nullptr) return;
  // The timer's callback captures the raw pointer, so it must go before the release that can
  // destroy the node.
  engine::Director::instance().scheduler().unschedule(kTimer, _instance);
  LifeSystem* lives = _instance;
  _instance = nullptr;
  lives->release();
}

void LifeSystem::onEnterBackground() {
  if (_instance != nullptr) _instance->storeCheckpoint();
}

void LifeSystem::onEnterForeground() {
  if (_instance != nullptr) _instance->timeAndTime();
}

LifeSystem::LifeSystem() {
  auto& s = store();
  timeNow = s.getInt("timenow", 0);
  regenTime = 1200;
  timeOver = s.getInt("timeOver", 3600);
  isTimeOne = s.getBool("istimeone", true);
  maxLife = s.getInt("maxlife", 5);
  life = s.getInt("life", maxLife);
  if (s.getBool("isFirstPlayGame", true)) {
    s.setInt("maxlife", 5);
    s.setBool("isFirstPlayGame", false);
  }
}

bool LifeSystem::init() {
  if (!Node::init()) return false;
  // Catches up before the timer exists, so the first tick continues from a current count.
  timeAndTime();
  engine::Director::instance().scheduler().schedule([this](float dt) { updata(dt); }, this, kTimer, 1.0f,
                                                    engine::kRepeatForever, 0.0f);
  auto& s = store();
  // A catch-up during an unlimited period leaves "life" alone, so this also gives a value to a
  // store that has none.
  life = s.getInt("life", s.getInt("maxlife", 5));
  s.setInt("life", life);
  return true;
}

int LifeSystem::lives() {
  LifeSystem* system = getInstance();
  const int starting = system != nullptr ? system->maxLife : store().getInt("maxlife", 5);
  return store().getInt("life", starting);
}

// Without a singleton the lives count as limited, so a failed creation never grants free play.
bool LifeSystem::livesCounted() {
  LifeSystem* system = getInstance();
  return system == nullptr || system->isTimeOne;
}

bool LifeSystem::canPlay() { return !livesCounted() || lives() > 0; }

// False covers both an unlimited period and an empty count. The next tick sees the lower number in
// the store and starts the regeneration count.
bool LifeSystem::takeLife() {
  if (!livesCounted()) return false;
  const int left = lives();
  if (left <= 0) return false;
  store().setInt("life", left - 1);
  if (_instance != nullptr) _instance->life = left - 1;
  return true;
}

void LifeSystem::setLives(int n) {
  const int lives = std::max(n, 0);
  store().setInt("life", lives);
  if (_instance != nullptr) _instance->life = lives;
}

void LifeSystem::addLife(int n) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With 4
  // stored, n = 3 and a cap of 5 the result is 5; a negative n stops at 0.
  life = std::clamp(store().getInt("life", maxLife) + n, 0, std::max(maxLife, 0));
  store().setInt("life", life);
}

void LifeSystem::setTwoHour(int seconds) {
  if (isTimeOne) {
    timeOver = seconds;
    isTimeOne = false;
    timeNow = 0;
  } else {
    // timeNow keeps running here: 600 seconds into a period of 3600, adding 1800 gives 5400 and
    // leaves 4800.
    timeOver = counters::saturatingAdd(timeOver, seconds);
  }
  // The period and its checkpoint: one store write.
  engine::KeyValueStore::WriteScope oneWrite;
  store().setInt("timeOver", timeOver);
  storeCheckpoint();
}

void LifeSystem::updata(float /*dt*/) {
  if (!isTimeOne) {
    ++timeNow;
    if (timeNow >= timeOver) {
      isTimeOne = true;
      timeNow = 0;
      // Stores the return to normal counting; otherwise a restart would load the period as still
      // running.
      storeCheckpoint();
    }
    return;
  }
  life = store().getInt("life", maxLife);
  if (life == maxLife) {
    timeNow = 0;
    wasFull_ = true;
    return;
  }
  ++timeNow;
  if (wasFull_) {
    // A life was taken at the cap: the regeneration count started with this tick.
    wasFull_ = false;
    // The checkpoint moves to this tick because the older one may date from when the lives were
    // full, and a restart would then count that full time as regeneration.
    storeCheckpoint();
  }
  if (timeNow < regenTime) return;
  // At 3 lives the tick that brings timeNow to 1200 resets it to 0 and makes the lives 4.
  timeNow = 0;
  life = std::clamp(life + 1, 0, std::max(maxLife, 0));
  // The regenerated life and its checkpoint: one store write.
  engine::KeyValueStore::WriteScope oneWrite;
  store().setInt("life", life);
  storeCheckpoint();
}

// The starting moment comes from the store but timeNow from the member, so the two must belong
// together. The constructor loads the stored count, and onEnterBackground stores a checkpoint
// before the app pauses.
void LifeSystem::timeAndTime() {
  auto& s = store();
  // The caught-up count and its checkpoint: one store write.
  engine::KeyValueStore::WriteScope oneWrite;
  const lifeclock::Moment now = momentNow();
  // Each missing field defaults to the current one, so a store without a checkpoint yields the
  // present moment as its start.
  const lifeclock::Moment stored{s.getInt("year", now.year), s.getInt("month", now.month), s.getInt("day", now.day),
                                 s.getInt("hour", now.hour), s.getInt("min", now.minute),
                                 s.getInt("second", now.second)};
  lifeclock::LifeState before;
  before.maxLife = s.getInt("maxlife", 5);
  before.life = s.getInt("life", before.maxLife);
  before.isTimeOne = isTimeOne;
  before.timeNow = timeNow;
  before.timeOver = timeOver;
  before.regenTime = regenTime;
  const long long elapsed = lifeclock::elapsedSeconds(stored, now);
  const lifeclock::LifeState after = lifeclock::catchUp(before, elapsed);
  isTimeOne = after.isTimeOne;
  timeNow = after.timeNow;
  // While a period goes on the count of lives is untouched; every other outcome recomputed it.
  if (elapsed < 0 || after.isTimeOne) {
    life = after.life;
    s.setInt("life", life);
  }
  // Moves the starting point to now, so the next catch-up does not count the same time again.
  storeCheckpoint();
  engine::log("--------------%d-%d-%d-%d-%d-%d", now.year, now.month, now.day, now.hour, now.minute, now.second);
}

void LifeSystem::storeCheckpoint() {
  auto& s = store();
  engine::KeyValueStore::WriteScope oneWrite;
  const lifeclock::Moment now = momentNow();
  s.setInt("year", now.year);
  s.setInt("month", now.month);
  s.setInt("day", now.day);
  s.setInt("hour", now.hour);
  s.setInt("min", now.minute);
  s.setInt("second", now.second);
  s.setInt("timenow", timeNow);
  s.setBool("istimeone", isTimeOne);
}
