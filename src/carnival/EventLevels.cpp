// Which event levels can be built; see EventLevels.h. (Still to be built: every level in range counts.)
#include "carnival/EventLevels.h"

namespace eventlevels {

bool buildable(int level) { return level >= 1 && level <= 8; }

}  // namespace eventlevels
