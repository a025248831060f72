// A motion streak: a ribbon that follows its node and fades behind it. Headless, it keeps the trail of points it
// would draw, each dropped once older than the fade time.
#pragma once

#include <deque>
#include <string>

#include "engine/node.h"
#include "engine/texture_cache.h"

namespace engine {

class MotionStreak : public Node {
 public:
  // A streak: fade time seconds, minimum segment and stroke width points, colour, picture by name. Null with a
  // log line when the picture is missing or fade is not positive.
  static MotionStreak* create(float fade, float minSegment, float stroke, const Color3B& color,
                              const std::string& picture);
  // The same with a loaded texture (null texture: null).
  static MotionStreak* create(float fade, float minSegment, float stroke, const Color3B& color, Texture2D* texture);

  // Drops the trail.
  void reset();
  // Number of trail points alive.
  int pointCount() const { return static_cast<int>(points_.size()); }
  // Seconds a trail point lives, the trail's width in points, and its texture (owned by the streak).
  float getFade() const { return fade_; }
  float getStroke() const { return stroke_; }
  void setStroke(float stroke) { stroke_ = stroke; }
  Texture2D* getTexture() const { return texture_.get(); }

  void onEnter() override;
  void update(float dt) override;
  std::string typeName() const override { return "MotionStreak"; }
  void describe(DumpLine& line) const override;

 protected:
  MotionStreak() = default;
  bool initStreak(float fade, float minSegment, float stroke, const Color3B& color, Texture2D* texture);

 private:
  struct Point {
    Vec2 at;
    float age;
  };
  std::deque<Point> points_;
  RefPtr<Texture2D> texture_;
  float fade_ = 1;
  float minSegment_ = 1;
  float stroke_ = 1;
};

}  // namespace engine
