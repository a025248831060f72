// The scenes' plain rules in tables: the curtain's fit to a window, and the coin counters' steps.
#include <gtest/gtest.h>

#include <vector>

#include "scenes/SceneRules.h"

namespace {

TEST(CurtainFit, WiderWindowsScaleAndLowerItNarrowerOnesCentreIt) {
  struct Case {
    float width;
    float scale, x, y;
  };
  const Case cases[] = {
      {600, 1.0f, -60.0f, 0.0f},
      {720, 1.0f, 0.0f, 0.0f},
      {1080, 1.5f, 0.0f, (720.0f / 1080.0f - 1.0f) * 1280.0f},  // about -427
  };
  for (const Case& c : cases) {
    const scenes::CurtainFit fit = scenes::curtainFit(c.width);
    EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.width;
    EXPECT_FLOAT_EQ(fit.x, c.x) << c.width;
    EXPECT_FLOAT_EQ(fit.y, c.y) << c.width;
  }
  EXPECT_NEAR(scenes::curtainFit(1080).y, -426.67f, 0.01f);
}

// The counts a counter of `step` shows from `shown` until it no longer moves (at most 100 ticks).
std::vector<int> ticks(int (*step)(int, int), int shown, int coins) {
  std::vector<int> out;
  for (int i = 0; i < 100; ++i) {
    const int next = step(shown, coins);
    if (next == shown) break;
    shown = next;
    out.push_back(shown);
  }
  return out;
}

TEST(CoinStep, RisesByTheStepOfTheGapAndFallsAtOnce) {
  struct Case {
    const char* what;
    int shown, coins;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"25 more: by fives, then the last ten at once", 0, 25, {5, 10, 15, 25}},
      {"12000 more: by the step of each gap", 0, 12000,
       {5000, 5500, 6000, 6500, 7000, 7500, 8000, 8500, 9000, 9500, 10000, 10500, 11000, 11050, 11100, 11150, 11200,
        11250, 11300, 11350, 11400, 11450, 11500, 11550, 11600, 11650, 11700, 11750, 11800, 11850, 11900, 11905,
        11910, 11915, 11920, 11925, 11930, 11935, 11940, 11945, 11950, 11955, 11960, 11965, 11970, 11975, 11980,
        11985, 11990, 12000}},
      {"a gap of exactly 10 lands at once", 0, 10, {10}},
      {"a gap of 101: one step of 50, then by fives", 0, 101, {50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 101}},
      {"fewer coins: at once", 900, 350, {350}},
      {"fewer coins, below zero too", 5, -3, {-3}},
      {"equal: no tick", 40, 40, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ticks(scenes::coinStep, c.shown, c.coins), c.expected) << c.what;
}

// One tick on each side of each bound: a gap that equals a bound takes the next smaller step.
TEST(CoinStep, AGapOnABoundTakesTheSmallerStep) {
  struct Case {
    int shown, coins, next;
  };
  const Case cases[] = {
      {0, 10001, 5000}, {0, 10000, 500}, {3, 10003, 503},  // above 10000, and exactly 10000
      {0, 1001, 500},   {0, 1000, 50},   {7, 1007, 57},    // above 1000, and exactly 1000
      {0, 101, 50},     {0, 100, 5},     {9, 109, 14},     // above 100, and exactly 100
      {0, 11, 5},       {0, 10, 10},     {40, 40, 40},     // above 10, exactly 10, and equal
  };
  for (const Case& c : cases) EXPECT_EQ(scenes::coinStep(c.shown, c.coins), c.next) << c.shown << " -> " << c.coins;
}

TEST(CoinStepByOnes, RisesByTheStepOfTheGapEndsByOnesAndNeverFalls) {
  struct Case {
    const char* what;
    int shown, coins;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"25 more: by fives, then the last ten by ones", 0, 25, {5, 10, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
      {"3 more: by ones", 500, 503, {501, 502, 503}},
      {"a gap of exactly 10: by ones", 0, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"a gap of 11: one five, then by ones", 0, 11, {5, 6, 7, 8, 9, 10, 11}},
      {"fewer coins: the count stays", 900, 350, {}},
      {"equal: no tick", 40, 40, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ticks(scenes::coinStepByOnes, c.shown, c.coins), c.expected) << c.what;
}

// One tick on each side of each bound: a gap that equals a bound takes the next smaller step.
TEST(CoinStepByOnes, AGapOnABoundTakesTheSmallerStep) {
  struct Case {
    int shown, coins, next;
  };
  const Case cases[] = {
      {0, 10001, 5000}, {0, 10000, 500}, {0, 1001, 500}, {0, 1000, 50}, {0, 101, 50},
      {0, 100, 5},      {0, 11, 5},      {0, 10, 1},     {7, 8, 8},     {-5, 0, -4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scenes::coinStepByOnes(c.shown, c.coins), c.next) << c.shown << " -> " << c.coins;
  }
}

}  // namespace
