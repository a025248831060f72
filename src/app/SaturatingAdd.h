// Adding a granted amount to a counter that is kept as an int (coins, boosters, the unlimited-lives length): the
// amounts come from files and purchases, so a sum beyond int's range stops at its end instead of wrapping round.
#pragma once

#include <climits>

namespace counters {

// a + b held within INT_MIN..INT_MAX.
constexpr int saturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

}  // namespace counters
