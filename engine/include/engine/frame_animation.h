// Frame-by-frame animations: a list of sheet frames shown one after the other on a sprite, each for a number of
// delay units. Animate is the action that plays one on its sprite target.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/action_interval.h"
#include "engine/sprite_frames.h"

namespace engine {

// The frames and their timing. Duration = total delay units x delay per unit x loops.
class Animation : public Ref {
 public:
  // An empty animation; autoreleased, never null.
  static Animation* create();
  // An animation of frames (retained; nulls skipped with a log line), seconds per frame, loops (>= 1).
  static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                           unsigned loops = 1);

  // Appends a frame (retained) of one delay unit; null is refused with a log line.
  void addSpriteFrame(SpriteFrame* frame);
  // Appends a frame by name from the registry; false + log when no loaded sheet has it.
  bool addSpriteFrameWithName(const std::string& frameName);
  // Appends a picture file as a frame; false + log when the picture is missing.
  bool addSpriteFrameWithFile(const std::string& picture);
  // Seconds a delay unit lasts.
  void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  // Passes through the frames (>= 1).
  void setLoops(unsigned loops) { loops_ = loops == 0 ? 1 : loops; }
  unsigned getLoops() const { return loops_; }
  // Back to the sprite's original frame when the animation ends.
  void setRestoreOriginalFrame(bool restore) { restoreOriginal_ = restore; }
  bool getRestoreOriginalFrame() const { return restoreOriginal_; }
  // Seconds of one pass.
  float getDuration() const;
  // The frames (owned by the animation) in order.
  const std::vector<RefPtr<SpriteFrame>>& frames() const { return frames_; }

 private:
  std::vector<RefPtr<SpriteFrame>> frames_;
  float delayPerUnit_ = 0;
  unsigned loops_ = 1;
  bool restoreOriginal_ = false;
};

// Named animations kept for the whole run.
class AnimationCache {
 public:
  static AnimationCache& instance();
  // Stores (retains) an animation under a name, replacing an older one.
  void addAnimation(Animation* animation, const std::string& name);
  // The animation of a name (owned by the cache) or null.
  Animation* getAnimation(const std::string& name) const;
  void removeAnimation(const std::string& name);
  void removeAll();

 private:
  AnimationCache() = default;
  std::map<std::string, RefPtr<Animation>> animations_;
};

// Plays an animation on a sprite target over the animation's whole duration (loops included).
class Animate : public ActionInterval {
 public:
  // Null with a log line when animation is null or has no frame.
  static Animate* create(Animation* animation);
  bool init(Animation* animation);

  // The animation played (owned by the action).
  Animation* getAnimation() const { return animation_.get(); }
  // Index of the frame shown last (-1 before the first).
  int currentFrameIndex() const { return shown_; }

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  const char* name() const override { return "Animate"; }

 private:
  RefPtr<Animation> animation_;
  RefPtr<SpriteFrame> original_;
  int shown_ = -1;
};

}  // namespace engine
