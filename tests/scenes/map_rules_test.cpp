// The level map's rules in tables: the drum placement around the view, the chunk window, the first scroll
// position and the marker's level, the rank-mode correction and the first-show choice.
#include <gtest/gtest.h>

#include "scenes/MapRules.h"

namespace {

using maprules::FirstShow;

constexpr float kH = 1280;

TEST(MapDrum, ChunksAroundTheViewSitAndScaleAsTheDrumTurns) {
  struct Case {
    int offset;  // the chunk relative to the view's chunk c
    float y;
    float scale;
    bool visible;
  };
  const Case cases[] = {
      {0, -45, 1.19f, true},  {1, 426, 1.07f, true},  {2, 693, 0.96f, true}, {3, 703, 0.85f, true},
      {4, 456, 0.74f, true},  {-1, -630, 1.30f, true}, {-4, 0, 0, true},     {-5, 0, 0, false},
  };
  for (int c : {0, 7, 300}) {
    for (const Case& one : cases) {
      const int j = c + one.offset;
      if (j < 0) continue;
      const maprules::DrumPlace place = maprules::drumPlace(180.0f * static_cast<float>(c), j, kH);
      SCOPED_TRACE(testing::Message() << "c " << c << " offset " << one.offset);
      EXPECT_EQ(place.visible, one.visible);
      if (one.scale == 0) continue;
      EXPECT_NEAR(place.y, one.y, 1.0f);
      EXPECT_NEAR(place.scale, one.scale, 0.01f);
    }
  }
}

TEST(MapDrum, TheScaleWrapsEveryTwoScreensOfOffset) {
  // Y = 2H exactly wraps the remainder to 0; just below it the scale is near 2.1.
  const float atTwoScreens = 2 * kH - 18 * kH / 21;
  EXPECT_NEAR(maprules::drumPlace(atTwoScreens, 0, kH).scale, 0.5f, 0.001f);
  EXPECT_NEAR(maprules::drumPlace(atTwoScreens - 1, 0, kH).scale, 2.1f, 0.002f);
  // Below the view (negative Y) the remainder keeps the dividend's sign: the scale drops under 0.5.
  EXPECT_LT(maprules::drumPlace(0, 10, kH).scale, 0.5f);
}

TEST(MapDrum, FarUpTheMapAndOnATallScreenTheSineIsTakenInDoubleAndNarrowedOnce) {
  // Exact values: the sine and its product in double from the single-precision quotient, narrowed before H / 2
  // is taken off, and the scale's remainder in double. All-float arithmetic misses them by 7 to 32 units in the
  // last place (-44.9593506 and 1.18571258 for chunk 580 at 104400, -768.297058 and 1.27623343 for 579 at
  // 104437.25 on 1920).
  struct Case {
    float s;
    int j;
    float H;
    float y;
    float scale;
    bool visible;
  };
  const Case cases[] = {
      {104400, 580, 1280, -44.9592285f, 1.18571246f, true},
      {104400, 579, 1280, -630.382751f, 1.29821253f, true},
      {104400, 575, 1280, -1986.92017f, 1.74821246f, false},
      {104437.25f, 579, 1920, -768.296631f, 1.27623332f, true},
      {104437.25f, 580, 1920, -181.992859f, 1.20123339f, true},
      {104437.25f, 582, 1920, 744.888428f, 1.05123329f, true},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(testing::Message() << "s " << one.s << " j " << one.j << " H " << one.H);
    const maprules::DrumPlace place = maprules::drumPlace(one.s, one.j, one.H);
    EXPECT_EQ(place.y, one.y);
    EXPECT_EQ(place.scale, one.scale);
    EXPECT_EQ(place.visible, one.visible);
  }
}

TEST(MapWindow, TheViewChunkAndWhatTakesTouches) {
  EXPECT_EQ(maprules::viewChunk(0), 0);
  EXPECT_EQ(maprules::viewChunk(-179.9f), 0);
  EXPECT_EQ(maprules::viewChunk(-180), 1);
  EXPECT_EQ(maprules::viewChunk(-1800), 10);
  struct Case {
    int j;
    bool touchable;
  };
  for (const Case& one : {Case{8, false}, Case{9, true}, Case{10, true}, Case{13, true}, Case{14, false}}) {
    EXPECT_EQ(maprules::chunkTouchable(one.j, 10), one.touchable) << one.j;
  }
}

TEST(MapWindow, TheSetUpMakesFiveBelowAndTwentyAboveTheHighestOpenChunk) {
  struct Case {
    int maxLevel;
    int j;
    bool made;
  };
  const Case cases[] = {
      {1, 0, true},     {1, 20, true},    {1, 21, false},  {30, 4, true},   {30, 3, false},
      {30, 29, true},   {30, 30, false},  {1751, 578, true}, {1751, 577, false}, {1751, 584, true},
  };
  for (const Case& one : cases) {
    EXPECT_EQ(maprules::inSetupWindow(one.j, one.maxLevel), one.made) << one.maxLevel << " " << one.j;
  }
}

TEST(MapWindow, AMoveKeepsElevenBelowAndNineAboveAndNeverDropsTheHighestOpenChunk) {
  struct Case {
    int j;
    int c;
    float cy;
    int maxLevel;
    bool created;
    bool dropped;
  };
  const Case cases[] = {
      {39, 50, -9000, 1, true, false},     // c - 11: kept
      {38, 50, -9000, 1, false, true},     // c - 12: dropped
      {59, 50, -9000, 1, true, false},     // c + 9: kept
      {60, 50, -9000, 1, false, true},     // c + 10: dropped
      {0, 50, -9000, 1, false, false},     // the highest open level's chunk stays
      {33, 50, -9000, 100, false, false},  // (100 - 1) / 3 = 33 stays too
      {30, 0, 0, 1, false, false},         // at the bottom nothing is created or dropped
      {5, 0, 0, 1, false, false},
      {5, 0, -10, 1, true, false},         // scrolled up a little: the window around chunk 0
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(testing::Message() << "j " << one.j << " c " << one.c << " cy " << one.cy);
    EXPECT_EQ(maprules::createdOnMove(one.j, one.c, one.cy), one.created);
    EXPECT_EQ(maprules::droppedOnMove(one.j, one.c, one.cy, one.maxLevel), one.dropped);
  }
}

TEST(MapFirstScroll, ThePercentFollowsTheLevelPlayedOrTheHighestOpenOne) {
  struct Case {
    bool playNext;
    int curLevel;
    int maxLevel;
    float percent;
  };
  const Case cases[] = {
      {false, 1, 1, 100.0f},          // below 5: the bottom
      {false, 4, 4, 100.0f},
      {false, 5, 5, 99.8858f},        // (-120 + 105100) / 105100
      {false, 1, 1751, 0.20932f},     // rank mode: near the top (about 0.21 %)
      {false, 1, 101, 94.4053f},      // (98 x -180 / 3 = -5880)
      {false, 1, 7, 99.7716f},        // 4 x -180 / 3 = -240
      {true, 4, 9, 99.99f},           // after a win below 5: nearly the bottom
      {true, 8, 9, 99.7146f},         // by the level played, not the highest open one
  };
  for (const Case& one : cases) {
    EXPECT_NEAR(maprules::firstScrollPercent(one.playNext, one.curLevel, one.maxLevel), one.percent, 0.001f)
        << one.playNext << " " << one.curLevel << " " << one.maxLevel;
  }
}

TEST(MapFirstScroll, TheMarkerSitsOnTheLevelJustWonWhileItUnlocks) {
  EXPECT_EQ(maprules::markerLevel(false, false, 10), 10);
  EXPECT_EQ(maprules::markerLevel(false, true, 10), 9);
  EXPECT_EQ(maprules::markerLevel(true, false, 10), 9);
  EXPECT_EQ(maprules::markerLevel(true, true, 10), 9);
}

TEST(MapMaxLevel, StoredValuesOutsideTheMapAreBroughtToItsEnds) {
  struct Case {
    int stored;
    int shown;
  };
  for (const Case& one : {Case{1, 1}, Case{900, 900}, Case{1751, 1751}, Case{0, 1}, Case{-7, 1},
                          Case{1752, 1751}, Case{1800, 1751}, Case{2000000000, 1751}}) {
    EXPECT_EQ(maprules::mapMaxLevel(one.stored), one.shown) << one.stored;
  }
}

TEST(MapRank, TheCorrectionForgetsOrChoosesTheRankMap) {
  struct Case {
    maprules::RankKeys stored;
    int random;
    maprules::RankKeys corrected;
    int draws;  // only a chosen rank map draws, so other visits leave rand()'s sequence alone
  };
  const Case cases[] = {
      {{1200, 5, 7}, 0, {1200, -1, 1}, 0},       // below 1750 a stored map is forgotten
      {{1200, -1, 7}, 0, {1200, -1, 7}, 0},      // nothing stored: nothing changes
      {{1, -1, 1}, 0, {1, -1, 1}, 0},            // a first map
      {{1750, 5, 7}, 0, {1750, 5, 7}, 0},        // exactly 1750: nothing changes
      {{1800, -1, 1}, 86, {1751, 87, 1}, 1},     // block 0: maps 1..87
      {{1800, -1, 3}, 87, {1751, 175, 3}, 1},    // block 2: 0 + 2 x 87 + 1
      {{1751, -1, 21}, 5, {1751, 6, 21}, 1},     // the blocks wrap after 20
      {{1751, -1, 20}, 86, {1751, 1740, 20}, 1}, // the last map
      {{1800, 9, 3}, 0, {1800, 9, 3}, 0},        // above 1750 with a map chosen: nothing changes
  };
  for (const Case& one : cases) {
    int draws = 0;
    const maprules::RankKeys got = maprules::rankCorrection(one.stored, [&] {
      ++draws;
      return one.random;
    });
    SCOPED_TRACE(testing::Message() << one.stored.maxLevel << " " << one.stored.rankMap << " " << one.stored.rankLevel);
    EXPECT_EQ(got.maxLevel, one.corrected.maxLevel);
    EXPECT_EQ(got.rankMap, one.corrected.rankMap);
    EXPECT_EQ(got.rankLevel, one.corrected.rankLevel);
    EXPECT_EQ(draws, one.draws);
  }
}

TEST(MapRank, ACounterBelowOneCountsAsOneSoTheMapStaysInRange) {
  for (int rankLevel : {0, -1, -19, -20, -1000}) {
    for (int random : {0, 86, 2147483647}) {
      const int map = maprules::chooseRankMap(rankLevel, random);
      EXPECT_GE(map, 1) << rankLevel;
      EXPECT_LE(map, 87) << rankLevel;
    }
  }
}

TEST(MapFirstShow, TheFirstCandidateThatHoldsIsChosen) {
  struct Case {
    const char* what;
    maprules::FirstShowFacts facts;
    bool update;  // the bridge's answer
    FirstShow chosen;
    int asks;     // the bridge is asked by each candidate that tests it, in the stated order
  };
  maprules::FirstShowFacts base;
  base.maxLevel = 3;
  base.taskButtonShown = true;
  base.eventIconShown = true;
  const auto with = [&base](auto change) {
    maprules::FirstShowFacts facts = base;
    change(facts);
    return facts;
  };
  using F = maprules::FirstShowFacts;
  const Case cases[] = {
      {"nothing due", base, false, FirstShow::None, 1},
      {"update", base, true, FirstShow::UpdateNotice, 1},
      {"update, notice shown", with([](F& f) { f.noticeShown = true; }), true, FirstShow::None, 1},
      {"update, first launch", with([](F& f) { f.firstLaunch = true; }), true, FirstShow::None, 1},
      {"update over the bonus", with([](F& f) { f.versionBonusDue = true; }), true, FirstShow::UpdateNotice, 1},
      {"bonus", with([](F& f) { f.versionBonusDue = true; }), false, FirstShow::VersionBonus, 2},
      {"bonus, update shown already", with([](F& f) { f.versionBonusDue = f.noticeShown = true; }), true,
       FirstShow::None, 2},
      {"bonus, first launch", with([](F& f) { f.versionBonusDue = f.firstLaunch = true; }), false, FirstShow::None,
       2},
      {"task tutorial", with([](F& f) { f.maxLevel = 6; f.dailyTakenToday = true; }), false,
       FirstShow::TaskTutorial, 1},
      {"task tutorial seen", with([](F& f) { f.maxLevel = 6; f.taskTipSeen = true; }), false, FirstShow::None, 1},
      {"event intro", with([](F& f) { f.maxLevel = 46; f.taskTipSeen = f.eventIntroDue = true; }), false,
       FirstShow::EventIntro, 1},
      {"event intro at 45",
       with([](F& f) { f.maxLevel = 45; f.taskTipSeen = f.eventIntroDue = f.dailyTakenToday = true; }), false,
       FirstShow::None, 1},
      {"daily at 7", with([](F& f) { f.maxLevel = 7; f.taskTipSeen = true; }), false, FirstShow::DailyReward, 1},
      {"daily at 1749", with([](F& f) { f.maxLevel = 1749; f.taskTipSeen = true; }), false,
       FirstShow::DailyReward, 1},
      {"no daily at 1750", with([](F& f) { f.maxLevel = 1750; f.taskTipSeen = true; }), false, FirstShow::None, 1},
      {"no daily at 1751", with([](F& f) { f.maxLevel = 1751; f.taskTipSeen = true; }), false, FirstShow::None, 1},
      {"daily taken", with([](F& f) { f.maxLevel = 7; f.taskTipSeen = f.dailyTakenToday = true; }), false,
       FirstShow::None, 1},
      // Without the button that ends it a tutorial does not open; the choice goes on.
      {"no task button", with([](F& f) { f.maxLevel = 7; f.taskButtonShown = false; }), false,
       FirstShow::DailyReward, 1},
      {"no event icon",
       with([](F& f) { f.maxLevel = 46; f.taskTipSeen = f.eventIntroDue = true; f.eventIconShown = false; }), false,
       FirstShow::DailyReward, 1},
  };
  for (const Case& one : cases) {
    maprules::FirstShowFacts facts = one.facts;
    int asks = 0;
    facts.updateAvailable = [&asks, &one] {
      ++asks;
      return one.update;
    };
    EXPECT_EQ(maprules::chooseFirstShow(facts), one.chosen) << one.what;
    EXPECT_EQ(asks, one.asks) << one.what;
  }
  // No way to ask reads as no update.
  maprules::FirstShowFacts unasked = base;
  unasked.versionBonusDue = true;
  EXPECT_EQ(maprules::chooseFirstShow(unasked), FirstShow::VersionBonus);
}

TEST(MapFirstShow, TheStreakCatchesUpOnlyWhenNothingWasChosen) {
  EXPECT_TRUE(maprules::streakCatchUp(FirstShow::None, 35, true, 1));
  EXPECT_FALSE(maprules::streakCatchUp(FirstShow::None, 34, true, 1));
  EXPECT_FALSE(maprules::streakCatchUp(FirstShow::None, 35, false, 1));
  EXPECT_FALSE(maprules::streakCatchUp(FirstShow::None, 35, true, 0));
  EXPECT_FALSE(maprules::streakCatchUp(FirstShow::DailyReward, 35, true, 1));
}

}  // namespace
