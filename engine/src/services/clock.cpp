// The clock seam: a base time taken from the real clock once, plus the virtual seconds the platform and tests add.
// Fractions are kept so that many short ticks (1/48 s) add up to whole seconds exactly as the frames pass.
#include "engine/clock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "engine/log.h"

namespace engine::clock {
namespace {

struct State {
  std::mutex mutex;
  bool started = false;
  std::time_t base = 0;
  double fraction = 0.0;  // virtual seconds not yet added to base, in [0, 1)
  bool seedFixed = false;
  unsigned seed = 0;      // what seedRandom() uses while seedFixed
};

State& state() {
  // Never destroyed: threads that outlive main() may still ask for the time.
  static State* const s = new State();
  return *s;
}

// Call with the mutex held.
void startIfNeeded(State& s) {
  if (!s.started) {
    // The only read of the wall clock in the engine: where virtual time starts when nobody set it.
    s.base = std::time(nullptr);
    s.started = true;
  }
}

}  // namespace

std::time_t now() {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  startIfNeeded(s);
  return s.base;
}

std::tm localTime(std::time_t when) {
  std::tm out{};
  if (localtime_r(&when, &out) == nullptr) {
    engine::log("clock: no local time for %lld", static_cast<long long>(when));
    out = std::tm{};
  }
  return out;
}

void set(std::time_t when) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.started = true;
  s.base = when;
  s.fraction = 0.0;
}

void advance(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0) {
    engine::log("clock: ignored advance by %f s", seconds);
    return;
  }
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  startIfNeeded(s);
  const double total = s.fraction + seconds;
  // A hair of tolerance so that 48 frames of 1/48 s make one second, not 0.9999999.
  const double whole = std::floor(total + 1e-9);
  s.base += static_cast<std::time_t>(whole);
  s.fraction = std::max(0.0, total - whole);
}

void seedRandom() {
  State& s = state();
  unsigned seed = 0;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    startIfNeeded(s);
    seed = s.seedFixed ? s.seed : static_cast<unsigned>(s.base);
  }
  std::srand(seed);
}

void setFixedSeed(unsigned seed) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.seedFixed = true;
  s.seed = seed;
}

void clearFixedSeed() {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.seedFixed = false;
  s.seed = 0;
}

}  // namespace engine::clock
