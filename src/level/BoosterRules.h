// Rules of the in-level booster bar: which level unlocks each booster.
#pragma once

#include <array>

namespace flow {

// The level that unlocks in-level booster 0, 1 and 2 (with a gift of three).
constexpr std::array<int, 3> kToolUnlockLevels = {7, 14, 34};

}  // namespace flow
