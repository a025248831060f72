// The collection tasks: eight tasks taken one after another, each collecting candies of one colour over many
// levels. The colours, the store keys, the task index and the rule that decides whether a cleared candy counts.
#pragma once

#include <array>
#include <string>

namespace tasks {

constexpr int kTaskCount = 8;       // tasks 1..8
constexpr int kAllChestsPaid = 9;   // the index once the eighth chest is paid
constexpr int kTasksOver = 10;      // the index once the final chest is opened
constexpr int kFirstCountingLevel = 6;
constexpr const char* kIndexKey = "task_target_index";
// The icon of task %d on progress bars (a sheet frame, a printf pattern of the task number).
constexpr const char* kBarIconPicture = "task/yuansu%d_2.png";

// The candy colour (a tile colour 1..8) that task n collects, at n - 1.
constexpr std::array<int, kTaskCount> taskElements = {2, 8, 7, 4, 1, 5, 3, 6};

// The candy colour (1..8) task `task` collects; 0 outside 1..8.
int taskElement(int task);
// "task_<n>_target": the progress of task n. "old_task_<n>_target": the progress last shown on the map.
std::string progressKey(int task);
std::string shownKey(int task);
// The index as stored, brought into 1..10: below 1 reads 1, above 10 reads 10.
int checkedIndex(int stored);
// The stored task index (default 1) through checkedIndex; a value it had to bring into 1..10 is logged.
int storedIndex();
// True for an index whose task is current (1..8): its keys may be read and written.
bool isTaskIndex(int index);
// The task (1..8) an index shows: the index itself, 8 from 9 on (all chests paid, or tasks over), 1 below 1.
int shownTask(int index);

// The whole percent a bar shows for `progress` of `goal`: progress x 100 / goal, the goal taken as at least 1,
// the result within 0..100.
int progressPercent(int progress, int goal);
// The progress text of a bar: "<progress>/<goal>".
std::string progressText(int progress, int goal);

// The level a candy counts in: its number in the game flow (LevelScene::curLevel, 1751 in rank mode, whatever
// map level rank mode replays) and the stars DataManager holds for that number (none above 1750).
struct TaskLevel {
  int number = 0;
  int stars = 0;
};
TaskLevel taskLevel();

// What the counting rule looks at for one cleared candy.
struct CountView {
  int type = 0;          // the cleared tile's type
  int taskIndex = 0;     // the task index
  int goal = 0;          // the current task's goal
  int progress = 0;      // its in-level progress
  int level = 0;         // the level played
  int levelStars = 0;    // stars the level already has
  bool colourSpawns = false;  // the level's spawn weights give the colour a weight other than 0
  bool eventLevel = false;
  bool bonusMode = false;     // the level-complete sequence with its end bonus has begun
};

// True when the cleared candy counts for the current task: progress below the goal, the task's colour with an
// index of 8 or less, level 6 or more, the colour spawns here, a normal level, no end bonus yet, no stars yet.
bool countsForTask(const CountView& view);

}  // namespace tasks
