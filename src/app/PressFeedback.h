// The press feedback of buttons: the pulse while a button is held and the way back when it is released or the
// touch is taken away. Popup buttons (BaseLayer) and the other buttons (MyUtils) share it with their own scales.
#pragma once

#include "engine/widgets.h"

namespace pressfeedback {

// The scales of one pulse kind, all relative to `rest`, the scale the button returns to.
struct Pulse {
  float rest;      // the scale after release
  float low;       // first and third step of the held pulse
  float high;      // second step
  float bounce;    // the dip after a cancelled touch
};

// The pulse feedback on `sender` (a node; anything else is ignored) for one touch stage: held, it tints
// (250, 250, 255) and pulses low, high, low in 0.1 s steps; released, it plays the click and returns to rest
// in white; cancelled, it returns to rest in white without the click and dips to bounce and back in 0.1 s steps.
void pulse(engine::Ref* sender, engine::ui::TouchEventType type, const Pulse& shape);

// The held look of the steady feedback kinds: a tint and either a scale or an opacity while held.
struct Hold {
  engine::Color3B color;  // the tint while held
  float scale;            // the scale while held, back to 1 after; <= 0 leaves the scale alone
  int opacity;            // the opacity while held, back to 255 after; < 0 leaves the opacity alone
};

// The steady feedback on `sender` (a node; anything else is ignored): held, the look of `shape`; released, the
// click and back to white (and scale 1 or opacity 255); cancelled, the same without the click.
void hold(engine::Ref* sender, engine::ui::TouchEventType type, const Hold& shape);

}  // namespace pressfeedback
