// Frame-by-frame animations and the action that plays them: frame i shows from i / n of a pass on, so the last
// frame shows for its whole share and the action ends on it (or on the original frame when asked to restore).
#include "engine/frame_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/assert.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "factory.h"

namespace engine {

// Collects sprite frames into an animation, keeps animations by name in one shared cache, and
// shows them on a sprite while an action's time runs from 0 to 1. Frame count, delay and loops are
// multiplied into the action's length when the Animate is initialised, so they have to be set
// before that; later changes do not alter its duration. startWithTarget() then notes the sprite's
// current frame, update() swaps frames by time, and stop() can put the noted frame back.
Animation* Animation::create() {
  auto* animation = new Animation();
  return draw::finish(animation, true);
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
  Animation* animation = create();
  for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
  animation->setDelayPerUnit(delayPerUnit);
  animation->setLoops(loops);
  return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  if (frame == nullptr) {
    log("Animation: null frame skipped");
    return;
  }
  frames_.emplace_back(frame);
}

bool Animation::addSpriteFrameWithName(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
  if (frame == nullptr) {
    log("Animation: no loaded sheet has the frame \"%s\"", frameName.c_str());
    return false;
  }
  addSpriteFrame(frame);
  return true;
}

bool Animation::addSpriteFrameWithFile(const std::string& picture) {
  Texture2D* texture = TextureCache::instance().addImage(picture);
  if (texture == nullptr) return false;
  const Size size = texture->getContentSize();
  addSpriteFrame(SpriteFrame::create(picture, texture, Rect(Vec2(), size), size));
  return true;
}

// The length of one pass only; Animate::init() multiplies in the loops. Eight frames at 0.1 last
// 0.8, and three loops make an action of 2.4.
float Animation::getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }

AnimationCache& AnimationCache::instance() {
  static AnimationCache cache;
  return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
  if (!ENGINE_ASSERT(animation != nullptr)) return;
  // An animation already stored under this name is replaced.
  animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
  auto found = animations_.find(name);
  return found == animations_.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

void AnimationCache::removeAll() { animations_.clear(); }

Animate* Animate::create(Animation* animation) { return createWith<Animate>(animation); }

bool Animate::init(Animation* animation) {
  // An empty animation has to be refused here, because update() clamps its index to size() - 1,
  // which would be -1.
  if (animation == nullptr || animation->frames().empty()) {
    log("Animate: no animation or no frame to play");
    return false;
  }
  animation_ = animation;
  return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  auto* sprite = dynamic_cast<Sprite*>(target);
  original_ = sprite != nullptr ? sprite->getSpriteFrame() : nullptr;
  // No frame has index -1, so the first update() sets a frame even when that is frame 0.
  shown_ = -1;
}

void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(getTarget());
  if (sprite == nullptr) return;
  const auto& frames = animation_->frames();
  const float count = static_cast<float>(frames.size());
  const float loops = static_cast<float>(animation_->getLoops());
  // Position within the current pass, 0..1; the very end stays on the last frame rather than wrapping to 0.
  const float passes = clampf(t, 0.0f, 1.0f) * loops;
  float inPass = passes - std::floor(passes);
  if (t >= 1.0f) inPass = 1.0f;
  // With 4 frames and 2 loops, t = 0.7 gives 1.4 passes, 0.4 within the pass and 1.6 after
  // scaling, so index 1. At the end inPass is 1 and the product is 4, which the minimum brings
  // back to 3.
  const int index = std::min(static_cast<int>(inPass * count), static_cast<int>(frames.size()) - 1);
  if (index != shown_) {
    shown_ = index;
    sprite->setSpriteFrame(frames[static_cast<size_t>(index)].get());
  }
}

void Animate::stop() {
  auto* sprite = dynamic_cast<Sprite*>(getTarget());
  if (sprite != nullptr && animation_->getRestoreOriginalFrame() && original_) sprite->setSpriteFrame(original_.get());
  original_ = nullptr;
  ActionInterval::stop();
}

}  // namespace engine
