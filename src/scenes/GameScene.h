// The level scene, which hosts the level controller (or the event's controller) and a coin bar in the top right
// corner that leads to the coin shop while an out-of-moves offer shows. Its statics say what kind of level it
// plays and which level scene is live; main thread only.
#pragma once

#include "engine/scene.h"

namespace engine {
class Label;
namespace ui {
class Widget;
}
}  // namespace engine

class GameScene : public engine::Layer {
 public:
  static constexpr int kEventLevel = 1;  // the g_sceneType of an event level
  // 0: a normal level; kEventLevel: an event level. initUi builds the event's controller for any non-zero value.
  static int g_sceneType;
  static GameScene* vorpleScene;         // the live level scene layer, or null; not owned

  // True while the scene plays an event level.
  static bool isEventLevel() { return g_sceneType == kEventLevel; }

  // A new engine scene holding one new level scene layer (none when the layer cannot be set up). Autoreleased.
  static engine::Scene* createScene();

  bool init();
  // Builds the level controller from the game-flow globals and opens the curtain over it.
  void initUi();
  // Builds the coin bar.
  void initTop();
  // One tick of the coin counter (every 0.05 s).
  void updataCoin(float dt);

  engine::ui::Widget* coinBar = nullptr;  // the top bar's coin bar button ("level/top_tiao.png"), or null
  int shownCoins = 0;                     // the coin count the label shows now
  engine::Label* coinLabel = nullptr;     // the text on the coin bar, or null
  // Set by the loss popup once it has recorded this play's loss (its life, its failure count, the streak):
  // the popup made again for the same loss records nothing.
  bool lossRecorded = false;

  std::string typeName() const override { return "GameScene"; }
};
