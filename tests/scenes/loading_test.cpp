// The loading scene on the virtual clock: the bar's steps as pictures arrive (out of order, one missing), the
// sheets of the first 14 pictures only, the audio switches read between the pictures and the armatures, and where
// the launch goes: into level 1 on the very first one, to the title on every other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppWorld.h"
#include "LogCapture.h"
#include "app/AudioUtils.h"
#include "app/SDKUtil.h"
#include "app/SpinAnimation.h"
#include "app/TimeRecorder.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/progress.h"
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

TEST_F(Loading, TheWorkerLogsWhenTheSoundsArePreloaded) {
  testsupport::LogCapture log;
  start();
  AudioUtils::finishPreloading();
  EXPECT_TRUE(log.has("updateInfo!!"));
}

}  // namespace
