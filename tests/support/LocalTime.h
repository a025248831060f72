// A local calendar time as seconds since the epoch, for tests that set the clock seam or compute with local days;
// the process's time zone decides whether summer time holds.
#pragma once

#include <ctime>

namespace testsupport {

inline std::time_t localSeconds(int year, int month, int day, int hour, int minute, int second) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

}  // namespace testsupport
