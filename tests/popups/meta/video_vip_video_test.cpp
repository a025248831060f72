// The video-for-coins popup on a bare live map through real taps: the 50 coins saved once, in one store write, at the
// answer of its own video, then shown by the display and the flight (the amount counting down to "x0") and the
// popup closing itself; failed, foreign, repeated and late answers; no video at opening; the coin bar lifted while
// open and put back; taps while LevelScene::rewarding is set; a kill in the middle of the display.
#include "EconomyWorld.h"
#include "StoreWrites.h"

#include "app/SDKUtil.h"
#include "engine/label.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/WatchVideo.h"
#include "scenes/PopupTags.h"

#include <string>
#include <vector>

namespace economytest {
namespace {

// Runs the popup against a wallet of 100 coins that is also saved to the store, so a test can
// compare both the live balance and the one read back after a restart. The lookups search the map
// by tag at each call instead of holding a pointer, so they give null once the popup has removed
// itself. A test opens the popup, taps, answers the video and plays the clock on, in that order,
// since nothing moves between two calls to play.
class VideoCoins : public EconomyWorld {
 protected:
  static constexpr int kStartCoins = 100;

  void SetUp() override {
    EconomyWorld::SetUp();
    wallet().coin = kStartCoins;
    wallet().SaveData();
  }

  // The helpers are public for the cases' tables.
 public:
  // The popup opened on a new live map, its opening played.
  WatchVideo* open() {
    // A new map at each call lets the looped cases reopen the popup without anything left from the
    // case before.
    showMap();
    if (!metapopups::openVideoCoins(map)) return nullptr;
    play(1);
    return popup();
  }
  WatchVideo* popup() const {
    return map != nullptr ? dynamic_cast<WatchVideo*>(map->getChildByTag(PopupTag::kVideoCoins)) : nullptr;
  }
  engine::ui::Widget* videoButton() const {
    WatchVideo* video = popup();
    return video != nullptr ? video->videoButton : nullptr;
  }
  engine::ui::Widget* closeButton() const {
    WatchVideo* video = popup();
    return video != nullptr ? video->closeButton : nullptr;
  }
  // The amount under the reward's coin picture, or null while none shows.
  engine::Label* amountShown() const {
    WatchVideo* video = popup();
    if (video == nullptr) return nullptr;
    // The label sits exactly two levels down, as a child of one of the popup's children. The first
    // one in child order is returned, so another label placed earlier at that depth would be read
    // as the amount.
    for (engine::Node* child : video->getChildren()) {
      for (engine::Node* grandChild : child->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(grandChild)) return label;
      }
    }
    return nullptr;
  }
  // Taps the video button and answers the request with `result`.
  void watch(int result) {
    // A failed assertion leaves this helper but not the test that called it: the answer is skipped
    // and the caller runs on.
    ASSERT_TRUE(tap(videoButton()));
    answerVideo(result);
  }
};

TEST_F(VideoCoins, AWatchedVideoSavesFiftyCoinsOnceAtTheAnswerThenFliesThemAndTheCoinBarComesDown) {
  setVideoReady(true);
  WatchVideo* video = open();
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(map->coinBar->getLocalZOrder(), 501);
  EXPECT_FALSE(map->coinBar->isTouchEnabled());
  std::string calls = testjvm::takeCalls();
  EXPECT_EQ(times(calls, "UMUserAgent(bonus,video_show)"), 1) << calls;
  EXPECT_EQ(times(calls, "UMUserAgent(bonus,map_coin_show)"), 1) << calls;

  StoreWrites writes(save.path());
  ASSERT_TRUE(tap(video->videoButton));
  calls = testjvm::takeCalls();
  EXPECT_EQ(times(calls, "showVideo(0)"), 1) << calls;
  EXPECT_EQ(times(calls, "UMUserAgent(bonus,map_coin_click)"), 1) << calls;
  // Drops the writes counted up to here, the tap's included, so that the next count belongs to the
  // answer alone.
  writes.take();
  answerVideo(1);
  EXPECT_EQ(writes.take(), 1) << "the grant is one store write";
  EXPECT_EQ(wallet().coin, kStartCoins + 50);
  EXPECT_TRUE(LevelScene::rewarding);
  EXPECT_FALSE(video->videoButton->isVisible());
  calls = testjvm::takeCalls();
  EXPECT_EQ(times(calls, "FirebaselogEvent(earn_virtual_currency,coin,50,)"), 1) << calls;
  EXPECT_EQ(times(calls, "dataPointVideo(video_watch,map)"), 1) << calls;

  // The display and the flight only show the coins: the amount counts down as they leave, the wallet stays.
  std::vector<std::string> amounts;
  // The bound of 288 frames ends the loop if the popup never closes; the check for a null popup
  // below then fails instead of the test hanging.
  for (int frame = 0; frame < 48 * 6 && popup() != nullptr; ++frame) {
    if (engine::Label* amount = amountShown()) {
      // An amount stays up for several frames, so it is recorded only when it differs from the
      // last one kept.
      if (amounts.empty() || amounts.back() != amount->getString()) amounts.push_back(amount->getString());
    }
    EXPECT_EQ(wallet().coin, kStartCoins + 50);
    play(kFrame);
  }
  // Fifty coins leave in ten steps of five, which makes eleven texts with the starting "x50" and
  // the final "x0".
  const std::vector<std::string> expected = {"x50", "x45", "x40", "x35", "x30", "x25",
                                             "x20", "x15", "x10", "x5",  "x0"};
  EXPECT_EQ(amounts, expected);
  EXPECT_EQ(popup(), nullptr) << "the popup closes itself after the flight";
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(map->coinBar->getLocalZOrder(), 100);
  // Touch returns from "maxlevel" 9 on, so this expectation needs the fixture's level to be at
  // least that; the level 8 and 9 case below checks the border.
  EXPECT_TRUE(map->coinBar->isTouchEnabled());
  EXPECT_EQ(writes.take(), 0) << "nothing more is saved after the answer";
  save.restart();
  EXPECT_EQ(store().getInt("coin", 0), kStartCoins + 50);
}

TEST_F(VideoCoins, AFailedVideoOrAnotherScreensVideoPaysNothingAndTheButtonStaysUsable) {
  struct Case {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so the fixture is passed in as
    // an argument and its helpers have to be public.
    void (*answer)(VideoCoins&);
  };
  const Case cases[] = {
      {"failed", [](VideoCoins& t) { t.watch(0); }},
      {"another screen's video",
       [](VideoCoins&) {
         SDKUtil::getInstance()->playVideo(static_cast<engine::Ref*>(nullptr), nullptr, videoDailyCoins);
         answerVideo(1);
       }},
      {"its own, then another screen's answered",
       [](VideoCoins& t) {
         // The popup's own request is still open when the other screen asks, and the one answer
         // that follows belongs to the later request. The popup must not take it as its own.
         ASSERT_TRUE(tap(t.videoButton()));
         SDKUtil::getInstance()->playVideo(static_cast<engine::Ref*>(nullptr), nullptr, videoDailyCoins);
         answerVideo(1);
       }},
  };
  setVideoReady(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wallet().coin = kStartCoins;
    ASSERT_NE(open(), nullptr);
    c.answer(*this);
    play(5);
    EXPECT_EQ(wallet().coin, kStartCoins);
    EXPECT_FALSE(LevelScene::rewarding);
    ASSERT_NE(popup(), nullptr) << "the popup stays open";
    // Clears the earlier requests, so the count of one below can only come from the new tap.
    testjvm::takeCalls();
    ASSERT_TRUE(tap(videoButton()));
    EXPECT_EQ(times(testjvm::takeCalls(), "showVideo(0)"), 1) << "the video button asks again";
  }
}

TEST_F(VideoCoins, AVideoAnsweredTwiceOrAfterTheCloseTapPaysAtMostOnce) {
  struct Case {
    const char* name;
    void (*act)(VideoCoins&);
    // Coins expected on top of the 100. A value above 0 also makes the loop send a first answer
    // before act runs, so "answered twice" gets its second answer from act and still ends at 150.
    int paid;
  };
  const Case cases[] = {
      {"answered twice", [](VideoCoins&) { answerVideo(1); }, 50},
      {"answered during the closing range, after the bridge gave up waiting",
       [](VideoCoins& t) {
         // Waits until the bridge has given up on the video; the close tap is then accepted
         // although no answer has come.
         play(3.1);
         ASSERT_TRUE(tap(t.closeButton()));
         // No time is played between the tap and the answer, so the popup still exists and is
         // closing when the answer arrives.
         answerVideo(1);
       },
       0},
      {"answered after the popup has gone",
       [](VideoCoins& t) {
         play(3.1);
         ASSERT_TRUE(tap(t.closeButton()));
         play(1);
         ASSERT_EQ(t.popup(), nullptr);
         answerVideo(1);
       },
       0},
  };
  setVideoReady(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wallet().coin = kStartCoins;
    // Saved as well as set, because the result is read from the store and the case before may have
    // left 150 there.
    wallet().SaveData();
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(tap(videoButton()));
    if (c.paid > 0) answerVideo(1);
    c.act(*this);
    play(6);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(LevelScene::rewarding);
    save.restart();
    EXPECT_EQ(store().getInt("coin", 0), kStartCoins + c.paid);
  }
}

TEST_F(VideoCoins, WithoutAVideoAtOpeningOnlyTheCloseButtonShows) {
  setVideoReady(false);
  WatchVideo* video = open();
  ASSERT_NE(video, nullptr);
  EXPECT_FALSE(video->videoButton->isVisible());
  EXPECT_TRUE(video->closeButton->isVisible());
  std::string calls = testjvm::takeCalls();
  EXPECT_EQ(times(calls, "UMUserAgent(bonus,map_coin_show)"), 0) << calls;
  // The result is not asserted: the button is hidden, and what counts is that no video request
  // follows.
  tap(video->videoButton);
  EXPECT_EQ(times(testjvm::takeCalls(), "showVideo(0)"), 0);
  ASSERT_TRUE(tap(video->closeButton));
  play(1);
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(VideoCoins, TheCoinBarRisesAboveThePopupWithoutTouchAndComesBackTakingTapsFromLevelNine) {
  // Levels 8 and 9 lie on either side of the border at which the coin bar takes taps again.
  for (int level : {8, 9}) {
    SCOPED_TRACE(level);
    store().setInt("maxlevel", level);
    WatchVideo* video = open();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(map->coinBar->getLocalZOrder(), 501);
    EXPECT_FALSE(map->coinBar->isTouchEnabled());
    ASSERT_TRUE(tap(video->closeButton));
    // Checked before any time is played: the order drops back with the tap, while the touch state
    // is checked after the popup has gone.
    EXPECT_EQ(map->coinBar->getLocalZOrder(), 100) << "lowered as the closing starts";
    play(1);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(map->coinBar->isTouchEnabled(), level >= 9);
    EXPECT_FALSE(LevelScene::rewarding);
  }
}

TEST_F(VideoCoins, TapsWhileRewardingIsSetDoNothingAndTheCloseRunsOnce) {
  setVideoReady(true);
  WatchVideo* video = open();
  ASSERT_NE(video, nullptr);
  LevelScene::rewarding = true;
  tap(video->closeButton);
  tap(video->videoButton);
  play(1);
  EXPECT_EQ(popup(), video);
  EXPECT_EQ(times(testjvm::takeCalls(), "showVideo(0)"), 0);

  LevelScene::rewarding = false;
  ASSERT_TRUE(tap(video->closeButton));
  EXPECT_TRUE(LevelScene::rewarding) << "held through the closing range";
  // The closing has set the flag itself. Clearing it here takes that guard away, so the next two
  // taps can be stopped only by the buttons being off.
  LevelScene::rewarding = false;
  tap(video->closeButton);
  tap(video->videoButton);
  EXPECT_EQ(times(testjvm::takeCalls(), "showVideo(0)"), 0) << "the buttons are off once it closes";
  play(1);
  EXPECT_EQ(popup(), nullptr);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(map->coinBar->getLocalZOrder(), 100);
}

TEST_F(VideoCoins, AKillInTheMiddleOfTheDisplayKeepsTheFiftyCoinsOnceAndLeavesNothingHeld) {
  setVideoReady(true);
  ASSERT_NE(open(), nullptr);
  watch(1);
  play(2.5);  // the flight has started
  kill();
  // Read from the store, not from the wallet, since what counts after a kill is what had been
  // saved at the answer.
  EXPECT_EQ(store().getInt("coin", 0), kStartCoins + 50);
  // Gives anything left of the flight time to run; it must neither pay again nor set the flag.
  play(3);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(wallet().coin, kStartCoins + 50);
}

}  // namespace
}  // namespace economytest
