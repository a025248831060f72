// Reading a number out of the game's state line.
#include "StateLine.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(HostStateLine, ANumberIsReadFromItsWholeField) {
  const std::string line = "moves=12 score=340 combo=0 input=on turn=player hash=00000000000000ab";
  struct Case {
    const char* line;
    const char* key;
    bool found;
    long long value;
  };
  // The last row holds the text moves= twice, first as the tail of remaining_moves. A plain text
  // search would stop there and give 3, so the expected 4 proves that the name is matched from the
  // start of its field.
  const Case cases[] = {
      {line.c_str(), "moves", true, 12},
      {line.c_str(), "score", true, 340},
      {line.c_str(), "combo", true, 0},
      {"moves=-3", "moves", true, -3},
      {line.c_str(), "input", false, 0},   // not a number
      {line.c_str(), "move", false, 0},    // a field's name is matched whole
      {line.c_str(), "oves", false, 0},
      {"no board", "moves", false, 0},
      {"", "moves", false, 0},
      {"moves=", "moves", false, 0},
      {"moves=3x", "moves", false, 0},
      {"remaining_moves=3 moves=4", "moves", true, 4},
  };
  for (const Case& c : cases) {
    long long value = 0;
    EXPECT_EQ(stateNumber(c.line, c.key, value), c.found) << c.line << " / " << c.key;
    // In rows that expect no number the 0 is only a filler: whether stateNumber touches its output
    // when it fails is left open here.
    if (c.found) {
      EXPECT_EQ(value, c.value) << c.line << " / " << c.key;
    }
  }
}

}  // namespace
}  // namespace host
