// What the spotlight tips of the level and the popups are built of: a dim with holes, a dim with a hole cut at a
// point, and the ring around the hole.
#pragma once

#include "engine/clipping.h"
#include "engine/layer_color.h"
#include "engine/sprite.h"
#include "engine/types.h"

namespace spotlight {

// A dim with holes: a black layer at alpha 0, scaled by 2 so that it covers the screen wherever its parent stands,
// in an inverted clipping node (alpha threshold 0.5) whose stencil cuts the holes. Both null when it cannot be made.
struct Veil {
  engine::ClippingNode* clip = nullptr;
  engine::LayerColor* shade = nullptr;
};
Veil makeVeil(engine::Node* stencil);

// A dim with a hole: a black layer (alpha 0, scaled 2 so that it covers the window wherever it stands) in an
// inverted clipping node whose stencil, the picture "grade/fang.png" at `at`, is the hole. All null when it cannot
// be made. The stencil is a stand-in of a hole's size when the picture is missing, so a tap still goes through.
struct Spot {
  engine::ClippingNode* clip = nullptr;
  engine::LayerColor* shade = nullptr;
  engine::Sprite* stencil = nullptr;
};
Spot makeSpot(const engine::Vec2& at);
// The ring "grade/circle3.png" at `at`, transparent; null when the picture is missing.
engine::Sprite* makeRing(const engine::Vec2& at);

}  // namespace spotlight
