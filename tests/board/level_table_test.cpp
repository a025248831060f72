// The level table read from "target.xml": read once and kept, and a file with a hole in it never yields a table
// that would hand out a null record later.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "board/TargetUtils.h"
#include "engine/files.h"
#include "LogCapture.h"

namespace {

namespace fs = std::filesystem;

class LevelTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("level_table_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    savedPaths_ = engine::FileUtils::instance().searchPaths();
    engine::FileUtils::instance().setSearchPaths({dir_.string()});
    TargetUtils::destroy();
  }
  void TearDown() override {
    TargetUtils::destroy();
    engine::FileUtils::instance().setSearchPaths(savedPaths_);
    fs::remove_all(dir_);
  }

  // A table of levels 1..count; level n asks for n pieces of colour 1 in 20 + n % 10 moves. Level `notDict`
  // is written as a string instead of a dictionary.
  void writeTable(int count, int notDict = 0) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (int n = 1; n <= count; ++n) {
      text += "<key>" + std::to_string(n) + "</key>";
      if (n == notDict) {
        text += "<string>oops</string>\n";
        continue;
      }
      text += "<dict><key>mode</key><string>1</string><key>conditionnumber</key><string>1</string>"
              "<key>condition</key><string>11:" + std::to_string(n) + "</string>"
              "<key>move</key><integer>" + std::to_string(20 + n % 10) + "</integer>"
              "<key>show</key><string>20:20:20:20:0:0:0:0:0:0</string><key>star</key><string>1:2:3</string>"
              "<key>hard</key><string>" + (n % 7 == 0 ? "1" : "0") + "</string></dict>\n";
    }
    text += "</dict></plist>\n";
    writeFile(text);
  }
  void writeFile(const std::string& text) { std::ofstream(dir_ / "target.xml", std::ios::binary) << text; }
  bool logged(const std::string& text) const { return log_.has(text); }

  fs::path dir_;
  std::vector<std::string> savedPaths_;
  testsupport::LogCapture log_;
};

TEST_F(LevelTableTest, ReadsEveryLevelOnceAndKeepsTheTable) {
  writeTable(TargetUtils::kLevelCount);
  const TargetUtils::Table* table = TargetUtils::getLevels();
  ASSERT_NE(table, nullptr);
  for (int n : {1, 7, 999, TargetUtils::kLevelCount}) {
    SCOPED_TRACE(n);
    const TargetUtils* record = (*table)[static_cast<size_t>(n - 1)].get();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record, TargetUtils::record(n));
    EXPECT_EQ(record->move, 20 + n % 10);  // an <integer> leaf reads like a string one
    ASSERT_EQ(record->targets.size(), 1u);
    EXPECT_EQ(record->targets[0], (CollectTarget{11, n}));
    EXPECT_EQ(record->hard, n % 7 == 0);
  }
  // Later calls give the table already read, even when the file has gone.
  fs::remove(dir_ / "target.xml");
  EXPECT_EQ(TargetUtils::getLevels(), table);

  TargetUtils::destroy();
  EXPECT_EQ(TargetUtils::levels, nullptr);
  EXPECT_EQ(TargetUtils::getLevels(), nullptr);
}

TEST_F(LevelTableTest, AnUnreadableTableKeepsNothingAndIsReadAgainNextTime) {
  struct Case {
    const char* why;
    int levels;   // records written (0: write `text` instead)
    int notDict;  // level written as a string
    const char* text;
    const char* logged;
  };
  const Case cases[] = {
      {"missing file", -1, 0, "", "cannot read"},
      {"not a property list", 0, 0, "<plist><dict><key>1</key>", "cannot read"},
      {"root is an array", 0, 0, "<plist version=\"1.0\"><array/></plist>", "not a dictionary"},
      {"a level missing", 1749, 0, "", "no record for level 1750"},
      {"a level that is not a dictionary", TargetUtils::kLevelCount, 5, "", "no record for level 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fs::remove(dir_ / "target.xml");
    if (c.levels > 0) writeTable(c.levels, c.notDict);
    if (c.levels == 0) writeFile(c.text);
    log_.clear();
    EXPECT_EQ(TargetUtils::getLevels(), nullptr);
    EXPECT_EQ(TargetUtils::levels, nullptr);
    EXPECT_EQ(TargetUtils::record(1), nullptr);
    EXPECT_TRUE(logged(c.logged));
  }
  writeTable(TargetUtils::kLevelCount);
  EXPECT_NE(TargetUtils::getLevels(), nullptr);
}

TEST_F(LevelTableTest, RecordsOutsideTheLevelRangeAreRefused) {
  writeTable(TargetUtils::kLevelCount);
  for (int level : {0, -1, TargetUtils::kLevelCount + 1}) {
    SCOPED_TRACE(level);
    log_.clear();
    EXPECT_EQ(TargetUtils::record(level), nullptr);
    EXPECT_TRUE(logged("no level"));
  }
}

}  // namespace
