// Day-stamp arithmetic; see DayStamp.h.
#include "app/DayStamp.h"

namespace daystamp {

// Packs a year and a day into one int and splits them again by dividing by 1000; the comparisons
// work on those parts and take year lengths from the leap-year rule. Only isValid checks a stamp.
bool isLeapYear(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

int daysInYear(int year) { return isLeapYear(year) ? 366 : 365; }

int make(int year, int dayOfYear) { return year * 1000 + dayOfYear; }

int fromLocalTime(const std::tm& local) { return make(local.tm_year + 1900, local.tm_yday + 1); }

int yearOf(int stamp) { return stamp / 1000; }

int dayOf(int stamp) { return stamp % 1000; }

bool isValid(int stamp) {
  if (stamp < 1000) return false;
  const int day = dayOf(stamp);
  // Day 0 fails, so kMissing (year 1000, day 0) is not valid.
  return day >= 1 && day <= daysInYear(yearOf(stamp));
}

int daysSince(int stored, int today) {
  const int storedYear = yearOf(stored);
  const int year = yearOf(today);
  if (storedYear == year) return dayOf(today) - dayOf(stored);
  // Rest of the old year plus the new days: 2023364 to 2024002 gives 365 - 364 + 2 = 3.
  if (storedYear == year - 1) return daysInYear(storedYear) - dayOf(stored) + dayOf(today);
  return -1;
}

bool isDayBefore(int stored, int today) {
  const int storedYear = yearOf(stored);
  const int year = yearOf(today);
  if (storedYear == year) return dayOf(stored) == dayOf(today) - 1;
  return storedYear == year - 1 && dayOf(stored) == daysInYear(storedYear) && dayOf(today) == 1;
}

}  // namespace daystamp
