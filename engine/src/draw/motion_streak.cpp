// Motion streaks: every frame the node's position joins the trail when it moved at least the minimum segment,
// and points older than the fade time drop off the tail.
#include "engine/motion_streak.h"

#include <cmath>

#include "engine/dump.h"
#include "engine/log.h"
#include "factory.h"

namespace engine {

MotionStreak* MotionStreak::create(float fade, float minSegment, float stroke, const Color3B& color,
                                   const std::string& picture) {
  Texture2D* texture = TextureCache::instance().addImage(picture);
  if (texture == nullptr) {
    log("MotionStreak: picture \"%s\" not found", picture.c_str());
    return nullptr;
  }
  return create(fade, minSegment, stroke, color, texture);
}

MotionStreak* MotionStreak::create(float fade, float minSegment, float stroke, const Color3B& color,
                                   Texture2D* texture) {
  auto* streak = new MotionStreak();
  return draw::finish(streak, streak->initStreak(fade, minSegment, stroke, color, texture));
}

bool MotionStreak::initStreak(float fade, float minSegment, float stroke, const Color3B& color, Texture2D* texture) {
  // The test is written as !(fade > 0) so that NaN is refused together with zero and negative
  // values. Infinity is refused as well, because no point's age could ever exceed it and the trail
  // would only grow.
  if (texture == nullptr || !(fade > 0) || !std::isfinite(fade)) {
    log("MotionStreak: refused (fade %g, texture %s)", static_cast<double>(fade), texture ? "set" : "missing");
    return false;
  }
  if (!Node::init()) return false;
  fade_ = fade;
  // Negative and NaN minimums become 0, and with 0 the distance test in update() passes even for a
  // node at rest.
  minSegment_ = minSegment > 0 ? minSegment : 0;
  stroke_ = stroke;
  texture_ = texture;
  setColor(color);
  return true;
}

void MotionStreak::reset() { points_.clear(); }

void MotionStreak::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void MotionStreak::update(float dt) {
  // Points are appended in the order they are made and all age by the same dt, so the oldest is at
  // the front and trimming can stop at the first one still young enough.
  for (Point& point : points_) point.age += dt;
  while (!points_.empty() && points_.front().age > fade_) points_.pop_front();
  const Vec2 at = getPosition();
  // The distance is measured from the last kept point, not the last frame. With a minimum of 10,
  // moving from (0, 0) to (6, 0) adds nothing, and reaching (12, 0) then adds a point.
  if (points_.empty() || points_.back().at.distance(at) >= minSegment_) points_.push_back(Point{at, 0});
}

void MotionStreak::describe(DumpLine& line) const {
  Node::describe(line);
  line.add("picture", texture_ ? texture_->path() : std::string());
  line.add("trail", pointCount());
}

}  // namespace engine
