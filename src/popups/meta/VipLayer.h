// The VIP daily reward: 450 coins and 30 minutes of unlimited lives once a day of the network date. Main thread only.
#pragma once

#include "app/BaseLayer.h"

#include <string>

class VipLayer : public BaseLayer {
 public:
  // A new popup, or null when it cannot be set up. Autoreleased.
  static VipLayer* create();
  bool init();

  std::string typeName() const override { return "VipLayer"; }
};
