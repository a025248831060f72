// The prize wheel of the map: eight prizes under a pointer, a spin for 300 coins or for a rewarded video. Main thread
// only.
#pragma once

#include "app/BaseLayer.h"

#include <string>

class SpinLayer : public BaseLayer {
 public:
  // A new popup, or null when it cannot be set up. Autoreleased.
  static SpinLayer* create();
  bool init();

  std::string typeName() const override { return "SpinLayer"; }
};
