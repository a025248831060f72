// The action base classes: progress over a duration for interval actions, a single effect for instant ones.
// Progress runs on double seconds and an action counts as done within a microsecond of its duration, so that
// frames of 1/48 s add up to whole seconds without a stray extra frame.
#include "engine/action.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {
namespace {

int g_liveActions = 0;
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

Action::Action() : tag_(kInvalidTag) { ++g_liveActions; }

Action::~Action() { --g_liveActions; }

int Action::liveCount() { return g_liveActions; }

void Action::startWithTarget(Node* target) { target_ = target; }

void Action::stop() { target_ = nullptr; }

void FiniteTimeAction::setDuration(float seconds) { duration_ = std::max(0.0f, seconds); }

bool ActionInterval::initWithDuration(float seconds) {
  setDuration(seconds);
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
}

void ActionInterval::step(float dt) {
  elapsed_ += static_cast<double>(dt);
  const double duration = static_cast<double>(duration_);
  if (duration <= 0 || elapsed_ >= duration - kTimeEpsilon) {
    update(1.0f);
    return;
  }
  update(static_cast<float>(std::max(0.0, elapsed_) / duration));
}

bool ActionInterval::isDone() const { return elapsed_ >= static_cast<double>(duration_) - kTimeEpsilon; }

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) { update(1.0f); }

void ActionInstant::update(float) {
  if (done_) return;
  done_ = true;
  execute();
}

}  // namespace engine
