// The result popups' top bar on a bare popup: the task bar only for a current task (index 1..8) above level 5, its
// place, icon, chest and "progress/goal" label, the complete-task mark only when asked for, no bar (progress 0,
// goal 999) when the table has no goal for the task; the coin bar's place, icon, plus sign and count, the
// "maxlevel" 7/8 rule, its tap that opens the coin shop until the popup settles; both bars on a narrow window.
#include <gtest/gtest.h>

#include <string>

#include "AppWorld.h"
#include "PopupTestWorld.h"
#include "app/BaseLayer.h"
#include "app/PropSystem.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/glview.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"
#include "popups/level/ResultTopBar.h"
#include "popups/meta/TaskModel.h"
#include "scenes/LevelScene.h"

namespace {

// The bar picture's size, from which the expected places are worked out: the centre's height is
// 1280 - 70 * 1.5 = 1175, and things on the bar are placed from its lower left corner.
constexpr float kBarWidth = 230;  // "level/top_tiao.png"
constexpr float kBarHeight = 70;

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

// Fixture for bars built without a result popup around them. A test sets the wallet or "maxlevel"
// if it needs them, calls build(), and then reads the returned Bars or taps their nodes.
class ResultBar : public AppWorld {
 protected:
  void SetUp() override {
    AppWorld::SetUp();
    // Makes the save folder a source of assets, so that a test can write a task table of its own
    // there and have the bars read it.
    popuptest::useAssets({save.path()});
    levelpopups::forget();
  }

  // A bare popup on the running scene with the bars of level `level` and task `task` at `progress`.
  resultbar::Bars build(int level, int task, int progress, bool markComplete = false) {
    // Level, task and progress reach the bars through the static level and the store, not through
    // arguments, so all three must be set before resultbar::build runs.
    LevelScene::curLevel = level;
    store().setInt("task_target_index", task);
    store().setInt(tasks::progressKey(task), progress);
    popup = engine::createWith<BaseLayer>();
    engine::Director::instance().getRunningScene()->addChild(popup);
    return resultbar::build(popup, markComplete);
  }
  static void tap(const engine::Node* node) { popuptest::tapCentre(node); }

  // Each build() overwrites this pointer, and the earlier popup stays on the running scene unless
  // the test removes it first.
  BaseLayer* popup = nullptr;
};

TEST_F(ResultBar, TheTaskBarShowsOnlyForACurrentTaskAboveLevel5) {
  const struct {
    int index, level;
    // The limits are tested from both sides: level 6 shows the bar and 5 doesn't, index 8 shows it
    // and 9 doesn't. Zero and negative indices mean no current task, however high the level.
    bool shows;
  } cases[] = {{1, 6, true}, {8, 6, true}, {3, 1751, true}, {1, 5, false}, {9, 40, false},
               {10, 40, false}, {0, 40, false}, {-2, 40, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(resultbar::showsTaskBar(c.index, c.level), c.shows) << c.index << " at level " << c.level;
  }
  // Built: no bar, and the "never reached" pair the popups decide by.
  for (const auto& c : {cases[3], cases[4]}) {
    const resultbar::Bars bars = build(c.level, c.index, 4);
    EXPECT_EQ(bars.taskBar, nullptr) << c.index;
    // The stored progress is 4, but without a bar it is reported as 0 against a goal of 999, so a
    // comparison of the two can't take the task for complete.
    EXPECT_EQ(bars.taskProgress, 0);
    EXPECT_EQ(bars.taskGoal, resultbar::kNoTaskGoal);
    EXPECT_NE(bars.coinBar, nullptr) << "the coin bar shows whatever the task";
  }
}

TEST_F(ResultBar, TheTaskBarHoldsItsIconChestAndProgressOfTheGoal) {
  store().setInt("maxlevel", 30);
  const resultbar::Bars bars = build(30, 3, 12);
  ASSERT_NE(bars.taskBar, nullptr);
  EXPECT_EQ(bars.taskBar->getParent(), popup);
  EXPECT_EQ(bars.taskBar->getLocalZOrder(), 10);
  EXPECT_EQ(bars.taskBar->normalPicture(), "level/top_tiao.png");
  EXPECT_EQ(bars.taskBar->pressedPicture(), "level/top_tiao.png");
  // 230 / 1.5 is about 153.3 from the left edge of the window.
  EXPECT_FLOAT_EQ(bars.taskBar->getPositionX(), kBarWidth / 1.5f);
  EXPECT_FLOAT_EQ(bars.taskBar->getPositionY(), 1280 - kBarHeight * 1.5f);
  EXPECT_EQ(bars.taskProgress, 12);
  EXPECT_EQ(bars.taskGoal, 40) << "task_3's r_target";

  ASSERT_NE(bars.taskIcon, nullptr) << "the icon is there even when no loaded sheet holds it";
  EXPECT_EQ(bars.taskIcon->pictureName(), "task/yuansu3_2.png");
  // Positions here are local to the bar: the icon is centred on its left edge and the chest on its
  // right edge, at x = 230.
  EXPECT_FLOAT_EQ(bars.taskIcon->getPositionX(), 0);
  EXPECT_FLOAT_EQ(bars.taskIcon->getPositionY(), kBarHeight / 2 + 5);
  const auto* chest = bars.taskBar->getChildByName<engine::Sprite>("xiangzi");
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->getLocalZOrder(), 2);
  EXPECT_FLOAT_EQ(chest->getPositionX(), kBarWidth);
  EXPECT_FLOAT_EQ(chest->getPositionY(), kBarHeight / 2);
  ASSERT_NE(bars.taskLabel, nullptr);
  EXPECT_EQ(bars.taskLabel->getString(), "12/40");
  EXPECT_EQ(bars.taskLabel->getLocalZOrder(), 10);
  const engine::Color4B colour = bars.taskLabel->getTextColor();
  EXPECT_EQ(colour.r, 152);
  EXPECT_EQ(colour.g, 26);
  EXPECT_EQ(colour.b, 29);
  EXPECT_TRUE(bars.taskIcon->getChildren().empty()) << "no mark below the goal";
}

TEST_F(ResultBar, TheCompleteTaskIsMarkedOnlyWhenAsked) {
  const struct {
    int progress;
    bool mark;
    // The mark needs both conditions: 40 of 40 without being asked for gives none, and neither
    // does 39 of 40 when asked for.
    bool marked;
  } cases[] = {{40, true, true}, {40, false, false}, {39, true, false}};
  for (const auto& c : cases) {
    const resultbar::Bars bars = build(30, 3, c.progress, c.mark);
    ASSERT_NE(bars.taskIcon, nullptr);
    // The mark is looked up as the icon's first child. With no child the pointer is null, the cast
    // below gives null too, and the row counts as unmarked.
    const engine::Node* mark = bars.taskIcon->getChildren().empty() ? nullptr : bars.taskIcon->getChildren().front();
    EXPECT_EQ(dynamic_cast<const engine::Armature*>(mark) != nullptr, c.marked) << c.progress << " " << c.mark;
    if (mark != nullptr) {
      EXPECT_EQ(mark->getLocalZOrder(), 10);
      // Three quarters across and one quarter up: the lower right part of the icon.
      EXPECT_FLOAT_EQ(mark->getPositionX(), bars.taskIcon->getContentSize().width * 0.75f);
      EXPECT_FLOAT_EQ(mark->getPositionY(), bars.taskIcon->getContentSize().height * 0.25f);
    }
    popup->removeFromParent();
  }
}

TEST_F(ResultBar, ATaskWithoutAGoalInTheTableGivesNoTaskBar) {
  // This table covers both kinds of gap: task 2 has no entry at all, and task 3 has an entry with
  // a reward but no r_target.
  save.write("renwu.xml",
             "<plist version=\"1.0\"><dict>"
             "<key>task_1</key><dict><key>r_target</key><integer>10</integer></dict>"
             "<key>task_3</key><dict><key>r_coin</key><integer>10</integer></dict>"
             "</dict></plist>\n");
  for (int task : {2, 3}) {  // no entry; an entry without a goal
    const resultbar::Bars bars = build(30, task, 6);
    EXPECT_EQ(bars.taskBar, nullptr) << task;
    EXPECT_EQ(bars.taskLabel, nullptr) << task;
    EXPECT_EQ(bars.taskProgress, 0) << task;
    EXPECT_EQ(bars.taskGoal, resultbar::kNoTaskGoal) << task;
    EXPECT_NE(bars.coinBar, nullptr) << task;
  }
  // The control case: task 1 has a goal in the same table, so its "6/10" shows that the file was
  // read and that the bars above were missing because of the gaps.
  const resultbar::Bars bars = build(30, 1, 6);
  ASSERT_NE(bars.taskLabel, nullptr);
  EXPECT_EQ(bars.taskLabel->getString(), "6/10");
}

TEST_F(ResultBar, TheCoinBarOpensTheShopFromMaxLevel8UntilThePopupSettles) {
  PropSystem::getInstance()->coin = 345;
  const struct {
    int maxLevel;
    bool opens;
    const char* sign;
  } cases[] = {{1, false, "level/add_hui.png"}, {7, false, "level/add_hui.png"}, {8, true, "level/add.png"},
               {40, true, "level/add.png"}};
  for (const auto& c : cases) {
    store().setInt("maxlevel", c.maxLevel);
    // Level 3 is too low for a task bar, so the coin bar is checked on its own; its "maxlevel"
    // rule doesn't depend on the level being played.
    const resultbar::Bars bars = build(3, 1, 0);
    ASSERT_NE(bars.coinBar, nullptr);
    EXPECT_EQ(bars.coinBar->getLocalZOrder(), 10);
    EXPECT_FLOAT_EQ(bars.coinBar->getPositionX(), 720 - 170);
    EXPECT_FLOAT_EQ(bars.coinBar->getPositionY(), 1280 - kBarHeight * 1.5f);
    ASSERT_NE(bars.coinLabel, nullptr);
    EXPECT_EQ(bars.coinLabel->getString(), "345");
    EXPECT_EQ(bars.shownCoins, 345);
    const auto* coin = bars.coinBar->getChildByName<engine::Sprite>("sp_jinbi");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getLocalZOrder(), 1);
    // A float division, 70 / 96, about 0.73: the coin is scaled in proportion to the bar's height.
    EXPECT_FLOAT_EQ(coin->getScale(), kBarHeight / 96);
    EXPECT_FLOAT_EQ(coin->getPositionX(), 0);
    const auto* sign = bars.coinBar->getChildByName<engine::Sprite>("add");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->pictureName(), c.sign) << c.maxLevel;
    EXPECT_FLOAT_EQ(sign->getPositionX(), kBarWidth - 26);
    EXPECT_FLOAT_EQ(sign->getPositionY(), kBarHeight / 2 - 2);
    EXPECT_EQ(bars.coinBar->isTouchEnabled(), c.opens) << c.maxLevel;

    // Cleared before each of the two taps; otherwise the "shop" of the first would still be there
    // when the second, on the settled popup, is expected to open nothing.
    levelpopups::forget();
    tap(bars.coinBar);
    EXPECT_EQ(levelpopups::lastOpened(), c.opens ? "shop" : "") << c.maxLevel;
    levelpopups::forget();
    popup->settle();
    tap(bars.coinBar);
    EXPECT_EQ(levelpopups::lastOpened(), "") << c.maxLevel << ": settled, the bar is off";
    // Each round puts its bar in the same place, so the old popup is taken away before the next
    // one is built and tapped.
    popup->removeFromParent();
  }
}

TEST_F(ResultBar, ANarrowWindowShrinksBothBarsTowardsTheirEdges) {
  engine::GLView* view = engine::GLView::create("narrow");
  // Frame and design size are both 600 by 1280, so the visible width is 600 and the height stays
  // at the full 1280. The view has to be in place before build() works out the positions.
  view->setFrameSize(600, 1280);
  view->setDesignResolutionSize(600, 1280, engine::ResolutionPolicy::FixedHeight);
  engine::Director::instance().setOpenGLView(view);
  const resultbar::Bars bars = build(30, 2, 1);
  ASSERT_NE(bars.taskBar, nullptr);
  // The scale is the window's width over the full design width: 600 / 720, about 0.83. The task
  // bar's distance from the left shrinks with it, from about 153.3 to 127.8.
  const float k = 600.0f / 720;
  EXPECT_FLOAT_EQ(bars.taskBar->getScale(), k);
  EXPECT_FLOAT_EQ(bars.taskBar->getPositionX(), kBarWidth / 1.5f * k);
  EXPECT_FLOAT_EQ(bars.coinBar->getScale(), k);
  const float x = 600 - 170;
  // The coin bar moves towards the right edge: x starts at 430, and 170 * (1 - 0.8333) adds about
  // 28.3, giving 458.3. The distance to the edge is then about 141.7, which is 170 times the
  // scale.
  EXPECT_FLOAT_EQ(bars.coinBar->getPositionX(), x + (600 - x) * (1 - k));
  EXPECT_FLOAT_EQ(bars.coinBar->getPositionY(), 1280 - kBarHeight * 1.5f) << "heights stay";
}

}  // namespace
