// The key-value store: typed reads with defaults, write-through, reopening, malformed content and interrupted
// writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/kvstore.h"
#include "services_support.h"

namespace {

using services_test::readText;
using services_test::writeText;

class KeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(store.open(path)); }

  services_test::TempDir save;
  const std::string path = save / "UserDefault.json";
  const std::string temporary = engine::FileUtils::temporaryPathFor(path);
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
};

TEST_F(KeyValueStoreTest, MissingKeysReadTheirDefaults) {
  EXPECT_EQ(store.getInt("maxlevel", 1), 1);
  EXPECT_EQ(store.getInt("coins"), 0);
  EXPECT_TRUE(store.getBool("music", true));
  EXPECT_FLOAT_EQ(store.getFloat("volume", 0.5f), 0.5f);
  EXPECT_DOUBLE_EQ(store.getDouble("x", 2.25), 2.25);
  EXPECT_EQ(store.getString("name", "guest"), "guest");
  EXPECT_FALSE(store.has("maxlevel"));
  EXPECT_FALSE(std::filesystem::exists(path));  // nothing written before the first set
}

TEST_F(KeyValueStoreTest, EverySetIsOnDiskAndSurvivesAReopen) {
  ASSERT_TRUE(store.setInt("maxlevel", 37));
  ASSERT_TRUE(store.setBool("music", false));
  ASSERT_TRUE(store.setFloat("volume", 0.25f));
  ASSERT_TRUE(store.setDouble("ratio", 1.0 / 3.0));
  ASSERT_TRUE(store.setString("name", "\xe5\x90\x8d \"q\""));
  ASSERT_TRUE(store.setInt("coins", -5));
  ASSERT_TRUE(store.setInt("coins", 2147483647));  // replaces, keeps one
  ASSERT_TRUE(store.reopen());
  EXPECT_EQ(store.getInt("maxlevel", 1), 37);
  EXPECT_FALSE(store.getBool("music", true));
  EXPECT_FLOAT_EQ(store.getFloat("volume"), 0.25f);
  EXPECT_DOUBLE_EQ(store.getDouble("ratio"), 1.0 / 3.0);
  EXPECT_EQ(store.getString("name"), "\xe5\x90\x8d \"q\"");
  EXPECT_EQ(store.getInt("coins"), 2147483647);
  EXPECT_FALSE(std::filesystem::exists(temporary));

  // Written through: the file alone (read by another reader) already holds the last set.
  ASSERT_TRUE(store.setInt("maxlevel", 38));
  engine::JsonValue file;
  ASSERT_TRUE(engine::JsonValue::parse(readText(path), file));
  int level = 0;
  EXPECT_TRUE(file.getInt("maxlevel", level));
  EXPECT_EQ(level, 38);
}

TEST_F(KeyValueStoreTest, ASetChangesTheTypeOfAKey) {
  ASSERT_TRUE(store.setString("k", "12"));
  ASSERT_TRUE(store.setInt("k", 12));
  EXPECT_EQ(store.getInt("k"), 12);
  ASSERT_TRUE(store.remove("k"));
  EXPECT_FALSE(store.has("k"));
  ASSERT_TRUE(store.reopen());
  EXPECT_FALSE(store.has("k"));
}

TEST_F(KeyValueStoreTest, StoredValuesOfTheWrongTypeReadTheDefaultAndAreLogged) {
  writeText(path, R"({"i":"12","b":1,"f":"0.5","s":7,"big":10000000000,"real":2.5,"n":null,"ok":3})");
  ASSERT_TRUE(store.reopen());
  services_test::LogCapture log;
  EXPECT_EQ(store.getInt("i", 4), 4);
  EXPECT_TRUE(store.getBool("b", true));
  EXPECT_FLOAT_EQ(store.getFloat("f", 1.5f), 1.5f);
  EXPECT_EQ(store.getString("s", "d"), "d");
  EXPECT_EQ(store.getInt("big", 4), 4);
  EXPECT_EQ(store.getInt("real", 4), 4);
  EXPECT_EQ(store.getInt("n", 4), 4);
  EXPECT_EQ(log.lines().size(), 7u);
  EXPECT_TRUE(log.has("key \"i\""));
  EXPECT_DOUBLE_EQ(store.getDouble("ok"), 3.0);  // an int is a fine double
  EXPECT_EQ(log.lines().size(), 7u);
}

TEST_F(KeyValueStoreTest, AMalformedFileStartsEmptyAndIsKeptAsideFromTheNextSet) {
  const std::string aside = engine::KeyValueStore::unreadablePathFor(path);
  const std::string cases[] = {"{\"maxlevel\":3", "[1,2]", "\"text\"", "", std::string("\0\x01", 2)};
  for (const std::string& content : cases) {
    writeText(path, content);
    services_test::LogCapture log;
    EXPECT_FALSE(store.reopen()) << content;
    EXPECT_TRUE(log.has("is not a JSON object")) << content;
    EXPECT_EQ(store.getInt("maxlevel", 1), 1);
    EXPECT_EQ(readText(aside), content);
  }
  ASSERT_TRUE(store.setInt("maxlevel", 2));
  ASSERT_TRUE(store.reopen());
  EXPECT_EQ(store.getInt("maxlevel", 1), 2);
  EXPECT_EQ(readText(aside), cases[4]);  // the set did not touch what was kept
}

TEST_F(KeyValueStoreTest, AnInterruptedWriteNeverMixesOldAndNewContent) {
  ASSERT_TRUE(store.setInt("coins", 100));
  ASSERT_TRUE(store.setString("name", "old"));
  const std::string committed = readText(path);

  // A crash before the rename leaves a temporary file: whole, truncated, or empty. The store reads the last
  // committed file, removes the leftover, and the next set commits a complete new file.
  const std::string whole = R"({"coins":999,"name":"new"})";
  for (const std::string& leftover : {whole, whole.substr(0, 11), std::string()}) {
    writeText(temporary, leftover);
    services_test::LogCapture log;
    ASSERT_TRUE(store.reopen());
    EXPECT_TRUE(log.has("interrupted write"));
    EXPECT_EQ(store.getInt("coins"), 100);
    EXPECT_EQ(store.getString("name"), "old");
    EXPECT_EQ(readText(path), committed);
    EXPECT_FALSE(std::filesystem::exists(temporary));
  }
  ASSERT_TRUE(store.setInt("coins", 101));
  ASSERT_TRUE(store.reopen());
  EXPECT_EQ(store.getInt("coins"), 101);
  EXPECT_EQ(store.getString("name"), "old");
}

TEST_F(KeyValueStoreTest, AFailedWriteKeepsTheValueForTheRunAndTheOldFile) {
  ASSERT_TRUE(store.setInt("coins", 1));
  const std::string committed = readText(path);
  // A directory where the temporary file should go makes every write fail.
  std::filesystem::create_directories(temporary);
  services_test::LogCapture log;
  EXPECT_FALSE(store.setInt("coins", 2));
  EXPECT_TRUE(log.has("could not save"));
  EXPECT_EQ(store.getInt("coins"), 2);
  EXPECT_EQ(readText(path), committed);
  std::filesystem::remove(temporary);
}

TEST_F(KeyValueStoreTest, NonFiniteNumbersAreRefused) {
  ASSERT_TRUE(store.setDouble("x", 1.5));
  services_test::LogCapture log;
  EXPECT_FALSE(store.setDouble("x", 1.0 / 0.0));
  EXPECT_FALSE(store.setFloat("x", 0.0f / 0.0f));
  EXPECT_DOUBLE_EQ(store.getDouble("x"), 1.5);
  EXPECT_EQ(log.lines().size(), 2u);
}

// The keys a file on disk holds now, read by another reader (not the store).
int fileInt(const std::string& path, const char* key) {
  engine::JsonValue file;
  int value = -1;
  if (engine::JsonValue::parse(readText(path), file)) file.getInt(key, value);
  return value;
}

TEST_F(KeyValueStoreTest, AWriteScopeWritesItsSetsAtTheOutermostEndInOneReplace) {
  ASSERT_TRUE(store.setInt("coins", 100));
  const std::string before = readText(path);
  {
    engine::KeyValueStore::WriteScope purchase;
    ASSERT_TRUE(store.setInt("coins", 40));
    ASSERT_TRUE(store.setInt("tool_1", 3));
    {
      engine::KeyValueStore::WriteScope inner;
      ASSERT_TRUE(store.setBool("grade_tool_1", true));
      ASSERT_TRUE(store.remove("coins"));
      ASSERT_TRUE(store.setInt("coins", 60));
    }
    // The inner end is not the outermost one: the file still holds what it held before the scope.
    EXPECT_EQ(readText(path), before);
    EXPECT_EQ(store.getInt("coins"), 60);  // the memory has every change at once
    EXPECT_EQ(store.getInt("tool_1"), 3);
  }
  EXPECT_EQ(fileInt(path, "coins"), 60);
  EXPECT_EQ(fileInt(path, "tool_1"), 3);
  ASSERT_TRUE(store.reopen());
  EXPECT_TRUE(store.getBool("grade_tool_1"));
  EXPECT_FALSE(std::filesystem::exists(temporary));

  // After the scope every set is written through again.
  ASSERT_TRUE(store.setInt("coins", 61));
  EXPECT_EQ(fileInt(path, "coins"), 61);
}

TEST_F(KeyValueStoreTest, AWriteScopeWithoutAChangeWritesNothing) {
  {
    engine::KeyValueStore::WriteScope nothing;
    EXPECT_EQ(store.getInt("coins", 7), 7);
    ASSERT_TRUE(store.remove("absent"));  // nothing to remove: no change
  }
  EXPECT_FALSE(std::filesystem::exists(path));

  // Reads inside a scope after a set change nothing either: the file, removed behind the store's back, stays away.
  ASSERT_TRUE(store.setInt("coins", 1));
  std::filesystem::remove(path);
  {
    engine::KeyValueStore::WriteScope nothing;
    EXPECT_EQ(store.getInt("coins"), 1);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(KeyValueStoreTest, OpeningAnotherFileInsideAScopeWritesWhatIsPendingFirst) {
  services_test::TempDir other;
  const std::string otherPath = other / "UserDefault.json";
  services_test::writeText(otherPath, R"({"coins":5})");
  {
    engine::KeyValueStore::WriteScope scope;
    ASSERT_TRUE(store.setInt("coins", 77));
    ASSERT_TRUE(store.open(otherPath));
    // The changes kept back for the first file went to it before the switch, and none leaked into the other.
    EXPECT_EQ(fileInt(path, "coins"), 77);
    EXPECT_EQ(store.getInt("coins"), 5);
    ASSERT_TRUE(store.setInt("coins", 6));
    EXPECT_EQ(fileInt(otherPath, "coins"), 5);  // still inside the scope
  }
  EXPECT_EQ(fileInt(otherPath, "coins"), 6);
  EXPECT_EQ(fileInt(path, "coins"), 77);

  // reopen() inside a scope: the pending set reaches the file, and the reloaded memory holds it.
  ASSERT_TRUE(store.open(path));
  {
    engine::KeyValueStore::WriteScope scope;
    ASSERT_TRUE(store.setInt("coins", 78));
    ASSERT_TRUE(store.reopen());
    EXPECT_EQ(fileInt(path, "coins"), 78);
    EXPECT_EQ(store.getInt("coins"), 78);
  }
  EXPECT_EQ(fileInt(path, "coins"), 78);
}

TEST(KeyValueStoreDefaultFileTest, UsesTheWritablePathAndFollowsItWhenItChanges) {
  services_test::TempDir first;
  services_test::TempDir second;
  services_test::writeText(first / engine::KeyValueStore::kFileName, R"({"maxlevel":12})");
  engine::FileUtils& files = engine::FileUtils::instance();
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  files.setWritablePath(first.path());
  ASSERT_TRUE(store.open(""));
  EXPECT_EQ(store.getInt("maxlevel", 1), 12);
  EXPECT_EQ(store.path(), first / "UserDefault.json");
  ASSERT_TRUE(store.reopen());  // a restart keeps following the writable path

  // Another save directory is another player's file: nothing of the first leaks into it.
  files.setWritablePath(second.path());
  EXPECT_EQ(store.getInt("maxlevel", 1), 1);
  ASSERT_TRUE(store.setInt("coins", 5));
  EXPECT_EQ(store.path(), second / "UserDefault.json");
  EXPECT_EQ(services_test::readText(first / "UserDefault.json"), R"({"maxlevel":12})");

  // A file named by open() stays put whatever the writable path does.
  ASSERT_TRUE(store.open(first / "UserDefault.json"));
  files.setWritablePath(second.path());
  EXPECT_EQ(store.getInt("maxlevel", 1), 12);
  files.setWritablePath("");
  ASSERT_TRUE(store.open(""));
}

}  // namespace
