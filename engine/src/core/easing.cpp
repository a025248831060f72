// Easing curves. The "in-out" forms run the "in" curve on the first half and the "out" curve on the second; each
// curve is pinned to 0 and 1 at its ends so float rounding never leaves a tween short of its goal.
#include "engine/easing.h"

#include <cmath>

namespace engine {
namespace ease {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// The classic overshoot of the back curves (about 10 per cent).
constexpr float kBackOvershoot = 1.70158f;

// Pins the ends; `curve` is only evaluated strictly inside (0, 1).
template <typename F>
float pinned(float t, F curve) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return curve(t);
}

// Builds in-out from an "in" curve: in on the first half, its mirror on the second.
template <typename F>
float inOut(float t, F in) {
  return pinned(t, [&](float x) {
    return x < 0.5f ? in(2 * x) * 0.5f : 1.0f - in(2 - 2 * x) * 0.5f;
  });
}

float bounceOutRaw(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float elasticInRaw(float t, float period) {
  const float p = period > 0 ? period : 0.3f;
  const float s = p / 4;
  const float x = t - 1;
  return -std::pow(2.0f, 10 * x) * std::sin((x - s) * 2 * kPi / p);
}

}  // namespace

float powerIn(float t, float rate) { return pinned(t, [&](float x) { return std::pow(x, rate); }); }
float powerOut(float t, float rate) { return pinned(t, [&](float x) { return std::pow(x, 1 / rate); }); }
float powerInOut(float t, float rate) {
  return pinned(t, [&](float x) {
    const float y = x * 2;
    return y < 1 ? 0.5f * std::pow(y, rate) : 1.0f - 0.5f * std::pow(2 - y, rate);
  });
}

float sineIn(float t) { return pinned(t, [](float x) { return 1 - std::cos(x * kPi / 2); }); }
float sineOut(float t) { return pinned(t, [](float x) { return std::sin(x * kPi / 2); }); }
float sineInOut(float t) { return pinned(t, [](float x) { return -0.5f * (std::cos(kPi * x) - 1); }); }

float quadIn(float t) { return pinned(t, [](float x) { return x * x; }); }
float quadOut(float t) { return pinned(t, [](float x) { return -x * (x - 2); }); }
float quadInOut(float t) { return inOut(t, [](float x) { return x * x; }); }

float exponentialIn(float t) { return pinned(t, [](float x) { return std::pow(2.0f, 10 * (x - 1)); }); }
float exponentialOut(float t) { return pinned(t, [](float x) { return 1 - std::pow(2.0f, -10 * x); }); }
float exponentialInOut(float t) { return inOut(t, [](float x) { return std::pow(2.0f, 10 * (x - 1)); }); }

float backIn(float t) {
  return pinned(t, [](float x) { return x * x * ((kBackOvershoot + 1) * x - kBackOvershoot); });
}
float backOut(float t) {
  return pinned(t, [](float x) {
    const float y = x - 1;
    return y * y * ((kBackOvershoot + 1) * y + kBackOvershoot) + 1;
  });
}
float backInOut(float t) {
  // The in-out overshoot is scaled so each half overshoots as much as the single curves.
  constexpr float s = kBackOvershoot * 1.525f;
  return inOut(t, [&](float x) { return x * x * ((s + 1) * x - s); });
}

float elasticIn(float t, float period) { return pinned(t, [&](float x) { return elasticInRaw(x, period); }); }
float elasticOut(float t, float period) {
  return pinned(t, [&](float x) { return 1 - elasticInRaw(1 - x, period); });
}
float elasticInOut(float t, float period) {
  return inOut(t, [&](float x) { return elasticInRaw(x, period); });
}

float bounceIn(float t) { return pinned(t, [](float x) { return 1 - bounceOutRaw(1 - x); }); }
float bounceOut(float t) { return pinned(t, bounceOutRaw); }
float bounceInOut(float t) { return inOut(t, [](float x) { return 1 - bounceOutRaw(1 - x); }); }

}  // namespace ease
}  // namespace engine
