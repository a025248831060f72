// The target panel's rules in tables: the plate pictures, which counting rule a target applies to a passed code
// and what then flies, the plates' and aim points' places around the mascot, the copies' landing scale, the coin
// video's levels.
#include <gtest/gtest.h>

#include <vector>

#include "level/TargetRules.h"

namespace flow {
namespace {

// Calls the target panel's functions with plain numbers and compares the results with tables, so
// no scene, clock or asset is started. The same target codes run through the tests: one picks the
// plate picture, and with a passed code and a remaining amount it decides what countFor returns.
// One test checks just the rule in that result, the next the other fields, which describe what
// flies. The placing, scaling and coin video tests stand alone. No state is shared, so the tests
// can run in any order.
TEST(TargetRules, PlatePictureAndScaleOfEveryFamily) {
  struct Case {
    int target;
    const char* picture;
    float scale;
  };
  // The units digit picks the picture in some families (18 gives box8, 46 gives obstacle_61),
  // while 21 and 23 share one. 41 ends in 10 where 42 and 46 end in 21 and 61, so a single pattern
  // would not cover the family. The last four rows are codes without a picture: they must give an
  // empty name and still the usual 0.8, and -11 must not be taken for 11.
  const Case cases[] = {
      {11, "box/box1.png", 0.8f},
      {18, "box/box8.png", 0.8f},
      {21, "box/box101.png", 0.8f},
      {23, "box/box101.png", 0.8f},
      {31, "box/floor_11.png", 0.8f},
      {35, "box/floor_51.png", 0.8f},
      {41, "box/obstacle_10.png", 0.8f},
      {42, "box/obstacle_21.png", 0.8f},
      {46, "box/obstacle_61.png", 0.8f},
      {51, "box/task_10_mubiao.png", 0.8f},
      {52, "box/task_20_mubiao.png", 0.8f},
      {61, "box/kala.png", 0.8f},
      {62, "box/milk.png", 0.8f},
      {70, "box/sugar_target.png", 0.8f},
      {81, "box/popcorn.png", 0.8f},
      {82, "box/tiao.png", 0.8f},
      {83, "box/bigobs_0.png", 0.4f},
      {84, "box/jelly_1.png", 0.8f},
      {91, "box/cookie1.png", 0.8f},
      {92, "box/cookie2.png", 0.8f},
      {63, "", 0.8f},
      {0, "", 0.8f},
      {100, "", 0.8f},
      {-11, "", 0.8f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platePicture(c.target), c.picture) << c.target;
    EXPECT_FLOAT_EQ(plateScale(c.target), c.scale) << c.target;
  }
}

// The passed code and the remaining amount both decide the rule, so rows often differ in just one
// of them: 13 given 3 counts with 5 or 1 left, but not with 0.
TEST(TargetRules, WhichRuleATargetAppliesToAPassedCode) {
  struct Case {
    int target;
    int code;
    int remaining;
    CountRule rule;
  };
  // A colour target matches on its units digit, so 13 takes tile type 3 and refuses 13 itself.
  // Target 70 accepts 70 and 73 but neither the plain type 3 nor 81. The other targets that count
  // here need their own exact code. An amount of -1 counts as nothing left, as the floor row
  // shows.
  const Case cases[] = {
      {13, 3, 5, CountRule::Colour},
      {13, 3, 1, CountRule::Colour},
      {13, 3, 0, CountRule::None},  // a met colour target takes nothing
      {13, 4, 5, CountRule::None},
      {13, 13, 5, CountRule::None},  // the colour family is passed the tile type
      {21, 21, 1, CountRule::Levelled},
      {21, 22, 1, CountRule::None},
      {31, 31, 1, CountRule::Floor},
      {33, 31, 1, CountRule::None},
      {31, 31, -1, CountRule::None},
      {44, 44, 2, CountRule::Blocker},
      {51, 51, 1, CountRule::TaskItem},
      {51, 51, 0, CountRule::TaskItemMet},  // a met task-item target still takes its items
      {51, 52, 1, CountRule::None},
      {61, 61, 1, CountRule::CarrotOrMilk},
      {62, 62, 1, CountRule::CarrotOrMilk},
      {62, 61, 1, CountRule::None},
      {70, 73, 1, CountRule::Sugared},
      {70, 70, 1, CountRule::Sugared},
      {70, 3, 1, CountRule::None},
      {70, 81, 1, CountRule::None},
      {73, 73, 1, CountRule::None},  // only code 70 takes sugared candies
      {81, 81, 1, CountRule::Popcorn},
      {82, 82, 1, CountRule::LineCopy},
      {83, 83, 1, CountRule::BigBlocker},
      {84, 84, 1, CountRule::Jelly},
      {84, 21, 1, CountRule::None},
      {92, 92, 1, CountRule::Cookie},
      {92, 91, 1, CountRule::None},
      {65, 65, 1, CountRule::None},
      {0, 0, 1, CountRule::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(countFor(c.target, c.code, c.remaining).rule, c.rule)
        << c.target << " given " << c.code << " with " << c.remaining << " left";
  }
}

// Covers the rest of the result that the rule table leaves out. Both tables must stay in step,
// since a rule can be right while its flight is wrong.
TEST(TargetRules, WhatFliesForEachRule) {
  struct Case {
    int target;
    int code;
    CopyKind copy;
    const char* picture;
    int tileType;
    bool sugared;
    int z;
    bool drops;
    bool takesBlocker;
  };
  // Members of one family can differ: 21 drops a booster copy and 23 does not, and 35 flies its
  // own floor picture at z 19 where 31 flies a ball at 20. The flying picture may also differ from
  // the plate's, as 62 shows milk.png but sends milk_ball.png. For 70 given 75 the tile type is 75
  // - 70 = 5, with the sugared flag set.
  const Case cases[] = {
      {13, 3, CopyKind::Tile, "", 3, false, 20, true, false},
      {21, 21, CopyKind::Picture, "box/box101.png", 0, false, 20, true, false},
      {23, 23, CopyKind::Picture, "box/box101.png", 0, false, 20, false, false},
      {31, 31, CopyKind::Picture, "box/ball.png", 0, false, 20, false, false},
      {35, 35, CopyKind::Picture, "box/floor_51.png", 0, false, 19, false, false},
      {41, 41, CopyKind::Picture, "box/obstacle_10.png", 0, false, 20, true, true},
      {43, 43, CopyKind::Picture, "box/obstacle_31.png", 0, false, 20, false, true},
      {52, 52, CopyKind::OwnNode, "box/task_20_mubiao.png", 0, false, 20, false, false},
      {61, 61, CopyKind::Picture, "box/kala.png", 0, false, 20, true, false},
      {62, 62, CopyKind::Picture, "box/milk_ball.png", 0, false, 20, true, false},
      {70, 75, CopyKind::Tile, "", 5, true, 20, true, false},
      {81, 81, CopyKind::Picture, "box/popcorn.png", 0, false, 20, true, false},
      {82, 82, CopyKind::OwnNode, "box/tiao.png", 0, false, 20, true, false},
      {83, 83, CopyKind::Picture, "box/bigobs_0.png", 0, false, 20, false, false},
      {84, 84, CopyKind::Picture, "box/jelly_1.png", 0, false, 20, true, false},
      {91, 91, CopyKind::Picture, "box/cookie1.png", 0, false, 20, false, false},
  };
  for (const Case& c : cases) {
    // One left keeps every target in the table open; with 0 the colour rows would return no rule
    // at all.
    const Count out = countFor(c.target, c.code, 1);
    EXPECT_EQ(out.copy, c.copy) << c.target;
    // A tile copy is described by its type and the others by a picture, so the 0 or empty string
    // in the unused column is a filler that is not compared.
    if (c.copy == CopyKind::Tile) {
      EXPECT_EQ(out.tileType, c.tileType) << c.target;
    } else {
      EXPECT_EQ(out.picture, c.picture) << c.target;
    }
    EXPECT_EQ(out.sugared, c.sugared) << c.target;
    EXPECT_EQ(out.z, c.z) << c.target;
    EXPECT_EQ(out.dropsBoosterCopy, c.drops) << c.target;
    EXPECT_EQ(out.takesBlocker, c.takesBlocker) << c.target;
    EXPECT_EQ(out.fromBigBlockerCentre, c.target == 83) << c.target;
    // Integer division gives the family: 31 / 10 and 35 / 10 are both 3, so both rows expect the
    // 0.1 wait.
    const bool floor = c.target / 10 == 3;
    EXPECT_FLOAT_EQ(out.wait, floor ? 0.1f : 0.0f) << c.target;
    const bool milk = c.target == 62;
    EXPECT_FLOAT_EQ(out.offsetX, milk ? -10.0f : 0.0f) << c.target;
    EXPECT_FLOAT_EQ(out.offsetY, milk ? 70.0f : 0.0f) << c.target;
    // Only row 52 has tens digit 5 here, so it alone expects the 0.3 minimum delay.
    EXPECT_FLOAT_EQ(out.minFlyDelay, c.target / 10 == 5 ? 0.3f : 0.0f) << c.target;
  }
  const Count met = countFor(51, 51, 0);
  EXPECT_EQ(met.copy, CopyKind::None) << "a met task-item target flies nothing";
}

TEST(TargetRules, PlatesAndAimPointsAroundHalfTheMascotsX) {
  struct Case {
    int count;
    float mascotX;
    std::vector<float> rest;
    std::vector<float> aim;
  };
  // Plates stand 120 apart and aim points 110 apart, both centred on half of mascotX. With four
  // targets at 500 the centre is 250, so the first plate is at 250 - 1.5 * 120 = 70 and the first
  // aim point at 250 - 1.5 * 110 = 85. Each list needs one entry per plate, because the loop
  // indexes it up to count.
  const Case cases[] = {
      {1, 500.0f, {250.0f}, {250.0f}},
      {2, 500.0f, {190.0f, 310.0f}, {195.0f, 305.0f}},
      {3, 500.0f, {130.0f, 250.0f, 370.0f}, {140.0f, 250.0f, 360.0f}},
      {4, 500.0f, {70.0f, 190.0f, 310.0f, 430.0f}, {85.0f, 195.0f, 305.0f, 415.0f}},
      {2, 0.0f, {-60.0f, 60.0f}, {-55.0f, 55.0f}},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < c.count; ++i) {
      const std::size_t n = static_cast<std::size_t>(i);
      EXPECT_FLOAT_EQ(plateRestX(i, c.count, c.mascotX), c.rest[n]) << c.count << " targets, plate " << i;
      EXPECT_FLOAT_EQ(aimX(i, c.count, c.mascotX), c.aim[n]) << c.count << " targets, plate " << i;
    }
  }
  EXPECT_FLOAT_EQ(plateY(1000.0f, 80.0f), 1020.0f);
  EXPECT_FLOAT_EQ(plateY(1000.0f, 0.0f), 1000.0f);
}

TEST(TargetRules, ACopyLandsWithItsLargerSideAtMostAHundredPoints) {
  struct Case {
    float width;
    float height;
    float scale;
  };
  // The scale is 100 divided by the larger side, but never above 1: 150 x 300 gives 100 / 300,
  // while 80 x 60 keeps its size instead of growing. An empty size must give 1 rather than a
  // division by zero.
  const Case cases[] = {
      {200, 150, 0.5f}, {80, 60, 1.0f}, {100, 100, 1.0f}, {150, 300, 1.0f / 3}, {0, 0, 1.0f}, {156, 78, 100.0f / 156},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(fitScale(c.width, c.height), c.scale) << c.width << " x " << c.height;
}

TEST(TargetRules, CoinVideoFromLevelSixteenAndInEventLevels) {
  // 15 and 16 sit on either side of the limit; level 1 then shows that the event flag alone is
  // enough.
  EXPECT_FALSE(offersCoinVideo(15, false));
  EXPECT_TRUE(offersCoinVideo(16, false));
  EXPECT_TRUE(offersCoinVideo(1, true));
  EXPECT_FALSE(offersCoinVideo(1, false));
}

}  // namespace
}  // namespace flow
