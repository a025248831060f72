// The application base: the game derives its delegate from it and the platform glue calls the lifecycle hooks.
#pragma once

#include "engine/glview.h"

namespace engine {

class Application {
 public:
  // Becomes the one live application (a second one is refused with an assert and stays unregistered).
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The live application, or null.
  static Application* instance();
  // Calls initGLContextAttrs() then applicationDidFinishLaunching(); returns the latter's answer.
  bool run();

  // Chooses the drawing surface (via setGLContextAttrs).
  virtual void initGLContextAttrs() {}
  // Builds the first scene; false when launching failed.
  virtual bool applicationDidFinishLaunching() = 0;
  // The app goes to the background / comes back.
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}

  // The surface attributes asked for (shared with GLView).
  static void setGLContextAttrs(const GLContextAttrs& attrs) { GLView::setGLContextAttrs(attrs); }
  static GLContextAttrs getGLContextAttrs() { return GLView::getGLContextAttrs(); }
};

}  // namespace engine
