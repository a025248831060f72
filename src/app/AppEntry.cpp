// The game's start-up entry, called by the engine's native start-up once the Java side has loaded the library.
// It creates the one application delegate. The engine owns the delegate once created (its shutdown deletes the
// live application), so the entry only remembers whether one lives: running the entry again while the game runs
// keeps that game instead of tearing it down under the engine.
#include "app/AppDelegate.h"
#include "engine/log.h"
#include "engine/platform.h"

extern "C" JNIEXPORT void engine_app_main(JNIEnv* /*env*/) {
  engine::logTagged("main", "engine_app_main: starting the game");
  if (engine::Application::instance() != nullptr) {
    engine::logTagged("main", "engine_app_main: the game already runs; kept");
    return;
  }
  new AppDelegate();
}
