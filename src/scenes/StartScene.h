// The title scene. Its static names the live title scene, on which popups are opened; main thread only.
#pragma once

class StartScene {
 public:
  static StartScene* mystartScene;  // the live title scene layer, or null; not owned
};
