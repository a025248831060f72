// The loss popup of a normal level: a life taken, the streak reset and the failure counted once; then a retry
// through the pre-level popup (or the lives pack), a replay with free boosters for a video, or the map.
#pragma once

#include "app/BaseLayer.h"

class LoseLayer : public BaseLayer {
 public:
  // A new loss popup (autoreleased); null when it cannot be made. The opener adds it at z 100.
  static LoseLayer* create();

  bool init();
};
