// The event map's set-up on the stand-in: the day rule with its one write, a visit from outside a run starting at
// level 1, the ticket label and the retry in a run, the after-win sequences with and without a box (the mark 0.2 s
// into the celebration, the marker's jump on, the touch blocker), the countdown by the clock, the coin counter's
// steps, the fit to narrow and wide windows, and the video observer that goes with the map, all on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EventMapWorld.h"
#include "JavaVm.h"
#include "StoreWrites.h"
#include "app/SDKUtil.h"
#include "app/TimeRecorder.h"
#include "carnival/MarkerMoves.h"
#include "engine/audio.h"
#include "engine/glview.h"
#include "engine/notification.h"
#include "engine/particle.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/SceneRules.h"
#include "scenes/StartScene.h"

namespace {

using carnivaltest::EventMapWorld;

class EventMapScreen : public EventMapWorld {
 protected:
  // The marker stands on top of level `level`, or bobs there (up to 20 above it).
  static bool markerOn(const Carnival* event, int level) {
    if (event->marker == nullptr) return false;
    const engine::Vec2 at = event->marker->getPosition();
    const engine::Vec2 top = markermoves::levelTop(*event->ui.levels[level]);
    return std::abs(at.x - top.x) < 0.01f && at.y > top.y - 0.01f && at.y < top.y + 20.01f;
  }
  // The pictures of levels 1 to 8, in order.
  static std::vector<std::string> levelPictures(const Carnival* event) {
    std::vector<std::string> out;
    for (int level = 1; level <= Carnival::kLevels; ++level) out.push_back(picture(event->ui.levels[level]));
    return out;
  }
  // Levels 1 .. marked - 1 marked (the box levels with the box mark), the rest unmarked.
  static std::vector<std::string> marksBelow(int marked) {
    std::vector<std::string> out;
    for (int level = 1; level <= Carnival::kLevels; ++level) {
      if (level >= marked) {
        out.push_back("jiannianhua/shouye/guanqia.png");
      } else {
        out.push_back(level == 3 || level == 5 || level == 8 ? "jiannianhua/shouye/wancheng2.png"
                                                             : "jiannianhua/shouye/wancheng.png");
      }
    }
    return out;
  }
  static bool visible(const engine::Node* node) { return node != nullptr && node->isVisible(); }
};

TEST_F(EventMapScreen, TheInitialiserClearsTheLiveScenesAndEntersTheEventMode) {
  showMap();
  GameScene::g_sceneType = 0;
  Carnival* event = showEventMap();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(LevelScene::myLevelScene, nullptr);
  EXPECT_EQ(GameScene::vorpleScene, nullptr);
  EXPECT_EQ(StartScene::mystartScene, nullptr);
  EXPECT_EQ(GameScene::g_sceneType, GameScene::kEventLevel);
  EXPECT_EQ(curtains(), 1) << "the curtain opens over the event map";
  ASSERT_NE(event->touchBlocker, nullptr);
  EXPECT_EQ(event->touchBlocker->getLocalZOrder(), 2000);
  EXPECT_FALSE(event->touchBlocker->isTouchEnabled());
  EXPECT_EQ(played("music/bg_jnh.mp3"), 1);
}

TEST_F(EventMapScreen, AVisitFromOutsideARunStartsAtLevelOneAndANewDayRefillsInOneWrite) {
  struct Case {
    const char* name;
    bool newDay;
    int tickets;
    const char* label;
    bool playShown;
    int ticketsAfter;
  };
  const Case cases[] = {
      {"first visit of a day with 0 tickets", true, 0, "x3", true, 3},
      {"same day without a ticket", false, 0, "x0", false, 0},
      {"same day with 2", false, 2, "x2", true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetStatics();
    store().setInt(carnivalrules::kLevelKey, 5);
    store().setInt(carnivalrules::kTicketKey, c.tickets);
    store().setInt(carnivalrules::kDateKey, c.newDay ? TimeRecorder::today() - 1 : TimeRecorder::today());
    StoreWrites writes(save.path());
    Carnival* event = showEventMap();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(writes.take(), 1) << "the day's refill and the progress are one write";
    EXPECT_EQ(store().getInt(carnivalrules::kLevelKey, -1), 1);
    EXPECT_EQ(store().getInt(carnivalrules::kTicketKey, -1), c.ticketsAfter);
    EXPECT_TRUE(TimeRecorder::isSameDate(carnivalrules::kDateKey));
    EXPECT_EQ(event->progress.count, 1);
    EXPECT_EQ(event->ui.tickets->getString(), c.label);
    EXPECT_EQ(event->ui.play->isVisible(), c.playShown);
    EXPECT_TRUE(visible(event->ui.play->getChildByName("menpiao")));
    EXPECT_FLOAT_EQ(event->ui.play->getPositionX(), 360);
    EXPECT_FALSE(event->ui.free->isVisible());
    EXPECT_EQ(levelPictures(event), marksBelow(1));
    EXPECT_TRUE(markerOn(event, 1));
    EXPECT_EQ(Carnival::g_curLevel, 1);
    EXPECT_EQ(picture(event->ui.boxes[1]), "jiannianhua/shouye/lihe1_1.png");
  }
}

TEST_F(EventMapScreen, InARunTheLabelCountsTheRunsTicketAndPlayIsTheRetryBesideTheFreeOne) {
  struct Case {
    int tickets;
    bool video;
    const char* label;
    float playX;
  };
  const Case cases[] = {{2, false, "x3", 360}, {3, false, "x3", 360}, {0, true, "x1", 175}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tickets);
    resetStatics();
    inRun(5);
    store().setInt(carnivalrules::kTicketKey, c.tickets);
    setVideoReady(c.video);
    StoreWrites writes(save.path());
    Carnival* event = showEventMap();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(writes.take(), 0) << "a run's visit writes nothing";
    EXPECT_EQ(store().getInt(carnivalrules::kLevelKey, -1), 5);
    EXPECT_EQ(event->ui.tickets->getString(), c.label);
    EXPECT_EQ(levelPictures(event), marksBelow(5));
    EXPECT_EQ(picture(event->ui.boxes[1]), "jiannianhua/shouye/lihe1_2.png");
    EXPECT_EQ(picture(event->ui.boxes[2]), "jiannianhua/shouye/lihe3_1.png");
    EXPECT_TRUE(markerOn(event, 5));
    EXPECT_GE(event->marker->getNumberOfRunningActions(), 1u) << "it bobs";
    EXPECT_TRUE(event->ui.play->isVisible());
    EXPECT_EQ(picture(event->ui.play), "jiannianhua/shouye/retry200.png");
    EXPECT_EQ(event->ui.play->pressedPicture(), "jiannianhua/shouye/retry200.png");
    EXPECT_FALSE(visible(event->ui.play->getChildByName("menpiao")));
    EXPECT_EQ(event->ui.free->isVisible(), c.video);
    EXPECT_FLOAT_EQ(event->ui.play->getPositionX(), c.playX);
  }
}

TEST_F(EventMapScreen, AfterWinningLevelThreeItsMarkComesWithTheCelebrationAndTheBoxOpens) {
  justWon(3);
  engine::AudioEngine::clearCalls();
  Carnival* event = showEventMap();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(levelPictures(event), marksBelow(3)) << "level 3 is not marked yet";
  EXPECT_TRUE(event->touchBlocker->isTouchEnabled());
  EXPECT_EQ(played("music/return_jnh.mp3"), 1);
  EXPECT_TRUE(markerOn(event, 3));
  EXPECT_EQ(event->marker->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(event->marker->getLocalZOrder(), 100);
  EXPECT_FALSE(event->ui.free->isVisible());
  EXPECT_TRUE(event->ui.play->isVisible());
  EXPECT_EQ(picture(event->ui.play), "jiannianhua/shouye/play.png") << "the next level is free";
  EXPECT_FALSE(visible(event->ui.play->getChildByName("menpiao")));
  EXPECT_FLOAT_EQ(event->ui.play->getPositionX(), 360);
  EXPECT_EQ(picture(event->ui.boxes[1]), "jiannianhua/shouye/lihe1_1.png") << "box 1 opens at this visit";

  play(1.2);
  EXPECT_EQ(played("music/map_tip.mp3"), 1);
  bool stars = false;
  for (engine::Node* child : event->ui.bg2->getChildren()) {
    if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) {
      stars = system->descriptionFile() == "lizi/stat1.plist" && system->getLocalZOrder() == 20;
    }
  }
  EXPECT_TRUE(stars);
  EXPECT_EQ(picture(event->ui.levels[3]), "jiannianhua/shouye/guanqia.png");
  EXPECT_EQ(Carnival::g_curLevel, 3);
  play(0.22);
  EXPECT_EQ(picture(event->ui.levels[3]), "jiannianhua/shouye/wancheng2.png");
  EXPECT_EQ(Carnival::g_curLevel, 4);
  EXPECT_TRUE(event->touchBlocker->isTouchEnabled());
  play(1.0);
  EXPECT_FALSE(event->touchBlocker->isTouchEnabled()) << "the box popup takes over 2.4 s after the set-up";
  EXPECT_TRUE(markerOn(event, 3)) << "the box's claim moves the marker on";
}

TEST_F(EventMapScreen, AfterWinningLevelFourTheMarkerJumpsOnToLevelFiveAndBobs) {
  justWon(4);
  Carnival* event = showEventMap();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(levelPictures(event), marksBelow(4));
  EXPECT_EQ(picture(event->ui.boxes[1]), "jiannianhua/shouye/lihe1_2.png");
  play(1.42);
  EXPECT_EQ(picture(event->ui.levels[4]), "jiannianhua/shouye/wancheng.png");
  EXPECT_EQ(Carnival::g_curLevel, 5);
  play(1.1);  // 2.52 s: the jump has started
  EXPECT_FALSE(markerOn(event, 4));
  EXPECT_TRUE(event->touchBlocker->isTouchEnabled());
  play(0.4);
  EXPECT_TRUE(markerOn(event, 5));
  EXPECT_FALSE(event->touchBlocker->isTouchEnabled());
  EXPECT_GE(event->marker->getNumberOfRunningActions(), 1u) << "it bobs";
  play(0.3);
  EXPECT_GT(event->marker->getPositionY(), markermoves::levelTop(*event->ui.levels[5]).y) << "in the middle of a bob";
  play(0.3);
  EXPECT_TRUE(markerOn(event, 5));
}

TEST_F(EventMapScreen, TheCountdownRunsToMidnightByTheClockAndStopsAtZero) {
  setLocalTime(2024, 5, 10, 10, 0, 0);
  Carnival* event = showEventMap();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->ui.countdown->getString(), "14:00:00");
  play(1.0);
  EXPECT_EQ(event->ui.countdown->getString(), "13:59:59");
  // The clock jumps (a change of the device's time): the count follows it.
  setLocalTime(2024, 5, 10, 23, 59, 57);
  play(1.0);
  EXPECT_GE(event->progress.secondsLeft, 2);
  EXPECT_LE(event->progress.secondsLeft, 3);
  EXPECT_EQ(event->ui.countdown->getString(), carnivalrules::countdownText(event->progress.secondsLeft));
  play(4.0);
  EXPECT_EQ(event->ui.countdown->getString(), "00:00:00");
  EXPECT_EQ(event->progress.secondsLeft, 0) << "never below 0";
}

// One step each 0.05 s: the label read after every 0.05 s of game time is one step of the counter's rule further
// than before (the rule's own table is in the scenes' rules tests), up to the wallet, where it stays.
TEST_F(EventMapScreen, TheCoinCounterStepsTowardsTheWalletOnceEachTwentiethOfASecond) {
  struct Case {
    int from, to;
    std::vector<int> first;  // the first counts shown, one a step
  };
  const Case cases[] = {
      {1200, 1234, {1205, 1210, 1215, 1220, 1225, 1234}},
      {0, 20000, {5000, 10000, 10500}},
      {500, 120, {120}},  // coins spent: down at the next step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    wallet().coin = c.from;
    Carnival* event = showEventMap();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->ui.coinLabel->getString(), std::to_string(c.from));
    wallet().coin = c.to;
    int shown = c.from;
    for (std::size_t step = 0; shown != c.to && step < 200; ++step) {
      play(0.05);
      shown = scenes::coinStep(shown, c.to);
      ASSERT_EQ(event->ui.coinLabel->getString(), std::to_string(shown)) << "after step " << step + 1;
      if (step < c.first.size()) {
        EXPECT_EQ(shown, c.first[step]) << "step " << step + 1;
      }
    }
    EXPECT_EQ(shown, c.to);
    play(0.5);
    EXPECT_EQ(event->ui.coinLabel->getString(), std::to_string(c.to));
    EXPECT_EQ(event->progress.coinsShown, c.to);
  }
}

// Narrower than the design the whole layout shrinks by width / 720 and sits in the middle of the height; wider it
// moves to the middle of the width and only the background grows by width / 720.
TEST_F(EventMapScreen, TheLayoutFitsWindowsNarrowerAndWiderThanTheDesign) {
  struct Case {
    float width;
    float rootScale;
    engine::Vec2 rootAt;
    float backgroundScale;
  };
  const Case cases[] = {
      {540, 540.0f / 720, {0, (1 - 540.0f / 720) * 1280 * 0.5f}, 1},
      {640, 640.0f / 720, {0, (1 - 640.0f / 720) * 1280 * 0.5f}, 1},
      {720, 1, {0, 0}, 1},
      {900, 1, {90, 0}, 900.0f / 720},
      {1080, 1, {180, 0}, 1080.0f / 720},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    engine::Director::instance().getOpenGLView()->setFrameSize(c.width, 1280);
    Carnival* event = showEventMap();
    ASSERT_NE(event, nullptr);
    ASSERT_NE(event->ui.root, nullptr);
    EXPECT_FLOAT_EQ(event->ui.root->getScaleX(), c.rootScale);
    EXPECT_FLOAT_EQ(event->ui.root->getScaleY(), c.rootScale);
    EXPECT_FLOAT_EQ(event->ui.root->getPositionX(), c.rootAt.x);
    EXPECT_FLOAT_EQ(event->ui.root->getPositionY(), c.rootAt.y);
    ASSERT_NE(event->ui.background, nullptr);
    EXPECT_FLOAT_EQ(event->ui.background->getScaleX(), c.backgroundScale);
    EXPECT_FLOAT_EQ(event->ui.background->getScaleY(), c.backgroundScale);
    EXPECT_EQ(event->touchBlocker->getContentSize(), engine::Size(c.width, 1280)) << "the blocker covers the window";
  }
}

// The map hears "VideoCallback" only while it lives: once another scene has replaced it, the free retry's answer
// it asked for reaches nothing, grants nothing and starts no level.
TEST_F(EventMapScreen, ItsVideoObserverGoesWithTheMap) {
  engine::NotificationCenter& centre = engine::NotificationCenter::instance();
  const std::size_t without = centre.observerCount();
  inRun(3);
  setVideoReady(true);
  Carnival* event = shownEventMap();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(centre.observerCount(), without + 1);
  ASSERT_TRUE(event->ui.free->isVisible());
  ASSERT_TRUE(tap(event->ui.free));
  ASSERT_EQ(SDKUtil::getInstance()->videoType, videoCarnivalRetry);

  engine::Scene* next = showNewScene();
  play(kFrame);
  EXPECT_EQ(eventMap(), nullptr);
  EXPECT_EQ(centre.observerCount(), without) << "the map's observer has gone with it";
  testjvm::takeCalls();
  answerVideo(1);
  centre.post("VideoCallback");
  play(kCurtain);
  EXPECT_FALSE(Carnival::m_isfree);
  EXPECT_EQ(times(testjvm::takeCalls(), "UMUserAgent(bonus,Carnival_video_retry_get)"), 0);
  EXPECT_EQ(engine::Director::instance().getRunningScene(), next) << "no level starts";
}

}  // namespace
