// The collection-task model: the colours, the store keys, the task index brought into its range (and logged when
// read so from the store), the task it shows, the bar's percent and text, and the counting rule, each of the
// rule's conditions failing alone.
#include <gtest/gtest.h>

#include "popups/meta/TaskModel.h"

#include <climits>
#include <string>

#include "LogCapture.h"
#include "SaveDir.h"
#include "engine/kvstore.h"

namespace tasks {
namespace {

// A fresh save folder for the store the stored index is read from.
class TaskModelStore : public testing::Test {
 protected:
  SaveDir save;
};

TEST(TaskModel, ColoursAndKeysFollowTheTaskNumber) {
  const int elements[] = {0, 2, 8, 7, 4, 1, 5, 3, 6, 0, 0};
  for (int task = 0; task <= 10; ++task) EXPECT_EQ(taskElement(task), elements[task]) << task;
  EXPECT_EQ(taskElement(-1), 0);
  EXPECT_EQ(progressKey(3), "task_3_target");
  EXPECT_EQ(shownKey(8), "old_task_8_target");
}

TEST(TaskModel, TheIndexIsBroughtIntoOneToTenAndShowsTaskOneToEight) {
  struct Case {
    int stored, index, shown;
    bool current;  // a task whose keys may be used
  };
  const Case cases[] = {
      {INT_MIN, 1, 1, true}, {-3, 1, 1, true},  {0, 1, 1, true},    {1, 1, 1, true},     {5, 5, 5, true},
      {8, 8, 8, true},       {9, 9, 8, false},  {10, 10, 8, false}, {11, 10, 8, false},  {99, 10, 8, false},
      {1000, 10, 8, false},  {INT_MAX, 10, 8, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checkedIndex(c.stored), c.index) << c.stored;
    EXPECT_EQ(shownTask(checkedIndex(c.stored)), c.shown) << c.stored;
    EXPECT_EQ(isTaskIndex(checkedIndex(c.stored)), c.current) << c.stored;
  }
  EXPECT_EQ(shownTask(-2), 1);
}

TEST_F(TaskModelStore, TheStoredIndexIsReadClampedAndAClampedValueIsLogged) {
  struct Case {
    const char* stored;  // null: nothing stored
    int index;
    bool logged;
  };
  const Case cases[] = {{nullptr, 1, false}, {"3", 3, false}, {"10", 10, false},
                        {"0", 1, true},      {"-4", 1, true}, {"11", 10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored != nullptr ? c.stored : "none");
    engine::KeyValueStore::instance().remove(kIndexKey);
    if (c.stored != nullptr) engine::KeyValueStore::instance().setInt(kIndexKey, std::stoi(c.stored));
    testsupport::LogCapture log;
    EXPECT_EQ(storedIndex(), c.index);
    EXPECT_EQ(log.has("task_target_index"), c.logged);
    EXPECT_EQ(engine::KeyValueStore::instance().getInt(kIndexKey, 1), c.stored != nullptr ? std::stoi(c.stored) : 1)
        << "read only";
  }
}

TEST(TaskModel, PercentUsesAGoalOfAtLeastOneAndStaysWithinTheBar) {
  struct Case {
    int progress, goal, percent;
  };
  const Case cases[] = {
      {0, 20, 0},         {10, 20, 50},  {19, 20, 95},     {20, 20, 100},         {35, 20, 100},
      {-4, 20, 0},        {2, 3, 66},    {15, 60, 25},     {15, 30, 50},          {45, 30, 100},
      {3, 0, 100},        {0, 0, 0},     {15, -2, 100},    {1, -6, 100},          {INT_MAX, 1, 100},
      {INT_MIN, 1, 0},    {2000000000, 3, 100},            {2000000000, 2100000000, 95},
  };
  for (const Case& c : cases) EXPECT_EQ(progressPercent(c.progress, c.goal), c.percent) << c.progress << "/" << c.goal;
  EXPECT_EQ(progressText(17, 40), "17/40");
  EXPECT_EQ(progressText(-15, 30), "-15/30");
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
