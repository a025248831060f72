// The reward table's reader and grant on small "renwu.xml" files in the save folder (the only folder searched):
// the goal and its faults, the grant of each key with the wallet saved at once, the grant order, the lengthened
// lives period, the locked booster, and a broken entry or table that grants nothing at all.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "AppWorld.h"
#include "LogCapture.h"
#include "app/LifeSystem.h"
#include "app/PropSystem.h"
#include "engine/files.h"
#include "engine/kvstore.h"
#include "engine/plist.h"
#include "popups/meta/TaskModel.h"
#include "popups/meta/RewardTable.h"

namespace rewards {
namespace {

// The tests write a small table into the save folder, run the reader or a grant on it, and then
// compare the return value, the key-value store and the captured log. The log member exists before
// SetUp runs, so a test that checks log lines case by case clears it first.
class RewardTable : public AppWorld {
 protected:
  // The search paths are replaced after the base's set-up, so the paths chosen there no longer
  // count: a test reads its own table or finds none, and the sample assets' table cannot stand in
  // for it.
  void SetUp() override {
    AppWorld::SetUp();
    engine::FileUtils::instance().setSearchPaths({save.path()});
  }
  // Writes "renwu.xml" with the root dictionary's inner text `entries`.
  void writeTable(const std::string& entries) const {
    // The entries go in unescaped, so a caller must pass well-formed XML. A second call overwrites
    // the file, which is how a test changes the table halfway through.
    save.write(kRewardTable, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries +
                                 "</dict></plist>\n");
  }
  static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
  // Asks for the instance on each call because the tests purge the wallet between steps; a
  // reference kept from before a purge would no longer be the wallet in use.
  static PropSystem& wallet() { return *PropSystem::getInstance(); }

  testsupport::LogCapture log;
};

// A goal may be written as an integer or as text holding a whole number ("35" gives 35). With a
// fault the reader returns false, sets the goal to 1 and logs what was wrong.
TEST_F(RewardTable, TheGoalAndItsFaults) {
  writeTable(
      "<key>task_1</key><dict><key>r_target</key><integer>20</integer></dict>"
      "<key>task_2</key><dict><key>r_target</key><string>35</string></dict>"
      "<key>task_3</key><dict><key>r_target</key><integer>0</integer></dict>"
      "<key>task_4</key><dict><key>r_target</key><integer>-6</integer></dict>"
      "<key>task_5</key><dict><key>r_target</key><string>12abc</string></dict>"
      "<key>task_6</key><dict><key>r_target</key><real>1.5</real></dict>"
      "<key>task_7</key><dict><key>r_target</key><string></string></dict>"
      "<key>task_8</key><integer>4</integer>"
      "<key>task_9</key><dict><key>r_target</key><integer>9</integer></dict>");
  struct Case {
    int task;
    bool usable;
    int goal;
    const char* log;  // part of the line that names the fault
  };
  // Task 9 has a well-formed goal of 9 in the table and is still refused, so the range 1..8
  // decides, not the presence of an entry. For 1.5, cutting off the fraction would give the same 1
  // as the fallback; the false return and the log line tell the two apart.
  const Case cases[] = {
      {1, true, 20, nullptr},
      {2, true, 35, nullptr},
      {3, false, 1, "task_3 \"r_target\" 0 is below 1"},
      {4, false, 1, "task_4 \"r_target\" -6 is below 1"},
      {5, false, 1, "task_5 \"r_target\" is not a whole number ('12abc')"},
      {6, false, 1, "task_6 \"r_target\" is not a whole number ('1.5')"},
      {7, false, 1, "task_7 \"r_target\" is not a whole number ('')"},
      {8, false, 1, "task_8 is no dictionary"},
      {9, false, 1, "task 9 is outside 1..8"},
      {0, false, 1, "task 0 is outside 1..8"},
  };
  for (const Case& c : cases) {
    log.clear();
    // The start value -1 is no possible result, so finding 1 after a fault proves that the reader
    // wrote the fallback itself and did not leave the variable alone.
    int goal = -1;
    EXPECT_EQ(readTaskGoal(c.task, &goal), c.usable) << c.task;
    EXPECT_EQ(goal, c.goal) << c.task;
    // taskGoal returns the bare number, so its caller cannot tell a fallback of 1 from a stored
    // goal of 1; readTaskGoal's return value is what separates them.
    EXPECT_EQ(taskGoal(c.task), c.goal) << c.task;
    if (c.log != nullptr) {
      EXPECT_TRUE(log.has(c.log)) << c.log;
    } else {
      // Runs after both readers were called, so neither of them may log for a usable goal.
      EXPECT_TRUE(log.lines().empty()) << c.task;
    }
  }

  // An entry without its goal, a table without the entry.
  writeTable("<key>task_1</key><dict><key>r_coin</key><integer>20</integer></dict>");
  struct Missing {
    int task;
    const char* log;
  };
  // The new table replaced the first one, so task_2, usable a moment ago, is now an absent entry;
  // task_1 is present but holds a reward without a goal.
  for (const Missing& m : {Missing{1, "task_1 has no \"r_target\""}, Missing{2, "has no entry task_2"}}) {
    log.clear();
    int goal = -1;
    EXPECT_FALSE(readTaskGoal(m.task, &goal)) << m.task;
    EXPECT_EQ(goal, 1) << m.task;
    EXPECT_TRUE(log.has(m.log)) << m.log;
  }

  // A table that is missing, or does not parse.
  save.write(kRewardTable, "<plist><dict><key>task_1</key>");
  int goal = -1;
  EXPECT_FALSE(readTaskGoal(1, &goal));
  EXPECT_EQ(goal, 1);
  // The unparsable file still lies in the save folder; pointing the search at a subfolder that was
  // never made turns the same read into that of a missing table.
  engine::FileUtils::instance().setSearchPaths({save.path() + "none/"});
  EXPECT_FALSE(readTaskGoal(1, &goal));
  EXPECT_EQ(taskGoal(1), 1);
}

// Nothing is purged or restarted between the two writes to the same file name, so a reader that
// kept its parsed table would answer 20 a second time.
TEST_F(RewardTable, TheReaderKeepsNothingBetweenReads) {
  writeTable("<key>task_1</key><dict><key>r_target</key><integer>20</integer></dict>");
  EXPECT_EQ(taskGoal(1), 20);
  writeTable("<key>task_1</key><dict><key>r_target</key><integer>25</integer></dict>");
  EXPECT_EQ(taskGoal(1), 25);
}

TEST_F(RewardTable, EachKeyGrantsAndSavesAtOnce) {
  struct Case {
    int key;
    const char* storeKey;  // the wallet's key it raises; nullptr: the lives
    int before, value, after;
  };
  // Key 1, the lives period, is no counter and has its own test. Elsewhere the value is added, as
  // in 40 + 25 = 65, but a locked booster stored as -1 becomes 4 with a value of 4, not 3.
  const Case cases[] = {
      {0, "coin", 40, 25, 65},
      {2, "tool_0", 2, 3, 5},
      {3, "tool_1", -1, 4, 4},  // locked: becomes the value
      {4, "tool_2", 0, 1, 1},
      {5, "out_tool_1", 1, 2, 3},
      {6, "out_tool_2", 0, 5, 5},
      {7, "out_tool_3", 3, 1, 4},
  };
  for (const Case& c : cases) {
    // The count is stored first and the wallet purged after it, so the grant works on a new wallet
    // that loads `before`.
    store().setInt(c.storeKey, c.before);
    PropSystem::purgeInstance();
    grantReward(c.key, c.value);
    // Read before the next purge, so the grant itself must have written the store. The default -9
    // matches no expected count, which makes a key that was never written fail.
    EXPECT_EQ(store().getInt(c.storeKey, -9), c.after) << packRewardKeys[static_cast<std::size_t>(c.key)]
                                                        << ": saved at once";
    PropSystem::purgeInstance();
    // The wallet is rebuilt from the store and its seven counters are compared with the stored
    // ones as a sum. The defaults matter: an absent tool counts as -1, an absent coin or out_tool
    // as 0.
    EXPECT_EQ(wallet().coin + wallet().tool0 + wallet().tool1 + wallet().tool2 + wallet().outTool1 +
                  wallet().outTool2 + wallet().outTool3,
              store().getInt("coin", 0) + store().getInt("tool_0", -1) + store().getInt("tool_1", -1) +
                  store().getInt("tool_2", -1) + store().getInt("out_tool_1", 0) + store().getInt("out_tool_2", 0) +
                  store().getInt("out_tool_3", 0));
  }
  // Values below 1 and keys outside the table grant nothing.
  store().setInt("coin", 10);
  PropSystem::purgeInstance();
  for (int value : {0, -5}) grantReward(0, value);
  grantReward(-1, 5);
  // kRewardKeyCount is one past the last valid key, as -1 is one before the first; together they
  // check both ends of the range.
  grantReward(kRewardKeyCount, 5);
  EXPECT_EQ(wallet().coin, 10);
}

TEST_F(RewardTable, LifetimeStartsAPeriodOrLengthensTheRunningOne) {
  LifeSystem* lives = LifeSystem::getInstance();
  ASSERT_NE(lives, nullptr);
  // isTimeOne is true while no unlimited period runs, so the first grant below has to start one.
  ASSERT_TRUE(lives->isTimeOne);
  grantReward(1, 1800);
  EXPECT_FALSE(lives->isTimeOne);
  EXPECT_EQ(lives->timeOver, 1800);
  play(10);
  const int into = lives->timeNow;
  // Ten seconds were played; one second of slack allows for the last tick not having been counted
  // yet.
  EXPECT_GE(into, 9);
  grantReward(1, 600);
  // timeOver holds the whole length of the period, not what remains: 1800 + 600 = 2400, while the
  // elapsed timeNow stays as it was.
  EXPECT_EQ(lives->timeOver, 2400) << "the running period is lengthened";
  EXPECT_EQ(lives->timeNow, into) << "not started anew";
  EXPECT_EQ(store().getInt("timeOver", 0), 2400);
}

TEST_F(RewardTable, GrantsToCountersNearTheEndOfIntStopThere) {
  // The room left before INT_MAX is 10, 1 and 0, each less than the grant that follows, so a plain
  // addition would overflow, which is undefined for a signed int.
  store().setInt("coin", INT_MAX - 10);
  store().setInt("tool_1", INT_MAX - 1);
  store().setInt("out_tool_2", INT_MAX);
  PropSystem::purgeInstance();
  grantReward(0, 50);
  grantReward(3, 5);
  grantReward(6, INT_MAX);
  EXPECT_EQ(store().getInt("coin", 0), INT_MAX);
  EXPECT_EQ(store().getInt("tool_1", 0), INT_MAX);
  EXPECT_EQ(store().getInt("out_tool_2", 0), INT_MAX);

  LifeSystem* lives = LifeSystem::getInstance();
  ASSERT_NE(lives, nullptr);
  // The first grant starts a period five seconds short of INT_MAX and the second would pass it by
  // 595.
  grantReward(1, INT_MAX - 5);
  grantReward(1, 600);
  EXPECT_FALSE(lives->isTimeOne);
  EXPECT_EQ(lives->timeOver, INT_MAX) << "the running period is lengthened to the end of int, not wrapped round";
  EXPECT_EQ(store().getInt("timeOver", 0), INT_MAX);
  play(2);
  EXPECT_FALSE(lives->isTimeOne) << "and it still runs";
}

// The file lists r_out_tool3 first and r_coin third, so the expected order 0, 2, 7 can only come
// from the key numbers. The store key of r_tool1 is tool_0, one lower than its name suggests.
TEST_F(RewardTable, AnEntryGrantsItsPayingKeysInOrder) {
  writeTable(
      "<key>task_2</key><dict><key>r_target</key><integer>30</integer>"
      "<key>r_out_tool3</key><integer>1</integer><key>r_tool1</key><string>2</string>"
      "<key>r_coin</key><integer>50</integer><key>r_lifetime</key><integer>0</integer>"
      "<key>r_tool2</key><integer>-3</integer></dict>"
      "<key>Mega_Sale</key><dict><key>r_coin</key><integer>500</integer><key>r_lifetime</key>"
      "<integer>3600</integer></dict>");
  store().setInt("coin", 5);
  store().setInt("tool_0", -1);
  store().setInt("out_tool_3", 0);
  PropSystem::purgeInstance();
  // The store's coins, in-level booster 1 and pre-level booster 3 as each grant is logged.
  std::vector<std::string> steps;
  // The sink reads the store at the moment a grant is logged, which shows what was already saved
  // then. In the first step the coins are 5 + 50 = 55 while the booster is still locked at -1.
  const engine::LogSink previous = engine::setLogSink([&steps](const std::string&, const std::string& line) {
    if (line.find("rewards: granted") == std::string::npos) return;
    steps.push_back(line.substr(line.find("granted")) + ": " + std::to_string(store().getInt("coin", 0)) + " " +
                    std::to_string(store().getInt("tool_0", 0)) + " " +
                    std::to_string(store().getInt("out_tool_3", 0)));
  });
  const std::vector<int> paid = grantEntry("task_2");
  // Restored straight after the grant because the lambda holds `steps` by reference and must not
  // outlive it.
  engine::setLogSink(previous);
  EXPECT_EQ(paid, (std::vector<int>{0, 2, 7}))
      << "coins first, the boosters after; 0, negative and missing keys skipped";
  EXPECT_EQ(steps, (std::vector<std::string>{"granted r_coin 50: 55 -1 0", "granted r_tool1 2: 55 2 0",
                                             "granted r_out_tool3 1: 55 2 1"}))
      << "each grant is saved before the next";
  EXPECT_EQ(store().getInt("coin", 0), 55);
  EXPECT_EQ(store().getInt("tool_0", 0), 2) << "a locked booster becomes the value";
  EXPECT_EQ(store().getInt("tool_1", -1), -1) << "a negative value grants nothing";
  EXPECT_EQ(store().getInt("out_tool_3", 0), 1);
  ASSERT_NE(LifeSystem::getInstance(), nullptr);
  EXPECT_TRUE(LifeSystem::getInstance()->isTimeOne) << "a lifetime of 0 starts no period";

  // A pack pays without an r_target, unlike a task entry. The coins go on from the first grant: 55
  // + 500 = 555.
  EXPECT_EQ(grantEntry("Mega_Sale"), (std::vector<int>{0, 1}));
  EXPECT_EQ(store().getInt("coin", 0), 555);
  EXPECT_FALSE(LifeSystem::getInstance()->isTimeOne);
  EXPECT_EQ(LifeSystem::getInstance()->timeOver, 3600);
}

// The entry is checked as a whole before anything is paid. Super_Sale has good coins and a bad
// booster, and task_3 has good rewards but no goal; neither pays a coin.
TEST_F(RewardTable, ABrokenEntryOrTableGrantsNothingAtAll) {
  writeTable(
      "<key>task_1</key><dict><key>r_target</key><integer>0</integer><key>r_coin</key><integer>50</integer></dict>"
      "<key>task_2</key><dict><key>r_target</key><string>1.5</string><key>r_coin</key><integer>50</integer></dict>"
      "<key>Super_Sale</key><dict><key>r_coin</key><integer>50</integer>"
      "<key>r_tool1</key><string>12abc</string></dict>"
      "<key>Luxury_Sale</key><string>50</string>"
      "<key>task_3</key><dict><key>r_coin</key><integer>50</integer><key>r_tool1</key><integer>1</integer></dict>"
      "<key>task_4</key><dict><key>r_target</key><integer>-2</integer><key>r_coin</key><integer>50</integer></dict>");
  store().setInt("coin", 5);
  PropSystem::purgeInstance();
  struct Case {
    const char* entry;
    const char* log;
  };
  const Case cases[] = {
      {"task_1", "task_1 \"r_target\" 0 is below 1"},
      {"task_2", "task_2 \"r_target\" is not a whole number ('1.5')"},
      {"task_3", "task_3 has no \"r_target\""},
      {"task_4", "task_4 \"r_target\" -2 is below 1"},
      {"Super_Sale", "Super_Sale \"r_tool1\" is not a whole number ('12abc')"},
      {"Luxury_Sale", "Luxury_Sale is no dictionary"},
      {"Champion_Sale", "has no entry Champion_Sale"},
  };
  for (const Case& c : cases) {
    log.clear();
    EXPECT_TRUE(grantEntry(c.entry).empty()) << c.entry;
    EXPECT_TRUE(log.has(c.log)) << c.log;
    // The store and the wallet are both checked, since a grant taken back in only one of them
    // would leave the two apart.
    EXPECT_EQ(store().getInt("coin", 0), 5) << c.entry << ": not even the coins before the fault";
    EXPECT_EQ(wallet().coin, 5) << c.entry;
  }
  engine::FileUtils::instance().setSearchPaths({save.path() + "none/"});
  log.clear();
  EXPECT_TRUE(grantEntry("task_1").empty());
  EXPECT_TRUE(log.has("task_1 grants nothing"));
}

// The sample assets' table meets the limits the chests and the shop rely on.
class ShippedTable : public AppWorld {};

// Sets no search paths of its own, so the table comes from the folders that the base fixture
// chose. A task needs a goal and at least two paying keys, a pack at least one. The pack names are
// listed by hand, so a new pack is checked only once it is added here.
TEST_F(ShippedTable, EveryTaskHasAGoalAndTwoRewardsAndEveryPackPays) {
  engine::Value table;
  ASSERT_TRUE(engine::readPlist(kRewardTable, table));
  for (int task = 1; task <= tasks::kTaskCount; ++task) {
    int goal = 0;
    EXPECT_TRUE(readTaskGoal(task, &goal)) << task;
    RewardValues values{};
    EXPECT_TRUE(readRewards(table, taskEntry(task), &values)) << task;
    EXPECT_GE(payingKeys(values).size(), 2u) << task;
  }
  for (const char* pack :
       {"Super_Sale", "Special_Sale", "Treasure_Sale", "Mega_Sale", "Champion_Sale", "Luxury_Sale"}) {
    RewardValues values{};
    EXPECT_TRUE(readRewards(table, pack, &values)) << pack;
    EXPECT_GE(payingKeys(values).size(), 1u) << pack;
  }
}

}  // namespace
}  // namespace rewards
