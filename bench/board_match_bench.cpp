// The marking-free match scan and the valid-swap test over a full 9 x 11 board with no match: the tests the
// refill, the end of a move and the shuffle run after every cascade. Two boards: a random fill of five colours
// (a valid swap is found early) and diagonal stripes of three colours (no valid swap: the search walks every
// pair, as before a shuffle).
#include <benchmark/benchmark.h>

#include <string>

#include "board/BoardText.h"
#include "board/Match.h"
#include "board/SwapSearch.h"

namespace {

const char* const kRandomFill =
    ".5 .3 .1 .5 .2 .3 .4 .1 .2\n"
    ".5 .3 .5 .3 .3 .2 .1 .5 .3\n"
    ".4 .5 .1 .1 .3 .5 .4 .3 .5\n"
    ".4 .5 .5 .3 .2 .5 .5 .3 .2\n"
    ".3 .3 .5 .4 .5 .4 .4 .1 .2\n"
    ".1 .1 .2 .2 .5 .1 .5 .5 .3\n"
    ".2 .4 .4 .5 .3 .1 .1 .3 .2\n"
    ".1 .4 .5 .1 .3 .5 .3 .5 .2\n"
    ".3 .3 .2 .5 .1 .3 .2 .5 .1\n"
    ".5 .2 .5 .3 .2 .2 .3 .3 .4\n"
    ".2 .1 .5 .1 .3 .5 .3 .5 .1\n";

const char* const kStripes =
    ".2 .3 .1 .2 .3 .1 .2 .3 .1\n"
    ".1 .2 .3 .1 .2 .3 .1 .2 .3\n"
    ".3 .1 .2 .3 .1 .2 .3 .1 .2\n"
    ".2 .3 .1 .2 .3 .1 .2 .3 .1\n"
    ".1 .2 .3 .1 .2 .3 .1 .2 .3\n"
    ".3 .1 .2 .3 .1 .2 .3 .1 .2\n"
    ".2 .3 .1 .2 .3 .1 .2 .3 .1\n"
    ".1 .2 .3 .1 .2 .3 .1 .2 .3\n"
    ".3 .1 .2 .3 .1 .2 .3 .1 .2\n"
    ".2 .3 .1 .2 .3 .1 .2 .3 .1\n"
    ".1 .2 .3 .1 .2 .3 .1 .2 .3\n";

// The fixture board; false (the benchmark skipped) when it does not read or is not as described.
bool fixture(benchmark::State& state, const char* text, bool validSwap, board::Board& out) {
  std::string error;
  if (!board::parseBoard(text, out, error) || board::anyMatch(out) || board::validSwapExists(out) != validSwap) {
    state.SkipWithError(error.empty() ? "the fixture board is not as described" : error.c_str());
    return false;
  }
  return true;
}

void MatchAllNoMatch(benchmark::State& state, const char* text, bool validSwap) {
  board::Board grid;
  if (!fixture(state, text, validSwap, grid)) return;
  for (auto _ : state) {
    benchmark::DoNotOptimize(board::matchAll(grid, false));
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(MatchAllNoMatch, randomFill, kRandomFill, true)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(MatchAllNoMatch, stripes, kStripes, false)->Unit(benchmark::kNanosecond);

void ValidSwapExists(benchmark::State& state, const char* text, bool validSwap) {
  board::Board grid;
  if (!fixture(state, text, validSwap, grid)) return;
  for (auto _ : state) {
    benchmark::DoNotOptimize(board::validSwapExists(grid));
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(ValidSwapExists, randomFill, kRandomFill, true)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(ValidSwapExists, stripes, kStripes, false)->Unit(benchmark::kNanosecond);

}  // namespace
