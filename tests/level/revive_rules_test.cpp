// The revive gift's rules: the pack's items in display order, and when each display starts and reaches its end
// step, the last one's bringing the moves 4.3 s after the purchase.
#include <gtest/gtest.h>

#include <string>

#include "level/ReviveRules.h"

namespace {

TEST(ReviveRules, ThePackShowsItsItemsInOrderOneAndAHalfSecondsApart) {
  struct Case {
    int amount;
    const char* picture;
    float start;
    float endStep;
    bool closes;
  };
  const Case cases[] = {
      {1, "play/out_tool1.png", 0.0f, 1.3f, false},
      {2, "play/tool_1.png", 1.5f, 2.8f, false},
      {300, "shop/jinbi2.png", 3.0f, 4.3f, true},
  };
  ASSERT_EQ(std::size(cases), static_cast<std::size_t>(flow::kRevivePackItems));
  for (int item = 0; item < flow::kRevivePackItems; ++item) {
    const Case& c = cases[item];
    const auto i = static_cast<std::size_t>(item);
    EXPECT_EQ(flow::revivePackAmounts[i], c.amount) << item;
    EXPECT_EQ(std::string(flow::revivePackPictures[i]), c.picture) << item;
    EXPECT_FLOAT_EQ(flow::reviveDisplayStart(item), c.start) << item;
    EXPECT_FLOAT_EQ(flow::reviveDisplayEndStep(item), c.endStep) << item;
    EXPECT_EQ(flow::reviveDisplayCloses(item), c.closes) << item;
  }
}

TEST(ReviveRules, ItemsOutsideThePackHaveNoDisplay) {
  for (int item : {-1, 3, 100}) {
    EXPECT_FLOAT_EQ(flow::reviveDisplayStart(item), 0.0f) << item;
    EXPECT_FLOAT_EQ(flow::reviveDisplayEndStep(item), 0.0f) << item;
    EXPECT_FALSE(flow::reviveDisplayCloses(item)) << item;
  }
}

}  // namespace
