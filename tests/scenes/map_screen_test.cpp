// The map screen's set-up on real scenes: the resets of every visit and the live-scene pointers, the rank-mode
// correction and a stored "maxlevel" outside the map, the top bar and its taps, the first-show choice (the version
// bonus and its coins, the daily reward and its silence, the tutorials that wait for their buttons, the event
// intro), the narrow- and wide-screen steps, what the set-up registers, the globals a visit leaves alone, rand()'s
// sequence, and a map torn down with an overlay open.
#include <gtest/gtest.h>

#include <cstdlib>

#include "MapWorld.h"
#include "app/BaseLayer.h"
#include "app/LifeSystem.h"
#include "app/MyLabel.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "app/TimeRecorder.h"
#include "carnival/Carnival.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/glview.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "scenes/GameScene.h"
#include "scenes/StartScene.h"

namespace {

class MapScreen : public MapWorld {};

TEST_F(MapScreen, EveryVisitResetsTheFlowAndNamesTheLiveMap) {
  store().setInt("maxlevel", 12);
  GameScene::g_sceneType = 1;
  Carnival::m_isPlay = true;
  Carnival::m_playNext = true;
  LevelScene::curLevel = 3;
  LevelScene* first = openMap();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(LevelScene::managelayer, 1);
  EXPECT_EQ(LevelScene::myLevelScene, first);
  EXPECT_EQ(GameScene::vorpleScene, nullptr);
  EXPECT_EQ(StartScene::mystartScene, nullptr);
  EXPECT_EQ(GameScene::g_sceneType, 0);
  EXPECT_FALSE(Carnival::m_isPlay);
  EXPECT_FALSE(Carnival::m_playNext);
  EXPECT_EQ(LevelScene::curLevel, 12);
  EXPECT_EQ(first->maxLevel, 12);

  LevelScene::propshow = true;
  LevelScene* second = openMap();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(LevelScene::managelayer, 2);
  EXPECT_FALSE(LevelScene::propshow);
  EXPECT_EQ(LevelScene::myLevelScene, second);
  // The shield, the timers and the back key are in place.
  ASSERT_NE(second->touchShield, nullptr);
  EXPECT_EQ(second->touchShield->getName(), "touchShield");
  EXPECT_EQ(second->touchShield->getLocalZOrder(), 2000);
  EXPECT_FALSE(second->touchShield->isTouchEnabled());
  EXPECT_TRUE(second->isScheduled("updata"));
  EXPECT_TRUE(second->isScheduled("updataCoin"));
  ASSERT_NE(second->backKeys, nullptr);
  EXPECT_EQ(second->backKeys->getKind(), engine::EventListener::Kind::Keyboard);
  EXPECT_TRUE(second->backKeys->isRegistered());
  EXPECT_EQ(second->backKeys->getNode(), second);
  EXPECT_TRUE(static_cast<bool>(second->backKeys->onKeyReleased));
  engine::Director::instance().eventDispatcher().dispatchBackKey();
  ASSERT_NE(second->levelScroll, nullptr);
  EXPECT_FLOAT_EQ(second->levelScroll->getScale(), 0.78f);
}

TEST_F(MapScreen, TheRankKeysAreCorrectedAndAMaxLevelOutsideTheMapIsBroughtIntoIt) {
  struct Case {
    int maxLevel, rankMap, rankLevel;   // stored
    int keyMax, mapMax, minMap, maxMap, keyRankLevel;  // after the set-up
  };
  const Case cases[] = {
      {1800, -1, 3, 1751, 1751, 175, 261, 3},     // a rank map of block 2 is chosen
      {1800, -1, 0, 1751, 1751, 1, 87, 0},        // a counter below 1 counts as 1
      {1200, 5, 7, 1200, 1200, -1, -1, 1},        // below 1750 the map is forgotten
      {1750, 5, 7, 1750, 1750, 5, 5, 7},          // nothing changes
      {5000, 5, 2, 5000, 1751, 5, 5, 2},          // corrupt, with a map chosen: the map shows rank mode
      {0, -1, 1, 0, 1, -1, -1, 1},                // corrupt: the map shows level 1
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(testing::Message() << one.maxLevel << " " << one.rankMap << " " << one.rankLevel);
    store().setInt("maxlevel", one.maxLevel);
    store().setInt("rank_map", one.rankMap);
    store().setInt("rank_level", one.rankLevel);
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(store().getInt("maxlevel", 1), one.keyMax);
    EXPECT_EQ(map->maxLevel, one.mapMax);
    EXPECT_EQ(LevelScene::curLevel, one.mapMax);
    EXPECT_GE(store().getInt("rank_map", -1), one.minMap);
    EXPECT_LE(store().getInt("rank_map", -1), one.maxMap);
    EXPECT_EQ(store().getInt("rank_level", 1), one.keyRankLevel);
    ASSERT_NE(scroll(), nullptr);
    EXPECT_EQ(scroll()->maxLevel, one.mapMax);
    EXPECT_NE(scroll()->chunkForLevel(one.mapMax), nullptr);
  }
}

TEST_F(MapScreen, TheTopBarsTapsOpenTheLivesPopupAndTheCoinShop) {
  store().setInt("maxlevel", 9);
  store().setInt("life", 3);  // below the cap: the lives bar takes taps
  store().setInt("coin", 250);
  LevelScene* map = openMap();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->livesBar, nullptr);
  ASSERT_NE(map->coinBar, nullptr);
  EXPECT_EQ(map->livesBar->getName(), "livesBar");
  EXPECT_EQ(map->coinBar->getName(), "coinBar");
  EXPECT_EQ(map->livesBar->getPosition(), engine::Vec2(230 / 1.5f, 1220));
  EXPECT_EQ(map->coinBar->getPosition(), engine::Vec2(720 - 230 / 1.5f, 1220));
  ASSERT_NE(map->coinLabel, nullptr);
  EXPECT_EQ(map->coinLabel->getString(), "250");
  EXPECT_NE(map->coinBar->getChildByName("dia_sp"), nullptr);
  EXPECT_EQ(map->livesTimeLabel->getString(), "Full");
  // From level 9 the bar glows once.
  EXPECT_NE(map->coinBar->getChildByName("first-show-shop"), nullptr);
  EXPECT_FALSE(store().getBool("first-show-shop", true));

  // Each popup opens for real over the map, with its tag; the back key's close takes it off before the next tap.
  const auto openedOnMap = [map](int tag, const char* type) {
    auto* popup = dynamic_cast<BaseLayer*>(map->getChildByTag(tag));
    ASSERT_NE(popup, nullptr) << type;
    EXPECT_EQ(popup->typeName(), type);
    popup->closeByBackKey();
    EXPECT_EQ(map->getChildByTag(tag), nullptr) << type;
  };
  tap(map->coinBar);
  EXPECT_EQ(opened(), "shop");
  EXPECT_TRUE(LevelScene::propshow);
  openedOnMap(10001, "ShopLayer");
  tap(map->livesBar);
  EXPECT_EQ(opened(), "lives");
  openedOnMap(10002, "LifeLayer");
  store().setInt("life", 0);
  tap(map->livesBar);
  EXPECT_EQ(opened(), "lives_pack");
  openedOnMap(10002, "LibaoLayer");

  LevelScene* again = openMap();
  EXPECT_EQ(again->coinBar->getChildByName("first-show-shop"), nullptr);
}

TEST_F(MapScreen, BelowLevelNineTheCoinBarTakesNoTapAndShowsTheGreyPlus) {
  store().setInt("maxlevel", 8);
  LevelScene* map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(map->coinBar->isTouchEnabled());
  auto* plus = dynamic_cast<engine::Sprite*>(map->coinBar->getChildByName("add"));
  ASSERT_NE(plus, nullptr);
  EXPECT_EQ(plus->pictureName(), "level/add_hui.png");
  tap(map->coinBar);
  EXPECT_EQ(opened(), "");
}

TEST_F(MapScreen, TheVersionBonusStoresItsKeyAndCoinsAtTheClaimAndTheFlightOnlyAnimates) {
  store().setBool("vision-2.9.6", true);
  store().setInt("maxlevel", 3);
  store().setInt("coin", 40);
  LevelScene* map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(LevelScene::propshow);
  engine::Node* layout = map->getChildByName("bonus_layout");
  ASSERT_NE(layout, nullptr);
  EXPECT_FALSE(map->coinBar->isTouchEnabled());
  EXPECT_FALSE(map->livesBar->isTouchEnabled());
  play(0.5);  // the panel's pop-in
  engine::Node* claim = layout->findChild("claimButton");
  ASSERT_NE(claim, nullptr);
  tap(claim);
  // Both are on disk before any animation has run: a restart now finds them together.
  EXPECT_FALSE(store().getBool("vision-2.9.6", true));
  EXPECT_EQ(store().getInt("coin", 0), 140);
  EXPECT_TRUE(LevelScene::rewarding);
  ASSERT_NE(map->getChildByName("bonus_coin"), nullptr);
  play(1.9);
  EXPECT_NE(map->getChildByName("flying_coin"), nullptr);
  play(2.5);
  EXPECT_EQ(map->getChildByName("flying_coin"), nullptr);
  EXPECT_EQ(map->getChildByName("bonus_layout"), nullptr);
  EXPECT_EQ(map->getChildByName("bonus_coin"), nullptr);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(PropSystem::getInstance()->coin, 140);
  EXPECT_EQ(store().getInt("coin", 0), 140);
  EXPECT_TRUE(map->livesBar->isTouchEnabled());
  EXPECT_FALSE(map->coinBar->isTouchEnabled());  // below level 9 it stays off

  // The next visit pays nothing more.
  LevelScene* again = openMap();
  EXPECT_EQ(again->getChildByName("bonus_layout"), nullptr);
}

TEST_F(MapScreen, AFirstLaunchShowsNoVersionBonus) {
  store().setBool("vision-2.9.6", true);
  SDKUtil::getInstance()->isNewPlayer = true;
  LevelScene* map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getChildByName("bonus_layout"), nullptr);
  EXPECT_FALSE(LevelScene::propshow);
}

TEST_F(MapScreen, TheDailyRewardSilencesTheAutomaticPopupsAndOpensAfterASecondWhenNothingCameFirst) {
  store().setInt("maxlevel", 7);
  LevelScene* map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->firstShowPending);
  EXPECT_FALSE(LevelScene::propshow);
  play(0.9);
  EXPECT_EQ(opened(), "");
  play(0.2);
  EXPECT_EQ(opened(), "daily");
  EXPECT_TRUE(LevelScene::propshow);
  EXPECT_FALSE(map->firstShowPending);

  // A popup opened during the second keeps the daily reward closed.
  levelpopups::forget();
  store().setInt("maxlevel", 9);
  map = openMap();
  tap(map->coinBar);
  EXPECT_EQ(opened(), "shop");
  play(1.1);
  EXPECT_EQ(opened(), "shop");
  EXPECT_FALSE(map->firstShowPending);
}

TEST_F(MapScreen, AfterAWinTheNextLevelsPopupKeepsPrecedenceOverTheDailyReward) {
  store().setInt("maxlevel", 8);
  LevelScene::playNext = true;
  LevelScene* map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->firstShowPending);
  play(1.2);
  EXPECT_EQ(opened(), "prelevel(8)");
  play(1.0);
  EXPECT_EQ(opened(), "prelevel(8)");
}

TEST_F(MapScreen, TheTutorialsWaitForTheButtonsThatEndThem) {
  // The task tutorial is due and its button is on the map; the event intro would be due too, but waits for it.
  store().setBool("task_frist_tip", false);
  store().setInt("maxlevel", 50);
  LevelScene* map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_NE(map->getChildByName("task_layout"), nullptr);
  EXPECT_EQ(map->taskButton->getLocalZOrder(), 501);
  EXPECT_TRUE(store().getBool("first-jiannianhua", true));
  EXPECT_FALSE(map->firstShowPending);

  // Once the tutorial is seen, the event intro shows around the event icon, before the daily reward.
  store().setBool("task_frist_tip", true);
  map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getChildByName("task_layout"), nullptr);
  EXPECT_FALSE(store().getBool("first-jiannianhua", true));
  EXPECT_FALSE(map->firstShowPending);
  EXPECT_TRUE(LevelScene::propshow);
  EXPECT_EQ(map->getChildByName("jiannianhua")->getLocalZOrder(), 2001);

  // Seen once, the daily reward follows on the next visit.
  map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->firstShowPending);

  // With a task button, the tutorial dims the map around it.
  engine::ui::Button* task = engine::ui::Button::create("level/bt00.png");
  task->setPosition(600, 900);
  map->addChild(task, 2);
  map->taskButton = task;
  map->showtask();
  EXPECT_NE(map->getChildByName("task_layout"), nullptr);
  EXPECT_NE(map->getChildByName("grade_hand"), nullptr);
  EXPECT_NE(map->getChildByName("sp_gradeBg"), nullptr);
  EXPECT_EQ(task->getLocalZOrder(), 501);
}

TEST_F(MapScreen, TheStreakCatchesUpWhenNothingOpens) {
  store().setInt("maxlevel", 1750);
  store().setInt("liansheng_level", 3);
  store().setBool("first-jiannianhua", false);  // the event intro seen
  LevelScene::unlockNew = true;
  ASSERT_NE(openMap(), nullptr);
  EXPECT_EQ(store().getInt("liansheng_now_level", 0), 3);
}

// Back from the level that completed the task, the task reward animation owns the visit: nothing opens by itself,
// and the streak's catch-up follows what would have opened (the daily reward keeps it away, nothing due lets it).
TEST_F(MapScreen, TheTaskRewardAnimationOpensNothingAndTheCatchUpFollowsTheRealChoice) {
  struct Case {
    const char* what;
    bool dailyDue;
    int streakShown;  // "liansheng_now_level" afterwards
  };
  for (const Case& one : {Case{"the daily reward due", true, 1}, Case{"nothing due", false, 3}}) {
    SCOPED_TRACE(one.what);
    levelpopups::forget();
    store().setInt("maxlevel", 50);
    store().setInt("liansheng_level", 3);
    store().setInt("liansheng_now_level", 1);
    store().setInt("task_target_index", 2);
    store().setInt("task_2_target", 30);  // the sample table's goal of task 2
    store().setBool("first-jiannianhua", false);  // the event intro seen
    store().remove("Daily_Reward_Last_Date");
    if (!one.dailyDue) TimeRecorder::recordCurrentDate("Daily_Reward_Last_Date");
    LevelScene::unlockNew = true;
    LevelScene::cur_task_num = 5;
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map->getChildByName("task_reward_panel"), nullptr) << "the animation plays";
    EXPECT_TRUE(LevelScene::propshow);
    EXPECT_FALSE(map->firstShowPending);
    play(2);
    EXPECT_EQ(levelpopups::wanted(), "");
    EXPECT_EQ(levelpopups::lastOpened(), "");
    EXPECT_EQ(store().getInt("liansheng_now_level", 0), one.streakShown);
  }
}

TEST_F(MapScreen, ANarrowWindowShrinksTheBarsTowardsTheirEdges) {
  engine::GLView* view = engine::GLView::create("narrow");
  view->setFrameSize(600, 1280);
  view->setDesignResolutionSize(600, 1280, engine::ResolutionPolicy::FixedHeight);
  engine::Director::instance().setOpenGLView(view);
  LevelScene* map = openMap();
  ASSERT_NE(map, nullptr);
  const float s = 600.0f / 720;
  const float coinX = 600 - 230 / 1.5f;
  EXPECT_FLOAT_EQ(map->coinBar->getScale(), s);
  EXPECT_FLOAT_EQ(map->coinBar->getPositionX(), coinX + (600 - coinX) * (1 - s));
  EXPECT_FLOAT_EQ(map->livesBar->getScale(), s);
  EXPECT_FLOAT_EQ(map->livesBar->getPositionX(), 230 / 1.5f * s);
}

TEST_F(MapScreen, AVisitDrawsFromRandOnlyWhenItChoosesARankMap) {
  struct Case {
    int maxLevel, rankMap;
    int draws;
  };
  for (const Case& one : {Case{1, -1, 0}, Case{1200, 5, 0}, Case{1750, -1, 0}, Case{1751, 12, 0},
                          Case{1800, -1, 1}}) {
    SCOPED_TRACE(testing::Message() << one.maxLevel << " " << one.rankMap);
    store().setInt("maxlevel", one.maxLevel);
    store().setInt("rank_map", one.rankMap);
    std::srand(11);
    for (int k = 0; k < one.draws; ++k) std::rand();
    const int next = std::rand();
    std::srand(11);
    ASSERT_NE(openMap(), nullptr);
    EXPECT_EQ(std::rand(), next);
  }
}

TEST_F(MapScreen, TheEventIntroDimsTheMapAroundTheEventIcon) {
  store().setInt("maxlevel", 50);
  LevelScene* map = openMap();
  ASSERT_NE(map, nullptr);
  // The event icon of the buttons' set-up.
  engine::Node* icon = map->getChildByName("jiannianhua");
  ASSERT_NE(icon, nullptr);
  map->popJnhLayer();
  EXPECT_FALSE(store().getBool("first-jiannianhua", true));
  EXPECT_EQ(icon->getLocalZOrder(), 2001);
  EXPECT_NE(icon->getChildByName("grade_hand"), nullptr);
  engine::ui::Panel* dim = nullptr;
  engine::Node* bubble = nullptr;
  for (engine::Node* child : map->getChildren()) {
    if (child->getLocalZOrder() == 1000 && dynamic_cast<engine::ui::Panel*>(child) != nullptr) {
      dim = static_cast<engine::ui::Panel*>(child);
    }
    if (child->getLocalZOrder() == 1001) bubble = child;
  }
  ASSERT_NE(dim, nullptr);
  EXPECT_TRUE(dim->isTouchEnabled());
  ASSERT_NE(bubble, nullptr);
  MyLabel* label = nullptr;
  for (engine::Node* child : bubble->getChildren()) {
    if (auto* typed = dynamic_cast<MyLabel*>(child)) label = typed;
  }
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->isVisible());
  play(0.25);
  EXPECT_FALSE(label->isVisible());
  play(0.1);
  EXPECT_TRUE(label->isVisible());
}

TEST_F(MapScreen, TheMapAndItsBackgroundFollowTheWindowsWidthAndOnlyANarrowOneShrinksTheBars) {
  struct Case {
    float width;
    float mapScale, backgroundScale, barScale;
  };
  for (const Case& one : {Case{600, 0.65f, 2, 600.0f / 720}, Case{720, 0.78f, 2, 1}, Case{1080, 1.17f, 3, 1}}) {
    SCOPED_TRACE(one.width);
    engine::GLView* view = engine::GLView::create("wide");
    view->setFrameSize(one.width, 1280);
    view->setDesignResolutionSize(one.width, 1280, engine::ResolutionPolicy::FixedHeight);
    engine::Director::instance().setOpenGLView(view);
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->levelScroll, nullptr);
    EXPECT_FLOAT_EQ(map->levelScroll->getScale(), one.mapScale);
    const engine::Sprite* background = nullptr;
    for (engine::Node* child : map->getChildren()) {
      if (child->getLocalZOrder() == -1000) background = dynamic_cast<engine::Sprite*>(child);
    }
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->pictureName(), "level/bg1.png");
    EXPECT_FLOAT_EQ(background->getScale(), one.backgroundScale);
    EXPECT_EQ(background->getPosition(), engine::Vec2(one.width / 2, 640));
    EXPECT_FLOAT_EQ(map->coinBar->getScale(), one.barScale);
    EXPECT_FLOAT_EQ(map->livesBar->getScale(), one.barScale);
    EXPECT_FLOAT_EQ(map->livesBar->getPositionX(), 230 / 1.5f * one.barScale);
  }
}

TEST_F(MapScreen, AVisitLeavesTheBoostersAndTheTaskGainAloneAndAlwaysStartsWithNoPopup) {
  LevelScene::freeBoots = 1;
  LevelScene::g_bringBoots[0] = true;
  LevelScene::g_bringBoots[2] = true;
  LevelScene::cur_task_num = 4;
  for (int maxLevel : {1, 5, 30}) {
    SCOPED_TRACE(maxLevel);
    store().setInt("maxlevel", maxLevel);
    LevelScene::propshow = true;
    ASSERT_NE(openMap(), nullptr);
    EXPECT_FALSE(LevelScene::propshow);
    EXPECT_EQ(LevelScene::freeBoots, 1);
    EXPECT_TRUE(LevelScene::g_bringBoots[0]);
    EXPECT_FALSE(LevelScene::g_bringBoots[1]);
    EXPECT_TRUE(LevelScene::g_bringBoots[2]);
    EXPECT_EQ(LevelScene::cur_task_num, 4);
  }
}

// The tutorial counts as seen above task 4, the stored index read as the task model brings it into 1..10.
TEST_F(MapScreen, TheTaskTutorialCountsAsSeenAboveTaskFourOfTheClampedIndex) {
  struct Case {
    int index;
    bool seen;
  };
  for (const Case& one : {Case{4, false}, Case{5, true}, Case{10, true}, Case{11, true}, Case{99, true},
                          Case{-3, false}}) {
    SCOPED_TRACE(one.index);
    store().setBool("task_frist_tip", false);
    store().setInt("task_target_index", one.index);
    ASSERT_NE(openMap(), nullptr);
    EXPECT_EQ(store().getBool("task_frist_tip", false), one.seen);
  }
}

TEST_F(MapScreen, AMapTornDownWithTheVersionBonusOpenLeavesNoNodeBehind) {
  store().setBool("vision-2.9.6", true);
  store().setInt("maxlevel", 3);
  LifeSystem::getInstance();  // the lives service (a node kept until exit) is counted before the map
  // Torn down: with the bonus unclaimed, during the showcase, and during the coin flight.
  for (double afterClaim : {-1.0, 0.5, 2.2}) {
    SCOPED_TRACE(afterClaim);
    store().setBool("vision-2.9.6", true);
    const int nodes = engine::Node::liveCount();
    const int actions = engine::Action::liveCount();
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    play(0.5);
    engine::Node* layout = map->getChildByName("bonus_layout");
    ASSERT_NE(layout, nullptr);
    if (afterClaim >= 0) {
      tap(layout->findChild("claimButton"));
      play(afterClaim);
    }
    leaveMap();
    EXPECT_EQ(engine::Node::liveCount(), nodes);
    EXPECT_EQ(engine::Action::liveCount(), actions);
    LevelScene::rewarding = false;
  }
}

}  // namespace
