// The video-for-coins popup of the map: 50 coins for a rewarded video, flown into the map's coin bar, which the popup
// lifts above itself while it is open. Main thread only.
#pragma once

#include "app/BaseLayer.h"

#include <string>

class WatchVideo : public BaseLayer {
 public:
  // A new popup, or null when it cannot be set up. Autoreleased.
  static WatchVideo* create();
  bool init();

  std::string typeName() const override { return "WatchVideo"; }
};
