// The sample event levels: 8 levels of 3 map variants each, planned as the main levels are (LevelPlan) and
// written as tile maps that carry their record as map properties. Pure data, the same on every machine.
#pragma once

#include "LevelPlan.h"

namespace levelgen {

constexpr int kEventLevels = 8;
constexpr int kEventVariants = 3;

// The plan of event level `level` (1..kEventLevels), variant `variant` (1..kEventVariants).
LevelPlan planEventLevel(int level, int variant);

}  // namespace levelgen
