// The reward table "renwu.xml": the goal and the rewards of each collection task and the contents of the offer
// packs. Every reader opens the file when it needs a value and keeps nothing. Main thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/value.h"

namespace rewards {

constexpr const char* kRewardTable = "renwu.xml";
constexpr const char* kGoalKey = "r_target";
// The entries of the tasks are named this followed by the task number.
constexpr const char* kTaskEntryPrefix = "task_";

// The reward keys, in the order an entry grants them.
constexpr int kRewardKeyCount = 8;
constexpr std::array<const char*, kRewardKeyCount> packRewardKeys = {
    "r_coin", "r_lifetime", "r_tool1", "r_tool2", "r_tool3", "r_out_tool1", "r_out_tool2", "r_out_tool3"};
// The value of each reward key of one entry, in packRewardKeys order; an absent key is 0.
using RewardValues = std::array<int, kRewardKeyCount>;

// A whole number of the table into *out (not null): a property-list integer within int's range, or a string of
// decimal digits with an optional sign. Anything else ("12abc", "1.5", "", a real, a bool) is false.
bool wholeInt(const engine::Value& value, int* out);

// The entry name of task n: "task_<n>".
std::string taskEntry(int task);

// The reward values of `entry` in the parsed table `table` into *out (not null). False (logged) when the entry is
// missing or not a dictionary, a value is no whole number, or its goal is below 1 or, for a task entry
// ("task_<n>"), absent; *out is then all 0.
bool readRewards(const engine::Value& table, const std::string& entry, RewardValues* out);
// The indexes into packRewardKeys of the keys that pay (a value of 1 or more), in grant order.
std::vector<int> payingKeys(const RewardValues& values);
// Applies reward key `key` (an index into packRewardKeys) with `value` (1 or more) and saves the wallet:
// coins raised, an unlimited-lives period of `value` seconds started or lengthened, a booster raised (a locked
// one becomes `value`); a counter stops at INT_MAX. Each grant is logged ("rewards: granted r_coin 50"). A key
// outside the table or a value below 1 grants nothing.
void grantReward(int key, int value);

// The goal ("r_target") of task `task` (1..8) into *goal (not null): true when the table gives a whole number of
// 1 or more; otherwise false, *goal 1 and a log line (a missing file or entry, an entry that is no dictionary,
// an absent goal, a value that is no whole number, a goal below 1, a task outside 1..8).
bool readTaskGoal(int task, int* goal);
// The same goal, 1 when the table has none.
int taskGoal(int task);

// The reward values of the entry named `entry` of the table file into *out (not null): false (logged, *out all 0)
// when the file is unreadable or the entry broken (see readRewards).
bool readEntry(const std::string& entry, RewardValues* out);

// Grants the entry named `entry` ("task_3", "Super_Sale"): each reward key in order whose value is 1 or more,
// the wallet saved after each. Returns the indexes into packRewardKeys of the keys that paid, in order. A broken
// entry (see readRewards) or an unreadable table grants nothing (logged) and returns none.
std::vector<int> grantEntry(const std::string& entry);

}  // namespace rewards
