// Compositions: sequence, spawn, repeat, repeat forever and speed. A child starts only when its turn comes (a
// MoveBy in a sequence moves from where the previous step left the node). A child's callback may stop the whole
// composition (a RemoveSelf with clean-up, say): after each child the composition checks that it still has a
// target and returns at once when it has not.
#include <algorithm>
#include <cmath>

#include "engine/action_interval.h"
#include "engine/assert.h"
#include "engine/log.h"

namespace engine {
// ---- The shared list -------------------------------------------------------------------------------------

template <typename Derived>
bool ActionList<Derived>::initList(const std::vector<FiniteTimeAction*>& actions, const char* who) {
  for (FiniteTimeAction* action : actions) {
    if (action == nullptr) {
      log("%s: skipping a null action", who);
      continue;
    }
    action->retain();
    actions_.push_back(action);
  }
  if (actions_.empty()) {
    log("%s: no actions", who);
    return false;
  }
  return true;
}

template class ActionList<Sequence>;
template class ActionList<Spawn>;

// ---- Sequence ------------------------------------------------------------------------------------------------

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
  if (!initList(actions, "Sequence")) return false;
  double total = 0;
  for (FiniteTimeAction* action : actions_) {
    total += static_cast<double>(action->getDuration());
    ends_.push_back(total);
  }
  return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  started_.assign(actions_.size(), false);
  finished_.assign(actions_.size(), false);
  current_ = 0;
}

void Sequence::stop() {
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (started_[i] && !finished_[i]) actions_[i]->stop();
    finished_[i] = true;
  }
  ActionInterval::stop();
}

void Sequence::finishChild(size_t index) {
  if (finished_[index]) return;
  FiniteTimeAction* child = actions_[index];
  if (!started_[index]) {
    started_[index] = true;
    child->startWithTarget(target_);
  }
  child->update(1.0f);
  if (target_ == nullptr) return;
  finished_[index] = true;
  child->stop();
}

void Sequence::update(float t) {
  if (target_ == nullptr) return;
  if (t == 1.0f) {
    for (size_t i = 0; i < actions_.size() && target_ != nullptr; ++i) finishChild(i);
    return;
  }
  // Progress may swing back under an easing curve; steps already finished are not entered again.
  const double time = static_cast<double>(t) * static_cast<double>(duration_);
  size_t index = 0;
  while (index + 1 < actions_.size() && ends_[index] <= time) ++index;
  for (size_t i = current_; i < index; ++i) {
    finishChild(i);
    if (target_ == nullptr) return;
  }
  current_ = std::max(current_, index);
  if (finished_[index]) return;
  FiniteTimeAction* child = actions_[index];
  if (!started_[index]) {
    started_[index] = true;
    child->startWithTarget(target_);
    if (target_ == nullptr) return;
  }
  const double begin = index == 0 ? 0.0 : ends_[index - 1];
  const double length = static_cast<double>(child->getDuration());
  if (length <= 0) {
    finishChild(index);
    return;
  }
  child->update(static_cast<float>((time - begin) / length));
}

// ---- Spawn ---------------------------------------------------------------------------------------------------

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
  if (!initList(actions, "Spawn")) return false;
  float longest = 0;
  for (FiniteTimeAction* action : actions_) longest = std::max(longest, action->getDuration());
  return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  for (FiniteTimeAction* action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (!finished_[i]) actions_[i]->stop();
    finished_[i] = true;
  }
  ActionInterval::stop();
}

void Spawn::update(float t) {
  const double time = static_cast<double>(t) * static_cast<double>(duration_);
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (target_ == nullptr) return;
    if (finished_[i]) continue;
    FiniteTimeAction* child = actions_[i];
    const double length = static_cast<double>(child->getDuration());
    // The longest child overshoots with the whole spawn; shorter ones are over once their time is up.
    const bool ends = t == 1.0f || (length < static_cast<double>(duration_) && time >= length);
    child->update(ends ? 1.0f : static_cast<float>(time / length));
    if (target_ == nullptr) return;
    if (ends) {
      finished_[i] = true;
      child->stop();
    }
  }
}

// ---- Repeat ----------------------------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return createWith<Repeat>(action, times); }

Repeat::~Repeat() {
  if (inner_ != nullptr) inner_->release();
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
  if (action == nullptr || times == 0) {
    log("Repeat: %s", action == nullptr ? "null action" : "zero times");
    return false;
  }
  inner_ = action;
  inner_->retain();
  times_ = times;
  return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  inner_->startWithTarget(target);
  innerRunning_ = true;
}

void Repeat::stop() {
  if (innerRunning_) inner_->stop();
  innerRunning_ = false;
  ActionInterval::stop();
}

void Repeat::update(float t) {
  if (target_ == nullptr) return;
  const double progress = static_cast<double>(t) * times_;
  // Past the end (an overshooting ease) the last round carries the overshoot instead of finishing.
  const unsigned due =
      t == 1.0f ? times_ : std::min(times_ - 1, static_cast<unsigned>(std::max(0.0, std::floor(progress))));
  // Every repetition finishes (and fires its callbacks) even when one frame covers several.
  while (completed_ < due && completed_ < times_) {
    inner_->update(1.0f);
    if (target_ == nullptr) return;
    inner_->stop();
    innerRunning_ = false;
    ++completed_;
    if (completed_ < times_) {
      inner_->startWithTarget(target_);
      innerRunning_ = true;
    }
  }
  if (completed_ < times_) inner_->update(static_cast<float>(progress - completed_));
}

// ---- RepeatForever -----------------------------------------------------------------------------------------

namespace {

constexpr int kMaxRoundsPerFrame = 1000;

}  // namespace

RepeatForever* RepeatForever::create(ActionInterval* action) { return createWith<RepeatForever>(action); }

RepeatForever::~RepeatForever() {
  if (inner_ != nullptr) inner_->release();
}

bool RepeatForever::init(ActionInterval* action) {
  if (action == nullptr || action->getDuration() <= 0) {
    log("RepeatForever: %s", action == nullptr ? "null action" : "zero duration would spin");
    return false;
  }
  inner_ = action;
  inner_->retain();
  return initWithDuration(action->getDuration());
}

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void RepeatForever::step(float dt) {
  if (target_ == nullptr) return;
  inner_->step(dt);
  // Like Repeat, every round ends (and calls back) even when one frame covers several; the time past a round's end
  // starts the next. The cap only guards against a round so short that a frame would never finish.
  const double length = static_cast<double>(inner_->getDuration());
  for (int rounds = 0; rounds < kMaxRoundsPerFrame && target_ != nullptr && inner_->isDone(); ++rounds) {
    const double over = std::max(0.0, inner_->getElapsed() - length);
    inner_->stop();
    inner_->startWithTarget(target_);
    inner_->step(static_cast<float>(over));
  }
}

// ---- Speed ---------------------------------------------------------------------------------------------------

Speed* Speed::create(ActionInterval* action, float factor) { return createWith<Speed>(action, factor); }

Speed::~Speed() {
  if (inner_ != nullptr) inner_->release();
}

bool Speed::init(ActionInterval* action, float factor) {
  if (action == nullptr) {
    log("Speed: null action");
    return false;
  }
  inner_ = action;
  inner_->retain();
  setSpeed(factor);
  return true;
}

void Speed::setSpeed(float factor) {
  if (factor < 0) {
    log("Speed: factor %g taken as 0", static_cast<double>(factor));
    factor = 0;
  }
  speed_ = factor;
}

void Speed::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void Speed::stop() {
  inner_->stop();
  Action::stop();
}

void Speed::step(float dt) {
  if (target_ != nullptr) inner_->step(dt * speed_);
}

void Speed::update(float t) {
  if (target_ != nullptr) inner_->update(t);
}

bool Speed::isDone() const { return inner_->isDone(); }

bool Speed::isEndless() const { return inner_->isEndless(); }

}  // namespace engine
