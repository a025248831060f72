// The asset manifest over the fixture directories: lookups, first-entry-wins, bad files and entries skipped.
#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/manifest.h"
#include "services_support.h"

namespace {

// Queries the shared AssetManifest over two fixture directories, "first" ahead of "second", and
// compares the answers with what the manifest files there list. The fixture sets the search paths
// before each test and clears them after it; the manifest follows those paths by itself, so the
// tests need no load call. Entries that are refused show up as failed lookups here, and as log
// lines in the test that reloads under a capture.
const std::string kFixtures = TOLVANE_SERVICES_FIXTURES;

class ManifestTest : public ::testing::Test {
 protected:
  // The order matters: with "second" in front, ui/button.png would be 2 wide instead of 120.
  void SetUp() override { engine::FileUtils::instance().setSearchPaths({kFixtures + "/first", kFixtures + "/second"}); }
  // FileUtils is a single shared instance, so paths left set would carry over into the tests that
  // run next.
  void TearDown() override { engine::FileUtils::instance().setSearchPaths({}); }

  engine::AssetManifest& manifest = engine::AssetManifest::instance();
};

TEST_F(ManifestTest, PicturesAndSheetsWithTheFirstEntryWinning) {
  engine::AssetSize size;
  ASSERT_TRUE(manifest.pictureSize("ui/button.png", size));
  EXPECT_FLOAT_EQ(size.width, 120);  // not [1, 1] of a later file, nor [2, 2] of a later directory
  EXPECT_FLOAT_EQ(size.height, 48);
  ASSERT_TRUE(manifest.pictureSize("ui/extra.png", size));
  EXPECT_FLOAT_EQ(size.height, 20);
  EXPECT_FALSE(manifest.hasPicture("ui/lost.png"));     // its file is not JSON
  EXPECT_FALSE(manifest.hasPicture("ui/ignored.png"));  // not a .json file
  EXPECT_FALSE(manifest.hasPicture("ui/bad.png"));
  EXPECT_FALSE(manifest.hasPicture("ui/negative.png"));
  EXPECT_FALSE(manifest.hasPicture("tile_1.png"));  // frames are not pictures

  std::map<std::string, engine::AssetSize> frames;
  ASSERT_TRUE(manifest.sheetFrames("tiles.plist", frames));
  ASSERT_EQ(frames.size(), 2u);  // the later directory's tile_9 is not merged in
  EXPECT_FLOAT_EQ(frames["tile_2.png"].width, 80);
  EXPECT_FALSE(manifest.sheetFrames("broken.plist", frames));
  std::string sheet;
  // Searches by frame name alone and hands back the sheet that holds it along with the size.
  ASSERT_TRUE(manifest.findFrame("tile_2.png", size, sheet));
  EXPECT_EQ(sheet, "tiles.plist");
  EXPECT_FLOAT_EQ(size.height, 76);
  EXPECT_FALSE(manifest.findFrame("tile_9.png", size, sheet));
}

TEST_F(ManifestTest, SoundsParticlesArmaturesAndSkeletons) {
  EXPECT_TRUE(manifest.hasSound("music/click.mp3"));
  EXPECT_TRUE(manifest.hasSound("music/extra.mp3"));
  EXPECT_FALSE(manifest.hasSound("music/real.mp3"));  // a real file, but not listed
  EXPECT_TRUE(manifest.hasFont("fonts/label.ttf"));
  EXPECT_FALSE(manifest.hasFont("music/click.mp3"));  // a sound is no font

  float seconds = 0;
  ASSERT_TRUE(manifest.particleDuration("particle/star.plist", seconds));
  EXPECT_FLOAT_EQ(seconds, 0.5f);
  ASSERT_TRUE(manifest.particleDuration("particle/rain.plist", seconds));
  // A negative duration is a valid answer here: the call returns true and passes the -1 on.
  EXPECT_FLOAT_EQ(seconds, -1.0f);
  EXPECT_FALSE(manifest.particleDuration("particle/bad.plist", seconds));

  engine::ArmatureInfo mascot;
  ASSERT_TRUE(manifest.armature("mascot", mascot));
  EXPECT_EQ(mascot.file, "anim/mascot.ExportJson");
  ASSERT_EQ(mascot.animations.size(), 2u);
  // Stops the test on a null pointer, because the next line dereferences the same lookup.
  ASSERT_NE(mascot.animation("idle"), nullptr);
  EXPECT_TRUE(mascot.animation("idle")->loop);
  EXPECT_FLOAT_EQ(mascot.animation("jump")->duration, 0.4f);
  EXPECT_FALSE(mascot.animation("jump")->loop);
  EXPECT_EQ(mascot.animation("run"), nullptr);
  EXPECT_FALSE(manifest.armature("nofile", mascot));
  EXPECT_EQ(manifest.armatureNames(), std::vector<std::string>{"mascot"});

  engine::SkeletonInfo bird;
  ASSERT_TRUE(manifest.skeleton("bird", bird));
  EXPECT_EQ(bird.atlas, "spine/bird.atlas");
  EXPECT_EQ(bird.animations.size(), 2u);
  EXPECT_FLOAT_EQ(bird.animations["fly"], 0.5f);
  EXPECT_FALSE(manifest.skeleton("noatlas", bird));
}

TEST_F(ManifestTest, FilesAreReadInSearchOrderThenByNameAndBadOnesAreLogged) {
  services_test::LogCapture log;
  // Reading the files again under the capture makes their complaints appear in this log, whether
  // or not an earlier test had already loaded them.
  manifest.reload();
  const std::vector<std::string> files = manifest.files();
  // The broken file is logged below but not counted among the three.
  ASSERT_EQ(files.size(), 3u);
  EXPECT_NE(files[0].find("first/manifest/10_ui.json"), std::string::npos);
  EXPECT_NE(files[1].find("first/manifest/20_board.json"), std::string::npos);
  // 00_more sorts before 10_ui by name, yet comes last: the directory order decides first, the
  // name only within a directory.
  EXPECT_NE(files[2].find("second/manifest/00_more.json"), std::string::npos);
  EXPECT_TRUE(log.has("30_broken.json: parse error"));
  EXPECT_TRUE(log.has("picture \"ui/bad.png\" skipped"));
  EXPECT_TRUE(log.has("armature \"nofile\" skipped"));
  EXPECT_TRUE(log.has("section \"skeletons\" skipped"));
}

TEST_F(ManifestTest, ASearchPathChangeRebuildsIt) {
  EXPECT_TRUE(manifest.hasPicture("ui/button.png"));
  // No reload() follows; the next lookup alone has to notice the new paths, and the width changes
  // from 120 to 2.
  engine::FileUtils::instance().setSearchPaths({kFixtures + "/second"});
  engine::AssetSize size;
  ASSERT_TRUE(manifest.pictureSize("ui/button.png", size));
  EXPECT_FLOAT_EQ(size.width, 2);
  engine::FileUtils::instance().setSearchPaths({});
  EXPECT_FALSE(manifest.hasPicture("ui/button.png"));
  EXPECT_TRUE(manifest.files().empty());
}

}  // namespace
