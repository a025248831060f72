// The JSON reader's checks and the writer's exact text.
#include <gtest/gtest.h>

#include "engine/assert.h"
#include "engine/json.h"
#include "services_support.h"

namespace {

using engine::JsonValue;
using engine::JsonWriter;

// Parses literal JSON into JsonValue and builds text with JsonWriter, then compares both with
// exact expectations. The reading tests look at the bool a call returns, the output variable it
// fills or leaves alone, and the log lines a LogCapture holds. Two of them share the document
// kCloud, one for reads that succeed and one for reads that are refused. The writing tests compare
// finished text or parse it again to get the input back. The last one swaps the assert handler and
// has to restore it.
TEST(JsonReaderTest, ParseErrorsAreReportedWithTheSourceAndPosition) {
  const char* const cases[] = {"", "{", "{\"a\":}", "[1,2", "{\"a\":1,}", "nul", "{'a':1}", "\"\xff\""};
  for (const char* text : cases) {
    // A new capture for each text keeps the count below at one line per failed parse.
    services_test::LogCapture log;
    JsonValue out;
    EXPECT_FALSE(JsonValue::parse(text, out, "data.dat")) << text;
    EXPECT_TRUE(out.isNull()) << text;
    // Has to stop the test when it fails, since the next line indexes the first entry.
    ASSERT_EQ(log.lines().size(), 1u) << text;
    EXPECT_NE(log.lines()[0].find("json: data.dat: parse error at line 1"), std::string::npos) << log.lines()[0];
  }
}

// Shared by the two tests below: a change to a member here also affects the 13 keys counted by the
// first and the refusals expected by the second.
const char* const kCloud =
    R"({"maxlevel":37,"coins":1200,"name":"Ann","vip":true,"ratio":0.5,"whole":3.0,"half":3.5,)"
    R"("huge":10000000000,"beyond":18446744073709551615,"stars":[3,2,3],"mixed":[1,"x"],"inner":{"k":"v"},"none":null})";

TEST(JsonReaderTest, MembersOfTheRightKindAreRead) {
  JsonValue doc;
  ASSERT_TRUE(JsonValue::parse(kCloud, doc, "cloud"));
  ASSERT_TRUE(doc.isObject());
  int level = 0;
  EXPECT_TRUE(doc.getInt("maxlevel", level));
  EXPECT_EQ(level, 37);
  std::string name;
  EXPECT_TRUE(doc.getString("name", name));
  EXPECT_EQ(name, "Ann");
  bool vip = false;
  EXPECT_TRUE(doc.getBool("vip", vip));
  EXPECT_TRUE(vip);
  double ratio = 0;
  EXPECT_TRUE(doc.getDouble("ratio", ratio));
  EXPECT_DOUBLE_EQ(ratio, 0.5);
  EXPECT_TRUE(doc.getDouble("coins", ratio));  // an int is a number
  EXPECT_DOUBLE_EQ(ratio, 1200.0);
  int whole = 0;
  EXPECT_TRUE(doc.getInt("whole", whole));  // 3.0 is a whole number
  EXPECT_EQ(whole, 3);
  std::int64_t huge = 0;
  EXPECT_TRUE(doc.getInt64("huge", huge));
  // Ten billion is past 2147483647, so it needs the 64-bit read; getInt refuses this same member
  // in the next test.
  EXPECT_EQ(huge, 10000000000LL);
  std::vector<int> stars;
  EXPECT_TRUE(doc.getIntArray("stars", stars));
  EXPECT_EQ(stars, (std::vector<int>{3, 2, 3}));
  EXPECT_EQ(doc.member("inner").member("k").dump(), "\"v\"");
  EXPECT_EQ(doc.member("stars").at(1).dump(), "2");
  EXPECT_EQ(doc.keys().size(), 13u);
  EXPECT_TRUE(doc.has("none"));
  EXPECT_TRUE(doc.member("none").isNull());
}

TEST(JsonReaderTest, WrongKindsAndMissingMembersAreReportedAndLeaveTheOutputAlone) {
  JsonValue doc;
  ASSERT_TRUE(JsonValue::parse(kCloud, doc, "cloud"));
  // Started after the parse, so that the count of 12 below covers the reads alone.
  services_test::LogCapture log;
  int number = -1;
  std::string text = "unchanged";
  bool flag = false;
  // The array "mixed" starts with a valid 1, so a read that filled the list as it went would leave
  // {1} here instead of {9}.
  std::vector<int> list{9};
  std::int64_t big = -1;
  EXPECT_FALSE(doc.getInt("name", number));     // a string
  EXPECT_FALSE(doc.getInt("half", number));     // not whole
  EXPECT_FALSE(doc.getInt("huge", number));     // past int
  EXPECT_FALSE(doc.getInt("missing", number));  // absent
  EXPECT_FALSE(doc.getInt("none", number));     // null
  EXPECT_FALSE(doc.getString("coins", text));
  EXPECT_FALSE(doc.getBool("coins", flag));
  EXPECT_FALSE(doc.getIntArray("mixed", list));
  EXPECT_FALSE(doc.getIntArray("inner", list));
  EXPECT_FALSE(doc.getInt64("ratio", big));
  EXPECT_FALSE(doc.getInt64("beyond", big));              // 2^64 - 1 would wrap to -1
  EXPECT_FALSE(doc.member("stars").getInt("x", number));  // an array has no members
  EXPECT_EQ(number, -1);
  EXPECT_EQ(text, "unchanged");
  EXPECT_EQ(list, std::vector<int>{9});
  EXPECT_EQ(big, -1);
  EXPECT_EQ(log.lines().size(), 12u);
  EXPECT_TRUE(log.has("json: cloud: member \"name\" is not an int"));
  EXPECT_TRUE(log.has("json: cloud: member \"missing\" is missing"));
}

// A container read as a value is named in the log, not printed: outside data nested thousands deep would otherwise
// exhaust the stack while the message is made.
TEST(JsonReaderTest, AContainerOfTheWrongKindIsNamedNotPrinted) {
  services_test::LogCapture log;
  // The parse has to accept all 20000 nested arrays, or the refused reads below are not reached.
  const std::string deep = std::string(20000, '[') + std::string(20000, ']');
  JsonValue doc;
  ASSERT_TRUE(JsonValue::parse("{\"level\":" + deep + ",\"coin\":{\"a\":1}}", doc, "cloud"));
  int number = -1;
  EXPECT_FALSE(doc.getInt("level", number));
  EXPECT_FALSE(doc.getInt("coin", number));
  EXPECT_EQ(number, -1);
  EXPECT_TRUE(log.has("json: cloud: member \"level\" is not an int: an array"));
  EXPECT_TRUE(log.has("json: cloud: member \"coin\" is not an int: an object"));
}

TEST(JsonReaderTest, LookupsOnTheWrongKindGiveNullViews) {
  JsonValue doc;
  ASSERT_TRUE(JsonValue::parse("[1,{\"a\":2}]", doc));
  EXPECT_TRUE(doc.isArray());
  EXPECT_EQ(doc.size(), 2u);
  EXPECT_TRUE(doc.member("a").isNull());
  EXPECT_TRUE(doc.at(5).isNull());
  // at(0) is the number 1, and indexing a number gives a null view too, so lookups chain without a
  // check of the kind at each step.
  EXPECT_TRUE(doc.at(0).at(0).isNull());
  EXPECT_TRUE(doc.at(0).keys().empty());
  EXPECT_EQ(doc.at(1).member("a").dump(), "2");
  EXPECT_EQ(JsonValue().dump(), "null");
  EXPECT_EQ(JsonValue().size(), 0u);
}

TEST(JsonReaderTest, AViewKeepsItsDocumentAlive) {
  JsonValue inner;
  {
    JsonValue doc;
    ASSERT_TRUE(JsonValue::parse("{\"a\":{\"b\":\"kept\"}}", doc));
    // The view outlives doc, which is destroyed at the closing brace; the read after it works
    // because the view holds on to the parsed content.
    inner = doc.member("a");
  }
  std::string text;
  EXPECT_TRUE(inner.getString("b", text));
  EXPECT_EQ(text, "kept");
}

TEST(JsonWriterTest, WritesCompactTextInTheOrderAdded) {
  EXPECT_EQ(JsonWriter::object().add("starlist", "323").text(), R"({"starlist":"323"})");
  // The empty string is still written: {"starlist":""} is 10 characters for the quoted key, 2 for
  // the value and 3 for the braces and colon.
  EXPECT_EQ(JsonWriter::object().add("starlist", "").text().size(), 15u);
  EXPECT_EQ(JsonWriter::intArray({3, 2, 3}), "[3,2,3]");
  EXPECT_EQ(JsonWriter::intArray({}), "[]");
  EXPECT_EQ(JsonWriter::object().text(), "{}");
  const std::string text = JsonWriter::object()
                               .add("z", 1)
                               .add("a", std::string("q\"uote\\\n"))
                               .add("big", std::int64_t{10000000000})
                               .add("on", true)
                               .add("half", 0.5)
                               .add("list", JsonWriter::array().push(1).push("two").push(JsonWriter::object()))
                               .text();
  // z stays ahead of a, so members are not sorted. The literal "two" must come out as text,
  // although C++ prefers converting a character pointer to bool over building a std::string.
  EXPECT_EQ(text, R"({"z":1,"a":"q\"uote\\\n","big":10000000000,"on":true,"half":0.5,"list":[1,"two",{}]})");
}

TEST(JsonWriterTest, WhatIsWrittenReadsBack) {
  const std::string name = "\xe5\x90\x8d\xf0\x9f\x98\x80 \x01";  // CJK, an emoji and a control character
  JsonValue doc;
  ASSERT_TRUE(JsonValue::parse(JsonWriter::object().add("name", name).add("n", -5).text(), doc));
  std::string back;
  int n = 0;
  EXPECT_TRUE(doc.getString("name", back));
  EXPECT_TRUE(doc.getInt("n", n));
  EXPECT_EQ(back, name);
  EXPECT_EQ(n, -5);
}

TEST(JsonWriterTest, InvalidUtf8IsReplacedNotThrown) {
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the b
  // would become part of the escape.
  const std::string text = JsonWriter::object()
                               .add("bad", std::string("a\xff"
                                                       "b"))
                               .text();
  JsonValue doc;
  ASSERT_TRUE(JsonValue::parse(text, doc));
  std::string back;
  EXPECT_TRUE(doc.getString("bad", back));
  // The one bad byte becomes the three bytes of U+FFFD, the replacement character, and its
  // neighbours a and b survive.
  EXPECT_EQ(back,
            "a\xef\xbf\xbd"
            "b");
}

// Outside the test because the handler below is a lambda without captures, which can count only in
// a variable of static storage.
int g_asserts = 0;

TEST(JsonWriterTest, MixingMembersAndElementsIsAssertedAndIgnored) {
  g_asserts = 0;
  const auto previous = engine::setAssertHandler([](const char*, const char*, int) { ++g_asserts; });
  // The call that does not fit is skipped and the chain goes on, so each of these two lines adds
  // one assert and keeps its valid entry.
  EXPECT_EQ(JsonWriter::array().add("k", 1).push(2).text(), "[2]");
  EXPECT_EQ(JsonWriter::object().push(2).add("k", 1).text(), R"({"k":1})");
  engine::setAssertHandler(previous);
  EXPECT_EQ(g_asserts, 2);
}

}  // namespace
