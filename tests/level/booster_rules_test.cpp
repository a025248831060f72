// The booster bar's rules in tables: the tip's booster by level and counts with a scripted random source, and the
// bar's places and scale by screen width.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

#include "ScriptedDraws.h"
#include "level/BoosterRules.h"

namespace {

TEST(BoosterRules, TipPointsAtAnUnlockedBoosterByLevel) {
  struct Case {
    int level;
    std::array<int, 3> counts;
    std::vector<int> draws;
    int booster;  // -1: no tip
    int drawsUsed;
  };
  const Case cases[] = {
      {7, {5, 5, 5}, {0}, -1, 0},          // below 8 never
      {8, {0, -1, -1}, {0}, 0, 0},         // from 8 booster 0, also when empty
      {14, {-1, 3, 3}, {0}, -1, 0},        // 8..14: only booster 0
      {15, {0, 0, -1}, {0}, -1, 0},        // 15..34: neither 0 nor 1 holds one
      {20, {0, 2, -1}, {0}, 0, 1},         // ... but an empty unlocked one may be pointed at
      {20, {0, 2, -1}, {7}, 1, 1},         // 7 % 2
      {34, {2, -1, 9}, {1, 3, 4}, 0, 3},   // locked booster 1 is drawn again
      {35, {-1, -1, -1}, {0}, -1, 0},      // from 35: none unlocked
      {40, {-1, -1, 0}, {0, 1, 5}, 2, 3},  // 5 % 3: the only unlocked one
      {40, {1, 1, 1}, {-4}, 2, 1},         // a negative draw still names a booster
  };
  for (const Case& c : cases) {
    // The last number repeats once the list is spent.
    testsupport::ScriptedDraws script(c.draws, c.draws.back());
    EXPECT_EQ(flow::toolTipBooster(c.level, c.counts, std::ref(script)), c.booster) << "level " << c.level;
    EXPECT_EQ(script.calls, c.drawsUsed) << "level " << c.level;
  }
}

TEST(BoosterRules, TipGivesUpASourceThatOnlyDrawsLockedBoosters) {
  testsupport::ScriptedDraws zeros({0});
  EXPECT_EQ(flow::toolTipBooster(50, {-1, -1, 4}, std::ref(zeros)), 2);
  EXPECT_LT(zeros.calls, 1000) << "no endless draw";
}

TEST(BoosterRules, BarPlacesAndScaleFollowTheScreenWidth) {
  struct Case {
    float width;
    float scale;
    std::array<float, 3> x;  // for a background 110 points wide
  };
  const Case cases[] = {
      {720, 1.0f, {395, 525, 655}},
      {1080, 1.0f, {755, 885, 1015}},
      {640, 640.0f / 720, {640 - 325 * 8.0f / 9, 640 - 195 * 8.0f / 9, 640 - 65 * 8.0f / 9}},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(flow::toolBarScale(c.width), c.scale) << c.width;
    for (int slot = 0; slot < 3; ++slot) {
      EXPECT_NEAR(flow::toolBarX(slot, c.width, 110), c.x[static_cast<std::size_t>(slot)], 1e-3)
          << c.width << " slot " << slot;
    }
  }
}

}  // namespace
