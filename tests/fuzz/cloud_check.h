// The check that the cloud copy's reader and merge keep to their bounds on any bytes, shared by the fuzz target
// and by the test that runs the committed corpus: a text is refused, or it gives a copy within the documented
// bounds whose merge onto fixed local progress gives values within bounds and the same plan when merged again
// onto its own result.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "social/CloudMerge.h"

namespace cloudcheck {

// The local progress the merge is tried on: a fresh device, a device further on than most copies under the same
// account, and the same device after a switch of accounts.
inline std::vector<cloudmerge::Local> locals() {
  cloudmerge::Local fresh;
  cloudmerge::Local ahead;
  ahead.maxLevel = 40;
  ahead.userId = "A";
  ahead.coin = 500;
  ahead.outTools = {1, 0, 2};
  ahead.tools = {3, 0, cloudmerge::kLockedBooster};
  cloudmerge::Local switched = ahead;
  switched.userId = "B";
  switched.oldUserId = "A";
  return {fresh, ahead, switched};
}

inline bool digitsOnly(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '3'; });
}

// What is wrong with a copy that was accepted; "" when it keeps its bounds.
inline std::string copyFault(const cloudmerge::Copy& copy) {
  if (copy.level < 1 || copy.level > cloudmerge::kHighestLevel) return "level out of bounds";
  if (copy.coin < 0 || copy.coin > cloudmerge::kMaxCoins) return "coins out of bounds";
  if (!digitsOnly(copy.starlist)) return "a star outside 0..3";
  for (int slot = 0; slot < cloudmerge::kBoosterSlots; ++slot) {
    if (copy.outProps[slot] < 0 || copy.outProps[slot] > cloudmerge::kMaxBoosters) return "pre-level count";
    if (copy.props[slot] < cloudmerge::kLockedBooster || copy.props[slot] > cloudmerge::kMaxBoosters) {
      return "in-level count";
    }
  }
  return "";
}

// What is wrong with a plan merged from a copy within bounds onto `local`; "" when it keeps its bounds.
inline std::string planFault(const cloudmerge::Local& local, const cloudmerge::Plan& plan) {
  if (plan.maxLevel < local.maxLevel || plan.maxLevel > std::max(local.maxLevel, cloudmerge::kHighestLevel)) {
    return "maxlevel lowered or out of bounds";
  }
  if (plan.coin < local.coin || plan.coin > std::max(local.coin, cloudmerge::kMaxCoins)) return "coins";
  if (plan.adopt && (plan.stars.size() != static_cast<std::size_t>(stars::kLevelCount) || !digitsOnly(plan.stars))) {
    return "stars";
  }
  if (!plan.adopt && !plan.stars.empty()) return "stars of a kept progress";
  for (int slot = 0; slot < cloudmerge::kBoosterSlots; ++slot) {
    const int outTop = std::max(local.outTools[slot], cloudmerge::kMaxBoosters);
    if (plan.outTools[slot] < local.outTools[slot] || plan.outTools[slot] > outTop) return "pre-level count";
    const int top = std::max(local.tools[slot], cloudmerge::kMaxBoosters);
    if (plan.tools[slot] < local.tools[slot] || plan.tools[slot] > top) return "in-level count";
    if (plan.toolUnlocked[slot] && plan.tools[slot] < 0) return "an unlocked booster still locked";
  }
  return "";
}

inline bool samePlan(const cloudmerge::Plan& a, const cloudmerge::Plan& b) {
  return a.adopt == b.adopt && a.maxLevel == b.maxLevel && a.coin == b.coin && a.outTools == b.outTools &&
         a.tools == b.tools && a.stars == b.stars && a.outToolUnlocked == b.outToolUnlocked &&
         a.toolUnlocked == b.toolUnlocked && a.toolLessonSeen == b.toolLessonSeen;
}

// The check of one text; `accepted` tells whether the reader took it. "" when everything keeps its bounds.
inline std::string fault(const std::string& bytes, bool& accepted) {
  cloudmerge::Copy copy;
  // A text with a NUL byte reaches the reader only up to it, as it does through the plug-in's C string.
  accepted = cloudmerge::parse(bytes.c_str(), copy);
  if (!accepted) return "";
  const std::string copyProblem = copyFault(copy);
  if (!copyProblem.empty()) return copyProblem;
  for (const cloudmerge::Local& local : locals()) {
    const cloudmerge::Plan plan = cloudmerge::merge(local, copy);
    const std::string planProblem = planFault(local, plan);
    if (!planProblem.empty()) return planProblem;
    cloudmerge::Local after = local;
    after.maxLevel = plan.maxLevel;
    after.coin = plan.coin;
    after.outTools = plan.outTools;
    after.tools = plan.tools;
    if (!samePlan(cloudmerge::merge(after, copy), plan)) return "a second merge changes more";
  }
  return "";
}

}  // namespace cloudcheck
