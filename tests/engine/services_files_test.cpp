// File utilities: search order, name checks, whole-file reads and the atomic replace.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files.h"
#include "services_support.h"

namespace {

using services_test::readText;
using services_test::TempDir;
using services_test::writeText;

// These tests run FileUtils against real temporary directories: two search paths, a writable path,
// and an outside folder that must stay unreachable. Lookups go from a name to a full path or an
// empty string, and reads and existence checks are expected to agree with that answer. Writes go
// through a temporary file that replaces the target. FileUtils is a single shared instance, so the
// fixture sets its paths before each test and clears them afterwards.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeText(first / "shared.txt", "first");
    writeText(second / "shared.txt", "second");
    writeText(second / "only_second/b.txt", "b");
    writeText(outside / "secret.txt", "secret");
    files.setSearchPaths({first.path(), second.path()});
    files.setWritablePath(save.path());
  }
  void TearDown() override {
    files.setSearchPaths({});
    files.setWritablePath("");
  }

  TempDir first;
  TempDir second;
  TempDir save;
  TempDir outside;
  engine::FileUtils& files = engine::FileUtils::instance();
};

// The same name exists in both directories with different text, so the content read shows which
// one was used, not just the path returned.
TEST_F(FilesTest, EarlierSearchPathsWin) {
  EXPECT_EQ(files.fullPathFor("shared.txt"), first / "shared.txt");
  EXPECT_EQ(files.fullPathFor("only_second/b.txt"), second / "only_second/b.txt");
  std::string text;
  ASSERT_TRUE(files.readFile("shared.txt", text));
  EXPECT_EQ(text, "first");

  // Appending puts a directory last.
  TempDir third;
  writeText(third / "shared.txt", "third");
  writeText(third / "c.txt", "c");
  files.addSearchPath(third.path());
  EXPECT_EQ(files.fullPathFor("shared.txt"), first / "shared.txt");
  EXPECT_EQ(files.fullPathFor("c.txt"), third / "c.txt");
}

TEST_F(FilesTest, DirectoriesAreKeptInOneSpellingEndingWithASlash) {
  // Empty entries are dropped, and "." parts, double slashes and "z/.." pairs are folded away:
  // "/x/./y//z/../" becomes "/x/y/". A leading ".." has nothing to cancel and stays, and a lone
  // "." is kept as "./".
  files.setSearchPaths({"/a/b", "", "c/", "/x/./y//z/../", "../up", "/", "."});
  EXPECT_EQ(files.searchPaths(), (std::vector<std::string>{"/a/b/", "c/", "/x/y/", "../up/", "/", "./"}));
  files.setWritablePath("/save//dir/.");
  EXPECT_EQ(files.writablePath(), "/save/dir/");
}

TEST_F(FilesTest, AnAbsoluteNameIsInsideADirectoryHoweverEitherIsSpelled) {
  writeText(save / "data.dat", "stars");
  // Both sides get an odd spelling, the directory a trailing "./" and the name a "sub/..". No sub
  // folder exists, so the match depends on tidying the text of the path, not on walking it.
  files.setWritablePath(save.path() + "./");
  EXPECT_EQ(files.fullPathFor(save.path() + "sub/../data.dat"), save / "data.dat");
}

TEST_F(FilesTest, SearchPathChangesAreCounted) {
  // Only growth is checked, not the step, so code that caches lookups can compare versions but
  // should not count changes with them. Adding a directory already in the list still counts.
  const auto before = files.searchPathsVersion();
  files.addSearchPath(first.path());
  EXPECT_GT(files.searchPathsVersion(), before);
}

TEST_F(FilesTest, NamesResolveOnlyInsideTheirDirectories) {
  writeText(save / "data.dat", "stars");
  struct Case {
    std::string name;
    std::string expected;  // "" = not found or refused
  };
  // In the first row only_second exists under the second directory alone, yet the answer lies in
  // the first: ".." is folded before the directories are searched. A ".." is therefore harmless
  // while it stays inside, and refused once it climbs above the start.
  const Case cases[] = {
      {"only_second/../shared.txt", first / "shared.txt"},
      {"./shared.txt", first / "shared.txt"},
      {"only_second//b.txt", second / "only_second/b.txt"},
      {"../shared.txt", ""},
      {"only_second/../../shared.txt", ""},
      {"missing.txt", ""},
      {"only_second", ""},  // a directory is not a file
      {"", ""},
      {save / "data.dat", save / "data.dat"},  // the app's own saved file
      {save / "../" + std::filesystem::path(outside.path()).parent_path().filename().string() + "/secret.txt", ""},
      {outside / "secret.txt", ""},  // absolute, outside every allowed directory
      {"/etc/passwd", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files.fullPathFor(c.name), c.expected) << c.name;
    // exists must agree with fullPathFor for each name, refused ones included.
    EXPECT_EQ(files.exists(c.name), !c.expected.empty()) << c.name;
  }
}

TEST_F(FilesTest, RefusedAndMissingReadsAreLoggedAndLeaveTheOutputAlone) {
  services_test::LogCapture log;
  std::string text = "unchanged";
  EXPECT_FALSE(files.readFile("../secret.txt", text));
  EXPECT_TRUE(log.has("refused"));
  EXPECT_FALSE(files.readFile("nothing.txt", text));
  EXPECT_TRUE(log.has("\"nothing.txt\" not found"));
  EXPECT_EQ(text, "unchanged");
}

TEST_F(FilesTest, ReadFileKeepsEveryByte) {
  // The explicit length of 6 is needed because the text holds a zero byte, where a plain C string
  // would end after "a".
  const std::string bytes("a\0b\r\n\xff", 6);
  writeText(first / "binary.bin", bytes);
  std::string text;
  ASSERT_TRUE(files.readFile("binary.bin", text));
  EXPECT_EQ(text, bytes);
  writeText(first / "empty.txt", "");
  // text still holds the previous bytes here, so the empty result shows that a read replaces the
  // output and does not append to it.
  ASSERT_TRUE(files.readFile("empty.txt", text));
  EXPECT_EQ(text, "");
  std::string big;
  // Since 7 is odd, the low byte of i * 7 runs through all 256 values before repeating.
  for (int i = 0; i < 100000; ++i) big += static_cast<char>(i * 7);
  writeText(first / "big.bin", big);
  ASSERT_TRUE(files.readFile("big.bin", text));
  EXPECT_EQ(text, big);
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
  const std::string path = save / "out.json";
  ASSERT_TRUE(engine::FileUtils::writeFileAtomic(path, "old"));
  ASSERT_TRUE(engine::FileUtils::writeFileAtomic(path, "new content"));
  EXPECT_EQ(readText(path), "new content");
  EXPECT_FALSE(std::filesystem::exists(engine::FileUtils::temporaryPathFor(path)));

  // A stale temporary from an earlier crash is simply overwritten.
  writeText(engine::FileUtils::temporaryPathFor(path), "half-writ");
  // The new content is shorter than the stale temporary, so writing over it without truncating
  // would leave "xalf-writ".
  ASSERT_TRUE(engine::FileUtils::writeFileAtomic(path, "x"));
  EXPECT_EQ(readText(path), "x");
}

// The replace makes the bytes durable before the rename (the file and then its folder are synced): whatever the
// size, the file holds every byte written, and a good write logs nothing.
TEST_F(FilesTest, AtomicWriteLeavesTheWholeContentOnDisk) {
  const std::string path = save / "whole.bin";
  services_test::LogCapture log;
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4095}, std::size_t{4096}, std::size_t{65537},
                           std::size_t{(1u << 20) + 3}}) {
    std::string data(size, '\0');
    // The pattern depends on the size as well as the position, so bytes left from the previous
    // round would show: the first byte is 79 for size 4095 and 80 for 4096. The period of 251 does
    // not line up with power-of-two blocks.
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 131 + size) % 251);
    ASSERT_TRUE(engine::FileUtils::writeFileAtomic(path, data)) << size;
    EXPECT_EQ(std::filesystem::file_size(path), size);
    EXPECT_EQ(readText(path), data) << size;
  }
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(std::filesystem::exists(engine::FileUtils::temporaryPathFor(path)));
}

// Three failures at different points: a parent folder that does not exist, an empty path, and a
// target that cannot be replaced. Each returns false and logs one line.
TEST_F(FilesTest, FailedAtomicWriteKeepsTheOldFile) {
  services_test::LogCapture log;
  EXPECT_FALSE(engine::FileUtils::writeFileAtomic(save / "no/such/dir/file", "x"));
  EXPECT_FALSE(engine::FileUtils::writeFileAtomic("", "x"));
  // The target is a directory: the rename fails after the temporary was written; both are cleaned up.
  std::filesystem::create_directories(save / "target");
  // The file inside makes the target a directory with content, and reading it back shows that the
  // failed replace left it untouched.
  writeText(save / "target/keep", "kept");
  EXPECT_FALSE(engine::FileUtils::writeFileAtomic(save / "target", "x"));
  EXPECT_EQ(readText(save / "target/keep"), "kept");
  EXPECT_FALSE(std::filesystem::exists(engine::FileUtils::temporaryPathFor(save / "target")));
  EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
