// The shared press feedback; see PressFeedback.h.
#include "app/PressFeedback.h"

#include "app/AudioUtils.h"
#include "engine/action_interval.h"

namespace pressfeedback {

namespace {

// Applies the visual and audible response to each stage of a touch. Both functions take the shape
// of the effect from the caller and ignore senders that are not nodes. pulse animates the scale,
// while hold switches values at once; the click sounds only on a release.
constexpr float kStep = 0.1f;
const engine::Color3B kWhite{255, 255, 255};

}  // namespace

void pulse(engine::Ref* sender, engine::ui::TouchEventType type, const Pulse& shape) {
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (node == nullptr) return;
  switch (type) {
    case engine::ui::TouchEventType::Began:
      node->setColor(engine::Color3B{250, 250, 255});
      // Stops every action on the node, not just an earlier pulse, so other animations on the
      // button end at the press.
      node->stopAllActions();
      // The factors multiply the resting scale: with rest 0.8 and low 0.85 the first step goes to
      // 0.68. The button stays at the low size while held.
      node->runAction(engine::Sequence::create(engine::ScaleTo::create(kStep, shape.low * shape.rest),
                                               engine::ScaleTo::create(kStep, shape.high * shape.rest),
                                               engine::ScaleTo::create(kStep, shape.low * shape.rest)));
      break;
    case engine::ui::TouchEventType::Moved:
      break;
    case engine::ui::TouchEventType::Ended:
      AudioUtils::playClickSound();
      node->stopAllActions();
      node->setScale(shape.rest);
      node->setColor(kWhite);
      break;
    case engine::ui::TouchEventType::Cancelled:
      node->stopAllActions();
      node->setScale(shape.rest);
      node->setColor(kWhite);
      node->runAction(engine::Sequence::create(engine::ScaleTo::create(kStep, shape.bounce * shape.rest),
                                               engine::ScaleTo::create(kStep, shape.rest)));
      break;
  }
}

void hold(engine::Ref* sender, engine::ui::TouchEventType type, const Hold& shape) {
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (node == nullptr || type == engine::ui::TouchEventType::Moved) return;
  if (type == engine::ui::TouchEventType::Began) {
    node->setColor(shape.color);
    // A scale of 0 or less, or a negative opacity, leaves that property untouched on press and on
    // release.
    if (shape.scale > 0) node->setScale(shape.scale);
    if (shape.opacity >= 0) node->setOpacity(static_cast<uint8_t>(shape.opacity));
    return;
  }
  if (type == engine::ui::TouchEventType::Ended) AudioUtils::playClickSound();
  // Returns to exactly 1, not to the size before the press, so a button resting at another scale
  // needs a shape without one.
  if (shape.scale > 0) node->setScale(1.0f);
  if (shape.opacity >= 0) node->setOpacity(255);
  node->setColor(kWhite);
}

}  // namespace pressfeedback
