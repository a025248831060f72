// Tweens: each captures the property's value at start and moves it towards a goal; at t = 1 the property is
// set to the goal itself, not to a sum that rounding could leave a hair off. Progress past 1 (an overshooting
// ease) carries the property past the goal.
#include <cmath>

#include "engine/action_interval.h"
#include "engine/log.h"
#include "engine/node.h"

namespace engine {
namespace {

// The signed angle from `from` to `to` the shorter way round, in (-180, 180].
float shortestTurn(float from, float to) {
  // fmod keeps the sign of the difference and leaves it within (-360, 360), so one correction by a
  // full turn is enough. From 350 to 10: -340 becomes 20. A half turn comes out as 180 from either
  // side, since -180 is also moved up.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta <= -180.0f) delta += 360.0f;
  return delta;
}

Vec2 bezierPoint(const BezierConfig& c, float t) {
  // Cubic Bezier weights: at t = 0.5 the two control points count 0.375 each and the end position
  // 0.125.
  const float u = 1 - t;
  // The path is relative, so the start point (weight u^3) is the origin and drops out.
  return c.controlPoint_1 * (3 * t * u * u) + c.controlPoint_2 * (3 * t * t * u) + c.endPosition * (t * t * t);
}

}  // namespace

// ---- Movement --------------------------------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) { return createWith<MoveTo>(duration, position); }

bool MoveTo::init(float duration, const Vec2& position) {
  // goal_ keeps the argument untouched and to_ is worked out at each start, so the action can be
  // started again from another place, as Repeat does. MoveBy reads the same field as an offset.
  goal_ = position;
  return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getPosition();
  to_ = goal_;
  drift_.start(from_);
}

void MoveTo::update(float t) {
  if (target_ != nullptr) target_->setPosition(drift_.place(target_->getPosition(), lerpExact(from_, to_, t)));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  return createWith<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target) {
  // The base start has to run first because it captures from_; its absolute to_ is then replaced.
  // From (10, 0) with goal_ (5, 0) the node heads for (15, 0), and a second round under Repeat
  // starts from where the first one ended.
  MoveTo::startWithTarget(target);
  to_ = from_ + goal_;
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
  return createWith<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& offset, float height, int jumps) {
  // With zero jumps the phase in update() would stay 0 and the node would slide without leaving
  // the line.
  if (jumps < 1) {
    log("JumpBy: %d jumps, using 1", jumps);
    jumps = 1;
  }
  offset_ = offset;
  height_ = height;
  jumps_ = jumps;
  return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getPosition();
  // delta_ and end_ are derived afresh at each start while offset_ stays as given; JumpTo relies
  // on this to put its own values in their place.
  delta_ = offset_;
  end_ = from_ + offset_;
  drift_.start(from_);
}

void JumpBy::update(float t) {
  if (target_ == nullptr) return;
  Vec2 planned = end_;
  if (t != 1.0f) {
    // The fraction of the current jump gives a parabola that is 0 at both ends and height_ in the
    // middle. With 2 jumps, t = 0.25 gives phase 0.5 and a hop of height_ * 4 * 0.5 * 0.5 =
    // height_; t = 0.5 is back on the straight line.
    const float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float hop = height_ * 4 * phase * (1 - phase);
    planned = Vec2(from_.x + delta_.x * t, from_.y + delta_.y * t + hop);
  }
  target_->setPosition(drift_.place(target_->getPosition(), planned));
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  return createWith<JumpTo>(duration, position, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  // Here offset_ holds the absolute destination, which the base start took for an offset, so both
  // derived values must be overwritten. From (10, 0) to (50, 0), delta_ is (40, 0) and end_ is
  // (50, 0).
  delta_ = offset_ - from_;
  end_ = offset_;
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  return createWith<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
  config_ = config;
  return initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getPosition();
  // update() reads path_, not config_, so that BezierTo can swap in a converted path and still
  // keep the configured one for the next start.
  path_ = config_;
  end_ = from_ + config_.endPosition;
  drift_.start(from_);
}

void BezierBy::update(float t) {
  if (target_ == nullptr) return;
  const Vec2 planned = t == 1.0f ? end_ : from_ + bezierPoint(path_, t);
  target_->setPosition(drift_.place(target_->getPosition(), planned));
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
  return createWith<BezierTo>(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  // All three points are given in absolute coordinates, while bezierPoint() expects them relative
  // to the start. The base start must already have set from_.
  path_ = {config_.controlPoint_1 - from_, config_.controlPoint_2 - from_, config_.endPosition - from_};
  end_ = config_.endPosition;
}

// ---- Scale, rotation, skew -------------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return createWith<ScaleTo>(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return createWith<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
  // The meaning of the arguments is settled at start: ScaleTo takes them as final scales, ScaleBy
  // as factors.
  argX_ = scaleX;
  argY_ = scaleY;
  return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  fromX_ = target->getScaleX();
  fromY_ = target->getScaleY();
  toX_ = argX_;
  toY_ = argY_;
}

void ScaleTo::update(float t) {
  if (target_ != nullptr) target_->setScale(lerpExact(fromX_, toX_, t), lerpExact(fromY_, toY_, t));
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
  return createWith<ScaleBy>(duration, scaleX, scaleY);
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // The factor applies to the scale found at start, so repeats compound: a factor of 2 takes 1 to
  // 2, then 4. A start scale of 0 stays 0.
  toX_ = fromX_ * argX_;
  toY_ = fromY_ * argY_;
}

RotateTo* RotateTo::create(float duration, float degrees) { return createWith<RotateTo>(duration, degrees); }

bool RotateTo::init(float duration, float degrees) {
  goal_ = degrees;
  return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getRotation();
  delta_ = shortestTurn(from_, goal_);
  end_ = goal_;
}

void RotateTo::update(float t) {
  if (target_ == nullptr) return;
  // The turn may run through angles outside the goal's range: from 350 to 10 it climbs towards
  // 370, and the last update then sets 10, which is the same direction.
  target_->setRotation(t == 1.0f ? end_ : from_ + delta_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
  return createWith<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target) {
  // Skips RotateTo's start on purpose: shortestTurn() would reduce a relative turn of 720 degrees
  // to 0. Here delta_ keeps full turns and the sign of the argument.
  ActionInterval::startWithTarget(target);
  from_ = target->getRotation();
  delta_ = goal_;
  end_ = from_ + delta_;
}

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
  return createWith<SkewTo>(duration, skewX, skewY);
}

bool SkewTo::init(float duration, float skewX, float skewY) {
  argX_ = skewX;
  argY_ = skewY;
  return initWithDuration(duration);
}

void SkewTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  fromX_ = target->getSkewX();
  fromY_ = target->getSkewY();
  toX_ = argX_;
  toY_ = argY_;
}

void SkewTo::update(float t) {
  if (target_ == nullptr) return;
  target_->setSkewX(lerpExact(fromX_, toX_, t));
  target_->setSkewY(lerpExact(fromY_, toY_, t));
}

SkewBy* SkewBy::create(float duration, float deltaX, float deltaY) {
  return createWith<SkewBy>(duration, deltaX, deltaY);
}

void SkewBy::startWithTarget(Node* target) {
  SkewTo::startWithTarget(target);
  // Unlike ScaleBy, the arguments are added to the starting skew, not multiplied.
  toX_ = fromX_ + argX_;
  toY_ = fromY_ + argY_;
}

// ---- Opacity, colour, progress -----------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return createWith<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, uint8_t opacity) {
  to_ = opacity;
  return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (target_ == nullptr) return;
  target_->setOpacity(t == 1.0f ? to_ : toChannel(lerpExact(from_, to_, t)));
}

FadeIn* FadeIn::create(float duration) {
  // Just the goal is fixed. FadeTo starts from the opacity the node has, so a node that should
  // appear from nothing must be at 0 beforehand.
  return createWith<FadeIn>(duration, 255);
}

FadeOut* FadeOut::create(float duration) {
  return createWith<FadeOut>(duration, 0);
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  return createWith<TintTo>(duration, float(red), float(green), float(blue));
}

bool TintTo::init(float duration, float red, float green, float blue) {
  // Kept as floats because TintBy stores signed deltas in the same array, which uint8_t could not
  // hold.
  arg_[0] = red;
  arg_[1] = green;
  arg_[2] = blue;
  return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getColor();
  to_ = {toChannel(arg_[0]), toChannel(arg_[1]), toChannel(arg_[2])};
}

void TintTo::update(float t) {
  if (target_ == nullptr) return;
  if (t == 1.0f) {
    target_->setColor(to_);
    return;
  }
  target_->setColor({toChannel(lerpExact(from_.r, to_.r, t)), toChannel(lerpExact(from_.g, to_.g, t)),
                     toChannel(lerpExact(from_.b, to_.b, t))});
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  return createWith<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

void TintBy::startWithTarget(Node* target) {
  // Goes past TintTo's start, which would convert the deltas as if they were colours. Each delta
  // is added first and the sum converted: red 200 with a delta of -50 gives toChannel(150).
  ActionInterval::startWithTarget(target);
  from_ = target->getColor();
  to_ = {toChannel(from_.r + arg_[0]), toChannel(from_.g + arg_[1]), toChannel(from_.b + arg_[2])};
}

ProgressTo* ProgressTo::create(float duration, float percent) { return createWith<ProgressTo>(duration, percent); }

bool ProgressTo::init(float duration, float percent) {
  to_ = percent;
  return initWithDuration(duration);
}

void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Looked up again at each start, so a restart on another node does not keep the previous node's
  // pointer. When the cast fails the action still runs for its duration and a surrounding sequence
  // keeps its timing.
  progress_ = dynamic_cast<ProgressTarget*>(target);
  if (progress_ == nullptr) {
    log("ProgressTo: target \"%s\" shows no progress; nothing to do", target->getName().c_str());
    return;
  }
  from_ = progress_->getPercentage();
}

void ProgressTo::update(float t) {
  // Both tests are needed: progress_ is null for an unsuitable target, and Action::stop() clears
  // target_ but not progress_.
  if (target_ != nullptr && progress_ != nullptr) progress_->setPercentage(lerpExact(from_, to_, t));
}

// In a Sequence its duration moves back the start of the children that follow.
DelayTime* DelayTime::create(float duration) { return createWith<DelayTime>(duration); }

}  // namespace engine
