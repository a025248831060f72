// The level table read from "target.xml": read once and kept, and a file with a hole in it never yields a table
// that would hand out a null record later.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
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

  // The entry of level n: n pieces of colour 1 in 20 + n % 10 moves, hard every seventh level, sugar n % 5,
  // nuts n % 3, spreading blockers on odd levels; a versus level (mode 2) when `versus`.
  static std::string entry(int n, bool versus = false) {
    return "<dict><key>mode</key><string>" + std::string(versus ? "2" : "1") + "</string>"
           "<key>conditionnumber</key><string>1</string>"
           "<key>condition</key><string>11:" + std::to_string(n) + "</string>"
           "<key>move</key><integer>" + std::to_string(20 + n % 10) + "</integer>"
           "<key>show</key><string>20:20:20:20:0:0:0:0:0:0</string><key>star</key><string>1:2:3</string>"
           "<key>sugar</key><string>" + std::to_string(n % 5) + "</string>"
           "<key>egg</key><string>" + std::to_string(n % 3) + "</string>"
           "<key>grow</key><string>" + std::to_string(n % 2) + "</string>"
           "<key>hard</key><string>" + (n % 7 == 0 ? "1" : "0") + "</string></dict>\n";
  }
  // A table of levels 1..count (count..1 when `descending`), then `more` inside the table's dictionary. Level
  // `notDict` is written as a string instead of a dictionary.
  void writeTable(int count, int notDict = 0, const std::string& more = "", bool descending = false) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (int i = 1; i <= count; ++i) {
      const int n = descending ? count + 1 - i : i;
      text += "<key>" + std::to_string(n) + "</key>" + (n == notDict ? "<string>oops</string>\n" : entry(n));
    }
    text += more + "</dict></plist>\n";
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
    EXPECT_EQ(record->sugar, n % 5);
    EXPECT_EQ(record->egg, n % 3);
    EXPECT_EQ(record->grow, n % 2 == 1);
    EXPECT_EQ(record->show, (std::array<int, TargetUtils::kShowCount>{20, 20, 20, 20, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(record->star, (std::array<int, TargetUtils::kStarCount>{1, 2, 3}));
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
    int levels;   // records written, then `text` (0: write `text` alone)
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
      {"a level given again, last as no dictionary", TargetUtils::kLevelCount, 0,
       "<key>6</key><array><string>x</string></array>", "no record for level 6"},
      {"a bad element after the last level", TargetUtils::kLevelCount, 0, "<key>x</key><bogus/>", "bogus"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fs::remove(dir_ / "target.xml");
    if (c.levels > 0) writeTable(c.levels, c.notDict, c.text);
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

// The file's last word on a level counts, for the table's keys and for an entry's; keys that name no level are
// passed over, whatever their values hold.
TEST_F(LevelTableTest, ARepeatedKeyKeepsItsLastValue) {
  writeTable(TargetUtils::kLevelCount, 3, "<key>3</key>" + entry(300) +
                                              "<key>4</key><dict><key>move</key><string>1</string>"
                                              "<key>move</key><string>7</string><key>condition</key><dict/></dict>"
                                              "<key>0</key><string>x</string><key>1751</key><dict><key>move</key><string>1</string></dict>"
                                              "<key>meta</key><dict><key>levels</key><array><dict/></array></dict>");
  ASSERT_NE(TargetUtils::getLevels(), nullptr);
  EXPECT_EQ(TargetUtils::record(3)->targets, (std::vector<CollectTarget>{{11, 300}}));
  const TargetUtils* four = TargetUtils::record(4);
  EXPECT_EQ(four->move, 7);
  EXPECT_EQ(four->mode, 0);              // the keys the last entry lacks read as empty text
  EXPECT_TRUE(four->targets.empty());    // a container where a text belongs reads as empty text
  EXPECT_EQ(TargetUtils::record(5)->move, 25);
}

// The checks of the records log in level order, whatever order the file gives, and only for a file read whole.
TEST_F(LevelTableTest, RecordChecksLogInLevelOrderAfterAWholeRead) {
  std::string more;
  for (int n : {9, 2}) more += "<key>" + std::to_string(n) + "</key>" + entry(n, true);
  writeTable(TargetUtils::kLevelCount, 0, more, true);
  log_.clear();
  ASSERT_NE(TargetUtils::getLevels(), nullptr);
  EXPECT_EQ(log_.lines(), (std::vector<std::string>{"-------------thislevelis:2--------------",
                                                    "-------------thislevelis:9--------------"}));
  TargetUtils::destroy();
  writeTable(TargetUtils::kLevelCount, 0, more + "<key>late</key><bogus/>", true);
  log_.clear();
  EXPECT_EQ(TargetUtils::getLevels(), nullptr);
  EXPECT_FALSE(logged("thislevelis"));
  EXPECT_TRUE(logged("cannot read"));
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
