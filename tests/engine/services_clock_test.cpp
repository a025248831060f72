// The clock seam: set, advance in frames, local time, and the seeding of rand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "engine/clock.h"
#include "services_support.h"

namespace {

// These tests cover a settable clock that counts whole seconds and carries fractions between
// advances, along with the seeding of rand from it. The clock, the fixed seed, the TZ variable and
// the state of rand are global to the process, so each test sets the values it depends on, and
// those that fix a seed clear it at the end. The rand tests compare draws made after a known srand
// with draws made after the clock's own calls.
TEST(ClockTest, SetThenAdvanceInFramesAddsWholeSeconds) {
  engine::clock::set(1000);
  EXPECT_EQ(engine::clock::now(), 1000);
  // 47 frames of 1/48 s are not yet a second; the 48th is.
  for (int frame = 0; frame < 47; ++frame) engine::clock::advance(1.0 / 48);
  EXPECT_EQ(engine::clock::now(), 1000);
  engine::clock::advance(1.0 / 48);
  EXPECT_EQ(engine::clock::now(), 1001);
  // A day of frames lands exactly on the day.
  for (int frame = 0; frame < 48 * 86400; ++frame) engine::clock::advance(1.0 / 48);
  EXPECT_EQ(engine::clock::now(), 1001 + 86400);
  // The half second left by the first advance has to survive until the second: 2.5 + 0.5 gives
  // exactly 3.
  engine::clock::advance(2.5);
  engine::clock::advance(0.5);
  EXPECT_EQ(engine::clock::now(), 1001 + 86400 + 3);
}

// Had the 0.75 survived the second set, adding 0.5 would give 1.25 and the clock would read 61.
TEST(ClockTest, SetDropsThePendingFraction) {
  engine::clock::set(50);
  engine::clock::advance(0.75);
  engine::clock::set(60);
  engine::clock::advance(0.5);
  EXPECT_EQ(engine::clock::now(), 60);
}

TEST(ClockTest, BadAdvancesAreIgnoredAndLogged) {
  engine::clock::set(500);
  services_test::LogCapture log;
  // The last two values are infinity and NaN. Each bad value costs one log line, however small it
  // is.
  for (double seconds : {-1.0, -0.0001, 1.0 / 0.0, 0.0 / 0.0}) engine::clock::advance(seconds);
  EXPECT_EQ(engine::clock::now(), 500);
  EXPECT_EQ(log.lines().size(), 4u);
}

TEST(ClockTest, LocalTimeFollowsTheTimeZone) {
  // A change to TZ reaches the C library's local time only after tzset, so the two calls go
  // together.
  setenv("TZ", "UTC", 1);
  tzset();
  // 2024-03-01 12:34:56 UTC: the 61st day of a leap year.
  engine::clock::set(1709296496);
  const std::tm utc = engine::clock::localTime(engine::clock::now());
  // The tm fields count years from 1900 and months and year days from 0, so 124, 2 and 60 mean
  // 2024, March and the 61st day (31 + 29 + 1).
  EXPECT_EQ(utc.tm_year, 124);
  EXPECT_EQ(utc.tm_mon, 2);
  EXPECT_EQ(utc.tm_mday, 1);
  EXPECT_EQ(utc.tm_yday, 60);
  EXPECT_EQ(utc.tm_hour, 12);
  EXPECT_EQ(utc.tm_min, 34);
  EXPECT_EQ(utc.tm_sec, 56);

  // Nine hours ahead, the same instant is already late evening.
  setenv("TZ", "Asia/Tokyo", 1);
  tzset();
  EXPECT_EQ(engine::clock::localTime(engine::clock::now()).tm_hour, 21);
  // Puts the zone back to UTC, as the environment outlives the test.
  setenv("TZ", "UTC", 1);
  tzset();
}

// The first draws of rand after a seed.
std::vector<int> drawsAfter(unsigned seed) {
  std::srand(seed);
  return {std::rand(), std::rand(), std::rand()};
}

std::vector<int> drawsNow() { return {std::rand(), std::rand(), std::rand()}; }

TEST(ClockTest, SeedRandomUsesTheClockUntilAFixedSeedIsSetAndAgainOnceItIsCleared) {
  engine::clock::clearFixedSeed();
  struct Case {
    const char* what;
    bool fixed;
    std::time_t now;
    unsigned expectedSeed;
  };
  const Case cases[] = {
      {"the clock's time", false, 1700000000, 1700000000u},
      {"the clock moved on", false, 1700000123, 1700000123u},
      {"the fixed seed, whatever the time", true, 1700000000, 3u},
      {"the fixed seed again, the clock moved on", true, 1800000000, 3u},
  };
  // Row order matters: the fixed seed is set from the third row on and is cleared only after the
  // loop.
  for (const Case& c : cases) {
    if (c.fixed) engine::clock::setFixedSeed(3);
    engine::clock::set(c.now);
    const std::vector<int> expected = drawsAfter(c.expectedSeed);
    // Moves rand to an unrelated sequence first, so matching draws can come only from seedRandom.
    std::srand(12345);
    engine::clock::seedRandom();
    EXPECT_EQ(drawsNow(), expected) << c.what;
  }
  engine::clock::clearFixedSeed();
  engine::clock::set(1700000456);
  const std::vector<int> expected = drawsAfter(1700000456u);
  engine::clock::seedRandom();
  EXPECT_EQ(drawsNow(), expected) << "cleared: the clock again";
}

// Setting the seed only stores it. The sequence begun by srand(99) goes on undisturbed until
// seedRandom is called.
TEST(ClockTest, SettingAFixedSeedLeavesRandAsItIs) {
  const std::vector<int> expected = drawsAfter(99);
  std::srand(99);
  engine::clock::setFixedSeed(5);
  EXPECT_EQ(drawsNow(), expected);
  engine::clock::clearFixedSeed();
}

}  // namespace
