// The lives pack: 5 lives and 500 coins sold through the store; closed without a purchase it hands over to the lives
// popup. Main thread only.
#pragma once

#include "app/BaseLayer.h"

#include <string>

class LibaoLayer : public BaseLayer {
 public:
  // A new popup, or null when it cannot be set up. Autoreleased.
  static LibaoLayer* create();
  bool init();

  std::string typeName() const override { return "LibaoLayer"; }
};
