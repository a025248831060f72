// The lives catch-up: day gaps of the calendar, breaks, and the lives and counts it gives.
#include "app/LifeCatchUp.h"

#include <gtest/gtest.h>

namespace {

using lifeclock::LifeState;
using lifeclock::Moment;

struct GapCase {
  Moment stored;
  Moment now;
  long long elapsed;  // -1 = a break
};

TEST(LifeCatchUp, ElapsedSecondsAndBreaks) {
  const GapCase cases[] = {
      {{2024, 5, 10, 23, 0, 0}, {2024, 5, 11, 1, 0, 0}, 7200},       // next day, same month
      {{2024, 1, 31, 20, 0, 0}, {2024, 2, 1, 8, 0, 0}, 43200},       // month end
      {{2024, 1, 30, 20, 0, 0}, {2024, 2, 1, 8, 0, 0}, -1},          // two days over a month end
      {{2024, 1, 31, 20, 0, 0}, {2024, 3, 1, 8, 0, 0}, 43200},       // months need not be adjacent
      {{2024, 2, 29, 22, 0, 0}, {2024, 3, 1, 1, 0, 0}, 10800},       // leap February ends on the 29th
      {{2023, 2, 28, 22, 0, 0}, {2023, 3, 1, 1, 0, 0}, 10800},       // common February ends on the 28th
      {{2024, 2, 28, 22, 0, 0}, {2024, 3, 1, 1, 0, 0}, -1},          // not the month end in a leap year
      {{2023, 12, 31, 23, 0, 0}, {2024, 1, 1, 0, 30, 0}, 5400},      // year end
      {{2022, 12, 31, 23, 0, 0}, {2024, 1, 1, 0, 30, 0}, -1},        // two years on
      {{2024, 12, 31, 23, 0, 0}, {2024, 1, 1, 0, 30, 0}, -1},        // stored December, clock went back
      {{2024, 5, 10, 10, 0, 0}, {2024, 5, 12, 9, 0, 0}, -1},         // a gap of two days is a break
      {{2024, 5, 10, 10, 0, 0}, {2024, 5, 10, 9, 59, 59}, -1},       // clock back within the day
      {{2024, 5, 10, 10, 0, 0}, {2024, 5, 9, 12, 0, 0}, -1},         // clock back a day
      {{2024, 5, 10, 10, 0, 0}, {2024, 5, 10, 10, 0, 0}, 0},         // fresh install reads "now"
      {{2024, 5, 10, 10, 20, 30}, {2024, 5, 11, 9, 10, 5}, 82175},
  };
  for (const GapCase& c : cases) {
    EXPECT_EQ(lifeclock::elapsedSeconds(c.stored, c.now), c.elapsed)
        << c.stored.year << "-" << c.stored.month << "-" << c.stored.day << " -> " << c.now.year << "-"
        << c.now.month << "-" << c.now.day;
  }
}

TEST(LifeCatchUp, DayGapCountsThreeDaysOnlyWithinAMonth) {
  // Same month, day 13 after day 10: the gap is 3 (not a break), so its seconds count.
  EXPECT_EQ(lifeclock::dayGap({2024, 5, 10, 0, 0, 0}, {2024, 5, 13, 0, 0, 0}), 3);
  EXPECT_EQ(lifeclock::elapsedSeconds({2024, 5, 10, 0, 0, 0}, {2024, 5, 13, 0, 0, 0}), 3 * 86400);
}

struct CatchUpCase {
  const char* what;
  LifeState before;
  long long elapsed;
  int life;
  bool isTimeOne;
  int timeNow;
};

LifeState normal(int life, int timeNow) {
  LifeState s;
  s.life = life;
  s.timeNow = timeNow;
  return s;
}

LifeState unlimited(int life, int timeNow, int timeOver) {
  LifeState s = normal(life, timeNow);
  s.isTimeOne = false;
  s.timeOver = timeOver;
  return s;
}

TEST(LifeCatchUp, LivesAndCountsAfterTheGap) {
  const CatchUpCase cases[] = {
      {"regenerates up to the cap", normal(3, 600), 7200, 5, true, 600},
      {"one life and a remainder", normal(2, 100), 1300, 3, true, 200},
      {"nothing yet", normal(2, 100), 1000, 2, true, 1100},
      {"a stored count above the cap comes down", normal(9, 0), 0, 5, true, 0},
      {"a negative stored count rises to 0", normal(-3, 0), 0, 0, true, 0},
      {"a break refills and ends a period", unlimited(1, 500, 3600), -1, 5, true, 0},
      {"a period goes on", unlimited(2, 600, 3600), 600, 2, false, 1200},
      {"a period ends and counts on", unlimited(2, 3000, 3600), 1900, 3, true, 100},
      {"a period ends exactly", unlimited(2, 3000, 3600), 600, 2, true, 0},
  };
  for (const CatchUpCase& c : cases) {
    const LifeState after = lifeclock::catchUp(c.before, c.elapsed);
    EXPECT_EQ(after.life, c.life) << c.what;
    EXPECT_EQ(after.isTimeOne, c.isTimeOne) << c.what;
    EXPECT_EQ(after.timeNow, c.timeNow) << c.what;
  }
}

}  // namespace
