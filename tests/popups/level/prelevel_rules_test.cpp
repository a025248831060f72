// The pre-level popup's rules in tables: the target pictures, the icons' places and scale, the streak badge, the
// booster unlocked on an opening, the video gates, the count looks, and the record and number of a rank opening.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "popups/level/PreLevelRules.h"

namespace {

TEST(PreLevelRules, EachTargetCodeShowsItsFamilysPictureAndUnknownCodesNone) {
  // An empty picture stands for a code that belongs to no family.
  struct Case {
    int code;
    const char* picture;
  };
  // Codes 12 and 19 take their last digit into the name (box2, box9), while 20 and 27 share
  // box101, so both ends of a range are pinned. The empty rows sit in the gaps around the
  // families, such as 71 and 80 on either side of 70 and 81, and -12 shows that the sign of a code
  // is not dropped.
  const Case cases[] = {
      {12, "box/box2.png"},
      {19, "box/box9.png"},
      {20, "box/box101.png"},
      {27, "box/box101.png"},
      {33, "box/floor_31.png"},
      {41, "box/obstacle_10.png"},
      {40, "box/obstacle_01.png"},
      {45, "box/obstacle_51.png"},
      {52, "box/task_20_mubiao.png"},
      {61, "box/kala.png"},
      {60, "box/milk.png"},
      {62, "box/milk.png"},
      {65, "box/milk.png"},
      {69, "box/milk.png"},
      {70, "box/sugar_target.png"},
      {81, "box/popcorn.png"},
      {82, "box/tiao.png"},
      {83, "box/bigobs_0.png"},
      {84, "box/jelly_1.png"},
      {93, "box/cookie3.png"},
      {0, ""},
      {9, ""},
      {71, ""},
      {80, ""},
      {85, ""},
      {89, ""},
      {100, ""},
      {-12, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(prelevel::targetPicture(c.code), c.picture) << c.code;
}

TEST(PreLevelRules, IconsSitAroundThePanelCentreByTheirCountAndAtMostFourShow) {
  struct Case {
    int shown;
    std::vector<float> offsets;
  };
  // The offsets mirror each other around 0, the panel's centre, and the step shrinks as icons are
  // added: 160 for two, 130 for three, 120 for four.
  const Case cases[] = {
      {1, {0}},
      {2, {-80, 80}},
      {3, {-130, 0, 130}},
      {4, {-180, -60, 60, 180}},
  };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < c.offsets.size(); ++i) {
      EXPECT_FLOAT_EQ(prelevel::iconOffsetX(c.shown, static_cast<int>(i)), c.offsets[i]) << c.shown << " " << i;
    }
  }
  // An index past the last icon, or a count outside 1 to 4, falls back to the centre.
  EXPECT_FLOAT_EQ(prelevel::iconOffsetX(4, 4), 0);
  EXPECT_FLOAT_EQ(prelevel::iconOffsetX(5, 0), 0);
  EXPECT_FLOAT_EQ(prelevel::iconOffsetX(0, 0), 0);
  // The count is held between 0 and 4, so a level with 8 targets lays out four icons and a
  // negative count none.
  const std::pair<int, int> counts[] = {{-1, 0}, {0, 0}, {1, 1}, {4, 4}, {5, 4}, {8, 4}};
  for (const auto& [count, shown] : counts) EXPECT_EQ(prelevel::shownTargets(count), shown) << count;
}

TEST(PreLevelRules, AnIconsScaleBringsItsLongerSideTo78AndAPictureWithoutSizeGetsNone) {
  struct Case {
    float width, height, k;
  };
  // The scale is 78 divided by the longer side: 100x50 gives 78 / 100 = 0.78, and a small 39x39 is
  // enlarged by 2. One positive side is enough (0x40 gives 78 / 40 = 1.95); with none the scale is
  // 0, which avoids a division by zero.
  const Case cases[] = {{78, 78, 1},      {156, 78, 0.5f}, {39, 78, 1},    {39, 39, 2},
                        {100, 50, 0.78f}, {0, 0, 0},       {0, 40, 1.95f}, {-5, -5, 0}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(prelevel::iconScale(c.width, c.height), c.k) << c.width << "x" << c.height;
}

TEST(PreLevelRules, TheStreakBadgeCountsDownToAnimationOneAndNeverShowsInTheEventMode) {
  struct Case {
    int streak, sceneType;
    const char* animation;
  };
  // The animation's number is 4 minus the streak, held at 1 from a streak of 3 on, so 5 still
  // gives animation1. The last row repeats a streak that has a badge and changes only the scene
  // type to 1.
  const Case cases[] = {
      {0, 0, ""},           {-2, 0, ""}, {1, 0, "animation3"}, {2, 0, "animation2"}, {3, 0, "animation1"},
      {5, 0, "animation1"}, {2, 1, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(prelevel::streakAnimation(c.streak, c.sceneType), c.animation) << c.streak << " " << c.sceneType;
  }
}

TEST(PreLevelRules, AnOpeningUnlocksAtMostTheFirstLockedBoosterWhoseLevelIsReached) {
  struct Case {
    int maxLevel;
    std::array<bool, prelevel::kSlots> unlocked;
    int slot;
  };
  // The rows step over each threshold: 17 to 18 for slot 0, 19 to 20 for slot 1, 24 to 25 for slot
  // 2. Level 30 with nothing unlocked still yields slot 0 alone, and -1 means nothing to unlock.
  const Case cases[] = {
      {17, {false, false, false}, -1},
      {18, {false, false, false}, 0},
      {30, {false, false, false}, 0},
      {19, {true, false, false}, -1},
      {20, {true, false, false}, 1},
      {30, {true, false, false}, 1},
      {24, {true, true, false}, -1},
      {25, {true, true, false}, 2},
      {30, {true, true, true}, -1},
      // A booster waits for every one before it, whatever "maxlevel" says.
      {30, {false, true, true}, 0},
      {30, {true, false, true}, 1},
      {1, {false, false, false}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(prelevel::boosterToUnlock(c.maxLevel, c.unlocked), c.slot) << c.maxLevel;
  // Slots count from 0 but the stored keys from 1.
  EXPECT_EQ(prelevel::unlockKey(0), "out_tool_grade_1");
  EXPECT_EQ(prelevel::unlockKey(2), "out_tool_grade_3");
}

TEST(PreLevelRules, TheFreeBoostersVideoNeedsLevel12NoUnlockALifeAndAVideoAndItsTipLevel28Once) {
  struct Case {
    int maxLevel;
    bool unlocking, canPlay, ready, offered;
  };
  // Each refused row differs from the accepted level 12 row in one condition, so each gate is
  // tested alone.
  const Case cases[] = {{11, false, true, true, false},  {12, false, true, true, true},
                        {12, true, true, true, false},   {12, false, false, true, false},
                        {12, false, true, false, false}, {1751, false, true, true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(prelevel::offersFreeBoosters(c.maxLevel, c.unlocking, c.canPlay, c.ready), c.offered) << c.maxLevel;
  }
  EXPECT_FALSE(prelevel::showsVideoTip(27, true));
  EXPECT_TRUE(prelevel::showsVideoTip(28, true));
  // Reaching the level is not enough; the second argument must be true as well.
  EXPECT_FALSE(prelevel::showsVideoTip(28, false));
}

TEST(PreLevelRules, ACountShowsThePlusSignAtZeroAndNarrowsFromTwoDigits) {
  struct Case {
    int count;
    bool number, narrowed;
    float scaleX;
  };
  // Both narrowed widths set the same flag, so only scaleX tells two digits (0.94) from three or
  // more (0.83).
  const Case cases[] = {{-1, false, false, 1},    {0, false, false, 1},     {1, true, false, 1},
                        {9, true, false, 1},      {10, true, true, 0.94f},  {99, true, true, 0.94f},
                        {100, true, true, 0.83f}, {5000, true, true, 0.83f}};
  for (const Case& c : cases) {
    const prelevel::CountLook look = prelevel::countLook(c.count);
    EXPECT_EQ(look.number, c.number) << c.count;
    EXPECT_EQ(look.narrowed, c.narrowed) << c.count;
    EXPECT_FLOAT_EQ(look.scaleX, c.scaleX) << c.count;
  }
}

TEST(PreLevelRules, ARankOpeningShowsTheGameNumberAndTheNearestRecordToItsMap) {
  struct Case {
    int curLevel, rankMap, rankLevel, record, number;
  };
  // Up to level 1750 both rank values are ignored. At 1751 the record is rankMap held between 1
  // and 1750 (0 gives 1, 2000 gives 1750), and the number is rankLevel as it stands.
  const Case cases[] = {{1, -1, 9, 1, 1},   {1750, 5, 9, 1750, 1750}, {1751, 300, 9, 300, 9},  {1751, -1, 4, 1, 4},
                        {1751, 0, 4, 1, 4}, {1751, 2000, 4, 1750, 4}, {1751, 1750, 4, 1750, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(prelevel::recordLevel(c.curLevel, c.rankMap), c.record) << c.curLevel << " " << c.rankMap;
    EXPECT_EQ(prelevel::shownNumber(c.curLevel, c.rankLevel), c.number) << c.curLevel;
  }
}

}  // namespace
