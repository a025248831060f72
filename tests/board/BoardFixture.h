// The board tests' fixture: the shared board world (tests/support/BoardWorld.h) around each test, searching the
// board fixture maps (tests/board/fixtures).
#pragma once

#include <gtest/gtest.h>

#include "BoardWorld.h"

namespace boardtest {

class BoardFixture : public ::testing::Test, public BoardWorld {
 protected:
  void SetUp() override { ASSERT_TRUE(start(TOLVANE_BOARD_FIXTURES)); }
  void TearDown() override { finish(); }

  // Children of the tile layer of a type (dynamic_cast).
  template <typename T>
  int countOnLayer(const GameKernel& kernel) const {
    int n = 0;
    for (engine::Node* child : kernel.tileLayer->getChildren()) n += dynamic_cast<T*>(child) != nullptr ? 1 : 0;
    return n;
  }
};

}  // namespace boardtest
