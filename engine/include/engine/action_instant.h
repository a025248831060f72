// Instant actions: they happen once, at the moment their place in a sequence is reached.
#pragma once

#include <functional>

#include "engine/action.h"
#include "engine/types.h"

namespace engine {

class CallFunc : public ActionInstant {
 public:
  // Calls a closure; an empty closure -> null. Whatever the closure touches it must keep alive itself.
  static CallFunc* create(std::function<void()> fn);
  bool init(std::function<void()> fn);
  const char* name() const override { return "CallFunc"; }

 protected:
  void execute() override;

 private:
  std::function<void()> fn_;
};

class CallFuncN : public ActionInstant {
 public:
  // Calls a closure with the target node (alive: the action manager retains it).
  static CallFuncN* create(std::function<void(Node*)> fn);
  bool init(std::function<void(Node*)> fn);
  const char* name() const override { return "CallFuncN"; }

 protected:
  void execute() override;

 private:
  std::function<void(Node*)> fn_;
};

class Show : public ActionInstant {
 public:
  static Show* create();
  bool init() { return true; }
  const char* name() const override { return "Show"; }

 protected:
  void execute() override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  bool init() { return true; }
  const char* name() const override { return "Hide"; }

 protected:
  void execute() override;
};

class Place : public ActionInstant {
 public:
  // Sets the position (parent's space).
  static Place* create(const Vec2& position);
  bool init(const Vec2& position);
  const char* name() const override { return "Place"; }

 protected:
  void execute() override;

 private:
  Vec2 position_;
};

class RemoveSelf : public ActionInstant {
 public:
  // Removes the target from its parent (with clean-up by default, which also stops this action's sequence).
  static RemoveSelf* create(bool cleanup = true);
  bool init(bool cleanup);
  const char* name() const override { return "RemoveSelf"; }

 protected:
  void execute() override;

 private:
  bool cleanup_ = true;
};

}  // namespace engine
