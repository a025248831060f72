// The coin shop's purchases on a bare map through real taps on the virtual clock: each pack credited at the answer
// in one store write and only shown afterwards, whatever answer comes and whenever; the one-time offers with their
// successors and the map's offer button; an offer whose pack entry pays nothing not sold; LevelScene::rewarding
// given back on every path.
#include "ShopWorld.h"

#include "app/LifeSystem.h"
#include "app/PropSystem.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/OfferRules.h"
#include "popups/meta/ShopRules.h"

#include <string>
#include <vector>

namespace economytest {
namespace {

using ShopPurchase = ShopWorld;

std::string buy(int product) { return "buyGoods(" + std::to_string(product) + ")"; }

// The texts of the labels the shop's reward pictures carry, in child order.
std::vector<std::string> rewardTexts(const ShopLayer* shop) {
  std::vector<std::string> texts;
  for (const engine::Node* child : shop->getChildren()) {
    if (dynamic_cast<const engine::Sprite*>(child) == nullptr) continue;
    for (const engine::Node* label : child->getChildren()) {
      if (const auto* text = dynamic_cast<const engine::Label*>(label)) texts.push_back(text->getString());
    }
  }
  return texts;
}

TEST_F(ShopPurchase, EachCoinPackIsCreditedAtTheAnswerInOneWriteAndShownAfter) {
  struct Case {
    int position;
    bool fullList;  // bought from the full list
  };
  const Case cases[] = {{0, false}, {1, false}, {3, false}, {2, true}, {4, true}, {5, true}, {0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pack " << c.position << (c.fullList ? " in the full list" : ""));
    save.restart();
    wallet().coin = 0;
    ShopLayer* shop = openOnMap();
    ASSERT_NE(shop, nullptr);
    if (c.fullList) {
      ASSERT_TRUE(tapNamed(shop, "Button_more"));
      play(2);
    }
    const int product = c.position + 1;
    const int coins = shoprules::coinPackAmounts[static_cast<size_t>(c.position)];
    testjvm::takeCalls();
    ASSERT_TRUE(tapPay(c.fullList ? fullList(shop) : firstPage(shop), shoprules::packRow(c.position)));
    std::string calls = testjvm::takeCalls();
    EXPECT_EQ(times(calls, buy(product)), 1) << calls;
    EXPECT_EQ(times(calls, "UMUserAgent(bonus,shop_buy_" + std::to_string(coins) + ")"), 1) << calls;

    StoreWrites writes(save.path());
    answerBuy(1, product);
    EXPECT_EQ(writes.take(), 1) << "the coins in one write, at the answer";
    EXPECT_EQ(wallet().coin, coins);
    EXPECT_TRUE(LevelScene::rewarding);
    calls = testjvm::takeCalls();
    EXPECT_EQ(times(calls, "UMUserAgent(bonus,shop_buy_success" + std::to_string(coins) + ")"), 1) << calls;
    EXPECT_EQ(times(calls, "hideNative(0)"), 1) << calls;
    EXPECT_EQ(rewardTexts(shop), std::vector<std::string>{"x" + std::to_string(coins)});

    play(2.0);
    EXPECT_EQ(shop->coinText->getString(), "0") << "the display hands the coins over";
    EXPECT_TRUE(LevelScene::rewarding);
    play(0.6);
    EXPECT_FALSE(LevelScene::rewarding);
    play(3);
    EXPECT_EQ(shop->coinText->getString(), std::to_string(coins));
    EXPECT_EQ(writes.take(), 0) << "nothing more written";
    save.restart();
    EXPECT_EQ(wallet().coin, coins);
  }
}

TEST_F(ShopPurchase, FailedRepeatedOtherAndWaitingAnswersGrantOnlyWhatWasPaidOnce) {
  wallet().coin = 0;
  ShopLayer* shop = openOnMap();
  ASSERT_NE(shop, nullptr);
  engine::ui::ScrollView* first = firstPage(shop);
  testjvm::takeCalls();

  // Failed: nothing, and the pack can be bought again.
  ASSERT_TRUE(tapPay(first, "diban_250"));
  answerBuy(0, 1);
  EXPECT_EQ(wallet().coin, 0);
  EXPECT_FALSE(LevelScene::rewarding);
  // Waiting: a second tap, on this pack or another, asks nothing while the first waits.
  ASSERT_TRUE(tapPay(first, "diban_250"));
  ASSERT_TRUE(tapPay(first, "diban_1450"));
  std::string calls = testjvm::takeCalls();
  EXPECT_EQ(times(calls, buy(1)), 2) << calls;
  EXPECT_EQ(times(calls, buy(2)), 0) << calls;
  // Another product's answer finds no purchase of it; the one asked for is paid once, however often answered.
  answerBuy(1, 2);
  EXPECT_EQ(wallet().coin, 0);
  EXPECT_FALSE(LevelScene::rewarding);
  answerBuy(1, 1);
  answerBuy(1, 1);
  EXPECT_EQ(wallet().coin, 250);
  EXPECT_EQ(rewardTexts(shop).size(), 1u);

  // During the display the close does nothing; after it the next pack sells.
  ASSERT_TRUE(tapNamed(shop, "Button_x"));
  EXPECT_FALSE(shop->isSettled());
  play(3);
  EXPECT_FALSE(LevelScene::rewarding);
  ASSERT_TRUE(tapPay(first, "diban_6170"));
  EXPECT_EQ(times(testjvm::takeCalls(), buy(4)), 1);
  answerBuy(1, 4);
  EXPECT_EQ(wallet().coin, 250 + 6170);
  play(6);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(shop->coinText->getString(), std::to_string(250 + 6170));

  // An answer of a product that is no coin pack shows and credits nothing.
  testsupport::LogCapture log;
  EXPECT_TRUE(shop->buySuccess(9, 1));
  ShopLayer::creditCoinPack(0);
  EXPECT_TRUE(log.has("product 9 is no coin pack"));
  EXPECT_TRUE(log.has("product 0 is no coin pack"));
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(wallet().coin, 250 + 6170);
  save.restart();
  EXPECT_EQ(wallet().coin, 250 + 6170);
}

TEST_F(ShopPurchase, APackPaidAfterTheCloseOrDuringAKilledDisplayIsDeliveredOnce) {
  wallet().coin = 0;
  ShopLayer* shop = openOnMap();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(tapPay(firstPage(shop), "diban_1450"));
  play(3.1);  // the bridge's overlay takes every tap until then
  ASSERT_TRUE(tapNamed(shop, "Button_x"));
  play(1.5);
  ASSERT_EQ(this->shop(), nullptr);
  StoreWrites writes(save.path());
  answerBuy(1, 2);
  EXPECT_EQ(writes.take(), 1);
  EXPECT_EQ(wallet().coin, 1450);
  EXPECT_FALSE(LevelScene::rewarding) << "no display without the shop";
  save.restart();
  EXPECT_EQ(wallet().coin, 1450);

  // Removed in the middle of its display (the map's back key), the shop gives LevelScene::rewarding back.
  shop = openOnMap();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(tapPay(firstPage(shop), "diban_250"));
  answerBuy(1, 1);
  play(1);
  ASSERT_TRUE(LevelScene::rewarding);
  shop->closeByBackKey();
  play(kFrame);
  EXPECT_EQ(this->shop(), nullptr);
  EXPECT_FALSE(LevelScene::rewarding);
  play(3);
  EXPECT_EQ(wallet().coin, 1700);
  kill();
  EXPECT_EQ(wallet().coin, 1700);
}

TEST_F(ShopPurchase, TheSuperSaleThenTheSpecialSaleChangeBothPagesAndTheMapsButton) {
  wallet().coin = 0;
  ShopLayer* shop = openOnMap();
  ASSERT_NE(shop, nullptr);
  engine::ui::ScrollView* first = firstPage(shop);
  engine::ui::ScrollView* full = fullList(shop);
  testjvm::takeCalls();
  ASSERT_TRUE(tapPay(first, "Super_Sale"));
  std::string calls = testjvm::takeCalls();
  EXPECT_EQ(times(calls, buy(7)), 1) << calls;
  EXPECT_EQ(times(calls, "UMUserAgent(bonus,Super_Sale)"), 1) << calls;

  StoreWrites writes(save.path());
  answerBuy(1, 7);
  EXPECT_EQ(writes.take(), 1) << "the pack's rewards and its key in one write";
  EXPECT_TRUE(offers::bought().super);
  EXPECT_EQ(wallet().coin, 300);
  EXPECT_FALSE(LifeSystem::livesCounted()) << "unlimited lives";
  EXPECT_EQ(map->offerButton->normalPicture(), "super/special_btn.png");
  EXPECT_TRUE(LevelScene::rewarding);
  EXPECT_EQ(pictureOf(row(first, "Super_Sale")), "shop/Treasure-Sale.png");
  EXPECT_FALSE(shown(full, "Super_Sale"));
  EXPECT_FLOAT_EQ(full->getInnerContainerSize().height, 3060 - 330);
  EXPECT_EQ(rewardTexts(shop), std::vector<std::string>{"x300"}) << "coins first, at once";
  play(1.35);
  EXPECT_FALSE(LevelScene::rewarding) << "the first icon gives it back";
  play(0.2);
  EXPECT_EQ(rewardTexts(shop), std::vector<std::string>{"2:00:00"}) << "the lives 1.4 s later";
  play(6);
  EXPECT_EQ(writes.take(), 0);
  reopenStore();
  EXPECT_TRUE(offers::bought().super);
  EXPECT_EQ(wallet().coin, 300);

  // Its successor is sold in its place; then the Special Sale takes the map's button away.
  testjvm::takeCalls();
  ASSERT_TRUE(tapPay(first, "Super_Sale"));
  answerBuy(0, 13);
  ASSERT_TRUE(tapPay(first, "Special_Sale"));
  calls = testjvm::takeCalls();
  EXPECT_EQ(times(calls, buy(13)), 1) << calls;
  EXPECT_EQ(times(calls, buy(8)), 1) << calls;
  answerBuy(1, 8);
  EXPECT_TRUE(offers::bought().easter);
  EXPECT_EQ(map->getChildByName("super_btn"), nullptr);
  EXPECT_EQ(pictureOf(row(first, "Special_Sale")), "shop/champion.png");
  EXPECT_FLOAT_EQ(full->getInnerContainerSize().height, 3060 - 660);
  play(10);
  EXPECT_FALSE(LevelScene::rewarding);
  kill();
  EXPECT_TRUE(offers::bought().easter);
}

TEST_F(ShopPurchase, TheSpecialSaleFirstMovesTheSuperSaleIntoItsPlaceAndKeepsTheMapsButton) {
  ShopLayer* shop = openOnMap();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(tapNamed(shop, "Button_more"));
  play(2);
  engine::ui::ScrollView* full = fullList(shop);
  const float superY = rowY(full, "Super_Sale");
  const std::string mapLook = map->offerButton->normalPicture();
  ASSERT_TRUE(tapPay(full, "Special_Sale"));
  EXPECT_EQ(times(testjvm::takeCalls(), "UMUserAgent(bonus,Special_Sale)"), 1);
  answerBuy(1, 8);
  EXPECT_FALSE(shown(full, "Special_Sale"));
  EXPECT_FLOAT_EQ(rowY(full, "Super_Sale"), superY - 330);
  ASSERT_NE(map->offerButton, nullptr);
  EXPECT_EQ(map->offerButton->normalPicture(), mapLook) << "the map's button stays as it was";
  play(10);
  EXPECT_FALSE(LevelScene::rewarding);

  // An offer paid after the shop has gone is still delivered once, with the map's button.
  ASSERT_TRUE(tapPay(full, "Super_Sale"));
  play(3.1);
  ASSERT_TRUE(tapNamed(shop, "Button_x"));
  play(1.5);
  ASSERT_EQ(this->shop(), nullptr);
  const int coins = wallet().coin;
  answerBuy(1, 7);
  answerBuy(1, 7);
  EXPECT_TRUE(offers::bought().super);
  EXPECT_EQ(wallet().coin, coins + 300);
  EXPECT_EQ(map->getChildByName("super_btn"), nullptr);
  EXPECT_FALSE(LevelScene::rewarding);
}

TEST_F(ShopPurchase, AnOfferWhosePackEntryIsMissingOrPaysNothingIsNotSold) {
  save.write("renwu.xml",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
             "<key>Super_Sale</key><dict><key>r_coin</key><integer>0</integer></dict>\n"
             "</dict></plist>\n");
  ShopLayer* shop = openOnMap();
  ASSERT_NE(shop, nullptr);
  testjvm::takeCalls();
  testsupport::LogCapture log;
  ASSERT_TRUE(tapPay(firstPage(shop), "Super_Sale"));
  ASSERT_TRUE(tapPay(firstPage(shop), "Special_Sale"));
  const std::string calls = testjvm::takeCalls();
  EXPECT_EQ(times(calls, buy(7)), 0) << calls;
  EXPECT_EQ(times(calls, buy(8)), 0) << calls;
  EXPECT_TRUE(log.has("product 7 not sold"));
  EXPECT_TRUE(log.has("product 8 not sold"));
  EXPECT_FALSE(LevelScene::rewarding);
  // The coin packs still sell, and the close still closes.
  ASSERT_TRUE(tapPay(firstPage(shop), "diban_250"));
  EXPECT_EQ(times(testjvm::takeCalls(), buy(1)), 1);
  answerBuy(0, 1);
  ASSERT_TRUE(tapNamed(shop, "Button_x"));
  play(1.5);
  EXPECT_EQ(this->shop(), nullptr);
}

}  // namespace
}  // namespace economytest
