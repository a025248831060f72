// The daily reward's rules over values: the 7-day sign-in cycle as the popup opens (which day is due, whether
// today's was collected, when the stored serial starts again), the allowance of daily videos, and what each day
// pays. Today and the stored keys are given, so that the calendar's edges are checked without a clock.
#pragma once

#include <array>
#include <vector>

namespace dailyrules {

// The keys of the cycle and of the video allowance.
constexpr const char* kSerialKey = "Daily_Reward_Serial_Day";   // days collected in the running cycle, 0..7
constexpr const char* kLastDateKey = "Daily_Reward_Last_Date";  // day stamp of the last collection
constexpr const char* kVideoNumKey = "Daily_Video_Num";         // video bonuses left today
constexpr const char* kVideoDateKey = "Daily_Video_Last_Date";  // day stamp of the allowance's last refill

constexpr int kDays = 7;
constexpr int kVideosPerDay = 5;
constexpr int kVideoCoins = 50;
constexpr const char* kVideoIcon = "shop/jinbi1.png";

// The amounts of days 1 to 6, then of day 7's three items.
constexpr std::array<int, 9> dailyRewardAmounts = {50, 100, 1, 1, 2, 2, 2, 1, 200};
// The pictures of days 1 to 6, one not shown, then day 7's three items.
constexpr std::array<const char*, 10> dailyRewardIcons = {
    "shop/jinbi1.png", "shop/jinbi2.png", "play/tool_3.png", "play/tool_3.png", "play/tool_2.png",
    "play/tool_1.png", "shop/jinbi4.png", "play/tool_1.png", "play/tool_3.png", "shop/jinbi4.png"};

// The cycle as the popup finds it.
struct Cycle {
  bool claimedToday = false;  // today's reward was collected already
  int serial = 0;             // days collected in the running cycle, 0..7
  bool restart = false;       // the stored serial starts again: 0 is to be stored
};

// From the stored serial, the stored date of the last collection (daystamp::kMissing when never) and today: a
// collection today keeps the serial; otherwise a missed day, no collection ever or a finished cycle (serial 7)
// starts again at 0. A stored serial outside 0..7 starts again at 0 in every case.
Cycle cycleOf(int storedSerial, int lastDate, int today);

// The day whose reward is due, 1..7, or 0 when today's was collected.
int dueDay(const Cycle& cycle);

// The video allowance as the popup finds it.
struct Videos {
  int left = kVideosPerDay;  // video bonuses left today
  bool refill = false;       // a new day: today and the full allowance are to be stored
};

// From the stored count and the stored date of the last refill: the stored count on the same day, else a refill.
Videos videosOf(int storedLeft, int videoDate, int today);

// What a reward adds to: coins, or an in-level booster slot (0..2: the boosters of addTool1 to addTool3).
constexpr int kCoins = -1;

struct Reward {
  int booster = kCoins;   // kCoins or the booster slot
  int amount = 0;
  const char* icon = "";  // the picture the popup shows it with
};

// What day `day` (1..7) pays, in the order the popup shows it: one reward for days 1 to 6, three for day 7.
// Nothing for a day outside 1..7.
std::vector<Reward> rewardsOf(int day);

}  // namespace dailyrules
