// The scenes' plain rules; see SceneRules.h.
#include "scenes/SceneRules.h"

#include "app/DesignSize.h"

namespace scenes {

CurtainFit curtainFit(float width) {
  CurtainFit fit;
  if (width > design::kWidth) {
    fit.scale = width / design::kWidth;
    fit.y = (design::kWidth / width - 1.0f) * design::kHeight;
  } else {
    fit.x = (width / design::kWidth - 1.0f) * design::kWidth * 0.5f;
  }
  return fit;
}

namespace {

// The step of a rise by `gap` coins: 5000, 500, 50 or 5 while the gap is above 10000, 1000, 100 or 10, the largest
// first; 0 for a gap of 10 or less.
int bigStep(int shown, int coins) {
  struct Step {
    int above;
    int by;
  };
  constexpr Step kSteps[] = {{10000, 5000}, {1000, 500}, {100, 50}, {10, 5}};
  const long long gap = static_cast<long long>(coins) - shown;
  for (const Step& step : kSteps) {
    if (gap > step.above) return step.by;
  }
  return 0;
}

}  // namespace

int coinStep(int shown, int coins) {
  if (shown >= coins) return coins;
  const int by = bigStep(shown, coins);
  return by > 0 ? shown + by : coins;  // what is left of 10 or less lands at once
}

int coinStepByOnes(int shown, int coins) {
  if (shown >= coins) return shown;
  const int by = bigStep(shown, coins);
  return shown + (by > 0 ? by : 1);
}

int mapCoinStep(int shown, int coins) {
  constexpr int kFallStep = 5;
  return coins < shown ? shown - kFallStep : coinStepByOnes(shown, coins);
}

}  // namespace scenes
