// The reward table's rules over values: the strict reading of a whole number, an entry's check and its paying
// keys in grant order.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/SaturatingAdd.h"
#include "engine/value.h"
#include "popups/meta/RewardTable.h"

namespace rewards {
namespace {

TEST(RewardRules, OnlyWholeNumbersRead) {
  struct Case {
    engine::Value value;
    bool whole;
    int number;
  };
  // Text may have one sign and then only digits, and the number must fit an int: 2147483647 reads,
  // 2147483648 does not. Values of other types are refused even where they could be converted,
  // such as 2.0 and true.
  const Case cases[] = {
      {engine::Value(12), true, 12},
      {engine::Value(-4), true, -4},
      {engine::Value("12"), true, 12},
      {engine::Value("+7"), true, 7},
      {engine::Value("-3"), true, -3},
      {engine::Value("0"), true, 0},
      {engine::Value("2147483647"), true, 2147483647},
      {engine::Value("12abc"), false, 0},
      {engine::Value("1.5"), false, 0},
      {engine::Value(""), false, 0},
      {engine::Value(" 7"), false, 0},
      {engine::Value("7 "), false, 0},
      {engine::Value("+"), false, 0},
      {engine::Value("-"), false, 0},
      {engine::Value("+-1"), false, 0},
      {engine::Value("--1"), false, 0},
      {engine::Value("2147483648"), false, 0},
      {engine::Value(1LL << 40), false, 0},
      {engine::Value(1.5), false, 0},
      {engine::Value(2.0), false, 0},
      {engine::Value(true), false, 0},
      {engine::Value(), false, 0},
      {engine::Value(engine::ValueMap{}), false, 0},
  };
  for (const Case& c : cases) {
    // No row expects -99, so a reader that reports success without writing the number is caught.
    int number = -99;
    EXPECT_EQ(wholeInt(c.value, &number), c.whole) << "'" << c.value.asString() << "'";
    if (c.whole) {
      EXPECT_EQ(number, c.number) << c.value.asString();
    }
  }
}

TEST(RewardRules, SumsStopAtTheEndsOfInt) {
  struct Case {
    int a, b, sum;
  };
  // INT_MAX - 10 + 50 would pass the end by 40 and stops at INT_MAX. Opposite signs cannot
  // overflow, so INT_MIN + INT_MAX is exactly -1.
  const Case cases[] = {
      {5, 7, 12},
      {-1, 4, 3},
      {INT_MAX - 10, 50, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX},
      {INT_MAX, -1, INT_MAX - 1},
      {INT_MIN + 2, -5, INT_MIN},
      {INT_MIN, INT_MAX, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(counters::saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

// Puts the entry under "e", the name a case reads unless it gives another.
engine::Value table(const engine::ValueMap& entry) { return engine::Value(engine::ValueMap{{"e", entry}}); }

TEST(RewardRules, AnEntryIsCheckedWholeBeforeItGrantsAnything) {
  struct Case {
    const char* what;
    engine::Value table;
    bool ok;
    RewardValues values;
    const char* entry = "e";  // the entry read
  };
  // Values stand in key order, so r_tool2 lands in slot 3 and r_out_tool3 in slot 7. The goal,
  // r_target, is checked but not returned: when present it must be a whole number above 0, and
  // task_5 is refused without one. One bad value refuses the entire entry, even beside a good
  // r_coin.
  const Case cases[] = {
      {"keys of both spellings, absent ones 0",
       table({{"r_coin", 30}, {"r_tool2", "2"}, {"r_out_tool3", engine::Value("+1")}}), true,
       {30, 0, 0, 2, 0, 0, 0, 1}},
      {"an entry with a goal", table({{"r_target", 5}, {"r_lifetime", 600}, {"r_tool1", 1}}), true,
       {0, 600, 1, 0, 0, 0, 0, 0}},
      {"a value that is no whole number", table({{"r_coin", 30}, {"r_tool1", "1.5"}}), false, {}},
      {"a goal that is no whole number", table({{"r_target", "12abc"}, {"r_coin", 30}}), false, {}},
      {"a goal of 0", table({{"r_target", 0}, {"r_coin", 30}}), false, {}},
      {"a negative goal", table({{"r_target", -2}, {"r_coin", 30}}), false, {}},
      {"no such entry", engine::Value(engine::ValueMap{}), false, {}},
      {"an entry that is no dictionary", engine::Value(engine::ValueMap{{"e", 5}}), false, {}},
      {"a task entry without its goal", engine::Value(engine::ValueMap{{"task_5", engine::ValueMap{{"r_coin", 30}}}}),
       false, {}, "task_5"},
      {"a task entry by its name, with its goal",
       engine::Value(engine::ValueMap{{"task_5", engine::ValueMap{{"r_target", 3}, {"r_coin", 30}}}}), true,
       {30, 0, 0, 0, 0, 0, 0, 0}, "task_5"},
      {"a table that is no dictionary", engine::Value(3), false, {}},
  };
  for (const Case& c : cases) {
    RewardValues values;
    // No row expects -1, so a slot that readRewards leaves unwritten is noticed, also when it
    // refuses the entry.
    values.fill(-1);
    EXPECT_EQ(readRewards(c.table, c.entry, &values), c.ok) << c.what;
    EXPECT_EQ(values, c.values) << c.what << ": a refused entry reads all 0";
  }
}

TEST(RewardRules, PayingKeysInGrantOrder) {
  struct Case {
    RewardValues values;
    std::vector<int> paying;
  };
  // Only amounts above 0 pay: {0, -5, 3, 0, -1, 0, 2, 0} gives the slots 2 and 6, in rising order.
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0}, {}},
      {{1, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {{0, -5, 3, 0, -1, 0, 2, 0}, {2, 6}},
      {{100, 0, 0, 0, 0, 0, 0, 9}, {0, 7}},
  };
  for (const Case& c : cases) EXPECT_EQ(payingKeys(c.values), c.paying);
  // The slots that payingKeys returns are positions in this key list, and RewardValues are written
  // by position, so reordering the keys would change what each number grants.
  EXPECT_STREQ(packRewardKeys[0], "r_coin");
  EXPECT_STREQ(packRewardKeys[1], "r_lifetime");
  EXPECT_STREQ(packRewardKeys[7], "r_out_tool3");
}

}  // namespace
}  // namespace rewards
