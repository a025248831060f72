// The booster purchase popup: one booster kind for coins, as a gift pack or for a video, in its in-level form
// (opened by an empty in-level booster button) and its pre-level form (opened by an empty pre-level slot).
#pragma once

#include "app/BaseLayer.h"

#include <functional>

class PropLayer : public BaseLayer {
 public:
  // A new, empty purchase popup (autoreleased); null when it cannot be made. One of the setTools calls builds it.
  static PropLayer* create();

  bool init();

  // The in-level form for in-level booster `tool` (0..2); the caller has added the popup to the level controller.
  void setTools(int tool);
  // The pre-level form for pre-level slot `slot` (0..2); `purchased` runs with the slot after a coin purchase.
  void setTools(int slot, std::function<void(int)> purchased);
};
