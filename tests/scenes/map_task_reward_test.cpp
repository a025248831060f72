// The task reward animation on a real map and the virtual clock, with the task button's nodes built as the right
// column names them: the texts as the units land (1, 25 of 30, 250 of 300), touches swallowed until the finish,
// LevelScene::cur_task_num cleared only by the last unit, the button's bar nodes hidden at the end, a map left
// early keeping the count, the shield given back when the panel goes first without dropping another holder's
// hold, missing nodes and pictures left out with the count still ending (the panel gone at once with nothing to
// count), a saved completed task played from the map's set-up to the full look, and the back key, which the shield
// does not block.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MapWorld.h"
#include "app/Fonts.h"
#include "app/TimeRecorder.h"
#include "board/DebugBoard.h"
#include "engine/armature.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/label.h"
#include "engine/particle.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "scenes/StartScene.h"

namespace {

constexpr const char* kPanel = "task_reward_panel";

class MapTaskReward : public MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    TimeRecorder::recordCurrentDate("Daily_Reward_Last_Date");
    store().setInt("maxlevel", 20);
  }

  // The task button with the nodes the animation shows the count on and hides at the end.
  static void buildTaskButton(LevelScene* map) {
    engine::ui::Button* button = engine::ui::Button::create("level/top_tiao.png");
    button->setName("task_btn");
    button->setAnchorPoint(engine::Vec2(1, 0.5f));
    button->setPosition(720, 1000);
    map->addChild(button, 2);
    button->addChild(engine::Sprite::create(), 0, "sp_jindutiao");
    button->addChild(engine::ui::LoadingBar::create("", 0), 1, "sp_lodingbar");
    engine::Label* label = engine::Label::createWithTTF("", fonts::kMikado, 25);
    button->addChild(label, 2, "m_task_jindu_btn");
    button->addChild(engine::Sprite::create(), 3, "sp_yuansu");
    button->addChild(engine::Sprite::create(), -1, "task_guang");
    map->taskButton = button;
    map->taskLabel = label;
  }

  // A map whose task `task` of goal `goal` gained `n` units in the last level, its animation started.
  static LevelScene* startReward(int task, int goal, int n, bool withButton = true) {
    LevelScene* map = openMap();
    if (map == nullptr) return nullptr;
    if (withButton) {
      buildTaskButton(map);
      map->taskLabel->setString(std::to_string(goal - n) + "/" + std::to_string(goal));  // as the set-up shows it
    }
    map->taskIndex = task;
    map->taskGoal = goal;
    LevelScene::cur_task_num = n;
    map->playTaskReward();
    return map;
  }

  // Task 2 (goal 30 in the sample table) stored complete, `n` units of it gained in the level just won.
  static void saveCompletedTask(int n) {
    store().setInt("task_target_index", 2);
    store().setInt("task_2_target", 30);
    store().setInt("old_task_2_target", 30 - n);
    LevelScene::cur_task_num = n;
  }

  static bool played(const std::string& path) {
    const std::vector<engine::AudioCall> calls = engine::AudioEngine::calls();
    return std::any_of(calls.begin(), calls.end(),
                       [&path](const engine::AudioCall& call) { return call.op == "play2d" && call.path == path; });
  }
};

TEST_F(MapTaskReward, TheUnitsCountIntoThePanelUnderTheShieldAndTheButtonEndsFull) {
  struct Case {
    int n, goal;
    std::vector<std::string> texts;  // the panel's texts, in order
  };
  const Case cases[] = {
      {1, 10, {"9/10", "10/10"}},
      {25, 30, {"5/30", "15/30", "25/30", "26/30", "27/30", "28/30", "29/30", "30/30"}},
      {250, 300, {"50/300", "150/300", "250/300", "260/300", "270/300", "280/300", "290/300", "291/300", "292/300",
                  "293/300", "294/300", "295/300", "296/300", "297/300", "298/300", "299/300", "300/300"}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(testing::Message() << "n " << one.n);
    engine::AudioEngine::clearCalls();
    levelpopups::forget();
    LevelScene* map = startReward(3, one.goal, one.n);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(LevelScene::propshow);
    EXPECT_TRUE(map->touchShield->isTouchEnabled());
    engine::Node* panel = map->getChildByName(kPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 2001);
    ASSERT_NE(map->panelLabel, nullptr);

    // A tap on the coin bar goes to the shield.
    play(0.5);
    tap(map->coinBar);
    EXPECT_EQ(opened(), "");

    std::vector<std::string> texts = {map->panelLabel->getString()};
    for (int frame = 0; frame < 48 * 8 && map->getChildByName(kPanel) != nullptr; ++frame) {
      const std::string now = map->panelLabel->getString();
      if (now != texts.back()) texts.push_back(now);
      EXPECT_EQ(map->taskLabel->getString(), now);
      const bool last = now == one.texts.back();
      EXPECT_EQ(LevelScene::cur_task_num, last ? 0 : one.n) << now;
      if (!last) {
        EXPECT_TRUE(map->touchShield->isTouchEnabled()) << now;
      }
      play(1.0 / 48);
    }
    EXPECT_EQ(texts, one.texts);
    EXPECT_EQ(map->getChildByName(kPanel), nullptr);
    EXPECT_EQ(LevelScene::cur_task_num, 0);
    EXPECT_FALSE(map->touchShield->isTouchEnabled());
    for (const char* name : {"sp_jindutiao", "sp_lodingbar", "m_task_jindu_btn", "sp_yuansu"}) {
      EXPECT_FALSE(map->taskButton->getChildByName(name)->isVisible()) << name;
    }
    EXPECT_TRUE(map->taskButton->getChildByName("task_guang")->isVisible());
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(map->taskButton->getChildByName("sp_lodingbar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    EXPECT_TRUE(played("music/fly_xiangzi.mp3"));
    EXPECT_TRUE(played("music/fly_yuansu.mp3"));
    // The screen takes touches again; the visit's popup is the animation's, so the coin bar still opens the shop.
    tap(map->coinBar);
    EXPECT_EQ(opened(), "shop");
  }
}

TEST_F(MapTaskReward, AMapLeftBeforeTheLastUnitKeepsTheCount) {
  LevelScene* map = startReward(2, 30, 25);
  ASSERT_NE(map, nullptr);
  play(1.7);
  EXPECT_EQ(map->panelLabel->getString(), "15/30");
  EXPECT_EQ(LevelScene::cur_task_num, 25);
  leaveMap();
  play(5);
  EXPECT_EQ(LevelScene::cur_task_num, 25);

  // The next visit plays it again from the start.
  map = startReward(2, 30, LevelScene::cur_task_num);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->panelLabel->getString(), "5/30");
  play(5);
  EXPECT_EQ(LevelScene::cur_task_num, 0);
}

TEST_F(MapTaskReward, TheShieldIsGivenBackOnceAndAnotherHoldersHoldStays) {
  // The panel gone before its finish gives its hold back.
  LevelScene* map = startReward(1, 30, 25);
  ASSERT_NE(map, nullptr);
  play(0.5);
  map->removeChildByName(kPanel);
  EXPECT_FALSE(map->touchShield->isTouchEnabled());
  play(5);
  EXPECT_EQ(LevelScene::cur_task_num, 25);

  // With the unlocking holding the shield too, neither the finish nor a gone panel drops its hold.
  struct Case {
    bool removePanel;
  };
  for (const Case one : {Case{false}, Case{true}}) {
    SCOPED_TRACE(one.removePanel ? "panel removed" : "finished");
    map = openMap();
    ASSERT_NE(map, nullptr);
    map->holdShield(true);
    buildTaskButton(map);
    map->taskGoal = 30;
    LevelScene::cur_task_num = 5;
    map->playTaskReward();
    play(0.5);
    if (one.removePanel) map->removeChildByName(kPanel);
    play(5);
    EXPECT_EQ(map->getChildByName(kPanel), nullptr);
    EXPECT_TRUE(map->touchShield->isTouchEnabled());
    map->holdShield(false);
    EXPECT_FALSE(map->touchShield->isTouchEnabled());
  }
}

TEST_F(MapTaskReward, MissingNodesAndPicturesAreLeftOutAndTheCountStillEnds) {
  struct Case {
    const char* name;
    int task;  // 0: a task whose pictures the assets lack
    bool button;
    int n;
  };
  const Case cases[] = {
      {"no task button", 4, false, 12},
      {"pictures missing", 0, true, 12},
      {"neither", 0, false, 3},
      {"nothing to count", 4, true, 0},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    LevelScene* map = startReward(one.task, 20, one.n, one.button);
    ASSERT_NE(map, nullptr);
    // The panel reaches the centre at 1.3 s; with nothing to count it goes there and gives the shield back.
    play(1.4);
    if (one.n < 1) {
      EXPECT_EQ(map->getChildByName(kPanel), nullptr);
      EXPECT_FALSE(map->touchShield->isTouchEnabled());
    }
    play(4.6);
    EXPECT_EQ(LevelScene::cur_task_num, 0);
    EXPECT_FALSE(map->touchShield->isTouchEnabled());
    EXPECT_EQ(map->getChildByName(kPanel), nullptr);
  }
}

TEST_F(MapTaskReward, ASavedCompletedTaskPlaysFromTheSetUpToTheFullLook) {
  board::registerLevelAnimations();
  saveCompletedTask(12);
  LevelScene* map = openMap();
  ASSERT_NE(map, nullptr);
  engine::ui::Button* button = map->taskButton;
  ASSERT_NE(button, nullptr);
  ASSERT_NE(map->getChildByName(kPanel), nullptr);
  EXPECT_EQ(map->panelLabel->getString(), "18/30");
  EXPECT_EQ(map->taskLabel->getString(), "18/30");
  EXPECT_FLOAT_EQ(button->getChildByName<engine::ui::LoadingBar>("sp_lodingbar")->getPercent(), 60);
  EXPECT_EQ(button->getChildByName("level_xiangzi"), nullptr) << "full only at the finish";
  EXPECT_TRUE(map->touchShield->isTouchEnabled());

  play(6);
  EXPECT_EQ(map->getChildByName(kPanel), nullptr);
  EXPECT_EQ(LevelScene::cur_task_num, 0);
  EXPECT_FALSE(map->touchShield->isTouchEnabled());
  EXPECT_EQ(button->normalPicture(), "level/keyikaixiangzi.png");
  EXPECT_NE(dynamic_cast<engine::Armature*>(button->getChildByName("level_xiangzi")), nullptr);
  EXPECT_NE(dynamic_cast<engine::ParticleSystem*>(button->getChildByName("task_lizi")), nullptr);
  EXPECT_EQ(map->taskLabel->getString(), "30/30");
  for (const char* name : {"sp_jindutiao", "sp_lodingbar", "m_task_jindu_btn", "sp_yuansu"}) {
    EXPECT_FALSE(button->getChildByName(name)->isVisible()) << name;
  }
  EXPECT_EQ(store().getInt("old_task_2_target", 0), 18) << "the animation writes no key of the task";
}

TEST_F(MapTaskReward, TheBackKeyIsNotBlockedByTheShieldAndTheCountWaitsForTheNextVisit) {
  saveCompletedTask(25);
  LevelScene* map = openMap();
  ASSERT_NE(map, nullptr);
  play(1.1);  // the curtain's uncovering holds LevelScene::rewarding for its first second
  ASSERT_TRUE(map->touchShield->isTouchEnabled());
  ASSERT_FALSE(LevelScene::rewarding);
  engine::Director::instance().eventDispatcher().dispatchBackKey();
  play(1.0 / 48);
  EXPECT_NE(StartScene::mystartScene, nullptr);
  EXPECT_EQ(LevelScene::myLevelScene, nullptr);
  play(5);
  EXPECT_EQ(LevelScene::cur_task_num, 25);
}

}  // namespace
