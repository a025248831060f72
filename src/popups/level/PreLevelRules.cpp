// The pre-level popup's rules; see PreLevelRules.h.
#include "popups/level/PreLevelRules.h"

#include <algorithm>

#include "board/TargetUtils.h"
#include "level/TargetRules.h"

namespace prelevel {

namespace {

constexpr int kFirstVideoMaxLevel = 12;  // the free-boosters video from "maxlevel" 12 on
constexpr int kFirstTipMaxLevel = 28;    // its tip from "maxlevel" 28 on
constexpr int kLongStreak = 3;           // a streak beyond this shows the first badge

// The icons' x offsets by icon count: the first icon's offset and the step to the next.
struct Row {
  float first;
  float step;
};
constexpr std::array<Row, kMaxShownTargets> kRows = {Row{0, 0}, Row{-80, 160}, Row{-130, 130}, Row{-180, 120}};

}  // namespace

std::string unlockKey(int slot) { return "out_tool_grade_" + std::to_string(slot + 1); }

std::string targetPicture(int code) {
  // The milk family shares one picture, but for the carrot; the level's plates know only the milk itself.
  if (code >= 60 && code <= 69 && code != TargetCode::kCarrot) return "box/milk.png";
  return flow::platePicture(code);
}

int shownTargets(int count) { return std::clamp(count, 0, kMaxShownTargets); }

float iconOffsetX(int shown, int i) {
  if (shown < 1 || shown > kMaxShownTargets || i < 0 || i >= shown) return 0;
  const Row& row = kRows[static_cast<std::size_t>(shown - 1)];
  return row.first + row.step * static_cast<float>(i);
}

float iconScale(float width, float height) {
  const float side = std::max(width, height);
  return side > 0 ? kIconSide / side : 0.0f;
}

std::string streakAnimation(int streak, int sceneType) {
  if (streak < 1 || sceneType == 1) return "";
  return "animation" + std::to_string(streak > kLongStreak ? 1 : kLongStreak + 1 - streak);
}

int boosterToUnlock(int maxLevel, const std::array<bool, kSlots>& unlocked) {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (unlocked[static_cast<std::size_t>(slot)]) continue;
    return maxLevel >= boosterUnlockLevels[static_cast<std::size_t>(slot)] ? slot : -1;
  }
  return -1;
}

bool offersFreeBoosters(int maxLevel, bool unlockingNow, bool canPlay, bool videoReady) {
  return maxLevel >= kFirstVideoMaxLevel && !unlockingNow && canPlay && videoReady;
}

bool showsVideoTip(int maxLevel, bool tipNotShown) { return maxLevel >= kFirstTipMaxLevel && tipNotShown; }

CountLook countLook(int count) {
  if (count <= 0) return CountLook{false, false, 1.0f};
  if (count >= 100) return CountLook{true, true, 0.83f};
  if (count >= 10) return CountLook{true, true, 0.94f};
  return CountLook{};
}

int recordLevel(int curLevel, int rankMap) {
  if (curLevel <= TargetUtils::kLevelCount) return curLevel;
  return std::clamp(rankMap, 1, TargetUtils::kLevelCount);
}

int shownNumber(int curLevel, int rankLevel) { return curLevel <= TargetUtils::kLevelCount ? curLevel : rankLevel; }

}  // namespace prelevel
