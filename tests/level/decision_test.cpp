// The win and loss decision on the controller, on the virtual clock: play going on, the loss of a targets and of
// a versus level and its hand-off to the offers, the final win's latch and hand-off to the win presentation, and
// the task progress that the final win shows first.
#include <gtest/gtest.h>

#include <string>

#include "../board/BoardFixture.h"
#include "engine/audio.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/progress.h"
#include "engine/sprite.h"
#include "scenes/LevelScene.h"

namespace {

// A small board without a special.
const char* const kPlain =
    ".1 .2 .3 .4\n"
    ".3 .4 .1 .2\n"
    ".1 .2 .3 .4\n";

class Decision : public boardtest::BoardFixture {
 protected:
  // The controller of kPlain for `level`, with input on and one open target.
  GameKernel* open(int level = 970) {
    k = openText(kPlain, level);
    if (k == nullptr) return nullptr;
    k->inputEnabled = true;
    k->targetPanel.remainingTargets[0] = 4;
    engine::AudioEngine::clearCalls();
    return k;
  }
  // The controller of kPlain for `level` played as a versus level with a goal of 27 cells.
  GameKernel* openVersus(int level) {
    boardtest::RecordText versus;
    versus.mode = "2";
    versus.move = "27";
    setRecord(level, versus);
    return open(level);
  }

  GameKernel* k = nullptr;
};

TEST_F(Decision, AnOpenTargetPlaysOnWhileAMoveIsLeftAndThenLoses) {
  ASSERT_NE(open(), nullptr);
  k->movesLeft = 1;
  EXPECT_FALSE(k->checkGame());
  EXPECT_TRUE(k->inputEnabled);
  EXPECT_EQ(k->outcome, GameKernel::Outcome::None);
  EXPECT_FALSE(k->firstFail3Times());

  k->movesLeft = 0;
  EXPECT_TRUE(k->checkGame());
  EXPECT_TRUE(logged("----- you are Lose ! -------"));
  EXPECT_FALSE(k->inputEnabled);
  EXPECT_EQ(k->outcome, GameKernel::Outcome::Lost);
  EXPECT_FALSE(k->levelEnded) << "a loss is no latch: the offers may give moves";
  play(0.48);
  EXPECT_FALSE(k->outcomeHandedOn);
  EXPECT_FALSE(logged("video offer"));
  play(0.04);
  EXPECT_TRUE(k->outcomeHandedOn);
  EXPECT_TRUE(logged("GameKernel: video offer at 0 moves left (video ready)"));
}

TEST_F(Decision, VersusIsDecidedByCellsAndALossWithMovesLeftReachesTheOffers) {
  ASSERT_NE(openVersus(971), nullptr);
  ASSERT_EQ(k->goal, 27);
  k->movesLeft = 0;
  k->pk2Cells = 26;
  k->pk1Cells = 26;
  EXPECT_FALSE(k->checkGame()) << "moves play no part in a versus level";

  k->movesLeft = 6;
  k->pk1Cells = 27;
  EXPECT_TRUE(k->checkGame());
  EXPECT_EQ(k->outcome, GameKernel::Outcome::Lost);
  EXPECT_FALSE(k->inputEnabled);
  play(0.52);
  EXPECT_TRUE(k->outcomeHandedOn) << "the versus loss is handed on like any other";
  EXPECT_TRUE(logged("GameKernel: video offer at 6 moves left"));
  EXPECT_TRUE(logged("GameKernel: level 971 lost with 6 moves left; the offers follow"));
}

TEST_F(Decision, VersusTieIsThePlayersWin) {
  ASSERT_NE(openVersus(972), nullptr);
  k->pk2Cells = 27;
  k->pk1Cells = 30;
  EXPECT_TRUE(k->checkGame());
  EXPECT_EQ(k->outcome, GameKernel::Outcome::Won);
  EXPECT_FALSE(k->inputEnabled);
  EXPECT_FALSE(logged("you are Lose"));
  int flashes = 0;
  for (const engine::AudioCall& call : engine::AudioEngine::calls()) flashes += call.path == "music/pk_win.mp3";
  EXPECT_EQ(flashes, 1) << "the versus celebration starts";
}

TEST_F(Decision, TheFinalWinLatchesAndHandsOnAfterASecond) {
  ASSERT_NE(open(5), nullptr);  // below level 6: no task progress
  k->targetPanel.remainingTargets.fill(0);
  k->movesLeft = -1;  // the end bonus has spent the moves and no special is left
  EXPECT_TRUE(k->checkGame());
  EXPECT_TRUE(k->levelEnded);
  EXPECT_FALSE(k->inputEnabled);
  EXPECT_EQ(k->outcome, GameKernel::Outcome::Won);
  play(0.98);
  EXPECT_FALSE(logged("GameKernel: level 5 won"));
  EXPECT_FALSE(k->outcomeHandedOn);
  play(0.04);
  EXPECT_EQ(timesLogged("GameKernel: level 5 won, 0 stars, score 0"), 1);
  EXPECT_TRUE(k->outcomeHandedOn);

  // Latched: later decisions answer at once and start nothing, whatever the board says now.
  k->targetPanel.remainingTargets[0] = 3;
  k->movesLeft = 0;
  EXPECT_TRUE(k->checkGame());
  play(2);
  EXPECT_EQ(timesLogged("GameKernel: level 5 won"), 1);
  EXPECT_FALSE(logged("you are Lose"));
  EXPECT_EQ(k->outcome, GameKernel::Outcome::Won);
}

class TaskProgress : public Decision {
 protected:
  // Level 970 with task 2 at `shown` before the level and `collected` items gained in it.
  void withTask(int shown, int collected, int target) {
    ASSERT_NE(open(), nullptr);
    engine::KeyValueStore::instance().setInt("old_task_2_target", shown);
    k->dailyTask.taskIndex = 2;
    k->dailyTask.taskTarget = target;
    k->dailyTask.taskProgress = shown + collected;
    k->taskColourSpawns = true;
    LevelScene::cur_task_num = collected;
  }
  // Won for good: the targets met and the end bonus over.
  void win() {
    k->targetPanel.remainingTargets.fill(0);
    k->movesLeft = -1;
    ASSERT_TRUE(k->checkGame());
  }
  engine::Node* panel() const { return k->getChildByName("sp_task_target"); }
  std::string count() const {
    const auto* label = panel() != nullptr ? panel()->getChildByName<engine::Label>("task_count") : nullptr;
    return label != nullptr ? label->getString() : "";
  }
  float bar() const {
    const auto* p = panel() != nullptr ? panel()->getChildByName<engine::ProgressTimer>("task_bar") : nullptr;
    return p != nullptr ? p->getPercentage() : -1.0f;
  }
};

TEST_F(TaskProgress, PanelDropsCountClimbsKeyIsSavedAndTheWinWaitsFourSeconds) {
  withTask(5, 25, 60);
  win();
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(panel()->getLocalZOrder(), 500);
  EXPECT_EQ(panel()->getPosition(), engine::Vec2(360, 1480));
  EXPECT_EQ(count(), "5/60");
  EXPECT_FLOAT_EQ(bar(), 8.0f) << "5 x 100 / 60, whole";
  play(0.72);
  EXPECT_NEAR(panel()->getPositionY(), 640, 0.5) << "the panel reaches the screen's centre";

  // Count steps of 25: 10, 20, 21, ... 25 above the 5 shown, one every 0.05 s from 1.7 s.
  play(1.0);
  EXPECT_EQ(count(), "15/60");
  play(0.05);
  EXPECT_EQ(count(), "25/60");
  play(0.05);
  EXPECT_EQ(count(), "26/60");
  EXPECT_EQ(engine::KeyValueStore::instance().getInt("task_2_target", 0), 0) << "saved at the last step only";
  play(0.22);
  EXPECT_EQ(count(), "30/60");
  EXPECT_NEAR(bar(), 50.0f, 1e-4);
  EXPECT_EQ(engine::KeyValueStore::instance().getInt("task_2_target", 0), 30);
  play(1.2);
  EXPECT_EQ(panel(), nullptr) << "the panel has left";
  EXPECT_FALSE(logged("GameKernel: level 970 won"));
  play(0.8);
  EXPECT_TRUE(logged("GameKernel: level 970 won"));
}

TEST_F(TaskProgress, TheCollectedIconFliesFromTheIndicatorAndAMetTaskTicks) {
  withTask(57, 3, 60);
  engine::Sprite* indicator = engine::Sprite::create("task/yuansu2_2.png");
  ASSERT_NE(indicator, nullptr);
  const engine::Size size = indicator->getContentSize();
  indicator->setPosition(200, 1180);
  k->addChild(indicator, -1);
  k->dailyTask.taskIndicator = indicator;
  win();
  engine::Sprite* flying = nullptr;
  for (engine::Node* child : k->getChildren()) {
    if (child->getLocalZOrder() == 501) flying = dynamic_cast<engine::Sprite*>(child);
  }
  ASSERT_NE(flying, nullptr);
  EXPECT_EQ(flying->pictureName(), "task/yuansu2_2.png");
  EXPECT_EQ(flying->getPosition(), engine::Vec2(200 - size.width / 2, 1180 - size.height / 2 + size.height / 2));
  ASSERT_EQ(flying->getChildrenCount(), 1u);
  const auto* plus = dynamic_cast<const engine::Label*>(flying->getChildren().front());
  ASSERT_NE(plus, nullptr);
  EXPECT_EQ(plus->getString(), "+3");
  engine::Node* icon = panel()->getChildByName("task_icon");
  ASSERT_NE(icon, nullptr);
  play(1.6);
  EXPECT_EQ(flying->getParent(), k) << "still on its way";
  EXPECT_EQ(icon->getChildrenCount(), 0u);
  play(0.3);
  bool flown = true;
  for (engine::Node* child : k->getChildren()) flown = flown && child->getLocalZOrder() != 501;
  EXPECT_TRUE(flown) << "the icon goes when it arrives";
  EXPECT_EQ(count(), "60/60");
  EXPECT_EQ(icon->getChildrenCount(), 1u) << "the met task is ticked";
  k->dailyTask.taskIndicator = nullptr;
}

// The bar divides by a goal of at least 1 and stays within 0..100.
TEST_F(TaskProgress, AGoalOfZeroCountsAsOne) {
  withTask(0, 4, 0);
  win();
  EXPECT_EQ(bar(), 0.0f);
  EXPECT_EQ(count(), "0/0");
  play(2.0);
  EXPECT_EQ(bar(), 100.0f);
  EXPECT_EQ(count(), "4/0");
  play(2.1);
  EXPECT_TRUE(logged("GameKernel: level 970 won"));
}

}  // namespace
