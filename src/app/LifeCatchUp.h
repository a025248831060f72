// The lives catch-up: how many lives a player regained, and where the regeneration or unlimited-lives count
// stands, after the game was not counting for a while (closed, or in the background). Pure rules over a stored
// local time and the local time now, so the calendar cases can be checked in tables.
#pragma once

namespace lifeclock {

// A local time as the lives store keeps it: four-digit year, month 1 to 12, day of the month, hour, minute, second.
struct Moment {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The counting state of the lives.
struct LifeState {
  int life = 5;          // lives (the stored "life")
  int maxLife = 5;       // the cap of regenerated lives
  bool isTimeOne = true; // true = normal regeneration, false = an unlimited-lives period runs
  int timeNow = 0;       // seconds into the current regeneration step or unlimited period
  int timeOver = 3600;   // seconds of the unlimited period
  int regenTime = 1200;  // seconds per regenerated life
};

// The last day of `month`; February follows `year`. December answers 0, so a stored December in the same year
// as a later "now" (the clock went back) can never count as a month end.
int lastDayOfMonth(int month, int year);

// Whole days between the two dates as the lives count them: within one month the difference of the days
// (negative when `now` is earlier); across months or years 1 for the next day and 2 for anything else.
int dayGap(const Moment& stored, const Moment& now);

// Seconds from `stored` to `now`, or -1 when the gap is a break (a gap of 2, or the clock went back).
long long elapsedSeconds(const Moment& stored, const Moment& now);

// The state after `elapsed` seconds that were not ticked (-1 = a break: the lives are refilled to the cap and an
// unlimited period ends). The life count is clamped to 0 .. maxLife whenever it is recomputed.
LifeState catchUp(const LifeState& before, long long elapsed);

}  // namespace lifeclock
