// The task popup's rules in tables: the icon labels by reward key and the chest's icon schedule with the icon that
// closes it. (The bar's percent, the index and the task shown are the task model's: task_model_test.cpp.)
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
