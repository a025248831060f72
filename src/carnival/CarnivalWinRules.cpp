// The event win popup's rules; see CarnivalWinRules.h.
#include "carnival/CarnivalWinRules.h"

#include "popups/level/WinRules.h"

namespace carnivalwin {

bool paysDouble(bool doubled, bool collecting) { return !doubled && !collecting; }

// The count and time are filled in even when they are not to be shown; the caller must check
// countShown and keepTime before using them.
LivesView livesView(const maptimers::LivesFacts& facts) {
  const maptimers::LivesDisplay shown = maptimers::livesDisplay(facts);
  LivesView view;
  view.heart = shown.unlimited ? kUnlimitedHeart : kHeart;
  view.countShown = !shown.unlimited;
  view.count = std::to_string(facts.lives);
  view.keepTime = shown.keepTime;
  view.time = shown.time;
  return view;
}

Closing closing(int stars) {
  Closing c;
  c.movement = winrules::closeMovement(stars);
  // A null movement gets no delay, and CarnivalWinLayer::close() then skips the wait altogether.
  c.delay = c.movement != nullptr ? winrules::closeDelay(stars) : 0.0f;
  return c;
}

}  // namespace carnivalwin
