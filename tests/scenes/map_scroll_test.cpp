// The level map scroll on the running map: the set-up window and first position, the unlocking behind the touch
// shield and its timing, the after-win step to the next level and the task goal it compares with, the chunk
// window and drum placement as the view moves, and a visit without a level table.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "MapWorld.h"
#include "app/DataManager.h"
#include "engine/director.h"
#include "engine/scroll_view.h"
#include "engine/widgets.h"
#include "popups/meta/RewardTable.h"
#include "popups/meta/TaskModel.h"
#include "scenes/MapRules.h"

namespace {

class MapScroll : public MapWorld {
 protected:
  static bool starred(const MapNode& node, int b) { return node.buttons[b]->getChildrenCount() > 1; }
  // Jumps the content so that it is scrolled up by exactly 180 c.
  static void restOn(LevelScroll* map, int c) {
    engine::ui::ScrollView* view = map->scrollView;
    view->setInnerContainerPosition(engine::Vec2(view->getInnerContainerPosition().x, -180.0f * static_cast<float>(c)));
  }
};

TEST_F(MapScroll, AFirstMapMakesChunksZeroToTwentyOpensLevelOneAndRestsAtTheBottom) {
  ASSERT_NE(openMap(), nullptr);
  LevelScroll* map = scroll();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->liveChunks(), 21);
  for (int j = 0; j <= 20; ++j) EXPECT_NE(map->chunks[j], nullptr) << j;
  EXPECT_EQ(map->chunks[21], nullptr);
  EXPECT_EQ(map->chunks[0]->buttons[0]->normalPicture(), "level/bt03.png");  // open, with the marker
  EXPECT_TRUE(map->chunks[0]->marker->isVisible());
  EXPECT_EQ(map->chunks[0]->buttons[1]->normalPicture(), "level/bt00.png");
  EXPECT_FLOAT_EQ(map->scrollView->getScrolledPercentVertical(), 100);
  EXPECT_EQ(map->scrollView->getContentSize(), engine::Size(900, 1280));
  EXPECT_EQ(map->scrollView->getInnerContainerSize(), engine::Size(900, 106380));
  EXPECT_EQ(map->scrollView->getLocalZOrder(), 1000);
  EXPECT_FALSE(map->scrollView->isSwallowTouches());
  EXPECT_EQ(map->chunks[7]->getLocalZOrder(), 93);
}

TEST_F(MapScroll, ATapOnLevelOneThroughTheMapOpensItsPreLevelPopup) {
  ASSERT_NE(openMap(), nullptr);
  LevelScroll* map = scroll();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->chunks[0], nullptr);
  tap(map->chunks[0]->buttons[0]);
  EXPECT_EQ(opened(), "prelevel(1)");
}

// A map shown right after level 9 was won and unlocked level 10 (levels 1..9 with two stars): `won` holds level
// 9, `fresh` level 10.
class MapUnlock : public MapScroll {
 protected:
  void SetUp() override {
    MapScroll::SetUp();
    store().setInt("maxlevel", 10);
    for (int level = 1; level <= 9; ++level) DataManager::getInstance()->setStarLv(level, 2);
    LevelScene::unlockNew = true;
    map = openMap();
    ASSERT_NE(map, nullptr);
    won = scroll()->chunkForLevel(9);
    fresh = scroll()->chunkForLevel(10);
    ASSERT_NE(won, nullptr);
    ASSERT_NE(fresh, nullptr);
  }

  LevelScene* map = nullptr;
  MapNode* won = nullptr;
  MapNode* fresh = nullptr;
};

TEST_F(MapUnlock, ANewLevelUnlocksBehindTheShieldOverTwoSeconds) {
  EXPECT_TRUE(map->touchShield->isTouchEnabled());
  EXPECT_FALSE(starred(*won, 2));
  EXPECT_TRUE(starred(*won, 1));  // level 8 keeps its stars
  EXPECT_EQ(fresh->buttons[0]->normalPicture(), "level/bt00.png");
  EXPECT_TRUE(won->marker->isVisible());
  EXPECT_EQ(won->buttons[2]->normalPicture(), "level/bt03.png");

  // A finger on the map goes nowhere while the shield blocks it.
  tap(won->buttons[1]);
  EXPECT_EQ(opened(), "");

  play(1.0);
  EXPECT_FALSE(LevelScene::unlockNew);
  EXPECT_TRUE(starred(*won, 2));
  EXPECT_TRUE(map->touchShield->isTouchEnabled());
  play(0.5);
  EXPECT_EQ(won->buttons[2]->normalPicture(), "level/bt01.png");
  EXPECT_EQ(fresh->buttons[0]->normalPicture(), "level/bt00.png");
  play(0.6);
  EXPECT_EQ(fresh->buttons[0]->normalPicture(), "level/bt03.png");
  EXPECT_TRUE(fresh->marker->isVisible());
  EXPECT_FALSE(map->touchShield->isTouchEnabled());
}

TEST_F(MapUnlock, TheUnlockingWaitsItsFullSecondsBehindTheShield) {
  // Just before the first second: nothing has moved yet.
  play(0.9);
  EXPECT_TRUE(LevelScene::unlockNew);
  EXPECT_FALSE(starred(*won, 2));
  EXPECT_TRUE(map->touchShield->isTouchEnabled());
  // Just before the new level opens, and just after.
  play(1.05);
  EXPECT_FALSE(LevelScene::unlockNew);
  EXPECT_EQ(fresh->buttons[0]->normalPicture(), "level/bt00.png");
  EXPECT_TRUE(map->touchShield->isTouchEnabled());
  play(0.1);
  EXPECT_EQ(fresh->buttons[0]->normalPicture(), "level/bt03.png");
  EXPECT_FALSE(map->touchShield->isTouchEnabled());
}

class MapAfterWin : public MapScroll {
 protected:
  void SetUp() override {
    MapScroll::SetUp();
    LevelScene::playNext = true;
  }
};

TEST_F(MapAfterWin, TheNextLevelsPopupOpensASecondAfterTheMapUnlessTheLevelOrTheTaskSaysOtherwise) {
  struct Case {
    int curLevel;
    bool taskComplete;
    const char* opens;
  };
  for (const Case& one : {Case{8, false, "prelevel(8)"}, Case{7, false, ""}, Case{6, false, ""},
                          Case{8, true, ""}}) {
    SCOPED_TRACE(testing::Message() << one.curLevel << " " << one.taskComplete);
    levelpopups::forget();
    LevelScene::playNext = true;
    // The win popup raised "maxlevel" and the level to play together; the set-up reads the first into the second.
    store().setInt("maxlevel", one.curLevel);
    store().setInt(tasks::kIndexKey, 2);
    store().setInt(tasks::progressKey(2), one.taskComplete ? rewards::taskGoal(2) : rewards::taskGoal(2) - 1);
    ASSERT_NE(openMap(), nullptr);
    // The marker sits on the level just won, and the view by the level played.
    LevelScroll* map = scroll();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->chunkForLevel(one.curLevel - 1), nullptr);
    EXPECT_TRUE(map->chunkForLevel(one.curLevel - 1)->marker->isVisible());
    play(0.9);
    EXPECT_TRUE(LevelScene::playNext);
    EXPECT_FALSE(LevelScene::propshow);
    play(0.2);
    EXPECT_FALSE(LevelScene::playNext);
    EXPECT_TRUE(LevelScene::propshow);
    EXPECT_EQ(opened(), one.opens);
  }
}

TEST_F(MapAfterWin, TheGoalComparedIsTheCurrentTasksOrNoneAtAll) {
  struct Case {
    const char* what;
    int maxLevel;
    int index;        // "task_target_index"
    int task;         // the task whose progress is stored
    bool progressAtGoal;
    const char* opens;
  };
  const Case cases[] = {
      {"task 2 under way", 8, 2, 2, false, "prelevel(8)"},
      {"task 2 complete", 8, 2, 2, true, ""},
      {"all chests paid: task 8's goal", 8, 9, 8, true, ""},
      {"all chests paid, task 8 short of it", 8, 9, 8, false, "prelevel(8)"},
      {"tasks over: goal 999", 8, 10, 8, true, "prelevel(8)"},
      {"a corrupt index: goal 999", 8, 99, 8, true, "prelevel(8)"},
      {"below level 6: goal 999", 5, 2, 2, true, "prelevel(5)"},
      {"level 46 opens nothing", 46, 2, 2, false, ""},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    levelpopups::forget();
    LevelScene::playNext = true;
    store().setInt("maxlevel", one.maxLevel);
    store().setInt(tasks::kIndexKey, one.index);
    const int goal = rewards::taskGoal(one.task);
    store().setInt(tasks::progressKey(one.task), one.progressAtGoal ? goal : goal - 1);
    ASSERT_NE(openMap(), nullptr);
    play(1.1);
    EXPECT_FALSE(LevelScene::playNext);
    EXPECT_TRUE(LevelScene::propshow);
    EXPECT_EQ(opened(), one.opens);
  }
}

TEST_F(MapAfterWin, APopupOpenedFirstKeepsTheNextLevelsPopupAway) {
  store().setInt("maxlevel", 8);
  ASSERT_NE(openMap(), nullptr);
  LevelScene::propshow = true;
  play(1.1);
  EXPECT_EQ(opened(), "");
  EXPECT_FALSE(LevelScene::playNext);
}

TEST_F(MapScroll, TheWindowFollowsTheViewAndKeepsTheHighestOpenChunk) {
  store().setInt("maxlevel", 900);  // its chunk is 299
  ASSERT_NE(openMap(), nullptr);
  LevelScroll* map = scroll();
  ASSERT_NE(map, nullptr);
  // The set-up made 294 .. 319; its jump to level 900's chunk then kept 288 .. 308 around the view.
  EXPECT_EQ(map->liveChunks(), 21);
  EXPECT_NE(map->chunks[288], nullptr);
  EXPECT_EQ(map->chunks[309], nullptr);
  restOn(map, 100);
  EXPECT_EQ(map->liveChunks(), 22);
  for (int j = 89; j <= 109; ++j) EXPECT_NE(map->chunks[j], nullptr) << j;
  EXPECT_EQ(map->chunks[88], nullptr);
  EXPECT_EQ(map->chunks[110], nullptr);
  ASSERT_NE(map->chunks[299], nullptr);
  // Created chunks open their levels with their stars; only c - 1 .. c + 3 take touches.
  EXPECT_EQ(map->chunks[95]->buttons[0]->normalPicture(), "level/bt01.png");
  for (int j = 89; j <= 109; ++j) {
    EXPECT_EQ(map->chunks[j]->buttons[0]->isTouchEnabled(), j >= 99 && j <= 103) << j;
  }
  // Each existing chunk sits where the drum puts it, the content scrolled up by 18000.
  struct Place {
    int j;
    float y;
    float scale;
    bool visible;
  };
  const Place places[] = {
      {99, -630.382751f, 1.29821253f, true},   {100, -44.9592285f, 1.18571246f, true},
      {101, 426.203735f, 1.0732125f, true},    {104, 455.785767f, 0.735712528f, true},
      {95, -1986.92017f, 1.74821246f, false},  {299, -106.307068f, -0.401781261f, true},
  };
  for (const Place& one : places) {
    EXPECT_NEAR(map->chunks[one.j]->getPositionY(), one.y, 0.01f) << one.j;
    EXPECT_FLOAT_EQ(map->chunks[one.j]->getScale(), one.scale) << one.j;
    EXPECT_EQ(map->chunks[one.j]->isVisible(), one.visible) << one.j;
  }
  // Back at the bottom nothing is made or dropped.
  map->scrollView->jumpToBottom();
  EXPECT_EQ(map->liveChunks(), 22);
}

TEST_F(MapScroll, RankModeRestsNearTheTopWithTheMarkerHidden) {
  store().setInt("maxlevel", 1751);
  store().setInt("rank_map", 12);
  ASSERT_NE(openMap(), nullptr);
  LevelScroll* map = scroll();
  ASSERT_NE(map, nullptr);
  EXPECT_NEAR(map->scrollView->getScrolledPercentVertical(), 0.2093f, 0.001f);
  ASSERT_NE(map->chunks[584], nullptr);
  EXPECT_TRUE(map->chunks[584]->hasRankSlot());
  for (MapNode* node : map->chunks) {
    if (node != nullptr) {
      EXPECT_FALSE(node->marker->isVisible());
    }
  }
}

TEST_F(MapScroll, WithoutALevelTableAVisitAsksForItOnceAndShowsNoLevelAsHard) {
  store().setInt("maxlevel", 900);
  testsupport::LogCapture log;
  ASSERT_NE(openMap(), nullptr);
  const auto count = [&log](const char* text) {
    int lines = 0;
    for (const std::string& line : log.lines()) lines += line.find(text) != std::string::npos ? 1 : 0;
    return lines;
  };
  EXPECT_EQ(count("level table: cannot read"), 1);
  EXPECT_EQ(count("map: the level table cannot be read"), 1);
  // The table appears during the visit: the chunks made by a move still neither read it nor show a hard level.
  writeTable({298});
  LevelScroll* map = scroll();
  ASSERT_NE(map, nullptr);
  restOn(map, 100);
  ASSERT_NE(map->chunks[99], nullptr);
  EXPECT_EQ(map->chunks[99]->buttons[0]->normalPicture(), "level/bt01.png");  // level 298
  EXPECT_EQ(count("level table"), 2);
  // The next visit reads it.
  ASSERT_NE(openMap(), nullptr);
  LevelScroll* again = scroll();
  ASSERT_NE(again, nullptr);
  restOn(again, 100);
  ASSERT_NE(again->chunks[99], nullptr);
  EXPECT_EQ(again->chunks[99]->buttons[0]->normalPicture(), "level/bt02.png");
}

}  // namespace
