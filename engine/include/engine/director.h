// The director: owns the running scene, the view, the scheduler, the action manager and the event dispatcher,
// and runs the frame. One frame, step(dt), always in this order:
//   (1) run the main-thread queue  (2) apply a pending scene change  (3) timers  (4) actions
//   (5) release what the frame's autorelease pool holds.
// Within each step work runs in the order it was registered. While the frame loop is stopped (the app in the
// background) a step still runs (1) and (5), so answers from other threads land, but no time passes: scene
// changes, timers and actions wait and elapsed() stands still.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/action_manager.h"
#include "engine/event.h"
#include "engine/scheduler.h"
#include "engine/types.h"

namespace engine {

class GLView;
class Scene;

class Director {
 public:
  // The one director (main thread only).
  static Director& instance();

  // The view, or null; setting retains it.
  GLView* getOpenGLView() const { return view_; }
  void setOpenGLView(GLView* view);
  void setDisplayStats(bool show) { displayStats_ = show; }
  bool isDisplayStats() const { return displayStats_; }
  // The frame interval the host should step with, in seconds.
  void setAnimationInterval(double seconds);
  double getAnimationInterval() const { return animationInterval_; }

  // Shows the first scene (retained) at the next frame; same as replaceScene.
  void runWithScene(Scene* scene);
  // Makes `scene` (retained) the running scene at step (2) of the next frame. Called twice before that frame,
  // the last wins and the other is released.
  void replaceScene(Scene* scene);
  // The running scene, or null.
  Scene* getRunningScene() const { return running_; }
  bool hasPendingScene() const { return pending_ != nullptr; }

  // Stops / restarts the passing of time for timers and actions.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // The design area after the view's policy (zero without a view).
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  Size getWinSize() const;

  // One frame of dt seconds.
  void step(double dt);
  // Frames of dt until `seconds` have passed (the last frame may be shorter).
  void advance(double seconds, double dt = 1.0 / 48);
  // Frames of dt until idle (no pending scene change, queued work, finite action or finite timer) or until
  // `maxSeconds` have passed. Returns true when idle was reached.
  bool runUntilIdle(double maxSeconds, double dt = 1.0 / 48);
  // True when nothing finite is waiting (endless actions and timers do not count) and no busy check says busy.
  bool isIdle() const;
  // Registers a check that reports work the frame does outside actions and finite timers (answers still owed,
  // a timeline playing once); replaces a check of the same key. Checks survive reset().
  void setBusyCheck(const std::string& key, std::function<bool()> busy);
  void removeBusyCheck(const std::string& key);
  // Virtual seconds that passed while animating.
  double elapsed() const { return elapsed_; }
  // Frames stepped so far.
  unsigned long frameCount() const { return frame_; }
  // Runs the autorelease pool now (tests).
  void drainPool();

  // The managers the director owns and runs in steps (3) and (4) of the frame, and the touch and key dispatcher.
  Scheduler& scheduler() { return scheduler_; }
  ActionManager& actionManager() { return actionManager_; }
  EventDispatcher& eventDispatcher() { return eventDispatcher_; }

  // Tears everything down: running and pending scenes ended and released, every timer, action, listener and
  // observer dropped, queue cleared, view released, settings back to their defaults, pool drained.
  void reset();
  // The text dump of the running scene ("" without one).
  std::string dumpRunningScene() const;

 private:
  Director() = default;
  void applyPendingScene();

  GLView* view_ = nullptr;
  Scene* running_ = nullptr;
  Scene* pending_ = nullptr;
  Scheduler scheduler_;
  ActionManager actionManager_;
  EventDispatcher eventDispatcher_;
  std::map<std::string, std::function<bool()>> busyChecks_;
  double animationInterval_ = 1.0 / 60;
  double elapsed_ = 0;
  unsigned long frame_ = 0;
  bool displayStats_ = false;
  bool animating_ = true;
};

}  // namespace engine
