// The stored player state: the wallet's saving of changed counters, the star store's file and migration, the
// date keys and the star sum.
#include "SaveDir.h"
#include "app/DataManager.h"
#include "app/DayStamp.h"
#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "app/TimeRecorder.h"
#include "engine/clock.h"
#include "engine/kvstore.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Checks what the player keeps between runs, using values in memory, the key-value store and the
// star file. Each test opens its own SaveDir before it fetches the PropSystem or DataManager
// singleton, changes fields or levels through that singleton, and then compares the store's keys
// or the text of "data.dat". Changes reach storage only through SaveData or saveData, so several
// tests also check that nothing was written earlier. The date tests move the engine clock and read
// day numbers back through TimeRecorder.
engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

// Local noon of a date, through the clock seam.
void setLocalDate(int year, int month, int day) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = 12;
  // A negative value lets mktime work out whether summer time applies on that date, so the clock
  // reads noon in either case.
  local.tm_isdst = -1;
  engine::clock::set(std::mktime(&local));
}

TEST(PropSystem, FreshInstallDefaultsAndNoWrite) {
  SaveDir dir;
  PropSystem* wallet = PropSystem::getInstance();
  EXPECT_EQ(wallet->coin, 0);
  EXPECT_EQ(wallet->tool0, -1);
  EXPECT_EQ(wallet->tool1, -1);
  EXPECT_EQ(wallet->tool2, -1);
  EXPECT_EQ(wallet->outTool1, 0);
  EXPECT_EQ(wallet->outTool3, 0);
  // Nothing differs from the loaded values, so the defaults 0 and -1 must not turn into stored
  // keys.
  wallet->SaveData();
  EXPECT_FALSE(store().has("coin"));
  EXPECT_FALSE(store().has("tool_0"));
}

TEST(PropSystem, SavesOnlyChangedCounters) {
  SaveDir dir;
  PropSystem* wallet = PropSystem::getInstance();
  wallet->coin = 1200;
  wallet->outTool3 = 2;
  wallet->tool0 = 5;
  wallet->tool0 = -1;  // back to its saved value: not written
  wallet->SaveData();
  EXPECT_EQ(store().getInt("coin", -9), 1200);
  EXPECT_EQ(store().getInt("out_tool_3", -9), 2);
  EXPECT_FALSE(store().has("tool_0"));
  EXPECT_FALSE(store().has("out_tool_1"));

  // The wallet is fetched again after the restart, so the values checked next have to come from
  // the saved keys.
  dir.restart();
  EXPECT_EQ(PropSystem::getInstance()->coin, 1200);
  EXPECT_EQ(PropSystem::getInstance()->outTool3, 2);
}

// A count of -1 marks a locked booster, and a grant replaces it instead of adding to it: 2 on -1
// gives 2, not 1, and a second grant of 2 gives 4. The addTool methods count from 1 but the tool
// fields from 0, so addTool2 changes tool1; addOutTool2 does change outTool2.
TEST(PropSystem, GrantUnlocksWithExactlyTheAmount) {
  SaveDir dir;
  PropSystem* wallet = PropSystem::getInstance();
  wallet->addTool2(2);
  EXPECT_EQ(wallet->tool1, 2);
  wallet->addTool2(2);
  EXPECT_EQ(wallet->tool1, 4);
  wallet->addTool1(3);
  wallet->addTool3(1);
  wallet->addOutTool1(3);
  wallet->outTool2 = -1;
  wallet->addOutTool2(2);
  EXPECT_EQ(wallet->tool0, 3);
  EXPECT_EQ(wallet->tool2, 1);
  EXPECT_EQ(wallet->outTool1, 3);
  EXPECT_EQ(wallet->outTool2, 2);
  // Memory only until saved.
  EXPECT_FALSE(store().has("tool_1"));
}

TEST(PropSystem, SlotsNameTheirBoosters) {
  SaveDir dir;
  PropSystem* wallet = PropSystem::getInstance();
  const struct {
    int* tool;
    int* outTool;
  } slots[] = {
      {&wallet->tool0, &wallet->outTool1}, {&wallet->tool1, &wallet->outTool2}, {&wallet->tool2, &wallet->outTool3}};
  // Comparing addresses proves that tool(slot) and outTool(slot) give the fields themselves. Each
  // slot is granted a different amount, so a mixed-up slot would show.
  for (int slot = 0; slot < PropSystem::kSlots; ++slot) {
    EXPECT_EQ(&wallet->tool(slot), slots[slot].tool) << slot;
    EXPECT_EQ(&wallet->outTool(slot), slots[slot].outTool) << slot;
    wallet->addTool(slot, slot + 1);
    wallet->addOutTool(slot, slot + 1);
    EXPECT_EQ(*slots[slot].tool, slot + 1) << "a locked booster unlocks with the amount, slot " << slot;
    EXPECT_EQ(*slots[slot].outTool, slot + 1) << slot;
  }
}

TEST(DataManager, FreshInstallSavesFifteenBytes) {
  SaveDir dir;
  DataManager* stars = DataManager::getInstance();
  stars->init();
  EXPECT_EQ(stars->getStarLv(1), 0);
  stars->saveData(true);
  EXPECT_EQ(dir.read("data.dat"), "{\"starlist\":\"\"}");
}

TEST(DataManager, MigratesOldKeysOnceThenTheFileWins) {
  SaveDir dir;
  // With "maxlevel" 4 the levels 1 to 3 are taken over, one digit each in level order, which gives
  // "312"; level 4 has no digit and reads as 0.
  store().setInt("maxlevel", 4);
  store().setString("lv-star-1", "3");
  store().setString("lv-star-2", "1");
  store().setString("lv-star-3", "2");
  DataManager* stars = DataManager::getInstance();
  stars->init();
  EXPECT_EQ(stars->starList(), "312");
  EXPECT_EQ(stars->getStarLv(4), 0);
  // Migration writes nothing; the next save creates the file.
  EXPECT_EQ(dir.read("data.dat"), "");
  // Level 2 is overwritten in place ("312" becomes "332") and level 4 is appended, giving "3321".
  stars->setStarLv(2, 3);
  stars->setStarLv(4, 1);
  stars->saveData(false);
  EXPECT_EQ(dir.read("data.dat"), "{\"starlist\":\"3321\"}");

  // Once the file exists the old keys are never read again, even with another "maxlevel".
  store().setInt("maxlevel", 10);
  store().setString("lv-star-1", "0");
  dir.restart();
  DataManager::getInstance()->init();
  EXPECT_EQ(DataManager::getInstance()->starList(), "3321");
  EXPECT_EQ(DataManager::getInstance()->getStarLv(9), 0);
}

TEST(DataManager, UnreadableFileIsNeverLost) {
  SaveDir dir;
  // The closing quote and brace are missing, so the text cannot be parsed and the list starts
  // empty.
  const std::string broken = "{\"starlist\":\"3323";
  dir.write("data.dat", broken);
  DataManager* stars = DataManager::getInstance();
  stars->init();
  EXPECT_EQ(stars->starList(), "");
  // An empty list does not replace the file.
  stars->saveData(true);
  EXPECT_EQ(dir.read("data.dat"), broken);
  // A won level does, and the unreadable file is kept aside first.
  stars->setStarLv(1, 2);
  stars->saveData(true);
  EXPECT_EQ(dir.read("data.dat"), "{\"starlist\":\"2\"}");
  EXPECT_EQ(dir.read("data.dat.bad"), broken);
  // No temporary file is left behind by the atomic write.
  EXPECT_EQ(dir.read("data.dat.tmp"), "");
}

// Levels 0, -4, 1751 and 1 << 30 are out of range; the list must neither change nor grow to reach
// them.
TEST(DataManager, RefusedLevelsChangeNothing) {
  SaveDir dir;
  DataManager* stars = DataManager::getInstance();
  stars->init();
  stars->setStarLv(1, 3);
  stars->setStarLv(0, 3);
  stars->setStarLv(-4, 3);
  stars->setStarLv(1751, 3);
  stars->setStarLv(1 << 30, 3);
  EXPECT_EQ(stars->starList(), "3");
}

TEST(MyUtilsStars, SumOfLevelsBelowTheHighestUnlocked) {
  SaveDir dir;
  dir.write("data.dat", "{\"starlist\":\"3231\"}");
  DataManager::getInstance()->init();
  EXPECT_EQ(MyUtils::getAllStars(), 0);  // "maxlevel" 1: no level below it
  // Levels 1 to 3 count: 3 + 2 + 3 = 8. With 1751 below, level 4 adds its 1, and levels past the
  // end of the list add 0.
  store().setInt("maxlevel", 4);
  EXPECT_EQ(MyUtils::getAllStars(), 8);
  store().setInt("maxlevel", 1751);
  EXPECT_EQ(MyUtils::getAllStars(), 9);
}

// A date key is the year times 1000 plus the day of the year, so 1 January 2024 is 2024001.
TEST(TimeRecorder, DateKeys) {
  SaveDir dir;
  setLocalDate(2024, 1, 1);
  EXPECT_EQ(TimeRecorder::today(), 2024001);
  EXPECT_FALSE(TimeRecorder::isSameDate("daily"));
  EXPECT_FALSE(TimeRecorder::isContinuousRecord("daily"));
  EXPECT_EQ(TimeRecorder::compareDate("daily", 2024001), 2024001 - daystamp::kMissing);

  // An absent key reads as today and is stored.
  EXPECT_EQ(TimeRecorder::getLastDate("new-login-time"), 0);
  EXPECT_EQ(store().getInt("new-login-time", 0), 2024001);

  // 31 December 2023 is day 365. The keys differ by 636, yet the days are consecutive, so a plain
  // subtraction would not do.
  store().setInt("daily", 2023365);
  EXPECT_TRUE(TimeRecorder::isContinuousRecord("daily"));
  TimeRecorder::recordCurrentDate("daily");
  EXPECT_TRUE(TimeRecorder::isSameDate("daily"));

  setLocalDate(2024, 2, 10);  // day 41
  // Day 41 less the stored day 1 gives 40.
  EXPECT_EQ(TimeRecorder::getLastDate("new-login-time"), 40);
  EXPECT_EQ(TimeRecorder::getCurTime(), 12 * 3600);
  // The stored date is now two years back, which gives -1 instead of a count of days.
  setLocalDate(2026, 1, 2);
  EXPECT_EQ(TimeRecorder::getLastDate("new-login-time"), -1);
}

}  // namespace
