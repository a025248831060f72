#include "level/VideoRewardRules.h"

namespace flow {}  // namespace flow
