// The event map's rules as plain functions over values: the day rule and the tickets a visit shows, what the screen
// shows for a run's state (the marked levels, the after-win case with or without a box opening, the marker, Play's
// price and look, the free retry), and the countdown to the next local midnight. No engine needed; the event map
// (Carnival.cpp) reads the store and the statics into these facts and plays the answers.
#pragma once

#include <ctime>
#include <string>

namespace carnivalrules {

// ---- the event's keys and counts ----
constexpr const char* kLevelKey = "carnival-level";       // progress of the run: the next level, 1 to 9
constexpr const char* kTicketKey = "carnival-ticket";     // tickets left for today
constexpr const char* kDateKey = "JiaNianHua_Last_Date";  // day stamp of the last refill
constexpr int kLevels = 8;                                // event levels of a run
constexpr int kRunComplete = kLevels + 1;                 // the progress once all eight are won
constexpr int kFirstLevel = 1;                            // "carnival-level"'s default and a new run's progress
constexpr int kStoredTickets = 3;                         // "carnival-ticket"'s default as the event map reads it
constexpr int kDayTickets = 3;                            // the tickets of a new day, also the most the label shows
constexpr int kRetryCoins = 200;                          // coins for replaying a level of a run

// The progress count a stored "carnival-level" stands for: a value outside 1..9 (a hand-edited or corrupt store)
// reads as 1, a new run.
int progressFromStored(int stored);

// ---- the day rule and the tickets (each set-up of the event map) ----
struct DayFacts {
  bool sameDay = true;    // "JiaNianHua_Last_Date" is today
  int storedLevel = 1;    // "carnival-level" as read with its default
  int storedTickets = 3;  // "carnival-ticket" as read with its default
  bool inRun = false;     // Carnival::m_isPlay
};
struct Day {
  bool refill = false;      // a new day: today's date and 3 tickets are written
  bool endsRun = false;     // the new day ends the run in progress: it starts again at level 1, for a ticket
  bool writeLevel = false;  // "carnival-level" is written with `count`
  int count = 1;            // the progress count of the visit, 1 to 9
  int tickets = 3;          // "carnival-ticket" after the rule
  int ticketsShown = 3;     // the label: in a run the tickets + 1 (the run's own still counts), else the tickets;
                            // always 0 to 3
};
// A new day refills 3 tickets and resets the progress to 1, also in a run, which it ends (so that Play asks a
// ticket for level 1 by the same rule as any new run); outside a run every visit starts again at level 1.
Day dayRule(const DayFacts& facts);

// ---- the screen for a run's state ----
// What Play costs; its look follows: the ticket icon on the play picture for a ticket, the 200-coin picture for
// coins, the bare play picture for free.
enum class Price { Ticket, Coins, Free };
// Where Play stands: as the layout has it, at x 360 (alone in the middle), at x 175 (beside the free retry), or in
// the middle of its panel (a retry without the free retry).
enum class PlayPlace { Layout, Centre, BesideFree, PanelMiddle };

struct MapFacts {
  int count = 1;            // the progress count (1 to 9)
  bool inRun = false;       // Carnival::m_isPlay
  bool playNext = false;    // Carnival::m_playNext
  int curLevel = 1;         // Carnival::g_curLevel
  int ticketsShown = 0;     // from the day rule
  bool videoReady = false;  // a rewarded video is ready
  bool freeUsed = false;    // Carnival::m_isfree
};
struct MapView {
  bool afterWin = false;    // the level just won (curLevel) is celebrated: m_playNext and curLevel below the count
  bool boxOpens = false;    // after a win that reaches 4, 6 or 9 the box of that count opens at this visit
  int markedBelow = 1;      // levels 1 .. markedBelow - 1 show their mark at once
  bool box1Opened = false;  // box 1 shows its opened picture at once
  int markerLevel = 0;      // the level the marker stands on at the set-up; 0 for none
  bool markerBobs = false;  // the marker bobs at once (else it waits for the after-win sequence)
  int jumpToLevel = 0;      // after a win without a box, the level the marker jumps on to; 0 for none
  Price price = Price::Ticket;
  bool playShown = false;
  PlayPlace playPlace = PlayPlace::Layout;
  bool ticketIcon = false;  // Play's "menpiao"
  bool retryLook = false;   // Play shows the 200-coin picture: a retry of a level still to win
  bool freeShown = false;   // the free retry: in a run, a level to replay, a video ready, not used on this level
};
MapView mapView(const MapFacts& facts);
// The free retry and Play's place on `view` once it is known whether a video is ready: the free retry shows for a
// retry of a level still to win when a video is ready and the free retry of this level is unused; Play stands
// beside it, else in the middle of its panel. Nothing changes for a view that is no retry.
void withVideo(MapView& view, bool videoReady, bool freeUsed);

// True when the progress count `count` follows a level with a box: 4, 6 and 9 (after levels 3, 5 and 8).
bool opensBox(int count);
// True when event level `level` is followed by a box (3, 5, 8): its mark is the box's picture.
bool precedesBox(int level);
// The mark picture of a won level.
const char* markPicture(int level);

// ---- the countdown ----
// The next local midnight after the local time `local` (its calendar fields; tm_isdst is left to the C library),
// in seconds since the epoch: the start of the next calendar day, however long this day is.
std::time_t nextMidnight(const std::tm& local);
// Seconds from `now` to `midnight`, never below 0.
int secondsLeft(std::time_t midnight, std::time_t now);
// "HH:MM:SS" of `seconds` (negative reads as 0).
std::string countdownText(int seconds);

}  // namespace carnivalrules
