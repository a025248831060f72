// The texts of the cloud copy of the player's progress: the boosters as one key:value list and the stars of the
// levels below the highest unlocked one as one digit each.
#pragma once

#include <functional>
#include <string>

namespace cloudcopy {

// Counts of the six boosters, in the order the copy sends them; a locked in-level booster is -1.
struct Boosters {
  int outTool1 = 0;
  int outTool2 = 0;
  int outTool3 = 0;
  int tool0 = -1;
  int tool1 = -1;
  int tool2 = -1;
};

// "outprop1:%d,outprop2:%d,outprop3:%d,prop1:%d,prop2:%d,prop3:%d" filled with the boosters.
std::string boosterText(const Boosters& boosters);

// The stars of levels 1 to maxLevel - 1 (at most the levels that hold stars), one decimal digit each; empty for
// "maxlevel" 1. `starsOf` answers 0 to 3 for a level.
std::string starText(int maxLevel, const std::function<int(int level)>& starsOf);

}  // namespace cloudcopy
