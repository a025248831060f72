// Easing wrappers: the inner action sees eased progress; the ends are pinned to exactly 0 and 1.
#include "engine/action_ease.h"

#include "engine/log.h"

namespace engine {

ActionEase::~ActionEase() {
  if (inner_ != nullptr) inner_->release();
}

bool ActionEase::init(ActionInterval* action) {
  if (action == nullptr) {
    log("%s: null action", name());
    return false;
  }
  inner_ = action;
  inner_->retain();
  return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
  // Progress reaches the inner action through update(), not step(), so its own elapsed time plays
  // no part.
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

// ease() sees just t strictly between 0 and 1. Its result goes on unclamped, so a curve may take
// the inner action below 0 or past 1.
void ActionEase::update(float t) {
  if (target_ == nullptr) return;
  inner_->update(t <= 0.0f ? 0.0f : (t >= 1.0f ? 1.0f : ease(t)));
}

bool ActionEaseWithParameter::init(ActionInterval* action, float parameter) {
  parameter_ = parameter;
  return ActionEase::init(action);
}

}  // namespace engine
