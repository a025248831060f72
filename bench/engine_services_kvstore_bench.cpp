// The key-value store's set: one change written through to disk with the atomic replace, made durable (the file
// and then its folder synced). The game sets keys at button presses and level ends, so a set must stay far below
// a frame (20.8 ms) with a store of the game's size (a few hundred keys). A grant of several keys goes in one write
// scope, one replace for all of them. For comparison, the same replace without the syncs, as the store wrote
// before it synced (a copy kept here only for the benchmark).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/files.h"
#include "engine/kvstore.h"

namespace {

// A fresh store of `keys` keys in a temporary directory, removed when done.
class StoreFixture {
 public:
  explicit StoreFixture(int keys) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-kvbench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) directory_ = pattern;
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    store.open(directory_ + "/UserDefault.json");
    for (int i = 0; i < keys; ++i) store.setInt("key_" + std::to_string(i), i);
  }
  ~StoreFixture() {
    engine::KeyValueStore::instance().open("");
    std::error_code error;
    std::filesystem::remove_all(directory_, error);
  }
  StoreFixture(const StoreFixture&) = delete;
  StoreFixture& operator=(const StoreFixture&) = delete;

  const std::string& directory() const { return directory_; }

 private:
  std::string directory_;
};

void BM_KeyValueStoreSetInt(benchmark::State& state) {
  StoreFixture fixture(static_cast<int>(state.range(0)));
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  int value = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.setInt("coins", ++value));
  }
}
BENCHMARK(BM_KeyValueStoreSetInt)->Arg(16)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A grant: five keys (coins, three boosters, lives) in one write scope.
void BM_KeyValueStoreScopeOfFiveSets(benchmark::State& state) {
  StoreFixture fixture(static_cast<int>(state.range(0)));
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  int value = 0;
  for (auto _ : state) {
    engine::KeyValueStore::WriteScope grant;
    ++value;
    store.setInt("coins", value);
    store.setInt("out_tool_1", value);
    store.setInt("out_tool_2", value);
    store.setInt("out_tool_3", value);
    benchmark::DoNotOptimize(store.setInt("life", value));
  }
}
BENCHMARK(BM_KeyValueStoreScopeOfFiveSets)->Arg(200)->Unit(benchmark::kMicrosecond);

// The text the store writes for `keys` keys and a changing "coins".
std::string storeText(int keys, int coins) {
  nlohmann::json values = nlohmann::json::object();
  for (int i = 0; i < keys; ++i) values["key_" + std::to_string(i)] = i;
  values["coins"] = coins;
  return values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The replace without the syncs: temporary file, flush, close, rename.
bool writeUnsynced(const std::string& path, const std::string& data) {
  const std::string temporary = path + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
  const bool flushed = std::fflush(file) == 0;
  const bool closed = std::fclose(file) == 0;
  return written && flushed && closed && std::rename(temporary.c_str(), path.c_str()) == 0;
}

// The file replace alone, on the text of a store of 200 keys: durable (range 1) or without the syncs (range 0).
void BM_ReplaceFile(benchmark::State& state) {
  StoreFixture fixture(0);
  const std::string path = fixture.directory() + "/replaced.json";
  const bool durable = state.range(0) == 1;
  int coins = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string text = storeText(200, ++coins);
    state.ResumeTiming();
    benchmark::DoNotOptimize(durable ? engine::FileUtils::writeFileAtomic(path, text) : writeUnsynced(path, text));
  }
  state.SetLabel(durable ? "synced" : "unsynced");
}
BENCHMARK(BM_ReplaceFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_KeyValueStoreGetInt(benchmark::State& state) {
  StoreFixture fixture(200);
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.getInt("key_100", 0));
  }
}
BENCHMARK(BM_KeyValueStoreGetInt)->Unit(benchmark::kNanosecond);

}  // namespace
