// The bridge's pure rules: ad gates by the highest unlocked level, the product table and the cloud-copy texts.
#include "app/AdGates.h"
#include "app/CloudCopy.h"
#include "app/Products.h"
#include "app/SdkTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The rows sit on both sides of each threshold: native ads for a new game and the shop open at
// level 5 (closed at 4), interstitial preloading at 6, the banner at 15 (closed at 14). The exit
// panel is already open at 1.
TEST(AdGates, ByHighestUnlockedLevel) {
  struct Case {
    int maxLevel;
    bool banner;
    bool preload;
    bool nativeNewGame;
    bool nativeExit;
  };
  const Case cases[] = {
      {1, false, false, false, true},  {4, false, false, false, true}, {5, false, false, true, true},
      {6, false, true, true, true},    {14, false, true, true, true},  {15, true, true, true, true},
      {1751, true, true, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(adgate::bannerAllowed(c.maxLevel), c.banner) << c.maxLevel;
    EXPECT_EQ(adgate::interstitialPreloadAllowed(c.maxLevel), c.preload) << c.maxLevel;
    EXPECT_EQ(adgate::nativeAllowed(nativeNewGame, c.maxLevel), c.nativeNewGame) << c.maxLevel;
    // The shop has no column of its own: it must open at the same level as the new-game ad.
    EXPECT_EQ(adgate::nativeAllowed(nativeShop, c.maxLevel), c.nativeNewGame) << c.maxLevel;
    EXPECT_EQ(adgate::nativeAllowed(nativeExitPanel, c.maxLevel), c.nativeExit) << c.maxLevel;
  }
}

TEST(Products, NamesAndKnownIndices) {
  struct Case {
    int index;
    const char* name;
    bool known;
  };
  // A name does not make a product: index 0 has the name "none" yet is not known. 17 and 18 are
  // gaps inside the range, while -1 and 1 << 30 check that an index outside it gives an empty
  // name.
  const Case cases[] = {
      {0, "none", false},         {1, "Coin_250", true},      {6, "Coin_31250", true},
      {7, "Super_Sale", true},    {11, "Caiqiu_Sale", true},  {12, "Life_Sale", true},
      {16, "Luxury_Sale", true},  {17, "", false},            {18, "", false},
      {19, "Fuhuo_Sale", true},   {20, "", false},            {-1, "", false},
      {1 << 30, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(products::productName(c.index), c.name) << c.index;
    EXPECT_EQ(products::isKnownProduct(c.index), c.known) << c.index;
  }
}

TEST(CloudCopy, BoosterAndStarTexts) {
  cloudcopy::Boosters boosters;
  boosters.outTool1 = 1;
  boosters.outTool2 = 0;
  boosters.outTool3 = 2;
  boosters.tool0 = 3;
  // The numbering shifts by one: tool0 is written as prop1. The two props left unset read -1,
  // which keeps them apart from a real count of 0 such as outprop2.
  EXPECT_EQ(cloudcopy::boosterText(boosters), "outprop1:1,outprop2:0,outprop3:2,prop1:3,prop2:-1,prop3:-1");

  const std::string stars = "323";
  auto starsOf = [&](int level) {
    // Levels count from 1, so level 2 reads stars[1], a 2; levels past the third read 0.
    return static_cast<size_t>(level) <= stars.size() ? stars[static_cast<size_t>(level) - 1] - '0' : 0;
  };
  // The argument is one past the last level written: 4 gives levels 1 to 3, and 6 gives five
  // digits, the last two 0.
  EXPECT_EQ(cloudcopy::starText(4, starsOf), "323");
  EXPECT_EQ(cloudcopy::starText(1, starsOf), "");
  EXPECT_EQ(cloudcopy::starText(6, starsOf), "32300");
  // Rank mode sends the 1750 levels of the main game, no more.
  EXPECT_EQ(cloudcopy::starText(1751, starsOf).size(), 1750u);
  EXPECT_EQ(cloudcopy::starText(5000, starsOf).size(), 1750u);
}

}  // namespace
