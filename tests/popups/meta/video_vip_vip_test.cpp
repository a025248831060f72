// The VIP daily reward on a bare live map through real taps: the state it opens in by the stored and the network
// date; the collect (the close buttons off from the tap, the date, 1800 s of unlimited lives and 450 coins in one
// store write 0.2 s later, the popup gone by itself 2.8 s after); the close of each state; a device clock set
// forward; a kill in the middle of the display. The store is reopened after each grant.
#include "EconomyWorld.h"
#include "StoreWrites.h"

#include "app/DayStamp.h"
#include "app/LifeSystem.h"
#include "app/SDKUtil.h"
#include "app/TimeRecorder.h"
#include "engine/layout.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/VipLayer.h"
#include "popups/meta/VipRules.h"
#include "scenes/PopupTags.h"

#include <optional>
#include <string>

namespace economytest {
namespace {

// Opens the popup under a chosen network date and a stored collection date, the two values that
// decide between the due and the collected state. The device clock starts on the same day as the
// network date, so the two differ only where a test moves one of them. Tests set the stored date
// before calling open, because the state is settled at opening, and then play the clock past the
// grant or the closing before they look at the wallet and the store.
class Vip : public EconomyWorld {
 protected:
  // The year times 1000 plus the day of the year: in the leap year 2024, 31 + 29 + 31 + 9 = 100.
  static constexpr int kDay = 2024100;  // 9 April 2024, the network date D
  static constexpr int kStartCoins = 100;

  void SetUp() override {
    EconomyWorld::SetUp();
    setLocalTime(2024, 4, 9, 12, 0, 0);
    wallet().coin = kStartCoins;
    wallet().SaveData();
  }

  // The popup opened on a new live map with the bridge's network date `network`, its opening played.
  VipLayer* open(int network) {
    // Set before the popup is created, which takes its own copy of the date at opening.
    SDKUtil::getInstance()->networkDate = network;
    showMap();
    if (!metapopups::openVip(map)) return nullptr;
    play(1.1);
    return popup();
  }
  VipLayer* popup() const {
    return map != nullptr ? dynamic_cast<VipLayer*>(map->getChildByTag(PopupTag::kOffer)) : nullptr;
  }
  static bool marksShown(VipLayer* vip, const char* name) {
    // True only if the mark shows on all three panels; false means that at least one is hidden,
    // not that all are.
    bool all = true;
    for (const char* panel : {"vip1", "vip2", "vip3"}) {
      engine::Node* mark = vip->bg->getChildByName(panel)->getChildByName(name);
      all = all && mark->isVisible();
    }
    return all;
  }
  // Opens the popup due on the network date D (last collected on D - 1) and taps its collect button.
  VipLayer* collectOnD() {
    store().setInt(viprules::kLastDateKey, kDay - 1);
    VipLayer* vip = open(kDay);
    // Returns right after the tap, before anything is granted. The caller has to play at least 0.2
    // s to reach the grant.
    if (vip == nullptr || !tap(vip->collectButton)) return nullptr;
    return vip;
  }
  static int storedDate() { return store().getInt(viprules::kLastDateKey, 0); }
};

TEST_F(Vip, ItOpensDueOrCollectedByTheStoredAndTheNetworkDate) {
  struct Case {
    const char* name;
    // Empty stands for a key that is absent from the store, which is a different case from a
    // stored 0.
    std::optional<int> stored;
    int network;
    bool due;
  };
  const Case cases[] = {
      {"never collected", std::nullopt, kDay, true},
      {"stored 0", 0, kDay, true},
      {"collected on D - 1", kDay - 1, kDay, true},
      {"collected on D", kDay, kDay, false},
      {"collected on D + 1", kDay + 1, kDay, false},
      {"a stored value that is no day stamp", 9999999, kDay, true},
      {"no network date yet", std::nullopt, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stored) {
      store().setInt(viprules::kLastDateKey, *c.stored);
    } else {
      store().remove(viprules::kLastDateKey);
    }
    VipLayer* vip = open(c.network);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->collected, !c.due);
    EXPECT_EQ(vip->networkDate, c.network);
    // The due state plays its opening from frame 95, the collected one from frame 180, so the
    // start frame tells which range was chosen.
    EXPECT_EQ(vip->timeline->getStartFrame(), c.due ? 95 : 180);
    EXPECT_EQ(vip->collectButton->isVisible(), c.due);
    EXPECT_EQ(vip->doneButton->isVisible(), !c.due);
    EXPECT_EQ(marksShown(vip, "lingqu"), !c.due);
    EXPECT_EQ(vip->closeButton->getLocalZOrder(), 1);
    EXPECT_EQ(vip->bg->getChildByName("viptou")->getLocalZOrder(), 1);
  }
}

TEST_F(Vip, TheCollectGrantsTheDateTheLivesAndTheCoinsInOneWriteAndThePopupGoesByItself) {
  struct Case {
    const char* name;
    int running;      // seconds of an unlimited-lives period already running, 0 for none
    // The bundle's 1800 s are added to what is running: 600 + 1800 = 2400.
    int periodAfter;  // its length after the collect
  };
  const Case cases[] = {
      {"no unlimited lives running", 0, 1800},
      {"unlimited lives running: lengthened", 600, 2400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store().setInt(viprules::kLastDateKey, kDay - 1);
    store().setBool("istimeone", true);
    wallet().coin = kStartCoins;
    wallet().SaveData();
    // The first case leaves its unlimited period behind. With the flag set back and the instance
    // dropped, the second case starts from its own 600 s.
    LifeSystem::purgeInstance();
    if (c.running > 0) LifeSystem::getInstance()->setTwoHour(c.running);
    VipLayer* vip = open(kDay);
    ASSERT_NE(vip, nullptr);
    ASSERT_FALSE(vip->collected);
    testjvm::takeCalls();
    // Counting starts after the opening, so the opening's own writes cannot hide or add to the
    // grant's.
    StoreWrites writes(save.path());

    ASSERT_TRUE(tap(vip->collectButton));
    EXPECT_TRUE(LevelScene::rewarding) << "held from the tap on";
    EXPECT_FALSE(vip->closeButton->isTouchEnabled()) << "the close button is off from the tap on";
    tap(vip->closeButton);
    // The grant waits for the button to shrink. No time has been played since the tap, so the
    // store must still be untouched.
    EXPECT_EQ(writes.take(), 0) << "nothing granted before the button has shrunk";
    EXPECT_EQ(popup(), vip);
    play(0.2);
    EXPECT_EQ(writes.take(), 1) << "the grant is one store write";
    EXPECT_EQ(storedDate(), kDay);
    EXPECT_EQ(wallet().coin, kStartCoins + 450);
    EXPECT_FALSE(LifeSystem::livesCounted());
    EXPECT_EQ(LifeSystem::getInstance()->timeOver, c.periodAfter);
    EXPECT_EQ(vip->timeline->getStartFrame(), 160);
    EXPECT_TRUE(marksShown(vip, "lingqu"));
    const std::string calls = testjvm::takeCalls();
    // The 550 is 100 + 450: the copy must be sent after the coins are added, or it would carry the
    // old balance.
    EXPECT_NE(calls.find("firebaseSaveDate(20,550,"), std::string::npos) << "the cloud copy with the coins: " << calls;

    play(1);
    EXPECT_FALSE(vip->collectButton->isVisible());
    EXPECT_TRUE(vip->doneButton->isVisible());
    // Done is visible by now, but rewarding is still held, so the tap must not cut the display
    // short.
    tap(vip->doneButton);
    EXPECT_EQ(popup(), vip) << "the done button waits while the items show";
    play(1.5);
    EXPECT_EQ(popup(), vip) << "still there 2.5 s after the grant";
    // Brings the time since the grant to 1 + 1.5 + 0.4 = 2.9 s, just past the 2.8 s at which the
    // popup goes.
    play(0.4);
    EXPECT_EQ(popup(), nullptr) << "gone 2.8 s after the grant";
    EXPECT_FALSE(LevelScene::rewarding);
    EXPECT_EQ(writes.take(), 0) << "nothing more is saved after the grant";

    save.restart();
    EXPECT_EQ(storedDate(), kDay);
    EXPECT_EQ(store().getInt("coin", 0), kStartCoins + 450);
    // The default is the opposite of the expected value, so a missing key fails here instead of
    // passing unnoticed.
    EXPECT_FALSE(store().getBool("istimeone", true));
    EXPECT_EQ(store().getInt("timeOver", 0), c.periodAfter);
    VipLayer* again = open(kDay);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->collected) << "a second opening on that network day shows the collected state";
  }
}

TEST_F(Vip, EachStateClosesItsOwnWayAndGrantsNothing) {
  struct Case {
    const char* name;
    int stored;
    const char* button;
    bool closingRange;  // 220 to 240; else the hide of the layout
  };
  const Case cases[] = {
      {"collected, Button_ok", kDay, "Button_ok", true},
      {"collected, Button_x", kDay, "Button_x", true},
      {"due, Button_x", kDay - 1, "Button_x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store().setInt(viprules::kLastDateKey, c.stored);
    VipLayer* vip = open(kDay);
    ASSERT_NE(vip, nullptr);
    LevelScene::rewarding = true;
    tap(vip->bg->getChildByName(c.button));
    // A closing takes less than 0.5 s, as the accepted tap below shows, so a wrongly accepted tap
    // would have removed the popup by now.
    play(1);
    ASSERT_EQ(popup(), vip) << "no close while rewarding is set";
    LevelScene::rewarding = false;
    ASSERT_TRUE(tap(vip->bg->getChildByName(c.button)));
    ASSERT_EQ(popup(), vip);
    if (c.closingRange) {
      EXPECT_EQ(vip->timeline->getStartFrame(), 220);
    } else {
      // Only the layout has gone at this point; the popup itself is still on the map until the
      // time played below.
      EXPECT_EQ(vip->rootNode, nullptr) << "the layout hides and goes";
    }
    play(0.5);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(LevelScene::rewarding);
    // A due bundle closed with the x keeps its old date and so stays due.
    EXPECT_EQ(storedDate(), c.stored);
    EXPECT_EQ(wallet().coin, kStartCoins);
  }
}

TEST_F(Vip, ADeviceClockSetForwardBringsNoNewBundleOnlyALaterNetworkDateDoes) {
  ASSERT_NE(collectOnD(), nullptr);
  // Longer than the 0.2 s to the grant plus the 2.8 s of display, so the popup has gone by itself.
  play(3.5);
  ASSERT_EQ(popup(), nullptr);
  ASSERT_EQ(wallet().coin, kStartCoins + 450);

  setLocalTime(2024, 4, 12, 12, 0, 0);
  // Makes sure the clock change took effect: 12 April is day 103, three days past D. Otherwise the
  // collected state below would prove nothing.
  ASSERT_NE(TimeRecorder::today(), kDay);
  VipLayer* vip = open(kDay);
  ASSERT_NE(vip, nullptr);
  EXPECT_TRUE(vip->collected);
  // The device clock stays where it is; moving the network date on by one day is enough to make
  // the bundle due.
  vip = open(daystamp::make(2024, 101));
  ASSERT_NE(vip, nullptr);
  EXPECT_FALSE(vip->collected);
}

TEST_F(Vip, AKillInTheMiddleOfTheDisplayKeepsTheWholeBundleAndLeavesNothingHeld) {
  ASSERT_NE(collectOnD(), nullptr);
  // Stops 0.8 s after the grant, with about 2 s of the display still to run.
  play(1);
  kill();
  play(3);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(storedDate(), kDay);
  EXPECT_EQ(store().getInt("coin", 0), kStartCoins + 450);
  EXPECT_EQ(store().getInt("timeOver", 0), 1800);
  VipLayer* vip = open(kDay);
  ASSERT_NE(vip, nullptr);
  EXPECT_TRUE(vip->collected);
}

}  // namespace
}  // namespace economytest
