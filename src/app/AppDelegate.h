// The application delegate: the object through which the engine reports the game's lifecycle. It configures the
// surface, the view and the frame rate, shows the first scene and starts the play-time counter at launch; pauses
// and resumes the frame loop, the music and the time-based services around the background; reports a return to a
// level or the map; and releases the shared caches at exit. Exactly one lives; main thread only.
#pragma once

#include "engine/application.h"

class AppDelegate : public engine::Application {
 public:
  AppDelegate();
  // Exit: stores the play-time counter, waits for the sound preloader and frees the shared caches.
  ~AppDelegate() override;

  // 8-bit red, green, blue and alpha, 24-bit depth, 8-bit stencil, no multisampling.
  void initGLContextAttrs() override;
  // The view "plimsy" (unless one exists), 48 frames a second, a 720 x 1280 fixed-height design, the first scene
  // and the play-time counter; true.
  bool applicationDidFinishLaunching() override;
  // Stops the frame loop, pauses the music and stores the time-based services.
  void applicationDidEnterBackground() override;
  // Restarts the frame loop and the music, catches the lives up and reports "back_to_game" when due.
  void applicationWillEnterForeground() override;
};
