// The loading scene of a later launch, from its creation until the title is the running scene, on the virtual
// clock in frames of 1/48 s: the CPU time of the main thread, and the game time it takes as the counter
// "game_seconds". Each pass starts with empty caches, so every picture, sheet, armature and skeleton loads anew.
#include <benchmark/benchmark.h>

#include "SaveDir.h"
#include "app/AudioUtils.h"
#include "app/SpinAnimation.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/glview.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sprite_frames.h"
#include "engine/texture_cache.h"
#include "scenes/LoadingScene.h"
#include "scenes/StartScene.h"

namespace {

constexpr double kFrame = 1.0 / 48;
constexpr int kFrameLimit = 48 * 60;

void prepareEngine() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  engine::setLogSink([](const std::string&, const std::string&) {});
  engine::FileUtils::instance().setSearchPaths({TOLVANE_ASSETS_FOLDER});
  engine::GLView* view = engine::GLView::create("bench");
  view->setFrameSize(720, 1280);
  view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
  engine::Director::instance().setOpenGLView(view);
  engine::Director::instance().startAnimation();
}

void forgetCaches() {
  engine::TextureCache::instance().removeAllTextures();
  engine::SpriteFrameCache::instance().removeAll();
  engine::ArmatureDataManager::instance().removeAll();
  SpinAnimation::destroy();
}

bool titleRuns() {
  const engine::Scene* scene = engine::Director::instance().getRunningScene();
  if (scene == nullptr || scene->getChildrenCount() == 0) return false;
  return dynamic_cast<StartScene*>(scene->getChildren().front()) != nullptr;
}

void LoadingToTitle(benchmark::State& state) {
  prepareEngine();
  // A fresh save of a later launch, so that the loading ends at the title.
  SaveDir save;
  engine::KeyValueStore::instance().setBool("isOneComeOn1Level", false);
  engine::Director& director = engine::Director::instance();
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    forgetCaches();
    AudioUtils::finishPreloading();
    state.ResumeTiming();
    director.replaceScene(LoadingScene::createScene());
    // The scene change is applied by the next frame; until then the last pass's title still runs.
    director.step(kFrame);
    frames = 1;
    while (!titleRuns() && frames < kFrameLimit) {
      director.step(kFrame);
      ++frames;
    }
    if (!titleRuns()) {
      state.SkipWithError("the loading scene never reached the title");
      break;
    }
  }
  AudioUtils::finishPreloading();
  state.counters["game_seconds"] = frames * kFrame;
}
BENCHMARK(LoadingToTitle)->Unit(benchmark::kMillisecond);

}  // namespace
