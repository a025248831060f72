// Lives catch-up rules; see LifeCatchUp.h.
#include "app/LifeCatchUp.h"

#include "app/DayStamp.h"

#include <algorithm>

namespace lifeclock {

namespace {

// Works out regained lives from two local times: dayGap classifies the dates, elapsedSeconds turns
// them into seconds or -1 for a break, and catchUp applies that result to a copy of the state. No
// clock is read and nothing is stored.
int clampLife(long long life, int maxLife) {
  return static_cast<int>(std::clamp<long long>(life, 0, std::max(maxLife, 0)));
}

}  // namespace

int lastDayOfMonth(int month, int year) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10:
      return 31;
    case 4: case 6: case 9: case 11:
      return 30;
    case 2:
      return daystamp::isLeapYear(year) ? 29 : 28;
    default:
      return 0;
  }
}

int dayGap(const Moment& stored, const Moment& now) {
  if (stored.year == now.year) {
    if (stored.month == now.month) return now.day - stored.day;
    return (stored.day == lastDayOfMonth(stored.month, now.year) && now.day == 1) ? 1 : 2;
  }
  const bool newYearsEve = stored.month == 12 && stored.day == 31;
  return (newYearsEve && now.year == stored.year + 1 && now.month == 1 && now.day == 1) ? 1 : 2;
}

long long elapsedSeconds(const Moment& stored, const Moment& now) {
  const int gap = dayGap(stored, now);
  // Only a gap of exactly 2 is a break: the calendar rules answer 2 for every gap they cannot place, while a
  // gap of 3 or more within one month is measured like any other.
  if (gap == 2 || gap < 0) return -1;
  // Single terms may be negative: 23:50 to 00:10 the next day gives 86400 - 82800 - 2400 = 1200.
  const long long seconds = gap * 86400LL + (now.hour - stored.hour) * 3600LL +
                            (now.minute - stored.minute) * 60LL + (now.second - stored.second);
  // Within one day the gap is 0, so a clock set back shows up only here.
  return seconds < 0 ? -1 : seconds;
}

LifeState catchUp(const LifeState& before, long long elapsed) {
  LifeState after = before;
  if (elapsed < 0) {
    after.timeNow = 0;
    after.isTimeOne = true;
    after.life = after.maxLife;
    return after;
  }
  // At least 1, because it divides below.
  const int regen = std::max(before.regenTime, 1);
  const long long counted = before.timeNow + elapsed;
  if (before.isTimeOne) {
    // With regen 1200, timeNow 500 and 2000 elapsed, 2500 adds 2 lives and leaves 100 seconds.
    after.life = clampLife(before.life + counted / regen, before.maxLife);
    after.timeNow = static_cast<int>(counted % regen);
  } else if (counted < before.timeOver) {
    after.timeNow = static_cast<int>(counted);
  } else {
    // Only time beyond the unlimited period earns lives: timeNow 3000 plus 2000, less timeOver
    // 3600, leaves 1400, which is one life and 200 seconds at regen 1200.
    const long long past = counted - before.timeOver;
    after.isTimeOne = true;
    after.life = clampLife(before.life + past / regen, before.maxLife);
    after.timeNow = static_cast<int>(past % regen);
  }
  return after;
}

}  // namespace lifeclock
