// The base of the game's modal popups: a dimmed background and a touch listener that takes every touch, so that
// nothing under an open popup reacts, and the press feedback of popup buttons. Everything else about a popup
// (layout, timelines, tag, z-order) is the popup's own.
#pragma once

#include "engine/layer_color.h"
#include "engine/scene.h"
#include "engine/widgets.h"

class BaseLayer : public engine::Layer {
 public:
  // Every popup's initialiser calls this first: false when the layer cannot be made; otherwise adds the dim
  // layer and the swallowing listener (which goes with the popup when it leaves the scene).
  bool init();

  // Popup press feedback: held, tint and pulse to 0.8, 0.9, 0.8; released, the click, scale 1 and white;
  // cancelled, scale 1 and white, then a dip to 0.85 and back.
  static void TouchCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
  // The alternative: held, tint and scale 1.08; released, the click, scale 1 and white; cancelled, scale 1 and
  // white.
  static void TouchCallBack2(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::LayerColor* dimLayer = nullptr;  // black at opacity 160, a child of the popup (not owned)
};
