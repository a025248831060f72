// The popups' spotlight parts; see Spotlight.h.
#include "app/Spotlight.h"

namespace spotlight {

namespace {

// Builds the nodes of a spotlight and returns them without a parent, so the caller attaches the
// clip or the ring and raises the opacity, which starts at 0. makeSpot prepares a stencil and
// passes it to makeVeil, which wraps the black layer in the clipping node.
constexpr const char* kHole = "grade/fang.png";
constexpr const char* kRing = "grade/circle3.png";
constexpr float kStandInHole = 60.0f;  // points, a hole's side when its picture is missing

}  // namespace

Veil makeVeil(engine::Node* stencil) {
  engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
  engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
  if (shade == nullptr || clip == nullptr) return {};
  shade->setScale(2.0f);
  // Inverted, the clip draws the shade where the stencil is not; without this the dim would fill
  // the hole and leave the rest bright.
  clip->setInverted(true);
  clip->setAlphaThreshold(0.5f);
  clip->addChild(shade);
  return Veil{clip, shade};
}

Spot makeSpot(const engine::Vec2& at) {
  engine::Sprite* stencil = engine::Sprite::create(kHole);
  if (stencil == nullptr) {
    stencil = engine::Sprite::create();
    // An empty sprite brings no picture to take a size from, so it is given 60 by 60 points for
    // tests against its bounds.
    stencil->setContentSize(engine::Size(kStandInHole, kStandInHole));
  }
  stencil->setPosition(at);
  const Veil veil = makeVeil(stencil);
  if (veil.clip == nullptr) return {};
  return Spot{veil.clip, veil.shade, stencil};
}

engine::Sprite* makeRing(const engine::Vec2& at) {
  engine::Sprite* ring = engine::Sprite::create(kRing);
  if (ring == nullptr) return nullptr;
  ring->setPosition(at);
  ring->setOpacity(0);
  return ring;
}

}  // namespace spotlight
