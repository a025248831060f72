// The turn played headless on the virtual clock: one whole move (a swap through its cascades to the hand-back)
// in CPU time, and a level autoplayed move after move, as simulated seconds per CPU second.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

#include "BoardWorld.h"
#include "engine/director.h"
#include "engine/kvstore.h"

namespace {

constexpr double kFrame = 1.0 / 48;

// A world on the sample levels with level 1 open and its start played out.
struct LevelRun {
  boardtest::BoardWorld world;
  GameKernel* kernel = nullptr;
  double simulated = 0;

  LevelRun() {
    world.start(TOLVANE_GENERATED_FOLDER);
    world.useSampleTable();
    // The level's lesson is done, so that the hint's swaps play rather than wait for the lesson's swap.
    engine::KeyValueStore::instance().setBool("grade_1", true);
    kernel = world.open(1);
    step();
  }
  ~LevelRun() { world.finish(); }
  void step() {
    engine::Director::instance().step(kFrame);
    simulated += kFrame;
  }
  bool decided() const { return kernel->outcome != GameKernel::Outcome::None; }
  // Runs frames until the board takes input or the level is decided, for at most a minute of game time.
  void waitForTurn() {
    for (int i = 0; i < 48 * 60 && !kernel->inputEnabled && !decided(); ++i) step();
  }
  // Plays the hint's swap and runs frames until the turn comes back; false when no swap is left or the level
  // is decided.
  bool move() {
    waitForTurn();
    if (decided()) return false;
    if (!boardtest::BoardWorld::playHintSwap(*kernel)) return false;
    step();
    waitForTurn();
    return kernel->inputEnabled && !decided();
  }
};

void OneMove(benchmark::State& state) {
  auto run = std::make_unique<LevelRun>();
  for (auto _ : state) {
    if (!run->move()) {
      state.PauseTiming();
      run.reset();  // one world at a time
      run = std::make_unique<LevelRun>();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(OneMove)->Unit(benchmark::kMicrosecond);

void AutoplayLevel(benchmark::State& state) {
  double simulated = 0;
  double cpu = 0;
  for (auto _ : state) {
    LevelRun run;
    const std::clock_t start = std::clock();
    for (int m = 0; m < 30 && run.move(); ++m) {
    }
    cpu += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    simulated += run.simulated;
  }
  state.counters["simulated_per_cpu_second"] = cpu > 0 ? simulated / cpu : 0;
}
BENCHMARK(AutoplayLevel)->Unit(benchmark::kMillisecond);

}  // namespace
