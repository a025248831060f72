// The tests' main: points the asset variables at this build's sample assets (unless the caller set them), then
// runs every test. ctest cannot carry several environment variables through test discovery, so they come from
// the build instead.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("TOLVANE_ASSETS", TOLVANE_ASSETS_FOLDER, 0);
  setenv("TOLVANE_GENERATED_ASSETS", TOLVANE_GENERATED_FOLDER, 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
