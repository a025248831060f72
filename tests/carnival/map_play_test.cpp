// The event map's buttons through real taps on the stand-in: Play for a ticket, for free after a win and as the
// 200-coin retry (each charge one store write that a reopened store still holds; the coin shop when the coins are
// short), a level that cannot be built costing nothing, the free video retry answered ok, failed, twice and late
// (one level through one curtain), the close button in a run and after the last level, and the coin bar's shop.
#include <gtest/gtest.h>

#include <string>

#include "EventMapWorld.h"
#include "JavaVm.h"
#include "LogCapture.h"
#include "StoreWrites.h"
#include "app/SDKUtil.h"
#include "app/TimeRecorder.h"
#include "carnival/CarnivalExitLayer.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"
#include "scenes/PopupTags.h"

namespace {

using carnivaltest::EventMapWorld;

class EventMapButtons : public EventMapWorld {
 protected:

  // The first child of the event map `event` of the layer type `type`, or null.
  static engine::Node* childOfType(const Carnival* event, const std::string& type) {
    for (engine::Node* child : event->getChildren()) {
      if (child->typeName() == type) return child;
    }
    return nullptr;
  }
  static bool hasCall(const std::string& calls, const std::string& call) { return times(calls, call) > 0; }
};

TEST_F(EventMapButtons, PlayOutsideARunSpendsOneTicketInOneWriteAndStartsLevelOne) {
  store().setInt(carnivalrules::kTicketKey, 3);
  wallet().coin = 500;
  Carnival* event = shownEventMap();
  ASSERT_NE(event, nullptr);
  StoreWrites writes(save.path());
  ASSERT_TRUE(tap(event->ui.play));
  EXPECT_EQ(writes.take(), 1);
  EXPECT_EQ(store().getInt(carnivalrules::kTicketKey, -1), 2);
  EXPECT_EQ(wallet().coin, 500);
  EXPECT_TRUE(Carnival::m_isPlay);
  EXPECT_FALSE(Carnival::m_playNext);
  EXPECT_EQ(Carnival::g_curLevel, 1);
  EXPECT_FALSE(event->ui.play->isTouchEnabled());
  EXPECT_EQ(curtains(), 1);
  ASSERT_TRUE(tap(event->ui.play));
  EXPECT_EQ(store().getInt(carnivalrules::kTicketKey, -1), 2) << "one start";
  play(kCurtain);
  EXPECT_EQ(runningLayer(), "GameScene");
  save.restart();
  EXPECT_EQ(store().getInt(carnivalrules::kTicketKey, -1), 2);
}

TEST_F(EventMapButtons, AfterAWinPlayStartsTheNextLevelForNothing) {
  justWon(4);
  store().setInt(carnivalrules::kTicketKey, 2);
  wallet().coin = 500;
  Carnival* event = showEventMap();
  ASSERT_NE(event, nullptr);
  play(3.0);  // the marker has jumped on; the blocker is off
  StoreWrites writes(save.path());
  ASSERT_TRUE(tap(event->ui.play));
  EXPECT_EQ(writes.take(), 0);
  EXPECT_EQ(store().getInt(carnivalrules::kTicketKey, -1), 2);
  EXPECT_EQ(wallet().coin, 500);
  EXPECT_FALSE(Carnival::m_playNext);
  EXPECT_EQ(Carnival::g_curLevel, 5);
  play(kCurtain);
  EXPECT_EQ(runningLayer(), "GameScene");
}

TEST_F(EventMapButtons, ANewDayEndsTheRunSoPlayAsksATicketForLevelOne) {
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won ? "after a win" : "after a loss");
    resetStatics();
    if (won) {
      justWon(4);
    } else {
      inRun(4);
    }
    Carnival::m_isfree = true;
    setVideoReady(true);
    store().setInt(carnivalrules::kTicketKey, 0);
    store().setInt(carnivalrules::kDateKey, TimeRecorder::today() - 1);
    wallet().coin = 500;
    Carnival* event = shownEventMap();
    ASSERT_NE(event, nullptr);
    EXPECT_FALSE(Carnival::m_isPlay);
    EXPECT_FALSE(Carnival::m_playNext);
    EXPECT_FALSE(Carnival::m_isfree);
    EXPECT_EQ(event->progress.count, 1);
    EXPECT_EQ(store().getInt(carnivalrules::kLevelKey, -1), 1);
    EXPECT_EQ(event->ui.tickets->getString(), "x3");
    EXPECT_FALSE(event->touchBlocker->isTouchEnabled()) << "no after-win sequence";
    EXPECT_EQ(picture(event->ui.levels[1]), "jiannianhua/shouye/guanqia.png");
    EXPECT_EQ(picture(event->ui.levels[4]), "jiannianhua/shouye/guanqia.png");
    EXPECT_EQ(picture(event->ui.play), "jiannianhua/shouye/play.png");
    EXPECT_TRUE(event->ui.play->getChildByName("menpiao")->isVisible());
    EXPECT_FALSE(event->ui.free->isVisible());
    StoreWrites writes(save.path());
    ASSERT_TRUE(tap(event->ui.play));
    EXPECT_EQ(writes.take(), 1);
    EXPECT_EQ(store().getInt(carnivalrules::kTicketKey, -1), 2);
    EXPECT_EQ(wallet().coin, 500);
    EXPECT_EQ(Carnival::g_curLevel, 1);
    EXPECT_TRUE(Carnival::m_isPlay);
    play(kCurtain);
    EXPECT_EQ(runningLayer(), "GameScene");
  }
}

TEST_F(EventMapButtons, ARetryCostsTwoHundredCoinsInOneWriteOrOpensTheShop) {
  struct Case {
    int coins;
    bool starts;
    int coinsAfter;
  };
  for (const Case& c : {Case{200, true, 0}, Case{199, false, 199}}) {
    SCOPED_TRACE(c.coins);
    store().setInt("coin", c.coins);
    save.restart();  // the wallet reads its coins (and the world its statics) anew
    levelpopups::forget();
    inRun(2);
    store().setInt(carnivalrules::kTicketKey, 2);
    Carnival* event = shownEventMap();
    ASSERT_NE(event, nullptr);
    StoreWrites writes(save.path());
    ASSERT_TRUE(tap(event->ui.play));
    // (The shop, once open, keeps keys of its own.)
    if (c.starts) {
      EXPECT_EQ(writes.take(), 1);
    }
    EXPECT_EQ(wallet().coin, c.coinsAfter);
    EXPECT_EQ(store().getInt(carnivalrules::kTicketKey, -1), 2) << "a retry takes no ticket";
    EXPECT_EQ(curtains(), c.starts ? 1 : 0);
    engine::Node* shop = childOfType(event, "ShopLayer");
    if (c.starts) {
      EXPECT_EQ(shop, nullptr);
      EXPECT_EQ(Carnival::g_curLevel, 2);
      play(kCurtain);
      EXPECT_EQ(runningLayer(), "GameScene");
    } else {
      ASSERT_NE(shop, nullptr);
      EXPECT_EQ(shop->getLocalZOrder(), 100);
      EXPECT_EQ(shop->getTag(), engine::kInvalidTag);
      EXPECT_EQ(levelpopups::wanted(), "shop:-");
      EXPECT_TRUE(event->ui.play->isTouchEnabled()) << "Play again after buying";
    }
    save.restart();
    EXPECT_EQ(store().getInt("coin", -1), c.coinsAfter);
  }
}

TEST_F(EventMapButtons, ALevelThatCannotBeBuiltCostsNothing) {
  // Past the last level no event level can be built: neither Play nor the free retry may charge or ask for it.
  inRun(carnivalrules::kRunComplete);
  wallet().coin = 500;
  setVideoReady(true);
  Carnival* event = shownEventMap();
  ASSERT_NE(event, nullptr);
  testjvm::takeCalls();
  StoreWrites writes(save.path());
  testsupport::LogCapture log;
  event->play();
  event->askFreeRetry();
  EXPECT_TRUE(log.has("Carnival: event level 9 cannot be built; nothing is charged"));
  EXPECT_EQ(writes.take(), 0);
  EXPECT_EQ(wallet().coin, 500);
  const std::string calls = testjvm::takeCalls();
  EXPECT_FALSE(hasCall(calls, "showVideo(19)")) << calls;
  EXPECT_EQ(curtains(), 0);
  play(kCurtain);
  EXPECT_EQ(runningLayer(), "Carnival");
}

TEST_F(EventMapButtons, TheFreeRetryStartsTheLevelOnceForAWatchedVideoAndNothingElse) {
  enum class Answer { Ok, Fail, Twice, Late };
  for (const Answer answer : {Answer::Ok, Answer::Fail, Answer::Twice, Answer::Late}) {
    SCOPED_TRACE(static_cast<int>(answer));
    resetStatics();
    inRun(3);
    wallet().coin = 500;
    setVideoReady(true);
    Carnival* event = shownEventMap();
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(event->ui.free->isVisible());
    testjvm::takeCalls();
    StoreWrites writes(save.path());
    ASSERT_TRUE(tap(event->ui.free));
    std::string calls = testjvm::takeCalls();
    EXPECT_TRUE(hasCall(calls, "UMUserAgent(bonus,Carnival_video_retry_click)")) << calls;
    EXPECT_TRUE(hasCall(calls, "showVideo(19)")) << calls;
    EXPECT_EQ(SDKUtil::getInstance()->videoType, videoCarnivalRetry);

    switch (answer) {
      case Answer::Ok:
        answerVideo(1);
        break;
      case Answer::Fail:
        answerVideo(0);
        break;
      case Answer::Twice:
        answerVideo(1);
        answerVideo(1);
        break;
      case Answer::Late:
        play(3.1);  // the overlay has given up waiting
        ASSERT_TRUE(tap(event->ui.play));
        EXPECT_EQ(wallet().coin, 300) << "the player paid for the retry meanwhile";
        answerVideo(1);
        break;
    }
    calls = testjvm::takeCalls();
    const bool granted = answer == Answer::Ok || answer == Answer::Twice;
    EXPECT_EQ(Carnival::m_isfree, granted);
    EXPECT_EQ(times(calls, "UMUserAgent(bonus,Carnival_video_retry_get)"), granted ? 1 : 0) << calls;
    EXPECT_EQ(curtains(), answer == Answer::Fail ? 0 : 1);
    EXPECT_EQ(writes.take(), answer == Answer::Late ? 1 : 0) << "the video grants nothing stored";
    EXPECT_EQ(wallet().coin, answer == Answer::Late ? 300 : 500);
    if (answer == Answer::Fail) {
      EXPECT_TRUE(event->ui.free->isVisible());
      EXPECT_TRUE(event->ui.free->isTouchEnabled());
      EXPECT_TRUE(event->ui.play->isTouchEnabled());
      play(kCurtain);
      EXPECT_EQ(runningLayer(), "Carnival");
      continue;
    }
    EXPECT_FALSE(event->ui.free->isTouchEnabled());
    EXPECT_FALSE(event->ui.play->isTouchEnabled());
    EXPECT_TRUE(Carnival::m_isPlay);
    EXPECT_EQ(Carnival::g_curLevel, 3);
    play(kCurtain);
    EXPECT_EQ(runningLayer(), "GameScene");
  }
}

// A free retry's answer that comes after the player left the run through the exit confirmation starts nothing: one
// curtain, to the level map, and the free retry stays unused.
TEST_F(EventMapButtons, AFreeRetryAnsweredAfterLeavingTheRunDoesNothing) {
  inRun(3);
  setVideoReady(true);
  Carnival* event = shownEventMap();
  ASSERT_NE(event, nullptr);
  ASSERT_TRUE(tap(event->ui.free));
  play(3.1);  // the overlay has given up waiting
  ASSERT_TRUE(tap(event->ui.close));
  engine::Node* exit = childOfType(event, "CarnivalExitLayer");
  ASSERT_NE(exit, nullptr);
  play(1.0);  // its opening
  engine::Node* panel = exit->getChildByName("quit_layer");
  engine::Node* board = panel != nullptr ? panel->getChildByName("quitbg") : nullptr;
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(tap(board->getChildByName("Button_2")));
  testjvm::takeCalls();
  answerVideo(1);
  EXPECT_FALSE(Carnival::m_isfree);
  EXPECT_EQ(times(testjvm::takeCalls(), "UMUserAgent(bonus,Carnival_video_retry_get)"), 0);
  EXPECT_EQ(curtains(), 1);
  play(kCurtain);
  EXPECT_EQ(runningLayer(), "LevelScene");
}

TEST_F(EventMapButtons, CloseAsksDuringARunAndLeavesStraightOtherwise) {
  struct Case {
    const char* name;
    int won;      // the level just won, 0 for none
    int inRunAt;  // the run's progress after a loss, 0 for no run
    bool asks;
  };
  const Case cases[] = {
      {"in a run", 0, 3, true},
      {"outside a run", 0, 0, false},
      {"after level 8", 8, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetStatics();
    store().setInt(carnivalrules::kLevelKey, 1);
    if (c.inRunAt > 0) inRun(c.inRunAt);
    if (c.won > 0) justWon(c.won);
    Carnival* event = shownEventMap();
    ASSERT_NE(event, nullptr);
    play(2.0);  // an after-win sequence hands over
    ASSERT_FALSE(event->touchBlocker->isTouchEnabled());
    if (c.won == 8) {
      ASSERT_TRUE(tap(event->getChildByName("box_claim")));  // the last box first
    }
    EXPECT_EQ(event->ui.play->isVisible(), c.won != 8);
    ASSERT_TRUE(tap(event->ui.close));
    engine::Node* exit = childOfType(event, "CarnivalExitLayer");
    if (c.asks) {
      ASSERT_NE(exit, nullptr);
      EXPECT_EQ(exit->getLocalZOrder(), 100);
      EXPECT_TRUE(event->ui.close->isTouchEnabled());
      EXPECT_EQ(curtains(), 0);
      play(kCurtain);
      EXPECT_EQ(runningLayer(), "Carnival");
      continue;
    }
    EXPECT_EQ(exit, nullptr);
    EXPECT_FALSE(event->ui.close->isTouchEnabled());
    EXPECT_EQ(curtains(), 1);
    play(kCurtain);
    EXPECT_EQ(runningLayer(), "LevelScene");
  }
}

TEST_F(EventMapButtons, TheCoinBarOpensTheShopOverTheEventMap) {
  Carnival* event = shownEventMap();
  ASSERT_NE(event, nullptr);
  ASSERT_TRUE(tap(event->ui.shop));
  engine::Node* shop = childOfType(event, "ShopLayer");
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->getLocalZOrder(), 500);
  EXPECT_EQ(shop->getTag(), PopupTag::kLevelCoinShop);
}

}  // namespace
