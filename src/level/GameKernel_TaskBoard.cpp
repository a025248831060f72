// The daily task's board on the level screen: the task's icon, its progress as "collected/goal" and a bar, and a
// tick once the goal is reached. The goal comes from the task list "renwu.xml" (entry "task_<n>", integer
// "r_target"), the progress from the store. A task without a usable goal (no list, no entry, a goal of 0 or
// less) gets no icon, label or bar, and its board stays hidden: nothing is collected for it in this level.
#include <string>

#include "app/DataManager.h"
#include "board/BoardLooks.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "board/LevelStartRules.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/plist.h"
#include "engine/value.h"
#include "level/OutcomeRules.h"
#include "level/ScreenRules.h"

namespace {

constexpr const char* kTaskList = "renwu.xml";
constexpr int kTaskContentZ = 2;
constexpr int kTaskBarZ = 1;

// The goal of task `task` in the task list; 0 (logged) when the list or its entry is missing.
int taskGoal(int task) {
  engine::Value list;
  if (!engine::readPlist(kTaskList, list)) return 0;
  const std::string entry = board::pictureName("task_%d", task);
  if (!list[entry].has("r_target")) {
    engine::log("GameKernel: %s has no \"r_target\" for %s", kTaskList, entry.c_str());
    return 0;
  }
  return list[entry]["r_target"].asInt();
}

}  // namespace

void GameKernel::initTaskBoard() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  DailyTask& task = dailyTask;
  task.taskIndex = board::clampTaskIndex(store.getInt("task_target_index", 1));
  const bool active = task.taskIndex <= flow::kLastShownTask;
  const int needed = active ? taskGoal(task.taskIndex) : 0;
  const flow::TaskBoardContent content =
      flow::taskBoardContent(task.taskIndex, needed, store.getInt(flow::taskKey(task.taskIndex), 0));
  if (active && !content.built)
    engine::log("GameKernel: task %d has no goal (%d); no task board", task.taskIndex, needed);

  engine::Node* taskBoard = task.taskIndicator;
  if (content.built && taskBoard != nullptr) {
    task.taskTarget = needed;
    task.taskProgress = content.progress;
    store.setInt(flow::shownTaskKey(task.taskIndex), content.progress);
    const engine::Size size = taskBoard->getContentSize();
    const engine::Vec2 middle(size.width / 2 + 15, size.height / 2);
    engine::Sprite* icon = board::spriteOrEmpty(board::pictureName("task/yuansu%d_2.png", task.taskIndex));
    icon->setPosition(0, size.height / 2);
    taskBoard->addChild(icon, kTaskContentZ, "task_game_yuansu");
    if (engine::Label* label = screenLabel(flow::taskCountText(task.taskProgress, needed), 20, 3)) {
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
    taskBoard->setVisible(flow::taskBoardVisible(content.built, level, taskColourSpawns,
                                                 DataManager::getInstance()->getStarLv(level),
                                                 store.getInt("maxlevel", 1)));
  }
}
