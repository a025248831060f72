#include "level/ContinueRules.h"

namespace flow {}  // namespace flow
