// The collection-task model; see TaskModel.h.
#include "popups/meta/TaskModel.h"

#include <algorithm>

#include "app/DataManager.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "scenes/LevelScene.h"

namespace tasks {

bool isTaskIndex(int index) { return index >= 1 && index <= kTaskCount; }

// The range check runs before the subtraction, so index 0 cannot wrap to a huge slot; task 3 reads
// slot 2, colour 7.
int taskElement(int task) { return isTaskIndex(task) ? taskElements[static_cast<std::size_t>(task - 1)] : 0; }

// shownKey builds on this text, so a changed format moves both keys away from values already
// stored.
std::string progressKey(int task) { return "task_" + std::to_string(task) + "_target"; }

std::string shownKey(int task) { return "old_" + progressKey(task); }

int shownTask(int index) { return std::clamp(index, 1, kTaskCount); }

int checkedIndex(int stored) { return std::clamp(stored, 1, kTasksOver); }

int storedIndex() {
  const int stored = engine::KeyValueStore::instance().getInt(kIndexKey, 1);
  const int index = checkedIndex(stored);
  // Only the returned value is corrected; the store keeps the bad number, so the next call logs it
  // again.
  if (index != stored) engine::log("tasks: %s %d is outside 1..%d; read as %d", kIndexKey, stored, kTasksOver, index);
  return index;
}

int progressPercent(int progress, int goal) {
  // Widened before multiplying, which could overflow an int; division truncates, so 299 of 300
  // gives 99.
  const long long whole = static_cast<long long>(progress) * 100 / std::max(goal, 1);
  return static_cast<int>(std::clamp(whole, 0LL, 100LL));
}

std::string progressText(int progress, int goal) { return std::to_string(progress) + "/" + std::to_string(goal); }

TaskLevel taskLevel() {
  TaskLevel played;
  played.number = LevelScene::curLevel;
  played.stars = DataManager::getInstance()->getStarLv(played.number);
  return played;
}

bool countsForTask(const CountView& view) {
  // The index check keeps a type 0 tile from matching the 0 that taskElement returns for indexes 9
  // and 10.
  return view.progress < view.goal && isTaskIndex(view.taskIndex) && view.type == taskElement(view.taskIndex) &&
         view.level >= kFirstCountingLevel && view.colourSpawns && !view.eventLevel && !view.bonusMode &&
         view.levelStars <= 0;
}

}  // namespace tasks
