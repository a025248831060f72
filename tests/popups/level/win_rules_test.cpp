// The win popup's rules in tables: what a win records (stars, reward, unlocking, the streak, rank mode, the
// failure count), the double offer, the star names and closing delays, the bursts, the coin texts, the offers
// button and where the player goes after the win.
#include <gtest/gtest.h>

#include <string>

#include "popups/level/WinRules.h"

namespace {

using winrules::Next;
using winrules::NextFacts;
using winrules::Place;
using winrules::PlayNext;
using winrules::WinFacts;
using winrules::WinRecord;

// Runs the whole record of a win without a scene or a store. Each row lists the state before the
// win, then what must come out of it, also for the values that should stay as they were.
TEST(WinRules, WhatAWinRecords) {
  struct Case {
    const char* what;
    int oldMax, stars, best, level, rankLevel, streak, failCount;
    bool saveStars;
    int reward;
    bool unlock;
    int maxLevel, newStreak;
    bool rankChanged;
    int newRankLevel, rankMin, rankMax, newFailCount;
  };
  // New stars pay 10 coins each, so 3 after 2 gives 10, but rank mode pays all 3 and saves none.
  // Only a win at the top level from 35 on, or a rank game, adds to the streak. The row at
  // maxlevel 61 keeps the failure count where 40 clears it.
  const Case cases[] = {
      {"first win of 12 with 2 stars", 12, 2, 0, 12, 1, 4, 2, true, 20, true, 13, 4, false, 1, -1, -1, 0},
      {"replay of 12 with 3 after 2", 40, 3, 2, 12, 1, 4, 2, true, 10, false, 40, 4, false, 1, -1, -1, 0},
      {"replay with fewer stars", 40, 1, 3, 12, 1, 4, 2, false, 0, false, 40, 4, false, 1, -1, -1, 0},
      {"replay of 12 in rank mode", 1751, 3, 2, 12, 5, 4, 2, false, 30, false, 1751, 4, false, 5, -1, -1, 2},
      {"0 stars", 12, 0, 0, 12, 1, 4, 2, false, 0, true, 13, 4, false, 1, -1, -1, 0},
      {"first win of 34: no streak", 34, 1, 0, 34, 1, 4, 2, true, 10, true, 35, 4, false, 1, -1, -1, 0},
      {"first win of 35: streak", 35, 1, 0, 35, 1, 4, 2, true, 10, true, 36, 5, false, 1, -1, -1, 0},
      {"fail-count kept at maxlevel 70", 70, 1, 1, 70, 1, 0, 3, false, 0, true, 71, 1, false, 1, -1, -1, 3},
      {"fail-count reset at maxlevel 40", 40, 1, 1, 40, 1, 0, 3, false, 0, true, 41, 1, false, 1, -1, -1, 0},
      {"fail-count kept at maxlevel 61", 61, 1, 1, 12, 1, 0, 3, false, 0, false, 61, 0, false, 1, -1, -1, 3},
      {"level 1750 starts rank mode", 1750, 3, 0, 1750, 9, 0, 0, true, 30, true, 1751, 1, true, 1, 1, 87, 0},
      {"rank game 20 -> 21", 1751, 2, 0, 1751, 20, 6, 0, false, 20, false, 1751, 7, true, 21, 1, 87, 0},
      {"rank game 21 -> 22", 1751, 2, 0, 1751, 21, 6, 0, false, 20, false, 1751, 7, true, 22, 88, 174, 0},
  };
  for (const Case& c : cases) {
    // The first and last value of a span of 87, and 475, far beyond it. Each one must still give a
    // map inside the row's range, so a missing or shifted remainder shows.
    for (const int random : {0, 86, 87 * 5 + 40}) {
      WinFacts f;
      f.oldMaxLevel = c.oldMax;
      f.stars = c.stars;
      f.best = c.best;
      f.curLevel = c.level;
      f.rankLevel = c.rankLevel;
      f.streak = c.streak;
      f.failCount = c.failCount;
      int draws = 0;
      // Counts its calls besides returning the fixed number, which makes an unneeded draw visible
      // even when its result is thrown away.
      f.draw = [&draws, random] {
        ++draws;
        return random;
      };
      const WinRecord r = winrules::recordWin(f);
      const std::string what = std::string(c.what) + ", rand " + std::to_string(random);
      EXPECT_EQ(r.saveStars, c.saveStars) << what;
      EXPECT_EQ(r.reward, c.reward) << what;
      EXPECT_EQ(r.unlock, c.unlock) << what;
      EXPECT_EQ(r.maxLevel, c.maxLevel) << what;
      EXPECT_EQ(r.streak, c.newStreak) << what;
      EXPECT_EQ(r.rankChanged, c.rankChanged) << what;
      // Checked in unchanged rows too: a replay of level 12 in rank mode must leave rank level 5
      // alone.
      EXPECT_EQ(r.rankLevel, c.newRankLevel) << what;
      EXPECT_EQ(draws, c.rankChanged ? 1 : 0) << what << ": rand is drawn only for a new rank map";
      // The rank map has no expected value without a change, so the -1 bounds of those rows are
      // not compared.
      if (c.rankChanged) {
        EXPECT_GE(r.rankMap, c.rankMin) << what;
        EXPECT_LE(r.rankMap, c.rankMax) << what;
      }
      EXPECT_EQ(r.failLevel, c.level) << what;
      EXPECT_EQ(r.failCount, c.newFailCount) << what;
    }
  }
}

// The first three rows differ from each other by one fact: maxlevel 5 instead of 6, or no video,
// is enough to lose the offer. A reward of 0 loses it at a high maxlevel as well.
TEST(WinRules, TheDoubleIsOfferedForCoinsFromMaxLevelSixWithAVideo) {
  struct Case {
    int reward, oldMax;
    bool video, offered;
  };
  const Case cases[] = {{10, 6, true, true},  {10, 5, true, false}, {10, 6, false, false},
                        {0, 40, true, false}, {30, 1751, true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(winrules::offersDouble(c.reward, c.oldMax, c.video), c.offered) << c.reward << " " << c.oldMax;
  }
}

// Zero stars have no animation, no sound and no delay. A count above 3 is treated as 3, so a too
// large number still finds names that exist.
TEST(WinRules, StarNamesSoundsAndClosingDelays) {
  struct Case {
    int stars;
    const char *open, *openSound, *close, *closeSound;
    float delay;
  };
  const Case cases[] = {
      {0, nullptr, nullptr, nullptr, nullptr, 0.0f},
      {1, "1xingxign", "music/popup_star1.mp3", "1xingxign_2", "music/star1.mp3", 0.6f},
      {2, "2xingxign", "music/popup_star2.mp3", "2xingxign_2", "music/star2.mp3", 1.0f},
      {3, "3xingxign", "music/popup_star3.mp3", "3xingxign_2", "music/star3.mp3", 1.0f},
      {4, "3xingxign", "music/popup_star3.mp3", "3xingxign_2", "music/star3.mp3", 1.0f},
  };
  // Turns the names into strings because comparing two char pointers would compare addresses, and
  // gives null a text of its own so that it can be compared and printed.
  auto text = [](const char* s) { return std::string(s != nullptr ? s : "(none)"); };
  for (const Case& c : cases) {
    EXPECT_EQ(text(winrules::starMovement(c.stars)), text(c.open)) << c.stars;
    EXPECT_EQ(text(winrules::starSound(c.stars)), text(c.openSound)) << c.stars;
    EXPECT_EQ(text(winrules::closeMovement(c.stars)), text(c.close)) << c.stars;
    EXPECT_EQ(text(winrules::closeSound(c.stars)), text(c.closeSound)) << c.stars;
    EXPECT_FLOAT_EQ(winrules::closeDelay(c.stars), c.delay) << c.stars;
  }
}

// The two random numbers are given, so the place of each burst can be checked exactly. Tick 60 is
// not due: the function does not wrap the tick, and its caller has to restart at 0 after 59.
TEST(WinRules, BurstsOnFourTicksOfTheCycle) {
  struct Case {
    int tick, r1, r2;
    bool due;
    float x, y;
  };
  const Case cases[] = {
      {14, 85, 61, true, 295, 225},  {29, 150, 250, true, -250, -101}, {44, 130, 160, true, 290, -206},
      {59, 81, 59, true, -330, 129}, {13, 5, 5, false, 0, 0},          {0, 5, 5, false, 0, 0},
      {60, 5, 5, false, 0, 0},
  };
  for (const Case& c : cases) {
    const winrules::Burst b = winrules::burstAt(c.tick, c.r1, c.r2);
    EXPECT_EQ(b.due, c.due) << c.tick;
    // The quick question and the full answer must agree on each tick, or a caller asking the first
    // would miss a burst or place one that is not due.
    EXPECT_EQ(winrules::burstDue(c.tick), c.due) << c.tick;
    // Without a burst the position means nothing, and the zeros in those rows are only fillers.
    if (!c.due) continue;
    EXPECT_FLOAT_EQ(b.x, c.x) << c.tick;
    EXPECT_FLOAT_EQ(b.y, c.y) << c.tick;
  }
}

// The index counts from 0 and includes its own coin. With 30 coins and index 4, five coins of 3
// have gone: 15 left, 45 on the way to double, 15 landed. So left and landed add up to the reward,
// and index 9 ends exactly on 0, 60 and 30.
TEST(WinRules, CoinTextsOfBothFlights) {
  struct Case {
    int reward, i, left, doubled, landed;
  };
  const Case cases[] = {{30, 0, 27, 33, 3}, {30, 4, 15, 45, 15}, {30, 9, 0, 60, 30},
                        {60, 0, 54, 66, 6}, {20, 9, 0, 40, 20},  {10, 2, 7, 13, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(winrules::coinsLeft(c.reward, c.i), c.left) << c.reward << " " << c.i;
    EXPECT_EQ(winrules::coinsDoubled(c.reward, c.i), c.doubled) << c.reward << " " << c.i;
    EXPECT_EQ(winrules::coinsLanded(c.reward, c.i), c.landed) << c.reward << " " << c.i;
  }
  EXPECT_EQ(winrules::coinText(0), "x0");
  EXPECT_EQ(winrules::coinText(60), "x60");
}

// The second flag matters only once the first is true: the super sale is offered until it is
// bought, whatever the other says.
TEST(WinRules, TheOffersButtonsChoice) {
  EXPECT_EQ(winrules::offerFor(false, false), winrules::Offer::SuperSale);
  EXPECT_EQ(winrules::offerFor(false, true), winrules::Offer::SuperSale);
  EXPECT_EQ(winrules::offerFor(true, false), winrules::Offer::SpecialSale);
  EXPECT_EQ(winrules::offerFor(true, true), winrules::Offer::CoinShop);
}

// The rules are tried in order and the first that fits wins. Level 3 has an unseen tip and a full
// task, yet rule 1 takes it; level 24 with a full task stops at rule 4 and never gets to rule 8.
TEST(WinRules, WhereThePlayerGoesAfterTheWin) {
  struct Case {
    const char* what;
    int won;
    bool tipSeen, daily;
    int progress, goal;
    int rule;
    Place place;
    PlayNext playNext;
  };
  // A goal of 999 stands for a level without a task bar, so such a task never counts as complete.
  // The daily's first show matters at level 6 but not at 5, where the same flag still ends in rule
  // 7.
  const Case cases[] = {
      {"level 3 chains into 4", 3, false, true, 5, 5, 1, Place::NextLevel, PlayNext::Keep},
      {"level 4 chains into 5", 4, true, false, 0, 999, 1, Place::NextLevel, PlayNext::Keep},
      {"task tip not seen", 5, false, true, 0, 999, 2, Place::Map, PlayNext::Set},
      {"level 5, no task bar", 5, true, true, 0, 999, 7, Place::PreLevel, PlayNext::Keep},
      {"level 6 with the daily's first show", 6, true, true, 1, 10, 3, Place::Map, PlayNext::Clear},
      {"level 20", 20, true, false, 1, 10, 4, Place::Map, PlayNext::Set},
      {"level 24", 24, true, false, 10, 10, 4, Place::Map, PlayNext::Set},
      {"level 29", 29, true, false, 1, 10, 4, Place::Map, PlayNext::Set},
      {"level 45, task complete", 45, true, false, 10, 10, 5, Place::Map, PlayNext::Clear},
      {"level 50", 50, true, false, 1, 10, 5, Place::Map, PlayNext::Clear},
      {"level 1750", 1750, true, false, 10, 10, 6, Place::Map, PlayNext::Keep},
      {"task below its goal", 31, true, false, 4, 10, 7, Place::PreLevel, PlayNext::Keep},
      {"task just completed", 31, true, false, 10, 10, 8, Place::Map, PlayNext::Set},
      {"rank mode, task below its goal", 1751, true, false, 4, 10, 7, Place::PreLevel, PlayNext::Keep},
  };
  for (const Case& c : cases) {
    NextFacts f;
    f.wonLevel = c.won;
    f.taskTipSeen = c.tipSeen;
    f.firstShowDaily = c.daily;
    f.taskProgress = c.progress;
    f.taskGoal = c.goal;
    const Next n = winrules::nextAfterWin(f);
    // The rule number is checked by itself because rules 2, 4 and 8 share the same place and the
    // same playNext, and a mix-up among them would not show otherwise.
    EXPECT_EQ(n.rule, c.rule) << c.what;
    // The next level is always one more than the one won, in rank mode too, where 1751 gives 1752.
    EXPECT_EQ(n.level, c.won + 1) << c.what;
    EXPECT_EQ(n.place, c.place) << c.what;
    EXPECT_EQ(n.playNext, c.playNext) << c.what;
  }
}

}  // namespace
