// The cloud copy of the player's progress, as the account link receives it from the social plug-in, and its merge
// into the progress kept on this device. Pure rules over values: the text is read into a Copy (or refused whole),
// and the merge turns the local values and the copy into a Plan of the values to write. The account link dialog
// (FBLoginLink) writes the plan; nothing here touches the store.
//
// The copy is one JSON object:
//   "level"     int     the copy's "maxlevel", 1 to kHighestLevel (default 1)
//   "coin"      int     coins, 0 to kMaxCoins (default 0)
//   "starlist"  string  one digit '0'..'3' a level, levels 1 to "level" - 1 (default empty)
//   "proplist"  object  optional; "outprop1".."outprop3" the pre-level boosters (0 to kMaxBoosters),
//                       "prop1".."prop3" the in-level boosters (-1 = locked, up to kMaxBoosters); each default 0
// Members it does not name are ignored.
#pragma once

#include <array>
#include <string>

#include "app/StarRules.h"
#include "level/BoosterRules.h"

namespace cloudmerge {

// The highest "maxlevel" a copy may carry: every numbered level won, the map in rank mode.
constexpr int kHighestLevel = stars::kLevelCount + 1;
// The most coins a copy may carry. Far above any wallet that play and purchases build (the largest coin pack is
// 6170 coins), and far enough below int's end that the rewards and packs added later stay exact.
constexpr int kMaxCoins = 10000000;
// The most boosters of one kind a copy may carry. Boosters come one to three at a time from packs, offers and
// rewards; ten thousand of one kind is already beyond years of play and keeps later additions far from int's end.
constexpr int kMaxBoosters = 10000;
// An in-level booster's count while it is locked.
constexpr int kLockedBooster = -1;
// Booster kinds of each family: pre-level boosters 1 to 3, in-level boosters 1 to 3.
constexpr int kBoosterSlots = flow::kToolSlots;

// A cloud copy that passed every check.
struct Copy {
  int level = 1;
  int coin = 0;
  std::string starlist;  // digits '0'..'3' only
  bool hasProps = false;  // "proplist" was present: the booster counts take part in the merge
  std::array<int, kBoosterSlots> outProps{0, 0, 0};  // 0 .. kMaxBoosters
  std::array<int, kBoosterSlots> props{0, 0, 0};     // kLockedBooster .. kMaxBoosters
};

// Reads `text` into `out`. The whole copy is refused (false, a log line naming the fault and its value, `out`
// untouched) for a null text, text that is not JSON, JSON that is not an object, a named member of another type,
// a "level" outside 1..kHighestLevel, a star character other than '0'..'3', an in-level booster count below -1,
// any other count below 0, or any count above its cap.
bool parse(const char* text, Copy& out);

// The progress on this device that the merge looks at.
struct Local {
  int maxLevel = 1;        // "maxlevel"
  std::string userId;      // "user-id": the account logged in now
  std::string oldUserId;   // "old-user-id": the account logged in before ("" for none)
  int coin = 0;
  std::array<int, kBoosterSlots> outTools{0, 0, 0};
  std::array<int, kBoosterSlots> tools{kLockedBooster, kLockedBooster, kLockedBooster};
};

// What the merge writes.
struct Plan {
  // False: the device's progress is kept (it is further on and the account did not change), and only the star
  // file is written again as it stands; every other field then repeats the local values.
  bool adopt = false;
  int maxLevel = 1;  // raised to the copy's level, never lowered
  int coin = 0;
  std::array<int, kBoosterSlots> outTools{0, 0, 0};
  std::array<int, kBoosterSlots> tools{kLockedBooster, kLockedBooster, kLockedBooster};
  // The stars of levels 1 to stars::kLevelCount, one digit each, when adopted ("" otherwise).
  std::string stars;
  // The unlocks the copy's level has reached, each to be stored as true: pre-level booster `slot`
  // ("out_tool_grade_<slot + 1>"), in-level booster `slot` ("grade_tool_<slot>") and its lesson ("grade_9",
  // "grade_12"; the third booster's lesson is not marked).
  std::array<bool, kBoosterSlots> outToolUnlocked{false, false, false};
  std::array<bool, kBoosterSlots> toolUnlocked{false, false, false};
  std::array<bool, kBoosterSlots> toolLessonSeen{false, false, false};
};

// The merge of `copy` into `local`. Kept when the device is further on (maxLevel above the copy's level) and no
// other account was logged in before; otherwise adopted: "maxlevel" the larger level, the larger coin count, the
// copy's stars for the levels below its level and 0 from there on, the unlocks of the copy's level (a locked
// booster they unlock counts 0), then, with "proplist", each booster the larger of the two counts. Merging the same
// copy onto its own result gives that result again.
Plan merge(const Local& local, const Copy& copy);

}  // namespace cloudmerge
