// What the level table costs on top of parsing its file: the same "target.xml" (1750 records) read by a bare
// pugixml parse and by the level table reader (property list into values, then records). The ratio of the two
// is the figure to watch.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <string>

#include "board/TargetUtils.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/plist.h"
#include "engine/value.h"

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
    benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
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

}  // namespace
