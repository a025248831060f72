#include "level/HandOffRules.h"

namespace flow {}  // namespace flow
