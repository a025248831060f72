// The rules of the win-streak popup as plain values: which of the three medal steps it shows first and whether it
// then grows one step, and the bar's growth a tick at a time. No engine needed: the popup plays what these decide.
#pragma once

namespace streakrules {

// The medal steps of one, two and three wins in a row.
constexpr int kSteps = 3;
// The bar's percentage at step m (index m - 1).
constexpr int kBarPercent[kSteps] = {0, 50, 100};
// Points the marker rises above its place in the layout at step m (index m - 1).
constexpr int kMarkerLift[kSteps] = {0, 150, 300};

// How the popup shows the streak.
enum class Show {
  None,       // no streak: no bar, no marker, no medal
  FirstStep,  // the first win of a streak, not yet seen: step 1 animates in 1 s after opening
  Static,     // a step shown as it is
  Grow,       // a step shown, then one step of growth
};

// The display decision for a streak ("liansheng_level") and the step last shown ("liansheng_now_level").
struct Display {
  Show show = Show::None;
  int firstStep = 0;    // the step m shown first, 1..3 (0 for None and FirstStep)
  int barPercent = 0;   // the bar's percentage at firstStep
  int markerLift = 0;   // the marker's lift at firstStep, points
  int shownStep = 0;    // the popup's shown step after the decision
  int stored = 0;       // the value written to "liansheng_now_level" at once
  int targetStep = 0;   // the step grown to (Grow), else firstStep
  int targetPercent = 0;
  int targetLift = 0;
};
Display decide(int streak, int shownStep);

// The medal's animation at step m (1..3; clamped): "animation3" at step 1 to "animation1" at step 3.
const char* medalAnimation(int step);

// One tick of the growing bar: a fifth of the distance left to the target in whole percent, at least 1, never
// past the target or 100. `done` once the value has reached it (the timer then stops).
struct BarTick {
  int value = 0;
  bool done = false;
};
BarTick barTick(int value, int target);

}  // namespace streakrules
