// The coin flight's amount label: what it shows as each of the ten coins leaves.
#include <gtest/gtest.h>

#include "popups/meta/CoinFlight.h"

#include <vector>

namespace coinflight {
namespace {

TEST(CoinFlight, TheLabelCountsDownInTenthsToNothingAsTheTenthCoinLeaves) {
  struct Case {
    int amount;
    std::vector<int> shown;  // after coins 0 to 9
  };
  const Case cases[] = {
      {50, {45, 40, 35, 30, 25, 20, 15, 10, 5, 0}},
      {100, {90, 80, 70, 60, 50, 40, 30, 20, 10, 0}},
      {200, {180, 160, 140, 120, 100, 80, 60, 40, 20, 0}},
      {500, {450, 400, 350, 300, 250, 200, 150, 100, 50, 0}},
      {15, {14, 12, 11, 9, 8, 6, 5, 3, 2, 0}},  // not a multiple of ten: whole numbers, still down to 0
  };
  for (const Case& c : cases) {
    for (int k = 0; k < kCoins; ++k) EXPECT_EQ(countLeft(c.amount, k), c.shown[static_cast<size_t>(k)]) << c.amount << " " << k;
  }
}

}  // namespace
}  // namespace coinflight
