// The transition curtain on the virtual clock: the leaving scene's step 1.1 s after the call, the sound at both
// calls, the fit to windows 600, 720 and 1080 wide, the uncovering that sets LevelScene::rewarding only after a
// map popup and clears it 1.0 s later in every case, a step that leaves the scene as it is, and the scene change
// kept when the layout is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "AppWorld.h"
#include "LogCapture.h"
#include "engine/action_instant.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/glview.h"
#include "engine/layout.h"
#include "engine/scene.h"
#include "scenes/JumpScene.h"
#include "scenes/LevelScene.h"

namespace {

constexpr const char* kCurtainName = "jump_scene";
// Tests that need exact moments count whole frames of this length: 48 make a second, so 52 end at
// 1.083 s and 53 at 1.104 s, on either side of the 1.1 s mark.
constexpr double kFrame = 1.0 / 48;

class Curtain : public AppWorld {
 protected:
  void SetUp() override {
    AppWorld::SetUp();
    // The list of audio calls is static and outlives a test, so it is emptied for the sound counts
    // to start at 0.
    engine::AudioEngine::clearCalls();
  }
  static engine::Scene* running() { return engine::Director::instance().getRunningScene(); }
  // The curtain node among `parent`'s children, or null.
  static engine::Node* curtainOn(engine::Node* parent) { return parent->getChildByName(kCurtainName); }
  // The layout's timeline running on the curtain, or null.
  static engine::Timeline* timelineOf(engine::Node* curtain) {
    // The layout's timeline runs as an action on the curtain node, so it is looked up among that
    // node's actions. The list hands out const actions, hence the cast; the result is null when no
    // timeline runs there.
    for (const engine::Action* action : engine::Director::instance().actionManager().actionsOf(curtain)) {
      if (auto* timeline = dynamic_cast<const engine::Timeline*>(action)) return const_cast<engine::Timeline*>(timeline);
    }
    return nullptr;
  }
  static int curtainSounds() {
    int n = 0;
    for (const engine::AudioCall& call : engine::AudioEngine::calls()) n += call.path == "music/guochang.mp3" ? 1 : 0;
    return n;
  }
  // A new layer on the running scene, as a new scene's initialiser would put up its curtain on.
  static engine::Layer* newLayer() {
    engine::Layer* layer = engine::Layer::create();
    running()->addChild(layer);
    return layer;
  }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) play(kFrame);
  }
};

TEST_F(Curtain, TheStepRunsOnePointOneSecondsAfterTheCallAndTheSoundPlaysAtBothCalls) {
  bool stepped = false;
  JumpScene::leaveUi(engine::CallFunc::create([&stepped] { stepped = true; }));
  engine::Node* curtain = curtainOn(running());
  ASSERT_NE(curtain, nullptr);
  EXPECT_EQ(curtain->getLocalZOrder(), 1000);
  EXPECT_EQ(curtainSounds(), 1) << "at the call";
  engine::Timeline* closing = timelineOf(curtain);
  ASSERT_NE(closing, nullptr);
  EXPECT_TRUE(closing->isPlaying());
  EXPECT_EQ(closing->getStartFrame(), 0);
  // Closing uses frames 0 to 50 and opening 70 to 120 of the same timeline, so the range tells
  // which of the two is running.
  EXPECT_EQ(closing->getEndFrame(), 50);
  // 52 frames are 1.083 s, the 53rd ends at 1.104 s.
  frames(52);
  EXPECT_FALSE(stepped);
  frames(1);
  EXPECT_TRUE(stepped);

  JumpScene::enterUi(newLayer());
  EXPECT_EQ(curtainSounds(), 2) << "and again when the new scene puts its curtain up";
}

TEST_F(Curtain, ItFitsWindowsOf600And720And1080Points) {
  struct Case {
    float width;
    float scale, x, y;
  };
  // A window of 600 keeps scale 1 and is centred by x = (600 - 720) / 2 = -60, so the sides are
  // cut off evenly. At 1080 the curtain grows by 1080 / 720 = 1.5 to cover the full width.
  const Case cases[] = {{600, 1.0f, -60.0f, 0.0f}, {720, 1.0f, 0.0f, 0.0f}, {1080, 1.5f, 0.0f, -426.67f}};
  for (const Case& c : cases) {
    engine::GLView* view = engine::Director::instance().getOpenGLView();
    view->setFrameSize(c.width, 1280);
    // With the height fixed at 1280, the same as the frame's, one point is one pixel and the
    // window's width in points equals the frame's width.
    view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
    showNewScene();
    ASSERT_FLOAT_EQ(engine::Director::instance().getWinSize().width, c.width);
    JumpScene::leaveUi(engine::CallFunc::create([] {}));
    JumpScene::enterUi(newLayer());
    // The leaving curtain hangs on the scene itself and the entering one on the new layer, the
    // scene's last child; both have to fit the window in the same way.
    for (engine::Node* curtain : {curtainOn(running()), curtainOn(running()->getChildren().back())}) {
      ASSERT_NE(curtain, nullptr) << c.width;
      EXPECT_FLOAT_EQ(curtain->getScale(), c.scale) << c.width;
      EXPECT_FLOAT_EQ(curtain->getPosition().x, c.x) << c.width;
      // The expected y is rounded to two decimals, so it is compared with a tolerance.
      EXPECT_NEAR(curtain->getPosition().y, c.y, 0.01f) << c.width;
    }
  }
}

TEST_F(Curtain, TheNewSceneStartsCoveredAndIsUncoveredOneSecondLaterWhenRewardingIsCleared) {
  struct Case {
    bool propshow;
    bool rewardingBefore;
    bool rewardingWhileOpening;
  };
  // With propshow true, rewarding becomes true whatever it was before; with propshow false it
  // keeps its value during the opening. In all four rows it is false at the end.
  const Case cases[] = {
      {true, false, true},
      {true, true, true},
      {false, false, false},
      {false, true, true},  // left as it was, and still cleared at the end
  };
  for (const Case& c : cases) {
    // Both flags are static and keep their values between rounds, so each round sets them before
    // the curtain goes up.
    LevelScene::propshow = c.propshow;
    LevelScene::rewarding = c.rewardingBefore;
    engine::Layer* layer = newLayer();
    JumpScene::enterUi(layer);
    engine::Node* curtain = curtainOn(layer);
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->getLocalZOrder(), 1000);
    engine::Timeline* timeline = timelineOf(curtain);
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->getCurrentFrame(), 70);
    EXPECT_FALSE(timeline->isPlaying()) << "closed, paused";
    EXPECT_EQ(LevelScene::rewarding, c.rewardingWhileOpening) << c.propshow << c.rewardingBefore;
    frames(4);  // 0.083 s: still closed
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 70);
    frames(1);  // 0.104 s: opening
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getStartFrame(), 70);
    EXPECT_EQ(timeline->getEndFrame(), 120);
    frames(42);  // 0.979 s
    EXPECT_EQ(LevelScene::rewarding, c.rewardingWhileOpening) << c.propshow << c.rewardingBefore;
    EXPECT_NE(curtainOn(layer), nullptr);
    // These bring the total to 4 + 1 + 42 + 2 = 49 frames. The check before, at 47 frames, and
    // this one enclose the one-second mark.
    frames(2);  // 1.021 s
    EXPECT_FALSE(LevelScene::rewarding) << c.propshow << c.rewardingBefore;
    EXPECT_EQ(curtainOn(layer), nullptr) << "gone";
  }
}

TEST_F(Curtain, AStepThatDoesNotReplaceTheSceneLeavesTheClosedCurtain) {
  engine::Scene* scene = running();
  JumpScene::leaveUi(engine::CallFunc::create([] {}));
  // Three seconds go well past the step at 1.1 s. Nothing opens the curtain again by itself; it
  // goes away with the scene it hangs on.
  play(3);
  ASSERT_EQ(running(), scene);
  engine::Node* curtain = curtainOn(scene);
  ASSERT_NE(curtain, nullptr);
  engine::Timeline* timeline = timelineOf(curtain);
  ASSERT_NE(timeline, nullptr);
  EXPECT_EQ(timeline->getCurrentFrame(), 50) << "closed";
  EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(Curtain, AStepThatReplacesTheSceneTakesTheCurtainAway) {
  engine::Scene* next = engine::Scene::create();
  // The step holds only a raw pointer and runs 1.1 s later; this reference keeps the new scene
  // alive until the director takes it over.
  engine::RefPtr<engine::Scene> held(next);
  JumpScene::leaveUi(engine::CallFunc::create([next] { engine::Director::instance().replaceScene(next); }));
  play(1.2);
  ASSERT_EQ(running(), next);
  EXPECT_EQ(curtainOn(next), nullptr);
}

TEST_F(Curtain, WithoutItsLayoutTheSceneStillChangesOnTimeAndRewardingIsStillCleared) {
  const char* assets = std::getenv("TOLVANE_ASSETS");
  engine::FileUtils::instance().setSearchPaths({save.path()});
  // Without this a layout that an earlier test had loaded could still come from the cache, and the
  // missing file would go unnoticed.
  engine::LayoutLoader::clearCache();
  testsupport::LogCapture log;
  bool stepped = false;
  JumpScene::leaveUi(engine::CallFunc::create([&stepped] { stepped = true; }));
  EXPECT_TRUE(log.has("JumpScene: no curtain layout \"csb/jump_scene.csb\""));
  // The same 52 and 53 frames as with the layout: the delay does not depend on the timeline.
  frames(52);
  EXPECT_FALSE(stepped);
  frames(1);
  EXPECT_TRUE(stepped) << "the scene change is not lost";

  LevelScene::propshow = true;
  engine::Layer* layer = newLayer();
  JumpScene::enterUi(layer);
  EXPECT_TRUE(LevelScene::rewarding);
  // Both calls still play their sound, so a missing layout costs only the picture.
  EXPECT_EQ(curtainSounds(), 2);
  frames(49);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  // The search paths and the layout cache belong to the whole process, so both are put back for
  // the tests that follow.
  engine::FileUtils::instance().setSearchPaths({assets != nullptr ? assets : ""});
  engine::LayoutLoader::clearCache();
}

TEST_F(Curtain, ANullStepOnlyClosesTheCurtain) {
  testsupport::LogCapture log;
  JumpScene::leaveUi(nullptr);
  play(2);
  EXPECT_NE(curtainOn(running()), nullptr);
  // The streamed text is evaluated only when the check fails, and then there is at least one line,
  // so front() is never called on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

}  // namespace
