// Day-stamp arithmetic across year ends and leap years.
#include "app/DayStamp.h"

#include <gtest/gtest.h>

namespace {

// Checks day stamps, whole numbers made of the year times 1000 plus the day of the year counted
// from 1, mostly through tables whose failing row is named by its two stamps. The cases cover
// distance in days, adjacency, validity and the conversion from a broken-down local time.
struct SinceCase {
  int stored;
  int today;
  int days;
};

TEST(DayStamp, DaysSinceAcrossYearEndsAndLeapYears) {
  // Within one year the day numbers are subtracted and the sign is kept; from the year before, the
  // rest of that year is added; the other year gaps here give -1.
  const SinceCase cases[] = {
      {2023360, 2024005, 10},   // common year: 365 - 360 + 5
      {2024360, 2025005, 11},   // leap year: 366 - 360 + 5
      {2024100, 2024090, -10},  // stored later this year
      {2022100, 2024090, -1},   // two calendar years back
      {2025001, 2024300, -1},   // a later year
      {2024045, 2024045, 0},
      {2024366, 2025001, 1},
  };
  for (const SinceCase& c : cases) {
    EXPECT_EQ(daystamp::daysSince(c.stored, c.today), c.days) << c.stored << " -> " << c.today;
  }
}

TEST(DayStamp, DayBeforeIsContinuousAcrossYearEnds) {
  struct Case {
    int stored;
    int today;
    bool continuous;
  };
  // The second row is two days apart, 366 - 365 + 1, so it is not continuous.
  const Case cases[] = {
      {2023365, 2024001, true},   // last day of a common year
      {2024365, 2025001, false},  // a leap year has one more day
      {2024366, 2025001, true},
      {2024099, 2024100, true},
      {2024098, 2024100, false},
      {2024100, 2024100, false},
      {2023365, 2024002, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(daystamp::isDayBefore(c.stored, c.today), c.continuous) << c.stored << " -> " << c.today;
  }
}

TEST(DayStamp, LeapYearsAndValidStamps) {
  EXPECT_TRUE(daystamp::isLeapYear(2000));
  EXPECT_FALSE(daystamp::isLeapYear(1900));
  EXPECT_TRUE(daystamp::isLeapYear(2024));
  EXPECT_FALSE(daystamp::isLeapYear(2023));

  EXPECT_TRUE(daystamp::isValid(2024366));
  EXPECT_FALSE(daystamp::isValid(2023366));
  EXPECT_FALSE(daystamp::isValid(2024000));
  EXPECT_FALSE(daystamp::isValid(2024367));
  EXPECT_FALSE(daystamp::isValid(daystamp::kMissing));
  EXPECT_FALSE(daystamp::isValid(-2024001));
  EXPECT_FALSE(daystamp::isValid(0));
}

TEST(DayStamp, FromLocalTimeCountsDaysFromOne) {
  std::tm local{};
  // tm_year counts from 1900 and tm_yday from 0, hence 2024 * 1000 + 0 + 1.
  local.tm_year = 124;  // 2024
  local.tm_yday = 0;
  EXPECT_EQ(daystamp::fromLocalTime(local), 2024001);
  local.tm_yday = 365;
  EXPECT_EQ(daystamp::fromLocalTime(local), 2024366);
}

}  // namespace
