#include "level/TutorialRules.h"

namespace flow {}  // namespace flow
