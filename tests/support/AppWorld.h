// The world one game test runs in: a fresh save directory, the sample assets on the search path, a 720 x 1280
// view with a running empty scene, the audio stand-in and the clock seam reset, and the game's singletons
// forgotten before and after. Time moves only when the test steps the director or the clock.
#pragma once

#include "SaveDir.h"

#include <gtest/gtest.h>

namespace engine {
class Scene;
}  // namespace engine

class AppWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets the clock seam to a local time.
  static void setLocalTime(int year, int month, int day, int hour, int minute, int second);
  // A new empty scene made the running one (after one frame).
  static engine::Scene* showNewScene();
  // Steps frames of 1/48 s for `seconds` of game time (the clock seam moves with it).
  static void play(double seconds);

  SaveDir save;
};
