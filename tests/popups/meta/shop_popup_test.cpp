// The coin shop on a bare map through real taps on the virtual clock: what it opens with, its two pages as the
// one-time offers stand, its counters, its close from either page and the one-way switch to the full list.
#include "ShopWorld.h"

#include "app/LifeSystem.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/OfferRules.h"

#include <string>
#include <vector>

namespace economytest {
namespace {

using ShopPopup = ShopWorld;

// Each bought one-time offer takes 330 off this height: 2730 with one gone, 2400 with both.
constexpr float kFullListHeight = 3060;  // the layout's full list
// The row drops by 330, to 2565, only while it is still shown and the Special Sale's row below it
// is gone.
constexpr float kSuperRowY = 2895;       // its "Super_Sale" row

TEST_F(ShopPopup, ItOpensWithTheWalletsCoinsTheStartingLivesAndTheEventOfItsScene) {
  wallet().coin = 1234;
  ShopLayer* shop = openOnMap();
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(shop->coinText, nullptr);
  ASSERT_NE(shop->lifeCountText, nullptr);
  ASSERT_NE(shop->lifeTimerText, nullptr);
  EXPECT_EQ(shop->coinText->getString(), "1234");
  EXPECT_EQ(shop->lifeCountText->getString(), "5") << "a fresh store has the starting lives";
  EXPECT_EQ(shop->lifeTimerText->getString(), "Full");
  EXPECT_EQ(times(testjvm::takeCalls(), "UMUserAgent(bonus,shop_show_Level)"), 1);

  GameScene* level = showLevelScene();
  ASSERT_TRUE(metapopups::openCoinShop(level, PopupZ::kPopup, PopupTag::kCoinShop));
  EXPECT_EQ(times(testjvm::takeCalls(), "UMUserAgent(bonus,shop_show_Game)"), 1);
}

TEST_F(ShopPopup, BothPagesShowAndSellWhatTheOneTimeOffersLeave) {
  struct Case {
    bool super, easter;
    const char* firstRow;     // the first page's first offer row
    const char* secondRow;    // and its second
    int firstProduct, secondProduct;
    float height, superY;     // the full list's container and its Super Sale row
  };
  // All four states of the two flags. With both offers bought the Super Sale's row keeps its old
  // position although it is hidden, since the move down is for a row that is still shown.
  const Case cases[] = {
      {false, false, "shop/Super-Sale.png", "shop/Special-Sale.png", 7, 8, kFullListHeight, kSuperRowY},
      {true, false, "shop/Treasure-Sale.png", "shop/Special-Sale.png", 13, 8, kFullListHeight - 330, kSuperRowY},
      {false, true, "shop/Super-Sale.png", "shop/champion.png", 7, 15, kFullListHeight - 330, kSuperRowY - 330},
      {true, true, "shop/Treasure-Sale.png", "shop/champion.png", 13, 15, kFullListHeight - 660, kSuperRowY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "super " << c.super << " easter " << c.easter);
    // Both flags are written on every pass and before the opening, because the store outlives each
    // shop: a flag left from the case before would change the pages.
    store().setBool(offers::kSuperOfferKey, c.super);
    store().setBool(offers::kEasterOfferKey, c.easter);
    ShopLayer* shop = openOnMap();
    ASSERT_NE(shop, nullptr);
    engine::ui::ScrollView* first = firstPage(shop);
    // Rows are found by their layout names, which stay when the picture changes: the node
    // "Super_Sale" shows the Treasure Sale once the Super Sale is bought.
    engine::Node* super = row(first, "Super_Sale");
    engine::Node* special = row(first, "Special_Sale");
    ASSERT_NE(super, nullptr);
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(pictureOf(super), c.firstRow);
    EXPECT_EQ(pictureOf(special), c.secondRow);
    EXPECT_EQ(pictureOf(super->getChildByName("zhekou")), c.super ? "shop/45off.png" : "shop/30off.png");
    EXPECT_EQ(pictureOf(super->getChildByName("Button_pay")->getChildByName("0.99")),
              c.super ? "shop/49.99.png" : "shop/0.99.png");
    EXPECT_EQ(pictureOf(super->getChildByName("Button_pay")->getChildByName("4.20")),
              c.super ? "shop/124.png" : "shop/4.20.png");
    EXPECT_EQ(pictureOf(special->getChildByName("zhekou")), c.easter ? "shop/70off.png" : "shop/50off.png");
    EXPECT_EQ(pictureOf(special->getChildByName("Button_pay")->getChildByName("9.99")),
              c.easter ? "shop/89.99.png" : "shop/9.99.png");
    EXPECT_EQ(pictureOf(special->getChildByName("Button_pay")->getChildByName("18")),
              c.easter ? "shop/300.png" : "shop/18.png");

    engine::ui::ScrollView* full = fullList(shop);
    ASSERT_NE(full, nullptr);
    EXPECT_FLOAT_EQ(full->getInnerContainerSize().height, c.height);
    // The full list hides a bought offer where the first page replaces it, because the successors
    // have rows of their own here.
    EXPECT_EQ(shown(full, "Super_Sale"), !c.super);
    EXPECT_EQ(shown(full, "Special_Sale"), !c.easter);
    EXPECT_FLOAT_EQ(rowY(full, "Super_Sale"), c.superY);
    for (const char* other : {"Treasure_Sale", "Champion_Sale", "Mega_Sale", "Luxury_Sale"}) {
      EXPECT_TRUE(shown(full, other)) << other;
    }

    // Each first-page offer asks for what it now sells, with its name as the event; a failed answer frees the
    // shop for the next.
    testjvm::takeCalls();
    // The tap goes to the same row in each case, but it asks for product 7 or 13 by the flag. The
    // answer has to come before the next tap, as a waiting purchase blocks the others.
    ASSERT_TRUE(tapPay(first, "Super_Sale"));
    answerBuy(0, c.firstProduct);
    ASSERT_TRUE(tapPay(first, "Special_Sale"));
    answerBuy(0, c.secondProduct);
    const std::string calls = testjvm::takeCalls();
    EXPECT_EQ(times(calls, "buyGoods(" + std::to_string(c.firstProduct) + ")"), 1) << calls;
    EXPECT_EQ(times(calls, "buyGoods(" + std::to_string(c.secondProduct) + ")"), 1) << calls;
    EXPECT_EQ(times(calls, std::string("UMUserAgent(bonus,") + (c.super ? "Treasure_Sale" : "Super_Sale") + ")"), 1);
    EXPECT_EQ(times(calls, std::string("UMUserAgent(bonus,") + (c.easter ? "Champion_Sale" : "Special_Sale") + ")"),
              1);
  }
}

TEST_F(ShopPopup, TheCounterClimbsToTheWalletButNeverDownAndTheLivesFollowTheirSystem) {
  wallet().coin = 0;
  ShopLayer* shop = openOnMap();
  ASSERT_NE(shop, nullptr);
  wallet().coin = 31250;
  std::vector<int> steps;
  int shown = 0;
  // The limit of 200 ends the loop if the counter stalls; by the step rule the climb needs 57
  // steps: 5 of 5000, 11 of 500, 13 of 50, 18 of 5 and 10 of 1.
  for (int tick = 0; tick < 200 && shown < 31250; ++tick) {
    play(0.05);
    const int now = std::stoi(shop->coinText->getString());
    // Only a change of step size is noted, and a tick without movement is skipped. Two steps
    // within one tick would show up as a wrong size, such as 10000.
    if (now != shown && (steps.empty() || steps.back() != now - shown)) steps.push_back(now - shown);
    shown = now;
  }
  EXPECT_EQ(shop->coinText->getString(), "31250");
  EXPECT_EQ(steps, (std::vector<int>{5000, 500, 50, 5, 1}));
  wallet().coin = 100;  // spent elsewhere while the shop is open
  play(0.5);
  EXPECT_EQ(shop->coinText->getString(), "31250");

  LifeSystem* life = LifeSystem::getInstance();
  ASSERT_NE(life, nullptr);
  store().setInt("life", 3);
  // Below 5 lives the text counts down the 1200 s to the next life: 1200 - 200 = 1000 s, which is
  // 16:40.
  life->timeNow = 200;
  shop->updataTime(0);
  EXPECT_EQ(shop->lifeCountText->getString(), "3");
  EXPECT_EQ(shop->lifeTimerText->getString(), "16:40");
  life->timeNow = 0;
  shop->updataTime(0);
  EXPECT_EQ(shop->lifeTimerText->getString(), "16:40") << "no second passed: the text stays";

  // Unlimited lives count down their own period instead: 7200 - 1800 = 5400 s, shown with hours as
  // 01:30:00, and the number of lives is hidden.
  life->isTimeOne = false;
  life->timeOver = 7200;
  life->timeNow = 1800;
  shop->updataTime(0);
  EXPECT_EQ(pictureOf(shop->heart), "level/aixin2.png");
  EXPECT_FALSE(shop->lifeCountText->isVisible());
  EXPECT_EQ(shop->lifeTimerText->getString(), "01:30:00");
}

TEST_F(ShopPopup, TheCloseWaitsWhileRewardingAndLeavesTheFirstPageOnce) {
  ShopLayer* shop = openOnMap();
  ASSERT_NE(shop, nullptr);
  // The flag is static and outlives the shop, so the test has to clear it again before the tap
  // that should close.
  LevelScene::rewarding = true;
  ASSERT_TRUE(tapNamed(shop, "Button_x"));
  play(2);
  ASSERT_EQ(this->shop(), shop) << "ignored while a reward display runs";
  EXPECT_FALSE(shop->isSettled());
  LevelScene::rewarding = false;

  ASSERT_TRUE(tapNamed(shop, "Button_x"));
  EXPECT_TRUE(shop->isSettled());
  auto* more = dynamic_cast<engine::ui::Widget*>(shop->rootNode->findChild("Button_more"));
  ASSERT_NE(more, nullptr);
  // The other button goes off with the close, otherwise the switch to the full list could start in
  // the middle of the closing animation.
  EXPECT_FALSE(more->isTouchEnabled());
  tapNamed(shop, "Button_x");  // a second tap finds the button off
  play(0.5);
  ASSERT_EQ(this->shop(), shop) << "frames 85 to 135 take 0.83 s";
  EXPECT_EQ(shop->timeline->getEndFrame(), 135);
  play(0.5);
  EXPECT_EQ(this->shop(), nullptr);
  EXPECT_FALSE(LevelScene::rewarding);
}

TEST_F(ShopPopup, MoreSwitchesOnceToTheFullListWithTheCloseOffUntilItsEnd) {
  ShopLayer* shop = openOnMap();
  ASSERT_NE(shop, nullptr);
  engine::ui::ScrollView* first = firstPage(shop);
  engine::ui::ScrollView* full = fullList(shop);
  auto* close = dynamic_cast<engine::ui::Widget*>(shop->rootNode->findChild("Button_x"));
  ASSERT_NE(close, nullptr);

  ASSERT_TRUE(tapNamed(shop, "Button_more"));
  EXPECT_EQ(full->getPosition(), first->getPosition());
  EXPECT_FALSE(close->isTouchEnabled());
  tapNamed(shop, "Button_x");  // off during the switch's first range ...
  // The switch plays two ranges in a row. After 0.6 s the first is over, the first page is hidden
  // and the second has begun at frame 175.
  play(0.6);
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(shop->timeline->getStartFrame(), 175);
  tapNamed(shop, "Button_x");  // ... and its second
  play(0.5);
  EXPECT_FALSE(shop->isSettled());
  EXPECT_FALSE(close->isTouchEnabled());
  play(1);
  ASSERT_EQ(this->shop(), shop);
  EXPECT_TRUE(close->isTouchEnabled()) << "back on at the switch's last frame";
  EXPECT_FALSE(first->isVisible()) << "there is no way back";

  ASSERT_TRUE(tapNamed(shop, "Button_x"));
  // From the full list the close plays its own range, 45 frames or 0.75 s, so the shop is still
  // there after 0.6 s and gone after 0.9 s.
  EXPECT_EQ(shop->timeline->getStartFrame(), 280);
  EXPECT_EQ(shop->timeline->getEndFrame(), 325);
  play(0.6);
  ASSERT_EQ(this->shop(), shop);
  play(0.3);
  EXPECT_EQ(this->shop(), nullptr);
}

}  // namespace
}  // namespace economytest
