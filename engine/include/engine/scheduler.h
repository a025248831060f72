// Timers on virtual time. A timer belongs to a target (any Ref: a node, or a service in no scene) or to the
// global list (target null), which runs whatever scene shows. Timers run in the order they were first
// scheduled; (target, key) names one timer, and scheduling it again replaces its settings in place.
//
// Timing rule: a timer counts time from the frame after the one it was scheduled in. It fires when the time
// counted since its last fire (or since the end of its delay) reaches its interval, and it fires at most once
// a frame. What is left over after a fire is carried into the next interval, but never a whole interval or
// more: when one frame covers several intervals the timer fires once, the surplus whole intervals are dropped
// (no burst of catch-up calls after a long frame), and the callback's dt is the full time since the last fire.
// An interval of 0 fires every frame with that frame's dt.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/node.h"

namespace engine {

class Ref;

class Scheduler {
 public:
  using Callback = std::function<void(float dt)>;

  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  // Schedules fn on `target` under `key`: first after `delay` seconds, then every `interval` seconds, `repeat`
  // more times (kRepeatForever: until unscheduled). `paused` sets the target's paused state. The target is not
  // retained; its timers go when it is deleted. A null target or empty key is refused (log, false).
  bool schedule(Callback fn, Ref* target, const std::string& key, float interval, unsigned repeat, float delay,
                bool paused = false);
  // Schedules fn on the global list (runs in every scene).
  bool scheduleGlobal(Callback fn, const std::string& key, float interval, unsigned repeat = kRepeatForever,
                      float delay = 0);
  void unschedule(const std::string& key, Ref* target);
  void unscheduleGlobal(const std::string& key);
  void unscheduleAll(Ref* target);
  // Every timer, global ones too (teardown).
  void unscheduleEverything();
  bool isScheduled(const std::string& key, const Ref* target) const;
  bool isScheduledGlobal(const std::string& key) const;
  void pauseTarget(Ref* target);
  void resumeTarget(Ref* target);
  bool isTargetPaused(const Ref* target) const;
  // True when an unpaused timer with a finite repeat count is waiting.
  bool hasFiniteWork() const;

  // Marks the start of a frame (timers scheduled in it count time from the next).
  void beginFrame(unsigned long frame) { frame_ = frame; }
  // Runs the timers due after dt more seconds.
  void update(float dt);

 private:
  struct Target;
  struct Timer {
    Callback fn;
    Target* owner;
    Ref* target;
    std::string key;
    double interval;
    double delay;
    double elapsed;       // since the last fire, or since scheduling while in the delay
    unsigned repeat;      // fires left after the next one; kRepeatForever: endless
    unsigned long startFrame;
    unsigned generation;  // bumped when rescheduled, so a fire can tell it was replaced from inside
    bool inDelay;
    bool removed;
  };
  struct Target {
    std::vector<Timer*> timers;
    bool paused = false;
  };

  bool add(Callback fn, Ref* target, const std::string& key, float interval, unsigned repeat, float delay);
  Timer* find(const std::string& key, const Ref* target) const;
  void remove(Timer* timer);
  void removeWhere(const Ref* target, bool everything);
  void sweep();
  // Advances one timer; returns true when it is finished and must go.
  bool advance(Timer& timer, double dt);

  std::vector<Timer*> order_;
  std::unordered_map<const Ref*, Target> targets_;  // the global list is under the null target
  unsigned long frame_ = 0;
  bool updating_ = false;
};

}  // namespace engine
