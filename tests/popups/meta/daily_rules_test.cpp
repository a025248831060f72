// The daily reward's rules: the cycle as the popup opens by the stored serial and date (the calendar's edges and
// stored serials outside the cycle), the video allowance, and what each day pays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DayStamp.h"
#include "popups/meta/DailyRules.h"

namespace {

using dailyrules::kCoins;

// Going on needs both a stored serial from 1 to 6 and a stored date of the day before; the serial
// is then kept and the day after it is due. A stored date equal to today means claimed, and the
// other rows fall back to serial 0 with day 1 due.
TEST(DailyRules, TheCycleGoesOnAfterYesterdayAndStartsAgainAfterAMissedDayDaySevenOrABadSerial) {
  // The second argument is the day of the year counted from 1, so 131 follows 130.
  const int today = daystamp::make(2024, 131);
  const int yesterday = daystamp::make(2024, 130);
  struct Case {
    const char* what;
    int serial, lastDate, today;
    bool claimed;
    int cycleSerial;
    bool restart;
    int due;
  };
  // The length of the year decides what yesterday is: before day 1 of 2025, day 366 of 2024 goes
  // on from serial 2 to day 3, while day 365 starts again.
  const Case cases[] = {
      {"first opening ever", 0, daystamp::kMissing, today, false, 0, true, 1},
      {"day 1 yesterday", 1, yesterday, today, false, 1, false, 2},
      {"day 3 yesterday", 3, yesterday, today, false, 3, false, 4},
      {"day 6 yesterday", 6, yesterday, today, false, 6, false, 7},
      {"two days ago", 3, daystamp::make(2024, 129), today, false, 0, true, 1},
      {"a year ago", 3, daystamp::make(2023, 131), today, false, 0, true, 1},
      {"a later date", 3, daystamp::make(2024, 140), today, false, 0, true, 1},
      {"day 7 yesterday", 7, yesterday, today, false, 0, true, 1},
      {"collected today", 4, today, today, true, 4, false, 0},
      {"day 7 collected today", 7, today, today, true, 7, false, 0},
      {"31 December of a leap year", 2, daystamp::make(2024, 366), daystamp::make(2025, 1), false, 2, false, 3},
      {"31 December", 5, daystamp::make(2023, 365), daystamp::make(2024, 1), false, 5, false, 6},
      {"30 December before 1 January", 2, daystamp::make(2024, 365), daystamp::make(2025, 1), false, 0, true, 1},
      {"serial -1 yesterday", -1, yesterday, today, false, 0, true, 1},
      {"serial 8 yesterday", 8, yesterday, today, false, 0, true, 1},
      {"serial 8 today", 8, today, today, true, 0, true, 0},
      {"serial -1 never", -1, daystamp::kMissing, today, false, 0, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const dailyrules::Cycle cycle = dailyrules::cycleOf(c.serial, c.lastDate, c.today);
    EXPECT_EQ(cycle.claimedToday, c.claimed);
    EXPECT_EQ(cycle.serial, c.cycleSerial);
    EXPECT_EQ(cycle.restart, c.restart);
    // The due day is one past the cycle's serial, 3 giving 4, but 0 once today is claimed. Serial
    // 8 stored today shows that the claim wins: the cycle restarts, yet nothing is due.
    EXPECT_EQ(dailyrules::dueDay(cycle), c.due);
  }
}

TEST(DailyRules, TheVideoAllowanceIsTheStoredCountOnTheSameDayAndFiveOnANewOne) {
  const int today = daystamp::make(2024, 131);
  struct Case {
    const char* what;
    int stored, date;
    int left;
    bool refill;
  };
  // The refill follows the date and not the count: 0 left today stays 0, while a full 5 with no
  // stored date still asks for a refill.
  const Case cases[] = {
      {"three left today", 3, today, 3, false},
      {"none left today", 0, today, 0, false},
      {"none left yesterday", 0, daystamp::make(2024, 130), 5, true},
      {"never refilled", 5, daystamp::kMissing, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const dailyrules::Videos videos = dailyrules::videosOf(c.stored, c.date, today);
    EXPECT_EQ(videos.left, c.left);
    EXPECT_EQ(videos.refill, c.refill);
  }
}

TEST(DailyRules, EachDayPaysItsRewardsWithTheirPictures) {
  struct Item {
    int booster, amount;
    std::string icon;
  };
  struct Case {
    int day;
    std::vector<Item> items;
  };
  // Days outside 1 to 7 expect an empty list, not the nearest day's rewards.
  const Case cases[] = {
      {0, {}},
      {1, {{kCoins, 50, "shop/jinbi1.png"}}},
      {2, {{kCoins, 100, "shop/jinbi2.png"}}},
      {3, {{2, 1, "play/tool_3.png"}}},
      {4, {{2, 1, "play/tool_3.png"}}},
      {5, {{1, 2, "play/tool_2.png"}}},
      {6, {{0, 2, "play/tool_1.png"}}},
      {7, {{0, 2, "play/tool_1.png"}, {2, 1, "play/tool_3.png"}, {kCoins, 200, "shop/jinbi4.png"}}},
      {8, {}},
      {-1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    const std::vector<dailyrules::Reward> rewards = dailyrules::rewardsOf(c.day);
    // This must stop the test on a mismatch, because the loop below runs to the size of rewards
    // and would read past the end of a shorter c.items.
    ASSERT_EQ(rewards.size(), c.items.size());
    // Rewards are compared by position, so day 7 must list booster 0, booster 2 and then the
    // coins.
    for (size_t i = 0; i < rewards.size(); ++i) {
      EXPECT_EQ(rewards[i].booster, c.items[i].booster);
      EXPECT_EQ(rewards[i].amount, c.items[i].amount);
      EXPECT_EQ(rewards[i].icon, c.items[i].icon);
    }
  }
}

}  // namespace
