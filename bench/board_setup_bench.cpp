// Setting up a level: the map read, the big blockers and the start fill, for a few representative sample
// levels (plain, conveyors, big blockers and many objects, the largest board), and the start fill alone.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "board/GameKernel.h"
#include "board/StartFill.h"
#include "board/TargetUtils.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/glview.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "scenes/LevelScene.h"

namespace {

void prepareEngine() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  engine::setLogSink([](const std::string&, const std::string&) {});
  engine::FileUtils& files = engine::FileUtils::instance();
  files.setSearchPaths({TOLVANE_GENERATED_FOLDER, TOLVANE_ASSETS_FOLDER});
  files.setWritablePath("/tmp/");
  engine::KeyValueStore::instance().open("/tmp/board_setup_bench_store.json");
  engine::GLView* view = engine::GLView::create("bench");
  view->setFrameSize(720, 1280);
  view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
  engine::Director::instance().setOpenGLView(view);
  TargetUtils::getLevels();  // the table is read once per run, as in the game
}

void SetUpLevel(benchmark::State& state) {
  prepareEngine();
  std::srand(1);
  LevelScene::curLevel = static_cast<int>(state.range(0));
  for (auto _ : state) {
    GameKernel* kernel = GameKernel::create();
    benchmark::DoNotOptimize(kernel);
    if (kernel == nullptr) {
      state.SkipWithError("the level does not set up");
      break;
    }
    engine::Director::instance().drainPool();
  }
}
// 1 plain, 20 conveyors, 56 big blockers and many objects, 22 a hand-written map.
BENCHMARK(SetUpLevel)->Arg(1)->Arg(20)->Arg(22)->Arg(56)->Unit(benchmark::kMicrosecond);

void StartFillLargestBoard(benchmark::State& state) {
  const board::SpawnTable weights{10, 10, 10, 10, 10, 0, 0, 0, 0, 0};
  std::srand(1);
  for (auto _ : state) {
    board::Board grid;
    grid.cols = board::kMaxCols;
    grid.rows = board::kMaxRows;
    board::CellMask fillable;
    fillable.fill(true);
    benchmark::DoNotOptimize(board::startFill(grid, fillable, weights, [] { return std::rand(); }));
  }
}
BENCHMARK(StartFillLargestBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
