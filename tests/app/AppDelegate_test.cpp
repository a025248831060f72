// The application delegate on the engine stand-in: launch settings and the first scene, the background and
// foreground steps with the "back_to_game" report, the music and counters around the background, the start-up
// entry run twice, and exit with the sound preloading's worker.
#include "AppWorld.h"
#include "JavaVm.h"
#include "app/AppDelegate.h"
#include "app/AudioUtils.h"
#include "app/GlobalSchedule.h"
#include "app/SDKUtil.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/glview.h"
#include "engine/kvstore.h"
#include "engine/platform.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/StartScene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// Runs a real AppDelegate on the test engine, with a JVM whose Java class records the calls it
// receives. The fixture launches the application and steps the director once before a test, and
// destroys the delegate before the base class tears its world down. In between, the tests call the
// lifecycle entries by hand and read the effects from the director, the key-value store, the audio
// engine and the recorded calls. The last test uses no fixture: it starts the application through
// engine_app_main and cleans up by itself.
engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

class Delegate : public AppWorld {
 protected:
  void SetUp() override {
    AppWorld::SetUp();
    ASSERT_NE(testjvm::env(), nullptr);
    // The JVM and its record outlive a single test, so calls left by an earlier one are thrown
    // away here.
    testjvm::takeCalls();
    delegate_ = std::make_unique<AppDelegate>();
    ASSERT_TRUE(delegate_->run());
    engine::Director::instance().step(0);
  }
  void TearDown() override {
    // The delegate goes first because its destructor still stores the play counter. The two scene
    // pointers are cleared because a test may have left them aimed at a local variable that no
    // longer exists.
    delegate_.reset();
    GameScene::vorpleScene = nullptr;
    LevelScene::myLevelScene = nullptr;
    AppWorld::TearDown();
  }
  void backAndForth() {
    delegate_->applicationDidEnterBackground();
    delegate_->applicationWillEnterForeground();
  }
  std::unique_ptr<AppDelegate> delegate_;
};

TEST_F(Delegate, LaunchSetsUpTheViewTheFrameRateAndTheCounter) {
  engine::Director& director = engine::Director::instance();
  EXPECT_EQ(director.getOpenGLView()->getViewName(), "test");  // an existing view is kept
  EXPECT_FALSE(director.isDisplayStats());
  EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 48);
  // Under FixedHeight the design width follows the shape of the view, so only the height has a
  // fixed value to check.
  EXPECT_EQ(director.getOpenGLView()->getDesignResolutionSize().height, 1280.0f);
  EXPECT_EQ(director.getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::FixedHeight);
  EXPECT_NE(director.getRunningScene(), nullptr);
  EXPECT_NE(GlobalSchedule::m_pSchedule, nullptr);
  const engine::GLContextAttrs attrs = engine::Application::getGLContextAttrs();
  EXPECT_EQ(attrs.depthBits, 24);
  EXPECT_EQ(attrs.stencilBits, 8);
  EXPECT_EQ(attrs.multisamplingCount, 0);
}

TEST_F(Delegate, TheFirstSceneIsTheLoadingScene) {
  const engine::Scene* scene = engine::Director::instance().getRunningScene();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->getChildrenCount(), 1u);
  EXPECT_NE(dynamic_cast<LoadingScene*>(scene->getChildren().front()), nullptr);
}

TEST_F(Delegate, LaunchWithoutAViewCreatesPlimsy) {
  // SetUp has already launched with a view in place. The delegate must go and the director be
  // reset before a second launch can meet a null view.
  delegate_.reset();
  engine::Director::instance().reset();
  engine::Director::instance().setOpenGLView(nullptr);
  delegate_ = std::make_unique<AppDelegate>();
  ASSERT_TRUE(delegate_->run());
  ASSERT_NE(engine::Director::instance().getOpenGLView(), nullptr);
  EXPECT_EQ(engine::Director::instance().getOpenGLView()->getViewName(), "plimsy");
}

TEST_F(Delegate, BackToGameReportedOnlyForAPlainReturnToALevelOrTheMap) {
  struct Case {
    const char* what;
    bool level;
    bool map;
    bool leftForAnAd;
    const char* reported;
  };
  // Its address serves as a non-null scene pointer. It is no scene, so this works only while the
  // background and foreground steps compare the pointers with null and never look behind them.
  int dummy = 0;
  const Case cases[] = {
      {"title or loading", false, false, false, ""},
      {"level", true, false, false, "UMUserAgent(bonus,back_to_game)"},
      {"map", false, true, false, "UMUserAgent(bonus,back_to_game)"},
      {"level after an ad", true, false, true, ""},
      {"level again", true, false, false, "UMUserAgent(bonus,back_to_game)"},
  };
  for (const Case& c : cases) {
    GameScene::vorpleScene = c.level ? reinterpret_cast<GameScene*>(&dummy) : nullptr;
    LevelScene::myLevelScene = c.map ? reinterpret_cast<LevelScene*>(&dummy) : nullptr;
    // The ad silences one return only: the row after it has the same level pointer but no ad, and
    // reports again. The order of the rows therefore matters.
    if (c.leftForAnAd) SDKUtil::getInstance()->addInterstitialEvent(interLeaveLevel);
    // Emptied after the ad event, so that a call made by the event itself is not taken for a
    // report of the return.
    testjvm::takeCalls();
    backAndForth();
    EXPECT_EQ(testjvm::takeCalls(), c.reported) << c.what;
    EXPECT_FALSE(SDKUtil::getInstance()->wasInBackground) << c.what;
    EXPECT_FALSE(SDKUtil::getInstance()->externalActivity) << c.what;
  }
  // A return without having left (no background) reports nothing.
  GameScene::vorpleScene = reinterpret_cast<GameScene*>(&dummy);
  delegate_->applicationWillEnterForeground();
  EXPECT_EQ(testjvm::takeCalls(), "");
}

TEST_F(Delegate, BackgroundStopsTimeAndPausesWhateverMusicPlays) {
  AudioUtils::playLevelMusic();
  AudioUtils::sound = false;  // music on, sound off: still paused
  // Taken before leaving, so that both state checks follow the same playback, whatever nowid holds
  // later.
  const int music = AudioUtils::nowid;
  delegate_->applicationDidEnterBackground();
  EXPECT_FALSE(engine::Director::instance().isAnimating());
  EXPECT_EQ(engine::AudioEngine::state(music), engine::AudioState::Paused);
  delegate_->applicationWillEnterForeground();
  EXPECT_TRUE(engine::Director::instance().isAnimating());
  EXPECT_EQ(engine::AudioEngine::state(music), engine::AudioState::Playing);
}

TEST_F(Delegate, PlayTimeIsStoredWhenGoingToTheBackground) {
  // The extra 0.02 s puts the time a little past the fifth second, so that rounding in summed time
  // steps does not leave the counter at 4.
  play(5.02);
  delegate_->applicationDidEnterBackground();
  // The default of -1 tells a counter that was never written from a stored one.
  EXPECT_EQ(store().getInt("Spin_Times", -1), 5);
  play(10.0);  // no time passes for the counter in the background
  delegate_->applicationWillEnterForeground();
  EXPECT_EQ(GlobalSchedule::getPlayTimes(), 5);
}

TEST_F(Delegate, ExitStoresTheCounter) {
  play(2.02);
  // Destroying the delegate stands for the exit: the schedule and the application instance must
  // both be gone afterwards.
  delegate_.reset();
  EXPECT_EQ(GlobalSchedule::m_pSchedule, nullptr);
  EXPECT_EQ(store().getInt("Spin_Times", -1), 2);
  EXPECT_EQ(engine::Application::instance(), nullptr);
}

// Atomic, since the worker's thread sets it and the test's thread reads it.
std::atomic<bool> g_secondWorkerRan{false};
void secondWorker() {
  AudioUtils::init();
  g_secondWorkerRan = true;
}

// The loading scene's worker is joined at exit: every sound has been asked for by then, and a new worker can start
// at once (one still unjoined would keep it from starting).
TEST_F(Delegate, ExitJoinsTheSoundPreloadingWorker) {
  delegate_.reset();
  int count = 0;
  // The number of sounds comes back through `count`. As many recorded preload calls show that the
  // destructor waited for the worker to reach the end of the list.
  AudioUtils::preloadList(count);
  int preloaded = 0;
  for (const engine::AudioCall& call : engine::AudioEngine::calls()) {
    if (call.op == "preload") ++preloaded;
  }
  ASSERT_GT(count, 0);
  EXPECT_EQ(preloaded, count);
  g_secondWorkerRan = false;
  AudioUtils::startPreloading(&secondWorker);
  // Waits for the new worker, so that the flag read next is final.
  AudioUtils::finishPreloading();
  EXPECT_TRUE(g_secondWorkerRan);
}

TEST(AppEntry, RunningTheEntryAgainKeepsTheGame) {
  // An application still alive from another test would be kept by the first call below, and this
  // test would then delete an object it did not create.
  ASSERT_EQ(engine::Application::instance(), nullptr);
  engine_app_main(nullptr);
  engine::Application* first = engine::Application::instance();
  ASSERT_NE(dynamic_cast<AppDelegate*>(first), nullptr);
  engine_app_main(nullptr);
  EXPECT_EQ(engine::Application::instance(), first);
  // The entry leaves the application alive when it returns, so the test deletes it, and resets the
  // director because no fixture does.
  delete first;
  EXPECT_EQ(engine::Application::instance(), nullptr);
  engine::Director::instance().reset();
}

}  // namespace
