// The booster purchase popup bought with coins, on a live level scene: the in-level form opened by the level
// controller, the pre-level form with its callback, the close of each form, the coin bar and its counter.
#include <string>
#include <vector>

#include "purchase_world.h"

#include "app/LifeSystem.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets.h"

namespace {

using PurchaseCoins = PurchaseWorld;

// Opens the popup with a real tap on the booster bar, where most tests here call
// openBoosterPurchase directly, so the empty slot's own route is covered too. The popup hangs on
// the controller and not on the scene, which is why popupNow() looks there first.
TEST_F(PurchaseCoins, TheControllerAddsTheInLevelFormAtZ200WithoutATagAndItShowsItsBooster) {
  PropLayer* popup = openInLevelByTap(1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getParent(), kernel());
  EXPECT_EQ(popup->getLocalZOrder(), 200);
  EXPECT_EQ(popup->getTag(), engine::kInvalidTag);
  EXPECT_EQ(levelpopups::lastOpened(), "prop(1)");
  EXPECT_EQ(popup->toolIndex, 1);
  // openPreLevel passes its callback through setTools; the form the controller opens must have
  // none.
  EXPECT_FALSE(popup->purchaseCallback);
  auto* tool = dynamic_cast<engine::ui::ImageView*>(popup->panel->getChildByName("tool"));
  ASSERT_NE(tool, nullptr);
  // Booster indices count from 0 and picture names from 1, so index 1 shows tool_2.
  EXPECT_EQ(tool->pictureName(), "prop/tool_2.png");
  auto* buyOne = dynamic_cast<engine::ui::Button*>(button(popup, "Button_1"));
  ASSERT_NE(buyOne, nullptr);
  EXPECT_EQ(buyOne->normalPicture(), "prop/350.png");
  EXPECT_EQ(popup->getChildByName("video_free"), nullptr) << "no video is ready";
  EXPECT_FALSE(LevelScene::propshow);
}

TEST_F(PurchaseCoins, AnInLevelPurchaseWithEnoughCoinsBuysOneAndGoesAtOnceAndWithTooFewOpensTheShop) {
  struct Case {
    int tool;
    int coins;
    bool buys;
  };
  // Boosters 0 and 2 sit on both sides of their price: 250 coins buy booster 0 and leave 0, while
  // 249 buy nothing. Booster 1 with 400 coins keeps 50 after paying 350.
  const Case cases[] = {{0, 250, true}, {0, 249, false}, {1, 400, true}, {2, 499, false}, {2, 500, true}};
  const int prices[] = {250, 350, 500};
  const char* spends[] = {"item1", "item2", "item3"};
  for (const Case& c : cases) {
    SCOPED_TRACE("booster " + std::to_string(c.tool) + " with " + std::to_string(c.coins) + " coins");
    setCoins(c.coins);
    // Reset in every round: the first case leaves one booster 0 behind, and the second expects to
    // end with none. setCoins has already saved by now, so the count needs a save of its own.
    wallet()->tool(c.tool) = 0;
    wallet()->SaveData();
    PropLayer* popup = openInLevel(c.tool);
    ASSERT_NE(popup, nullptr);
    // Opening the popup has itself recorded "prop(n)". Clearing that and the SDK calls makes the
    // checks below speak of the tap alone: an empty lastOpened() after a purchase means that no
    // shop came up.
    levelpopups::forget();
    testjvm::takeCalls();
    LifeSystem::getInstance();  // as in the running game: the coin shop that too few coins open reads the lives
    // Made after the level, the popup and LifeSystem exist, so that nothing they write while
    // starting is counted.
    StoreWrites writes(save.path());
    ASSERT_TRUE(tap(button(popup, "Button_1")));
    EXPECT_EQ(writes.take(), c.buys ? 1 : 0) << "coins and booster in one write";
    const std::string calls = testjvm::takeCalls();
    // The prop_buy event is expected in both outcomes, so it counts taps on the offer; the spend
    // event further down is expected for a completed purchase and must be absent otherwise.
    EXPECT_EQ(times(calls, "UMUserAgent(bonus,prop_buy_" + std::to_string(c.tool) + ")"), 1) << calls;
    const std::string spend = "FirebaselogEvent(spend_virtual_currency," + std::string(spends[c.tool]) + ",coin," +
                              std::to_string(prices[c.tool]) + ")";
    if (c.buys) {
      EXPECT_EQ(popupNow(), nullptr) << "the popup goes at once";
      EXPECT_EQ(wallet()->coin, c.coins - prices[c.tool]);
      EXPECT_EQ(wallet()->tool(c.tool), 1);
      EXPECT_EQ(times(calls, spend), 1) << calls;
      EXPECT_EQ(levelpopups::lastOpened(), "");
    } else {
      EXPECT_EQ(popupNow(), popup) << "the popup stays";
      // Unsettled means that the popup still takes input, so the player can buy after visiting the
      // shop.
      EXPECT_FALSE(popup->isSettled());
      EXPECT_EQ(wallet()->coin, c.coins);
      EXPECT_EQ(wallet()->tool(c.tool), 0);
      EXPECT_EQ(times(calls, spend), 0) << calls;
      EXPECT_EQ(levelpopups::lastOpened(), "shop");
    }
    // The copy has to come first: walletAfterRestart() drops the PropSystem instance and loads a
    // new one, and the two sides of == have no fixed order of evaluation.
    const Wallet now = walletNow();
    EXPECT_TRUE(walletAfterRestart() == now);
  }
}

TEST_F(PurchaseCoins, APreLevelPurchaseOfOneOrThreeRunsTheCallbackOnceWithTheSlotAndGoes) {
  struct Case {
    int slot;
    const char* button;
    int amount;
    int price;
  };
  const Case cases[] = {{0, "Button_1", 1, 150}, {0, "Button_3", 3, 400}, {1, "Button_1", 1, 250},
                        {1, "Button_3", 3, 630}, {2, "Button_1", 1, 350}, {2, "Button_3", 3, 850}};
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + " x" + std::to_string(c.amount));
    // Ten coins above the price, so every row must end with exactly 10 whatever it costs.
    setCoins(c.price + 10);
    // Starting from 2 tells adding from overwriting: an offer of three has to end at 5.
    wallet()->outTool(c.slot) = 2;
    wallet()->SaveData();
    std::vector<int> runs;
    PropLayer* popup = openPreLevel(c.slot, [&runs](int slot) {
      // The popup is still there when its callback runs.
      EXPECT_NE(GameScene::vorpleScene->getChildByName(PropLayer::kName), nullptr);
      runs.push_back(slot);
    });
    ASSERT_NE(popup, nullptr);
    testjvm::takeCalls();
    StoreWrites writes(save.path());
    ASSERT_TRUE(tap(button(popup, c.button)));
    EXPECT_EQ(writes.take(), 1) << "coins and boosters in one write";
    // The braces make a list with one element, the slot, so this checks the number of runs and the
    // argument together. With round brackets it would be a vector of c.slot zeros.
    EXPECT_EQ(runs, std::vector<int>{c.slot});
    EXPECT_EQ(popupNow(), nullptr);
    EXPECT_EQ(wallet()->coin, 10);
    EXPECT_EQ(wallet()->outTool(c.slot), 2 + c.amount);
    const std::string calls = testjvm::takeCalls();
    EXPECT_EQ(times(calls, "UMUserAgent(bonus,prop_buy_out_" + std::to_string(c.slot) + ")"), 1) << calls;
    // The two events number the boosters differently: slot 0 is prop_buy_out_0 in one and
    // out-item1 in the other.
    EXPECT_EQ(times(calls, "FirebaselogEvent(spend_virtual_currency,out-item" + std::to_string(c.slot + 1) +
                               ",coin," + std::to_string(c.price) + ")"),
              1)
        << calls;
    // A second of further frames would bring out a delayed second run of the callback.
    play(1);
    EXPECT_EQ(runs.size(), 1u);
    const Wallet now = walletAfterRestart();
    EXPECT_EQ(now.coins, 10);
    EXPECT_EQ(c.slot == 0 ? now.outTool1 : c.slot == 1 ? now.outTool2 : now.outTool3, 2 + c.amount);
  }
}

TEST_F(PurchaseCoins, APreLevelPurchaseWithTooFewCoinsOpensTheShopAndRunsNoCallback) {
  // 849 coins would pay for one booster of slot 2 (350) but are one short of three (850), so the
  // refusal must come from the price of the button pressed.
  setCoins(849);
  int runs = 0;
  PropLayer* popup = openPreLevel(2, [&runs](int) { ++runs; });
  ASSERT_NE(popup, nullptr);
  levelpopups::forget();
  ASSERT_TRUE(tap(button(popup, "Button_3")));
  EXPECT_EQ(levelpopups::lastOpened(), "shop");
  engine::Node* shop = GameScene::vorpleScene->getChildByTag(PopupTag::kCoinShop);
  ASSERT_NE(shop, nullptr) << "the coin shop opens on the level scene";
  EXPECT_EQ(shop->typeName(), "ShopLayer");
  EXPECT_EQ(shop->getLocalZOrder(), PopupZ::kShopOverBooster) << "over the booster purchase popup";
  EXPECT_EQ(popupNow(), popup);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(wallet()->coin, 849);
  EXPECT_EQ(wallet()->outTool3, 0);
}

TEST_F(PurchaseCoins, TheInLevelCloseWaitsForRewardingAndThePreLevelCloseDoesNot) {
  struct Case {
    bool preLevel;
    bool rewarding;
    bool closes;
  };
  const Case cases[] = {{false, true, false}, {false, false, true}, {true, true, true}, {true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.preLevel ? "pre-level" : "in-level") + (c.rewarding ? ", rewarding" : ""));
    // Enough for booster 0 in either form (250 or 150), so an unchanged count later on can't be
    // due to a lack of coins.
    setCoins(1000);
    int runs = 0;
    PropLayer* popup = c.preLevel ? openPreLevel(0, [&runs](int) { ++runs; }) : openInLevel(0);
    ASSERT_NE(popup, nullptr);
    // Set after the popup is open, because the level's own start uses this flag and openLevel()
    // waits until it is over.
    LevelScene::rewarding = c.rewarding;
    ASSERT_TRUE(tap(button(popup, "Button_2")));
    EXPECT_EQ(popup->isSettled(), c.closes);
    if (!c.closes) {
      // Longer than the closing range, so a popup that is still here has refused to close and
      // isn't just slow.
      play(1);
      EXPECT_EQ(popupNow(), popup);
      LevelScene::rewarding = false;
      continue;
    }
    // The closing range runs (20 frames at 60 a second): in-level it holds LevelScene::rewarding meanwhile.
    EXPECT_EQ(LevelScene::rewarding, c.preLevel ? c.rewarding : true);
    // A purchase tapped during the closing does nothing: the popup's buttons are off.
    EXPECT_TRUE(tap(button(popup, "Button_1")));
    EXPECT_EQ(wallet()->coin, 1000);
    // The closing takes 20/60 s, about 0.33 s. The second tap has already played two frames of
    // 1/48 s, about 0.04 s, so 0.3 s more gets past the end.
    play(0.3);
    EXPECT_EQ(popupNow(), nullptr);
    // The in-level form clears the flag when it has gone, while the pre-level form leaves it as it
    // was: of the three closing rows, just pre-level with rewarding still reads true.
    EXPECT_EQ(LevelScene::rewarding, c.preLevel && c.rewarding);
    EXPECT_EQ(runs, 0) << "a closed popup never runs the callback";
    LevelScene::rewarding = false;
  }
}

TEST_F(PurchaseCoins, TheCoinBarOpensTheShopFromMaxLevel8AndIsGreyBelow) {
  struct Case {
    int maxLevel;
    bool opens;
  };
  for (const Case& c : {Case{7, false}, Case{8, true}}) {
    SCOPED_TRACE(c.maxLevel);
    store().setInt("maxlevel", c.maxLevel);
    PropLayer* popup = openInLevel(0);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->coinBar, nullptr);
    EXPECT_EQ(popup->coinBar->getLocalZOrder(), 501);
    EXPECT_EQ(popup->coinBar->isTouchEnabled(), c.opens);
    auto* sign = dynamic_cast<engine::Sprite*>(popup->coinBar->getChildByName("add"));
    ASSERT_NE(sign, nullptr);
    // Compares two truth values, so the grey sign must be there at level 7 and must not be there
    // at level 8.
    EXPECT_EQ(sign->pictureName() == "level/add_hui.png", !c.opens) << sign->pictureName();
    levelpopups::forget();
    tap(popup->coinBar);
    EXPECT_EQ(levelpopups::lastOpened(), c.opens ? "shop" : "");
    EXPECT_EQ(popupNow(), popup);
  }
}

TEST_F(PurchaseCoins, TheCoinLabelStepsTowardsTheWalletEvery005sAndStopsOnIt) {
  struct Case {
    int from;
    int to;
    std::vector<std::string> shown;  // the label's texts, one a tick
  };
  // A worked row: from 0 to 23 the gaps 23, 18 and 13 are above 10 and step by 5 up to 15; the gap
  // is then 8, and the label goes on one by one. From 1000 to 988 it falls by 5 to 985, three too
  // low, and climbs back.
  const Case cases[] = {
      {1000, 988, {"995", "990", "985", "986", "987", "988"}},
      {0, 23, {"5", "10", "15", "16", "17", "18", "19", "20", "21", "22", "23"}},
      // Down by 5 while above the wallet's count, past it, then up by 1 onto it.
      {100, 1, {"95", "90", "85", "80", "75", "70", "65", "60", "55", "50", "45", "40", "35", "30", "25", "20",
                "15", "10", "5", "0", "1"}},
      {1000, 997, {"995", "996", "997"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    setCoins(c.from);
    PropLayer* popup = openInLevel(0);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->coinLabel, nullptr);
    EXPECT_EQ(popup->coinLabel->getString(), std::to_string(c.from));
    // Changed in memory without a save: the open popup has to follow the live wallet, not the
    // stored one.
    wallet()->coin = c.to;
    std::vector<std::string> seen = {std::to_string(c.from)};
    // Twice as long as the steps take: the label stays on the wallet's count once there.
    const double ticks = static_cast<double>(c.shown.size()) * 2;
    // A frame of 1/48 s is shorter than a tick of 0.05 s, so each text is sampled at least once.
    // Only changes are kept, which makes a skipped or extra step show up as a difference in the
    // list.
    for (double t = 0; t < ticks * 0.05; t += kFrame) {
      play(kFrame);
      const std::string& text = popup->coinLabel->getString();
      if (seen.empty() || seen.back() != text) seen.push_back(text);
    }
    std::vector<std::string> expected = {std::to_string(c.from)};
    expected.insert(expected.end(), c.shown.begin(), c.shown.end());
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(popup->shownCoins, c.to);
  }
}

}  // namespace
