// The map timers' rules in tables: the lives bar's text and lock, the map's coin step (a climb to 12345 and the
// falls), the automatic popup choice (a row per condition), the back key's choice (each tag in its order, the coin
// shop over the wheel, the raised coin bar, nothing open, rewarding set) and the task reward animation's units.
#include <gtest/gtest.h>

#include <vector>

#include "scenes/MapTimerRules.h"
#include "scenes/PopupTags.h"
#include "scenes/SceneRules.h"

namespace {

using maptimers::AutoPopup;

TEST(MapLivesDisplay, CountedLivesShowTheNextLifeOrFullAndUnlimitedLivesTheRestOfThePeriod) {
  struct Case {
    int lives;
    bool counted;
    int elapsed;
    int period;
    bool unlimited, keep;
    const char* time;
    bool lock;
  };
  const Case cases[] = {
      {3, true, 1199, 3600, false, false, "00:01", false},   // one second to the next life
      {0, true, 600, 3600, false, false, "10:00", false},
      {4, true, 0, 3600, false, true, "", false},             // no second of the step yet: the text stays
      {2, true, 1500, 3600, false, false, "00:00", false},    // past the step: never negative
      {5, true, 300, 3600, false, false, "Full", true},
      {7, true, 0, 3600, false, false, "Full", true},
      {0, false, 10, 7200, true, false, "01:59:50", true},    // hours from an hour on
      {5, false, 1, 3601, true, false, "01:00:00", true},
      {3, false, 1, 3600, true, false, "59:59", true},
      {3, false, 0, 7200, true, false, "00:00", true},        // a period just started shows 00:00
      {3, false, 500, 100, true, false, "00:00", true},       // a period past its end: never negative
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(testing::Message() << one.lives << " " << one.counted << " " << one.elapsed << " " << one.period);
    maptimers::LivesFacts facts;
    facts.lives = one.lives;
    facts.counted = one.counted;
    facts.elapsed = one.elapsed;
    facts.period = one.period;
    const maptimers::LivesDisplay shown = maptimers::livesDisplay(facts);
    EXPECT_EQ(shown.unlimited, one.unlimited);
    EXPECT_EQ(shown.keepTime, one.keep);
    if (!one.keep) {
      EXPECT_EQ(shown.time, one.time);
    }
    EXPECT_EQ(shown.lock, one.lock);
  }
  EXPECT_EQ(maptimers::clockText(-30, true), "00:00");
  EXPECT_EQ(maptimers::clockText(3725, false), "62:05");
}

TEST(MapCoinStep, TheCountClimbsTo12345InFallingStepsAndFallsByFive) {
  std::vector<int> shown;
  for (int s = 0; s != 12345 && shown.size() < 200;) {
    const int next = scenes::mapCoinStep(s, 12345);
    const int gap = 12345 - s;
    const int by = gap > 10000 ? 5000 : gap > 1000 ? 500 : gap > 100 ? 50 : gap > 10 ? 5 : 1;
    ASSERT_EQ(next - s, by) << "from " << s;
    s = next;
    shown.push_back(s);
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 5000);
  EXPECT_EQ(shown.back(), 12345);
  EXPECT_EQ(scenes::mapCoinStep(12345, 12345), 12345);

  struct Fall {
    int shown, coins, next;
  };
  const Fall falls[] = {{100, 90, 95}, {95, 90, 90}, {100, 98, 95}, {95, 98, 96}, {20, 0, 15}, {3, 0, -2}, {-2, 0, -1}};
  for (const Fall& one : falls) {
    EXPECT_EQ(scenes::mapCoinStep(one.shown, one.coins), one.next) << one.shown << " -> " << one.coins;
  }
}

// The facts of a map at level 20 on an even visit with 800 coins, nothing bought and nothing open.
maptimers::PolicyFacts evenVisit() {
  maptimers::PolicyFacts facts;
  facts.maxLevel = 20;
  facts.lives = 5;
  facts.managelayer = 2;
  facts.coins = 800;
  facts.networkDate = 2024100;
  facts.vipLastDate = 2024099;
  return facts;
}

TEST(MapAutoPopups, OnePopupIsChosenByLevelLivesParityCoinsVideoAndOffers) {
  struct Case {
    const char* name;
    void (*change)(maptimers::PolicyFacts&);
    AutoPopup expected;
  };
  const Case cases[] = {
      {"even visit: the Super Sale", [](maptimers::PolicyFacts&) {}, AutoPopup::SuperSale},
      {"level 5: never", [](maptimers::PolicyFacts& f) { f.maxLevel = 5; f.lives = 0; }, AutoPopup::None},
      {"level 6, no life: the lives pack", [](maptimers::PolicyFacts& f) { f.maxLevel = 6; f.lives = 0; },
       AutoPopup::LivesPack},
      {"level 8, lives: nothing", [](maptimers::PolicyFacts& f) { f.maxLevel = 8; }, AutoPopup::None},
      {"no life, unlimited: not the pack", [](maptimers::PolicyFacts& f) { f.lives = 0; f.livesCounted = false; },
       AutoPopup::SuperSale},
      {"no life, a wheel open: the pack still", [](maptimers::PolicyFacts& f) { f.lives = 0; f.blockerOpen = true; },
       AutoPopup::LivesPack},
      {"a blocker open: nothing", [](maptimers::PolicyFacts& f) { f.blockerOpen = true; }, AutoPopup::None},
      {"playNext: nothing", [](maptimers::PolicyFacts& f) { f.playNext = true; f.lives = 0; }, AutoPopup::None},
      {"propshow: nothing", [](maptimers::PolicyFacts& f) { f.propshow = true; f.lives = 0; }, AutoPopup::None},
      {"the daily reward waits: nothing", [](maptimers::PolicyFacts& f) { f.firstShowPending = true; f.lives = 0; },
       AutoPopup::None},
      {"odd, VIP due: VIP", [](maptimers::PolicyFacts& f) { f.managelayer = 3; }, AutoPopup::Vip},
      {"odd, VIP taken today: nothing", [](maptimers::PolicyFacts& f) { f.managelayer = 3; f.vipLastDate = 2024100; },
       AutoPopup::None},
      {"odd, no network date: nothing",
       [](maptimers::PolicyFacts& f) { f.managelayer = 1; f.networkDate = 0; f.vipLastDate = 1000000; },
       AutoPopup::None},
      {"odd, level 8: nothing", [](maptimers::PolicyFacts& f) { f.managelayer = 1; f.maxLevel = 8; }, AutoPopup::None},
      {"even, 500 coins, button, video: video", [](maptimers::PolicyFacts& f) {
         f.coins = 500; f.videoButton = true; f.videoReady = [] { return true; }; }, AutoPopup::VideoCoins},
      {"even, 501 coins: the sale", [](maptimers::PolicyFacts& f) {
         f.coins = 501; f.videoButton = true; f.videoReady = [] { return true; }; }, AutoPopup::SuperSale},
      {"even, no button: the sale", [](maptimers::PolicyFacts& f) {
         f.coins = 300; f.videoReady = [] { return true; }; }, AutoPopup::SuperSale},
      {"even, no video ready: the sale", [](maptimers::PolicyFacts& f) {
         f.coins = 300; f.videoButton = true; f.videoReady = [] { return false; }; }, AutoPopup::SuperSale},
      {"even, level 15: the sale", [](maptimers::PolicyFacts& f) {
         f.maxLevel = 15; f.coins = 300; f.videoButton = true; f.videoReady = [] { return true; }; },
       AutoPopup::SuperSale},
      {"even, super bought: the Special Sale", [](maptimers::PolicyFacts& f) { f.superOffer = true; },
       AutoPopup::SpecialSale},
      {"even, both bought: nothing", [](maptimers::PolicyFacts& f) { f.superOffer = f.easterOffer = true; },
       AutoPopup::None},
      {"even, easter only: the Super Sale", [](maptimers::PolicyFacts& f) { f.easterOffer = true; },
       AutoPopup::SuperSale},
      {"even, level 8: nothing", [](maptimers::PolicyFacts& f) { f.maxLevel = 8; }, AutoPopup::None},
  };
  for (const Case& one : cases) {
    maptimers::PolicyFacts facts = evenVisit();
    one.change(facts);
    EXPECT_EQ(maptimers::choosePopup(facts), one.expected) << one.name;
  }
}

TEST(MapAutoPopups, TheVideoIsAskedOnlyWhenEverythingElseHolds) {
  int asked = 0;
  maptimers::PolicyFacts facts = evenVisit();
  facts.videoReady = [&asked] { ++asked; return true; };
  facts.coins = 900;
  facts.videoButton = true;
  EXPECT_EQ(maptimers::choosePopup(facts), AutoPopup::SuperSale);
  EXPECT_EQ(asked, 0);
  facts.coins = 100;
  EXPECT_EQ(maptimers::choosePopup(facts), AutoPopup::VideoCoins);
  EXPECT_EQ(asked, 1);
}

TEST(MapBackKey, ThePopupsCloseInTheirOrderAndNoneLeavesForTheTitle) {
  struct Case {
    std::set<int> open;
    int closes;
    bool countShop, clearPropshow;
    int banner;
  };
  const Case cases[] = {
      {{10011, 10010, 10008, 10000, 10005, 10002, 10003, 10004, 10001}, 10001, true, false, -1},
      {{10001}, 10001, true, true, -1},
      {{10001, 10004}, 10001, true, false, -1},   // the shop over the wheel: the wheel keeps propshow
      {{10001, 10002}, 10001, true, false, -1},
      {{10001, 10000}, 10001, true, false, -1},
      {{10001, 10005}, 10001, true, true, -1},
      {{10011, 10010, 10008, 10000, 10005, 10002, 10003, 10004}, 10004, false, false, -1},
      {{10011, 10010, 10008, 10000, 10005, 10002, 10003}, 10003, false, false, -1},
      {{10011, 10010, 10008, 10000, 10005, 10002}, 10002, false, false, -1},
      {{10011, 10010, 10008, 10000, 10005}, 10005, false, false, -1},
      {{10011, 10010, 10008, 10000}, 10000, false, false, 0},
      {{10011, 10010, 10008}, 10008, false, false, 1},
      {{10011, 10010}, 10010, false, false, -1},
      {{10011}, 10011, false, false, -1},
      {{}, 0, false, false, -1},                  // none: the title
      {{800, 10009}, 0, false, false, -1},        // tags the key does not know
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(testing::Message() << "closes " << one.closes);
    maptimers::BackFacts facts;
    facts.openTags = one.open;
    const maptimers::BackChoice choice = maptimers::chooseBack(facts);
    EXPECT_TRUE(choice.act);
    EXPECT_EQ(choice.closeTag, one.closes);
    EXPECT_EQ(choice.countShop, one.countShop);
    EXPECT_EQ(choice.clearPropshow, one.clearPropshow);
    EXPECT_EQ(choice.banner, one.banner);
    EXPECT_FALSE(choice.lowerCoinBar);
  }
}

TEST(MapBackKey, TheRaisedCoinBarGoesBackAndRewardingOrAnotherKeyDoesNothing) {
  struct Case {
    int z;
    bool touch, shopLevel;
    bool lower, enable;
  };
  const Case cases[] = {
      {501, false, true, true, true}, {501, false, false, true, false}, {101, false, true, true, true},
      {100, false, true, false, false}, {501, true, true, false, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(testing::Message() << one.z << " " << one.touch << " " << one.shopLevel);
    maptimers::BackFacts facts;
    facts.coinBarZ = one.z;
    facts.coinBarTouch = one.touch;
    facts.coinShopLevel = one.shopLevel;
    facts.openTags = {PopupTag::kVideoCoins};
    const maptimers::BackChoice choice = maptimers::chooseBack(facts);
    EXPECT_EQ(choice.lowerCoinBar, one.lower);
    EXPECT_EQ(choice.enableCoinBar, one.enable);
    EXPECT_EQ(choice.closeTag, PopupTag::kVideoCoins);
  }

  maptimers::BackFacts rewarding;
  rewarding.rewarding = true;
  rewarding.coinBarZ = 501;
  rewarding.coinBarTouch = false;
  rewarding.openTags = {PopupTag::kCoinShop};
  const maptimers::BackChoice none = maptimers::chooseBack(rewarding);
  EXPECT_FALSE(none.act);
  EXPECT_FALSE(none.lowerCoinBar);
  EXPECT_EQ(none.closeTag, 0);
  EXPECT_FALSE(none.countShop);

  maptimers::BackFacts otherKey;
  otherKey.backKey = false;
  EXPECT_FALSE(maptimers::chooseBack(otherKey).act);
}

TEST(MapTaskUnits, UnitsComeByHundredsTensAndOnesAndTheCountEndsOnTheGoal) {
  struct Case {
    int n, goal;
    std::vector<int> indices;
    std::vector<int> counts;
  };
  const Case cases[] = {
      {1, 10, {0}, {10}},
      {25, 30, {9, 19, 20, 21, 22, 23, 24}, {15, 25, 26, 27, 28, 29, 30}},
      {10, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {11, 20, {9, 10}, {19, 20}},
      {250, 300, {99, 199, 209, 219, 229, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249},
       {150, 250, 260, 270, 280, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300}},
      {0, 30, {}, {}},
      {-4, 30, {}, {}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(testing::Message() << "n " << one.n);
    const std::vector<int> indices = maptimers::unitIndices(one.n);
    EXPECT_EQ(indices, one.indices);
    std::vector<int> counts;
    for (const int c : indices) counts.push_back(maptimers::landedCount(one.goal, one.n, c));
    EXPECT_EQ(counts, one.counts);
  }
  // n = 25 of 30 starts at 5 before the first unit lands, then 15 (the table's first count).
  EXPECT_EQ(maptimers::landedCount(30, 25, -1), 5);
}

}  // namespace
