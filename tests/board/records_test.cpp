// The level record texts: integers, flags, the weight and star lists and the target list, with the data faults a
// hand-edited table has (counts that disagree, trailing separators, too many values).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/TextNumbers.h"
#include "board/LevelRecordParse.h"
#include "LogCapture.h"

namespace {

using testsupport::LogCapture;

// Both readers run over the same text because they disagree on purpose: "abc" and "00" read as the
// integer 0 yet count as true. Among these rows only the empty text, "0" and "false" are false.
TEST(LevelRecordText, LeadingIntegerAndFlag) {
  struct Case {
    const char* text;
    int asInt;
    bool asBool;
  };
  // Numbers too large for an int stop at the nearest limit instead of wrapping, so 2147483648
  // gives INT_MAX. The "\x1f" literal is split from "5" because a hex escape would otherwise take
  // the 5 as another digit.
  const Case cases[] = {
      {"", 0, false},
      {"0", 0, false},
      {"false", 0, false},
      {"12", 12, true},
      {"  7", 7, true},
      {"\t\n\v\f\r 8", 8, true},  // every blank of the C locale
      {"\x1f" "5", 0, true},       // a control character that is no blank
      {"-3", -3, true},
      {"+4", 4, true},
      {"12abc", 12, true},
      {"abc", 0, true},
      {"true", 0, true},
      {"00", 0, true},
      {"2147483647", INT_MAX, true},
      {"2147483648", INT_MAX, true},
      {"99999999999999999999999", INT_MAX, true},
      {"-2147483648", INT_MIN, true},
      {"-99999999999999999999999", INT_MIN, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(textnum::leadingInt(c.text), c.asInt);
    EXPECT_EQ(level_records::readBool(c.text), c.asBool);
  }
}

TEST(LevelRecordText, ColonListsStayInsideTheirRoom) {
  struct Case {
    const char* text;
    // This may differ from the room in either direction: "100:200:300:400" reports 4 with room for
    // three, and "100:200:" reports 2.
    int held;                 // values the text holds
    std::vector<int> values;  // what lands in room of this size (sentinel after it must survive)
  };
  const Case cases[] = {
      {"20:20:20:20:0:0:0:0:0:105", 10, {20, 20, 20, 20, 0, 0, 0, 0, 0, 105}},
      {"100:200:300", 3, {100, 200, 300}},
      {"100:200:300:400", 4, {100, 200, 300}},  // one value too many: dropped
      {"100:200:300:", 3, {100, 200, 300}},     // trailing separator adds nothing
      {"100:200:", 2, {100, 200, 0}},           // short: the rest reads 0
      {"1::3", 3, {1, 0, 3}},                   // an empty value in the middle reads 0
      {"", 0, {0, 0, 0}},
      {"x:5", 2, {0, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const int room = static_cast<int>(c.values.size());
    // The extra slot at the end shows a write past the room. Filling with -7 rather than 0 also
    // proves that a short list gets its zeros from the parser: "100:200:" must turn the third -7
    // into 0.
    std::vector<int> out(c.values.size() + 1, -7);
    EXPECT_EQ(level_records::parseIntList(c.text, out.data(), room), c.held);
    EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + room), c.values);
    EXPECT_EQ(out.back(), -7);
  }
}

TEST(LevelRecordText, ConditionPairs) {
  struct Case {
    const char* text;
    int limit;
    // Counts the pairs in the text whatever the limit is, so "12:30" with limit 0 gives one pair
    // and no targets.
    int pairs;
    std::vector<CollectTarget> targets;
  };
  const Case cases[] = {
      {"12:30,41:20", 2, 2, {{12, 30}, {41, 20}}},
      {"12:30", 1, 1, {{12, 30}}},
      {"12:30,41:20", 1, 2, {{12, 30}}},  // more pairs than the count: the count wins
      {"12:30,", 1, 1, {{12, 30}}},       // trailing comma: no empty pair
      {"12:30,,41:20", 5, 2, {{12, 30}, {41, 20}}},
      {"", 3, 0, {}},
      {"12:30", 0, 1, {}},
      {"12:30", -4, 1, {}},
      {"25", 1, 1, {{0, 25}}},       // no colon: only a count
      {"12:5:7", 1, 1, {{5, 7}}},    // each colon ends a code; the last one stands
      {"83:1,84:-2", 2, 2, {{83, 1}, {84, -2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts at a value no row expects, so a parser that leaves it unset fails even for the empty
    // text, where 0 is right.
    int pairs = -1;
    EXPECT_EQ(level_records::parseCondition(c.text, c.limit, &pairs), c.targets);
    EXPECT_EQ(pairs, c.pairs);
  }
}

// A record whose counts agree with its lists: two condition pairs, ten weights and three stars.
// The tests below change single fields of it, so what they observe comes from those fields.
level_records::RecordText plainRecord() {
  level_records::RecordText text;
  text.mode = "1";
  text.grow = "0";
  text.conditionNumber = "2";
  text.hard = "0";
  text.sugar = "5";
  text.egg = "3";
  text.condition = "12:30,41:20";
  text.move = "25";
  text.show = "20:20:20:20:0:0:0:0:0:105";
  text.star = "1000:2000:3000";
  return text;
}

TEST(LevelRecord, TargetsLevel) {
  // Stands before the call so that it catches whatever makeRecord logs.
  LogCapture log;
  const TargetUtils record = level_records::makeRecord(plainRecord(), 4);
  EXPECT_EQ(record.mode, 1);
  EXPECT_EQ(record.move, 25);
  EXPECT_EQ(record.sugar, 5);
  EXPECT_EQ(record.egg, 3);
  EXPECT_EQ(record.conditionNumber, 2);
  EXPECT_TRUE(record.hasTargets);
  EXPECT_EQ(record.targets, (std::vector<CollectTarget>{{12, 30}, {41, 20}}));
  EXPECT_EQ(record.show, (std::array<int, 10>{20, 20, 20, 20, 0, 0, 0, 0, 0, 105}));
  EXPECT_EQ(record.star, (std::array<int, 3>{1000, 2000, 3000}));
  EXPECT_FALSE(record.grow);
  EXPECT_FALSE(record.hard);
  // The streamed message is evaluated only on failure, when there is at least one line, so front()
  // never meets an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST(LevelRecord, VersusLevelHasNoTargetsWhateverTheCount) {
  // The condition text keeps its two pairs, so the empty target list below follows from the mode
  // and not from missing data.
  level_records::RecordText text = plainRecord();
  text.mode = "2";
  text.conditionNumber = "3";  // the computer's level in a versus level
  LogCapture log;
  const TargetUtils record = level_records::makeRecord(text, 77);
  EXPECT_FALSE(record.hasTargets);
  EXPECT_TRUE(record.targets.empty());
  EXPECT_EQ(record.conditionNumber, 3);
  EXPECT_TRUE(log.has("-------------thislevelis:77--------------"));
}

// This flag follows the number, unlike readBool: "true" and "yes" have no leading integer and give
// false, while "-1" gives true.
TEST(LevelRecord, HardOnlyForANonZeroNumber) {
  struct Case {
    const char* text;
    bool hard;
  };
  const Case cases[] = {{"1", true}, {"2", true}, {"0", false}, {"", false}, {"true", false}, {"yes", false},
                        {"-1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    level_records::RecordText text = plainRecord();
    text.hard = c.text;
    EXPECT_EQ(level_records::makeRecord(text, 1).hard, c.hard);
  }
}

// A fault is logged but the record is still built. With two pairs, a count of 4 yields two targets
// and a count of 1 yields one; the unknown code 7 keeps its target.
TEST(LevelRecord, CountsThatDisagreeWithTheirListsAreLoggedAndKeptInBounds) {
  struct Case {
    const char* why;
    const char* conditionNumber;
    const char* condition;
    const char* show;
    const char* star;
    size_t targets;
    const char* logged;
  };
  const Case cases[] = {
      {"count above pairs", "4", "12:30,41:20", "1:1:1:1:1:1:1:1:1:1", "1:2:3", 2, "holds 2 targets"},
      {"count below pairs", "1", "12:30,41:20", "1:1:1:1:1:1:1:1:1:1", "1:2:3", 1, "holds 2 targets"},
      {"zero count", "0", "12:30", "1:1:1:1:1:1:1:1:1:1", "1:2:3", 0, "\"conditionnumber\" is 0"},
      {"negative count", "-5", "12:30", "1:1:1:1:1:1:1:1:1:1", "1:2:3", 0, "\"conditionnumber\" is -5"},
      {"eleven weights", "2", "12:30,41:20", "1:1:1:1:1:1:1:1:1:1:9", "1:2:3", 2, "\"show\" holds 11"},
      {"four stars", "2", "12:30,41:20", "1:1:1:1:1:1:1:1:1:1", "1:2:3:4", 2, "\"star\" holds 4"},
      {"unknown code", "1", "7:30", "1:1:1:1:1:1:1:1:1:1", "1:2:3", 1, "unknown target code 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    level_records::RecordText text = plainRecord();
    text.conditionNumber = c.conditionNumber;
    text.condition = c.condition;
    text.show = c.show;
    text.star = c.star;
    // Created anew for each row, so a line logged for an earlier row can't satisfy this one.
    LogCapture log;
    const TargetUtils record = level_records::makeRecord(text, 9);
    EXPECT_EQ(record.targets.size(), c.targets);
    // A failure here can mean that nothing was logged, so the message checks for an empty list
    // before it takes the first line.
    EXPECT_TRUE(log.has(c.logged)) << (log.lines().empty() ? "" : log.lines().front());
    EXPECT_TRUE(log.has("level 9"));
  }
}

}  // namespace
