// The level map scrolled every frame: a map at "maxlevel" 900 whose content moves each frame, back and forth over
// some twenty chunks so that chunks are made and dropped on the way. CPU time per frame (a move of the content and
// the frame after it) against the 20.8 ms of a frame at 48 per second, and the most chunks alive at once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "SaveDir.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/glview.h"
#include "engine/kvstore.h"
#include "engine/main_queue.h"
#include "engine/scroll_view.h"
#include "scenes/GameWorld.h"
#include "scenes/LevelScene.h"
#include "scenes/LevelScroll.h"

namespace {

constexpr double kFrame = 1.0 / 48;
constexpr double kFrameMs = 1000.0 / 48;
constexpr float kStep = 37;        // content units a frame
constexpr float kSpan = 20 * 180;  // the content swings over twenty chunks

void MapScrolledEveryFrame(benchmark::State& state) {
  SaveDir save;
  engine::Director& director = engine::Director::instance();
  director.reset();
  engine::MainQueue::instance().clear();
  const char* assets = std::getenv("TOLVANE_ASSETS");
  engine::FileUtils::instance().setSearchPaths({assets != nullptr ? assets : TOLVANE_ASSETS_FOLDER});
  engine::GLView* view = engine::GLView::create("bench");
  view->setFrameSize(720, 1280);
  view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
  director.setOpenGLView(view);
  director.startAnimation();
  engine::KeyValueStore::instance().setInt("maxlevel", 900);
  engine::KeyValueStore::instance().setBool("vision-2.9.6", false);
  director.replaceScene(LevelScene::createScene());
  director.step(kFrame);
  LevelScroll* map = LevelScene::myLevelScene != nullptr ? LevelScene::myLevelScene->levelScroll : nullptr;
  if (map == nullptr) {
    state.SkipWithError("no map");
    return;
  }
  engine::ui::ScrollView* scroll = map->scrollView;
  const float start = scroll->getInnerContainerPosition().y;
  float offset = 0;
  float direction = 1;
  int mostLive = map->liveChunks();
  for (auto _ : state) {
    offset += direction * kStep;
    if (offset > kSpan || offset < -kSpan) direction = -direction;
    scroll->setInnerContainerPosition(engine::Vec2(0, start + offset));
    director.step(kFrame);
    mostLive = std::max(mostLive, map->liveChunks());
  }
  state.counters["most_live_chunks"] = mostLive;
  state.counters["frame_budget_ms"] = kFrameMs;
  director.reset();
  gameworld::reset();
}

BENCHMARK(MapScrolledEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
