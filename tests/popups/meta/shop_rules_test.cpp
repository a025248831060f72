// The coin shop's rules in tables: its packs, what its two pages sell and show as the one-time offers stand, its
// counter and lives text, its reward icons and its fit on a narrow window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "popups/meta/ShopRules.h"
#include "scenes/MapTimerRules.h"
#include "scenes/SceneRules.h"

namespace {

TEST(ShopRules, EachCoinPackHasItsProductCoinsRowAndPicture) {
  struct Case {
    int position, product, coins;
    const char* row;
    const char* picture;
  };
  // Positions count from 0 and products from 1, so position 3 is product 4. The first pack alone
  // has the picture jinbi1.
  const Case cases[] = {
      {0, 1, 250, "diban_250", "shop/jinbi1.png"},       {1, 2, 1450, "diban_1450", "shop/jinbi4.png"},
      {2, 3, 5750, "diban_5750", "shop/jinbi4.png"},     {3, 4, 6170, "diban_6170", "shop/jinbi4.png"},
      {4, 5, 14750, "diban_14750", "shop/jinbi4.png"},   {5, 6, 31250, "diban_31250", "shop/jinbi4.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(shoprules::packProduct(c.position), c.product);
    EXPECT_TRUE(shoprules::isCoinPack(c.product));
    EXPECT_EQ(shoprules::packCoins(c.product), c.coins);
    EXPECT_EQ(shoprules::packRow(c.position), c.row);
    EXPECT_STREQ(shoprules::packPicture(c.product), c.picture);
  }
  for (int other : {0, 7, 13, -1, 19}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(shoprules::isCoinPack(other));
    EXPECT_EQ(shoprules::packCoins(other), 0) << "no coins for a product that is no coin pack";
  }
  // Position 6 is the first past the end. A position outside the table gives an empty name, on
  // either side.
  EXPECT_EQ(shoprules::packRow(6), "");
  EXPECT_EQ(shoprules::packRow(-1), "");
}

TEST(ShopRules, TheOfferPacksAreTheSixProductsOfTheFullList) {
  // The products are not one range: 7 and 8 stand apart from 13 to 16, so 9 and 12 check the gap's
  // edges, and 6 and 17 the outer ones.
  for (int product : {7, 8, 13, 14, 15, 16}) EXPECT_TRUE(shoprules::isOfferPack(product)) << product;
  for (int product : {0, 1, 6, 9, 12, 17, 19}) EXPECT_FALSE(shoprules::isOfferPack(product)) << product;
}

TEST(ShopRules, TheFirstPageSellsTheSuccessorOfABoughtOneTimeOffer) {
  struct Case {
    bool super, easter;
    int position;
    int product;
    const char* name;
    bool replaced;
  };
  // Position 0 follows only the super flag and position 1 only the easter flag, so a bought Super
  // Sale leaves the Special Sale as it is. The positions 2 and -1 give product 0 with an empty
  // name.
  const Case cases[] = {
      {false, false, 0, 7, "Super_Sale", false},   {false, false, 1, 8, "Special_Sale", false},
      {true, false, 0, 13, "Treasure_Sale", true}, {true, false, 1, 8, "Special_Sale", false},
      {false, true, 0, 7, "Super_Sale", false},    {false, true, 1, 15, "Champion_Sale", true},
      {true, true, 0, 13, "Treasure_Sale", true},  {true, true, 1, 15, "Champion_Sale", true},
      {true, true, 2, 0, "", false},               {false, false, -1, 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.super << c.easter << " at " << c.position);
    const shoprules::FirstPageOffer offer = shoprules::firstPageOffer(c.position, {c.super, c.easter});
    EXPECT_EQ(offer.product, c.product);
    EXPECT_EQ(offer.name, c.name);
    EXPECT_EQ(offer.replaced, c.replaced);
  }
}

TEST(ShopRules, TheReplacementLooksAreTheTreasureAndTheChampionSales) {
  struct Case {
    int position;
    const char* row;
    const char* discount;
    const char* children[2];
    const char* frames[2];
  };
  // Frames and children go in pairs: the node named "0.99" gets shop/49.99.png. The nodes keep
  // their names under the new pictures.
  const Case cases[] = {
      {0, "shop/Treasure-Sale.png", "shop/45off.png", {"0.99", "4.20"}, {"shop/49.99.png", "shop/124.png"}},
      {1, "shop/champion.png", "shop/70off.png", {"9.99", "18"}, {"shop/89.99.png", "shop/300.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    const shoprules::Replacement look = shoprules::replacementFor(c.position);
    EXPECT_STREQ(look.rowPicture, c.row);
    EXPECT_STREQ(look.discount, c.discount);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_STREQ(look.priceChildren[i], c.children[i]);
      EXPECT_STREQ(look.priceFrames[i], c.frames[i]);
    }
  }
  // A null row picture marks a position without a replacement, so it has to be checked before the
  // picture is used.
  EXPECT_EQ(shoprules::replacementFor(2).rowPicture, nullptr);
}

TEST(ShopRules, TheFullListDropsEachBoughtOneTimeOfferAndClosesUp) {
  struct Case {
    bool super, easter;
    bool superShown, specialShown;
    float lower, superDown;
  };
  // The list gets 330 lower for each bought offer, 660 for both. superDown is 330 only in the
  // third case, where the Super Sale is still shown and there is a gap to fill.
  const Case cases[] = {
      {false, false, true, true, 0, 0},
      {true, false, false, true, 330, 0},
      {false, true, true, false, 330, 330},  // the Super Sale moves into the Special Sale's place
      {true, true, false, false, 660, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.super << c.easter);
    const shoprules::FullList list = shoprules::fullList({c.super, c.easter});
    EXPECT_EQ(list.shown[0], c.superShown);
    EXPECT_EQ(list.shown[1], c.specialShown);
    for (int i = 2; i < shoprules::kOfferCount; ++i) EXPECT_TRUE(list.shown[static_cast<size_t>(i)]) << i;
    EXPECT_FLOAT_EQ(list.containerLower, c.lower);
    EXPECT_FLOAT_EQ(list.superMoveDown, c.superDown);
  }
}

TEST(ShopRules, TheCounterClimbsBy5000Then500And50And5And1AndNeverDown) {
  struct Case {
    int shown, coins, next;
  };
  // The rows stand on both sides of each limit. With 10001 to go the step is 5000, with 10000 it
  // is 500; in the same way 1000 left gives 50, 100 gives 5 and 10 gives 1, so no step passes the
  // total.
  const Case cases[] = {
      {0, 31250, 5000},  {21249, 31250, 26249}, {21250, 31250, 21750}, {30249, 31250, 30749},
      {30250, 31250, 30300}, {31149, 31250, 31199}, {31150, 31250, 31155}, {31239, 31250, 31244},
      {31240, 31250, 31241}, {31249, 31250, 31250}, {31250, 31250, 31250},
      {500, 200, 500},  // coins spent elsewhere: the shown count stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scenes::coinStepByOnes(c.shown, c.coins), c.next) << c.shown << " towards " << c.coins;
  }
  // From 0 to the biggest pack: each step size in turn, ending on the total exactly.
  std::vector<int> sizes;
  int shown = 0;
  // The limit on ticks ends the loop should a step ever be 0. The climb takes 57 steps, the first
  // five of them 5000 each.
  for (int ticks = 0; shown < 31250 && ticks < 1000; ++ticks) {
    const int next = scenes::coinStepByOnes(shown, 31250);
    if (sizes.empty() || sizes.back() != next - shown) sizes.push_back(next - shown);
    shown = next;
  }
  EXPECT_EQ(shown, 31250);
  EXPECT_EQ(sizes, (std::vector<int>{5000, 500, 50, 5, 1}));
}

TEST(ShopRules, TheLivesTextIsTheMapsRule) {
  struct Case {
    int lives;
    bool counted;
    int elapsed, period;
    bool keep;
    const char* time;
    bool unlimited;
  };
  // Counted lives below 5 run down 1200 s, not the period: at 1199 one second is left. Unlimited
  // lives run down the period, 3600 - 3541 = 59 s, and hours appear only when there are some. At
  // elapsed 0 the unlimited text is 00:00 and not the full period.
  const Case cases[] = {
      {5, true, 0, 3600, false, "Full", false},
      {7, true, 30, 3600, false, "Full", false},
      {3, true, 0, 3600, true, "", false},  // no second has passed: the text stays
      {3, true, 200, 3600, false, "16:40", false},
      {0, true, 1199, 3600, false, "00:01", false},
      {5, false, 1800, 7200, false, "01:30:00", true},
      {5, false, 3541, 3600, false, "00:59", true},
      {5, false, 0, 7200, false, "00:00", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lives << (c.counted ? " counted " : " unlimited ") << c.elapsed);
    maptimers::LivesFacts facts;
    facts.lives = c.lives;
    facts.counted = c.counted;
    facts.elapsed = c.elapsed;
    facts.period = c.period;
    const maptimers::LivesDisplay shown = maptimers::livesDisplay(facts);
    EXPECT_EQ(shown.keepTime, c.keep);
    // With keepTime set the text on screen stays, so the time is not compared; the table's empty
    // string only fills the column.
    if (!c.keep) {
      EXPECT_EQ(shown.time, c.time);
    }
    EXPECT_EQ(shown.unlimited, c.unlimited);
  }
}

TEST(ShopRules, EachRewardKeyHasItsIconAndText) {
  const char* icons[] = {"level/jinbi.png",    "level/aixin2.png",   "play/tool_1.png",   "play/tool_2.png",
                         "play/tool_3.png",    "play/out_tool1.png", "play/out_tool2.png", "play/out_tool3.png"};
  for (int key = 0; key < 8; ++key) EXPECT_STREQ(shoprules::rewardIcon(key), icons[key]) << key;
  EXPECT_EQ(shoprules::rewardIcon(-1), nullptr);
  EXPECT_EQ(shoprules::rewardIcon(8), nullptr);

  struct Case {
    int key, value;
    const char* text;
  };
  // Key 1 carries seconds and is written as a time, 7200 as 2:00:00; the other keys here are
  // amounts with an x before them.
  const Case cases[] = {{0, 300, "x300"}, {1, 7200, "2:00:00"}, {1, 5400, "1:00:00"}, {2, 2, "x2"}, {7, 1, "x1"}};
  for (const Case& c : cases) EXPECT_EQ(shoprules::rewardIconText(c.key, c.value), c.text) << c.key << " " << c.value;
}

TEST(ShopRules, ANarrowWindowScalesTheLayoutAndMovesItUpAndMoreDown) {
  struct Case {
    float width, scale, up, down;
  };
  // From 720 up nothing changes. Below it the scale is width / 720, and the moves grow with what
  // the scale takes away: up by 640 * (1 - scale) and down by twice that. At 360 this gives 0.5,
  // 320 and 640.
  const Case cases[] = {{720, 1, 0, 0}, {800, 1, 0, 0}, {640, 640.0f / 720, 640.0f / 9, 1280.0f / 9}, {360, 0.5f, 320, 640}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const shoprules::Fit fit = shoprules::fitFor(c.width);
    EXPECT_FLOAT_EQ(fit.scale, c.scale);
    EXPECT_FLOAT_EQ(fit.rootUp, c.up);
    EXPECT_FLOAT_EQ(fit.moreDown, c.down);
  }
}

}  // namespace
