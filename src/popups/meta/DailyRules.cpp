// The daily reward's rules; see DailyRules.h.
#include "popups/meta/DailyRules.h"

#include "app/DayStamp.h"

#include <cstddef>

namespace dailyrules {

namespace {

// What each entry of dailyRewardAmounts adds to.
constexpr std::array<int, 9> kRewardKinds = {kCoins, kCoins, 2, 2, 1, 0, 0, 2, kCoins};
// The first entry of day 7's items in the amounts and in the icons.
constexpr std::size_t kLastDayAmounts = 6;
// One past kLastDayAmounts, because the icon list holds an unshown picture at index 6: day 7 pairs
// amounts 6 to 8 with icons 7 to 9.
constexpr std::size_t kLastDayIcons = 7;
constexpr std::size_t kLastDayItems = 3;

bool isSerial(int serial) { return serial >= 0 && serial <= kDays; }

}  // namespace

Cycle cycleOf(int storedSerial, int lastDate, int today) {
  Cycle cycle;
  cycle.serial = storedSerial;
  cycle.claimedToday = lastDate == today;
  // Serial 3 collected yesterday goes on, with day 4 due; serial 7 collected yesterday does not,
  // and day 1 is due again. Collected today, serial 7 stays 7 until tomorrow.
  const bool goesOn = cycle.claimedToday || (daystamp::isDayBefore(lastDate, today) && storedSerial != kDays);
  if (!goesOn || !isSerial(storedSerial)) {
    cycle.serial = 0;
    cycle.restart = true;
  }
  return cycle;
}

// An uncollected cycle from cycleOf has a serial of at most 6, since 7 survives there only when
// claimed today, so the sum stays within 1..7.
int dueDay(const Cycle& cycle) { return cycle.claimedToday ? 0 : cycle.serial + 1; }

Videos videosOf(int storedLeft, int videoDate, int today) {
  Videos videos;
  if (videoDate == today) {
    videos.left = storedLeft;
  } else {
    // `left` keeps its default, the full allowance; the caller does the storing.
    videos.refill = true;
  }
  return videos;
}

std::vector<Reward> rewardsOf(int day) {
  std::vector<Reward> rewards;
  if (day < 1 || day > kDays) return rewards;
  if (day < kDays) {
    const auto at = static_cast<std::size_t>(day - 1);
    rewards.push_back(Reward{kRewardKinds[at], dailyRewardAmounts[at], dailyRewardIcons[at]});
    return rewards;
  }
  for (std::size_t i = 0; i < kLastDayItems; ++i) {
    rewards.push_back(Reward{kRewardKinds[kLastDayAmounts + i], dailyRewardAmounts[kLastDayAmounts + i],
                             dailyRewardIcons[kLastDayIcons + i]});
  }
  return rewards;
}

}  // namespace dailyrules
