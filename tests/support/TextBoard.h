// A fixture board from its text (see board/BoardText.h); a text that does not parse fails the test and gives an
// empty board.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "board/BoardText.h"

namespace testsupport {

inline board::Board textBoard(const std::string& text) {
  board::Board b;
  std::string error;
  EXPECT_TRUE(board::parseBoard(text, b, error)) << error << "\n" << text;
  return b;
}

}  // namespace testsupport
