// The task popup's rules in tables: the icon labels by reward key, the bar's percent with a broken goal, the index
// clamp and the task shown, and the chest's icon schedule with the icon that closes it.
#include <gtest/gtest.h>

#include <vector>

#include "popups/meta/TaskRules.h"

namespace taskrules {
namespace {

TEST(TaskRules, IconLabelsByKey) {
  struct Case {
    int key, amount;
    const char* label;
  };
  const Case cases[] = {
      {0, 50, "x50"}, {1, 1800, "30:00"}, {1, 7200, "30:00"}, {2, 2, "x2"},  {3, 1, "x1"},
      {4, 3, "x3"},   {5, 1, "x1"},       {6, 4, "x4"},       {7, 9, "x9"},  {-1, 5, ""},
      {8, 5, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(iconLabel(c.key, c.amount), c.label) << c.key;
  EXPECT_STREQ(taskRewardIcons[0].frame, "level/jinbi.png");
  EXPECT_STREQ(taskRewardIcons[1].frame, "level/aixin2.png");
  EXPECT_STREQ(taskRewardIcons[4].frame, "play/tool_3.png");
  EXPECT_STREQ(taskRewardIcons[7].frame, "play/out_tool3.png");
}

TEST(TaskRules, PercentStaysWithinTheBarWhateverTheGoal) {
  struct Case {
    int progress, goal, percent;
  };
  const Case cases[] = {
      {0, 20, 0},     {10, 20, 50},  {19, 20, 95},          {20, 20, 100},      {35, 20, 100},
      {-4, 20, 0},    {3, 0, 100},   {0, 0, 0},             {1, -6, 100},       {2, 3, 66},
      {2000000000, 3, 100},          {2000000000, 2100000000, 95},
  };
  for (const Case& c : cases) EXPECT_EQ(progressPercent(c.progress, c.goal), c.percent) << c.progress << "/" << c.goal;
}

TEST(TaskRules, IndexClampAndTheTaskShown) {
  struct Case {
    int stored, index, shown;
  };
  const Case cases[] = {
      {-3, 1, 1}, {0, 1, 1}, {1, 1, 1}, {5, 5, 5}, {8, 8, 8}, {9, 9, 8}, {10, 10, 8}, {11, 10, 8}, {1000, 10, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clampIndex(c.stored), c.index) << c.stored;
    EXPECT_EQ(shownTask(clampIndex(c.stored)), c.shown) << c.stored;
  }
  EXPECT_EQ(shownTask(-2), 1);
}

TEST(TaskRules, IconScheduleAndTheClosingIcon) {
  struct Case {
    std::vector<int> paying;
    std::vector<float> at;
    int closing;  // the icon that closes, -1: none (the chest closes at once)
  };
  const Case cases[] = {
      {{}, {}, -1},
      {{3}, {0.0f}, 0},
      {{0, 1}, {0.0f, 1.6f}, 1},
      {{0, 2, 5}, {0.0f, 1.6f, 3.2f}, 1},
      {{0, 1, 2, 3, 4, 5, 6, 7}, {0.0f, 1.6f, 3.2f, 4.8f, 6.4f, 8.0f, 9.6f, 11.2f}, 1},
  };
  for (const Case& c : cases) {
    const std::vector<IconStep> steps = iconSchedule(c.paying);
    ASSERT_EQ(steps.size(), c.paying.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(steps[i].key, c.paying[i]);
      EXPECT_FLOAT_EQ(steps[i].at, c.at[i]);
      EXPECT_EQ(steps[i].closes, static_cast<int>(i) == c.closing) << c.paying.size() << " paying, icon " << i;
    }
    EXPECT_EQ(closesAtOnce(steps), c.closing < 0) << c.paying.size();
  }
}

}  // namespace
}  // namespace taskrules
