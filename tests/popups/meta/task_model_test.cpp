// The collection-task model: the colours, the store keys, the task index's range and the counting rule, each
// of the rule's conditions failing alone.
#include <gtest/gtest.h>

#include "popups/meta/TaskModel.h"

namespace tasks {
namespace {

TEST(TaskModel, ColoursAndKeysFollowTheTaskNumber) {
  const int elements[] = {0, 2, 8, 7, 4, 1, 5, 3, 6, 0, 0};
  for (int task = 0; task <= 10; ++task) EXPECT_EQ(taskElement(task), elements[task]) << task;
  EXPECT_EQ(taskElement(-1), 0);
  EXPECT_EQ(progressKey(3), "task_3_target");
  EXPECT_EQ(shownKey(8), "old_task_8_target");
}

TEST(TaskModel, AnIndexOutsideOneToTenIndexesNothing) {
  struct Case {
    int stored, index;
    bool current;  // a task whose keys may be used
  };
  const Case cases[] = {{1, 1, true},  {8, 8, true},   {9, 9, false},  {10, 10, false},
                        {0, 0, false}, {11, 0, false}, {-3, 0, false}, {99, 0, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(checkedIndex(c.stored), c.index) << c.stored;
    EXPECT_EQ(isTaskIndex(checkedIndex(c.stored)), c.current) << c.stored;
  }
}

// A candy of task 2's colour (8) on level 6, one short of the goal: it counts.
CountView counting() {
  CountView v;
  v.type = 8;
  v.taskIndex = 2;
  v.goal = 5;
  v.progress = 4;
  v.level = 6;
  v.levelStars = 0;
  v.colourSpawns = true;
  v.eventLevel = false;
  v.bonusMode = false;
  return v;
}

TEST(TaskModel, ACandyCountsOnlyWhenEveryConditionHolds) {
  EXPECT_TRUE(countsForTask(counting())) << "the last candy before the goal";
  struct Case {
    const char* what;
    void (*change)(CountView&);
  };
  const Case refused[] = {
      {"goal reached", [](CountView& v) { v.progress = 5; }},
      {"progress above the goal", [](CountView& v) { v.progress = 9; }},
      {"other colour", [](CountView& v) { v.type = 2; }},
      {"no task", [](CountView& v) { v.taskIndex = 0; }},
      {"all chests paid", [](CountView& v) { v.taskIndex = 9; }},
      {"tasks over", [](CountView& v) { v.taskIndex = 10; }},
      {"early level", [](CountView& v) { v.level = 5; }},
      {"colour does not spawn", [](CountView& v) { v.colourSpawns = false; }},
      {"event level", [](CountView& v) { v.eventLevel = true; }},
      {"end bonus", [](CountView& v) { v.bonusMode = true; }},
      {"level won before", [](CountView& v) { v.levelStars = 1; }},
      {"no goal", [](CountView& v) { v.goal = 0; }},
  };
  for (const Case& c : refused) {
    CountView v = counting();
    c.change(v);
    EXPECT_FALSE(countsForTask(v)) << c.what;
  }
  // The last task, 8, still counts its colour (6); from 9 on nothing counts (the cases above).
  CountView task8 = counting();
  task8.taskIndex = 8;
  task8.type = 6;
  EXPECT_TRUE(countsForTask(task8));
}

}  // namespace
}  // namespace tasks
