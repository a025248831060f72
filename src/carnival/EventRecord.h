// The level record of an event level, which its tile map carries as map properties: the moves, the targets, the
// sugar and egg spawn chances, the three star thresholds, the grow flag and the ten spawn weights. Reading it is
// a plain function over the properties' texts; a record the level controller could not play is refused.
#pragma once

#include <array>
#include <vector>

#include "board/TargetUtils.h"

namespace engine {
class TileProperties;
}

namespace eventrecord {

// One event level's record, as the map's properties give it.
struct Record {
  int move = 0;                                     // "move": the move limit (missing: 0)
  std::vector<CollectTarget> targets;               // "condition": "code:count" pairs joined by ','
  int sugar = 0;                                    // "sugar": percent chance a refill spawn is a sugar box
  int egg = 0;                                      // "egg": percent chance (after sugar) a refill spawn is a nut
  std::array<int, TargetUtils::kStarCount> star{};  // "star": three scores joined by ':'
  bool grow = false;                                // "grow": 1 on, any other value off
  std::array<int, TargetUtils::kShowCount> show{};  // "show": ten spawn weights joined by ':'
};

// Why a record is refused.
enum class Refusal {
  None,            // accepted
  NoTarget,        // "condition" holds no pair
  TooManyTargets,  // more pairs than the controller's target list holds (board::kMaxLevelTargets)
  BadTarget,       // a pair whose code is no known target code or whose count is below 1
  ShowCount,       // "show" does not hold ten values (missing included)
  StarCount,       // "star" does not hold three values (missing included)
  StarsNotRising,  // the three thresholds do not rise strictly
};

// Reads the record from the map's properties into `out` (filled also when refused, as far as it could be read).
// Refusal::None when the controller can play it.
Refusal read(const engine::TileProperties& properties, Record& out);

// The refusal in words, for the log ("accepted" for None).
const char* describe(Refusal refusal);

}  // namespace eventrecord
