// The confirmation of leaving an event run in progress: stay, or leave for the level map, which resets the run's
// progress to level 1. Main thread only.
#pragma once

#include "app/BaseLayer.h"

#include <string>

class CarnivalExitLayer : public BaseLayer {
 public:
  // A set-up popup (autoreleased), or null.
  static CarnivalExitLayer* create();

  bool init();
  // Resets the run's progress and leaves for the level map behind the curtain.
  static void close();

  std::string typeName() const override { return "CarnivalExitLayer"; }
};
