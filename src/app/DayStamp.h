// Day stamps: a date as year x 1000 + day of the year (1 on 1 January, up to 365 or 366), the unit of every
// once-a-day feature. Pure arithmetic, so the year ends and leap years can be checked without a clock.
#pragma once

#include <ctime>

namespace daystamp {

// The default of a date key that must never equal a real date.
constexpr int kMissing = 1000000;

// True for a year divisible by 400, or by 4 and not by 100.
bool isLeapYear(int year);

// 366 for a leap year, 365 otherwise.
int daysInYear(int year);

// The stamp of a day of the year (1-based).
int make(int year, int dayOfYear);

// The stamp of a local time (std::tm counts years from 1900 and days of the year from 0).
int fromLocalTime(const std::tm& local);

// The year part of a stamp.
int yearOf(int stamp);

// The day-of-year part of a stamp.
int dayOf(int stamp);

// True when the stamp names a real day: a year from 1 and a day from 1 to the days of that year.
bool isValid(int stamp);

// Days from `stored` to `today`: negative when `stored` lies later in this year, -1 when it lies two or more
// calendar years back or in a later year.
int daysSince(int stored, int today);

// True when `stored` is the day before `today`, across a year end too.
bool isDayBefore(int stored, int today);

}  // namespace daystamp
