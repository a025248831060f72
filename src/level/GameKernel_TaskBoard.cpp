// The daily task's board on the level screen: the task's icon, its progress as "collected/goal" and a bar, and a
// tick once the goal is reached. The goal comes from the reward table (popups/meta/RewardTable.h), the progress
// from the store. A task without a usable goal (no table, no entry, a goal that is no whole number or below 1)
// gets no icon, label or bar, and its board stays hidden: nothing is collected for it in this level.
#include <string>

#include "board/BoardLooks.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "level/OutcomeRules.h"
#include "level/ScreenRules.h"
#include "popups/meta/RewardTable.h"
#include "popups/meta/TaskModel.h"

namespace {

constexpr int kTaskContentZ = 2;
constexpr int kTaskBarZ = 1;

// The goal of the current task `task` (1..8); 0 when the reward table gives none (logged there).
int usableGoal(int task) {
  int goal = 0;
  return rewards::readTaskGoal(task, &goal) ? goal : 0;
}

}  // namespace

void GameKernel::initTaskBoard() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  DailyTask& task = dailyTask;
  // The index was read as the level record was copied.
  const bool active = tasks::isTaskIndex(task.taskIndex);
  const int needed = active ? usableGoal(task.taskIndex) : 0;
  const int stored = active ? store.getInt(tasks::progressKey(task.taskIndex), 0) : 0;
  const flow::TaskBoardContent content = flow::taskBoardContent(task.taskIndex, needed, stored);
  if (active && !content.built) engine::log("GameKernel: task %d has no usable goal; no task board", task.taskIndex);

  engine::Node* taskBoard = task.taskIndicator;
  if (content.built && taskBoard != nullptr) {
    task.taskTarget = needed;
    task.taskProgress = content.progress;
    store.setInt(tasks::shownKey(task.taskIndex), content.progress);
    const engine::Size size = taskBoard->getContentSize();
    const engine::Vec2 middle(size.width / 2 + 15, size.height / 2);
    engine::Sprite* icon = board::spriteOrEmpty(board::pictureName(tasks::kBarIconPicture, task.taskIndex));
    icon->setPosition(0, size.height / 2);
    taskBoard->addChild(icon, kTaskContentZ, "task_game_yuansu");
    if (engine::Label* label = screenLabel(tasks::progressText(task.taskProgress, needed), 20, 3)) {
      label->setPosition(middle);
      taskBoard->addChild(label, kTaskContentZ);
      task.taskLabel = label;
    }
    engine::Sprite* barBack = board::spriteOrEmpty("game/jingdutiao.png");
    barBack->setPosition(middle);
    taskBoard->addChild(barBack);
    if (engine::ProgressTimer* bar = engine::ProgressTimer::create(board::spriteOrEmpty("game/jingtudiao_.png"))) {
      bar->setType(engine::ProgressTimer::Type::Bar);
      bar->setPosition(middle);
      bar->setPercentage(content.percent);
      taskBoard->addChild(bar, kTaskBarZ);
      task.taskBar = bar;
    }
    if (content.done) kernelplay::playTaskTick(icon);
  }
  if (taskBoard != nullptr) {
    const tasks::TaskLevel played = tasks::taskLevel();
    taskBoard->setVisible(flow::taskBoardVisible(content.built, played.number, taskColourSpawns, played.stars,
                                                 store.getInt("maxlevel", 1)));
  }
}
