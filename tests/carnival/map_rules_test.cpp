// The event map's rules in tables: the stored progress, the day rule and the tickets shown, the screen for a run's
// state (marks, after-win case, marker, Play's price, look and place, the free retry), the marks' pictures, and the
// countdown to the next local midnight, also on the days the clocks change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "LocalTime.h"
#include "carnival/CarnivalRules.h"

namespace {

using carnivalrules::PlayPlace;
using carnivalrules::Price;

// Progress names the next level to play, so 9 is a valid value meaning that all eight levels are
// won. Reading it as 1 would discard a finished run.
TEST(CarnivalProgress, AStoredValueOutsideOneToNineReadsAsLevelOne) {
  // Each pair is the stored value and the progress expected from it. 10 becomes 1 and is not
  // clamped to 9, so a corrupt value cannot pass for a finished run.
  const int cases[][2] = {{-3, 1}, {0, 1}, {1, 1}, {5, 5}, {8, 8}, {9, 9}, {10, 1}, {1000, 1}};
  for (const auto& c : cases) EXPECT_EQ(carnivalrules::progressFromStored(c[0]), c[1]) << c[0];
}

// Two facts decide the flags: a new day refills, a new day during a run also ends it, and the
// level is written back unless a run continues on the same day. That exception keeps progress 5 in
// a run, while the same 5 outside one restarts at 1.
TEST(CarnivalDay, ANewDayRefillsAndRestartsAndAVisitOutsideARunStartsAtLevelOne) {
  struct Case {
    const char* name;
    bool sameDay;
    int storedLevel, storedTickets;
    bool inRun;
    bool refill, endsRun, writeLevel;
    // The label differs from the tickets held: a continuing run adds its own ticket, then the sum
    // is held between 0 and 3. So 2 held in a run show 3, 0 show 1, and 9 held outside a run show
    // 3 while the held count stays 9.
    int count, tickets, shown;
  };
  const Case cases[] = {
      {"first visit of a day with 0 tickets", false, 5, 0, false, true, false, true, 1, 3, 3},
      {"same day outside a run: progress 5 starts again", true, 5, 2, false, false, false, true, 1, 2, 2},
      {"in a run with 2 tickets the run's own shows too", true, 5, 2, true, false, false, false, 5, 2, 3},
      {"in a run with 3 tickets the label stops at 3", true, 4, 3, true, false, false, false, 4, 3, 3},
      {"in a run with none left", true, 2, 0, true, false, false, false, 2, 0, 1},
      {"a new day in a run ends it at level 1", false, 6, 1, true, true, true, true, 1, 3, 3},
      {"too many stored show 3", true, 1, 9, false, false, false, true, 1, 9, 3},
      {"fewer than none show 0", true, 1, -2, false, false, false, true, 1, -2, 0},
      {"a corrupt progress in a run reads level 1", true, 12, 2, true, false, false, false, 1, 2, 3},
      {"all eight won in a run", true, 9, 2, true, false, false, false, 9, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carnivalrules::DayFacts facts;
    facts.sameDay = c.sameDay;
    facts.storedLevel = c.storedLevel;
    facts.storedTickets = c.storedTickets;
    facts.inRun = c.inRun;
    const carnivalrules::Day day = carnivalrules::dayRule(facts);
    EXPECT_EQ(day.refill, c.refill);
    EXPECT_EQ(day.endsRun, c.endsRun);
    EXPECT_EQ(day.writeLevel, c.writeLevel);
    EXPECT_EQ(day.count, c.count);
    EXPECT_EQ(day.tickets, c.tickets);
    EXPECT_EQ(day.ticketsShown, c.shown);
  }
}

// The rows pin how the facts combine: a win counts when the run is on, the win flag is set and the
// level just played lies below the progress. Outside a win, being in a run separates the coin
// price from the ticket price.
TEST(CarnivalMapView, TheRunsStateDecidesMarksMarkerAndOnePriceWithItsLook) {
  struct Case {
    const char* name;
    // facts
    int count;
    bool inRun, playNext;
    int curLevel, tickets;
    bool video, freeUsed;
    // view
    bool afterWin, boxOpens;
    // After a win this is the level just won, not the new progress, so that level's mark is still
    // to come. With level 4 won, the progress is 5 but the value is 4.
    int markedBelow;
    // Box 1 needs a value above 3 in the previous field and no box opening now. That is why
    // winning level 5 expects false here although level 3 was won long before.
    bool box1Opened;
    int markerLevel;
    bool bobs;
    // 0 means no jump. Winning level 4 moves the progress to 5, which opens no box, so the marker
    // jumps to 5; winning level 3 gives progress 4, which opens box 1, and the jump stays 0.
    int jumpTo;
    Price price;
    // Play is hidden in two situations: a ticket is due and none is shown, or the progress is 9
    // and no level remains.
    bool playShown;
    // The place follows the price: Centre for a ticket or a free start, and for a coin retry
    // BesideFree or PanelMiddle, depending on whether the free retry shows. A finished run seen
    // again keeps Layout, although its price also reads Coins.
    PlayPlace place;
    bool ticketIcon, retryLook, freeShown;
  };
  const Case cases[] = {
      {"a new run", 1, false, false, 1, 3, true, false,  //
       false, false, 1, false, 1, true, 0, Price::Ticket, true, PlayPlace::Centre, true, false, false},
      {"a new run without a ticket", 1, false, false, 1, 0, false, false,  //
       false, false, 1, false, 1, true, 0, Price::Ticket, false, PlayPlace::Centre, true, false, false},
      {"a retry with a video ready", 5, true, false, 5, 3, true, false,  //
       false, false, 5, true, 5, true, 0, Price::Coins, true, PlayPlace::BesideFree, false, true, true},
      {"a retry without a video", 5, true, false, 5, 3, false, false,  //
       false, false, 5, true, 5, true, 0, Price::Coins, true, PlayPlace::PanelMiddle, false, true, false},
      {"a retry whose free retry is used", 2, true, false, 2, 3, true, true,  //
       false, false, 2, false, 2, true, 0, Price::Coins, true, PlayPlace::PanelMiddle, false, true, false},
      {"level 3 won: box 1 opens", 4, true, true, 3, 3, true, false,  //
       true, true, 3, false, 3, false, 0, Price::Free, true, PlayPlace::Centre, false, false, false},
      {"level 4 won: the marker jumps to 5", 5, true, true, 4, 3, true, false,  //
       true, false, 4, true, 4, false, 5, Price::Free, true, PlayPlace::Centre, false, false, false},
      {"level 5 won: box 2 opens, box 1 shows closed", 6, true, true, 5, 3, false, false,  //
       true, true, 5, false, 5, false, 0, Price::Free, true, PlayPlace::Centre, false, false, false},
      {"level 8 won: box 3 opens, no Play", 9, true, true, 8, 3, false, false,  //
       true, true, 8, false, 8, false, 0, Price::Free, false, PlayPlace::Centre, false, false, false},
      {"all eight won, shown again", 9, true, false, 8, 3, true, false,  //
       false, false, 9, true, 0, false, 0, Price::Coins, false, PlayPlace::Layout, false, false, false},
      {"a win flag on a level not below the progress is no win", 1, true, true, 3, 3, false, false,  //
       false, false, 1, false, 1, true, 0, Price::Coins, true, PlayPlace::PanelMiddle, false, true, false},
      {"a win flag outside a run is no win", 4, false, true, 3, 2, false, false,  //
       false, false, 4, true, 4, true, 0, Price::Ticket, true, PlayPlace::Centre, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carnivalrules::MapFacts facts;
    facts.count = c.count;
    facts.inRun = c.inRun;
    facts.playNext = c.playNext;
    facts.curLevel = c.curLevel;
    facts.ticketsShown = c.tickets;
    facts.videoReady = c.video;
    facts.freeUsed = c.freeUsed;
    const carnivalrules::MapView view = carnivalrules::mapView(facts);
    EXPECT_EQ(view.afterWin, c.afterWin);
    EXPECT_EQ(view.boxOpens, c.boxOpens);
    EXPECT_EQ(view.markedBelow, c.markedBelow);
    EXPECT_EQ(view.box1Opened, c.box1Opened);
    EXPECT_EQ(view.markerLevel, c.markerLevel);
    EXPECT_EQ(view.markerBobs, c.bobs);
    EXPECT_EQ(view.jumpToLevel, c.jumpTo);
    EXPECT_EQ(view.price, c.price);
    EXPECT_EQ(view.playShown, c.playShown);
    EXPECT_EQ(view.playPlace, c.place);
    EXPECT_EQ(view.ticketIcon, c.ticketIcon);
    EXPECT_EQ(view.retryLook, c.retryLook);
    EXPECT_EQ(view.freeShown, c.freeShown);
  }
}

// withVideo changes an existing view in place, so a video that becomes ready after the map was
// built must move Play as well as reveal the free retry.
TEST(CarnivalMapView, AVideoLaterShowsTheFreeRetryOnlyOnARetry) {
  carnivalrules::MapFacts retry;
  retry.count = 3;
  retry.inRun = true;
  retry.curLevel = 3;
  carnivalrules::MapView view = carnivalrules::mapView(retry);
  // The check has to stop the test here: if the free retry already showed without a video, the
  // next call would prove nothing.
  ASSERT_FALSE(view.freeShown);
  carnivalrules::withVideo(view, true, false);
  EXPECT_TRUE(view.freeShown);
  EXPECT_EQ(view.playPlace, PlayPlace::BesideFree);
  // The same view is passed again, now with the free retry used, so the call must also take back
  // what the previous one showed.
  carnivalrules::withVideo(view, true, true);
  EXPECT_FALSE(view.freeShown);
  EXPECT_EQ(view.playPlace, PlayPlace::PanelMiddle);

  // Untouched facts describe a visit outside a run, where a ready video must leave Play in the
  // centre.
  carnivalrules::MapFacts fresh;
  carnivalrules::MapView ticket = carnivalrules::mapView(fresh);
  carnivalrules::withVideo(ticket, true, false);
  EXPECT_FALSE(ticket.freeShown) << "no free retry outside a run";
  EXPECT_EQ(ticket.playPlace, PlayPlace::Centre);
}

// precedesBox takes a level and opensBox takes the progress after winning it, one higher: levels
// 3, 5 and 8 pair with progress 4, 6 and 9. Mixing the two up shifts the boxes by one level.
TEST(CarnivalMarks, TheLevelsBeforeABoxShowTheBoxMark) {
  for (int level = 1; level <= carnivalrules::kLevels; ++level) {
    const bool box = level == 3 || level == 5 || level == 8;
    EXPECT_EQ(carnivalrules::precedesBox(level), box) << level;
    // Wrapping the picture in std::string compares the text; two plain char pointers would be
    // compared by address.
    EXPECT_EQ(std::string(carnivalrules::markPicture(level)),
              box ? "jiannianhua/shouye/wancheng2.png" : "jiannianhua/shouye/wancheng.png")
        << level;
  }
  // The loop runs one past the last level because the third box opens at progress 9.
  for (int count = 1; count <= carnivalrules::kRunComplete; ++count) {
    EXPECT_EQ(carnivalrules::opensBox(count), count == 4 || count == 6 || count == 9) << count;
  }
}

// Sets the process's time zone for one test and puts the old one back.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    const char* old = std::getenv("TZ");
    hadOld_ = old != nullptr;
    // The old value is copied before setenv runs, since the pointer from getenv may not survive a
    // change to the variable.
    if (hadOld_) old_ = old;
    setenv("TZ", zone, 1);
    // localtime_r is not required to reread TZ by itself, so tzset must follow each change.
    tzset();
  }
  ~TimeZone() {
    if (hadOld_) {
      setenv("TZ", old_.c_str(), 1);
    } else {
      // A variable that was missing is removed again, because an empty TZ is not the same as none.
      unsetenv("TZ");
    }
    tzset();
  }
  // A copy would restore the old zone a second time, possibly in the middle of another test's
  // zone.
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  bool hadOld_ = false;
  std::string old_;
};

TEST(CarnivalCountdown, ItRunsToTheNextLocalMidnightAlsoOnTheDaysTheClocksChange) {
  struct Case {
    const char* zone;
    int year, month, day, hour, minute, second;
    int left;
  };
  // Central European time: summer time from 02:00 on 31 March 2024 (a 23-hour day) to 03:00 on 27 October 2024 (a
  // 25-hour day).
  constexpr const char* kCet = "CET-1CEST,M3.5.0,M10.5.0/3";
  // From 01:00 on 27 October, 23 hours remain on the clock and the repeated hour makes 24; from
  // 01:00 on 31 March the skipped hour leaves 22. By noon either change is past, so 12 remain. A
  // start at exactly midnight counts the whole day, not 0.
  const Case cases[] = {
      {"UTC0", 2024, 5, 10, 10, 0, 0, 14 * 3600},
      {"UTC0", 2024, 5, 10, 23, 59, 59, 1},
      {"UTC0", 2024, 5, 10, 0, 0, 0, 24 * 3600},
      {"UTC0", 2024, 12, 31, 12, 0, 0, 12 * 3600},  // into a new year
      {kCet, 2024, 3, 31, 0, 0, 0, 23 * 3600},
      {kCet, 2024, 3, 31, 1, 0, 0, 22 * 3600},
      {kCet, 2024, 3, 31, 12, 0, 0, 12 * 3600},
      {kCet, 2024, 10, 27, 0, 0, 0, 25 * 3600},
      {kCet, 2024, 10, 27, 1, 0, 0, 24 * 3600},
      {kCet, 2024, 10, 27, 12, 0, 0, 12 * 3600},
      {kCet, 2024, 10, 26, 12, 0, 0, 12 * 3600},
  };
  for (const Case& c : cases) {
    // The zone is set before any time is converted and restored at the end of each pass, so no row
    // sees the previous row's zone.
    TimeZone zone(c.zone);
    const std::time_t now = testsupport::localSeconds(c.year, c.month, c.day, c.hour, c.minute, c.second);
    std::tm local{};
    localtime_r(&now, &local);
    // Midnight comes back as an absolute time, so subtracting now from it includes the hour gained
    // or lost. Taking the clock reading from 24 hours would miss it.
    const std::time_t midnight = carnivalrules::nextMidnight(local);
    EXPECT_EQ(carnivalrules::secondsLeft(midnight, now), c.left)
        << c.zone << " " << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
  }
}

TEST(CarnivalCountdown, PastMidnightItStaysAtZeroAndTheTextIsHoursMinutesSeconds) {
  EXPECT_EQ(carnivalrules::secondsLeft(1000, 999), 1);
  EXPECT_EQ(carnivalrules::secondsLeft(1000, 1000), 0);
  EXPECT_EQ(carnivalrules::secondsLeft(1000, 4000), 0);

  struct Case {
    int seconds;
    const char* text;
  };
  // 3661 is one hour, one minute and one second. 90000 must read 25:00:00 and not wrap to
  // 01:00:00, since a day on which the clocks go back starts with 25 hours left. Negative input
  // reads as zero.
  const Case cases[] = {{0, "00:00:00"}, {-5, "00:00:00"}, {1, "00:00:01"},     {3661, "01:01:01"},
                        {50400, "14:00:00"}, {86399, "23:59:59"}, {90000, "25:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(carnivalrules::countdownText(c.seconds), c.text) << c.seconds;
}

}  // namespace
