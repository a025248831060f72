// The one popup or overlay the map opens by itself at set-up: the update notice, the version bonus, the task
// tutorial, the event intro, or the daily reward 1 s later; otherwise the win-streak catch-up. Whatever is opened
// sets what the automatic popups must honour for this visit: LevelScene::propshow, and firstShowPending while the
// daily reward waits. While the task reward animation runs nothing opens, and the catch-up waits for a visit that
// would have chosen nothing.
#include "scenes/LevelScene.h"

#include "app/SDKUtil.h"
#include "app/TimeRecorder.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/kvstore.h"
#include "engine/widgets.h"
#include "popups/meta/DailyRules.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/MapRules.h"

namespace {

constexpr float kDailyDelay = 1.0f;  // seconds after the set-up

}  // namespace

void LevelScene::chooseFirstShow() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  SDKUtil* bridge = SDKUtil::getInstance();
  maprules::FirstShowFacts facts;
  facts.updateAvailable = [bridge] { return bridge->isUpDate(); };
  facts.noticeShown = bridge->updateShown;
  facts.firstLaunch = bridge->isNewPlayer;
  facts.versionBonusDue = store.getBool("vision-2.9.6", true);
  facts.maxLevel = maxLevel;
  facts.taskTipSeen = store.getBool("task_frist_tip", false);
  facts.eventIntroDue = store.getBool("first-jiannianhua", true);
  facts.dailyTakenToday = TimeRecorder::isSameDate(dailyrules::kLastDateKey);
  facts.taskButtonShown = taskButton != nullptr && taskButton->isVisible();
  const engine::Node* eventIcon = getChildByName("jiannianhua");
  facts.eventIconShown = eventIcon != nullptr && eventIcon->isVisible();

  const maprules::FirstShow chosen = maprules::chooseFirstShow(facts);
  // Only the task reward animation, started by the task button's set-up, has set LevelScene::propshow by now: it
  // owns this visit's screen, so nothing opens; what would have opened still keeps the streak's catch-up away.
  const maprules::FirstShow opened = propshow ? maprules::FirstShow::None : chosen;
  switch (opened) {
    case maprules::FirstShow::UpdateNotice:
      bridge->updateShown = true;
      propshow = true;
      updatanewver();
      break;
    case maprules::FirstShow::VersionBonus:
      propshow = true;
      bounsupdate();
      break;
    case maprules::FirstShow::TaskTutorial:
      propshow = true;
      showtask();
      break;
    case maprules::FirstShow::EventIntro:
      propshow = true;
      popJnhLayer();
      break;
    case maprules::FirstShow::DailyReward:
      firstShowPending = true;
      runAction(engine::Sequence::create(engine::DelayTime::create(kDailyDelay),
                                         engine::CallFunc::create([this] { openDailyWhenClear(); })));
      break;
    case maprules::FirstShow::None:
      break;
  }
  const int streak = store.getInt("liansheng_level", 0);
  if (maprules::streakCatchUp(chosen, maxLevel, unlockNew, streak)) store.setInt("liansheng_now_level", streak);
}

void LevelScene::openDailyWhenClear() {
  firstShowPending = false;
  if (propshow || playNext) return;
  propshow = true;
  metapopups::openDaily(this);
}
