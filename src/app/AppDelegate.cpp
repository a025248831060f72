// The application delegate; see AppDelegate.h.
#include "app/AppDelegate.h"

#include "app/AudioUtils.h"
#include "app/DesignSize.h"
#include "app/GlobalSchedule.h"
#include "app/LifeSystem.h"
#include "app/ParticalPool.h"
#include "app/SDKUtil.h"
#include "app/SpinAnimation.h"
#include "board/TargetUtils.h"
#include "engine/director.h"
#include "engine/glview.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/LoadingScene.h"

// Turns the engine's lifecycle calls into work for the game's static services. Launch prepares the
// view before the loading scene runs in it, then starts GlobalSchedule. The background and
// foreground calls form a pair around SDKUtil's wasInBackground, which the first sets and the
// second reads and clears. The destructor stops the schedule and releases the shared caches.
AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
  GlobalSchedule::stop();
  ParticalPool::getInstance()->destroy();
  TargetUtils::destroy();
  SpinAnimation::destroy();
  // Joins the sound worker here because the engine::Application base is destroyed only after this
  // body ends.
  AudioUtils::finishPreloading();
}

void AppDelegate::initGLContextAttrs() {
  engine::GLContextAttrs attrs;
  attrs.redBits = 8;
  attrs.greenBits = 8;
  attrs.blueBits = 8;
  attrs.alphaBits = 8;
  attrs.depthBits = 24;
  attrs.stencilBits = 8;
  attrs.multisamplingCount = 0;
  setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director& director = engine::Director::instance();
  engine::GLView* view = director.getOpenGLView();
  if (view == nullptr) {
    view = engine::GLView::create("plimsy");
    director.setOpenGLView(view);
  }
  director.setDisplayStats(false);
  director.setAnimationInterval(1.0 / 48);
  // Without a view the design size is skipped, but the scene and the schedule still start.
  if (view != nullptr) {
    view->setDesignResolutionSize(design::kWidth, design::kHeight, engine::ResolutionPolicy::FixedHeight);
  }
  director.runWithScene(LoadingScene::createScene());
  GlobalSchedule::start(1.0f, 0.0f);
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::instance().stopAnimation();
  engine::log("--------Background --------");
  SDKUtil* bridge = SDKUtil::getInstance();
  bridge->wasInBackground = true;
  // Whatever the switches say: a playing id must not go on sounding behind another app.
  AudioUtils::pauseMusic();
  // A process killed in the background loses at most the play time since this moment.
  GlobalSchedule::save();
  LifeSystem::onEnterBackground();
}

void AppDelegate::applicationWillEnterForeground() {
  engine::Director::instance().startAnimation();
  AudioUtils::resumeMusic();
  engine::log("-------- rForeground --------");
  // The lives regenerate in the background too.
  LifeSystem::onEnterForeground();
  SDKUtil* bridge = SDKUtil::getInstance();
  // externalActivity excuses one return: it is cleared here and no event is sent, so the next
  // return from the background to a level or the map reports again.
  if (bridge->externalActivity) {
    bridge->externalActivity = false;
  } else if ((GameScene::vorpleScene != nullptr || LevelScene::myLevelScene != nullptr) &&
             bridge->wasInBackground) {
    bridge->addUserEvent("bonus", "back_to_game");
  }
  // Cleared on every path, so a foreground call without a background before it reports nothing.
  bridge->wasInBackground = false;
}
