// The one seam through which the engine and the game read the wall clock and local time. It starts at the real
// time of its first use and then moves only when told to (the platform glue advances it with virtual time every
// tick, also while the app is in the background), so tests and the host decide what "now" is.
#pragma once

#include <ctime>

namespace engine::clock {

// The current time in whole seconds since the epoch (fractions from advance() accumulate until they add up).
std::time_t now();

// The local calendar time of `when` in the machine's time zone (tm_year since 1900, tm_yday from 0).
std::tm localTime(std::time_t when);

// Sets the current time to `when` (seconds since the epoch) and drops any fractional remainder.
void set(std::time_t when);

// Moves the current time on by `seconds` (virtual time; negative or non-finite values are ignored and logged).
void advance(double seconds);

// Seeds the C library's rand: with the fixed seed once one was set, else with now(), so that a run given a seed
// replays the same draws every time a screen reseeds.
void seedRandom();

// Makes every later seedRandom() use `seed` (the host's seed); it does not seed rand itself.
void setFixedSeed(unsigned seed);

// Forgets the fixed seed: seedRandom() uses now() again (tests).
void clearFixedSeed();

}  // namespace engine::clock
