// The board world's own set-up: where it finds the sample assets, with and without TOLVANE_ASSETS (benchmarks
// are started by hand, without the tests' main that sets it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BoardWorld.h"
#include "engine/files.h"

namespace {

// Sets or unsets TOLVANE_ASSETS for one scope and puts the old value back.
class AssetsVariable {
 public:
  explicit AssetsVariable(const char* value) {
    const char* old = std::getenv("TOLVANE_ASSETS");
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value != nullptr) {
      setenv("TOLVANE_ASSETS", value, 1);
    } else {
      unsetenv("TOLVANE_ASSETS");
    }
  }
  ~AssetsVariable() {
    if (had_) {
      setenv("TOLVANE_ASSETS", old_.c_str(), 1);
    } else {
      unsetenv("TOLVANE_ASSETS");
    }
  }
  AssetsVariable(const AssetsVariable&) = delete;
  AssetsVariable& operator=(const AssetsVariable&) = delete;

 private:
  bool had_ = false;
  std::string old_;
};

TEST(BoardWorldAssets, TheVariableWinsAndTheBuildsFolderStandsInWithoutIt) {
  struct Case {
    const char* variable;  // null: unset
    std::string searched;  // the last search path
    bool samplesFound;
  };
  const Case cases[] = {
      {nullptr, TOLVANE_ASSETS_FOLDER, true},
      {TOLVANE_ASSETS_FOLDER, TOLVANE_ASSETS_FOLDER, true},
      {"/nonexistent-assets", "/nonexistent-assets", false},
  };
  for (const Case& c : cases) {
    const AssetsVariable variable(c.variable);
    boardtest::BoardWorld world;
    ASSERT_TRUE(world.start(""));
    const std::vector<std::string> paths = engine::FileUtils::instance().searchPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.back().find(c.searched), 0u) << paths.back();
    EXPECT_EQ(engine::FileUtils::instance().exists("manifest/board.json"), c.samplesFound) << c.searched;
    world.finish();
  }
}

}  // namespace
