// The loading scene on the virtual clock: the splash's timing, the bar's steps as pictures arrive (out of order,
// one missing), the sheets of the first 14 pictures only, the audio switches read between the pictures and the
// armatures, where the launch goes (into level 1 on the very first one, to the title on every other) and what it
// tells the app's Java part, through the recording SDK class in a real JVM.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "AppWorld.h"
#include "JavaVm.h"
#include "LogCapture.h"
#include "app/AudioUtils.h"
#include "app/SDKUtil.h"
#include "app/SpinAnimation.h"
#include "app/TimeRecorder.h"
#include "engine/armature.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/manifest.h"
#include "engine/progress.h"
#include "engine/sprite.h"
#include "engine/sprite_frames.h"
#include "engine/texture_cache.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/LoadingTables.h"
#include "scenes/StartScene.h"

extern "C" int tolvane_debug_loading();

namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
engine::TextureCache& textures() { return engine::TextureCache::instance(); }

// The 1 s logo, the 0.3 s fades and the 32 ticks of requests, with time to spare.
constexpr double kUntilAllRequested = 2.5;

class Loading : public AppWorld {
 protected:
  void SetUp() override {
    AppWorld::SetUp();
    ASSERT_NE(testjvm::env(), nullptr);
    testjvm::takeCalls();
    textures().removeAllTextures();
    engine::SpriteFrameCache::instance().removeAll();
    engine::ArmatureDataManager::instance().removeAll();
  }
  void TearDown() override {
    AudioUtils::finishPreloading();
    textures().holdAsyncAnswers(false);
    textures().removeAllTextures();
    textures().setLoadFailure(imageNames[5], false);
    AppWorld::TearDown();
  }
  // Shows a new loading scene and returns its layer.
  LoadingScene* start() {
    engine::Scene* scene = LoadingScene::createScene();
    engine::Director::instance().replaceScene(scene);
    engine::Director::instance().step(0);
    return static_cast<LoadingScene*>(scene->getChildren().at(0));
  }
  static float bar(const LoadingScene* layer) {
    return layer != nullptr && layer->progressBar != nullptr ? layer->progressBar->getPercentage() : -1;
  }
  // The layer's sprite showing `picture`, or null.
  static engine::Sprite* picture(const LoadingScene* layer, const std::string& picture) {
    for (engine::Node* child : layer->getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite != nullptr && sprite->pictureName() == picture) return sprite;
    }
    return nullptr;
  }
  // Runs frames until the loading has completed (at most 5 s).
  static void playUntilComplete(const testsupport::LogCapture& log) {
    for (int frame = 0; frame < 5 * 48 && !log.has("------- loadComplete ------"); ++frame) play(1.0 / 48);
  }
  static bool titleShows() {
    for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren()) {
      if (dynamic_cast<StartScene*>(child) != nullptr) return true;
    }
    return false;
  }
};

TEST(LoadingRules, TheBarCountsPicturesAndArmaturesOutOfEighty) {
  struct Case {
    int pictures, armatures;
    float percent;
  };
  const Case cases[] = {{0, 0, 0}, {1, 0, 1.25f}, {31, 0, 38.75f}, {32, 0, 40}, {32, 1, 41.25f}, {32, 48, 100}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(loading::progressPercent(c.pictures, c.armatures), c.percent) << c.pictures << "+" << c.armatures;
  }
}

TEST(LoadingRules, AnArmatureIsRegisteredFromItsPictureSheetAndExport) {
  const loading::ArmatureFiles files = loading::armatureFiles(aniNames[25]);
  EXPECT_EQ(files.picture, "ani/kanshipre_5/candykanshipreqiqiu0.png");
  EXPECT_EQ(files.sheet, "ani/kanshipre_5/candykanshipreqiqiu0.plist");
  EXPECT_EQ(files.exportFile, "ani/kanshipre_5/candykanshipreqiqiu.ExportJson");
  EXPECT_STREQ(imageNames[13 + 1], "level/1.png");
  EXPECT_STREQ(imageNames[28], "lizi/ r.png");
}

// Every armature is registered from the export its manifest entry names, and no frame of a loaded sheet is also
// a picture of its own: one name, one entry.
TEST_F(Loading, TheManifestHoldsWhatTheTablesName) {
  engine::AssetManifest& manifest = engine::AssetManifest::instance();
  for (const char* base : aniNames) {
    const std::string path(base);
    engine::ArmatureInfo info;
    ASSERT_TRUE(manifest.armature(path.substr(path.rfind('/') + 1), info)) << base;
    EXPECT_EQ(info.file, loading::armatureFiles(base).exportFile) << base;
  }
  for (const char* sheet : plistNames) {
    std::map<std::string, engine::AssetSize> frames;
    manifest.sheetFrames(sheet, frames);
    for (const auto& frame : frames) EXPECT_FALSE(manifest.hasPicture(frame.first)) << sheet << ": " << frame.first;
  }
}

// The splash on a fine clock of 1/240 s: the logo falls to (W/2, 950) in 1 s, the text and the bar's frame fade in
// over the next 0.2 s, and at 1.3 s the picture ticks start: the first request one tick (1/60 s) later, the 32nd
// 31 ticks after it. The bar fills from its left edge, in width only.
TEST_F(Loading, TheSplashDropsTheLogoFadesInAndThenRequestsAPictureATick) {
  constexpr double kFine = 1.0 / 240;
  constexpr double kTickSeconds = 1.0 / 60;
  textures().holdAsyncAnswers(true);
  LoadingScene* layer = start();
  engine::Sprite* logo = picture(layer, "logo.png");
  engine::Sprite* text = picture(layer, "loading_txt.png");
  engine::Sprite* under = picture(layer, "loading_under.png");
  ASSERT_NE(logo, nullptr);
  ASSERT_NE(text, nullptr);
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(logo->getPosition(), engine::Vec2(360, 1280 + 400));
  EXPECT_EQ(text->getPosition(), engine::Vec2(360, 255));
  EXPECT_EQ(text->getLocalZOrder(), 2);
  EXPECT_EQ(under->getPosition(), engine::Vec2(360, 250));
  ASSERT_NE(layer->progressBar, nullptr);
  EXPECT_EQ(layer->progressBar->getType(), engine::ProgressTimer::Type::Bar);
  EXPECT_EQ(layer->progressBar->getMidpoint(), engine::Vec2(0, 0.5f));
  EXPECT_EQ(layer->progressBar->getBarChangeRate(), engine::Vec2(1, 0));
  EXPECT_EQ(layer->progressBar->getPosition(), engine::Vec2(360, 257));

  double now = 0;
  std::vector<double> requested;  // the time each request went out
  bool logoLanded = false;
  while (now < 2.0) {
    engine::clock::advance(kFine);
    engine::Director::instance().step(kFine);
    now += kFine;
    while (requested.size() < textures().pendingAsync().size()) requested.push_back(now);
    if (now < 1.0 - kFine / 2) {
      EXPECT_EQ(text->getOpacity(), 0) << now;
      EXPECT_EQ(under->getOpacity(), 0) << now;
    }
    if (!logoLanded && now >= 1.0 + kFine / 2) {
      logoLanded = true;
      EXPECT_NEAR(logo->getPositionX(), 360, 1e-3);
      EXPECT_NEAR(logo->getPositionY(), 950, 1e-3);
      EXPECT_NEAR(logo->getScaleX(), 1, 1e-3);
      EXPECT_NEAR(logo->getScaleY(), 1, 1e-3);
    }
    if (std::abs(now - 1.1) < kFine / 2) {
      EXPECT_GT(text->getOpacity(), 100) << "half way through its fade";
      EXPECT_LT(text->getOpacity(), 155) << "half way through its fade";
      EXPECT_EQ(under->getOpacity(), text->getOpacity());
    }
    if (std::abs(now - (1.2 + kFine)) < kFine / 2) {
      EXPECT_EQ(text->getOpacity(), 255);
      EXPECT_EQ(under->getOpacity(), 255);
    }
  }
  ASSERT_EQ(requested.size(), 32u);
  EXPECT_NEAR(requested.front(), 1.3 + kTickSeconds, kFine);
  EXPECT_NEAR(requested.back() - requested.front(), 31 * kTickSeconds, kFine);
  EXPECT_EQ(textures().pendingAsync().front(), imageNames[0]);
  EXPECT_EQ(textures().pendingAsync().back(), imageNames[31]);
}

TEST_F(Loading, TheInitialiserResetsTheMapVisitsAndTheVersionNotice) {
  LevelScene::managelayer = 7;
  SDKUtil::getInstance()->updateShown = true;
  start();
  EXPECT_EQ(LevelScene::managelayer, 0);
  EXPECT_FALSE(SDKUtil::getInstance()->updateShown);
  EXPECT_EQ(tolvane_debug_loading(), 1);
}

TEST_F(Loading, PicturesArriveInAnyOrderAndAMissingOneStillCounts) {
  testsupport::LogCapture log;
  textures().setLoadFailure(imageNames[5], true);
  textures().holdAsyncAnswers(true);
  LoadingScene* layer = start();
  play(kUntilAllRequested);
  ASSERT_EQ(textures().pendingAsync().size(), 32u);
  EXPECT_EQ(layer->nextImage, 32);
  EXPECT_FLOAT_EQ(bar(layer), 0);
  // The last request first, and so on back to the first.
  for (int answered = 1; answered <= 32; ++answered) {
    ASSERT_TRUE(textures().answerAsync(textures().pendingAsync().size() - 1));
    EXPECT_FLOAT_EQ(bar(layer), answered * 1.25f) << answered;
  }
  EXPECT_EQ(layer->loadedImages, 32);
  for (int i = 0; i < kLoadingSheetCount; ++i) {
    EXPECT_EQ(engine::SpriteFrameCache::instance().isSheetLoaded(plistNames[i]), i != 5) << plistNames[i];
  }
  EXPECT_TRUE(log.has("plist/win.plist"));
  // Only the sheets' own frames: a map chunk picture is no frame.
  EXPECT_NE(engine::SpriteFrameCache::instance().getSpriteFrameByName("level/aixin.png"), nullptr);
  EXPECT_EQ(engine::SpriteFrameCache::instance().getSpriteFrameByName("level/1.png"), nullptr);
  textures().holdAsyncAnswers(false);
  play(2);
  EXPECT_FLOAT_EQ(bar(layer), 100);
}

TEST_F(Loading, TheAudioSwitchesAreReadAfterTheLastPictureAndBeforeTheFirstArmature) {
  textures().holdAsyncAnswers(true);
  LoadingScene* layer = start();
  play(kUntilAllRequested);
  for (int i = 0; i < 31; ++i) textures().answerAsync(0);
  store().setBool("music", false);
  store().setBool("sound", false);
  EXPECT_TRUE(AudioUtils::music);
  EXPECT_TRUE(AudioUtils::sound);
  textures().answerAsync(0);
  EXPECT_FALSE(AudioUtils::music);
  EXPECT_FALSE(AudioUtils::sound);
  EXPECT_EQ(layer->nextArmature, 0);
  play(1.0 / 48);
  EXPECT_EQ(layer->nextArmature, 1);
  EXPECT_NE(engine::ArmatureDataManager::instance().armatureData("candyxiaogougou"), nullptr);
}

TEST_F(Loading, TheVeryFirstLaunchGoesBehindTheCurtainIntoLevelOne) {
  testsupport::LogCapture log;
  LevelScene::curLevel = 9;
  LoadingScene* layer = start();
  engine::RefPtr<LoadingScene> keep(layer);
  engine::Scene* loadingScene = engine::Director::instance().getRunningScene();
  for (int frame = 0; frame < 5 * 48 && !log.has("------- loadComplete ------"); ++frame) play(1.0 / 48);
  ASSERT_TRUE(log.has("------- loadComplete ------"));
  EXPECT_FLOAT_EQ(bar(layer), 100);
  EXPECT_EQ(layer->nextArmature, 48);
  for (const LoadingSkeleton& skeleton : loadingSkeletons) {
    EXPECT_NE(SpinAnimation::getInstance()->getSkeletonData(skeleton.name), nullptr) << skeleton.name;
  }
  // At once, while the curtain closes.
  EXPECT_TRUE(SDKUtil::getInstance()->isNewPlayer);
  EXPECT_FALSE(store().getBool("vision-2.9.6", true));
  EXPECT_TRUE(store().getBool("new-player", false));
  EXPECT_EQ(store().getInt("new-login-time", 0), TimeRecorder::today());
  EXPECT_TRUE(store().getBool("isOneComeOn1Level", true));
  EXPECT_NE(loadingScene->getChildByName("jump_scene"), nullptr);
  // The curtain's step 1.1 s later, then the scene change at the next frame.
  play(1.0);
  EXPECT_EQ(engine::Director::instance().getRunningScene(), loadingScene);
  play(0.1 + 2.0 / 48);
  EXPECT_FALSE(store().getBool("isOneComeOn1Level", true));
  EXPECT_EQ(LevelScene::curLevel, 1);
  EXPECT_NE(engine::Director::instance().getRunningScene(), loadingScene);
  EXPECT_NE(GameScene::vorpleScene, nullptr);
  EXPECT_EQ(tolvane_debug_loading(), 0);
}

TEST_F(Loading, EveryLaterLaunchShowsTheTitleAtOnce) {
  store().setBool("isOneComeOn1Level", false);
  start();
  play(5);
  EXPECT_TRUE(titleShows());
  EXPECT_FALSE(SDKUtil::getInstance()->isNewPlayer);
  EXPECT_FALSE(store().getBool("new-player", false));
  EXPECT_TRUE(store().getBool("vision-2.9.6", true));
  EXPECT_EQ(tolvane_debug_loading(), 0);
}

// At the end the app's Java part hears of it: on the very first launch the user event ("LEVEL", "1") and the
// level-up of level 1 first, and on every launch the data point "Load_Complete", prefixed "new-" while the save
// belongs to a new player.
TEST_F(Loading, TheEndIsReportedToTheJavaSide) {
  struct Case {
    const char* what;
    bool firstLaunch;
    bool newPlayer;
    int maxLevel;
    const char* calls;
  };
  const Case cases[] = {
      {"first launch", true, false, 1,
       "UMUserAgent(LEVEL,1)\nFirebaselogEvent(level_up,1,1,)\ndataPoint(new-Load_Complete,1,1)"},
      {"later launch of a new player", false, true, 1, "dataPoint(new-Load_Complete,1,1)"},
      {"later launch of an old save", false, false, 40, "dataPoint(old-Load_Complete,1,40)"},
  };
  for (const Case& c : cases) {
    store().setBool("isOneComeOn1Level", c.firstLaunch);
    store().setBool("new-player", c.newPlayer);
    store().setInt("maxlevel", c.maxLevel);
    TimeRecorder::recordCurrentDate("new-login-time");
    textures().removeAllTextures();
    testsupport::LogCapture log;
    start();
    playUntilComplete(log);
    ASSERT_TRUE(log.has("------- loadComplete ------")) << c.what;
    EXPECT_EQ(testjvm::takeCalls(), c.calls) << c.what;
    AudioUtils::finishPreloading();
    showNewScene();
    play(2);
    testjvm::takeCalls();
  }
}

TEST_F(Loading, TheWorkerLogsWhenTheSoundsArePreloaded) {
  testsupport::LogCapture log;
  start();
  AudioUtils::finishPreloading();
  EXPECT_TRUE(log.has("updateInfo!!"));
}

}  // namespace
