// Rules the level controller applies when it copies a level's record: which level is played (rank mode replays a
// stored level) and the spawn easing that removes one colour for a player stuck on an early level (given at most
// once per installation).
#pragma once

#include <vector>

#include "board/SpawnWeights.h"

namespace board {

// The level whose map and record are played: curLevel, or the stored rank level beyond the last level; both
// clamped to 1..1750 (a value outside is treated as the nearest valid one).
int resolvePlayedLevel(int curLevel, int rankMap);

// True when the easing is given at this start: two losses in a row or more, level 6 or more, not yet given.
bool easingDue(int failCount, int level, bool firstFailFlag);

// The entry the easing rule zeroes: the first with weight 1 or more whose colour (index + 1) no target names;
// target codes 10..19 name colour code % 10. -1 when no entry qualifies.
int easingEntry(const SpawnTable& weights, const std::vector<int>& targetCodes);

}  // namespace board
