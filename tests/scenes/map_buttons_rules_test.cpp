// The map buttons' rules in tables: the left column's gates and moves, the task button's state with the index
// brought into range and a goal of at least 1, the prize wheel's state and its clock's text, the video button's
// place and the event icon with its ticket picture.
#include <gtest/gtest.h>

#include <climits>

#include "scenes/MapButtonRules.h"
#include "scenes/MapTimerRules.h"

namespace {

using mapbuttons::TaskLook;

// Feeds tables of plain values to the mapbuttons functions and compares the fields of each result,
// without building a map or touching the store. A row gives the inputs first and the expected
// results after them. Rows stand on both sides of each limit, such as levels 34 and 35 or 2999 and
// 3000 seconds, so a limit moved by one fails. SCOPED_TRACE names the failing row. The tests share
// no state and may run in any order.
TEST(MapButtonRules, TheLeftColumnShowsByLevelAndOffersAndCloseUpUnderHiddenButtons) {
  struct Case {
    int level;
    bool superOffer, easterOffer;
    bool offer, special, daily, streak;
    // Places count down the column from the VIP button at 0. A hidden button gets a place too: at
    // level 9 the hidden streak button has place 2, right after the daily button at 1.
    int dailyPlace, streakPlace;
  };
  // The rows pin daily from level 7, the offer from 10 and streak from 35. The offer goes only
  // when both purchases are made; one alone keeps it. The special look follows the super offer
  // alone, so it stays true even in the rows where the button is hidden.
  const Case cases[] = {
      {1, false, false, false, false, false, false, 1, 1},  // only the VIP button; both hidden ones close up
      {6, false, false, false, false, false, false, 1, 1},
      {7, false, false, false, false, true, false, 1, 2},
      {9, false, false, false, false, true, false, 1, 2},  // the daily button takes the offer's place
      {10, false, false, true, false, true, false, 2, 3},
      {34, false, false, true, false, true, false, 2, 3},
      {35, false, false, true, false, true, true, 2, 3},
      {35, true, false, true, true, true, true, 2, 3},  // the Special Sale look
      {35, false, true, true, false, true, true, 2, 3},
      {35, true, true, false, true, true, true, 1, 2},  // both bought: daily and streak move up one place
      {1750, true, true, false, true, true, true, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.superOffer << c.easterOffer);
    const mapbuttons::LeftColumn column = mapbuttons::leftColumn(c.level, c.superOffer, c.easterOffer);
    EXPECT_EQ(column.offerShown, c.offer);
    EXPECT_EQ(column.specialLook, c.special);
    EXPECT_EQ(column.dailyShown, c.daily);
    EXPECT_EQ(column.streakShown, c.streak);
    EXPECT_EQ(column.dailyPlace, c.dailyPlace);
    EXPECT_EQ(column.streakPlace, c.streakPlace);
  }
  // What the button opens is stricter than how it looks: with both offers bought specialLook is
  // true in the table above, but opensSpecialSale is false. Only super bought without easter gives
  // true.
  EXPECT_FALSE(mapbuttons::opensSpecialSale(false, false));
  EXPECT_TRUE(mapbuttons::opensSpecialSale(true, false));
  EXPECT_FALSE(mapbuttons::opensSpecialSale(false, true));
  EXPECT_FALSE(mapbuttons::opensSpecialSale(true, true));
}

TEST(MapButtonRules, TheTaskButtonsStateFollowsTheIndexTheProgressAndTheUnitsJustGained) {
  struct Case {
    const char* what;
    // gained matters only once the goal is reached: 40 of 40 with 5 gained is FullJustCompleted,
    // 30 of 40 with 5 gained stays InProgress. A popup already shown turns the first case into
    // plain FullShown.
    int level, stored, progress, goal, gained;
    bool popupShown;
    TaskLook look;
    int index, goalUsed;
  };
  // Index 9 stands for all tasks done and shows task 8 as full even at progress 0; 10 and above
  // hide the button. The returned index stays within 1 to 8 in every row. The goal's lower bound
  // of 1 keeps progress 0 of goal 0 from counting as reached.
  const Case cases[] = {
      {"level 5", 5, 1, 0, 20, 0, false, TaskLook::Hidden, 1, 20},
      {"in progress", 6, 3, 39, 40, 0, false, TaskLook::InProgress, 3, 40},
      {"reached", 6, 3, 40, 40, 0, false, TaskLook::FullShown, 3, 40},
      {"above the goal", 6, 3, 45, 40, 0, false, TaskLook::FullShown, 3, 40},
      {"just completed", 20, 3, 40, 40, 5, false, TaskLook::FullJustCompleted, 3, 40},
      {"a popup came first", 20, 3, 40, 40, 5, true, TaskLook::FullShown, 3, 40},
      {"gained, still short", 20, 3, 30, 40, 5, false, TaskLook::InProgress, 3, 40},
      {"index 9 shows task 8 full", 20, 9, 0, 120, 0, false, TaskLook::FullShown, 8, 120},
      {"index 9 after a level", 20, 9, 0, 120, 2, false, TaskLook::FullJustCompleted, 8, 120},
      {"index 10", 20, 10, 0, 120, 0, false, TaskLook::Hidden, 8, 120},
      {"index 11 reads 10", 20, 11, 0, 120, 0, false, TaskLook::Hidden, 8, 120},
      {"index 0 reads 1", 20, 0, 3, 20, 0, false, TaskLook::InProgress, 1, 20},
      {"index -4 reads 1", 20, -4, 3, 20, 0, false, TaskLook::InProgress, 1, 20},
      {"no goal counts as 1", 20, 2, 0, 0, 0, false, TaskLook::InProgress, 2, 1},
      {"goal 1 reached", 20, 2, 1, -3, 0, false, TaskLook::FullShown, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mapbuttons::TaskFacts facts;
    facts.maxLevel = c.level;
    facts.storedIndex = c.stored;
    facts.progress = c.progress;
    facts.goal = c.goal;
    facts.gained = c.gained;
    facts.popupShown = c.popupShown;
    const mapbuttons::TaskButton button = mapbuttons::taskButton(facts);
    EXPECT_EQ(button.look, c.look);
    EXPECT_EQ(button.index, c.index);
    EXPECT_EQ(button.goal, c.goalUsed);
  }
}

TEST(MapButtonRules, TheWheelIsReadyOnANewDayOrAfter3000PlaySeconds) {
  struct Case {
    bool spunToday;
    int play;
    // reset goes with a new day only: reaching 3000 seconds on the same day makes the wheel ready
    // but leaves the counter alone.
    bool ready, reset;
    const char* clock;
  };
  // clang-format off
  const Case cases[] = {
      {true, 0, false, false, "50:00"},
      {true, 1, false, false, "49:59"},
      {true, 2940, false, false, "01:00"},
      {true, 2999, false, false, "00:01"},
      {true, 3000, true, false, "00:00"},
      {true, 4000, true, false, "00:00"},
      {true, -600, false, false, "60:00"},  // no hours on the wheel's clock
      {false, 2999, true, true, "00:01"},  // a new day without a video spin: ready at once, the counter restarts
      {false, 0, true, true, "50:00"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.spunToday << " " << c.play);
    const mapbuttons::WheelState state = mapbuttons::wheelState(c.spunToday, c.play);
    EXPECT_EQ(state.ready, c.ready);
    EXPECT_EQ(state.resetCounter, c.reset);
    // The clock is worked out apart from readiness: 3000 - 2940 leaves 60 seconds, "01:00". At
    // 4000 played the rest is -1000 and must read "00:00", not a negative time.
    EXPECT_EQ(maptimers::clockText(mapbuttons::kSpinSeconds - c.play, false), c.clock);
  }
}

TEST(MapButtonRules, TheVideoButtonAndTheEventIconFindTheirPlaceAndLook) {
  using mapbuttons::VideoPlace;
  // The first flag outranks the second: when it is set, the second makes no difference.
  EXPECT_EQ(mapbuttons::videoPlace(true, true), VideoPlace::UnderWheel);
  EXPECT_EQ(mapbuttons::videoPlace(true, false), VideoPlace::UnderWheel);
  EXPECT_EQ(mapbuttons::videoPlace(false, true), VideoPlace::UnderTask);
  EXPECT_EQ(mapbuttons::videoPlace(false, false), VideoPlace::BesideTask);

  struct Icon {
    int level, tickets;
    bool built, locked, shown;
  };
  // From 22 to 45 the locked icon shows without tickets. From 46 on it is still built but shows
  // only with at least one ticket, so 0 and -1 both hide it.
  for (const Icon& c : {Icon{21, 3, false, false, false}, Icon{22, 0, true, true, true}, Icon{45, 0, true, true, true},
                        Icon{46, 0, true, false, false}, Icon{46, -1, true, false, false},
                        Icon{46, 1, true, false, true}, Icon{1751, 3, true, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.tickets);
    const mapbuttons::EventIcon icon = mapbuttons::eventIcon(c.level, c.tickets);
    EXPECT_EQ(icon.built, c.built);
    EXPECT_EQ(icon.locked, c.locked);
    EXPECT_EQ(icon.shown, c.shown);
  }
  struct Ticket {
    int tickets;
    const char* picture;
  };
  // The picture number is held within 0 to 3. The two int limits check that this works for
  // whatever number the store may hold.
  for (const Ticket& c : {Ticket{INT_MIN, "jiannianhua/tickets0.png"}, Ticket{-1, "jiannianhua/tickets0.png"},
                          Ticket{0, "jiannianhua/tickets0.png"}, Ticket{2, "jiannianhua/tickets2.png"},
                          Ticket{3, "jiannianhua/tickets3.png"}, Ticket{4, "jiannianhua/tickets3.png"},
                          Ticket{INT_MAX, "jiannianhua/tickets3.png"}}) {
    EXPECT_EQ(mapbuttons::ticketPicture(c.tickets), c.picture) << c.tickets;
  }
}

}  // namespace
