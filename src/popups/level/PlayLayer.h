// The pre-level popup: the level's number and targets, the three pre-level booster slots with their unlocking
// and tutorial, the play and close buttons, the win-streak badge and the free-boosters video. Starting the level
// passes nothing directly: the level controller reads LevelScene::curLevel, LevelScene::g_bringBoots and
// LevelScene::freeBoots when the level scene starts.
#pragma once

#include "app/BaseLayer.h"

#include <functional>

class PlayLayer : public BaseLayer {
 public:
  // A new pre-level popup of LevelScene::curLevel (autoreleased); null when it cannot be made. The opener adds it
  // at z 500 with tag 10000 to the map or the level scene.
  static PlayLayer* create();

  bool init();

  // Runs `back` when the popup closes without starting a level (the loss popup under it shows again).
  void returnOnClose(std::function<void()> back);
};
