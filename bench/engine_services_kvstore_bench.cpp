// The key-value store's set: one change written through to disk with the atomic replace. The game sets keys at
// button presses and level ends, so a set must stay far below a frame (20.8 ms); the target is under 100 us with a
// store of the game's size (a few hundred keys).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

void BM_KeyValueStoreGetInt(benchmark::State& state) {
  StoreFixture fixture(200);
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.getInt("key_100", 0));
  }
}
BENCHMARK(BM_KeyValueStoreGetInt)->Unit(benchmark::kNanosecond);

}  // namespace
