// Timers in registration order. Removal marks a timer and the sweep after the frame's pass (or at once outside
// it) deletes it, so a callback may unschedule or reschedule anything, itself included. See scheduler.h for
// the timing rule.
#include "engine/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/assert.h"
#include "engine/log.h"

namespace engine {
namespace {

// Frames of 1/48 s must add up to whole seconds.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

Scheduler::~Scheduler() {
  for (Timer* timer : order_) delete timer;
}

bool Scheduler::schedule(Callback fn, Ref* target, const std::string& key, float interval, unsigned repeat,
                         float delay, bool paused) {
  if (target == nullptr) {
    log("schedule \"%s\": no target", key.c_str());
    return false;
  }
  if (!add(std::move(fn), target, key, interval, repeat, delay)) return false;
  target->registered_ = true;
  targets_[target].paused = paused;
  return true;
}

bool Scheduler::scheduleGlobal(Callback fn, const std::string& key, float interval, unsigned repeat, float delay) {
  return add(std::move(fn), nullptr, key, interval, repeat, delay);
}

bool Scheduler::add(Callback fn, Ref* target, const std::string& key, float interval, unsigned repeat,
                    float delay) {
  if (key.empty() || !fn) {
    log("schedule: %s", key.empty() ? "empty key" : "empty callback");
    return false;
  }
  Timer* timer = find(key, target);
  if (timer == nullptr) {
    Target& owner = targets_[target];
    timer = new Timer{};
    timer->owner = &owner;
    timer->target = target;
    timer->key = key;
    owner.timers.push_back(timer);
    order_.push_back(timer);
  }
  // Rescheduling keeps the timer's place in the order and starts its timing afresh.
  timer->fn = std::move(fn);
  timer->interval = static_cast<double>(std::max(0.0f, interval));
  timer->delay = static_cast<double>(std::max(0.0f, delay));
  timer->elapsed = 0;
  timer->repeat = repeat;
  timer->startFrame = frame_;
  timer->inDelay = delay > 0;
  timer->removed = false;
  ++timer->generation;
  return true;
}

Scheduler::Timer* Scheduler::find(const std::string& key, const Ref* target) const {
  auto it = targets_.find(target);
  if (it == targets_.end()) return nullptr;
  for (Timer* timer : it->second.timers) {
    if (!timer->removed && timer->key == key) return timer;
  }
  return nullptr;
}

void Scheduler::remove(Timer* timer) {
  if (timer == nullptr) return;
  timer->removed = true;
  if (!updating_) sweep();
}

void Scheduler::removeWhere(const Ref* target, bool everything) {
  for (Timer* timer : order_) {
    if (everything || timer->target == target) timer->removed = true;
  }
  if (!updating_) sweep();
}

void Scheduler::sweep() {
  auto kept = order_.begin();
  for (Timer* timer : order_) {
    if (!timer->removed) {
      *kept++ = timer;
      continue;
    }
    auto& owned = timer->owner->timers;
    owned.erase(std::find(owned.begin(), owned.end(), timer));
    if (owned.empty()) targets_.erase(timer->target);
    delete timer;
  }
  order_.erase(kept, order_.end());
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
  if (target != nullptr) remove(find(key, target));
}

void Scheduler::unscheduleGlobal(const std::string& key) { remove(find(key, nullptr)); }

void Scheduler::unscheduleAll(Ref* target) {
  if (target != nullptr && targets_.count(target) != 0) removeWhere(target, false);
}

void Scheduler::unscheduleEverything() { removeWhere(nullptr, true); }

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const { return find(key, target) != nullptr; }

bool Scheduler::isScheduledGlobal(const std::string& key) const { return find(key, nullptr) != nullptr; }

void Scheduler::pauseTarget(Ref* target) {
  auto it = targets_.find(target);
  if (target != nullptr && it != targets_.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
  auto it = targets_.find(target);
  if (it != targets_.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
  auto it = targets_.find(target);
  return it != targets_.end() && it->second.paused;
}

bool Scheduler::hasFiniteWork() const {
  return std::any_of(order_.begin(), order_.end(), [](const Timer* timer) {
    return !timer->removed && !timer->owner->paused && timer->repeat != kRepeatForever;
  });
}

bool Scheduler::advance(Timer& timer, double dt) {
  timer.elapsed += dt;
  const double due = timer.inDelay ? timer.delay : timer.interval;
  if (timer.elapsed < due - kTimeEpsilon) return false;

  const double sinceLast = timer.elapsed;
  // Carry the part of this frame past the due time, short of a whole interval (see the rule in scheduler.h).
  double carry = std::max(0.0, timer.elapsed - due);
  carry = timer.interval > 0 ? std::fmod(carry, timer.interval) : 0.0;
  if (timer.interval > 0 && carry >= timer.interval - kTimeEpsilon) carry = 0;
  timer.elapsed = carry;
  timer.inDelay = false;
  const bool last = timer.repeat == 0;
  if (!last && timer.repeat != kRepeatForever) --timer.repeat;

  const unsigned generation = timer.generation;
  // A copy: the callback may reschedule this very timer, replacing the function that is running.
  Callback fn = timer.fn;
  fn(static_cast<float>(sinceLast));
  if (timer.removed || timer.generation != generation) return false;
  return last;
}

void Scheduler::update(float dt) {
  if (!ENGINE_ASSERT(!updating_)) return;
  updating_ = true;
  // Timers scheduled during the pass are beyond this count and start counting next frame.
  const size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    Timer* timer = order_[i];
    if (timer->removed || timer->owner->paused || timer->startFrame == frame_) continue;
    if (advance(*timer, static_cast<double>(dt))) timer->removed = true;
  }
  updating_ = false;
  sweep();
}

}  // namespace engine
