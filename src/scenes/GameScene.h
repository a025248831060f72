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
  static int g_sceneType;          // 0: a normal level; 1: an event level
  static GameScene* vorpleScene;   // the live level scene layer, or null; not owned

  engine::ui::Widget* coinBar = nullptr;  // the top bar's coin bar button ("level/top_tiao.png"), or null
};
