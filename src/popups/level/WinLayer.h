// The win popup of a normal level: the stars, 10 coins a new star (doubled for a video), the better stars saved,
// the next level unlocked and the rank-mode counters kept; collecting flies the coins into the coin bar, then
// gotoNext decides where the player goes.
#pragma once

#include "app/BaseLayer.h"

class WinLayer : public BaseLayer {
 public:
  // A new win popup (autoreleased); null when it cannot be made. The opener adds it, then calls setData.
  static WinLayer* create();

  bool init();

  // Shows and records the win of LevelScene::curLevel with `stars` (0..3) and `score`.
  void setData(int stars, int score);
};
