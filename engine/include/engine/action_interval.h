// Interval actions: tweens of one node property from its value at start to a goal, and the compositions
// (sequence, spawn, repeat, repeat forever, speed). Durations are seconds, angles degrees. Every tween lands
// exactly on its goal at the end, so what a game sets is what it reads back.
//
// "By" forms are their "To" forms with the goal taken relative to the value at start.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/action.h"
#include "engine/types.h"

namespace engine {

// A node whose drawing can be partly shown (0-100 per cent); progress nodes implement it for ProgressTo.
class ProgressTarget {
 public:
  virtual ~ProgressTarget() = default;
  virtual void setPercentage(float percent) = 0;
  virtual float getPercentage() const = 0;
};

// ---- Movement ---------------------------------------------------------------------------------------------

// Movements that run on one node at the same time add up: each keeps what the others (or the game) moved the
// node since its own last step, so a nudge during a fall still lands the node on the fall's goal plus the
// nudge's net displacement. Alone, a movement ends exactly on its goal.
class MoveDrift {
 public:
  void start(const Vec2& at) {
    last_ = at;
    offset_ = Vec2();
  }
  // The position for the movement's own `planned` point, the node standing at `current`.
  Vec2 place(const Vec2& current, const Vec2& planned) {
    offset_ = offset_ + (current - last_);
    last_ = planned + offset_;
    return last_;
  }

 private:
  Vec2 last_;
  Vec2 offset_;
};

class MoveTo : public ActionInterval {
 public:
  // Moves to a position in the parent's space.
  static MoveTo* create(float duration, const Vec2& position);
  bool init(float duration, const Vec2& position);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  const char* name() const override { return "MoveTo"; }

 protected:
  Vec2 from_;
  Vec2 to_;
  Vec2 goal_;
  MoveDrift drift_;
};

class MoveBy : public MoveTo {
 public:
  // Moves by a displacement in points.
  static MoveBy* create(float duration, const Vec2& delta);
  void startWithTarget(Node* target) override;
  const char* name() const override { return "MoveBy"; }
};

class JumpBy : public ActionInterval {
 public:
  // Moves by `delta` while hopping `jumps` times, each `height` points high.
  static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
  bool init(float duration, const Vec2& offset, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  const char* name() const override { return "JumpBy"; }

 protected:
  Vec2 from_;
  Vec2 offset_;
  Vec2 delta_;
  Vec2 end_;
  MoveDrift drift_;
  float height_ = 0;
  int jumps_ = 1;
};

class JumpTo : public JumpBy {
 public:
  // Hops to a position in the parent's space.
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  void startWithTarget(Node* target) override;
  const char* name() const override { return "JumpTo"; }
};

// Control points and end of a cubic Bezier path, in the parent's space (BezierTo) or relative (BezierBy).
struct BezierConfig {
  Vec2 controlPoint_1;
  Vec2 controlPoint_2;
  Vec2 endPosition;
};

class BezierBy : public ActionInterval {
 public:
  // Follows a cubic Bezier path relative to the position at start.
  static BezierBy* create(float duration, const BezierConfig& config);
  bool init(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  const char* name() const override { return "BezierBy"; }

 protected:
  BezierConfig config_;
  BezierConfig path_;  // relative to from_
  Vec2 from_;
  Vec2 end_;
  MoveDrift drift_;
};

class BezierTo : public BezierBy {
 public:
  // Follows a cubic Bezier path to absolute points.
  static BezierTo* create(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;
  const char* name() const override { return "BezierTo"; }
};

// ---- Scale, rotation, skew --------------------------------------------------------------------------------

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  bool init(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  const char* name() const override { return "ScaleTo"; }

 protected:
  float argX_ = 1, argY_ = 1;
  float fromX_ = 1, fromY_ = 1;
  float toX_ = 1, toY_ = 1;
};

class ScaleBy : public ScaleTo {
 public:
  // Multiplies the scale at start by the factors.
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  const char* name() const override { return "ScaleBy"; }
};

class RotateTo : public ActionInterval {
 public:
  // Turns the shorter way to an angle; ends on exactly that angle.
  static RotateTo* create(float duration, float degrees);
  bool init(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  const char* name() const override { return "RotateTo"; }

 protected:
  float goal_ = 0;  // as given: an angle (To) or a turn (By)
  float from_ = 0;
  float delta_ = 0;
  float end_ = 0;
};

class RotateBy : public RotateTo {
 public:
  // Turns by an angle (clockwise when positive).
  static RotateBy* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  const char* name() const override { return "RotateBy"; }
};

class SkewTo : public ActionInterval {
 public:
  static SkewTo* create(float duration, float skewX, float skewY);
  bool init(float duration, float skewX, float skewY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  const char* name() const override { return "SkewTo"; }

 protected:
  float argX_ = 0, argY_ = 0;
  float fromX_ = 0, fromY_ = 0;
  float toX_ = 0, toY_ = 0;
};

class SkewBy : public SkewTo {
 public:
  static SkewBy* create(float duration, float deltaX, float deltaY);
  void startWithTarget(Node* target) override;
  const char* name() const override { return "SkewBy"; }
};

// ---- Opacity, colour, progress ------------------------------------------------------------------------------

class FadeTo : public ActionInterval {
 public:
  // Fades to an opacity (0-255).
  static FadeTo* create(float duration, uint8_t opacity);
  bool init(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  const char* name() const override { return "FadeTo"; }

 protected:
  uint8_t from_ = 255;
  uint8_t to_ = 255;
};

class FadeIn : public FadeTo {
 public:
  // Fades to fully opaque.
  static FadeIn* create(float duration);
  const char* name() const override { return "FadeIn"; }
};

class FadeOut : public FadeTo {
 public:
  // Fades to fully transparent.
  static FadeOut* create(float duration);
  const char* name() const override { return "FadeOut"; }
};

class TintTo : public ActionInterval {
 public:
  // Tints to a colour.
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  bool init(float duration, float red, float green, float blue);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  const char* name() const override { return "TintTo"; }

 protected:
  float arg_[3] = {255, 255, 255};
  Color3B from_;
  Color3B to_;
};

class TintBy : public TintTo {
 public:
  // Adds signed amounts to each channel (clamped to 0-255).
  static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
  void startWithTarget(Node* target) override;
  const char* name() const override { return "TintBy"; }
};

class ProgressTo : public ActionInterval {
 public:
  // Takes a ProgressTarget from its percentage at start to `percent` (0-100). Other targets: no effect, logged.
  static ProgressTo* create(float duration, float percent);
  bool init(float duration, float percent);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  const char* name() const override { return "ProgressTo"; }

 private:
  ProgressTarget* progress_ = nullptr;
  float from_ = 0;
  float to_ = 0;
};

class DelayTime : public ActionInterval {
 public:
  // Does nothing for `duration` seconds (the gap in a sequence).
  static DelayTime* create(float duration);
  bool init(float duration) { return initWithDuration(duration); }
  void update(float) override {}
  const char* name() const override { return "DelayTime"; }
};

// ---- Composition --------------------------------------------------------------------------------------------

// The shared part of Sequence and Spawn: a list of child actions (retained) and the ways to build one.
template <typename Derived>
class ActionList : public ActionInterval {
 public:
  // Null entries (a failed factory's) are skipped with a log line; an empty list -> null.
  static Derived* create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
  }
  static Derived* create(const std::vector<FiniteTimeAction*>& actions) { return createWith<Derived>(actions); }
  template <typename... Rest>
  static Derived* create(FiniteTimeAction* first, Rest*... rest) {
    return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
  }
  ~ActionList() override {
    for (FiniteTimeAction* action : actions_) action->release();
  }

 protected:
  // Keeps the non-null actions (retained); false when none is left.
  bool initList(const std::vector<FiniteTimeAction*>& actions, const char* who);

  std::vector<FiniteTimeAction*> actions_;
  std::vector<bool> finished_;
};

class Sequence : public ActionList<Sequence> {
 public:
  // Runs the actions one after the other; each starts when its turn comes.
  bool init(const std::vector<FiniteTimeAction*>& actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  const char* name() const override { return "Sequence"; }

 private:
  void finishChild(size_t index);

  std::vector<double> ends_;  // end of each child in seconds from the start
  std::vector<bool> started_;
  size_t current_ = 0;
};

class Spawn : public ActionList<Spawn> {
 public:
  // Runs the actions together; it lasts as long as the longest.
  bool init(const std::vector<FiniteTimeAction*>& actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  const char* name() const override { return "Spawn"; }
};

extern template class ActionList<Sequence>;
extern template class ActionList<Spawn>;

class Repeat : public ActionInterval {
 public:
  // Runs an action `times` times in a row (retained); null or 0 times -> null.
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  Repeat() = default;
  ~Repeat() override;
  bool init(FiniteTimeAction* action, unsigned times);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  const char* name() const override { return "Repeat"; }

 private:
  FiniteTimeAction* inner_ = nullptr;
  unsigned times_ = 0;
  unsigned completed_ = 0;
  bool innerRunning_ = false;
};

class RepeatForever : public ActionInterval {
 public:
  // Runs an interval action again and again until stopped; null or zero duration -> null.
  static RepeatForever* create(ActionInterval* action);
  RepeatForever() = default;
  ~RepeatForever() override;
  bool init(ActionInterval* action);
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  void update(float) override {}
  bool isDone() const override { return false; }
  bool isEndless() const override { return true; }
  const char* name() const override { return "RepeatForever"; }

 private:
  ActionInterval* inner_ = nullptr;
};

class Speed : public Action {
 public:
  // Runs an action with time scaled by `factor` (2 = twice as fast); null action -> null.
  static Speed* create(ActionInterval* action, float factor);
  Speed() = default;
  ~Speed() override;
  bool init(ActionInterval* action, float factor);
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  void update(float t) override;
  bool isDone() const override;
  bool isEndless() const override;
  const char* name() const override { return "Speed"; }
  // Negative factors would run time backwards; they are taken as 0 (paused), with a log line.
  void setSpeed(float factor);
  float getSpeed() const { return speed_; }

 private:
  ActionInterval* inner_ = nullptr;
  float speed_ = 1;
};

}  // namespace engine
