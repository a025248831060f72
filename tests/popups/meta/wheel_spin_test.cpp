// The prize wheel's spins through real taps: paid with 300 coins (fewer open the coin shop over the wheel) or with a
// rewarded video, each storing its payment together with its prize in one store write at the draw, then turning
// onto the drawn sector and showing the prize; the video's answers that must change nothing, and a kill mid-spin.
#include "wheel_world.h"

#include "StoreWrites.h"
#include "app/LifeSystem.h"
#include "app/SDKUtil.h"
#include "engine/scene.h"

#include <array>

namespace economytest {
namespace {

// The tests read a Saved before the spin, work out the expected one with granted and compare the
// two whole. A spin that also changes some other booster, the lives or the day therefore fails
// too.
class WheelSpin : public WheelWorld {
 protected:
  // What a spin changes, read from the store.
  struct Saved {
    int coin = 0;
    std::array<int, 3> tools{};
    std::array<int, 3> outTools{};
    int livesSeconds = 0;  // the unlimited-lives period, 0 while lives are counted
    int lastVideoSpin = 0;
    bool operator==(const Saved& o) const {
      return coin == o.coin && tools == o.tools && outTools == o.outTools && livesSeconds == o.livesSeconds &&
             lastVideoSpin == o.lastVideoSpin;
    }
  };
  // Reads the key-value store and not the wallet in memory, so a prize that was granted but not
  // yet saved shows up as missing.
  Saved stored() {
    Saved s;
    s.coin = store().getInt("coin", 0);
    for (int slot = 0; slot < 3; ++slot) {
      s.tools[static_cast<std::size_t>(slot)] = store().getInt("tool_" + std::to_string(slot), -1);
      // The keys of the out-of-level boosters count from 1 and those of the tools from 0; both
      // arrays here count from 0, as Prize::amount does.
      s.outTools[static_cast<std::size_t>(slot)] = store().getInt("out_tool_" + std::to_string(slot + 1), 0);
    }
    // While "istimeone" is true, or missing, lives are counted and timeOver is ignored, so a
    // leftover value there cannot pass for an unlimited period.
    s.livesSeconds = store().getBool("istimeone", true) ? 0 : store().getInt("timeOver", 0);
    s.lastVideoSpin = store().getInt(mapbuttons::kSpinDateKey, 0);
    return s;
  }
  // What the store holds once the game starts again from the save folder.
  Saved storedAfterRestart() {
    save.restart();
    return stored();
  }
  // `before` with `prize` granted.
  static Saved granted(Saved before, int prize) {
    // Takes its argument by value, so the caller's snapshot stays as it was. Prize 1, a Tool with
    // amount 2, adds one to tools[2]; prize 4 adds 1800 seconds to the lives period.
    const spinrules::Prize& p = spinrules::prize(prize);
    switch (p.grant) {
      case spinrules::Grant::Tool: ++before.tools[static_cast<std::size_t>(p.amount)]; break;
      case spinrules::Grant::OutTool: ++before.outTools[static_cast<std::size_t>(p.amount)]; break;
      case spinrules::Grant::Coins: before.coin += p.amount; break;
      case spinrules::Grant::Lives: before.livesSeconds += p.amount; break;
    }
    return before;
  }
  // Starting every booster at 2 lets a grant be seen as an increase to 3; a spin that merely set
  // the slot to 1 would fail.
  void giveBoosters() {
    for (int slot = 0; slot < 3; ++slot) {
      wallet().tool(slot) = 2;
      wallet().outTool(slot) = 2;
    }
    wallet().SaveData();
  }
  SpinLayer* openReadyVideoWheel() {
    setVideoReady(true);
    return openWheel();
  }
};

TEST_F(WheelSpin, EachPrizeIsStoredWithTheCoinsPaidInOneWriteAtTheDrawAndTheWheelStopsOnIt) {
  giveBoosters();
  for (int prize = 0; prize < spinrules::kPrizes; ++prize) {
    SCOPED_TRACE("prize " + std::to_string(prize));
    setCoins(300);
    SpinLayer* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    // Read after the opening, so whatever the opening itself stores is not put down to the spin.
    Saved before = stored();
    before.coin -= 300;
    const Saved after = granted(before, prize);
    // The draw is seeded with the game clock, so the clock is set right before the tap; playing on
    // in between would change the seed and with it the prize.
    drawNext(prize);
    testjvm::takeCalls();
    StoreWrites writes(save.path());
    engine::ui::Widget* coin = widget(wheel, "Button_1");
    ASSERT_TRUE(tap(coin));
    // 300 coins paid and 300 won leave the store as it was.
    EXPECT_EQ(writes.take(), prize == 6 ? 0 : 1) << "the cost and the prize in one write";
    EXPECT_TRUE(stored() == after) << "stored at the draw";
    EXPECT_TRUE(LevelScene::rewarding);
    EXPECT_FALSE(coin->isTouchEnabled());
    const std::string calls = testjvm::takeCalls();
    EXPECT_EQ(times(calls, "FirebaselogEvent(spend_virtual_currency,spin_buy,coin,300)"), 1) << calls;
    EXPECT_EQ(times(calls, "UMUserAgent(bonus,spin_start)"), 1) << calls;

    // The turn takes 5 seconds, so this point lies just after the stop, when the prize is on show
    // but the buttons are still held.
    play(5.1);
    EXPECT_EQ(wheel->prize, prize);
    EXPECT_EQ(prizeUnderPointer(wheel), prize);
    // The angle kept for the next spin has to agree with the wheel as drawn, or the next turn
    // would end in the wrong sector.
    EXPECT_EQ(wheel->lastAngle, spinrules::lastAngle(wheel->wheel->getRotation()));
    ASSERT_NE(wheel->prizeLabel, nullptr);
    const bool coins = spinrules::prize(prize).grant == spinrules::Grant::Coins;
    EXPECT_EQ(wheel->prizeLabel->getString(), spinrules::prize(prize).label);
    EXPECT_NE(wheel->getChildByTag(800), nullptr) << "the dim";
    EXPECT_EQ(times(testjvm::takeCalls(), "showInters(0)"), 1);

    play(kWholeSpin - 5.1);
    EXPECT_FALSE(LevelScene::rewarding);
    EXPECT_TRUE(coin->isTouchEnabled());
    EXPECT_EQ(writes.take(), 0) << (coins ? "the flight only shows the coins" : "the display only shows the prize");
    // The wallet in memory has to end on the stored amount; a coin flight that added the prize
    // again would show here as 500 too many for prize 2.
    EXPECT_EQ(wallet().coin, after.coin);
    EXPECT_TRUE(storedAfterRestart() == after) << "written once and for good";
    useEconomyAssets();
  }
}

TEST_F(WheelSpin, TwoSpinsInARowEachStopInsideTheirDrawnSectors) {
  // 600 coins pay for exactly two spins. Prize 5 brings no coins, so the second spin needs all 300
  // that are left.
  setCoins(600);
  SpinLayer* wheel = openWheel();
  ASSERT_NE(wheel, nullptr);
  for (int prize : {5, 2}) {
    SCOPED_TRACE(prize);
    drawNext(prize);
    ASSERT_TRUE(tap(widget(wheel, "Button_1")));
    play(kWholeSpin);
    EXPECT_EQ(prizeUnderPointer(wheel), prize);
    // The second turn starts from wherever the first one stopped, so an error in the kept angle
    // would show in the second round.
    const int into = wheel->lastAngle - spinrules::kSectorDegrees * prize;
    EXPECT_GE(into, 11);
    EXPECT_LE(into, 40);
  }
  EXPECT_EQ(wallet().coin, 500) << "600 - 300 + 0 - 300 + 500";
}

TEST_F(WheelSpin, FewerThanThreeHundredCoinsOpenTheCoinShopOverTheWheelAndTakeNothing) {
  // One coin below the price, the closest amount that must still be refused.
  setCoins(299);
  SpinLayer* wheel = openWheel();
  ASSERT_NE(wheel, nullptr);
  const Saved before = stored();
  StoreWrites writes(save.path());
  ASSERT_TRUE(tap(widget(wheel, "Button_1")));
  engine::Node* shop = map->getChildByTag(PopupTag::kCoinShop);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->typeName(), "ShopLayer");
  EXPECT_EQ(shop->getLocalZOrder(), 502);
  EXPECT_EQ(writes.take(), 0);
  EXPECT_FALSE(LevelScene::rewarding);
  // A refused spin leaves the coin button usable, so the player can buy coins and tap it again.
  EXPECT_TRUE(takesTouch(widget(wheel, "Button_1")));
  EXPECT_TRUE(storedAfterRestart() == before);
}

TEST_F(WheelSpin, ButtonsIgnoreReleasesDuringASpinAndItsDisplay) {
  // 900 coins would pay for three spins, so a lack of coins cannot be what keeps the buttons
  // quiet.
  setCoins(900);
  SpinLayer* wheel = openReadyVideoWheel();
  ASSERT_NE(wheel, nullptr);
  drawNext(2);
  ASSERT_TRUE(tap(widget(wheel, "Button_1")));
  // These are steps, not moments: they add up to about 1, 5 and 8 seconds after the tap.
  for (double at : {1.0, 4.0, 3.0}) {  // turning, then the display, then the coin flight
    play(at);
    SCOPED_TRACE(at);
    ASSERT_TRUE(LevelScene::rewarding);
    testjvm::takeCalls();
    // The result of these taps is not checked, since it does not matter whether the button refuses
    // the touch or its handler ignores it; what counts is that no video is asked for and the wheel
    // stays open.
    tap(widget(wheel, "Button_3"));
    tap(widget(wheel, "Button_2"));
    EXPECT_EQ(times(testjvm::takeCalls(), "showVideo(16)"), 0);
    EXPECT_EQ(wheelNow(), wheel);
  }
  EXPECT_EQ(wallet().coin, 600 + 500) << "one spin only";
  play(kWholeSpin);
  EXPECT_FALSE(LevelScene::rewarding);
}

TEST_F(WheelSpin, AVideoAnsweredDuringACoinSpinSpinsOnceThatSpinHasEnded) {
  setCoins(600);
  SpinLayer* wheel = openReadyVideoWheel();
  ASSERT_NE(wheel, nullptr);
  ASSERT_TRUE(tap(widget(wheel, "Button_3")));
  play(3.1);  // the bridge's overlay is over; the video's answer is still to come
  drawNext(5);
  ASSERT_TRUE(tap(widget(wheel, "Button_1")));
  play(1);
  answerVideo(1);  // while the coin spin turns
  // The stored day is written at a video spin's draw and was never set in this test, so it works
  // as the mark of whether that draw has happened.
  EXPECT_EQ(store().getInt(mapbuttons::kSpinDateKey, 0), 0) << "no second draw during the turn";
  // About 6 seconds into the coin spin its display is still on, from 5 to 7.6 seconds, and the
  // waiting video spin must not have moved the wheel yet.
  play(5);  // the turn is over (5 s), its prize shows (2.6 s)
  EXPECT_EQ(prizeUnderPointer(wheel), 5) << "the coin spin lands on its own prize, under one turn";
  play(kWholeSpin);
  EXPECT_EQ(store().getInt(mapbuttons::kSpinDateKey, 0), TimeRecorder::today()) << "then the video's spin ran";
  play(kWholeSpin);
  EXPECT_FALSE(LevelScene::rewarding);
  // The clock was not set for the second draw, so its prize is not known beforehand; the landing
  // is checked against the prize that the wheel itself reports.
  const int into = wheel->lastAngle - spinrules::kSectorDegrees * wheel->prize;
  EXPECT_GE(into, 11);
  EXPECT_LE(into, 40);
}

TEST_F(WheelSpin, AWatchedVideoSpinsOnceWithItsDayAndTheCounterResetStoredWithThePrize) {
  giveBoosters();
  setCoins(50);
  setLastVideoSpin(TimeRecorder::today() - 1);
  SpinLayer* wheel = openReadyVideoWheel();
  ASSERT_NE(wheel, nullptr);
  // Set after the opening, because yesterday's date makes the opening put the counter back to 0.
  // With 40 in memory and in the store, the reset at the draw can be seen in both.
  setPlayed(40);
  GlobalSchedule::save();
  Saved before = stored();
  before.lastVideoSpin = TimeRecorder::today();
  const Saved after = granted(before, 4);

  testjvm::takeCalls();
  ASSERT_TRUE(tap(widget(wheel, "Button_3")));
  std::string calls = testjvm::takeCalls();
  EXPECT_EQ(times(calls, "UMUserAgent(bonus,map_spin_click)"), 1) << calls;
  EXPECT_EQ(times(calls, "showVideo(16)"), 1) << calls;
  // A video spin draws when the answer comes, not at the tap, so the clock is set between the two.
  drawNext(4);
  EXPECT_FALSE(map->isScheduled(mapbuttons::kSpinClockTimer)) << "the map's clock stopped: the spin was ready";
  StoreWrites writes(save.path());
  answerVideo(1);
  EXPECT_EQ(writes.take(), 1) << "the day, the counter and the prize in one write";
  calls = testjvm::takeCalls();
  EXPECT_EQ(times(calls, "UMUserAgent(bonus,spin_start)"), 1) << calls;
  EXPECT_TRUE(stored() == after);
  EXPECT_EQ(store().getInt("Spin_Times", -1), 0);
  EXPECT_EQ(GlobalSchedule::getPlayTimes(), 0);
  EXPECT_TRUE(LevelScene::rewarding);
  engine::ui::Widget* video = widget(wheel, "Button_3");
  EXPECT_FALSE(video->isEnabled());
  EXPECT_TRUE(shows(child(video, "Text_1")));
  EXPECT_TRUE(shows(child(video, "shijian")));
  EXPECT_EQ(wheel->countdownText->getString(), "50:00");
  EXPECT_TRUE(shows(mapClock()));
  EXPECT_FALSE(shows(mapBadge()));
  EXPECT_TRUE(map->isScheduled(mapbuttons::kSpinClockTimer));
  EXPECT_FALSE(map->spinReady) << "the map's wheel is no longer ready";
  EXPECT_TRUE(takesTouch(widget(wheel, "Button_1"))) << "only a coin spin takes the coin button's touch";

  // This answer comes while the wheel turns, but no second video was asked for, so it must not
  // wait for the end of the spin either. The count of spin_start further down covers the ten
  // seconds in which a delayed spin would begin.
  answerVideo(1);
  EXPECT_EQ(writes.take(), 0) << "a second answer spins nothing";
  play(10);
  // The text is compared with the running counter and not with a fixed time, because the counter
  // goes on from 0 while the spin plays.
  EXPECT_EQ(wheel->countdownText->getString(), spinrules::countdown(GlobalSchedule::getPlayTimes()));
  EXPECT_EQ(map->spinTimeLabel->getString(), spinrules::countdown(GlobalSchedule::getPlayTimes()))
      << "the map's clock runs again";
  EXPECT_EQ(prizeUnderPointer(wheel), 4);
  EXPECT_FALSE(LevelScene::rewarding);
  calls = testjvm::takeCalls();
  EXPECT_EQ(times(calls, "UMUserAgent(bonus,spin_start)"), 0) << "a second answer spins nothing: " << calls;
  EXPECT_TRUE(storedAfterRestart() == after);
}

TEST_F(WheelSpin, AVideoAnswerThatFailedCameLateOrForAnotherVideoChangesNothing) {
  enum class Answer { Failed, AnotherVideo, WhileClosing, AfterClosed };
  struct Case {
    const char* what;
    Answer answer;
    bool buttonUsable;  // the video spin can be asked for again afterwards
  };
  const Case cases[] = {
      {"failed", Answer::Failed, true},
      {"for another video", Answer::AnotherVideo, true},
      {"while closing", Answer::WhileClosing, false},
      {"after the popup closed", Answer::AfterClosed, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setCoins(0);
    // Yesterday's date makes the video spin ready again for every case.
    setLastVideoSpin(TimeRecorder::today() - 1);
    SpinLayer* wheel = openReadyVideoWheel();
    ASSERT_NE(wheel, nullptr);
    const Saved before = stored();
    ASSERT_TRUE(tap(widget(wheel, "Button_3")));
    StoreWrites writes(save.path());
    switch (c.answer) {
      case Answer::Failed: answerVideo(0); break;
      case Answer::AnotherVideo:
        // Starting another video makes that one the video being answered, so a successful answer
        // reaches the wheel while it is not meant for it.
        SDKUtil::getInstance()->startVideo(videoDailyCoins);
        answerVideo(1);
        break;
      case Answer::WhileClosing:
      case Answer::AfterClosed:
        play(3.1);  // the bridge's overlay has gone
        ASSERT_TRUE(tap(widget(wheel, "Button_2")));
        if (c.answer == Answer::AfterClosed) play(0.5);
        // One check for both cases: the popup has to be still there while closing, and gone once
        // its closing range has played.
        EXPECT_EQ(wheelNow() == nullptr, c.answer == Answer::AfterClosed);
        answerVideo(1);
        break;
    }
    EXPECT_EQ(writes.take(), 0);
    EXPECT_FALSE(LevelScene::rewarding);
    EXPECT_TRUE(stored() == before);
    // The wheel pointer is used again only in the cases that leave the popup open; after a close
    // it may point to a deleted layer.
    if (c.buttonUsable) {
      EXPECT_TRUE(wheel->videoReady);
      play(3.1);
      testjvm::takeCalls();
      ASSERT_TRUE(tap(widget(wheel, "Button_3")));
      EXPECT_EQ(times(testjvm::takeCalls(), "showVideo(16)"), 1) << "the video spin is still there";
    }
    // Lets a closing range that is still running finish before the next case shows a new map.
    play(1);
  }
}

TEST_F(WheelSpin, AKillMidSpinKeepsTheCostAndThePrizeOnceAndTheWheelOpensAgain) {
  giveBoosters();
  setCoins(300);
  SpinLayer* wheel = openWheel();
  ASSERT_NE(wheel, nullptr);
  Saved before = stored();
  before.coin -= 300;
  const Saved after = granted(before, 0);
  drawNext(0);
  ASSERT_TRUE(tap(widget(wheel, "Button_1")));
  // Two seconds fall inside the 5-second turn, before the prize has been shown, so only what was
  // stored at the draw can survive.
  play(2);
  kill();
  EXPECT_TRUE(stored() == after);
  useEconomyAssets();
  SpinLayer* again = openWheel();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(LevelScene::rewarding);
  // The wheel's angle is not carried over a restart; a new wheel starts at 0 and turns from there.
  EXPECT_EQ(again->lastAngle, 0);
  ASSERT_TRUE(tap(widget(again, "Button_2")));
  play(0.5);
  EXPECT_EQ(wheelNow(), nullptr);
  // Opening and closing the wheel again must neither pay the prize a second time nor give the cost
  // back.
  EXPECT_TRUE(storedAfterRestart() == after);
}

}  // namespace
}  // namespace economytest
