// The cloud copy's reader and its merge; see CloudMerge.h.
#include "social/CloudMerge.h"

#include <algorithm>

#include "engine/json.h"
#include "engine/log.h"
#include "level/BoosterRules.h"

namespace cloudmerge {

namespace {

constexpr const char* kSource = "cloud copy";

// The "proplist" members of the pre-level and the in-level boosters, slot order.
constexpr std::array<const char*, kBoosterSlots> kOutPropNames = {"outprop1", "outprop2", "outprop3"};
constexpr std::array<const char*, kBoosterSlots> kPropNames = {"prop1", "prop2", "prop3"};

// The copy's level from which each booster counts as unlocked: pre-level boosters beyond levels 17, 20 and 25;
// in-level boosters (and the lessons of the first two) from levels 8, 15 and 35, once the levels that bring them
// (7, 14 and 34) are won.
constexpr std::array<int, kBoosterSlots> kOutToolUnlockFrom = {18, 21, 26};
constexpr std::array<int, kBoosterSlots> kToolUnlockFrom = {
    flow::kToolUnlockLevels[0] + 1, flow::kToolUnlockLevels[1] + 1, flow::kToolUnlockLevels[2] + 1};
constexpr std::array<bool, kBoosterSlots> kToolLessonMarked = {true, true, false};

bool refuse(const char* what, int value, int low, int high) {
  engine::log("%s: refused: %s %d is outside %d..%d", kSource, what, value, low, high);
  return false;
}

// The int member `key` of `object` into `out` when present (out unchanged when absent); false (logged) when it is
// not an int or lies outside low..high.
bool readCount(const engine::JsonValue& object, const char* key, int low, int high, int& out) {
  if (!object.has(key)) return true;
  // The kind is tested before the value is taken: the reader's own complaint would print the member whole, which
  // for a hostile copy may be nested thousands deep.
  const engine::JsonValue member = object.member(key);
  int value = 0;
  if (!member.isInt() || !member.toInt(value, key)) {
    engine::log("%s: refused: %s is not an int", kSource, key);
    return false;
  }
  if (value < low || value > high) return refuse(key, value, low, high);
  out = value;
  return true;
}

bool readStars(const engine::JsonValue& object, std::string& out) {
  if (!object.has("starlist")) return true;
  const engine::JsonValue member = object.member("starlist");
  std::string list;
  if (!member.isString() || !member.toString(list, "starlist")) {
    engine::log("%s: refused: starlist is not a string", kSource);
    return false;
  }
  const auto bad = std::find_if(list.begin(), list.end(), [](char c) { return c < '0' || c > '3'; });
  if (bad != list.end()) {
    engine::log("%s: refused: starlist holds character %d at level %d", kSource, static_cast<unsigned char>(*bad),
                static_cast<int>(bad - list.begin()) + 1);
    return false;
  }
  out = std::move(list);
  return true;
}

bool readProps(const engine::JsonValue& object, Copy& copy) {
  if (!object.has("proplist")) return true;
  const engine::JsonValue props = object.member("proplist");
  if (!props.isObject()) {
    engine::log("%s: refused: proplist is not an object", kSource);
    return false;
  }
  copy.hasProps = true;
  for (int slot = 0; slot < kBoosterSlots; ++slot) {
    if (!readCount(props, kOutPropNames[slot], 0, kMaxBoosters, copy.outProps[slot])) return false;
    if (!readCount(props, kPropNames[slot], kLockedBooster, kMaxBoosters, copy.props[slot])) return false;
  }
  return true;
}

}  // namespace

bool parse(const char* text, Copy& out) {
  if (text == nullptr) {
    engine::log("%s: refused: no text", kSource);
    return false;
  }
  engine::JsonValue root;
  if (!engine::JsonValue::parse(text, root, kSource)) {
    engine::log("%s: refused: not JSON", kSource);
    return false;
  }
  if (!root.isObject()) {
    engine::log("%s: refused: not an object", kSource);
    return false;
  }
  Copy copy;
  if (!readCount(root, "level", 1, kHighestLevel, copy.level)) return false;
  if (!readCount(root, "coin", 0, kMaxCoins, copy.coin)) return false;
  if (!readStars(root, copy.starlist)) return false;
  if (!readProps(root, copy)) return false;
  out = std::move(copy);
  return true;
}

Plan merge(const Local& local, const Copy& copy) {
  Plan plan;
  plan.maxLevel = local.maxLevel;
  plan.coin = local.coin;
  plan.outTools = local.outTools;
  plan.tools = local.tools;

  const int level = copy.level;
  const bool sameAccount = local.oldUserId.empty() || local.oldUserId == local.userId;
  if (local.maxLevel > level && sameAccount) return plan;

  plan.adopt = true;
  plan.maxLevel = std::max(local.maxLevel, level);
  plan.coin = std::max(local.coin, copy.coin);

  plan.stars.assign(stars::kLevelCount, '0');
  const std::size_t taken = std::min({copy.starlist.size(), plan.stars.size(), static_cast<std::size_t>(level - 1)});
  std::copy_n(copy.starlist.begin(), taken, plan.stars.begin());

  for (int slot = 0; slot < kBoosterSlots; ++slot) {
    if (level >= kOutToolUnlockFrom[slot]) {
      plan.outToolUnlocked[slot] = true;
      plan.outTools[slot] = std::max(plan.outTools[slot], 0);
    }
    if (level >= kToolUnlockFrom[slot]) {
      plan.toolUnlocked[slot] = true;
      plan.toolLessonSeen[slot] = kToolLessonMarked[slot];
      plan.tools[slot] = std::max(plan.tools[slot], 0);
    }
    if (copy.hasProps) {
      plan.outTools[slot] = std::max(plan.outTools[slot], copy.outProps[slot]);
      plan.tools[slot] = std::max(plan.tools[slot], copy.props[slot]);
    }
  }
  return plan;
}

}  // namespace cloudmerge
