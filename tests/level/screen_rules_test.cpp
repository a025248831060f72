// The level screen's and the level start's rules in tables: the score ring and the stars, the booster count
// that rises, the mascot's idle, the reactions to the moves left, the labels and scales, the daily-task board,
// and the start's offer, unlock stop, banner places and target pictures.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "level/ScreenRules.h"

namespace {

// Two equal widths of 1000 above the first star keep the expected ring values easy to work out by
// hand.
const flow::StarThresholds kStars = {1000, 2000, 3000};

// The ring starts at 30, gains 10 up to the first star and 22 over each of the next two stretches.
// 1500 is halfway between stars one and two, so 40 + 22 * 0.5 = 51. Past the third star the last
// slope goes on: 4000 is one more full width, 84 + 22 = 106, and the rule itself sets no cap.
TEST(ScreenRules, RingPercentFollowsTheThreeStretchesAndRunsOnPastTheLast) {
  struct Case {
    int shown;
    float percent;
  };
  const Case cases[] = {{0, 30}, {500, 35}, {1000, 40}, {1500, 51}, {2500, 73}, {3000, 84}, {4000, 106}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(flow::ringPercent(c.shown, kStars), c.percent) << c.shown;
}

// A stretch whose two ends are equal would divide by zero, so the rule has to pass over it. With
// 100:100:300, a score of 150 lands in the last stretch: 62 + 22 * 50 / 200 = 67.5. When the last
// stretch is the empty one there is no slope to run on, and 250 over 100:200:200 stays at 84.
// Thresholds out of order must work too: 350 over 300:200:400 gives 62 + 22 * 150 / 200 = 78.5.
TEST(ScreenRules, RingPercentOfThresholdsWithoutWidthDividesNothingByZero) {
  struct Case {
    flow::StarThresholds t;
    int shown;
    float percent;
  };
  const Case cases[] = {
      {{0, 0, 0}, 0, 84},
      {{0, 0, 0}, 500, 84},
      {{0, 100, 300}, 50, 51},
      {{100, 100, 300}, 150, 67.5f},
      {{100, 200, 200}, 250, 84},
      {{100, 200, 200}, 150, 51},
      {{300, 200, 400}, 350, 78.5f},
  };
  for (const Case& c : cases) {
    const float p = flow::ringPercent(c.shown, c.t);
    ASSERT_TRUE(std::isfinite(p)) << c.t[0] << ":" << c.t[1] << ":" << c.t[2] << " at " << c.shown;
    EXPECT_FLOAT_EQ(p, c.percent) << c.t[0] << ":" << c.t[1] << ":" << c.t[2] << " at " << c.shown;
  }
}

// The result is the number of the highest threshold reached, not a count of those passed: with
// 300:200:400 a score of 250 misses the first but reaches the second, so it earns 2. Reaching is
// inclusive: 1000 gives star one, 999 does not, and a score of 0 over 0:0:0 gives all three.
TEST(ScreenRules, StarsForScoreIsTheHighestThresholdReached) {
  struct Case {
    flow::StarThresholds t;
    int score;
    int stars;
  };
  const Case cases[] = {
      {kStars, 0, 0},    {kStars, 999, 0},  {kStars, 1000, 1},         {kStars, 2999, 2},         {kStars, 3000, 3},
      {kStars, 9000, 3}, {{0, 0, 0}, 0, 3}, {{100, 100, 300}, 100, 2}, {{300, 200, 400}, 250, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(flow::starsForScore(c.score, c.t), c.stars) << c.score;
  EXPECT_FALSE(flow::starReached(5000, 0, kStars));
  EXPECT_FALSE(flow::starReached(5000, 4, kStars)) << "only stars 1..3 exist";
}

// The rule only names the slot to raise; the caller adds the one, as the loop does here. It takes
// the first slot that shows less than is owned, so slot 1 waits until slot 0 shows 4.
TEST(ScreenRules, OneBoosterCountRisesAFrameTheFirstBelowTheInventory) {
  // Booster 0 shows 2 of 4, booster 1 shows 0 of 1: 0 rises twice, then 1, then none.
  std::array<int, 3> shown = {2, 0, -1};
  const std::array<int, 3> owned = {4, 1, 3};
  std::vector<int> risen;
  for (int frame = 0; frame < 4; ++frame) {
    const int b = flow::risingBooster(shown, owned, 10);
    risen.push_back(b);
    if (b >= 0) shown[static_cast<std::size_t>(b)] += 1;
  }
  EXPECT_EQ(risen, (std::vector<int>{0, 0, 1, -1})) << "a locked booster (-1) never rises";
  EXPECT_EQ(flow::risingBooster({0, 0, 0}, {2, 2, 2}, 0), -1) << "no rise without a move left";
}

// The first row passes and each refusal changes a single argument of it, so a failure points at
// the one condition that broke.
TEST(ScreenRules, MascotIdlesOnlyWhenFreeAndByItsDraw) {
  EXPECT_TRUE(flow::mascotMayIdle(true, true, false, 5, false));
  EXPECT_FALSE(flow::mascotMayIdle(false, true, false, 5, false)) << "input off";
  EXPECT_FALSE(flow::mascotMayIdle(true, false, false, 5, false)) << "no mascot";
  EXPECT_FALSE(flow::mascotMayIdle(true, true, true, 5, false)) << "end bonus";
  EXPECT_FALSE(flow::mascotMayIdle(true, true, false, 4, false)) << "four moves left";
  EXPECT_FALSE(flow::mascotMayIdle(true, true, false, 5, true)) << "busy";
  using flow::MascotIdle;
  // Every draw of rand() % kMascotIdleDraws: 0 sniffs, 2 scratches, the rest do nothing.
  const MascotIdle byDraw[] = {MascotIdle::Sniff, MascotIdle::None, MascotIdle::Scratch, MascotIdle::None,
                               MascotIdle::None,  MascotIdle::None, MascotIdle::None,    MascotIdle::None,
                               MascotIdle::None,  MascotIdle::None};
  // The loop indexes the table up to kMascotIdleDraws, so raising the constant without adding rows
  // would read past the end; this stops the build instead.
  static_assert(sizeof(byDraw) / sizeof(byDraw[0]) == flow::kMascotIdleDraws, "one case a draw");
  for (int draw = 0; draw < flow::kMascotIdleDraws; ++draw) {
    EXPECT_EQ(flow::mascotIdleFor(draw), byDraw[draw]) << draw;
  }
}

// Both rules want an exact count, 5 for the banner and 6 for the offer: 6 brings no banner and 5
// brings no offer.
TEST(ScreenRules, MovesLeftBannerAndVideoOffer) {
  EXPECT_TRUE(flow::fiveMovesBannerDue(5, false));
  EXPECT_FALSE(flow::fiveMovesBannerDue(5, true)) << "not during the end bonus";
  EXPECT_FALSE(flow::fiveMovesBannerDue(6, false));
  struct Case {
    flow::MovesOfferView view;
    bool offered;
  };
  // Only moves and level are set; the mode flags stay as the struct initialises them, and each
  // special view below turns on one.
  auto view = [](int moves, int level) {
    flow::MovesOfferView v;
    v.moves = moves;
    v.level = level;
    return v;
  };
  // Levels 12 and 3 lie below 13, where plain levels begin to get the offer, so these two views
  // pass only through their flag.
  flow::MovesOfferView rank = view(6, 12);
  rank.rankMode = true;
  flow::MovesOfferView event = view(6, 3);
  event.eventLevel = true;
  // A plain level 40 with six moves would get the offer, so here the flag alone refuses it.
  flow::MovesOfferView bonus = view(6, 40);
  bonus.bonusMode = true;
  flow::MovesOfferView versus = view(6, 40);
  versus.versus = true;
  const Case cases[] = {{view(6, 12), false}, {view(6, 13), true}, {view(5, 40), false}, {rank, true},
                        {event, true},        {bonus, false},      {versus, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(flow::movesOfferDue(c.view), c.offered) << "level " << c.view.level << " moves " << c.view.moves;
  }
}

TEST(ScreenRules, LevelLabelAndWidthScales) {
  EXPECT_EQ(flow::levelLabelText(20, 20, 4), "Lv:20");
  EXPECT_EQ(flow::levelLabelText(1751, 7, 4), "Cham:4");
  struct Case {
    float width;
    flow::ScreenScales scales;
  };
  // 720 is the width at which nothing is stretched. On either side of it the backgrounds take the
  // ratio above 1 and the moves panel its inverse: 900 gives 1.25 and 0.8. A width of 0 gets the
  // scales of 720 rather than a division by zero.
  const Case cases[] = {
      {720, {1, 1, 0.45f, 1}},
      {640, {720.0f / 640, 640.0f / 720, 0.4f, 1}},
      {900, {900.0f / 720, 720.0f / 900, 0.45f, 1}},
      {1280, {1280.0f / 720, 720.0f / 1280, 0.45f, 1.25f}},
      {0, {1, 1, 0.45f, 1}},
  };
  for (const Case& c : cases) {
    const flow::ScreenScales s = flow::screenScales(c.width);
    EXPECT_FLOAT_EQ(s.backgrounds, c.scales.backgrounds) << c.width;
    EXPECT_FLOAT_EQ(s.movesPanel, c.scales.movesPanel) << c.width;
    EXPECT_FLOAT_EQ(s.mascot, c.scales.mascot) << c.width;
    EXPECT_FLOAT_EQ(s.plankX, c.scales.plankX) << c.width;
  }
}

// Tasks 1 and 8 build a board while 0, 9 and 10 do not, and a goal below 1 builds none either. The
// stored count is clamped to 0..goal before the percentage is taken, so 12 of 10 reads 10 and
// 100%, and -3 reads 0.
TEST(ScreenRules, TaskBoardContentAndVisibility) {
  struct Case {
    int task, goal, stored;
    bool built;
    int progress;
    float percent;
    bool done;
  };
  const Case cases[] = {
      {1, 10, 12, true, 10, 100, true}, {1, 10, 4, true, 4, 40, false}, {8, 10, -3, true, 0, 0, false},
      {2, 0, 5, false, 0, 0, false},    {3, -4, 5, false, 0, 0, false}, {9, 10, 5, false, 0, 0, false},
      {10, 10, 5, false, 0, 0, false},  {0, 10, 5, false, 0, 0, false},
  };
  for (const Case& c : cases) {
    const flow::TaskBoardContent t = flow::taskBoardContent(c.task, c.goal, c.stored);
    EXPECT_EQ(t.built, c.built) << c.task << " " << c.goal;
    EXPECT_EQ(t.progress, c.progress) << c.task << " " << c.goal;
    EXPECT_FLOAT_EQ(t.percent, c.percent) << c.task << " " << c.goal;
    EXPECT_EQ(t.done, c.done) << c.task << " " << c.goal;
  }
  EXPECT_TRUE(flow::taskBoardVisible(true, 6, true, 0, 1));
  EXPECT_FALSE(flow::taskBoardVisible(false, 6, true, 0, 1)) << "nothing built";
  EXPECT_FALSE(flow::taskBoardVisible(true, 5, true, 0, 1)) << "before level 6";
  EXPECT_FALSE(flow::taskBoardVisible(true, 6, false, 0, 1)) << "the task's colour does not spawn";
  EXPECT_FALSE(flow::taskBoardVisible(true, 6, true, 1, 1750)) << "the level has stars";
  EXPECT_TRUE(flow::taskBoardVisible(true, 6, true, 3, 1751)) << "rank mode shows it whatever the stars";
}

TEST(ScreenRules, StartOfferAndTheUnlockStop) {
  EXPECT_FALSE(flow::startOfferDue(true, 20)) << "the offer starts at level 36";
  EXPECT_TRUE(flow::startOfferDue(true, 36));
  EXPECT_FALSE(flow::startOfferDue(false, 40));
  struct Case {
    int level;
    std::array<bool, 3> unlocked;
    bool stops;
  };
  // Level 7 looks at slot 0, level 14 at slot 1 and level 34 at slot 2; the other slots do not
  // matter, so {true, false, true} still stops level 14. Level 8 has no slot of its own and goes
  // on with all three locked.
  const Case cases[] = {
      {7, {false, false, false}, true},  {7, {true, false, false}, false}, {14, {true, false, true}, true},
      {14, {false, true, false}, false}, {34, {true, true, false}, true},  {34, {false, false, true}, false},
      {8, {false, false, false}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(flow::bonusWaitsForUnlock(c.level, c.unlocked, false), c.stops) << c.level;
  EXPECT_FALSE(flow::bonusWaitsForUnlock(7, {false, false, false}, true)) << "event level 7 runs no unlock";
}

// Banners stand 120 apart in a row centred on 589. Four of them start one and a half gaps to the
// left, 589 - 180 = 409, and end at 769.
TEST(ScreenRules, BannerPlaces) {
  EXPECT_FLOAT_EQ(flow::bannerTargetX(0, 1), 589);
  const float four[] = {409, 529, 649, 769};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(flow::bannerTargetX(i, 4), four[i]) << i;
}

}  // namespace
