// The lives popup through real taps on the virtual clock: the refill for 270 coins (one store write, with 5 lives
// too, also with 5 lives or an unlimited period; its buttons off at once), the coin shop below 270 coins on the map
// or the level scene, the video's life (watched, failed, asked twice, answered twice, late, another placement's),
// the notice when no video is ready, the event invitation of its close button, and a kill in the middle of a
// display. The store is reopened after each grant.
#include "LivesWorld.h"

#include "app/MyLabel.h"
#include "app/SDKUtil.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"

namespace economytest {
namespace {

// From the grant to the popup's close (the picture's pop, rest and fade), then its pop-out.
constexpr double kDisplay = 2.7;

// Button lookups go through the panel named "bg", and anyLivesPopup searches whichever scene is
// current, so a test needs no scene pointer of its own.
class LivesPopup : public LivesWorld {
 protected:
  static engine::Node* popupButton(const LifeLayer* popup, const char* name) { return button(popup, "bg", name); }
  // The ASSERT leaves this helper alone when it fails: the failure is recorded, but the calling
  // test runs on. A tap on a button whose touch is off still has to count as delivered, since the
  // refill test taps such buttons through here.
  static void tapButton(const LifeLayer* popup, const char* name) { ASSERT_TRUE(tap(popupButton(popup, name))); }
  // The level scene wins over the map when its static pointer is set. With neither scene present
  // the result is null as well, so a null check by itself does not prove that the popup closed
  // inside a living scene.
  static engine::Node* anyLivesPopup() {
    engine::Node* scene = LevelScene::myLevelScene != nullptr ? static_cast<engine::Node*>(LevelScene::myLevelScene)
                                                              : GameScene::vorpleScene;
    return scene != nullptr ? only<LifeLayer>(scene) : nullptr;
  }
};

TEST_F(LivesPopup, TheRefillTakesTwoHundredSeventyCoinsWithFiveLivesInOneWriteShowsThemAndCloses) {
  // The first row pays with the exact price and ends at 0 coins. The third and fourth start with
  // full lives, the fourth inside an unlimited period too, and are still charged: 300 becomes 30
  // and 270 becomes 0.
  const struct {
    int coins, lives;
    bool unlimited;
  } cases[] = {{270, 2, false}, {1000, 0, false}, {300, 5, false}, {270, 5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.lives) + " lives");
    setLives(c.lives);
    setCoins(c.coins);
    if (c.unlimited) LifeSystem::getInstance()->setTwoHour(3600);
    LifeLayer* popup = openLives(Where::Map);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(times(testjvm::takeCalls(), "UMUserAgent(bonus,life_show)"), 1);

    // Counting starts after the setup and the opening, so their writes stay out. The count is read
    // straight after the tap with no time played, which pins the charge and the grant to the tap
    // and not to the end of the display.
    StoreWrites writes(save.path());
    tapButton(popup, "Button_1");
    EXPECT_EQ(writes.take(), 1) << "the coins and the lives in one write";
    EXPECT_EQ(wallet().coin, c.coins - 270);
    EXPECT_EQ(LifeSystem::lives(), 5);
    std::string calls = testjvm::takeCalls();
    EXPECT_EQ(times(calls, "UMUserAgent(bonus,life_buy)"), 1) << calls;
    EXPECT_EQ(times(calls, "FirebaselogEvent(spend_virtual_currency,item_life,coin,270)"), 1) << calls;

    // Everything is off: a second tap charges nothing, the close does not close twice.
    EXPECT_TRUE(popup->isSettled());
    EXPECT_FALSE(popup->buyButton->isTouchEnabled());
    EXPECT_FALSE(popup->videoButton->isTouchEnabled());
    play(0.5);
    tapButton(popup, "Button_1");
    tapButton(popup, "Button_3");
    EXPECT_EQ(wallet().coin, c.coins - 270);
    EXPECT_EQ(shown(popup), "life/tili.png x5");
    EXPECT_FALSE(LevelScene::rewarding);

    // The check falls just before the end: 0.5 s has been played, 2.7 - 0.5 - 0.1 adds 2.1 s, and
    // at 2.6 s the popup must still be there. The last 0.1 s plus kHide then takes it away.
    play(kDisplay - 0.5 - 0.1);
    EXPECT_EQ(anyLivesPopup(), popup);
    play(0.1 + kHide);
    EXPECT_EQ(anyLivesPopup(), nullptr);
    EXPECT_EQ(levelpopups::lastOpened(), "lives") << "nothing follows";
    EXPECT_FALSE(LevelScene::rewarding);
    const Saved saved = savedAfterRestart();
    EXPECT_EQ(saved.lives, 5);
    EXPECT_EQ(saved.coins, c.coins - 270);
  }
}

TEST_F(LivesPopup, BelowTwoHundredSeventyCoinsTheCoinShopOpensOverThePopupWhichStaysUsable) {
  for (Where where : {Where::Map, Where::Level}) {
    SCOPED_TRACE(where == Where::Map ? "map" : "level");
    setLives(2);
    // One coin below the price, the nearest balance that must be refused.
    setCoins(269);
    LifeLayer* popup = openLives(where);
    ASSERT_NE(popup, nullptr);
    engine::Node* scene = popup->getParent();
    StoreWrites writes(save.path());
    tapButton(popup, "Button_1");
    EXPECT_EQ(writes.take(), 0);
    EXPECT_EQ(levelpopups::wanted(), "shop:10001");
    // The shop is looked up on the popup's own parent, which shows that it joined the same scene,
    // map or level, and did not replace the popup.
    engine::Node* shop = scene->getChildByTag(PopupTag::kCoinShop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->typeName(), "ShopLayer");
    EXPECT_EQ(shop->getLocalZOrder(), 500);
    EXPECT_EQ(only<LifeLayer>(scene), popup);
    EXPECT_FALSE(popup->isSettled());
    EXPECT_EQ(wallet().coin, 269);
    EXPECT_EQ(LifeSystem::lives(), 2);
    EXPECT_TRUE(popup->buyButton->isTouchEnabled());
  }
}

TEST_F(LivesPopup, AWatchedVideoAddsOneLifeUpToFourInOneWriteShowsOneAndCloses) {
  // The middle row reaches the cap of 5. The last one starts there: the watched video is still
  // reported and displayed, but the life count stays and no store write is expected.
  const struct {
    int before, after;
  } cases[] = {{0, 1}, {4, 5}, {5, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    setLives(c.before);
    setCoins(100);
    setVideoReady(true);
    LifeLayer* popup = openLives(Where::Map);
    ASSERT_NE(popup, nullptr);
    // Taking the calls empties the log, so what the opening reported cannot mix with the counts
    // after the tap.
    testjvm::takeCalls();
    tapButton(popup, "Button_2");
    std::string calls = testjvm::takeCalls();
    EXPECT_EQ(times(calls, "UMUserAgent(bonus,map_live_click)"), 1) << calls;
    EXPECT_EQ(times(calls, "showVideo(11)"), 1) << calls;

    StoreWrites writes(save.path());
    answerVideo(1);
    EXPECT_EQ(writes.take(), c.after != c.before ? 1 : 0);
    EXPECT_EQ(LifeSystem::lives(), c.after);
    calls = testjvm::takeCalls();
    EXPECT_EQ(times(calls, "dataPointVideo(video_watch,life)"), 1) << calls;
    EXPECT_EQ(times(calls, "UMUserAgent(bonus,map_live_video)"), 1) << calls;
    EXPECT_TRUE(popup->isSettled());
    // A short step lets the picture appear. It is subtracted again below, so the total played is
    // 2.7 s plus kHide.
    play(0.3);
    EXPECT_EQ(shown(popup), "life/tili.png x1");
    // A second answer of the same request grants nothing.
    answerVideo(1);
    EXPECT_EQ(LifeSystem::lives(), c.after);
    play(kDisplay - 0.3 + kHide);
    EXPECT_EQ(anyLivesPopup(), nullptr);
    EXPECT_FALSE(LevelScene::rewarding);
    EXPECT_EQ(wallet().coin, 100);
    EXPECT_EQ(savedAfterRestart().lives, c.after);
  }
}

TEST_F(LivesPopup, AFailedSecondOtherOrLateVideoAnswerGrantsNothingAndAFailedOneLeavesTheButtonUsable) {
  setLives(2);
  setVideoReady(true);
  LifeLayer* popup = openLives(Where::Map);
  ASSERT_NE(popup, nullptr);
  testjvm::takeCalls();
  tapButton(popup, "Button_2");
  tapButton(popup, "Button_2");
  EXPECT_EQ(times(testjvm::takeCalls(), "showVideo(11)"), 1) << "one request at a time";
  // An answer of 0 ends the pending request without settling the popup, which is why the next tap
  // may send a new one.
  answerVideo(0);
  EXPECT_EQ(LifeSystem::lives(), 2);
  EXPECT_FALSE(popup->isSettled());

  // Another placement asks after the popup: its answer is not the popup's.
  tapButton(popup, "Button_2");
  EXPECT_EQ(times(testjvm::takeCalls(), "showVideo(11)"), 1) << "usable after a failed video";
  // This request bypasses the popup and goes out while the popup's own is still unanswered. The
  // successful answer that follows belongs to the later placement, so the popup must neither add a
  // life nor settle.
  SDKUtil::getInstance()->startVideo(videoMapCoins);
  answerVideo(1);
  EXPECT_EQ(LifeSystem::lives(), 2);
  EXPECT_FALSE(popup->isSettled());

  // Asked again and closed (once the bridge's overlay has gone) before the answer: the late answer grants nothing.
  play(kOverlayEnd);
  tapButton(popup, "Button_2");
  EXPECT_EQ(times(testjvm::takeCalls(), "showVideo(11)"), 1);
  play(kOverlayEnd);
  tapButton(popup, "Button_3");
  // The flag is set at the tap, while the popup is still in the scene for its hiding time. The
  // first late answer arrives in that window, the second after the popup has left, and both must
  // leave 2 lives.
  EXPECT_TRUE(popup->closedByButton);
  answerVideo(1);
  EXPECT_EQ(LifeSystem::lives(), 2);
  play(kHide);
  EXPECT_EQ(anyLivesPopup(), nullptr);
  answerVideo(1);
  EXPECT_EQ(LifeSystem::lives(), 2);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(savedAfterRestart().lives, 2);
}

TEST_F(LivesPopup, WithNoVideoReadyTheNoticeRisesAboveTheVideoButtonAndASecondTapReplacesIt) {
  setLives(2);
  setVideoReady(false);
  LifeLayer* popup = openLives(Where::Map);
  ASSERT_NE(popup, nullptr);
  testjvm::takeCalls();
  engine::Node* panel = popup->rootNode->getChildByName("bg");
  const engine::Node* video = popupButton(popup, "Button_2");
  tapButton(popup, "Button_2");
  engine::Node* first = popup->notice;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getParent(), panel);
  EXPECT_EQ(first->getLocalZOrder(), 200);
  // The position is in the panel's coordinates: centred across its width and 150 above the video
  // button.
  EXPECT_EQ(first->getPosition(), engine::Vec2(panel->getContentSize().width / 2, video->getPositionY() + 150));
  // The notice is a holder with a single label in it. The rising text moves inside the holder, so
  // the holder's position stays a fixed reference and the height is read from failLabel.
  ASSERT_EQ(first->getChildrenCount(), 1u);
  auto* text = dynamic_cast<MyLabel*>(first->getChildren().front());
  ASSERT_NE(text, nullptr);
  ASSERT_NE(text->failLabel, nullptr);
  EXPECT_EQ(text->failLabel->getString(), "ADs is loading......");

  play(0.5);
  EXPECT_GT(text->failLabel->getPositionY(), 0) << "it rises";
  tapButton(popup, "Button_2");
  // The holder is read from the popup again because the second tap replaces it. The earlier
  // pointers, first and text, must not be used from here on.
  ASSERT_NE(popup->notice, nullptr);
  ASSERT_EQ(popup->notice->getChildrenCount(), 1u);
  auto* again = dynamic_cast<MyLabel*>(popup->notice->getChildren().front());
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again->failLabel, nullptr);
  EXPECT_LT(again->failLabel->getPositionY(), 20) << "a new notice from the start";
  int holders = 0;
  // Holders are recognised by their z-order of 200, so another panel child given that order would
  // upset this count.
  for (const engine::Node* child : panel->getChildren()) holders += child->getLocalZOrder() == 200 ? 1 : 0;
  EXPECT_EQ(holders, 1) << "the first notice's holder has gone";
  const std::string calls = testjvm::takeCalls();
  EXPECT_EQ(times(calls, "showVideo(11)"), 0) << calls;
  EXPECT_FALSE(popup->isSettled());
}

TEST_F(LivesPopup, ItsCloseButtonInvitesToTheEventOnlyInALevelWithNoLifeAboveLevelFortyFiveAndATicket) {
  // The first row meets all the conditions and invites. Each later row breaks exactly one: level
  // 45 is not above 45, no ticket, one life left, or the map in place of a level.
  const struct {
    Where where;
    int lives, maxLevel, tickets;
    bool invites;
  } cases[] = {{Where::Level, 0, 46, 1, true},  {Where::Level, 0, 45, 1, false}, {Where::Level, 0, 46, 0, false},
               {Where::Level, 1, 46, 1, false}, {Where::Map, 0, 46, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lives) + " lives, max " + std::to_string(c.maxLevel) + ", " +
                 std::to_string(c.tickets) + " tickets" + (c.where == Where::Map ? " on the map" : ""));
    setLives(c.lives);
    store().setInt("maxlevel", c.maxLevel);
    store().setInt("carnival-ticket", c.tickets);
    LifeLayer* popup = openLives(c.where);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTag(), tagIn(c.where));
    // Opening the popup was itself recorded as the last opening. Clearing it makes an empty result
    // below mean that nothing opened after the close.
    levelpopups::forget();
    // The reference keeps the button alive across both taps, even if the first one starts taking
    // the popup down. The second tap's result is left unchecked, as it may or may not land.
    engine::RefPtr<engine::Node> closeButton(popupButton(popup, "Button_3"));
    ASSERT_TRUE(tap(closeButton.get()));
    tap(closeButton.get());  // a second tap on the hiding popup closes nothing twice
    play(kHide);
    EXPECT_EQ(anyLivesPopup(), nullptr);
    EXPECT_EQ(levelpopups::lastOpened(), c.invites ? "event_invite" : "");
    EXPECT_FALSE(LevelScene::rewarding);
  }
}

TEST_F(LivesPopup, AKillInTheMiddleOfTheRefillsDisplayKeepsTheGrantOnce) {
  setLives(1);
  setCoins(500);
  LifeLayer* popup = openLives(Where::Level);
  ASSERT_NE(popup, nullptr);
  tapButton(popup, "Button_1");
  // One second lies well inside the 2.7 s display, so the kill comes after the grant but before
  // the popup closes by itself. The reopened store must hold 500 - 270 = 230 coins, charged once.
  play(1);
  kill();
  EXPECT_FALSE(LevelScene::rewarding);
  const Saved saved = savedAfterRestart();
  EXPECT_EQ(saved.lives, 5);
  EXPECT_EQ(saved.coins, 230);
}

}  // namespace
}  // namespace economytest
