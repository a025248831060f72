// The daily reward on a bare map through real taps on the virtual clock, with the recording SDK class answering its
// videos: the claim 0.8 s after opening (the serial, the date and the day's reward in one store write, read back from
// the reopened store), the payouts of days 1, 4 and 7, a second opening the same day, the close and the video during
// the waiting claim, a kill in the middle of a display, and the video bonus (watched, failed, twice, of another
// type, late) with its allowance. Every close leaves LevelScene::rewarding clear and the coin bar back at z 100.
#include "EconomyWorld.h"

#include "StoreWrites.h"
#include "app/DayStamp.h"
#include "app/SDKUtil.h"
#include "app/SdkTypes.h"
#include "app/TimeRecorder.h"
#include "engine/armature.h"
#include "app/MyLabel.h"
#include "engine/event.h"
#include "engine/label.h"
#include "engine/sprite_frames.h"
#include "popups/meta/DailyLayer.h"
#include "popups/meta/DailyRules.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/PopupTags.h"
#include "scenes/TopBar.h"

#include <string>
#include <vector>

namespace economytest {
namespace {

using namespace dailyrules;

constexpr int kCoinsAtStart = 100;
constexpr int kShowcaseZ = 21;
constexpr double kOpening = 0.7;  // the opening range and the pop-in are over; the claim comes at 0.8 s

class DailyPopup : public EconomyWorld {
 protected:
  void SetUp() override {
    EconomyWorld::SetUp();
    // The sheets of the coin pictures and the flying coin, as the loading scene loads them in a run.
    for (const char* sheet : {"plist/shop.plist", "plist/win.plist"}) {
      engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    }
    storeCycle(0, daystamp::kMissing);
  }

  static int today() { return TimeRecorder::today(); }
  static int yesterday() { return today() - 1; }  // the fixture's days lie inside a year

  // The stored cycle (no date key for kMissing), 100 coins and one of each booster; then the store is read anew.
  void storeCycle(int serial, int lastDate) {
    {
      engine::KeyValueStore::WriteScope fixture;
      store().setInt(kSerialKey, serial);
      if (lastDate == daystamp::kMissing) {
        store().remove(kLastDateKey);
      } else {
        store().setInt(kLastDateKey, lastDate);
      }
      store().setInt("coin", kCoinsAtStart);
      for (const char* tool : {"tool_0", "tool_1", "tool_2"}) store().setInt(tool, 1);
      // The loading scene has stored the first login's day, which the claim's data point reads.
      store().setInt("new-login-time", today());
    }
    save.restart();
  }

  // The daily reward opened on a new bare map, as the map's button and its policy open it.
  DailyLayer* open() {
    showMap();
    EXPECT_TRUE(metapopups::openDaily(map));
    return popup();
  }
  DailyLayer* popup() const {
    return map != nullptr ? dynamic_cast<DailyLayer*>(map->getChildByTag(PopupTag::kDailyReward)) : nullptr;
  }
  static engine::Node* lid(DailyLayer* popup, int day) {
    engine::Node* box = popup->panel->getChildByName("Button_" + std::to_string(day));
    return box != nullptr ? box->getChildByName("lihegaizi") : nullptr;
  }
  // The days whose lid is gone.
  static std::vector<int> openBoxes(DailyLayer* popup) {
    std::vector<int> days;
    for (int day = 1; day <= kDays; ++day) {
      if (engine::Node* box = lid(popup, day); box != nullptr && !box->isVisible()) days.push_back(day);
    }
    return days;
  }
  // The showcase pictures on the popup as "<picture> <label>", visible ones only unless `all`.
  static std::vector<std::string> showcases(const DailyLayer* popup, bool all = false) {
    std::vector<std::string> found;
    if (popup == nullptr) return found;
    for (engine::Node* child : popup->getChildren()) {
      auto* picture = dynamic_cast<engine::Sprite*>(child);
      if (picture == nullptr || child->getLocalZOrder() != kShowcaseZ || (!all && !child->isVisible())) continue;
      std::string text = picture->pictureName();
      for (engine::Node* inner : picture->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(inner)) text += " " + label->getString();
      }
      found.push_back(text);
    }
    return found;
  }
  // The payout's dim (black at 130 over the window) is shown.
  static bool payoutDimShown(const DailyLayer* popup) {
    for (engine::Node* child : popup->getChildren()) {
      auto* dim = dynamic_cast<engine::ui::Panel*>(child);
      if (dim != nullptr && child->getLocalZOrder() == 20 && child->isVisible() &&
          dim->getBackGroundColorOpacity() == 130 && dim->isTouchEnabled()) {
        return true;
      }
    }
    return false;
  }

  struct Wallet {
    int coins, tool0, tool1, tool2;
  };
  // The wallet and the cycle as a new process reads them from the save folder.
  Wallet reopenedWallet() {
    save.restart();
    PropSystem& w = wallet();
    return Wallet{w.coin, w.tool0, w.tool1, w.tool2};
  }

  // Closes through "Button_x" and checks that the popup has gone and left the map as it found it.
  void closeAndExpectTheMapBack(DailyLayer* shown) {
    ASSERT_TRUE(tap(shown->closeButton));
    play(0.5);
    expectTheMapBack();
  }
  void expectTheMapBack() const {
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(LevelScene::rewarding);
    EXPECT_EQ(map->coinBar->getLocalZOrder(), topbar::kBarZ);
    EXPECT_TRUE(map->coinBar->isTouchEnabled()) << "from level 9 the bar takes touches again";
  }
};

TEST_F(DailyPopup, TheDueDayIsClaimedAfterPointEightSecondsWithItsSerialDateAndRewardInOneWrite) {
  struct Case {
    const char* what;
    int serial, lastDate;
    int day;
    Wallet after;
  };
  const int yd = yesterday();
  const Case cases[] = {
      {"first opening ever: day 1", 0, daystamp::kMissing, 1, {150, 1, 1, 1}},
      {"day 3 yesterday: day 4", 3, yd, 4, {100, 1, 1, 2}},
      {"two days ago: day 1", 3, yd - 1, 1, {150, 1, 1, 1}},
      {"day 7 yesterday: day 1", 7, yd, 1, {150, 1, 1, 1}},
      {"day 1 yesterday: day 2", 1, yd, 2, {200, 1, 1, 1}},
      {"day 4 yesterday: day 5", 4, yd, 5, {100, 1, 3, 1}},
      {"day 5 yesterday: day 6", 5, yd, 6, {100, 3, 1, 1}},
      {"day 6 yesterday: day 7", 6, yd, 7, {300, 3, 1, 2}},
      {"serial -1: day 1", -1, yd, 1, {150, 1, 1, 1}},
      {"serial 8: day 1", 8, yd, 1, {150, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    storeCycle(c.serial, c.lastDate);
    StoreWrites writes(save.path());
    DailyLayer* shown = open();
    ASSERT_NE(shown, nullptr);
    EXPECT_LE(writes.take(), 1) << "a restarted serial and the refilled allowance are one write";
    EXPECT_TRUE(shown->claimPending());
    std::vector<int> collected;
    for (int day = 1; day < c.day; ++day) collected.push_back(day);
    EXPECT_EQ(openBoxes(shown), collected);
    play(0.75);
    EXPECT_EQ(writes.take(), 0);
    EXPECT_EQ(wallet().coin, kCoinsAtStart) << "nothing before the claim";

    play(0.1);
    EXPECT_EQ(writes.take(), 1) << "the claim is one write";
    EXPECT_TRUE(shown->claimedToday);
    EXPECT_FALSE(shown->claimPending());
    EXPECT_TRUE(LevelScene::rewarding);
    collected.push_back(c.day);
    EXPECT_EQ(openBoxes(shown), collected);
    ASSERT_NE(shown->signInArmature, nullptr);
    EXPECT_EQ(shown->signInArmature->getAnimation()->getCurrentMovementID(), "day" + std::to_string(c.day));
    const std::string calls = testjvm::takeCalls();
    EXPECT_EQ(times(calls, "UMUserAgent(bonus,daily_get_" + std::to_string(c.day) + ")"), 1);

    const Wallet read = reopenedWallet();
    EXPECT_EQ(read.coins, c.after.coins);
    EXPECT_EQ(read.tool0, c.after.tool0);
    EXPECT_EQ(read.tool1, c.after.tool1);
    EXPECT_EQ(read.tool2, c.after.tool2);
    EXPECT_EQ(store().getInt(kSerialKey, -5), c.day);
    EXPECT_EQ(store().getInt(kLastDateKey, 0), today());
  }
}

TEST_F(DailyPopup, TheLastDayOfAYearFollowedByTheFirstOfJanuaryGoesOn) {
  setLocalTime(2025, 1, 1, 9, 0, 0);
  storeCycle(2, daystamp::make(2024, 366));
  DailyLayer* shown = open();
  ASSERT_NE(shown, nullptr);
  play(1);
  EXPECT_EQ(reopenedWallet().tool2, 2) << "day 3 pays booster 3";
  EXPECT_EQ(store().getInt(kSerialKey, 0), 3);
  EXPECT_EQ(store().getInt(kLastDateKey, 0), daystamp::make(2025, 1));
}

// Each payout shows what the claim granted and writes nothing; the buttons wait until its end, then the close
// puts the map back.
TEST_F(DailyPopup, DaysOneFourAndSevenShowTheirRewardsAndFreeTheButtonsAtTheEnd) {
  struct Moment {
    double at;                       // seconds after opening
    std::vector<std::string> shown;  // the visible showcases
    bool rewarding;
  };
  struct Case {
    int serialBefore;
    std::vector<Moment> moments;
    int coinsAfter;
  };
  const Case cases[] = {
      {0,
       {{1.7, {}, true},
        {2.0, {"shop/jinbi1.png x50"}, true},
        {4.2, {"shop/jinbi1.png x50"}, true},
        {6.0, {}, true},
        {6.5, {}, false}},
       150},
      {3, {{1.7, {}, true}, {2.0, {"play/tool_3.png x1"}, true}, {4.2, {"play/tool_3.png x1"}, true}, {4.45, {}, false}},
       100},
      {6,
       {{2.0, {"play/tool_1.png x2"}, true},
        {3.9, {"play/tool_3.png x1"}, true},
        {5.9, {"shop/jinbi4.png x200"}, true},
        {9.5, {}, true},
        {9.9, {}, false}},
       300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serialBefore + 1);
    storeCycle(c.serialBefore, c.serialBefore == 0 ? daystamp::kMissing : yesterday());
    DailyLayer* shown = open();
    ASSERT_NE(shown, nullptr);
    play(0.85);
    StoreWrites writes(save.path());
    double now = 0.85;
    for (const Moment& m : c.moments) {
      SCOPED_TRACE(m.at);
      play(m.at - now);
      now = m.at;
      EXPECT_EQ(showcases(shown), m.shown);
      EXPECT_EQ(LevelScene::rewarding, m.rewarding);
      EXPECT_EQ(payoutDimShown(shown), m.rewarding && m.at > 1.85);
      if (m.rewarding) {
        tap(shown->closeButton);
        now += 2 * kFrame;
        EXPECT_EQ(popup(), shown) << "the close waits for the display";
      }
    }
    EXPECT_TRUE(showcases(shown, true).empty()) << "every picture has gone";
    EXPECT_EQ(wallet().coin, c.coinsAfter) << "the flight adds nothing";
    EXPECT_EQ(writes.take(), 0) << "the payout writes nothing";
    closeAndExpectTheMapBack(shown);
  }
}

TEST_F(DailyPopup, ASecondOpeningTheSameDayClaimsNothingAndShowsTheCollectedDays) {
  for (int serial : {3, 7}) {
    SCOPED_TRACE(serial);
    storeCycle(serial, today());
    StoreWrites writes(save.path());
    DailyLayer* shown = open();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->claimedToday);
    EXPECT_FALSE(shown->claimPending());
    std::vector<int> collected;
    for (int day = 1; day <= serial; ++day) collected.push_back(day);
    EXPECT_EQ(openBoxes(shown), collected);
    play(3);
    EXPECT_EQ(shown->signInArmature, nullptr);
    EXPECT_FALSE(LevelScene::rewarding);
    EXPECT_EQ(wallet().coin, kCoinsAtStart);
    writes.take();
    closeAndExpectTheMapBack(shown);
    EXPECT_EQ(writes.take(), 0);
  }
}

TEST_F(DailyPopup, TheCloseAndTheVideoWaitForTheClaimAndTheBackKeyBeforeItCancelsIt) {
  setVideoReady(true);
  DailyLayer* shown = open();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(map->coinBar->getLocalZOrder(), 501);
  EXPECT_FALSE(map->coinBar->isTouchEnabled());
  play(kOpening);
  testjvm::takeCalls();
  tap(shown->closeButton);
  tap(shown->videoButton);
  ASSERT_TRUE(shown->claimPending()) << "both taps came before the claim";
  EXPECT_EQ(popup(), shown);
  EXPECT_EQ(times(testjvm::takeCalls(), "showVideo(3)"), 0);
  play(0.1);
  EXPECT_TRUE(shown->claimedToday) << "the day is claimed and paid";
  EXPECT_EQ(wallet().coin, kCoinsAtStart + 50);
  play(6);
  EXPECT_FALSE(LevelScene::rewarding);
  tap(shown->videoButton);
  EXPECT_EQ(times(testjvm::takeCalls(), "showVideo(3)"), 1) << "after the display the video button works";
  answerVideo(0);
  closeAndExpectTheMapBack(shown);

  // The back key before the claim removes the popup with its waiting claim: nothing is stored.
  storeCycle(0, daystamp::kMissing);
  shown = open();
  ASSERT_NE(shown, nullptr);
  play(0.4);
  map->onKeyReleased(engine::KeyCode::Back, nullptr);
  play(2);
  expectTheMapBack();
  EXPECT_EQ(reopenedWallet().coins, kCoinsAtStart);
  EXPECT_FALSE(store().has(kLastDateKey));
}

TEST_F(DailyPopup, AKillInTheMiddleOfADisplayKeepsTheGrantOnce) {
  struct Case {
    int serialBefore;
    double killAt;
    Wallet after;
  };
  const Case cases[] = {{0, 1.5, {150, 1, 1, 1}}, {0, 5.5, {150, 1, 1, 1}}, {6, 4.0, {300, 3, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.killAt);
    storeCycle(c.serialBefore, c.serialBefore == 0 ? daystamp::kMissing : yesterday());
    ASSERT_NE(open(), nullptr);
    play(c.killAt);
    showNewScene();  // the map goes with the popup and every pending step
    play(kFrame);
    EXPECT_FALSE(LevelScene::rewarding) << "a popup gone in the middle of its display gives the flag back";
    kill();
    const Wallet read = reopenedWallet();
    EXPECT_EQ(read.coins, c.after.coins);
    EXPECT_EQ(read.tool0, c.after.tool0);
    EXPECT_EQ(read.tool2, c.after.tool2);
    DailyLayer* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->claimedToday) << "the next process finds the day collected";
    play(3);
    EXPECT_EQ(wallet().coin, c.after.coins);
  }
}

TEST_F(DailyPopup, TheVideoBonusGrantsItsCountAndCoinsOnceAtTheAnswerThenThePopupClosesItself) {
  storeCycle(1, today());
  setVideoReady(true);
  DailyLayer* shown = open();
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->videoButton->isVisible());
  EXPECT_EQ(store().getInt(kVideoNumKey, 0), 5);
  play(kOpening);
  testjvm::takeCalls();
  tap(shown->videoButton);
  tap(shown->videoButton);  // a second tap while the first waits
  const std::string asked = testjvm::takeCalls();
  EXPECT_EQ(times(asked, "showVideo(3)"), 1);
  EXPECT_EQ(times(asked, "UMUserAgent(bonus,map_daily_click)"), 1);

  StoreWrites writes(save.path());
  answerVideo(1);
  EXPECT_EQ(writes.take(), 1) << "the count and the coins are one write";
  EXPECT_FALSE(shown->videoButton->isVisible());
  EXPECT_TRUE(LevelScene::rewarding);
  answerVideo(1);  // a second answer
  EXPECT_EQ(writes.take(), 0);
  EXPECT_EQ(wallet().coin, kCoinsAtStart + kVideoCoins);
  EXPECT_EQ(showcases(shown), std::vector<std::string>{"shop/jinbi1.png x50"});
  play(3.5);
  EXPECT_EQ(popup(), shown) << "the coins are still flying";
  play(1.2);
  expectTheMapBack();
  EXPECT_EQ(writes.take(), 0);
  EXPECT_EQ(reopenedWallet().coins, kCoinsAtStart + kVideoCoins);
  EXPECT_EQ(store().getInt(kVideoNumKey, 0), 4);

  // Opened again the same day: the allowance left shows the button.
  DailyLayer* again = open();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->videosLeft, 4);
  EXPECT_TRUE(again->videoButton->isVisible());
}

TEST_F(DailyPopup, AFailedLateOrOtherVideoGrantsNothingAndAFailedOneLeavesTheButtonUsable) {
  storeCycle(1, today());
  setVideoReady(true);
  DailyLayer* shown = open();
  ASSERT_NE(shown, nullptr);
  play(kOpening);
  StoreWrites writes(save.path());
  testjvm::takeCalls();
  tap(shown->videoButton);
  answerVideo(0);
  tap(shown->videoButton);
  EXPECT_EQ(times(testjvm::takeCalls(), "showVideo(3)"), 2) << "a failed video leaves the button usable";

  // An answer for a video of another placement.
  SDKUtil::getInstance()->videoType = videoMapCoins;
  answerVideo(1);
  EXPECT_TRUE(shown->videoButton->isVisible());

  // A video answered after the close (the bridge's overlay has given up waiting).
  play(3.5);
  SDKUtil::getInstance()->videoType = videoDailyCoins;
  tap(shown->videoButton);
  play(3.1);
  tap(shown->closeButton);
  answerVideo(1);
  play(0.5);
  expectTheMapBack();
  EXPECT_EQ(writes.take(), 0);
  EXPECT_EQ(reopenedWallet().coins, kCoinsAtStart);
  EXPECT_EQ(store().getInt(kVideoNumKey, 0), 5);
}

TEST_F(DailyPopup, TheVideoButtonShowsFromLevelSixWhileTheDaysAllowanceLastsAndWithoutAVideoANoticeShows) {
  struct Case {
    const char* what;
    int maxLevel, stored, videoDate;
    bool shown;
    int storedAfter;
  };
  const Case cases[] = {
      {"level 5", 5, 5, 0, false, 5},
      {"level 6", 6, 5, 0, true, 5},
      {"none left today", 20, 0, 0, false, 0},
      {"none left yesterday", 20, 0, -1, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    storeCycle(1, today());
    store().setInt("maxlevel", c.maxLevel);
    store().setInt(kVideoNumKey, c.stored);
    store().setInt(kVideoDateKey, today() + c.videoDate);
    DailyLayer* shown = open();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->videoButton->isVisible(), c.shown);
    EXPECT_EQ(store().getInt(kVideoNumKey, -1), c.storedAfter);
    EXPECT_EQ(store().getInt(kVideoDateKey, 0), today());
  }

  // No video ready: the notice above the button, one at a time.
  setVideoReady(false);
  DailyLayer* shown = popup();
  ASSERT_NE(shown, nullptr);
  play(kOpening);
  testjvm::takeCalls();
  tap(shown->videoButton);
  ASSERT_NE(shown->messageHolder, nullptr);
  tap(shown->videoButton);
  int holders = 0;
  for (engine::Node* child : shown->panel->getChildren()) holders += child->getLocalZOrder() == 200 ? 1 : 0;
  EXPECT_EQ(holders, 1);
  ASSERT_EQ(shown->messageHolder->getChildrenCount(), 1u);
  auto* notice = dynamic_cast<MyLabel*>(shown->messageHolder->getChildren().front());
  ASSERT_NE(notice, nullptr);
  ASSERT_NE(notice->failLabel, nullptr);
  EXPECT_EQ(notice->failLabel->getString(), "ADs is loading......");
  EXPECT_EQ(times(testjvm::takeCalls(), "showVideo(3)"), 0);
  closeAndExpectTheMapBack(shown);
}

}  // namespace
}  // namespace economytest
