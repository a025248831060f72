// Once-a-day logic on date keys of the key-value store: each holds a day stamp (year x 1000 + day of the year,
// local time). Today is the clock seam's local date. Main thread only.
#pragma once

#include <string>

class TimeRecorder {
 public:
  // Today's day stamp.
  static int today();
  // Writes today's stamp under `key`.
  static void recordCurrentDate(const std::string& key);
  static void recordCurrentDate(const char* key);
  // True when the stamp under `key` (default 1000000) is today.
  static bool isSameDate(const std::string& key);
  // True when the stamp under `key` (default 1000000) is yesterday, across a year end too.
  static bool isContinuousRecord(const std::string& key);
  // `stamp` minus the stamp under `key` (default 1000000).
  static int compareDate(const std::string& key, int stamp);
  // Days from the stamp under `key` to today (an absent key is stored as today first); -1 when that date lies two
  // or more calendar years back or in a later year.
  static int getLastDate(const std::string& key);
  // Seconds since local midnight.
  static int getCurTime();
};
