// The event win popup's steps in tables: the reward text while the doubling coins arrive and while the collected
// coins leave, the coins each landing brings, the top bar's roll steps at their thresholds, the lives button's
// display, when a double answer pays, and the closing star animation by stars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "carnival/CarnivalWinRules.h"
#include "popups/level/WinRules.h"
#include "scenes/SceneRules.h"

namespace {

TEST(CarnivalWinRules, TheRewardTextDuringTheDoubleAndTheCollect) {
  struct Case {
    const char* what;
    // Both rules take the reward and the index of a coin, so one loop can run either of them.
    int (*step)(int reward, int coin);
    int reward;
    std::vector<int> shown;  // after coins 0..9
  };
  // The index starts at 0 and that coin already counts: doubling 20 gives 22 after coin 0, and
  // collecting 40 gives 36. The last index, 9, must land exactly on the full double or on 0.
  const Case cases[] = {
      {"doubling 20", winrules::coinsDoubled, carnivalwin::kReward, {22, 24, 26, 28, 30, 32, 34, 36, 38, 40}},
      {"collecting 40", winrules::coinsLeft, 2 * carnivalwin::kReward, {36, 32, 28, 24, 20, 16, 12, 8, 4, 0}},
      {"collecting 20", winrules::coinsLeft, carnivalwin::kReward, {18, 16, 14, 12, 10, 8, 6, 4, 2, 0}},
  };
  for (const Case& c : cases) {
    std::vector<int> shown;
    for (int coin = 0; coin < winrules::kFlyingCoins; ++coin) shown.push_back(c.step(c.reward, coin));
    EXPECT_EQ(shown, c.shown) << c.what;
  }
  EXPECT_EQ(winrules::coinText(carnivalwin::kReward), "x20");
}

TEST(CarnivalWinRules, EachLandingBringsATenthOfTheReward) {
  struct Case {
    int reward, perCoin;
  };
  for (const Case& c : {Case{20, 2}, Case{40, 4}}) {
    // coinsLanded gives the running total, not one coin's share, so each coin's part is the
    // difference to the total before it. For 40 the totals go 4, 8, 12 and on to 40.
    int before = 0;
    for (int coin = 0; coin < winrules::kFlyingCoins; ++coin) {
      const int landed = winrules::coinsLanded(c.reward, coin);
      EXPECT_EQ(landed - before, c.perCoin) << c.reward << ", coin " << coin;
      before = landed;
    }
    EXPECT_EQ(before, c.reward) << "all of it lands";
  }
}

TEST(CarnivalWinRules, TheCoinRollStepsAtItsThresholds) {
  struct Case {
    int shown, coins, next;
  };
  // The step depends on the gap, and each limit still belongs to the smaller step: a gap of 10000
  // moves by 500 and 10001 by 5000, 100 by 5 and 101 by 50, 10 by 1 and 11 by 5. At the goal
  // nothing moves, and a value above it, 12 against 10, stays as it is.
  const Case cases[] = {
      {0, 10001, 5000}, {0, 10000, 500}, {0, 1001, 500}, {0, 1000, 50}, {0, 101, 50}, {0, 100, 5},
      {0, 11, 5},       {0, 10, 1},      {9, 10, 10},    {10, 10, 10},  {12, 10, 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scenes::coinStepByOnes(c.shown, c.coins), c.next) << c.shown << " towards " << c.coins;
  }
}

TEST(CarnivalWinRules, TheLivesButtonShowsTheTimeFullOrTheUnlimitedPeriod) {
  struct Case {
    const char* what;
    int lives;
    bool counted;
    int elapsed;
    const char* heart;
    bool countShown;
    bool keepTime;
    const char* time;
  };
  // While lives are counted the time is 1200 less the elapsed seconds, so 1 gives 19:59 and 1199
  // gives 00:01, but at the cap of 5 or above it is "Full" whatever has elapsed. When not counted
  // it is 7200 less the elapsed seconds, with hours shown only from a full hour up: 3600 gives
  // 01:00:00 and 3601 gives 59:59. An elapsed time of 0 is special in both: the counted text is
  // kept, and the period reads 00:00.
  const Case cases[] = {
      {"4 lives, counting", 4, true, 1, "level/aixin.png", true, false, "19:59"},
      {"0 lives, almost one more", 0, true, 1199, "level/aixin.png", true, false, "00:01"},
      {"3 lives, not counting yet", 3, true, 0, "level/aixin.png", true, true, ""},
      {"5 lives", 5, true, 30, "level/aixin.png", true, false, "Full"},
      {"7 lives", 7, true, 0, "level/aixin.png", true, false, "Full"},
      {"an hour left", 2, false, 3600, "level/aixin2.png", false, false, "01:00:00"},
      {"just under an hour left", 2, false, 3601, "level/aixin2.png", false, false, "59:59"},
      {"the period not running", 2, false, 0, "level/aixin2.png", false, false, "00:00"},
  };
  for (const Case& c : cases) {
    maptimers::LivesFacts facts;
    facts.lives = c.lives;
    facts.counted = c.counted;
    facts.elapsed = c.elapsed;
    facts.regenTime = 1200;
    facts.period = 7200;
    facts.cap = 5;
    const carnivalwin::LivesView view = carnivalwin::livesView(facts);
    EXPECT_STREQ(view.heart, c.heart) << c.what;
    EXPECT_EQ(view.countShown, c.countShown) << c.what;
    if (c.countShown) {
      EXPECT_EQ(view.count, std::to_string(c.lives)) << c.what;
    }
    EXPECT_EQ(view.keepTime, c.keepTime) << c.what;
    // With keepTime set the text already on the button stays, so the view's own time carries no
    // meaning and is not compared.
    if (!c.keepTime) {
      EXPECT_EQ(view.time, c.time) << c.what;
    }
  }
}

TEST(CarnivalWinRules, ADoublePaysOnceAndOnlyBeforeTheCollect) {
  struct Case {
    bool doubled, collecting, pays;
  };
  // All four combinations: either flag alone is enough to refuse, so a repeated answer and a late
  // one are both turned away.
  const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(carnivalwin::paysDouble(c.doubled, c.collecting), c.pays) << c.doubled << c.collecting;
  }
}

TEST(CarnivalWinRules, TheClosingStarsByStars) {
  struct Case {
    int stars;
    const char* movement;  // null: the closing runs at once
    float delay;
  };
  // The same delays are played out on the real popup in win_popup_test.cpp, so a change here has
  // to be made there too.
  const Case cases[] = {{0, nullptr, 0.0f}, {1, "1xingxign_2", 0.6f}, {2, "2xingxign_2", 1.0f}, {3, "3xingxign_2", 1.0f}};
  for (const Case& c : cases) {
    const carnivalwin::Closing closing = carnivalwin::closing(c.stars);
    if (c.movement == nullptr) {
      EXPECT_EQ(closing.movement, nullptr) << c.stars;
    } else {
      EXPECT_STREQ(closing.movement, c.movement) << c.stars;
    }
    EXPECT_FLOAT_EQ(closing.delay, c.delay) << c.stars;
  }
}

}  // namespace
