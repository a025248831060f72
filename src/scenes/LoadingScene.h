// The first scene of every launch: the splash, the logo dropping in, then a progress bar while 32 pictures
// (the first 14 with their sprite sheets) and 48 armature exports load one a frame, and the sounds preload on the
// audio service's thread. Then the star store, the particle pool and the 18 skeletons, and on to level 1 on the
// very first launch (behind the curtain), else to the title.
#pragma once

#include <string>

#include "engine/scene.h"

namespace engine {
class ProgressTimer;
class Texture2D;
}  // namespace engine

class LoadingScene : public engine::Layer {
 public:
  static constexpr int kImageCount = 32;
  static constexpr int kSheetCount = 14;
  static constexpr int kArmatureCount = 48;
  static constexpr int kSkeletonCount = 18;

  // A new engine scene holding one new loading layer (none when the layer cannot be set up). Autoreleased.
  static engine::Scene* createScene();

  bool init();
  void initUi();
  void loadImage(float dt);
  void loadingCallBack(engine::Texture2D* texture, int index);
  void loadAnimature(float dt);
  void loadComplete();

  std::string typeName() const override { return "LoadingScene"; }

  engine::ProgressTimer* progressBar = nullptr;
  int nextImage = 0;
  int loadedImages = 0;
  int nextArmature = 0;
};
