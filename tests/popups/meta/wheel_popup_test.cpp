// The prize wheel's popup on the map: the video spin's state at opening on the popup and on the map's wheel button,
// its countdown while the popup is open, the lifted coin bar and the close, and a wheel without its pointer.
#include "wheel_world.h"

#include "app/DayStamp.h"
#include "app/SpinAnimation.h"
#include "engine/skeleton.h"

namespace economytest {
namespace {

using WheelPopup = WheelWorld;

// Each row sets the stored day and the counter before the wheel opens, because the popup's state
// is checked as it stands right after opening. Every round goes through openWheel, which shows the
// map anew, so no row depends on the one before it.
TEST_F(WheelPopup, OpensWithTheVideoSpinsStateOnThePopupAndOnTheMapsWheelButton) {
  const int today = TimeRecorder::today();
  struct Case {
    const char* what;
    bool video;
    int lastSpin, played;
    bool ready, counterReset;
    const char* countdown;  // "" when hidden
  };
  // The countdown is 3000 seconds less the seconds played: 10 played leave 2990, shown as 49:50,
  // and 2999 leave 00:01. The counter only decides when the stored day is today; an older or
  // missing day makes the spin ready and sets the counter back to 0.
  const Case cases[] = {
      {"the first opening of a day", true, today - 1, 1200, true, true, ""},
      {"never spun", true, daystamp::kMissing, 40, true, true, ""},
      {"after a video spin today", true, today, 10, false, false, "49:50"},
      {"one second short", true, today, 2999, false, false, "00:01"},
      {"exactly due", true, today, 3000, true, false, ""},
      {"no video to watch", false, today, 10, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setVideoReady(c.video);
    setLastVideoSpin(c.lastSpin);
    setPlayed(c.played);
    // Calls recorded so far are dropped here, so the counts below belong to this opening alone.
    testjvm::takeCalls();
    SpinLayer* wheel = openWheel(0);  // before the counter ticks
    ASSERT_NE(wheel, nullptr);
    const std::string calls = testjvm::takeCalls();
    EXPECT_EQ(times(calls, "UMUserAgent(bonus,spin_show)"), 1) << calls;
    EXPECT_EQ(times(calls, "UMUserAgent(bonus,map_spin_show)"), c.video ? 1 : 0) << calls;
    if (c.counterReset) {
      EXPECT_EQ(GlobalSchedule::getPlayTimes(), 0) << "the counter starts again";
      // The default of -1 tells a stored 0 from a key that was never written, so the reset has to
      // reach the store and not just the running counter.
      EXPECT_EQ(store().getInt("Spin_Times", -1), 0);
    } else {
      EXPECT_EQ(GlobalSchedule::getPlayTimes(), c.played);
    }
    EXPECT_EQ(wheel->videoReady, c.ready);

    engine::ui::Widget* video = widget(wheel, "Button_3");
    engine::ui::Widget* coin = widget(wheel, "Button_1");
    ASSERT_NE(video, nullptr);
    ASSERT_NE(coin, nullptr);
    engine::Node* text = child(video, "Text_1");
    engine::Node* clock = child(video, "shijian");
    ASSERT_NE(wheel->countdownText, nullptr);
    if (c.video) {
      EXPECT_TRUE(video->isVisible());
      EXPECT_EQ(video->isEnabled(), c.ready);
      EXPECT_EQ(shows(text), !c.ready);
      EXPECT_EQ(shows(clock), !c.ready);
      // A ready spin shows an empty text, not the 00:00 that spinrules::countdown gives for 3000
      // seconds.
      EXPECT_EQ(wheel->countdownText->getString(), c.countdown);
      EXPECT_EQ(shows(mapBadge()), c.ready);
      EXPECT_EQ(shows(mapClock()), !c.ready);
      EXPECT_FLOAT_EQ(coin->getPositionX(), 180);
    } else {
      EXPECT_FALSE(video->isVisible());
      EXPECT_FALSE(video->isEnabled());
      EXPECT_FALSE(shows(mapBadge()));
      EXPECT_FALSE(shows(mapClock()));
      // With the video button gone the coin button sits halfway between x 180 and x 500, which is
      // 340.
      EXPECT_FLOAT_EQ(coin->getPositionX(), (180 + 500) / 2.0f) << "the coin spin moves to the middle";
    }
  }
}

// Opening plays 1 second and the next step 5, so a counter set to 2990 stands near 2996: the text
// has moved but the spin is not yet due.
TEST_F(WheelPopup, TheCountdownRunsWithPlayTimeAndTheVideoSpinComesReadyWhileThePopupIsOpen) {
  setVideoReady(true);
  setLastVideoSpin(TimeRecorder::today());
  setPlayed(2990);
  SpinLayer* wheel = openWheel();
  ASSERT_NE(wheel, nullptr);
  engine::ui::Widget* video = widget(wheel, "Button_3");
  ASSERT_NE(video, nullptr);
  EXPECT_FALSE(video->isEnabled());
  play(5);
  EXPECT_GT(wheel->playTime, 2990) << "read every second";
  EXPECT_EQ(wheel->countdownText->getString(), spinrules::countdown(wheel->playTime));
  EXPECT_FALSE(video->isEnabled());
  // Setting 2999 and calling updateTime by hand gives an exact text, whatever fraction of a second
  // the popup's timer has reached.
  setPlayed(2999);
  wheel->updateTime(0);
  EXPECT_EQ(wheel->countdownText->getString(), "00:01");
  EXPECT_FALSE(video->isEnabled());

  play(2);  // the counter passes 3000 and the popup's own timer reads it
  EXPECT_TRUE(wheel->videoReady);
  EXPECT_TRUE(video->isEnabled());
  EXPECT_FALSE(wheel->countdownText->isVisible());
  EXPECT_EQ(wheel->countdownText->getString(), "");
  EXPECT_FALSE(shows(child(video, "shijian")));
  EXPECT_TRUE(shows(mapBadge())) << "the map's own timer shows its badge";
  EXPECT_FALSE(shows(mapClock()));

  testjvm::takeCalls();
  // The tap shows that the button works once enabled, without closing and reopening the popup.
  ASSERT_TRUE(tap(video));
  EXPECT_EQ(times(testjvm::takeCalls(), "showVideo(16)"), 1) << "the ready video spin asks for its video";
}

TEST_F(WheelPopup, TheCoinBarIsLiftedWhileOpenAndLoweredWithRewardingClearHoweverThePopupLeaves) {
  struct Case {
    const char* what;
    bool backKey;
  };
  for (const Case& c : {Case{"the close button", false}, Case{"the back key", true}}) {
    SCOPED_TRACE(c.what);
    SpinLayer* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    // At 501 the bar lies just under the coin shop, which the spin tests expect at 502, so a shop
    // opened from the wheel still covers it.
    EXPECT_EQ(map->coinBar->getLocalZOrder(), 501);
    EXPECT_FALSE(map->coinBar->isTouchEnabled());
    // The back key removes the popup at once, so nothing is played on that path; the close button
    // needs its closing range first.
    if (c.backKey) {
      wheel->closeByBackKey();
    } else {
      ASSERT_TRUE(tap(widget(wheel, "Button_2")));
      EXPECT_EQ(wheelNow(), wheel) << "the closing range plays first";
      // The button gives up its touch as soon as closing starts, so a second tap cannot close the
      // popup twice.
      EXPECT_FALSE(takesTouch(widget(wheel, "Button_2")));
      play(0.5);
    }
    EXPECT_EQ(wheelNow(), nullptr);
    EXPECT_EQ(map->coinBar->getLocalZOrder(), 100);
    EXPECT_TRUE(map->coinBar->isTouchEnabled()) << "from level 9 on";
    EXPECT_FALSE(LevelScene::rewarding);
  }
}

TEST_F(WheelPopup, WithoutThePointersSkeletonTheWheelTurnsOntoItsPrizeAndPays) {
  // This drops the skeleton that SetUp cached and must come before the wheel opens, as the pointer
  // is already looked for by then.
  SpinAnimation::destroy();
  setCoins(300);
  SpinLayer* wheel = openWheel();
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->pointer, nullptr);
  EXPECT_FALSE(wheel->pointerMark->isVisible());
  drawNext(6);
  ASSERT_TRUE(tap(widget(wheel, "Button_1")));
  play(kWholeSpin);
  // The coins alone would prove nothing, since 300 paid and 300 won leave 300. A wheel that never
  // turned would read prize 0 here, not 6.
  EXPECT_EQ(prizeUnderPointer(wheel), 6);
  EXPECT_EQ(wallet().coin, 300);
  EXPECT_FALSE(LevelScene::rewarding);
}

TEST_F(WheelPopup, WithThePointersSkeletonThePointerPlaysOnceASpinAtThePlaceholder) {
  setCoins(300);
  SpinLayer* wheel = openWheel();
  ASSERT_NE(wheel, nullptr);
  ASSERT_NE(wheel->pointer, nullptr);
  EXPECT_EQ(wheel->pointer->getPosition(), wheel->pointerMark->getPosition());
  // The empty name shows that the pointer rests until a spin starts it.
  EXPECT_EQ(wheel->pointer->currentAnimation(), "");
  ASSERT_TRUE(tap(widget(wheel, "Button_1")));
  EXPECT_EQ(wheel->pointer->currentAnimation(), "animation");
}

}  // namespace
}  // namespace economytest
