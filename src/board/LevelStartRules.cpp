// Level start rules: small arithmetic over stored values, each clamped to its valid range.
#include "board/LevelStartRules.h"

#include <algorithm>

#include "board/BoardGrid.h"

namespace board {

int resolvePlayedLevel(int curLevel, int rankMap) {
  // Only this branch needs both bounds: past it curLevel is at most kLastLevel, so the return
  // below only raises low values, such as 0 to 1.
  if (curLevel > kLastLevel) return std::clamp(rankMap, kFirstLevel, kLastLevel);
  return std::max(curLevel, kFirstLevel);
}

bool easingDue(int failCount, int level, bool firstFailFlag) {
  return failCount >= 2 && level >= 6 && firstFailFlag;
}

int easingEntry(const SpawnTable& weights, const std::vector<int>& targetCodes) {
  for (int i = 0; i < kSpawnEntries; ++i) {
    if (weights[static_cast<std::size_t>(i)] < 1) continue;
    const int colour = i + 1;
    // The range test comes before the remainder, so code 13 names colour 3 but 23 does not. Code
    // 10 gives 0, which matches no entry because colours start at 1.
    const bool named = std::any_of(targetCodes.begin(), targetCodes.end(),
                                   [colour](int code) { return code >= 10 && code <= 19 && code % 10 == colour; });
    if (!named) return i;
  }
  return -1;
}

}  // namespace board
