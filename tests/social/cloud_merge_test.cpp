// The cloud copy's reader and merge as plain values: the texts it takes (with their defaults) and every text it
// refuses whole; the merge's choice between keeping and adopting, the stars it adopts, the unlocks at each level
// edge, the larger counts, and a second merge of the same copy that changes nothing.
#include "social/CloudMerge.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "LogCapture.h"

namespace {

using cloudmerge::Copy;
using cloudmerge::Local;
using cloudmerge::Plan;
using Slots = std::array<int, cloudmerge::kBoosterSlots>;
using Flags = std::array<bool, cloudmerge::kBoosterSlots>;

// A refused text fails the test but does not stop it, since EXPECT_TRUE is not fatal: the caller
// then goes on with whatever the default Copy holds.
Copy read(const std::string& text) {
  Copy copy;
  EXPECT_TRUE(cloudmerge::parse(text.c_str(), copy)) << text;
  return copy;
}

TEST(CloudCopy, ReadsEveryMemberAndTheDefaultsOfThoseMissing) {
  struct Case {
    const char* text;
    int level;
    int coin;
    const char* starlist;
    // Tells a copy without a proplist from one whose counts are all 0; the merge treats the two
    // differently.
    bool hasProps;
    Slots outProps;
    Slots props;
  };
  // Numbers count by value, not by spelling, so 25.0 reads as 25 and 3e2 as 300. A proplist may be
  // partial: with prop2 alone the other five counts read 0. Members the reader does not know, such
  // as "other", do no harm. The last row sits on the upper bounds, which are still taken.
  const Case cases[] = {
      {R"({"level":36,"coin":1200,"starlist":"3210","proplist":{"outprop1":2,"outprop2":0,"outprop3":5,)"
       R"("prop1":3,"prop2":-1,"prop3":1}})",
       36, 1200, "3210", true, {2, 0, 5}, {3, -1, 1}},
      {"{}", 1, 0, "", false, {0, 0, 0}, {0, 0, 0}},
      {R"({"level":25.0,"coin":3e2})", 25, 300, "", false, {0, 0, 0}, {0, 0, 0}},
      {R"({"proplist":{"prop2":7},"other":[1,2]})", 1, 0, "", true, {0, 0, 0}, {0, 7, 0}},
      {R"({"level":1751,"coin":10000000,"proplist":{"outprop1":10000,"prop3":10000}})", 1751, 10000000, "", true,
       {10000, 0, 0}, {0, 0, 10000}},
  };
  for (const Case& c : cases) {
    const Copy copy = read(c.text);
    EXPECT_EQ(copy.level, c.level) << c.text;
    EXPECT_EQ(copy.coin, c.coin) << c.text;
    EXPECT_EQ(copy.starlist, c.starlist) << c.text;
    EXPECT_EQ(copy.hasProps, c.hasProps) << c.text;
    EXPECT_EQ(copy.outProps, c.outProps) << c.text;
    EXPECT_EQ(copy.props, c.props) << c.text;
  }
}

TEST(CloudCopy, RefusesTheWholeCopyForAnyFaultAndSaysWhy) {
  struct Case {
    const char* text;  // null: no text at all
    const char* logged;
  };
  // The rows go from the text as a whole, through wrong types, to values just past a bound. Stars
  // are the characters '0' to '3' and the message gives the character's code and its level counted
  // from 1: in "124" the '4' is character 52 at level 3. The escaped zero character must be
  // refused too, not taken as the list's end. Only the prop counts may be -1; an outprop count
  // starts at 0.
  const Case cases[] = {
      {nullptr, "no text"},
      {"", "not JSON"},
      {"{level: 5", "not JSON"},
      {R"({"level":5} x)", "not JSON"},
      {"null", "not an object"},
      {R"([{"level":5}])", "not an object"},
      {"17", "not an object"},
      {R"({"level":"25"})", "level is not an int"},
      {R"({"level":2.5})", "level is not an int"},
      {R"({"level":99999999999})", "level is not an int"},
      {R"({"coin":null})", "coin is not an int"},
      {R"({"starlist":123})", "starlist is not a string"},
      {R"({"proplist":"outprop1:1,prop1:1"})", "proplist is not an object"},
      {R"({"proplist":{"outprop1":true}})", "outprop1 is not an int"},
      {R"({"level":0})", "level 0 is outside 1..1751"},
      {R"({"level":1752})", "level 1752 is outside 1..1751"},
      {R"({"level":-3})", "level -3 is outside 1..1751"},
      {R"({"level":4,"starlist":"124"})", "character 52 at level 3"},
      {R"({"level":4,"starlist":"1a"})", "character 97 at level 2"},
      {R"({"level":4,"starlist":"1\u00002"})", "character 0 at level 2"},
      {R"({"coin":-1})", "coin -1 is outside 0..10000000"},
      {R"({"coin":10000001})", "coin 10000001 is outside 0..10000000"},
      {R"({"proplist":{"prop2":-2}})", "prop2 -2 is outside -1..10000"},
      {R"({"proplist":{"prop1":10001}})", "prop1 10001 is outside -1..10000"},
      {R"({"proplist":{"outprop3":-1}})", "outprop3 -1 is outside 0..10000"},
      {R"({"proplist":{"outprop1":10001}})", "outprop1 10001 is outside 0..10000"},
      // A fault after good members still refuses them all.
      {R"({"level":30,"coin":500,"starlist":"333","proplist":{"prop1":2,"prop3":-5}})", "prop3 -5"},
  };
  for (const Case& c : cases) {
    // Made anew for each row, so that a message from an earlier row cannot satisfy this one.
    testsupport::LogCapture log;
    Copy copy;
    // Values that differ from the defaults show whether a refused text wrote or reset anything.
    // The last row needs this most: its level, coins and stars are all good, and only prop3 is at
    // fault.
    copy.level = 77;
    copy.coin = 88;
    copy.starlist = "12";
    EXPECT_FALSE(cloudmerge::parse(c.text, copy)) << (c.text ? c.text : "null");
    EXPECT_EQ(copy.level, 77) << (c.text ? c.text : "null");
    EXPECT_EQ(copy.coin, 88);
    EXPECT_EQ(copy.starlist, "12");
    EXPECT_FALSE(copy.hasProps);
    EXPECT_TRUE(log.has("cloud copy: refused")) << (c.text ? c.text : "null");
    EXPECT_TRUE(log.has(c.logged)) << c.logged;
  }
}

// A device with 500 coins and mixed counts; -1 in tools stands for a booster still locked. The
// unlock flags keep the defaults of Local.
Local device(int maxLevel, const char* userId, const char* oldUserId) {
  Local local;
  local.maxLevel = maxLevel;
  local.userId = userId;
  local.oldUserId = oldUserId;
  local.coin = 500;
  local.outTools = {1, 0, 2};
  local.tools = {3, -1, -1};
  return local;
}

TEST(CloudMerge, KeepsTheDeviceWhenItIsFurtherOnUnderTheSameAccount) {
  struct Case {
    const char* what;
    Local local;
    bool adopt;
  };
  // The device is kept only if both hold: its level is above the copy's 25, and the old user id is
  // empty or equals the present one. Level 40 with "A" before "B" fails the second, and level 25
  // fails the first because a tie goes to the copy.
  const Case cases[] = {
      {"first login on the device", device(40, "B", ""), false},
      {"the same account again", device(40, "B", "B"), false},
      {"another account before", device(40, "B", "A"), true},
      {"the device as far as the copy", device(25, "B", ""), true},
      {"the device behind the copy", device(24, "B", "B"), true},
  };
  const Copy copy = read(R"({"level":25,"coin":9000,"starlist":"333","proplist":{"prop2":4}})");
  for (const Case& c : cases) {
    const Plan plan = cloudmerge::merge(c.local, copy);
    EXPECT_EQ(plan.adopt, c.adopt) << c.what;
    // What an adopting plan holds is checked by the tests below; here only the kept plans must
    // repeat the device's own values.
    if (c.adopt) continue;
    EXPECT_EQ(plan.maxLevel, 40) << c.what;
    EXPECT_EQ(plan.coin, 500) << c.what;
    EXPECT_EQ(plan.outTools, c.local.outTools) << c.what;
    EXPECT_EQ(plan.tools, c.local.tools) << c.what;
    EXPECT_EQ(plan.stars, "") << c.what;
    EXPECT_EQ(plan.toolUnlocked, (Flags{false, false, false})) << c.what;
  }
}

TEST(CloudMerge, AnAccountSwitchAdoptsTheCopysStarsAndTheLargerCounts) {
  // The first and last digits differ from the rest, so a list shifted or cut by one level would
  // show.
  std::string list(24, '2');
  list[0] = '3';
  list[23] = '1';
  // Digits past the copy's level are not taken.
  const Copy good = read(R"({"level":25,"coin":9000,"starlist":")" + list +
                         R"(3333","proplist":{"outprop1":0,"prop1":1,"prop2":4}})");
  const Plan plan = cloudmerge::merge(device(40, "B", "A"), good);
  ASSERT_TRUE(plan.adopt);
  EXPECT_EQ(plan.maxLevel, 40) << "the level is only ever raised";
  EXPECT_EQ(plan.coin, 9000);
  ASSERT_EQ(plan.stars.size(), 1750u);
  EXPECT_EQ(plan.stars.substr(0, 24), list) << "levels 1 to 24 take the copy's digits";
  EXPECT_EQ(plan.stars.substr(24), std::string(1750 - 24, '0')) << "level 25 and on get none, digits or not";
  // The unlocks follow the copy's level 25, not the device's 40: the third slots, which open at 26
  // and 35, stay locked.
  EXPECT_EQ(plan.outToolUnlocked, (Flags{true, true, false}));
  EXPECT_EQ(plan.toolUnlocked, (Flags{true, true, false}));
  EXPECT_EQ(plan.toolLessonSeen, (Flags{true, true, false}));
  EXPECT_EQ(plan.outTools, (Slots{1, 0, 2})) << "the larger counts; an unlocked one at least 0";
  // Slot by slot: max(3, 1) is 3; the second is unlocked, so -1 becomes 0 and then max(0, 4) is 4;
  // the third stays locked, yet its missing member counts 0 and max(-1, 0) is 0.
  EXPECT_EQ(plan.tools, (Slots{3, 4, 0})) << "a member missing from the proplist counts 0";
}

TEST(CloudMerge, TheCopysLevelUnlocksTheBoostersAtItsEdges) {
  struct Case {
    int level;
    Flags outTools;
    Flags tools;
  };
  // Each pair of rows stands on both sides of one edge: tools open at 8, 15 and 35, outTools at
  // 18, 21 and 26.
  const Case cases[] = {
      {7, {false, false, false}, {false, false, false}},  {8, {false, false, false}, {true, false, false}},
      {14, {false, false, false}, {true, false, false}},  {15, {false, false, false}, {true, true, false}},
      {17, {false, false, false}, {true, true, false}},   {18, {true, false, false}, {true, true, false}},
      {20, {true, false, false}, {true, true, false}},    {21, {true, true, false}, {true, true, false}},
      {25, {true, true, false}, {true, true, false}},     {26, {true, true, true}, {true, true, false}},
      {34, {true, true, true}, {true, true, false}},      {35, {true, true, true}, {true, true, true}},
      {1751, {true, true, true}, {true, true, true}},
  };
  for (const Case& c : cases) {
    Local local;  // a fresh device: everything locked, nothing owned
    // The text has no proplist, so any change in the counts below comes from the unlocking alone.
    const Plan plan = cloudmerge::merge(local, read(R"({"level":)" + std::to_string(c.level) + "}"));
    ASSERT_TRUE(plan.adopt) << c.level;
    EXPECT_EQ(plan.maxLevel, c.level);
    EXPECT_EQ(plan.outToolUnlocked, c.outTools) << c.level;
    EXPECT_EQ(plan.toolUnlocked, c.tools) << c.level;
    EXPECT_EQ(plan.toolLessonSeen, (Flags{c.tools[0], c.tools[1], false})) << "the third lesson is never marked";
    for (int slot = 0; slot < cloudmerge::kBoosterSlots; ++slot) {
      EXPECT_EQ(plan.tools[slot], c.tools[slot] ? 0 : -1) << c.level << " slot " << slot;
      EXPECT_EQ(plan.outTools[slot], 0);
    }
  }
}

// The order matters for prop2: the unlock at level 36 first lifts the device's -1 to 0, and max(0,
// -1) keeps 0. Merged before the unlock, max(-1, -1) would leave an open booster with the count of
// a locked one.
TEST(CloudMerge, ALockedBoosterTheCopyUnlocksCountsZeroBeforeTheCountsAreMerged) {
  const Plan plan = cloudmerge::merge(device(10, "B", ""), read(R"({"level":36,"proplist":{"prop1":-1,"prop2":-1,)"
                                                                 R"("prop3":2,"outprop2":6}})"));
  ASSERT_TRUE(plan.adopt);
  EXPECT_EQ(plan.maxLevel, 36);
  EXPECT_EQ(plan.tools, (Slots{3, 0, 2}));
  EXPECT_EQ(plan.outTools, (Slots{1, 6, 2}));
  EXPECT_EQ(plan.outToolUnlocked, (Flags{true, true, true}));
  EXPECT_EQ(plan.toolUnlocked, (Flags{true, true, true}));
}

// Level 6 is below the first edge at 8, so nothing is unlocked either. Were the absent counts
// merged as zeros, the two locked tools would rise from -1 to 0.
TEST(CloudMerge, WithoutProplistTheCountsStayAsTheyAre) {
  const Plan plan = cloudmerge::merge(device(5, "B", ""), read(R"({"level":6,"coin":20})"));
  ASSERT_TRUE(plan.adopt);
  EXPECT_EQ(plan.coin, 500) << "the larger count stays";
  EXPECT_EQ(plan.outTools, (Slots{1, 0, 2}));
  EXPECT_EQ(plan.tools, (Slots{3, -1, -1}));
}

TEST(CloudMerge, ARankModeCopyGivesEveryLevelItsDigitAndAShortListGivesZeros) {
  std::string all(1750, '0');
  // The digits run 1, 2, 3 and over again, so that a digit given to the wrong level is noticed.
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<char>('1' + i % 3);
  Plan plan = cloudmerge::merge(Local{}, read(R"({"level":1751,"starlist":")" + all + R"("})"));
  EXPECT_EQ(plan.stars, all);
  EXPECT_EQ(plan.maxLevel, 1751);
  // Levels 3 to 39 lie below the copy's level but past the end of its list, and get '0'.
  plan = cloudmerge::merge(Local{}, read(R"({"level":40,"starlist":"21"})"));
  EXPECT_EQ(plan.stars, "21" + std::string(1748, '0'));
}

TEST(CloudMerge, MergingTheSameCopyOntoItsResultChangesNothingMore) {
  const Copy copy = read(R"({"level":30,"coin":800,"starlist":"3121","proplist":{"outprop3":4,"prop1":9}})");
  // All three adopt the copy: the first for its other account, the others for being behind level
  // 30.
  for (const Local& local : {device(40, "B", "A"), device(12, "B", ""), Local{}}) {
    const Plan first = cloudmerge::merge(local, copy);
    // The user ids stay as they were, so the first device still counts as switched. The other two
    // now stand at level 30, level with the copy, which adopts again.
    Local after = local;
    after.maxLevel = first.maxLevel;
    after.coin = first.coin;
    after.outTools = first.outTools;
    after.tools = first.tools;
    const Plan second = cloudmerge::merge(after, copy);
    EXPECT_TRUE(second.adopt);
    EXPECT_EQ(second.maxLevel, first.maxLevel);
    EXPECT_EQ(second.coin, first.coin);
    EXPECT_EQ(second.outTools, first.outTools);
    EXPECT_EQ(second.tools, first.tools);
    EXPECT_EQ(second.stars, first.stars);
  }
}

}  // namespace
