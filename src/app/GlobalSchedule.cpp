// The play-time counter; see GlobalSchedule.h.
#include "app/GlobalSchedule.h"

#include "engine/assert.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/log.h"

namespace {
// Counts scheduler ticks in a single object reached through m_pSchedule. start loads the stored
// count and registers the tick, save and stop write the count back, and reset zeroes both the
// store and memory. Between those writes new ticks exist in memory only.
constexpr const char* kKey = GlobalSchedule::kStoreKey;
constexpr const char* kTimer = "GlobalSchedule.tick";
}  // namespace

GlobalSchedule* GlobalSchedule::m_pSchedule = nullptr;

GlobalSchedule::GlobalSchedule() {
  engine::log("GlobalSchedule()");
  playTimes = engine::KeyValueStore::instance().getInt(kKey, 0);
}

GlobalSchedule::~GlobalSchedule() {
  engine::log("~GlobalSchedule()");
  // The scheduled lambda holds a plain pointer to this object, so the timer must go before the
  // memory does.
  engine::Director::instance().scheduler().unschedule(kTimer, this);
}

void GlobalSchedule::start(float interval, float delay) {
  if (m_pSchedule != nullptr) {
    engine::log("GlobalSchedule already running");
    return;
  }
  auto* counter = new GlobalSchedule();
  // The counter and kTimer together identify the timer; the destructor unschedules with the same
  // pair.
  engine::Director::instance().scheduler().schedule([counter](float dt) { counter->globalUpdate(dt); }, counter,
                                                    kTimer, interval, engine::kRepeatForever, delay);
  m_pSchedule = counter;
}

void GlobalSchedule::stop() {
  if (m_pSchedule == nullptr) return;
  engine::log("GlobalSchedule().stop()");
  engine::KeyValueStore::instance().setInt(kKey, m_pSchedule->playTimes);
  GlobalSchedule* counter = m_pSchedule;
  m_pSchedule = nullptr;
  counter->release();
}

void GlobalSchedule::save() {
  if (m_pSchedule != nullptr) engine::KeyValueStore::instance().setInt(kKey, m_pSchedule->playTimes);
}

int GlobalSchedule::getPlayTimes() {
  if (!ENGINE_ASSERT(m_pSchedule != nullptr)) return 0;
  return m_pSchedule->playTimes;
}

void GlobalSchedule::reset() {
  auto& store = engine::KeyValueStore::instance();
  // Written before the check, so the stored count is zeroed even when no counter runs.
  store.setInt(kKey, 0);
  if (!ENGINE_ASSERT(m_pSchedule != nullptr)) return;
  m_pSchedule->playTimes = store.getInt(kKey, 0);
}

// Adds one per tick whatever dt is, so the count equals seconds only with an interval of 1.
void GlobalSchedule::globalUpdate(float /*dt*/) { ++playTimes; }
