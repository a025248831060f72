// Progress nodes: a sprite shown in part, as a radial sweep (the score ring) or a bar. The percentage can be
// driven by ProgressTo, since the node is a ProgressTarget.
#pragma once

#include "engine/action_interval.h"
#include "engine/sprite.h"

namespace engine {

class ProgressTimer : public Node, public ProgressTarget {
 public:
  enum class Type { Radial, Bar };

  // A radial progress of a sprite (retained, not a child) at 0 %; null with a log line when sprite is null.
  static ProgressTimer* create(Sprite* sprite);

  // Shown part, percent, clamped to 0..100.
  void setPercentage(float percent) override;
  float getPercentage() const override { return percent_; }
  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  // Reverse: the radial sweep runs anticlockwise.
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }
  // Where the shown part starts, in the sprite's unit square: (0.5, 0.5), the centre, until set; a bar that fills
  // from its left edge has (0, 0.5).
  void setMidpoint(const Vec2& midpoint) { midpoint_ = midpoint; }
  const Vec2& getMidpoint() const { return midpoint_; }
  // How much a bar grows along x and y as the percentage rises: (1, 1) until set; (1, 0) grows it in width only.
  void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
  const Vec2& getBarChangeRate() const { return barChangeRate_; }
  // The sprite shown (owned by the progress node).
  Sprite* getSprite() const { return sprite_.get(); }
  void setSprite(Sprite* sprite);

  std::string typeName() const override { return "ProgressTimer"; }
  void describe(DumpLine& line) const override;

 protected:
  static constexpr Vec2 kDefaultMidpoint{0.5f, 0.5f};
  static constexpr Vec2 kDefaultBarChangeRate{1, 1};

  ProgressTimer() = default;
  bool initWithSprite(Sprite* sprite);

 private:
  RefPtr<Sprite> sprite_;
  float percent_ = 0;
  Type type_ = Type::Radial;
  bool reverse_ = false;
  Vec2 midpoint_ = kDefaultMidpoint;
  Vec2 barChangeRate_ = kDefaultBarChangeRate;
};

}  // namespace engine
