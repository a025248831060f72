// The task chest on a bare map through the real touch dispatch on the virtual clock: its timing, the rewards and
// the raised index written once in one store write, the icons 1.6 s apart with the panel and the map's task button
// refreshed as the third starts; a kill at each step; entries paying one reward and none; the chest of a first
// opening after its tutorial; the chest without its armatures, pictures or map; and its claim button with and
// without "Button_ok".
#include <gtest/gtest.h>

#include <string>

#include "StoreWrites.h"
#include "TaskWorld.h"
#include "app/SDKUtil.h"
#include "engine/armature.h"
#include "engine/sprite.h"

namespace {

using tasktest::TaskWorld;

constexpr double kFrame = 1.0 / 48;
constexpr double kClaimReady = 2.3;  // after the opening
constexpr double kPayDelay = 0.5;    // after the claim

class TaskChest : public TaskWorld {
 protected:
  // The popup of task `index` with its progress at the goal.
  TaskLayer* complete(int index, int goal) {
    store().setInt("task_target_index", index);
    store().setInt("task_" + std::to_string(index) + "_target", goal);
    return openPopup();
  }
  // Plays until the claim takes touches, and taps it.
  static void claim(TaskLayer* popup) {
    play(kClaimReady + kFrame);
    ASSERT_NE(popup->chestClaimButton, nullptr);
    ASSERT_TRUE(popup->chestClaimButton->isTouchEnabled());
    popuptest::tapCentre(popup->chestClaimButton);
  }
  // Whether the map's task button shows its child `name`.
  bool shown(const char* name) const {
    const engine::Node* node = taskButton != nullptr ? taskButton->getChildByName(name) : nullptr;
    return node != nullptr && node->isVisible();
  }
  // The popup's reward icons showing `frame`.
  static int icons(const TaskLayer* popup, const char* frame) {
    int n = 0;
    for (const engine::Node* node : popup->getChildren()) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
      n += sprite != nullptr && sprite->pictureName() == frame ? 1 : 0;
    }
    return n;
  }
};

TEST_F(TaskChest, ThreeRewardsPaidOnceWithTheRaisedIndexThenTheNextTask) {
  TaskLayer* popup = complete(1, 20);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(LevelScene::rewarding);
  ASSERT_NE(child(popup, "task_layer"), nullptr);
  EXPECT_FALSE(popup->previewButton->isVisible());
  ASSERT_EQ(child(popup, "chestClaimButton"), popup->chestClaimButton);

  // The claim takes touches 2.3 s after the opening, not before.
  play(kClaimReady - 0.05);
  EXPECT_FALSE(popup->chestClaimButton->isTouchEnabled());
  const engine::Armature* opening = child<engine::Armature>(popup, "xiangzi_kai");
  ASSERT_NE(opening, nullptr);
  EXPECT_TRUE(opening->isVisible());
  play(0.05 + kFrame);
  ASSERT_TRUE(popup->chestClaimButton->isTouchEnabled());
  popuptest::tapCentre(popup->chestClaimButton);
  EXPECT_FALSE(popup->chestClaimButton->isTouchEnabled());

  StoreWrites writes(save.path());
  play(kPayDelay - kFrame);
  EXPECT_EQ(store().getInt("task_target_index", 1), 1);
  EXPECT_EQ(icons(popup, "level/jinbi.png"), 0);
  play(2 * kFrame);
  // The grant and the raised index: one write.
  EXPECT_EQ(writes.take(), 1);
  EXPECT_EQ(store().getInt("task_target_index", 1), 2);
  EXPECT_EQ(store().getInt("coin", 0), 50);
  EXPECT_EQ(store().getInt("tool_0", -1), 2);
  EXPECT_EQ(store().getInt("out_tool_1", 0), 1);
  EXPECT_EQ(icons(popup, "level/jinbi.png"), 1);
  EXPECT_EQ(icons(popup, "play/tool_1.png"), 0);

  play(1.6 - 0.05);
  EXPECT_EQ(icons(popup, "play/tool_1.png"), 0);
  play(0.1);
  EXPECT_EQ(icons(popup, "play/tool_1.png"), 1);
  EXPECT_TRUE(LevelScene::rewarding);
  EXPECT_EQ(popup->progressText->getString(), "20/20");

  // The third icon starts over the refreshed panel.
  play(1.6);
  EXPECT_EQ(icons(popup, "play/out_tool1.png"), 1);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(child(popup, "task_layer"), nullptr);
  EXPECT_EQ(child(popup, "xiangzi_kai"), nullptr);
  EXPECT_EQ(popup->progressText->getString(), "0/30");
  EXPECT_FLOAT_EQ(popup->progressBar->getPercent(), 0.0f);
  EXPECT_EQ(popup->taskIcon->pictureName(), "task/yuansu2_2.png");
  EXPECT_EQ(iconPicture(popup, 2), "task/yuansu2.png");
  EXPECT_TRUE(popup->previewButton->isVisible());
  EXPECT_TRUE(SDKUtil::getInstance()->externalActivity);  // the interstitial
  // The map's task button shows the next task in progress.
  EXPECT_EQ(taskButton->normalPicture(), "level/bunengkaixiangzi.png");
  EXPECT_EQ(taskButton->getNumberOfRunningActions(), 0u);
  for (const char* name : {"task_guang", "task_lizi", "level_xiangzi"}) EXPECT_FALSE(shown(name)) << name;
  for (const char* name : {"m_task_jindu_btn", "sp_lodingbar", "sp_yuansu", "sp_jindutiao"}) {
    EXPECT_TRUE(shown(name)) << name;
  }
  const auto* label = dynamic_cast<const engine::Label*>(taskButton->getChildByName("m_task_jindu_btn"));
  const auto* element = dynamic_cast<const engine::Sprite*>(taskButton->getChildByName("sp_yuansu"));
  const auto* bar = dynamic_cast<const engine::ui::LoadingBar*>(taskButton->getChildByName("sp_lodingbar"));
  ASSERT_TRUE(label != nullptr && element != nullptr && bar != nullptr);
  EXPECT_EQ(label->getString(), "0/30");
  EXPECT_EQ(element->pictureName(), "task/yuansu2_2.png");
  EXPECT_FLOAT_EQ(bar->getPercent(), 0.0f);

  // Nothing more is written; the icons go and the popup is usable again.
  play(3);
  EXPECT_EQ(writes.take(), 0);
  EXPECT_EQ(icons(popup, "play/out_tool1.png"), 0);
  EXPECT_EQ(store().getInt("coin", 0), 50);
  EXPECT_TRUE(popup->playButton->isVisible());
  popuptest::tapCentre(popup->closeButton);
  play(1);
  EXPECT_EQ(map->getChildByTag(PopupTag::kTasks), nullptr);
}

TEST_F(TaskChest, AKillAtAnyStepNeverPaysTwice) {
  struct Case {
    const char* step;
    double afterClaim;  // seconds of play after the claim before the kill; negative: killed before the claim
    int index;          // "task_target_index" after the kill
    int coins;
  };
  const Case cases[] = {
      {"before the claim", -1, 1, 0},
      {"between the claim and the grant", 0.3, 1, 0},
      {"after the grant", kPayDelay + 0.1, 2, 50},
      {"after the closing step", 4.5, 2, 50},
  };
  for (const Case& c : cases) {
    store().setInt("coin", 0);
    store().setInt("task_1_target", 20);
    store().setInt("task_2_target", 0);
    TaskLayer* popup = complete(1, 20);
    ASSERT_NE(popup, nullptr) << c.step;
    if (c.afterClaim >= 0) {
      claim(popup);
      play(c.afterClaim);
    } else {
      play(1);
    }
    kill();
    EXPECT_FALSE(LevelScene::rewarding) << c.step;
    EXPECT_EQ(store().getInt("task_target_index", 1), c.index) << c.step;
    EXPECT_EQ(store().getInt("coin", 0), c.coins) << c.step;

    // The next opening: the same chest when it was not paid, else the next task.
    TaskLayer* again = openPopup();
    ASSERT_NE(again, nullptr) << c.step;
    EXPECT_EQ(child(again, "task_layer") != nullptr, c.index == 1) << c.step;
    EXPECT_EQ(again->progressText->getString(), c.index == 1 ? "20/20" : "0/30") << c.step;
    if (c.index == 1) {
      claim(again);
      play(kPayDelay + 4);
    }
    EXPECT_EQ(store().getInt("task_target_index", 1), 2) << c.step;
    EXPECT_EQ(store().getInt("coin", 0), 50) << c.step;
    kill();
  }
}

TEST_F(TaskChest, FewerThanTwoRewardsCloseAfterTheLastIcon) {
  struct Case {
    int index, goal;
    const char* icon;  // the one icon, or null
    double closesAfterGrant;
    const char* next;  // the next task's text
  };
  const Case cases[] = {
      {3, 40, "play/tool_3.png", 1.6, "0/50"},
      {4, 50, nullptr, 0, "0/60"},
  };
  for (const Case& c : cases) {
    TaskLayer* popup = complete(c.index, c.goal);
    ASSERT_NE(popup, nullptr) << c.index;
    claim(popup);
    StoreWrites writes(save.path());
    play(kPayDelay + kFrame);
    // The index rises in the grant's write, whatever pays.
    EXPECT_EQ(store().getInt("task_target_index", 1), c.index + 1) << c.index;
    EXPECT_EQ(writes.take(), 1) << c.index;
    if (c.icon != nullptr) {
      EXPECT_EQ(icons(popup, c.icon), 1) << c.index;
      EXPECT_EQ(store().getInt("tool_2", -1), 1) << c.index;
      play(c.closesAfterGrant - 0.1);
      EXPECT_TRUE(LevelScene::rewarding) << c.index;
      play(0.1 + kFrame);
    }
    EXPECT_FALSE(LevelScene::rewarding) << c.index;
    EXPECT_EQ(child(popup, "task_layer"), nullptr) << c.index;
    EXPECT_EQ(popup->progressText->getString(), c.next) << c.index;
    play(3);
    EXPECT_EQ(writes.take(), 0) << c.index;
    kill();
  }
}

TEST_F(TaskChest, FirstOpeningWithTheTaskCompleteWaitsForTheTutorial) {
  store().setBool("task_frist_tip", false);
  TaskLayer* popup = complete(1, 20);
  ASSERT_NE(popup, nullptr);
  play(3.1);
  EXPECT_NE(child(popup, "grade_clip"), nullptr);
  play(0.3);
  EXPECT_EQ(child(popup, "grade_clip"), nullptr);
  EXPECT_EQ(child(popup, "task_layer"), nullptr);
  EXPECT_EQ(popup->chestClaimButton, nullptr);
  // The tutorial's end (3.5 s) starts the chest, which holds the flag on.
  play(0.2);
  EXPECT_NE(child(popup, "task_layer"), nullptr);
  EXPECT_TRUE(LevelScene::rewarding);
  claim(popup);
  play(kPayDelay + 3.3);
  EXPECT_EQ(store().getInt("task_target_index", 1), 2);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(popup->progressText->getString(), "0/30");
}

TEST_F(TaskChest, WithoutItsArmaturesPicturesOrMapItStillPaysAndCloses) {
  struct Case {
    const char* what;
    bool armatures, frames, button, map;  // frames: the task sheet's (the chest's picture, the lit icons)
  };
  const Case cases[] = {
      {"no armatures", false, true, true, true},
      {"no task sheet", true, false, true, true},
      {"no task button on the map", true, true, false, true},
      {"the map gone", true, true, true, false},
  };
  for (const Case& c : cases) {
    // Each row starts from every asset, whatever the rows before took away.
    useTaskAssets();
    store().setInt("coin", 0);
    ASSERT_NE(engine::ArmatureDataManager::instance().armatureData("candyxiangzi21"), nullptr) << c.what;
    if (!c.armatures) engine::ArmatureDataManager::instance().removeAll();
    if (!c.frames) engine::SpriteFrameCache::instance().removeSpriteFramesFromFile("plist/task.plist");
    showMap(c.button);
    TaskLayer* popup = complete(2, 30);
    ASSERT_NE(popup, nullptr) << c.what;
    if (!c.map) LevelScene::myLevelScene = nullptr;
    claim(popup);
    play(kPayDelay + kFrame);
    EXPECT_EQ(store().getInt("task_target_index", 1), 3) << c.what;
    EXPECT_EQ(store().getInt("coin", 0), 10) << c.what;
    play(3.2);
    EXPECT_FALSE(LevelScene::rewarding) << c.what;
    EXPECT_EQ(child(popup, "task_layer"), nullptr) << c.what;
    EXPECT_EQ(popup->progressText->getString(), "0/40") << c.what;
    if (c.button) {
      EXPECT_EQ(shown("task_guang"), !c.map) << c.what;
    }
    kill();
  }
}

// The claim button grows on its own clock (0.3 s, the 1 s "Button_ok" takes to shrink, 0.2 s, then 1 s), so it
// comes and takes the tap without "Button_ok" too; with it, "Button_ok" is hidden while the chest runs.
TEST_F(TaskChest, TheClaimButtonGrowsWithOrWithoutThePlayButton) {
  struct Case {
    const char* what;
    bool playButton;
  };
  const Case cases[] = {{"with \"Button_ok\"", true}, {"without \"Button_ok\"", false}};
  for (const Case& c : cases) {
    if (c.playButton) {
      dropLayout();
    } else {
      writeLayout("\"name\": \"Button_ok\"", "\"name\": \"Button_other\"");
    }
    TaskLayer* popup = complete(1, 20);
    ASSERT_NE(popup, nullptr) << c.what;
    EXPECT_EQ(popup->playButton != nullptr, c.playButton) << c.what;
    play(1.3 + kFrame);
    if (c.playButton) {
      EXPECT_FALSE(popup->playButton->isVisible()) << c.what;
    }
    EXPECT_FLOAT_EQ(popup->chestClaimButton->getScale(), 0.0f) << c.what << ": it waits 0.2 s more";
    play(1.2);
    EXPECT_FLOAT_EQ(popup->chestClaimButton->getScale(), 1.0f) << c.what;
    if (c.playButton) {
      EXPECT_FALSE(popup->playButton->isVisible()) << c.what;
    }
    ASSERT_TRUE(popup->chestClaimButton->isTouchEnabled()) << c.what;
    popuptest::tapCentre(popup->chestClaimButton);
    play(kPayDelay + kFrame);
    EXPECT_EQ(store().getInt("task_target_index", 1), 2) << c.what;
    EXPECT_EQ(store().getInt("coin", 0), 50) << c.what;
    play(4);
    EXPECT_FALSE(LevelScene::rewarding) << c.what;
    if (c.playButton) {
      EXPECT_TRUE(popup->playButton->isVisible()) << c.what << ": back after the chest";
    }
    kill();
    store().setInt("coin", 0);
  }
}

}  // namespace
