// Instant actions. A closure runs while the action manager retains the target, so the node it is given is
// alive; other objects the closure captured are the closure's own business.
#include "engine/action_instant.h"

#include "engine/log.h"
#include "engine/node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> fn) { return createWith<CallFunc>(std::move(fn)); }

bool CallFunc::init(std::function<void()> fn) {
  if (!fn) {
    log("CallFunc: empty closure");
    return false;
  }
  fn_ = std::move(fn);
  return true;
}

void CallFunc::execute() {
  // The closure may stop this action; a copy keeps its captures alive until it returns.
  std::function<void()> fn = fn_;
  fn();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) { return createWith<CallFuncN>(std::move(fn)); }

bool CallFuncN::init(std::function<void(Node*)> fn) {
  if (!fn) {
    log("CallFuncN: empty closure");
    return false;
  }
  fn_ = std::move(fn);
  return true;
}

void CallFuncN::execute() {
  if (target_ == nullptr) return;
  std::function<void(Node*)> fn = fn_;
  fn(target_);
}

Show* Show::create() { return createWith<Show>(); }

void Show::execute() {
  if (target_ != nullptr) target_->setVisible(true);
}

Hide* Hide::create() { return createWith<Hide>(); }

void Hide::execute() {
  if (target_ != nullptr) target_->setVisible(false);
}

Place* Place::create(const Vec2& position) { return createWith<Place>(position); }

bool Place::init(const Vec2& position) {
  position_ = position;
  return true;
}

void Place::execute() {
  if (target_ != nullptr) target_->setPosition(position_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return createWith<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
  cleanup_ = cleanup;
  return true;
}

void RemoveSelf::execute() {
  if (target_ != nullptr) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
