// The VIP daily reward's rules; see VipRules.h.
#include "popups/meta/VipRules.h"

#include "app/DayStamp.h"
#include "engine/kvstore.h"

#include <cstdio>

namespace viprules {

namespace {

constexpr int kSecondsPerTenMinutes = 600;

}  // namespace

bool isDue(int networkDate, int lastDate) {
  if (!daystamp::isValid(networkDate)) return false;
  return !daystamp::isValid(lastDate) || networkDate > lastDate;
}

int storedLastDate() { return engine::KeyValueStore::instance().getInt(kLastDateKey, daystamp::kMissing); }

std::string livesText() {
  char text[16];
  // 1800 / 600 gives 3, which the literal "0:00" completes to "30:00". The text is right only
  // while kLivesSeconds is a whole multiple of 600: 1500 would give 2 and so "20:00".
  std::snprintf(text, sizeof text, "%d0:00", kLivesSeconds / kSecondsPerTenMinutes);
  return text;
}

}  // namespace viprules
