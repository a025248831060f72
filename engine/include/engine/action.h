// Actions change a node over time. The action manager steps them once a frame (after the timers) and retains
// both the action and its target while it runs, so a running action never touches a freed node.
//
// Action             one step per frame; isDone() ends it
//   FiniteTimeAction  has a duration (seconds)
//     ActionInterval  update(t) with t from 0 to 1 over the duration
//     ActionInstant   does its thing once, duration 0
#pragma once

#include <string>

#include "engine/ref.h"

namespace engine {

class Node;

class Action : public Ref {
 public:
  Action();
  ~Action() override;

  // Binds the action to its target and resets its progress. Called by the action manager.
  virtual void startWithTarget(Node* target);
  // Called once when the action ends or is stopped; the target is forgotten.
  virtual void stop();
  // Advances by dt seconds.
  virtual void step(float dt) = 0;
  // Applies progress t (0 start, 1 end; easing may go beyond).
  virtual void update(float t) = 0;
  virtual bool isDone() const = 0;
  // True for actions that never end by themselves (idle checks ignore them).
  virtual bool isEndless() const { return false; }
  // The action's type name for the scene dump ("MoveTo", "Sequence", ...).
  virtual const char* name() const = 0;

  // The node the action runs on, or null when not running.
  Node* getTarget() const { return target_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

  // Actions alive now.
  static int liveCount();

 protected:
  Node* target_ = nullptr;

 private:
  int tag_;
};

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }

 protected:
  void setDuration(float seconds);
  float duration_ = 0;
};

// An action that runs over its duration.
class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  // Seconds run so far.
  double getElapsed() const { return elapsed_; }

 protected:
  // Second phase of construction for every interval action.
  bool initWithDuration(float seconds);

 private:
  double elapsed_ = 0;
};

// An action that happens at once; update() does it only once per start.
class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void update(float t) override;
  bool isDone() const override { return done_; }

 protected:
  // What the action does.
  virtual void execute() = 0;

 private:
  bool done_ = false;
};

}  // namespace engine
