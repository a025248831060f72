// Easing wrappers: they run any interval action (a sequence too) with its progress bent by an easing curve.
#pragma once

#include "engine/action_interval.h"
#include "engine/easing.h"

namespace engine {

// The shared wrapper: owns the inner action (retained) and feeds it eased progress.
class ActionEase : public ActionInterval {
 public:
  ~ActionEase() override;
  bool init(ActionInterval* action);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  ActionInterval* getInnerAction() const { return inner_; }

 protected:
  // The curve; t is strictly inside (0,1) here.
  virtual float ease(float t) const = 0;

 private:
  ActionInterval* inner_ = nullptr;
};

// A wrapper with one shape parameter (rate or period).
class ActionEaseWithParameter : public ActionEase {
 public:
  bool init(ActionInterval* action, float parameter);

 protected:
  float parameter_ = 0;
};

// Each ease: `static T* create(ActionInterval* action)`; null action -> null.
#define ENGINE_DECLARE_EASE(Type, curve)                                                  \
  class Type : public ActionEase {                                                        \
   public:                                                                                \
    static Type* create(ActionInterval* action) { return createWith<Type>(action); }      \
    const char* name() const override { return #Type; }                                   \
                                                                                          \
   protected:                                                                             \
    float ease(float t) const override { return curve(t); }                               \
  };

// Each ease with a parameter: `static T* create(ActionInterval* action, float parameter)`; null action -> null.
#define ENGINE_DECLARE_EASE_WITH(Type, curve, fallback)                                       \
  class Type : public ActionEaseWithParameter {                                               \
   public:                                                                                    \
    static Type* create(ActionInterval* action, float parameter = fallback) {                 \
      return createWith<Type>(action, parameter);                                             \
    }                                                                                         \
    const char* name() const override { return #Type; }                                       \
                                                                                              \
   protected:                                                                                 \
    float ease(float t) const override { return curve(t, parameter_); }                       \
  };

// Rate: the power of the curve (2 quadratic, 3 cubic, ...).
ENGINE_DECLARE_EASE_WITH(EaseIn, ease::powerIn, 2.0f)
ENGINE_DECLARE_EASE_WITH(EaseOut, ease::powerOut, 2.0f)
ENGINE_DECLARE_EASE_WITH(EaseInOut, ease::powerInOut, 2.0f)
// Period: the length of one wobble as a fraction of the action.
ENGINE_DECLARE_EASE_WITH(EaseElasticIn, ease::elasticIn, 0.3f)
ENGINE_DECLARE_EASE_WITH(EaseElasticOut, ease::elasticOut, 0.3f)
ENGINE_DECLARE_EASE_WITH(EaseElasticInOut, ease::elasticInOut, 0.3f)
ENGINE_DECLARE_EASE(EaseSineIn, ease::sineIn)
ENGINE_DECLARE_EASE(EaseSineOut, ease::sineOut)
ENGINE_DECLARE_EASE(EaseSineInOut, ease::sineInOut)
ENGINE_DECLARE_EASE(EaseQuadraticActionIn, ease::quadIn)
ENGINE_DECLARE_EASE(EaseQuadraticActionOut, ease::quadOut)
ENGINE_DECLARE_EASE(EaseQuadraticActionInOut, ease::quadInOut)
ENGINE_DECLARE_EASE(EaseExponentialIn, ease::exponentialIn)
ENGINE_DECLARE_EASE(EaseExponentialOut, ease::exponentialOut)
ENGINE_DECLARE_EASE(EaseExponentialInOut, ease::exponentialInOut)
ENGINE_DECLARE_EASE(EaseBackIn, ease::backIn)
ENGINE_DECLARE_EASE(EaseBackOut, ease::backOut)
ENGINE_DECLARE_EASE(EaseBackInOut, ease::backInOut)
ENGINE_DECLARE_EASE(EaseBounceIn, ease::bounceIn)
ENGINE_DECLARE_EASE(EaseBounceOut, ease::bounceOut)
ENGINE_DECLARE_EASE(EaseBounceInOut, ease::bounceInOut)

#undef ENGINE_DECLARE_EASE
#undef ENGINE_DECLARE_EASE_WITH

}  // namespace engine
