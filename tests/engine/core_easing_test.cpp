// Easing curves: pinned ends, the characteristic middle values, and the overshoot of back and elastic curves.
#include "engine/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {


// One row per easing curve, read by both tests below: the first checks the ends and the midpoint,
// the second samples the whole range.
struct CurveCase {
  // Also decides the expectation in the overshoot test, which looks at how the name starts.
  const char* name;
  // Holds plain functions and lambdas alike; the lambdas fix the extra rate or period argument.
  std::function<float(float)> curve;
  float atHalf;  // the value at t = 0.5
};

// Most in/out pairs mirror each other, so their midpoints add up to 1, as 0.25 and 0.75 for quad.
// The power pair doesn't: 0.5^2 is 0.25, but 0.5^(1/2) is 0.7071.
const CurveCase kCurves[] = {
    {"powerIn 2", [](float t) { return engine::ease::powerIn(t, 2); }, 0.25f},
    {"powerOut 2", [](float t) { return engine::ease::powerOut(t, 2); }, 0.70710678f},
    {"powerInOut 3", [](float t) { return engine::ease::powerInOut(t, 3); }, 0.5f},
    {"sineIn", engine::ease::sineIn, 0.29289322f},
    {"sineOut", engine::ease::sineOut, 0.70710678f},
    {"sineInOut", engine::ease::sineInOut, 0.5f},
    {"quadIn", engine::ease::quadIn, 0.25f},
    {"quadOut", engine::ease::quadOut, 0.75f},
    {"quadInOut", engine::ease::quadInOut, 0.5f},
    {"exponentialIn", engine::ease::exponentialIn, 0.03125f},
    {"exponentialOut", engine::ease::exponentialOut, 0.96875f},
    {"exponentialInOut", engine::ease::exponentialInOut, 0.5f},
    {"backIn", engine::ease::backIn, -0.0876975f},
    {"backOut", engine::ease::backOut, 1.0876975f},
    {"backInOut", engine::ease::backInOut, 0.5f},
    {"elasticIn", [](float t) { return engine::ease::elasticIn(t, 0.3f); }, -0.015625f},
    {"elasticOut", [](float t) { return engine::ease::elasticOut(t, 0.3f); }, 1.015625f},
    {"elasticInOut", [](float t) { return engine::ease::elasticInOut(t, 0.3f); }, 0.5f},
    {"bounceIn", engine::ease::bounceIn, 0.234375f},
    {"bounceOut", engine::ease::bounceOut, 0.765625f},
    {"bounceInOut", engine::ease::bounceInOut, 0.5f},
};

TEST(Easing, EndsArePinnedAndMiddlesHaveTheirShape) {
  for (const CurveCase& c : kCurves) {
    SCOPED_TRACE(c.name);
    // The ends are compared exactly; only the midpoint gets a tolerance, as its table values are
    // rounded.
    EXPECT_EQ(c.curve(0.0f), 0.0f);
    EXPECT_EQ(c.curve(1.0f), 1.0f);
    EXPECT_NEAR(c.curve(0.5f), c.atHalf, 1e-4f);
    // Out of range progress is clamped, never extrapolated.
    EXPECT_EQ(c.curve(-0.5f), 0.0f);
    EXPECT_EQ(c.curve(1.5f), 1.0f);
  }
}

TEST(Easing, BackAndElasticLeaveTheUnitRangeOthersStayInside) {
  for (const CurveCase& c : kCurves) {
    SCOPED_TRACE(c.name);
    // Starting from the end values, a curve that stays inside leaves both unchanged.
    float lo = 0, hi = 1;
    for (int i = 1; i < 100; ++i) {
      const float v = c.curve(static_cast<float>(i) / 100);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    const std::string name = c.name;
    // rfind with position 0 matches only a prefix, so a new overshooting curve needs one of these
    // two.
    const bool overshoots = name.rfind("back", 0) == 0 || name.rfind("elastic", 0) == 0;
    // Checked both ways, and leaving on one side is enough: backIn reaches -0.0877 at 0.5, backOut
    // 1.0877. The margin absorbs float rounding.
    EXPECT_EQ(overshoots, lo < -1e-3f || hi > 1 + 1e-3f);
  }
}

}  // namespace
