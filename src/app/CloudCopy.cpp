// Cloud-copy texts; see CloudCopy.h.
#include "app/CloudCopy.h"

#include "app/StarRules.h"

#include <algorithm>
#include <cstdio>

namespace cloudcopy {

// Turns plain values into text and keeps no state: the boosters through one formatted buffer, the
// stars digit by digit.
std::string boosterText(const Boosters& b) {
  char text[160];
  std::snprintf(text, sizeof text, "outprop1:%d,outprop2:%d,outprop3:%d,prop1:%d,prop2:%d,prop3:%d", b.outTool1,
                b.outTool2, b.outTool3, b.tool0, b.tool1, b.tool2);
  return text;
}

std::string starText(int maxLevel, const std::function<int(int level)>& starsOf) {
  std::string text;
  // maxLevel itself is left out: 4 gives levels 1 to 3, and 1 gives 0, so the loop never runs.
  const int last = std::min(maxLevel - 1, stars::kLevelCount);
  for (int level = 1; level <= last; ++level) {
    text += static_cast<char>('0' + std::clamp(starsOf(level), 0, 3));
  }
  return text;
}

}  // namespace cloudcopy
