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

int coinStep(int shown, int coins) {
  if (shown >= coins) return coins;
  // Gaps above each bound move by its step, the largest first; what is left of 10 or less lands at once.
  struct Step {
    int above;
    int by;
  };
  constexpr Step kSteps[] = {{10000, 5000}, {1000, 500}, {100, 50}, {10, 5}};
  const long long gap = static_cast<long long>(coins) - shown;
  for (const Step& step : kSteps) {
    if (gap > step.above) return shown + step.by;
  }
  return coins;
}

}  // namespace scenes
