// Every committed input of the cloud copy's fuzz target, run through the same check as the fuzzer
// (tests/fuzz/cloud_check.h), so that the corpus is covered on every test run: each file is refused or keeps its
// bounds, and a file named "ok_..." is accepted and one named "bad_..." refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cloud_check.h"

namespace {

TEST(CloudCorpus, EveryFileIsRefusedOrKeepsItsBounds) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TOLVANE_CLOUD_CORPUS)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string name = entry.path().filename().string();
    bool accepted = false;
    EXPECT_EQ(cloudcheck::fault(bytes.str(), accepted), "") << name;
    if (name.rfind("ok_", 0) == 0) {
      EXPECT_TRUE(accepted) << name;
    } else if (name.rfind("bad_", 0) == 0) {
      EXPECT_FALSE(accepted) << name;
    }
    ++files;
  }
  EXPECT_GE(files, 20);
}

}  // namespace
