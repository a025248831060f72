// The ways into the event map: the level map's event icon (behind the curtain, forgetting the free retry used, the
// icon staying off), the settings popup's exit from an event level (behind the curtain with its interstitial, the
// free retry kept) and the opener of a step that runs behind a curtain already closed (the lost event level), which
// replaces the scene at once.
#include <gtest/gtest.h>

#include <string>

#include "EventMapWorld.h"
#include "JavaVm.h"
#include "app/SDKUtil.h"
#include "app/TimeRecorder.h"
#include "engine/director.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/SetLayer.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"
#include "scenes/StartScene.h"

namespace {

using carnivaltest::EventMapWorld;

class EventMapWaysIn : public EventMapWorld {
 protected:

  static bool hasCall(const std::string& calls, const std::string& call) { return times(calls, call) > 0; }
};

TEST_F(EventMapWaysIn, TheMapsEventIconLeavesBehindTheCurtainAndForgetsTheFreeRetry) {
  store().setInt("maxlevel", 50);
  store().setInt(carnivalrules::kTicketKey, 3);
  // No first-show or automatic popup on this visit.
  store().setBool("vision-2.9.6", false);
  store().setBool("task_frist_tip", true);
  store().setBool("first-jiannianhua", false);
  store().setInt("Daily_Reward_Last_Date", TimeRecorder::today());
  store().setInt("Vip_Reward_Last_Date", TimeRecorder::today());
  SDKUtil::getInstance()->networkDate = TimeRecorder::today();
  SDKUtil::getInstance()->updateShown = true;
  LevelScene::managelayer = 0;
  engine::Director::instance().replaceScene(LevelScene::createScene());
  play(kFrame);
  LevelScene* levelMap = LevelScene::myLevelScene;
  ASSERT_NE(levelMap, nullptr);
  play(1.0);  // the icon has grown in
  auto* icon = levelMap->getChildByName<engine::ui::Button>("jiannianhua");
  ASSERT_NE(icon, nullptr);
  ASSERT_TRUE(icon->isVisible());
  Carnival::m_isfree = true;
  testjvm::takeCalls();
  levelpopups::forget();

  ASSERT_TRUE(tap(icon));
  EXPECT_FALSE(icon->isTouchEnabled()) << "the icon stays off while the map leaves";
  EXPECT_EQ(levelpopups::wanted(), "carnival:-");
  EXPECT_EQ(curtains(), 1);
  EXPECT_TRUE(hasCall(testjvm::takeCalls(), "hideBanner(0)"));
  EXPECT_TRUE(Carnival::m_isfree) << "cleared in the curtain's step";
  play(kCurtain);
  EXPECT_EQ(runningLayer(), "Carnival");
  EXPECT_FALSE(Carnival::m_isfree);
  EXPECT_EQ(LevelScene::myLevelScene, nullptr);
  EXPECT_EQ(GameScene::g_sceneType, GameScene::kEventLevel);
  Carnival* event = eventMap();
  ASSERT_NE(event, nullptr);
  EXPECT_TRUE(event->ui.play->isVisible());
  EXPECT_EQ(event->ui.tickets->getString(), "x3");
}

TEST_F(EventMapWaysIn, TheSettingsExitOfAnEventLevelLeavesForTheRetryAndKeepsTheFreeRetry) {
  inRun(4);
  Carnival::m_isfree = true;
  GameScene* level = showLevelScene();
  GameScene::g_sceneType = GameScene::kEventLevel;
  ASSERT_TRUE(metapopups::openSettings(level));
  auto* popup = dynamic_cast<SetLayer*>(level->getChildByTag(PopupTag::kSettings));
  ASSERT_NE(popup, nullptr);
  play(1.0);
  testjvm::takeCalls();
  ASSERT_TRUE(tap(popup->exitButton));
  const std::string calls = testjvm::takeCalls();
  EXPECT_TRUE(hasCall(calls, "hideBanner(1)")) << calls;
  EXPECT_TRUE(hasCall(calls, "showInters(3)")) << calls;
  EXPECT_EQ(curtains(), 1);
  play(kCurtain);
  EXPECT_EQ(runningLayer(), "Carnival");
  EXPECT_TRUE(Carnival::m_isfree);
  EXPECT_EQ(GameScene::vorpleScene, nullptr);
  Carnival* event = eventMap();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->progress.count, 4);
  EXPECT_EQ(picture(event->ui.play), "jiannianhua/shouye/retry200.png");
}

TEST_F(EventMapWaysIn, TheLostLevelsStepReplacesTheSceneAtOnceWithoutASecondCurtain) {
  inRun(2);
  showLevelScene();
  GameScene::g_sceneType = GameScene::kEventLevel;
  levelpopups::forget();
  levelpopups::showEventMap();
  EXPECT_EQ(levelpopups::lastOpened(), "carnival");
  EXPECT_EQ(curtains(), 0) << "the lost level's own curtain covers the change";
  play(kFrame);
  EXPECT_EQ(runningLayer(), "Carnival");
  EXPECT_EQ(curtains(), 1) << "only the event map's opening curtain";
  play(1.1);
  EXPECT_EQ(curtains(), 0);
  EXPECT_EQ(runningLayer(), "Carnival");
  EXPECT_EQ(eventMap()->progress.count, 2);
}

}  // namespace
