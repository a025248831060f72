// The daily reward: the 7-day sign-in of the map, collected by itself 0.8 s after the popup opens on a day whose
// reward is due, and up to five rewarded videos a day for 50 coins each. Main thread only.
#pragma once

#include "app/BaseLayer.h"

#include <string>

class DailyLayer : public BaseLayer {
 public:
  // A new popup, or null when it cannot be set up. Autoreleased.
  static DailyLayer* create();
  bool init();

  std::string typeName() const override { return "DailyLayer"; }
};
