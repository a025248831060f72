// The reward table "renwu.xml": the goal and the rewards of each collection task and the contents of the offer
// packs. Every reader opens the file when it needs a value and keeps nothing. Main thread only.
#pragma once

#include <string>

namespace rewards {

constexpr const char* kRewardTable = "renwu.xml";

// The goal ("r_target") of task `task` (1..8) into *goal (not null): true when the table gives a whole number of
// 1 or more; otherwise false, *goal 1 and a log line (a missing file or entry, a value that is no whole number,
// a goal below 1, a task outside 1..8).
bool readTaskGoal(int task, int* goal);
// The same goal, 1 when the table has none.
int taskGoal(int task);

// Grants the entry named `entry` ("task_3", "Super_Sale"): each reward key in order whose value is 1 or more,
// the wallet saved after each; returns how many keys paid. A broken entry grants nothing (logged).
int grantEntry(const std::string& entry);

}  // namespace rewards
