// The refill of the largest board with its bottom three rows cleared: every tile above falls three cells and
// three tiles spawn in each column, the usual shape of a refill after a big clear.
#include <benchmark/benchmark.h>

#include "board/RefillPlan.h"
#include "board/StartFill.h"

namespace {

// A deterministic stand-in for rand(), so every run plans the same refill.
struct Lcg {
  unsigned state = 1;
  int operator()() {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7fff);
  }
};

board::Board clearedBoard(const board::SpawnTable& weights) {
  board::Board grid;
  grid.cols = board::kMaxCols;
  grid.rows = board::kMaxRows;
  board::CellMask fillable;
  fillable.fill(true);
  Lcg random;
  board::startFill(grid, fillable, weights, std::ref(random));
  for (int c = 0; c < grid.cols; ++c) {
    for (int r = 0; r < grid.rows; ++r) {
      grid.at(c, r).tile.id = board::cellIndex(c, r) + 1;
      if (r < 3) grid.at(c, r).hasTile = false;
    }
  }
  return grid;
}

void RefillBottomThreeRows(benchmark::State& state) {
  board::SpawnRules rules;
  rules.weights = board::SpawnTable{10, 10, 10, 10, 10, 0, 0, 0, 0, 0};
  rules.sugarPercent = 10;
  rules.nutPercent = 5;
  const board::Board start = clearedBoard(rules.weights);
  Lcg random;
  for (auto _ : state) {
    board::Board grid = start;  // the copy is part of what the controller's snapshot costs as well
    benchmark::DoNotOptimize(board::planRefill(grid, rules, std::ref(random)));
  }
}
BENCHMARK(RefillBottomThreeRows)->Unit(benchmark::kMicrosecond);

}  // namespace
