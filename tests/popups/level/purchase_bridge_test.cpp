// The booster purchase popup's offers answered by the Java side: the gift pack bought with money (credited once,
// also after the popup has closed, shown only while the popup waits for it) and the 30-coin video offer (once per
// popup, credited as its answer is taken, nothing for a failed, second or late answer), and a popup torn down in
// the middle of its closing or a display.
#include <string>

#include "purchase_world.h"

#include "app/LifeSystem.h"
#include "app/PopupLink.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace {

constexpr double kOverlayEnd = 3.1;  // the bridge's loading overlay gives up after 3 s
constexpr double kPackDisplay = 4.3;  // from the grant to the popup's end
constexpr double kVideoDisplay = 2.4;  // from the answer to the end of the 30 coins' display

class PurchaseBridge : public PurchaseWorld {
 protected:
  static void tapGiftPack(PropLayer* popup) { ASSERT_TRUE(tap(button(popup, "Button_3"))); }
  static void tapVideo(PropLayer* popup) {
    engine::Node* offer = popup->getChildByName("video_free");
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(tap(offer->getChildByName("Button_2")));
  }
  // A reward display's item: a picture at z 21 (the gift pack) or 521 (the video's coins).
  static bool isItem(const engine::Node* child) {
    return dynamic_cast<const engine::Sprite*>(child) != nullptr &&
           (child->getLocalZOrder() == 21 || child->getLocalZOrder() == 521);
  }
  // A fresh start of the lives: no unlimited period, no singleton.
  static void freshLives() {
    LifeSystem::purgeInstance();
    store().setBool("istimeone", true);
    store().setInt("timenow", 0);
    store().setInt("timeOver", 0);
  }
  static int rewardItems(const PropLayer* popup) {
    int items = 0;
    for (engine::Node* child : popup->getChildren()) {
      if (isItem(child)) ++items;
    }
    return items;
  }
  // The reward item shown now as "<picture> <amount>", "" for none.
  static std::string itemShown(const PropLayer* popup) {
    for (engine::Node* child : popup->getChildren()) {
      if (!isItem(child)) continue;
      auto* item = static_cast<engine::Sprite*>(child);
      auto* amount = item->getChildren().empty() ? nullptr : dynamic_cast<engine::Label*>(item->getChildren().front());
      return item->pictureName() + " " + (amount != nullptr ? amount->getString() : "");
    }
    return "";
  }
};

TEST_F(PurchaseBridge, TheGiftPackGrantsSevenBoostersCoinsAndAnHourOfLivesInOneWriteAndShowsThem) {
  struct Case {
    int tool;
    int boosterBefore;    // -1 locked
    int periodBefore;     // seconds of a running unlimited-lives period, 0 for none
    int coins;
    int periodAfter;
  };
  const Case cases[] = {{1, -1, 0, 1500, 3600}, {0, 0, 1200, 1200, 4800}, {2, 4, 0, 2000, 3600}};
  for (const Case& c : cases) {
    SCOPED_TRACE("booster " + std::to_string(c.tool));
    freshLives();
    setCoins(100);
    wallet()->tool(c.tool) = c.boosterBefore;
    wallet()->SaveData();
    if (c.periodBefore > 0) LifeSystem::getInstance()->setTwoHour(c.periodBefore);
    PropLayer* popup = openInLevel(c.tool);
    ASSERT_NE(popup, nullptr);
    tapGiftPack(popup);
    const int product = 9 + c.tool;
    EXPECT_EQ(times(testjvm::takeCalls(), "buyGoods(" + std::to_string(product) + ")"), 1);
    StoreWrites writes(save.path());
    answerBuy(1, product);
    EXPECT_EQ(writes.take(), 1) << "coins, booster and lives in one write";

    EXPECT_EQ(wallet()->coin, 100 + c.coins);
    EXPECT_EQ(wallet()->tool(c.tool), c.boosterBefore < 0 ? 7 : c.boosterBefore + 7);
    EXPECT_FALSE(LifeSystem::livesCounted());
    EXPECT_EQ(LifeSystem::getInstance()->timeOver, c.periodAfter);
    const std::string calls = testjvm::takeCalls();
    EXPECT_EQ(times(calls, "UMUserAgent(bonus,libao_pay_" + std::to_string(c.tool) + ")"), 1) << calls;
    EXPECT_NE(calls.find("firebaseSaveDate("), std::string::npos) << calls;

    // The display: the buttons are off, the booster, the coins, then the lives, 1.5 s apart; then the popup goes.
    EXPECT_TRUE(popup->isSettled());
    EXPECT_TRUE(LevelScene::rewarding);
    EXPECT_EQ(popup->boosterIcon, "play/tool_" + std::to_string(c.tool + 1) + ".png");
    EXPECT_EQ(popup->coinIcon, "shop/jinbi2.png");
    EXPECT_EQ(popup->lifeIcon, "level/aixin2.png");
    const std::string amounts[] = {"play/tool_" + std::to_string(c.tool + 1) + ".png x7",
                                   "shop/jinbi2.png x" + std::to_string(c.coins), "level/aixin2.png 1:00:00"};
    play(0.75);
    for (const std::string& shown : amounts) {
      EXPECT_EQ(itemShown(popup), shown);
      EXPECT_EQ(rewardItems(popup), 1);
      if (&shown != &amounts[2]) play(1.5);
    }
    play(kPackDisplay - 3.75 - 0.05);
    EXPECT_EQ(popupNow(), popup);
    EXPECT_TRUE(LevelScene::rewarding);
    play(0.1);
    EXPECT_EQ(popupNow(), nullptr);
    EXPECT_FALSE(LevelScene::rewarding);

    const Wallet now = walletNow();
    EXPECT_TRUE(walletAfterRestart() == now);
    EXPECT_FALSE(store().getBool("istimeone", true));
    EXPECT_EQ(store().getInt("timeOver", 0), c.periodAfter);
  }
}

TEST_F(PurchaseBridge, AFailedPackChangesNothingAndLeavesTheOfferAndASecondAnswerGrantsNothing) {
  setCoins(100);
  PropLayer* popup = openInLevel(0);
  ASSERT_NE(popup, nullptr);
  tapGiftPack(popup);
  // While the purchase waits, a second tap asks nothing.
  play(0.5);
  tapGiftPack(popup);
  EXPECT_EQ(times(testjvm::takeCalls(), "buyGoods(9)"), 1);
  answerBuy(0, 9);
  EXPECT_EQ(wallet()->coin, 100);
  EXPECT_EQ(wallet()->tool0, 0);
  EXPECT_TRUE(LifeSystem::livesCounted());
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_FALSE(popup->isSettled());

  tapGiftPack(popup);
  EXPECT_EQ(times(testjvm::takeCalls(), "buyGoods(9)"), 1) << "the offer is still usable";
  answerBuy(1, 9);
  answerBuy(1, 9);
  EXPECT_EQ(wallet()->coin, 1300);
  EXPECT_EQ(wallet()->tool0, 7);
  EXPECT_EQ(LifeSystem::getInstance()->timeOver, 3600);
  play(kPackDisplay + 0.1);
  EXPECT_EQ(popupNow(), nullptr);
  EXPECT_EQ(wallet()->coin, 1300);
}

TEST_F(PurchaseBridge, APackPaidForAfterThePopupClosedIsCreditedOnceWithoutItsDisplay) {
  // Answered during the closing range (the popup still there, settled), and after the popup has gone.
  for (double wait : {0.1, 1.0}) {
    SCOPED_TRACE(wait);
    freshLives();
    setCoins(100);
    wallet()->tool1 = 0;
    wallet()->SaveData();
    PropLayer* popup = openInLevel(1);
    LifeSystem::getInstance();
    ASSERT_NE(popup, nullptr);
    tapGiftPack(popup);
    play(kOverlayEnd);  // the bridge stops waiting; the player closes the popup
    ASSERT_TRUE(tap(button(popup, "Button_2")));
    play(wait);
    const bool gone = popupNow() == nullptr;
    EXPECT_EQ(gone, wait > 0.5);
    const int nodes = engine::Node::liveCount();
    StoreWrites writes(save.path());
    answerBuy(1, 10);
    EXPECT_EQ(writes.take(), 1);
    EXPECT_EQ(wallet()->coin, 1600);
    EXPECT_EQ(wallet()->tool1, 7);
    EXPECT_FALSE(LifeSystem::livesCounted());
    if (!gone) {
      EXPECT_EQ(rewardItems(popup), 0);
    }
    EXPECT_LE(engine::Node::liveCount(), nodes) << "no display was built";
    answerBuy(1, 10);
    EXPECT_EQ(wallet()->coin, 1600);
    play(1);
    EXPECT_EQ(popupNow(), nullptr);
    EXPECT_FALSE(LevelScene::rewarding);
    const Wallet now = walletNow();
    EXPECT_TRUE(walletAfterRestart() == now);
  }
}

TEST_F(PurchaseBridge, TheVideoOfferShowsWhenReadyAndGrants30CoinsOnceInOneWrite) {
  setVideoReady(true);
  setCoins(100);
  PropLayer* popup = openInLevel(0);
  ASSERT_NE(popup, nullptr);
  engine::Node* offer = popup->getChildByName("video_free");
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->getLocalZOrder(), 5);
  EXPECT_FLOAT_EQ(offer->getPositionY(), 300);
  testjvm::takeCalls();
  tapVideo(popup);
  std::string calls = testjvm::takeCalls();
  EXPECT_EQ(times(calls, "UMUserAgent(bonus,pro_coin_click)"), 1) << calls;
  EXPECT_EQ(times(calls, "showVideo(5)"), 1) << calls;

  StoreWrites writes(save.path());
  answerVideo(1);
  EXPECT_EQ(wallet()->coin, 130) << "credited as the answer is taken";
  EXPECT_EQ(writes.take(), 1);
  calls = testjvm::takeCalls();
  EXPECT_EQ(times(calls, "FirebaselogEvent(earn_virtual_currency,coin,30,)"), 1) << calls;
  EXPECT_EQ(times(calls, "UMUserAgent(bonus,pro_coin_video)"), 1) << calls;
  EXPECT_EQ(popup->getChildByName("video_free"), nullptr) << "the offer is gone for this popup";
  EXPECT_EQ(rewardItems(popup), 1) << "the display shows the coins";
  play(kVideoDisplay - 0.1);
  EXPECT_EQ(rewardItems(popup), 1);
  play(0.2);
  EXPECT_EQ(rewardItems(popup), 0);
  EXPECT_EQ(writes.take(), 0) << "the display only shows";
  EXPECT_EQ(times(testjvm::takeCalls(), "FirebaselogEvent(earn_virtual_currency,coin,30,)"), 0);
  answerVideo(1);
  play(3);
  EXPECT_EQ(wallet()->coin, 130) << "a second answer grants nothing";
  EXPECT_EQ(popup->shownCoins, 130) << "the coin bar counts up to the new total";
  EXPECT_FALSE(popup->isSettled());
  EXPECT_EQ(walletAfterRestart().coins, 130);
}

TEST_F(PurchaseBridge, NoReadyVideoNoOfferAndAFailedVideoLeavesTheOfferUsable) {
  PropLayer* none = openInLevel(0);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->getChildByName("video_free"), nullptr);

  setVideoReady(true);
  setCoins(0);
  PropLayer* popup = openInLevel(0);
  ASSERT_NE(popup, nullptr);
  tapVideo(popup);
  answerVideo(0);
  play(kVideoDisplay + 0.5);
  EXPECT_EQ(wallet()->coin, 0);
  ASSERT_NE(popup->getChildByName("video_free"), nullptr);
  testjvm::takeCalls();
  tapVideo(popup);
  EXPECT_EQ(times(testjvm::takeCalls(), "showVideo(5)"), 1);
  answerVideo(1);
  EXPECT_EQ(wallet()->coin, 30);
}

TEST_F(PurchaseBridge, AVideoAnsweredAfterThePopupClosedGrantsNothing) {
  // Answered during the closing range, and after the popup has gone.
  for (double wait : {0.1, 1.0}) {
    SCOPED_TRACE(wait);
    setVideoReady(true);
    setCoins(0);
    PropLayer* popup = openInLevel(0);
    ASSERT_NE(popup, nullptr);
    tapVideo(popup);
    play(kOverlayEnd);
    ASSERT_TRUE(tap(button(popup, "Button_2")));
    play(wait);
    answerVideo(1);
    play(kVideoDisplay + 1);
    EXPECT_EQ(wallet()->coin, 0);
    EXPECT_EQ(popupNow(), nullptr);
    EXPECT_FALSE(LevelScene::rewarding);
  }
}

// The popup torn down (the level scene replaced) in the middle of its in-level closing or of a reward display: what
// was paid for or watched stays credited, LevelScene::rewarding is let go, and no node or action of the popup is
// left behind.
TEST_F(PurchaseBridge, APopupTornDownInTheMiddleOfADisplayLeavesNothingBehind) {
  LifeSystem::getInstance();
  // What a level scene torn down without the popup leaves.
  ASSERT_NE(openLevel(), nullptr);
  showNewScene();
  forgetKernel();
  play(kPackDisplay);
  engine::Director::instance().drainPool();
  const int nodesLeft = engine::Node::liveCount();
  const int actionsLeft = engine::Action::liveCount();

  enum class During { Closing, GiftPack, Video };
  struct Case {
    const char* what;
    During during;
    int coins;  // credited before the teardown
  };
  const Case cases[] = {
      {"the closing", During::Closing, 0},
      {"the gift pack's display", During::GiftPack, 1200},
      {"the video's display", During::Video, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setVideoReady(c.during == During::Video);
    setCoins(0);
    PropLayer* popup = openInLevel(0);
    ASSERT_NE(popup, nullptr);
    const engine::RefPtr<PopupLink> link = popup->link();
    switch (c.during) {
      case During::Closing:
        ASSERT_TRUE(tap(button(popup, "Button_2")));
        play(0.1);
        break;
      case During::GiftPack:
        tapGiftPack(popup);
        answerBuy(1, 9);
        play(1.6);
        break;
      case During::Video:
        tapVideo(popup);
        answerVideo(1);
        play(1.6);
        break;
    }
    ASSERT_NE(popupNow(), nullptr) << "still closing or showing";
    EXPECT_EQ(LevelScene::rewarding, c.during != During::Video);
    EXPECT_EQ(wallet()->coin, c.coins);
    showNewScene();
    forgetKernel();
    play(kPackDisplay);
    engine::Director::instance().drainPool();
    EXPECT_EQ(link->popup(), nullptr) << "the popup has gone";
    EXPECT_FALSE(LevelScene::rewarding) << "the buttons that test it must not stay dead";
    EXPECT_EQ(wallet()->coin, c.coins) << "nothing of the display runs once the popup has gone";
    EXPECT_EQ(walletAfterRestart().coins, c.coins);
    EXPECT_EQ(engine::Node::liveCount(), nodesLeft) << "no node of the popup is left";
    EXPECT_EQ(engine::Action::liveCount(), actionsLeft) << "no action of the popup is left";
  }
}

}  // namespace
