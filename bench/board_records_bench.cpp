// What the level table costs on top of parsing its file: the same "target.xml" (1750 records) read by a bare
// pugixml parse and by the level table reader. The figure to watch is the ratio of the two in a fresh process, as
// the game reads the table once at its first level (BM_FreshProcessTableOverBareParse); the in-process runs below
// it repeat the read in warm memory. Each floor reads the bytes once and parses them in place, as the table read
// does.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <string>

#include "board/TargetUtils.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/plist.h"
#include "engine/value.h"
#include "fresh_process.h"

namespace {

void useBuildAssets() {
  engine::FileUtils::instance().setSearchPaths({TOLVANE_ASSETS_FOLDER, TOLVANE_GENERATED_FOLDER});
  // The versus records log a line each.
  engine::setLogSink([](const std::string&, const std::string&) {});
}

void BM_BareParseOfTargetXml(benchmark::State& state) {
  useBuildAssets();
  for (auto _ : state) {
    std::string text;
    if (!engine::FileUtils::instance().readFile("target.xml", text)) {
      state.SkipWithError("target.xml missing: build the assets first");
      return;
    }
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer_inplace(&text[0], text.size()));
  }
}
BENCHMARK(BM_BareParseOfTargetXml)->Unit(benchmark::kMillisecond);

// The property-list reader alone: the part of the table read that is not the records' own.
void BM_PropertyListOfTargetXml(benchmark::State& state) {
  useBuildAssets();
  for (auto _ : state) {
    engine::Value root;
    if (!engine::readPlist("target.xml", root)) {
      state.SkipWithError("target.xml missing: build the assets first");
      return;
    }
    benchmark::DoNotOptimize(root.size());
  }
}
BENCHMARK(BM_PropertyListOfTargetXml)->Unit(benchmark::kMillisecond);

void BM_LevelTableRead(benchmark::State& state) {
  useBuildAssets();
  for (auto _ : state) {
    TargetUtils::destroy();
    if (TargetUtils::getLevels() == nullptr) {
      state.SkipWithError("target.xml missing: build the assets first");
      return;
    }
  }
  TargetUtils::destroy();
}
BENCHMARK(BM_LevelTableRead)->Unit(benchmark::kMillisecond);

// One read in a fresh process: "bare", "embedded" or "table"; its CPU time in seconds, or a negative number on failure.
double freshProcessRead(const char* what) {
  benchsupport::ProcessRun run;
  if (!benchsupport::runFreshProcess({TOLVANE_RECORDS_PROBE, what}, run)) return -1;
  return std::stod(run.output) * 1e-9;
}

// The two reads alternate, a fresh process each, so that both see the same machine load. Its time is the table
// read's; the counters give the medians of both and their ratio.
void BM_FreshProcessTableOverBareParse(benchmark::State& state) {
  benchsupport::compareWithFloor(
      state, "bare", [] { return freshProcessRead("bare"); }, "table", [] { return freshProcessRead("table"); },
      "board_records_probe failed: build the assets first");
}
BENCHMARK(BM_FreshProcessTableOverBareParse)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

// The same against a bare parse with the options the table read parses with: what the walk and the records
// themselves cost.
void BM_FreshProcessTableOverSameParse(benchmark::State& state) {
  benchsupport::compareWithFloor(
      state, "embedded", [] { return freshProcessRead("embedded"); }, "table",
      [] { return freshProcessRead("table"); }, "board_records_probe failed: build the assets first");
}
BENCHMARK(BM_FreshProcessTableOverSameParse)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
