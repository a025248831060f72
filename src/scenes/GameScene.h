// The level scene, which hosts the level controller. Its statics say what kind of level it plays and which level
// scene is live; main thread only.
#pragma once

class GameScene {
 public:
  static int g_sceneType;          // 0: a normal level; 1: an event level
  static GameScene* vorpleScene;   // the live level scene layer, or null; not owned
};
