// The VIP daily reward's rules as plain functions over values: whether the bundle is due on a network date, given
// the date it was last collected on, and what the bundle holds. The map's automatic popup and the popup itself
// decide by the same rule.
#pragma once

#include <string>

namespace viprules {

// The network date (a day stamp) on which the bundle was last collected.
constexpr const char* kLastDateKey = "Vip_Reward_Last_Date";
// The bundle: 450 coins and 30 minutes of unlimited lives.
constexpr int kCoins = 450;
constexpr int kLivesSeconds = 1800;

// True when the bundle is due on `networkDate` for a bundle last collected on `lastDate`: the network date has
// arrived (a real day stamp, not 0) and it is later than `lastDate`. A `lastDate` that is no real day stamp (never
// collected, or a broken value) counts as never, so the bundle is due.
bool isDue(int networkDate, int lastDate);

// The stored date of the last collection, daystamp::kMissing when none is stored.
int storedLastDate();

// The label of the bundle's unlimited lives: "30:00".
std::string livesText();

}  // namespace viprules
