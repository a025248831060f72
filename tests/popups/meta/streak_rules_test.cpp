// The win-streak popup's rules in tables: the display decision for the streak and the step last shown, the medal
// animations, the bar's ticks (ending exactly on the target, the timer then stopping).
#include <gtest/gtest.h>

#include <vector>

#include "popups/meta/StreakRules.h"

namespace {

using streakrules::Show;

// The streak picks the case: below 1 nothing shows, 1 gives the first step unless 1 was already
// shown, 2 and 3 grow unless already shown, and from 4 on the popup is static whatever was shown.
TEST(StreakRules, TheDisplayDecisionByStreakAndShownStep) {
  struct Case {
    // The fields from first to lift are the picture the popup opens with, the target ones where it
    // ends; in Static rows the two agree. Growth starts one step below the streak, not at the
    // shown step: {3, 0} opens on step 2 at 50 and 150, then goes to step 3 at 100 and 300.
    int streak, shown;
    Show show;
    int first, percent, lift, shownAfter, stored, target, targetPercent, targetLift;
  };
  const Case cases[] = {
      {0, 0, Show::None, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 2, Show::None, 0, 0, 0, 2, 0, 0, 0, 0},
      {-1, 0, Show::None, 0, 0, 0, 0, -1, 0, 0, 0},
      {1, 0, Show::FirstStep, 0, 0, 0, 0, 1, 0, 0, 0},
      {1, 3, Show::FirstStep, 0, 0, 0, 3, 1, 0, 0, 0},
      {1, 1, Show::Static, 1, 0, 0, 1, 1, 1, 0, 0},
      {2, 1, Show::Grow, 1, 0, 0, 1, 2, 2, 50, 150},
      {2, 0, Show::Grow, 1, 0, 0, 1, 2, 2, 50, 150},
      {2, 2, Show::Static, 2, 50, 150, 2, 2, 2, 50, 150},
      {3, 0, Show::Grow, 2, 50, 150, 2, 3, 3, 100, 300},
      {3, 3, Show::Static, 3, 100, 300, 3, 3, 3, 100, 300},
      {4, 1, Show::Static, 3, 100, 300, 3, 4, 3, 100, 300},
      {5, 0, Show::Static, 3, 100, 300, 4, 5, 3, 100, 300},
      {5, 5, Show::Static, 3, 100, 300, 5, 5, 3, 100, 300},
      {5, 9, Show::Static, 3, 100, 300, 4, 5, 3, 100, 300},
  };
  for (const Case& c : cases) {
    const streakrules::Display d = streakrules::decide(c.streak, c.shown);
    const std::string what = std::to_string(c.streak) + "/" + std::to_string(c.shown);
    EXPECT_EQ(d.show, c.show) << what;
    EXPECT_EQ(d.firstStep, c.first) << what;
    EXPECT_EQ(d.barPercent, c.percent) << what;
    EXPECT_EQ(d.markerLift, c.lift) << what;
    // From streak 2 on, a shown step that differs from the streak becomes streak - 1, even when it
    // was higher: 5/9 gives 4, while 5/5 stays 5.
    EXPECT_EQ(d.shownStep, c.shownAfter) << what;
    // The stored value is the streak itself, neither raised to 0 nor capped at step 3 as the
    // target step is.
    EXPECT_EQ(d.stored, c.stored) << what;
    EXPECT_EQ(d.targetStep, c.target) << what;
    EXPECT_EQ(d.targetPercent, c.targetPercent) << what;
    EXPECT_EQ(d.targetLift, c.targetLift) << what;
  }
}

TEST(StreakRules, EachStepHasItsMedalAnimation) {
  EXPECT_STREQ(streakrules::medalAnimation(1), "animation3");
  EXPECT_STREQ(streakrules::medalAnimation(2), "animation2");
  EXPECT_STREQ(streakrules::medalAnimation(3), "animation1");
  // Steps outside 1 to 3 take the nearest step's animation.
  EXPECT_STREQ(streakrules::medalAnimation(0), "animation3");
  EXPECT_STREQ(streakrules::medalAnimation(7), "animation1");
}

// The whole run of ticks from `from` towards `target`, until done (at most 200 ticks).
std::vector<int> ticks(int from, int target) {
  std::vector<int> shown;
  int value = from;
  // The cap ends the loop even if done never comes.
  for (int n = 0; n < 200; ++n) {
    const streakrules::BarTick tick = streakrules::barTick(value, target);
    // A start already at rest adds no value, so the result is then empty.
    if (tick.value == value && tick.done) break;
    EXPECT_GT(tick.value, value) << "the bar moves at least 1 a tick";
    value = tick.value;
    shown.push_back(value);
    if (tick.done) break;
  }
  return shown;
}

TEST(StreakRules, TheBarMovesAFifthOfWhatIsLeftAtLeastOneATickAndEndsOnItsTarget) {
  const std::vector<int> up = ticks(0, 50);
  ASSERT_GE(up.size(), 5u);
  // The fifth is cut to a whole number: 50/5 = 10, 40/5 = 8, 32/5 = 6, 26/5 = 5, 21/5 = 4.
  EXPECT_EQ(std::vector<int>(up.begin(), up.begin() + 5), (std::vector<int>{10, 18, 24, 29, 33}));
  EXPECT_EQ(up.back(), 50);
  // Near the end a fifth rounds to 0: the bar still moves by 1 and stops on 50.
  EXPECT_EQ(std::vector<int>(up.end() - 4, up.end()), (std::vector<int>{47, 48, 49, 50}));

  struct Case {
    int from, target, last;
  };
  // A target of 150 ends at 100, the full bar.
  const Case cases[] = {{50, 100, 100}, {0, 100, 100}, {98, 100, 100}, {0, 150, 100}, {49, 50, 50}};
  for (const Case& c : cases) {
    const std::vector<int> run = ticks(c.from, c.target);
    // Calling back() on an empty vector is undefined, so an empty run must stop the test here.
    ASSERT_FALSE(run.empty()) << c.from << "->" << c.target;
    EXPECT_EQ(run.back(), c.last) << c.from << "->" << c.target;
    EXPECT_TRUE(streakrules::barTick(run.back(), c.target).done) << c.from << "->" << c.target;
  }
  // Already there (or past): nothing moves and the timer stops.
  for (const auto& [value, target] : std::vector<std::pair<int, int>>{{50, 50}, {60, 50}, {100, 120}}) {
    const streakrules::BarTick tick = streakrules::barTick(value, target);
    EXPECT_EQ(tick.value, value);
    EXPECT_TRUE(tick.done);
  }
}

}  // namespace
