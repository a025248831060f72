// Date keys; see TimeRecorder.h.
#include "app/TimeRecorder.h"

#include "app/DayStamp.h"
#include "engine/clock.h"
#include "engine/kvstore.h"

namespace {

// Day stamps made from the local clock are written to the store or compared with those already
// there. The yes/no checks and compareDate read through storedStamp, which substitutes kMissing
// for an absent key and writes nothing; getLastDate reads with 0 instead and may write.
std::tm localNow() { return engine::clock::localTime(engine::clock::now()); }

int storedStamp(const std::string& key) {
  return engine::KeyValueStore::instance().getInt(key, daystamp::kMissing);
}

}  // namespace

int TimeRecorder::today() { return daystamp::fromLocalTime(localNow()); }

void TimeRecorder::recordCurrentDate(const std::string& key) { engine::KeyValueStore::instance().setInt(key, today()); }

// The explicit std::string selects the other overload; passing the pointer on would call this one
// again without end.
void TimeRecorder::recordCurrentDate(const char* key) { recordCurrentDate(std::string(key != nullptr ? key : "")); }

bool TimeRecorder::isSameDate(const std::string& key) { return storedStamp(key) == today(); }

bool TimeRecorder::isContinuousRecord(const std::string& key) { return daystamp::isDayBefore(storedStamp(key), today()); }

// A difference of stamps, not of days: 2025001 against a stored 2024366 gives 635, so only its
// sign and zero are meaningful across a year end.
int TimeRecorder::compareDate(const std::string& key, int stamp) { return stamp - storedStamp(key); }

int TimeRecorder::getLastDate(const std::string& key) {
  auto& store = engine::KeyValueStore::instance();
  int stored = store.getInt(key, 0);
  // Read once, so the stamp stored for a new key and the one it is compared with are the same even
  // at midnight.
  const int now = today();
  if (stored == 0) {
    store.setInt(key, now);
    stored = now;
  }
  return daystamp::daysSince(stored, now);
}

int TimeRecorder::getCurTime() {
  const std::tm local = localNow();
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}
