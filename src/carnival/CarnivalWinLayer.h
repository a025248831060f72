// The popup of a won event level: the stars reached, 20 coins that a video doubles, a top bar of lives and coins,
// and the collect button that flies the coins into the wallet and returns to the event map. Main thread only.
#pragma once

#include "app/BaseLayer.h"

#include <string>

class CarnivalWinLayer : public BaseLayer {
 public:
  // A set-up popup (autoreleased), or null.
  static CarnivalWinLayer* create();

  bool init();
  // The stars reached (0 to 3) and the score (unused): the star armature, the reward, the event progress.
  void setData(int stars, int score);

  std::string typeName() const override { return "CarnivalWinLayer"; }
};
