// The win-streak popup's decisions; see StreakRules.h.
#include "popups/meta/StreakRules.h"

#include <algorithm>

namespace streakrules {

namespace {

constexpr int kBarTickShare = 5;  // each tick covers a fifth of what is left
constexpr int kFullBar = 100;     // percent

int stepIndex(int step) { return std::clamp(step, 1, kSteps) - 1; }

}  // namespace

Display decide(int streak, int shownStep) {
  Display display;
  display.shownStep = shownStep;
  display.stored = streak;
  if (streak <= 0) return display;
  if (streak == 1 && shownStep != 1) {
    display.show = Show::FirstStep;
    display.stored = 1;
    return display;
  }
  // A streak the popup has not shown yet starts one step below it.
  const int first = shownStep == streak ? streak : streak - 1;
  display.shownStep = first;
  display.firstStep = std::min(first, kSteps);
  display.barPercent = kBarPercent[stepIndex(display.firstStep)];
  display.markerLift = kMarkerLift[stepIndex(display.firstStep)];
  const bool grows = streak <= kSteps && display.shownStep < streak;
  display.show = grows ? Show::Grow : Show::Static;
  display.targetStep = grows ? streak : display.firstStep;
  display.targetPercent = kBarPercent[stepIndex(display.targetStep)];
  display.targetLift = kMarkerLift[stepIndex(display.targetStep)];
  return display;
}

const char* medalAnimation(int step) {
  static const char* const kAnimations[kSteps] = {"animation3", "animation2", "animation1"};
  return kAnimations[stepIndex(step)];
}

BarTick barTick(int value, int target) {
  const int end = std::min(target, kFullBar);
  if (value >= end) return BarTick{value, true};
  const int next = std::min(value + std::max(1, (end - value) / kBarTickShare), end);
  return BarTick{next, next >= end};
}

}  // namespace streakrules
