// The lives popup: a refill to 5 lives for 270 coins, or one life for a rewarded video; closed by its button inside a
// level with no life left it invites to the event. Main thread only.
#pragma once

#include "app/BaseLayer.h"

#include <string>

class LifeLayer : public BaseLayer {
 public:
  // A new popup, or null when it cannot be set up. Autoreleased.
  static LifeLayer* create();
  bool init();

  std::string typeName() const override { return "LifeLayer"; }
};
