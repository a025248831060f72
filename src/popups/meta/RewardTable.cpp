// The reward table; see RewardTable.h. The file is parsed anew on every read, and an entry is checked whole
// before anything of it is granted, so a broken entry never pays a part of itself.
#include "popups/meta/RewardTable.h"

#include <charconv>
#include <string_view>

#include "app/LifeSystem.h"
#include "app/PropSystem.h"
#include "app/SaturatingAdd.h"
#include "engine/log.h"
#include "engine/plist.h"
#include "popups/meta/TaskModel.h"

namespace rewards {

namespace {

enum RewardKey { kCoin, kLifetime, kTool1, kTool2, kTool3, kOutTool1, kOutTool2, kOutTool3 };

bool wholeText(std::string_view text, int* out) {
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && text.front() == '-')) return false;
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, fault] = std::from_chars(text.data(), end, number);
  if (fault != std::errc() || stop != end) return false;
  *out = number;
  return true;
}

// One value of `entry`: absent is 0; false (logged) when it is not a whole number.
bool entryValue(const engine::Value& dict, const std::string& entry, const char* key, int* out) {
  *out = 0;
  if (!dict.has(key)) return true;
  if (wholeInt(dict[key], out)) return true;
  engine::log("rewards: %s: %s \"%s\" is not a whole number ('%s')", kRewardTable, entry.c_str(), key,
              dict[key].asString().c_str());
  *out = 0;
  return false;
}

// The dictionary of `entry` in `table`; null (logged) when the table has no such entry or it is no dictionary.
const engine::Value* entryDictionary(const engine::Value& table, const std::string& entry) {
  if (!table.isDictionary() || !table.has(entry)) {
    engine::log("rewards: %s has no entry %s", kRewardTable, entry.c_str());
    return nullptr;
  }
  const engine::Value& dict = table[entry];
  if (!dict.isDictionary()) {
    engine::log("rewards: %s: %s is no dictionary", kRewardTable, entry.c_str());
    return nullptr;
  }
  return &dict;
}

// The goal of `entry` (its dictionary `dict`) into *goal: false (logged) when it is absent, no whole number or
// below 1.
bool entryGoal(const engine::Value& dict, const std::string& entry, int* goal) {
  if (!dict.has(kGoalKey)) {
    engine::log("rewards: %s: %s has no \"%s\"", kRewardTable, entry.c_str(), kGoalKey);
    return false;
  }
  if (!entryValue(dict, entry, kGoalKey, goal)) return false;
  if (*goal < 1) {
    engine::log("rewards: %s: %s \"%s\" %d is below 1", kRewardTable, entry.c_str(), kGoalKey, *goal);
    return false;
  }
  return true;
}

// True for a task entry's name ("task_<n>"): such an entry pays only with a goal.
bool isTaskEntry(const std::string& entry) { return entry.rfind(kTaskEntryPrefix, 0) == 0; }

}  // namespace

bool wholeInt(const engine::Value& value, int* out) {
  if (!value.isInt() && !value.isString()) return false;
  return wholeText(value.asString(), out);
}

std::string taskEntry(int task) { return kTaskEntryPrefix + std::to_string(task); }

bool readRewards(const engine::Value& table, const std::string& entry, RewardValues* out) {
  out->fill(0);
  const engine::Value* dict = entryDictionary(table, entry);
  if (dict == nullptr) return false;
  int goal = 0;
  if ((isTaskEntry(entry) || dict->has(kGoalKey)) && !entryGoal(*dict, entry, &goal)) return false;
  RewardValues values{};
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (!entryValue(*dict, entry, packRewardKeys[k], &values[k])) return false;
  }
  *out = values;
  return true;
}

std::vector<int> payingKeys(const RewardValues& values) {
  std::vector<int> paying;
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (values[k] >= 1) paying.push_back(static_cast<int>(k));
  }
  return paying;
}

void grantReward(int key, int value) {
  if (key < 0 || key >= kRewardKeyCount || value < 1) return;
  PropSystem* wallet = PropSystem::getInstance();
  switch (static_cast<RewardKey>(key)) {
    case kCoin:
      wallet->coin = counters::saturatingAdd(wallet->coin, value);
      break;
    case kLifetime:
      if (LifeSystem* lives = LifeSystem::getInstance()) {
        lives->setTwoHour(value);
      } else {
        engine::log("rewards: no lives to lengthen by %d s", value);
      }
      break;
    case kTool1:
    case kTool2:
    case kTool3:
      wallet->addTool(key - kTool1, value);
      break;
    case kOutTool1:
    case kOutTool2:
    case kOutTool3:
      wallet->addOutTool(key - kOutTool1, value);
      break;
  }
  wallet->SaveData();
  engine::log("rewards: granted %s %d", packRewardKeys[static_cast<std::size_t>(key)], value);
}

bool readTaskGoal(int task, int* goal) {
  *goal = 1;
  if (!tasks::isTaskIndex(task)) {
    engine::log("rewards: task %d is outside 1..%d; no goal", task, tasks::kTaskCount);
    return false;
  }
  engine::Value table;
  if (!engine::readPlist(kRewardTable, table)) return false;
  const std::string entry = taskEntry(task);
  const engine::Value* dict = entryDictionary(table, entry);
  int value = 0;
  if (dict == nullptr || !entryGoal(*dict, entry, &value)) return false;
  *goal = value;
  return true;
}

int taskGoal(int task) {
  int goal = 1;
  readTaskGoal(task, &goal);
  return goal;
}

bool readEntry(const std::string& entry, RewardValues* out) {
  *out = RewardValues{};
  engine::Value table;
  if (!engine::readPlist(kRewardTable, table)) {
    engine::log("rewards: %s unreadable; %s grants nothing", kRewardTable, entry.c_str());
    return false;
  }
  return readRewards(table, entry, out);
}

std::vector<int> grantEntry(const std::string& entry) {
  RewardValues values{};
  if (!readEntry(entry, &values)) return {};
  const std::vector<int> paying = payingKeys(values);
  for (int key : paying) grantReward(key, values[static_cast<std::size_t>(key)]);
  return paying;
}

}  // namespace rewards
