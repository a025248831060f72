// The first scene of every launch: the splash, the logo dropping in, then a progress bar while 32 pictures
// (the first 14 with their sprite sheets) and 48 armature exports load one a frame, and the sounds preload on the
// audio service's thread. Then the star store, the particle pool and the 18 skeletons, and on to level 1 on the
// very first launch (behind the curtain), else to the title. What is loaded is named in LoadingTables.h.
#pragma once

#include <string>

#include "engine/scene.h"

namespace engine {
class FiniteTimeAction;
class ProgressTimer;
class Texture2D;
}  // namespace engine

class LoadingScene : public engine::Layer {
 public:
  // A new engine scene holding one new loading layer (none when the layer cannot be set up). Autoreleased.
  static engine::Scene* createScene();

  // Zeroes the three counters, clears LevelScene::managelayer and the version notice's flag, then initUi.
  bool init();
  // The splash, the logo's drop and the bar; starts the sound preloading.
  void initUi();
  // The worker thread's body: preloads the sounds, then logs "updateInfo!!".
  static void updateInfo();
  // The picture tick (every 1/60 s): one asynchronous request a tick until all 32 are asked for.
  void loadImage(float dt);
  // A picture has arrived (texture null when it could not be loaded); `index` is its place in imageNames.
  void loadingCallBack(engine::Texture2D* texture, int index);
  // The armature tick (every 1/60 s): one export a tick, then loadComplete.
  void loadAnimature(float dt);
  // The end: the star store, the particle pool and the skeletons, then on to level 1 (first launch) or the title.
  void loadComplete();

  std::string typeName() const override { return "LoadingScene"; }

  engine::ProgressTimer* progressBar = nullptr;  // owned by the node tree; null when "loading_top.png" is missing
  int nextImage = 0;     // the next picture to request
  int loadedImages = 0;  // pictures arrived (also those that could not be loaded)
  int nextArmature = 0;  // the next armature export to register

 private:
  // The step the curtain runs on the first launch: stores that level 1 was reached, shows a new level scene and
  // sets LevelScene::curLevel to 1. Autoreleased.
  static engine::FiniteTimeAction* intoFirstLevel();
};
