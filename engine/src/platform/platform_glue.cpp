// The lifecycle of the app under the native entry points. The view is created here, before the game's hook
// runs, as a phone's surface exists before the app starts; the game's delegate then finds it and only sets it up.
#include "platform_glue.h"

#include <cmath>

#include "engine/application.h"
#include "engine/assert.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/glview.h"
#include "engine/log.h"
#include "engine/main_queue.h"
#include "engine/platform.h"

// Weak, so that a library without the game (the engine's own tests) still links; start() refuses then.
#pragma weak engine_app_main

namespace engine::platform {
namespace {

constexpr const char* kTag = "platform";
// The name of the view the platform creates, as the phone's surface.
constexpr const char* kViewName = "phone";

struct State {
  bool started = false;
  bool background = false;
  Application* application = nullptr;  // owned once the hook created it
};

State& state() {
  static State s;
  return s;
}

}  // namespace

bool start(JNIEnv* env, int width, int height) {
  State& s = state();
  if (s.started) {
    logTagged(kTag, "nativeInit: already started, ignored");
    return false;
  }
  if (width < 1 || height < 1) {
    logTagged(kTag, "nativeInit: bad screen size %d x %d, ignored", width, height);
    return false;
  }
  if (!engine_app_main) {
    logTagged(kTag, "nativeInit: the library defines no engine_app_main, nothing to start");
    return false;
  }
  Director& director = Director::instance();
  if (!director.getOpenGLView()) {
    GLView* view = GLView::create(kViewName);
    if (!ENGINE_ASSERT(view != nullptr)) return false;
    director.setOpenGLView(view);
  }
  director.getOpenGLView()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
  engine_app_main(env);
  Application* application = Application::instance();
  if (!application) {
    logTagged(kTag, "nativeInit: engine_app_main created no Application");
    director.reset();
    return false;
  }
  s.application = application;
  s.started = true;
  s.background = false;
  if (!application->run()) logTagged(kTag, "nativeInit: the application failed to finish launching");
  return true;
}

bool isStarted() { return state().started; }

void tick(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) {
    logTagged(kTag, "nativeTick: bad frame time %f, ignored", seconds);
    return;
  }
  // The clock runs on in the background: a phone's day goes on while the game is not drawn.
  clock::advance(seconds);
  Director& director = Director::instance();
  if (director.isAnimating()) director.step(seconds);
}

void enterBackground() {
  State& s = state();
  if (!s.started || s.background) {
    logTagged(kTag, "nativeOnPause: %s, ignored", s.started ? "already in the background" : "not started");
    return;
  }
  s.background = true;
  s.application->applicationDidEnterBackground();
}

void enterForeground() {
  State& s = state();
  if (!s.started || !s.background) {
    logTagged(kTag, "nativeOnResume: %s, ignored", s.started ? "not in the background" : "not started");
    return;
  }
  s.background = false;
  s.application->applicationWillEnterForeground();
}

bool isInBackground() { return state().background; }

void postTouch(TouchPhase phase, int id, float x, float y) {
  if (!state().started || id < 0 || !std::isfinite(x) || !std::isfinite(y)) {
    logTagged(kTag, "touch: refused (id %d at %f, %f%s)", id, static_cast<double>(x), static_cast<double>(y),
              state().started ? "" : ", not started");
    return;
  }
  MainQueue::instance().post([phase, id, x, y] {
    EventDispatcher& dispatcher = Director::instance().eventDispatcher();
    const Vec2 point(x, y);
    switch (phase) {
      case TouchPhase::Began:
        dispatcher.dispatchTouchBegan(id, point);
        break;
      case TouchPhase::Moved:
        dispatcher.dispatchTouchMoved(id, point);
        break;
      case TouchPhase::Ended:
        dispatcher.dispatchTouchEnded(id, point);
        break;
      case TouchPhase::Cancelled:
        dispatcher.dispatchTouchCancelled(id, point);
        break;
    }
  });
}

void postBackKey() {
  if (!state().started) {
    logTagged(kTag, "back key: not started, ignored");
    return;
  }
  MainQueue::instance().post([] { Director::instance().eventDispatcher().dispatchBackKey(); });
}

std::string dump() { return Director::instance().dumpRunningScene(); }

bool isIdle() { return Director::instance().isIdle(); }

Size designSize() {
  const GLView* view = Director::instance().getOpenGLView();
  return view ? view->getDesignResolutionSize() : Size();
}

void stop() {
  State& s = state();
  if (!s.started) return;
  // The game's exit work (saving, freeing its pools) runs in its delegate's destructor, while the scene still
  // stands; the director is torn down after.
  delete s.application;
  s.application = nullptr;
  s.started = false;
  s.background = false;
  Director::instance().reset();
}

}  // namespace engine::platform
