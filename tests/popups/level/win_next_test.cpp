// Where a win leads, on the level scene and the virtual clock: each rule of the decision at the end of the closing
// frames reaches its place (a new level scene or the map behind the curtain, or the pre-level popup over the
// finished level) with LevelScene::curLevel and LevelScene::playNext as the rule leaves them; the map when the
// pre-level popup cannot open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WinWorld.h"
#include "app/BaseLayer.h"
#include "popups/meta/RewardTable.h"
#include "popups/meta/TaskModel.h"

namespace wintest {
namespace {

class WinNext : public WinWorld {};

enum class Goes { NextLevel, Map, PreLevel };

TEST_F(WinNext, EachRuleReachesItsPlace) {
  struct Case {
    const char* what;
    int won;
    bool tipSeen, daily, taskDone;
    bool playNextBefore;
    Goes goes;
    bool playNextAfter;
    bool mapQuiet = false;  // a second more on the map opens no pre-level popup, clears playNext, sets propshow
  };
  const Case cases[] = {
      {"level 3 chains into 4", 3, true, true, false, true, Goes::NextLevel, true},
      {"the task tip not seen", 8, false, false, false, false, Goes::Map, true},
      {"level 6 with the daily's first show", 6, true, true, false, true, Goes::Map, false},
      {"level 20", 20, true, false, false, false, Goes::Map, true},
      {"level 45 with its task done", 45, true, false, true, true, Goes::Map, false},
      {"level 1750", 1750, true, false, false, true, Goes::Map, true},
      {"level 5 without a task bar", 5, true, false, true, false, Goes::PreLevel, false},
      {"a task below its goal", 31, true, false, false, true, Goes::PreLevel, true},
      {"a task just completed", 31, true, false, true, false, Goes::Map, true, true},
  };
  const int goal = rewards::taskGoal(1);
  ASSERT_GT(goal, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Director::instance().replaceScene(GameScene::createScene());
    play(1.1);
    GameScene* scene = GameScene::vorpleScene;
    ASSERT_NE(scene, nullptr);
    store().setBool("task_frist_tip", c.tipSeen);
    store().setBool("first-show-daily", c.daily);
    store().setInt("task_target_index", 1);
    store().setInt(tasks::progressKey(1), c.taskDone ? goal : goal - 1);
    LevelScene::playNext = c.playNextBefore;
    WinLayer* popup = openWin(c.won, 0, c.won);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->taskGoal(), c.won > 5 ? goal : 999);
    play(2.1);
    tapAnywhere();  // no reward: gotoNext at once
    play(0.45);
    EXPECT_EQ(LevelScene::curLevel, c.won) << "the closing frames still play";
    play(0.1);
    EXPECT_EQ(LevelScene::curLevel, c.won + 1);
    EXPECT_EQ(LevelScene::playNext, c.playNextAfter);
    if (c.goes == Goes::PreLevel) {
      EXPECT_EQ(winPopups(), 0);
      auto* prelevel = dynamic_cast<BaseLayer*>(scene->getChildByTag(10000));
      ASSERT_NE(prelevel, nullptr);
      EXPECT_EQ(prelevel->getLocalZOrder(), 500);
      EXPECT_EQ(prelevel->dimLayer->getOpacity(), 100);
      EXPECT_EQ(levelpopups::lastOpened(), "prelevel(" + std::to_string(c.won + 1) + ")");
      play(1.5);
      EXPECT_EQ(GameScene::vorpleScene, scene) << "no scene change";
      continue;
    }
    EXPECT_EQ(winPopups(), 1) << "it stays under the curtain";
    play(1.2);
    if (c.goes == Goes::NextLevel) {
      EXPECT_NE(GameScene::vorpleScene, nullptr);
      EXPECT_NE(GameScene::vorpleScene, scene) << "a new level scene";
      EXPECT_EQ(LevelScene::myLevelScene, nullptr);
    } else {
      EXPECT_EQ(GameScene::vorpleScene, nullptr);
      ASSERT_NE(LevelScene::myLevelScene, nullptr) << "the map";
    }
    if (c.mapQuiet) {
      play(1.0);
      EXPECT_EQ(LevelScene::myLevelScene->getChildByTag(10000), nullptr) << "the map opens no pre-level popup";
      EXPECT_FALSE(LevelScene::playNext);
      EXPECT_TRUE(LevelScene::propshow);
    }
  }
}

TEST_F(WinNext, WhenThePreLevelPopupCannotOpenTheMapInstead) {
  // A broken pre-level layout, searched before the sample assets.
  std::filesystem::create_directories(folder() + "/csb");
  std::ofstream(folder() + "/csb/play_layer.csb") << "not a layout";
  GameScene* scene = GameScene::vorpleScene;
  store().setInt("task_target_index", 1);
  store().setInt(tasks::progressKey(1), 0);  // below its goal: the pre-level popup over the finished level
  WinLayer* popup = openWin(31, 0, 31);
  ASSERT_NE(popup, nullptr);
  play(2.1);
  tapAnywhere();
  play(0.55);
  EXPECT_EQ(LevelScene::curLevel, 32);
  EXPECT_EQ(scene->getChildByTag(10000), nullptr);
  EXPECT_EQ(winPopups(), 1) << "it stays under the curtain";
  play(1.2);
  EXPECT_EQ(GameScene::vorpleScene, nullptr);
  EXPECT_NE(LevelScene::myLevelScene, nullptr) << "the map";
}

}  // namespace
}  // namespace wintest
