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
  // The sprite shown (owned by the progress node).
  Sprite* getSprite() const { return sprite_.get(); }
  void setSprite(Sprite* sprite);

  std::string typeName() const override { return "ProgressTimer"; }
  void describe(DumpLine& line) const override;

 protected:
  ProgressTimer() = default;
  bool initWithSprite(Sprite* sprite);

 private:
  RefPtr<Sprite> sprite_;
  float percent_ = 0;
  Type type_ = Type::Radial;
  bool reverse_ = false;
};

}  // namespace engine
