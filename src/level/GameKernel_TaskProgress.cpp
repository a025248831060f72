// The daily task's progress at the final win: a panel drops to the screen's centre with the task's icon, bar and
// count, the icon collected in the level flies into it, the count climbs to what the level added (by 100, by 10,
// then by 1), and the panel leaves again. The amount collected is saved at the last count step. The count steps
// and when the panel is due are rules (level/OutcomeRules.h).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/AudioUtils.h"
#include "board/BoardLooks.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "engine/action_ease.h"
#include "engine/armature.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/progress.h"
#include "level/OutcomeRules.h"
#include "popups/meta/TaskModel.h"
#include "scenes/LevelScene.h"

namespace {

// Z-orders: the panel and the flying icon on the level layer; the icon, bar, label, tick and collect animation
// on the panel.
constexpr int kPanelZ = 500;
constexpr int kFlyingIconZ = 501;
constexpr int kPanelIconZ = 2;
constexpr int kBarZ = 1;
constexpr int kCountZ = 2;
constexpr int kCollectZ = 21;
// The panel's arrival and departure, seconds; the pause before the icon flies; the icon's flight.
constexpr float kArrive = 0.7f;
constexpr float kArrivedPause = 0.3f;
constexpr float kLeave = 0.6f;
constexpr float kIconFlight = 0.7f;
// Seconds between two count steps, and the panel's stay after the last one (less the steps' own time).
constexpr float kCountStep = 0.05f;
constexpr float kStayAfterCount = 0.9f;

// Names of the panel and its children.
const char* const kPanelName = "sp_task_target";
const char* const kIconName = "task_icon";
const char* const kBarName = "task_bar";
const char* const kCountName = "task_count";
const char* const kCollectName = "task_collect";

}  // namespace

bool GameKernel::playTaskProgress() {
  const DailyTask& task = dailyTask;
  const int collected = LevelScene::cur_task_num;
  if (!flow::taskProgressDue(level, task.taskIndex, taskColourSpawns, collected)) return false;
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  engine::Sprite* panel = engine::Sprite::create("task/getani/target22.png");
  if (panel == nullptr) {
    // Nothing to show it on; the amount collected is still kept.
    store.setInt(tasks::progressKey(task.taskIndex), task.taskProgress);
    return false;
  }
  const float w = visibleSize.width;
  const float h = visibleSize.height;
  const engine::Size ps = panel->getContentSize();
  const int shown = store.getInt(tasks::shownKey(task.taskIndex), 0);
  const std::string iconPicture = board::pictureName(tasks::kBarIconPicture, task.taskIndex);

  panel->setPosition(w / 2, h + 200);
  addChild(panel, kPanelZ, kPanelName);
  const engine::Vec2 iconAt(0.35f * ps.width - 100, ps.height / 2);
  if (engine::Sprite* icon = engine::Sprite::create(iconPicture)) {
    icon->setPosition(iconAt);
    panel->addChild(icon, kPanelIconZ, kIconName);
  }
  const engine::Vec2 barAt(ps.width / 2 - 80, ps.height / 2);
  if (engine::Sprite* back = engine::Sprite::create("task/jingdutia2.png")) {
    back->setPosition(barAt);
    panel->addChild(back);
  }
  if (engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create("task/jingdutiao.png"))) {
    bar->setType(engine::ProgressTimer::Type::Bar);
    bar->setPosition(barAt);
    bar->setPercentage(static_cast<float>(tasks::progressPercent(shown, task.taskTarget)));
    panel->addChild(bar, kBarZ, kBarName);
  }
  if (engine::Label* count = screenLabel(tasks::progressText(shown, task.taskTarget), 36, 3)) {
    count->setPosition(barAt);
    panel->addChild(count, kCountZ, kCountName);
  }

  // The icon flies from the board's task indicator; without one there is no flight, and the count still climbs.
  engine::Sprite* flying = task.taskIndicator != nullptr ? engine::Sprite::create(iconPicture) : nullptr;
  if (flying != nullptr) {
    const engine::Size is = task.taskIndicator->getContentSize();
    const engine::Size fs = flying->getContentSize();
    flying->setPosition(task.taskIndicator->getPosition() - engine::Vec2(is.width / 2, is.height / 2) +
                        engine::Vec2(0, fs.height / 2));
    addChild(flying, kFlyingIconZ);
    char plus[24];
    std::snprintf(plus, sizeof plus, "+%d", collected);
    if (engine::Label* label = screenLabel(plus, 42, 3)) {
      label->setPosition(fs.width + 40, fs.height / 2);
      flying->addChild(label);
    }
  }

  // The collect animation rises into the panel as the panel drops, and plays once it is in place.
  if (engine::Armature* collect = engine::Armature::create("shouliandonghua")) {
    collect->setPosition(0.73f * ps.width - 60, -400 - h);
    panel->addChild(collect, kCollectZ, kCollectName);
    collect->runAction(
        engine::Sequence::create({engine::EaseBackOut::create(engine::MoveTo::create(
                                      kArrive, engine::Vec2(0.73f * ps.width - 60, ps.height / 2))),
                                  engine::CallFunc::create([collect] { collect->getAnimation()->playWithIndex(0); })}));
  }
  panel->runAction(engine::EaseBackOut::create(engine::MoveBy::create(kArrive, engine::Vec2(0, -(h / 2 + 200)))));
  kernelplay::after(panel, 0.3f, [] { AudioUtils::playSound("music/popup.mp3"); });

  const engine::RefPtr<engine::Sprite> flyingIcon(flying);
  kernelplay::after(panel, kArrive + kArrivedPause, [this, panel, flyingIcon, iconAt] {
    if (!flyingIcon) return;
    const engine::Vec2 to = convertToNodeSpace(panel->convertToWorldSpace(iconAt));
    flyingIcon->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::EaseBackOut::create(engine::JumpTo::create(kIconFlight, to, 50, 1)),
              engine::Sequence::create({engine::ScaleTo::create(0.05f, 2.0f), engine::ScaleTo::create(0.65f, 1.0f)})}),
         engine::RemoveSelf::create()}));
  });
  // The count climbs once the icon has arrived, all steps timed from the panel's start.
  const float countFrom = kArrive + kArrivedPause + kIconFlight;
  kernelplay::after(panel, countFrom, [] { AudioUtils::playSound("music/clear.mp3"); });
  const std::vector<int> steps = flow::taskCountSteps(collected);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const int count = shown + steps[k];
    const bool last = k + 1 == steps.size();
    const int step = static_cast<int>(k);
    kernelplay::after(panel, countFrom + static_cast<float>(k) * kCountStep,
                      [this, panel, count, last, step] { showTaskCount(panel, count, last, step); });
  }
  return true;
}

void GameKernel::showTaskCount(engine::Node* panel, int count, bool last, int step) {
  const DailyTask& task = dailyTask;
  if (auto* bar = panel->getChildByName<engine::ProgressTimer>(kBarName)) {
    bar->setPercentage(static_cast<float>(tasks::progressPercent(count, task.taskTarget)));
  }
  if (auto* label = panel->getChildByName<engine::Label>(kCountName))
    label->setString(tasks::progressText(count, task.taskTarget));
  if (!last) return;
  if (task.taskProgress == task.taskTarget) kernelplay::playTaskTick(panel->getChildByName(kIconName));
  engine::KeyValueStore::instance().setInt(tasks::progressKey(task.taskIndex), task.taskProgress);

  const float stay = std::max(0.0f, kStayAfterCount - kCountStep * static_cast<float>(step));
  const float h = visibleSize.height;
  kernelplay::after(panel, stay, [panel, h] {
    AudioUtils::playSound("music/popup.mp3");
    if (engine::Node* collect = panel->getChildByName(kCollectName)) {
      const engine::Vec2 to(collect->getPositionX(), h + 700);
      collect->runAction(engine::Sequence::create(
          {engine::EaseBackIn::create(engine::MoveTo::create(kLeave, to)), engine::RemoveSelf::create()}));
    }
    panel->runAction(engine::Sequence::create(
        {engine::EaseBackIn::create(engine::MoveBy::create(kLeave, engine::Vec2(0, -(h / 2 + 400)))),
         engine::RemoveSelf::create()}));
  });
}
