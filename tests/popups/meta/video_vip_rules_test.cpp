// The VIP daily reward's due rule: the network date against the date of the last collection, with the dates that
// are no day stamps (never collected, broken values) and the network date not arrived yet; and its lives label.
#include <gtest/gtest.h>

#include "app/DayStamp.h"
#include "popups/meta/VipRules.h"

namespace {

TEST(VipRules, TheBundleIsDueOnceANetworkDateLaterThanTheLastCollectionHasArrived) {
  constexpr int kDay = 2024100;  // the network date D
  struct Case {
    const char* name;
    int network, last;
    bool due;
  };
  const Case cases[] = {
      {"stored 0", kDay, 0, true},
      {"absent", kDay, daystamp::kMissing, true},
      {"collected on D", kDay, kDay, false},
      {"collected on D - 1", kDay, kDay - 1, true},
      {"collected on D + 1", kDay, kDay + 1, false},
      {"collected last year", 2025001, 2024366, true},
      {"a broken stored value beyond every day", kDay, 9999999, true},
      {"a broken day of the year", kDay, 2025400, true},
      {"a negative stored value", kDay, -5, true},
      {"no network date yet, never collected", 0, daystamp::kMissing, false},
      {"no network date yet, stored 0", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(viprules::isDue(c.network, c.last), c.due);
  }
}

TEST(VipRules, TheBundleHoldsThirtyMinutesOfLivesShownAsTheirClockAndFourHundredFiftyCoins) {
  EXPECT_EQ(viprules::kLivesSeconds, 1800);
  EXPECT_EQ(viprules::livesText(), "30:00");
  EXPECT_EQ(viprules::kCoins, 450);
}

}  // namespace
