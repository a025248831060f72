// The level-record text parsers: splitting, targets and number lists, never past the caller's array.
#include "app/MyUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Target {
  int id = -7;
  int count = -7;
};

TEST(MyUtilsText, Split) {
  struct Case {
    const char* text;
    const char* separator;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"1:5,3:7", ",", {"1:5", "3:7"}},
      {"a,,b", ",", {"a", "", "b"}},
      {"a,b,", ",", {"a", "b"}},
      {"abc", ",", {"abc"}},
      {"::", ":", {"", ""}},
      {"", ",", {}},
      {"abc", "", {}},
      {"a--b--", "--", {"a", "b"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MyUtils::split(c.text, c.separator), c.pieces) << c.text;
  }
}

TEST(MyUtilsText, TargetNum) {
  EXPECT_EQ(MyUtils::getTargetNum(""), 0);
  EXPECT_EQ(MyUtils::getTargetNum("10:3"), 1);
  EXPECT_EQ(MyUtils::getTargetNum("10:3,"), 1);
  EXPECT_EQ(MyUtils::getTargetNum("10:3,,41:2"), 3);
}

TEST(MyUtilsText, TargetsFillOnlyTheArray) {
  Target targets[3];
  EXPECT_EQ(MyUtils::getTarget("10:25,41:8", targets), 2);
  EXPECT_EQ(targets[0].id, 10);
  EXPECT_EQ(targets[0].count, 25);
  EXPECT_EQ(targets[1].id, 41);
  EXPECT_EQ(targets[1].count, 8);
  EXPECT_EQ(targets[2].id, -7);  // untouched

  // Extra pieces are ignored: the guard entry after the two the caller sized for stays as it was.
  Target guarded[3];
  EXPECT_EQ(MyUtils::getTarget("1:1,2:2,3:3,4:4", guarded, 2), 2);
  EXPECT_EQ(guarded[1].id, 2);
  EXPECT_EQ(guarded[2].id, -7);

  // Malformed pieces: no colon gives the code with count 0; an empty piece gives (0, 0); atoi rules elsewhere.
  Target odd[4];
  EXPECT_EQ(MyUtils::getTarget("12,,x:5,7:3abc", odd), 4);
  EXPECT_EQ(odd[0].id, 12);
  EXPECT_EQ(odd[0].count, 0);
  EXPECT_EQ(odd[1].id, 0);
  EXPECT_EQ(odd[1].count, 0);
  EXPECT_EQ(odd[2].id, 0);
  EXPECT_EQ(odd[2].count, 5);
  EXPECT_EQ(odd[3].id, 7);
  EXPECT_EQ(odd[3].count, 3);
}

TEST(MyUtilsText, NumberListsFillOnlyTheArray) {
  int show[10] = {};
  EXPECT_EQ(MyUtils::getShow("1:2:3:4:5:6:7:8:9:10", show), 10);
  EXPECT_EQ(show[9], 10);

  int stars[4] = {-1, -1, -1, -1};
  EXPECT_EQ(MyUtils::getStar("1000:2000:3000", stars, 3), 3);
  EXPECT_EQ(stars[0], 1000);
  EXPECT_EQ(stars[2], 3000);
  EXPECT_EQ(stars[3], -1);

  int guarded[4] = {-1, -1, -1, -1};
  EXPECT_EQ(MyUtils::getStar("1:2:3:4:5:6", guarded, 3), 3);
  EXPECT_EQ(guarded[3], -1);

  int odd[4] = {};
  EXPECT_EQ(MyUtils::getShow(" 7:-2:x:99999999999", odd), 4);
  EXPECT_EQ(odd[0], 7);
  EXPECT_EQ(odd[1], -2);
  EXPECT_EQ(odd[2], 0);
  EXPECT_EQ(odd[3], 2147483647);  // saturates instead of overflowing
}

}  // namespace
