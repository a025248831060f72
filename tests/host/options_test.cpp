// The host's command line: each option's value and every kind of rejection.
#include "Options.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// Taking the vector by value lets each test write its arguments as a braced list, including `{}`
// for none.
bool parse(std::vector<std::string> args, Options& out, std::string& error) { return parseOptions(args, out, error); }

// An empty command line must succeed. `hasTime` and `hasSeed` stay false, which keeps "not given"
// apart from a time or seed that was given.
TEST(HostOptions, DefaultsWithoutArguments) {
  Options o;
  std::string error;
  ASSERT_TRUE(parse({}, o, error));
  EXPECT_EQ(o.screenWidth, 720);
  EXPECT_EQ(o.screenHeight, 1280);
  EXPECT_FALSE(o.hasTime);
  EXPECT_FALSE(o.hasSeed);
  EXPECT_TRUE(o.saveDir.empty());
  EXPECT_TRUE(o.scripts.empty());
  EXPECT_FALSE(o.untilIdle);
  EXPECT_FALSE(o.quiet);
}

TEST(HostOptions, EveryOptionTakesItsValue) {
  Options o;
  std::string error;
  // `--assets` comes twice with other options between, so its values must add up in order instead
  // of the last one winning. The seed's `-7` starts with a dash and must still be taken as a
  // value, not as an option.
  ASSERT_TRUE(parse({"--assets", "a", "--screen", "1080x1920", "--time", "2024-02-29 23:59:58", "--seed", "-7",
                     "--save", "s", "--lib", "l.so", "-e", "wait 1", "--assets", "b", "--script", "f.txt",
                     "--until-idle", "--quiet"},
                    o, error))
      << error;
  EXPECT_EQ(o.assetDirs, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(o.screenWidth, 1080);
  EXPECT_EQ(o.screenHeight, 1920);
  // An assertion, not an expectation: the test stops here if no time was stored, before it
  // compares the fields.
  ASSERT_TRUE(o.hasTime);
  EXPECT_EQ(o.time.year, 2024);
  EXPECT_EQ(o.time.month, 2);
  EXPECT_EQ(o.time.day, 29);
  EXPECT_EQ(o.time.hour, 23);
  EXPECT_EQ(o.time.minute, 59);
  EXPECT_EQ(o.time.second, 58);
  ASSERT_TRUE(o.hasSeed);
  EXPECT_EQ(o.seed, -7);
  EXPECT_EQ(o.saveDir, "s");
  EXPECT_EQ(o.libPath, "l.so");
  // Scripts keep their command-line order, inline and file mixed.
  ASSERT_EQ(o.scripts.size(), 2u);
  // `inlineText` tells the two sources apart: `-e` stores the commands themselves, `--script` the
  // path as given, not the file's contents.
  EXPECT_TRUE(o.scripts[0].inlineText);
  EXPECT_EQ(o.scripts[0].text, "wait 1");
  EXPECT_FALSE(o.scripts[1].inlineText);
  EXPECT_EQ(o.scripts[1].text, "f.txt");
  EXPECT_TRUE(o.untilIdle);
  EXPECT_TRUE(o.quiet);
}

TEST(HostOptions, RejectsBadInputWithAMessageNamingTheOption) {
  struct Case {
    std::vector<std::string> args;
    // Only the start of the message is compared, so the wording after it can change without
    // breaking a case.
    const char* messageStart;
  };
  // The numeric cases sit at the edges: 4294967296 is 2^32, which would wrap to 0 if cut to 32
  // bits, and 2147483648 is one more than the largest signed 32-bit value. A screen size refuses a
  // sign, a zero side and a third number, and booleans are case-sensitive, so `TRUE` fails.
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"wait"}, "unknown option 'wait'"},
      {{"--screen"}, "--screen: missing value"},
      {{"-e"}, "-e: missing value"},
      {{"--screen", "720"}, "--screen: expected WxH"},
      {{"--screen", "720x"}, "--screen: expected WxH"},
      {{"--screen", "0x1280"}, "--screen: expected WxH"},
      {{"--screen", "-720x1280"}, "--screen: expected WxH"},
      {{"--screen", "+720x1280"}, "--screen: expected WxH"},
      {{"--screen", "720x1280x3"}, "--screen: expected WxH"},
      {{"--screen", "99999x1280"}, "--screen: expected WxH"},
      {{"--seed", "12abc"}, "--seed: expected a 32-bit integer"},
      {{"--seed", "4294967296"}, "--seed: expected a 32-bit integer"},
      {{"--time", "2024-01-01"}, "--time: expected"},
      {{"--assets", ""}, "--assets: empty"},
      {{"--save", ""}, "--save: empty"},
      {{"--set"}, "--set: missing value"},
      {{"--set", "coin"}, "--set: expected KEY=VALUE"},
      {{"--set", "=5"}, "--set: expected KEY=VALUE"},
      {{"--set", "coin="}, "--set: expected KEY=VALUE"},
      {{"--set", "coin=ten"}, "--set: expected KEY=VALUE"},
      {{"--set", "coin=1.5"}, "--set: expected KEY=VALUE"},
      {{"--set", "coin=2147483648"}, "--set: expected KEY=VALUE"},
      {{"--set", "music=TRUE"}, "--set: expected KEY=VALUE"},
  };
  for (const Case& c : cases) {
    // Fresh objects for each case, so that no message or value left by an earlier one can satisfy
    // the checks.
    Options o;
    std::string error;
    EXPECT_FALSE(parse(c.args, o, error)) << c.args[0];
    // `rfind` with position 0 can match only at the very start, so a result of 0 means "begins
    // with" and anything else is `npos`.
    EXPECT_EQ(error.rfind(c.messageStart, 0), 0u) << "got: " << error;
  }
}

// --set keeps every key in command-line order (the session writes them so, a later one of a key winning); a
// VALUE is a 32-bit integer or a bool.
TEST(HostOptions, SetKeepsEachKeyWithItsTypeInOrder) {
  Options o;
  std::string error;
  ASSERT_TRUE(
      parse({"--set", "coin=500", "--set", "music=false", "--set", "sound=true", "--set", "coin=-2147483648"}, o, error))
      << error;
  struct Expected {
    const char* key;
    bool isBool;
    int value;
  };
  // Booleans are expected as 0 or 1 in the same `value` field. The lowest integer is written as a
  // subtraction because 2147483648 alone does not fit a 32-bit int.
  const Expected expected[] = {
      {"coin", false, 500}, {"music", true, 0}, {"sound", true, 1}, {"coin", false, -2147483647 - 1}};
  // Must hold before the loop, which indexes four entries; a parser that merged the two `coin`
  // settings would give three.
  ASSERT_EQ(o.storeSettings.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(o.storeSettings[i].key, expected[i].key) << i;
    EXPECT_EQ(o.storeSettings[i].isBool, expected[i].isBool) << i;
    EXPECT_EQ(o.storeSettings[i].value, expected[i].value) << i;
  }
}

TEST(HostOptions, LocalTimeChecksTheCalendar) {
  struct Case {
    const char* text;
    bool ok;
  };
  // 2000 is a leap year because 400 divides it, while 1900 is refused both as a non-leap year and
  // as earlier than 1970, the first year accepted. The text must match exactly: two-digit fields,
  // a space between date and time, nothing after the seconds.
  const Case cases[] = {
      {"2024-05-17 08:30:00", true},  {"2024-02-29 00:00:00", true},  {"2000-02-29 12:00:00", true},
      {"1970-01-01 00:00:00", true},  {"2023-02-29 00:00:00", false}, {"1900-02-29 00:00:00", false},
      {"2024-04-31 00:00:00", false}, {"2024-13-01 00:00:00", false}, {"2024-00-10 00:00:00", false},
      {"2024-01-00 00:00:00", false}, {"2024-01-01 24:00:00", false}, {"2024-01-01 23:60:00", false},
      {"2024-01-01 23:59:60", false}, {"1969-12-31 23:59:59", false}, {"2024-1-01 00:00:00", false},
      {"2024-01-01T00:00:00", false}, {"2024-01-01 00:00:00 ", false}, {"abcd-01-01 00:00:00", false},
  };
  for (const Case& c : cases) {
    // Only the verdict is checked here; the parsed fields are compared in
    // EveryOptionTakesItsValue.
    LocalTime t;
    EXPECT_EQ(parseLocalTime(c.text, t), c.ok) << c.text;
  }
}

// The days netdate takes and their stamps as the game stores dates: year x 1000 + day of the year, leap days counted.
TEST(HostOptions, DaysAndTheirStamps) {
  struct Case {
    const char* text;
    int stamp;  // 0 when the day is refused
  };
  // 1 March shows whether the leap day was counted: 31 + 29 + 1 = 61 in 2024 gives 2024 x 1000 +
  // 61 = 2024061, but 31 + 28 + 1 = 60 in 2023. The century rule gives 61 for 2000 and 60 for
  // 2100.
  const Case cases[] = {
      {"2024-01-01", 2024001}, {"2024-02-29", 2024060}, {"2024-03-01", 2024061}, {"2024-12-31", 2024366},
      {"2023-03-01", 2023060}, {"2023-12-31", 2023365}, {"2000-03-01", 2000061}, {"2100-03-01", 2100060},
      {"1970-01-01", 1970001}, {"2024-06-01", 2024153}, {"2023-02-29", 0},       {"1969-12-31", 0},
      {"2024-13-01", 0},       {"2024-00-01", 0},       {"2024-04-31", 0},       {"2024-6-01", 0},
      {"2024-06-01 ", 0},      {"2024/06/01", 0},       {"", 0},
  };
  for (const Case& c : cases) {
    int year = 0, month = 0, day = 0;
    const bool ok = parseDay(c.text, year, month, day);
    // Zero can stand for "refused" because the smallest stamp of an accepted day is 1970001.
    EXPECT_EQ(ok, c.stamp != 0) << c.text;
    // A refused text has no day to stamp, so `dayStamp` is called only after a successful parse.
    if (ok) {
      EXPECT_EQ(dayStamp(year, month, day), c.stamp) << c.text;
    }
  }
}

}  // namespace
}  // namespace host
