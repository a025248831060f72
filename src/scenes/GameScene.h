// The level scene, which hosts the level controller. Its statics say what kind of level it plays and which level
// scene is live; main thread only.
#pragma once

namespace engine {
namespace ui {
class Widget;
}
}  // namespace engine

class GameScene {
 public:
  static constexpr int kEventLevel = 1;  // the g_sceneType of an event level
  static int g_sceneType;                // 0: a normal level; kEventLevel: an event level (any other: a normal one)
  static GameScene* vorpleScene;         // the live level scene layer, or null; not owned

  // True while the scene plays an event level.
  static bool isEventLevel() { return g_sceneType == kEventLevel; }

  engine::ui::Widget* coinBar = nullptr;  // the top bar's coin bar button ("level/top_tiao.png"), or null
};
