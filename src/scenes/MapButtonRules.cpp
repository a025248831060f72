/*
 * Turns values the caller has already read into small results that say what to show and where,
 * without touching a node or the store. The functions keep no state and do not call each other, so
 * the caller carries answers across, such as whether the wheel and task buttons show, which
 * videoPlace needs. Task indexes pass through the task model first, so odd stored values are
 * settled there.
 */
#include "scenes/MapButtonRules.h"

#include <algorithm>
#include <cstdio>

#include "popups/meta/TaskModel.h"

namespace mapbuttons {

namespace {

constexpr int kOfferPlace = 1;
constexpr int kDailyPlace = 2;
constexpr int kStreakPlace = 3;

}  // namespace

LeftColumn leftColumn(int maxLevel, bool superOffer, bool easterOffer) {
  LeftColumn column;
  column.offerShown = maxLevel >= kOfferLevel && !(superOffer && easterOffer);
  column.specialLook = superOffer;
  column.dailyShown = maxLevel >= kDailyLevel;
  column.streakShown = maxLevel >= kStreakLevel;
  column.dailyPlace = kDailyPlace;
  column.streakPlace = kStreakPlace;
  // The streak button first takes the daily button's place, then the daily button the offer's; a hidden daily
  // button then hands its (possibly new) place on to the streak button.
  if (!column.offerShown) {
    // The streak button must copy the daily place before that is overwritten: places 2 and 3
    // become 1 and 2, while the reverse order would put both at 1.
    column.streakPlace = column.dailyPlace;
    column.dailyPlace = kOfferPlace;
  }
  if (!column.dailyShown) column.streakPlace = column.dailyPlace;
  return column;
}

bool opensSpecialSale(bool superOffer, bool easterOffer) { return superOffer && !easterOffer; }

TaskButton taskButton(const TaskFacts& facts) {
  TaskButton button;
  const int index = tasks::checkedIndex(facts.storedIndex);
  button.index = tasks::shownTask(index);
  button.goal = std::max(1, facts.goal);
  // An index equal to kAllChestsPaid is not hidden, and the next test skips its progress, so it
  // gets a full look.
  if (facts.maxLevel < kTaskLevel || index > tasks::kAllChestsPaid) {
    button.look = TaskLook::Hidden;
  } else if (index != tasks::kAllChestsPaid && facts.progress < button.goal) {
    button.look = TaskLook::InProgress;
  } else if (facts.gained < 1 || facts.popupShown) {
    button.look = TaskLook::FullShown;
  } else {
    button.look = TaskLook::FullJustCompleted;
  }
  return button;
}

WheelState wheelState(bool spunToday, int playSeconds) {
  WheelState state;
  state.resetCounter = !spunToday;
  state.ready = !spunToday || playSeconds >= kSpinSeconds;
  return state;
}

VideoPlace videoPlace(bool wheelShown, bool taskShown) {
  if (wheelShown) return VideoPlace::UnderWheel;
  return taskShown ? VideoPlace::UnderTask : VideoPlace::BesideTask;
}

EventIcon eventIcon(int maxLevel, int tickets) {
  EventIcon icon;
  icon.built = maxLevel >= kEventLevel;
  icon.locked = icon.built && maxLevel < kEventOpenLevel;
  // The locked icon ignores tickets: with none left, level 30 still shows it and level 46 does
  // not.
  icon.shown = icon.built && (icon.locked || tickets >= 1);
  return icon;
}

std::string ticketPicture(int tickets) {
  char name[48];
  std::snprintf(name, sizeof name, "jiannianhua/tickets%d.png", std::clamp(tickets, 0, kEventTickets));
  return name;
}

}  // namespace mapbuttons
