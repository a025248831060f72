// The event map's rules; see CarnivalRules.h.
#include "carnival/CarnivalRules.h"

#include <algorithm>
#include <cstdio>

namespace carnivalrules {

int progressFromStored(int stored) { return stored >= kFirstLevel && stored <= kRunComplete ? stored : kFirstLevel; }

Day dayRule(const DayFacts& facts) {
  Day day;
  day.tickets = facts.storedTickets;
  day.count = progressFromStored(facts.storedLevel);
  bool inRun = facts.inRun;
  // The order matters: endsRun needs the run flag before it is cleared, and clearing the local
  // copy sends a new day through the reset below as well. A run at level 5 with no tickets left
  // becomes count 1 with 3 tickets, all 3 shown.
  if (!facts.sameDay) {
    day.refill = true;
    day.endsRun = inRun;
    inRun = false;
    day.tickets = kDayTickets;
  }
  if (!inRun) {
    day.writeLevel = true;
    day.count = kFirstLevel;
  }
  // In a run the run's own ticket is shown as still there.
  day.ticketsShown = std::clamp(inRun ? day.tickets + 1 : day.tickets, 0, kDayTickets);
  return day;
}

bool opensBox(int count) { return count == 4 || count == 6 || count == kRunComplete; }

bool precedesBox(int level) { return opensBox(level + 1); }

const char* markPicture(int level) {
  return precedesBox(level) ? "jiannianhua/shouye/wancheng2.png" : "jiannianhua/shouye/wancheng.png";
}

MapView mapView(const MapFacts& facts) {
  MapView view;
  const int count = facts.count;
  const bool levelLeft = count <= kLevels;
  // Winning level 3 gives curLevel 3 and count 4, which passes. Once the day rule has put the
  // count back to 1, no curLevel fits between, so a leftover playNext celebrates nothing.
  view.afterWin = facts.inRun && facts.playNext && facts.curLevel >= kFirstLevel && facts.curLevel < count;
  view.boxOpens = view.afterWin && opensBox(count);
  // The level just won is left out of the marks shown at once: with curLevel 3 and count 4, only
  // levels 1 and 2 have theirs.
  view.markedBelow = view.afterWin ? facts.curLevel : count;
  // Box 1 is opened once level 3 is won, unless a box opens now.
  view.box1Opened = count > 3 && !view.boxOpens;

  if (view.afterWin) {
    view.markerLevel = facts.curLevel;
    // Count 9 opens a box, so the jump never aims past level 8.
    view.jumpToLevel = view.boxOpens ? 0 : count;
  } else if (levelLeft) {
    view.markerLevel = count;
    view.markerBobs = true;
  }

  view.price = view.afterWin ? Price::Free : facts.inRun ? Price::Coins : Price::Ticket;
  view.ticketIcon = view.price == Price::Ticket;
  view.retryLook = view.price == Price::Coins && levelLeft;
  view.playShown = levelLeft && (facts.inRun || facts.ticketsShown >= 1);
  if (view.price != Price::Coins) view.playPlace = PlayPlace::Centre;
  // Must come last, since it reads retryLook and replaces playPlace.
  withVideo(view, facts.videoReady, facts.freeUsed);
  return view;
}

void withVideo(MapView& view, bool videoReady, bool freeUsed) {
  if (!view.retryLook) return;
  view.freeShown = videoReady && !freeUsed;
  view.playPlace = view.freeShown ? PlayPlace::BesideFree : PlayPlace::PanelMiddle;
}

std::time_t nextMidnight(const std::tm& local) {
  std::tm next = local;
  // The day may run past the month's end, because mktime normalises it: 32 January becomes 1
  // February.
  next.tm_mday += 1;
  next.tm_hour = 0;
  next.tm_min = 0;
  next.tm_sec = 0;
  // Let the C library decide whether daylight saving time holds at that midnight.
  next.tm_isdst = -1;
  return std::mktime(&next);
}

int secondsLeft(std::time_t midnight, std::time_t now) { return midnight > now ? static_cast<int>(midnight - now) : 0; }

std::string countdownText(int seconds) {
  const int s = std::max(seconds, 0);
  char text[16];
  // 3661 seconds give 01:01:01. Hours are not wrapped at 24, and the largest int still fits the
  // buffer.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  return text;
}

}  // namespace carnivalrules
