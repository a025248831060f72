// Progress nodes: the percentage is all the state a headless ring or bar has; the sprite gives the size.
#include "engine/progress.h"

#include <cmath>

#include "engine/dump.h"
#include "engine/log.h"
#include "factory.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  auto* node = new ProgressTimer();
  return draw::finish(node, node->initWithSprite(sprite));
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
  if (sprite == nullptr) {
    log("ProgressTimer: created without a sprite");
    return false;
  }
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  if (sprite != nullptr) setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percent) {
  percent_ = std::isfinite(percent) ? clampf(percent, 0.0f, 100.0f) : 0.0f;
}

void ProgressTimer::describe(DumpLine& line) const {
  Node::describe(line);
  line.add("picture", sprite_ ? sprite_->pictureName() : std::string());
  line.add("progress", static_cast<double>(percent_));
  line.add("kind", type_ == Type::Radial ? "radial" : "bar");
  if (reverse_) line.add("reverse", true);
  // Only values that differ from the defaults, so that the usual ring reads as before.
  if (midpoint_ != kDefaultMidpoint) line.addRaw("midpoint", formatPair(midpoint_.x, midpoint_.y));
  if (barChangeRate_ != kDefaultBarChangeRate) line.addRaw("rate", formatPair(barChangeRate_.x, barChangeRate_.y));
}

}  // namespace engine
