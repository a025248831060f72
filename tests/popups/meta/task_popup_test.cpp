// The task popup on a bare map through the real touch dispatch on the virtual clock: the first opening's tutorial
// (the icons lit in turn, then the tasks reached, the panel and the preview, the veil taking the taps), the preview
// bubble taken away by a touch, the play and close buttons (and their silence while a reward runs, and a gone
// map), what a broken store or table shows, and no popup without its layout.
#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "TaskWorld.h"
#include "engine/director.h"
#include "popups/level/LevelPopups.h"

namespace {

using tasktest::TaskWorld;

class TaskPopup : public TaskWorld {};

TEST_F(TaskPopup, FirstOpeningPlaysTheTutorial) {
  store().setBool("task_frist_tip", false);
  store().setInt("task_target_index", 3);
  store().setInt("task_3_target", 10);
  TaskLayer* popup = openPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(store().getBool("task_frist_tip", false));
  EXPECT_TRUE(LevelScene::rewarding);
  EXPECT_FALSE(popup->progressPanel->isVisible());
  for (const char* name : {"grade_bg", "grade_clip", "grade_cicle"}) EXPECT_NE(child(popup, name), nullptr) << name;

  // The round: each icon lit 0.2 s after the one before, for 0.3 s.
  double t = 0;
  for (int task = 1; task <= 8; ++task) {
    const double lit = 0.5 + 0.2 * (task - 1) + 0.1;
    play(lit - t);
    t = lit;
    EXPECT_EQ(iconPicture(popup, task), "task/yuansu" + std::to_string(task) + ".png") << task;
    if (task < 8) {
      EXPECT_EQ(iconPicture(popup, task + 1), "task/yuansu" + std::to_string(task + 1) + "_3.png");
    }
    EXPECT_TRUE(LevelScene::rewarding);
  }
  // The round is over: the tasks reached light together; the veil still takes every touch.
  play(2.3 - t);
  EXPECT_FALSE(LevelScene::rewarding);
  for (int task = 1; task <= 8; ++task) {
    EXPECT_EQ(iconPicture(popup, task), "task/yuansu" + std::to_string(task) + (task <= 3 ? ".png" : "_3.png"));
  }
  EXPECT_NE(child(popup, "task_tip_layout"), nullptr);
  EXPECT_EQ(popup->rewardBubble, nullptr);
  // A tap on the close or the preview button lands on the veil.
  popuptest::tapCentre(popup->closeButton);
  popuptest::tapCentre(popup->previewButton);
  EXPECT_FALSE(popup->isSettled());
  EXPECT_TRUE(popup->closeButton->isTouchEnabled());
  EXPECT_EQ(popup->rewardBubble, nullptr);

  // Its end: the tutorial's nodes go, the panel grows back, the current task's preview shows.
  play(1.3);
  for (const char* name : {"grade_bg", "grade_clip", "grade_cicle", "task_tip_layout"}) {
    EXPECT_EQ(child(popup, name), nullptr) << name;
  }
  EXPECT_TRUE(popup->progressPanel->isVisible());
  EXPECT_FLOAT_EQ(popup->progressPanel->getScale(), 1.0f);
  ASSERT_NE(popup->rewardBubble, nullptr);
  EXPECT_EQ(popup->rewardBubble->pictureName(), "task/jiangli3.png");
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(popup->progressText->getString(), "10/40");

  // The next opening shows the reached icons lit at once, without a tutorial.
  popup->removeFromParent();
  TaskLayer* again = openPopup();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(child(again, "grade_bg"), nullptr);
  EXPECT_EQ(iconPicture(again, 3), "task/yuansu3.png");
  EXPECT_EQ(iconPicture(again, 4), "task/yuansu4_3.png");
}

TEST_F(TaskPopup, PreviewBubbleAndTheTouchThatTakesItAway) {
  store().setInt("task_1_target", 5);
  TaskLayer* popup = openPopup();
  ASSERT_NE(popup, nullptr);
  play(1);
  EXPECT_EQ(popup->progressText->getString(), "5/20");
  EXPECT_FLOAT_EQ(popup->progressBar->getPercent(), 25.0f);
  EXPECT_EQ(popup->taskIcon->pictureName(), "task/yuansu1_2.png");

  popuptest::tapCentre(popup->previewButton);
  ASSERT_NE(popup->rewardBubble, nullptr);
  EXPECT_EQ(popup->rewardBubble->getParent(), popup->progressPanel);
  EXPECT_EQ(popup->rewardBubble->pictureName(), "task/jiangli1.png");
  play(0.3);
  EXPECT_FLOAT_EQ(popup->rewardBubble->getScale(), 1.0f);
  // A second tap makes a new bubble in place of the first.
  popuptest::tapCentre(popup->previewButton);
  int bubbles = 0;
  for (const engine::Node* node : popup->progressPanel->getChildren()) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    bubbles += sprite != nullptr && sprite->pictureName() == "task/jiangli1.png" ? 1 : 0;
  }
  EXPECT_EQ(bubbles, 1);

  // While the final chest's card screen is up a touch passes by and the bubble stays.
  popup->cardScreenUp = 1;
  popuptest::tapAt(engine::Vec2(20, 20));
  EXPECT_NE(popup->rewardBubble, nullptr);
  popup->cardScreenUp = 0;
  popuptest::tapAt(engine::Vec2(20, 20));
  EXPECT_EQ(popup->rewardBubble, nullptr);

  // Silent while a reward runs.
  LevelScene::rewarding = true;
  popuptest::tapCentre(popup->previewButton);
  EXPECT_EQ(popup->rewardBubble, nullptr);
  LevelScene::rewarding = false;
}

TEST_F(TaskPopup, PlayOpensThePreLevelPopupAndCloseOnlyCloses) {
  // The pre-level popup opens without its booster tutorial in the way.
  for (const char* key : {"out_tool_grade_1", "out_tool_grade_2", "out_tool_grade_3"}) store().setBool(key, true);
  store().setBool("first-grade-video", false);
  LevelScene::curLevel = 12;
  TaskLayer* popup = openPopup();
  ASSERT_NE(popup, nullptr);
  play(1);
  // Nothing while a reward runs.
  LevelScene::rewarding = true;
  popuptest::tapCentre(popup->playButton);
  popuptest::tapCentre(popup->closeButton);
  play(1);
  EXPECT_EQ(map->getChildByTag(PopupTag::kTasks), popup);
  LevelScene::rewarding = false;

  popuptest::tapCentre(popup->playButton);
  EXPECT_FALSE(popup->playButton->isTouchEnabled());
  EXPECT_EQ(map->getChildByTag(PopupTag::kPreLevel), nullptr);  // after the hide
  play(1);
  EXPECT_EQ(map->getChildByTag(PopupTag::kTasks), nullptr);
  EXPECT_NE(map->getChildByTag(PopupTag::kPreLevel), nullptr);
  EXPECT_EQ(levelpopups::lastOpened(), "prelevel(12)");

  map->removeChildByTag(PopupTag::kPreLevel);
  TaskLayer* closing = openPopup();
  ASSERT_NE(closing, nullptr);
  play(1);
  popuptest::tapCentre(closing->closeButton);
  play(1);
  EXPECT_EQ(map->getChildByTag(PopupTag::kTasks), nullptr);
  EXPECT_EQ(map->getChildByTag(PopupTag::kPreLevel), nullptr);

  // With the map gone the play button still closes the popup and opens nothing.
  TaskLayer* orphan = openPopup();
  ASSERT_NE(orphan, nullptr);
  play(1);
  LevelScene::myLevelScene = nullptr;
  testsupport::LogCapture log;
  popuptest::tapCentre(orphan->playButton);
  play(1);
  EXPECT_EQ(map->getChildByTag(PopupTag::kTasks), nullptr);
  EXPECT_EQ(map->getChildByTag(PopupTag::kPreLevel), nullptr);
  EXPECT_TRUE(log.has("no parent to open on"));
}

TEST_F(TaskPopup, BrokenStoreOrTableShowsATaskWithinBounds) {
  struct Case {
    const char* table;  // null: the usual table
    int index;          // stored "task_target_index"
    int progress;       // stored progress of the task shown
    const char* text;
    float percent;
    const char* item;
    bool play;          // the play button shows
  };
  const char* brokenGoal = "<key>task_1</key><dict><key>r_target</key><string>abc</string></dict>";
  const char* zeroGoal = "<key>task_1</key><dict><key>r_target</key><integer>0</integer></dict>";
  const Case cases[] = {
      {nullptr, 0, 4, "4/20", 20, "task/yuansu1_2.png", true},
      {nullptr, -7, 20, "20/20", 100, "task/yuansu1_2.png", true},
      {nullptr, 1, 35, "35/20", 100, "task/yuansu1_2.png", true},
      {nullptr, 9, 90, "90/90", 100, "task/yuansu8_2.png", false},
      {nullptr, 11, 90, "90/90", 100, "task/yuansu8_2.png", false},
      {brokenGoal, 1, 1, "1/1", 100, "task/yuansu1_2.png", true},
      {zeroGoal, 1, 0, "0/1", 0, "task/yuansu1_2.png", true},
  };
  for (const Case& c : cases) {
    if (c.table != nullptr) writeTable(c.table);
    store().setInt("task_target_index", c.index);
    const int shown = c.index >= 9 ? 8 : 1;
    store().setInt("task_" + std::to_string(shown) + "_target", c.progress);
    TaskLayer* popup = openPopup();
    ASSERT_NE(popup, nullptr) << c.index;
    play(0.5);
    EXPECT_EQ(popup->progressText->getString(), c.text) << c.index;
    EXPECT_FLOAT_EQ(popup->progressBar->getPercent(), c.percent) << c.index;
    EXPECT_EQ(popup->taskIcon->pictureName(), c.item) << c.index;
    EXPECT_EQ(popup->playButton->isVisible(), c.play) << c.index;
    // Only a task of 1..8 whose whole goal is reached exactly opens the task chest.
    const bool chest = c.table == nullptr && c.index < 9 && c.progress == 20;
    EXPECT_EQ(child(popup, "task_layer") != nullptr, chest) << c.index;
    // The index as stored stays as it was: the popup reads it, it does not write it.
    EXPECT_EQ(store().getInt("task_target_index", 1), c.index);
    popup->removeFromParent();
    play(1.0 / 48);
    LevelScene::rewarding = false;
    writeTable(tasktest::kTable);
  }
}

// A layout that cannot be read, or one without "taskbg", makes no popup (a dim with no way out), and a first
// opening then neither marks the tutorial seen nor holds LevelScene::rewarding.
TEST_F(TaskPopup, NoPopupWithoutItsLayoutOrItsPanel) {
  struct Case {
    const char* what;
    const char* from;  // replaced in the layout's text; null: the whole file is `to`
    const char* to;
  };
  const Case cases[] = {
      {"not a layout", nullptr, "not a layout"},
      {"no \"taskbg\"", "\"name\": \"taskbg\"", "\"name\": \"otherbg\""},
  };
  store().setBool("task_frist_tip", false);
  showMap();
  for (const Case& c : cases) {
    writeLayout(c.from, c.to);
    testsupport::LogCapture log;
    EXPECT_FALSE(metapopups::openTasks(map)) << c.what;
    EXPECT_EQ(map->getChildByTag(PopupTag::kTasks), nullptr) << c.what;
    EXPECT_TRUE(log.has("no task popup")) << c.what;
    EXPECT_FALSE(store().getBool("task_frist_tip", false)) << c.what;
    EXPECT_FALSE(LevelScene::rewarding) << c.what;
  }
  // The layout back: the popup opens.
  dropLayout();
  EXPECT_NE(openPopup(), nullptr);
}

}  // namespace
