// The loss popup on a level scene of the sample levels, through the real touch dispatch on the virtual clock, with
// the recording SDK class in a real JVM: the loss recorded in the store (a life, the failure count by level and
// "maxlevel", the streak; the same after a restart) once per lost play however often the popup is made; the last
// life (no video, the retry lower, the lives pack); a fresh store; no layout (the map instead, nothing recorded);
// unlimited lives; the interstitial gate; the layout, mascot and bars; the retry that fades the popup away under one
// pre-level popup and its way back; the map button that leaves once; the replay video watched, failed, asked twice
// and answered late.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "AppWorld.h"
#include "JavaVm.h"
#include "PopupTestWorld.h"
#include "app/BaseLayer.h"
#include "app/LifeSystem.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "board/GameKernel.h"
#include "engine/armature.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "engine/skeleton.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"
#include "popups/level/LoseLayer.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"

namespace {

// A level of the samples without a lesson at its start; the popup is told which level was lost by curLevel.
constexpr int kPlainLevel = 8;
constexpr float kRetryY = -240;   // "Button_1" in the layout
constexpr float kVideoWidth = 240;  // "lose/btn_video.png"

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
SDKUtil* sdk() { return SDKUtil::getInstance(); }

bool hasCall(const std::string& calls, const std::string& call) {
  return ("\n" + calls + "\n").find("\n" + call + "\n") != std::string::npos;
}
int timesCalled(const std::string& calls, const std::string& call) {
  int n = 0;
  const std::string all = "\n" + calls + "\n";
  for (size_t at = all.find("\n" + call + "\n"); at != std::string::npos; at = all.find("\n" + call + "\n", at + 1)) ++n;
  return n;
}

class LossPopup : public AppWorld {
 protected:
  void SetUp() override {
    AppWorld::SetUp();
    ASSERT_NE(testjvm::env(), nullptr);
    popuptest::useAssets({popuptest::folderOf("TOLVANE_GENERATED_ASSETS")});
    setVideoReady(true);
    store().setInt("maxlevel", 30);
  }

  static void setVideoReady(bool ready) { testjvm::callVoid("setVideoReady", "(Z)V", ready ? JNI_TRUE : JNI_FALSE); }

  // A new level scene made the running one, its start played out; its controller, or null.
  GameKernel* playLevel() {
    LevelScene::curLevel = kPlainLevel;
    engine::Scene* scene = GameScene::createScene();
    if (scene == nullptr) return nullptr;
    engine::Director::instance().replaceScene(scene);
    engine::Director::instance().step(0);
    level = GameScene::vorpleScene;
    if (level == nullptr) return nullptr;
    for (engine::Node* child : level->getChildren()) {
      if (auto* kernel = dynamic_cast<GameKernel*>(child)) controller = kernel;
    }
    play(5);
    return controller;
  }
  // The level flow's loss popup over the controller for the lost level `lost`, opened; null when none opened.
  LoseLayer* lose(int lost) {
    LevelScene::curLevel = lost;
    testjvm::takeCalls();
    levelpopups::openLose(controller);
    LoseLayer* popup = nullptr;
    for (engine::Node* child : controller->getChildren()) {
      if (auto* found = dynamic_cast<LoseLayer*>(child)) popup = found;
    }
    play(0.5);  // the pop-in
    return popup;
  }
  // The level scene and the loss popup of `lost` with `lives` and the store keys given.
  LoseLayer* lost(int lostLevel, int lives) {
    store().setInt("life", lives);
    // The pre-level boosters are unlocked and the video tip was shown: the pre-level popup of a retry opens
    // without a tutorial in the way.
    for (const char* key : {"out_tool_grade_1", "out_tool_grade_2", "out_tool_grade_3"}) store().setBool(key, true);
    store().setBool("first-grade-video", false);
    if (playLevel() == nullptr) return nullptr;
    return lose(lostLevel);
  }

  static engine::ui::Button* button(const LoseLayer* popup, const char* name) {
    return popup->rootNode != nullptr ? popup->rootNode->getChildByName<engine::ui::Button>(name) : nullptr;
  }
  static void tap(const engine::Node* node) { popuptest::tapCentre(node); }
  static void tapButton(const LoseLayer* popup, const char* name) {
    engine::ui::Button* b = button(popup, name);
    ASSERT_NE(b, nullptr) << name;
    tap(b);
    play(1.0 / 48);
  }
  // The pre-level popup's close button: it goes, and runs the way back the loss popup gave it.
  void closePreLevel(LoseLayer* /*popup*/) {
    engine::Node* preLevel = level->getChildByTag(10000);
    ASSERT_NE(preLevel, nullptr);
    engine::Node* close = preLevel->getChildByName("bg_1");
    if (close == nullptr) {
      for (engine::Node* child : preLevel->getChildren())
        if ((close = child->getChildByName("bg_1")) != nullptr) break;
    }
    ASSERT_NE(close, nullptr);
    close = close->getChildByName("Button_2");
    ASSERT_NE(close, nullptr);
    tap(close);
    play(0.5);
    EXPECT_EQ(level->getChildByTag(10000), nullptr);
  }
  // The level scene's child of type `type`, or null.
  engine::Node* popupOnLevel(const std::string& type) const {
    for (engine::Node* child : level->getChildren()) {
      if (child->typeName() == type) return child;
    }
    return nullptr;
  }
  int preLevelPopups() const {
    int n = 0;
    for (const engine::Node* child : level->getChildren()) n += child->getTag() == 10000;
    return n;
  }
  static engine::Node* curtainOn(engine::Node* scene) { return scene->getChildByName("jump_scene"); }
  static engine::Scene* running() { return engine::Director::instance().getRunningScene(); }

  GameScene* level = nullptr;
  GameKernel* controller = nullptr;
};

TEST_F(LossPopup, TheLossIsStoredOnceByLevelAndMaxLevelAndSurvivesARestart) {
  struct Case {
    const char* what;
    int maxLevel, failLevel, failCount, lostLevel;
    int failCountAfter;
  };
  const Case cases[] = {
      {"the same level again at maxlevel 30", 30, 30, 2, 30, 3},
      {"the next level", 30, 30, 3, 31, 1},
      {"the same level at maxlevel 80", 80, 30, 2, 30, 1},
  };
  for (const Case& c : cases) {
    store().setInt("maxlevel", c.maxLevel);
    store().setInt("fail-level", c.failLevel);
    store().setInt("fail-count", c.failCount);
    store().setInt("liansheng_level", 4);
    store().setInt("liansheng_now_level", 2);
    ASSERT_NE(lost(c.lostLevel, 3), nullptr) << c.what;
    const std::string calls = testjvm::takeCalls();
    save.restart();
    EXPECT_EQ(store().getInt("life", -1), 2) << c.what;
    EXPECT_EQ(store().getInt("fail-level", -1), c.lostLevel) << c.what;
    EXPECT_EQ(store().getInt("fail-count", -1), c.failCountAfter) << c.what;
    EXPECT_EQ(store().getInt("liansheng_level", -1), 0) << c.what;
    EXPECT_EQ(store().getInt("liansheng_now_level", -1), 0) << c.what;
    EXPECT_TRUE(hasCall(calls, "UMFailLevel(" + std::to_string(c.lostLevel) + ")")) << calls;
  }
}

TEST_F(LossPopup, ThePopupMadeAgainForTheSameLossTakesNoSecondLife) {
  store().setInt("fail-level", 30);
  store().setInt("fail-count", 2);
  ASSERT_NE(lost(30, 3), nullptr);
  // The offer popups bring it back on the level scene with create().
  LoseLayer* again = LoseLayer::create();
  ASSERT_NE(again, nullptr);
  level->addChild(again, 100);
  ASSERT_NE(lose(30), nullptr);
  save.restart();
  EXPECT_EQ(store().getInt("life", -1), 2);
  EXPECT_EQ(store().getInt("fail-count", -1), 3);

  // The next play of the level is another loss.
  ASSERT_NE(playLevel(), nullptr);
  ASSERT_NE(lose(30), nullptr);
  EXPECT_EQ(store().getInt("life", -1), 1);
  EXPECT_EQ(store().getInt("fail-count", -1), 4);
}

TEST_F(LossPopup, AFreshStoreLosesOneOfTheStartingFiveAndOffersTheVideo) {
  ASSERT_FALSE(store().has("life"));
  ASSERT_NE(playLevel(), nullptr);
  LoseLayer* popup = lose(kPlainLevel);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(LifeSystem::lives(), 4);
  engine::ui::Button* video = button(popup, "Button_3");
  ASSERT_NE(video, nullptr);
  EXPECT_TRUE(video->isVisible());
  EXPECT_TRUE(video->isTouchEnabled());
  save.restart();
  EXPECT_EQ(store().getInt("life", -1), 4);
}

TEST_F(LossPopup, WithoutItsLayoutNothingIsRecordedAndTheMapFollowsBehindTheCurtain) {
  // A broken loss layout, searched before the sample assets.
  const std::string broken = save.path() + "broken";
  std::filesystem::create_directories(broken + "/csb");
  std::ofstream(broken + "/csb/lose_layer.csb") << "not a layout";
  popuptest::useAssets({broken, popuptest::folderOf("TOLVANE_GENERATED_ASSETS")});
  store().setInt("fail-level", 30);
  store().setInt("fail-count", 2);
  LevelScene::gameLose = false;
  EXPECT_EQ(lost(30, 3), nullptr);
  EXPECT_NE(levelpopups::lastOpened(), "lose");
  EXPECT_EQ(store().getInt("life", -1), 3) << "no popup, no life taken";
  EXPECT_EQ(store().getInt("fail-count", -1), 2);
  EXPECT_TRUE(LevelScene::gameLose);
  play(1.2);
  EXPECT_EQ(GameScene::vorpleScene, nullptr);
  EXPECT_NE(LevelScene::myLevelScene, nullptr) << "the map";
}

TEST_F(LossPopup, ItShowsTheLayoutTheMournfulMascotAndTheBarsThatDoNotCount) {
  store().setInt("task_target_index", 1);
  store().setInt("task_1_target", 20);  // task 1 complete (its goal is 20)
  PropSystem::getInstance()->coin = 120;
  engine::AudioEngine::clearCalls();
  LoseLayer* popup = lost(30, 3);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getLocalZOrder(), 100);
  EXPECT_EQ(popup->getTag(), engine::kInvalidTag);
  ASSERT_NE(popup->rootNode, nullptr);
  EXPECT_FLOAT_EQ(popup->rootNode->getPositionX(), 360);
  EXPECT_FLOAT_EQ(popup->rootNode->getPositionY(), 640);
  EXPECT_FLOAT_EQ(popup->rootNode->getScale(), 1) << "popped in";

  engine::SkeletonAnimation* girl = nullptr;
  for (engine::Node* child : popup->rootNode->getChildren()) {
    if (auto* found = dynamic_cast<engine::SkeletonAnimation*>(child)) girl = found;
  }
  ASSERT_NE(girl, nullptr);
  EXPECT_EQ(girl->getLocalZOrder(), -1);
  EXPECT_FLOAT_EQ(girl->getScale(), 0.75f);

  const engine::Node* task = popup->getChildByName("task_bar");
  ASSERT_NE(task, nullptr);
  bool marked = false;
  for (const engine::Node* child : task->getChildren()) {
    for (const engine::Node* grand : child->getChildren()) marked = marked || dynamic_cast<const engine::Armature*>(grand) != nullptr;
  }
  EXPECT_FALSE(marked) << "the loss popup does not mark the complete task";
  const engine::Node* coins = popup->getChildByName("coin_bar");
  ASSERT_NE(coins, nullptr);
  const engine::Label* count = nullptr;
  for (const engine::Node* child : coins->getChildren()) {
    if (auto* label = dynamic_cast<const engine::Label*>(child)) count = label;
  }
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), "120");
  PropSystem::getInstance()->coin = 500;
  play(1);
  EXPECT_EQ(count->getString(), "120") << "set once";
}

TEST_F(LossPopup, TheLastLifeHidesTheVideoLowersTheRetryAndRetryOpensTheLivesPack) {
  LoseLayer* popup = lost(30, 1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(LifeSystem::lives(), 0);
  engine::ui::Button* video = button(popup, "Button_3");
  ASSERT_NE(video, nullptr);
  EXPECT_FALSE(video->isVisible());
  EXPECT_FALSE(video->isTouchEnabled());
  EXPECT_FLOAT_EQ(button(popup, "Button_1")->getPositionY(), kRetryY - 20);
  EXPECT_FLOAT_EQ(button(popup, "Button_1")->getPositionX(), 0);

  // The lives pack opens over it on the level scene, without a tag; closed without a purchase it hands over to the
  // lives popup, whose close button takes it off too.
  const auto closeLivesPack = [this] {
    const auto* pack = dynamic_cast<BaseLayer*>(popupOnLevel("LibaoLayer"));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->getLocalZOrder(), 500);
    EXPECT_EQ(pack->getTag(), engine::kInvalidTag);
    tap(pack->rootNode->getChildByName("bg_1")->getChildByName("Button_close"));
    play(0.5);
    const auto* lives = dynamic_cast<BaseLayer*>(popupOnLevel("LifeLayer"));
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->getTag(), engine::kInvalidTag);
    tap(lives->rootNode->getChildByName("bg")->getChildByName("Button_3"));
    play(0.5);
    EXPECT_EQ(popupOnLevel("LibaoLayer"), nullptr);
    EXPECT_EQ(popupOnLevel("LifeLayer"), nullptr);
  };
  levelpopups::forget();
  tapButton(popup, "Button_1");
  play(0.5);
  EXPECT_EQ(levelpopups::lastOpened(), "lives_pack");
  EXPECT_FALSE(popup->getChildByName("coin_bar")->isVisible());
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(preLevelPopups(), 0);
  EXPECT_FALSE(hasCall(testjvm::takeCalls(), "UMUserAgent(bonus,fail_retry)"));
  closeLivesPack();
  // It stays usable: the retry again, then the map.
  levelpopups::forget();
  tapButton(popup, "Button_1");
  EXPECT_EQ(levelpopups::lastOpened(), "lives_pack");
  closeLivesPack();
  tapButton(popup, "Button_2");
  play(1);
  EXPECT_TRUE(LevelScene::gameLose);
}

TEST_F(LossPopup, UnlimitedLivesKeepTheLifeOfferTheVideoAndRetryWithoutTheEvent) {
  store().setInt("life", 3);
  LifeSystem::getInstance()->setTwoHour(3600);
  ASSERT_NE(playLevel(), nullptr);
  LoseLayer* popup = lose(30);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(store().getInt("life", -1), 3);
  engine::ui::Button* video = button(popup, "Button_3");
  ASSERT_NE(video, nullptr);
  EXPECT_TRUE(video->isVisible());
  EXPECT_TRUE(video->isTouchEnabled());
  EXPECT_FLOAT_EQ(video->getPositionX(), kVideoWidth / 2 + 10);
  EXPECT_FLOAT_EQ(button(popup, "Button_1")->getPositionX(), -kVideoWidth / 2 - 10);
  EXPECT_FLOAT_EQ(button(popup, "Button_1")->getPositionY(), kRetryY);
  EXPECT_GT(video->getNumberOfRunningActions(), 0u) << "the button wobbles";
  EXPECT_GT(video->getChildByName("daojuzhanshi")->getNumberOfRunningActions(), 0u) << "the showcase runs";

  tapButton(popup, "Button_1");
  play(0.2);
  EXPECT_EQ(preLevelPopups(), 1);
  EXPECT_EQ(levelpopups::lastOpened(), "prelevel(30)");
  EXPECT_FALSE(hasCall(testjvm::takeCalls(), "UMUserAgent(bonus,fail_retry)"));
}

TEST_F(LossPopup, TheVideoIsOfferedOnlyWhenOneIsReady) {
  setVideoReady(false);
  LoseLayer* popup = lost(30, 3);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(button(popup, "Button_3")->isVisible());
  EXPECT_FALSE(button(popup, "Button_3")->isTouchEnabled());
  EXPECT_FLOAT_EQ(button(popup, "Button_1")->getPositionX(), 0);
  EXPECT_FLOAT_EQ(button(popup, "Button_1")->getPositionY(), kRetryY) << "a life is left: the retry stays";
}

TEST_F(LossPopup, TheInterstitialShowsFromMaxLevel13) {
  const struct {
    int maxLevel;
    bool shows;
  } cases[] = {{12, false}, {13, true}};
  for (const auto& c : cases) {
    store().setInt("maxlevel", c.maxLevel);
    ASSERT_NE(lost(12, 3), nullptr);
    EXPECT_EQ(hasCall(testjvm::takeCalls(), "showInters(3)"), c.shows) << c.maxLevel;
  }
}

TEST_F(LossPopup, RetryFadesThePopupAwayUnderOnePreLevelPopupAndItsWayBackMakesItUsable) {
  LoseLayer* popup = lost(30, 3);
  ASSERT_NE(popup, nullptr);
  engine::ui::Button* retry = button(popup, "Button_1");
  tapButton(popup, "Button_1");
  tap(retry);  // a second tap during the fade
  tapButton(popup, "Button_2");
  play(0.3);
  EXPECT_EQ(preLevelPopups(), 1);
  EXPECT_EQ(levelpopups::lastOpened(), "prelevel(30)");
  EXPECT_TRUE(popup->isAway());
  EXPECT_FALSE(popup->isVisible()) << "no invisible buttons, no listener under the pre-level popup";
  EXPECT_EQ(popup->getOpacity(), 0);
  for (const char* name : {"Button_1", "Button_2", "Button_3"}) EXPECT_FALSE(button(popup, name)->isTouchEnabled());
  EXPECT_FALSE(LevelScene::gameLose) << "the map button was off";
  const std::string calls = testjvm::takeCalls();
  EXPECT_EQ(timesCalled(calls, "UMUserAgent(bonus,fail_retry)"), 1) << calls;

  // The pre-level popup closed: the loss popup is back as it was, and leaves by its map button.
  closePreLevel(popup);
  EXPECT_FALSE(popup->isAway());
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(popup->getOpacity(), 255);
  EXPECT_TRUE(popup->getChildByName("coin_bar")->isVisible());
  for (const char* name : {"Button_1", "Button_2", "Button_3"}) EXPECT_TRUE(button(popup, name)->isTouchEnabled());
  tapButton(popup, "Button_2");
  play(1);
  EXPECT_TRUE(LevelScene::gameLose);
}

TEST_F(LossPopup, TheWayBackDoesNothingOnceThePopupHasGone) {
  LoseLayer* popup = lost(30, 3);
  ASSERT_NE(popup, nullptr);
  tapButton(popup, "Button_1");
  play(0.3);
  const std::function<void()> back = popup->backHere();
  popup->removeFromParent();
  play(0.1);
  back();  // must not touch the popup that has gone
  EXPECT_EQ(preLevelPopups(), 1);
}

TEST_F(LossPopup, TheMapButtonPressedTwiceLeavesOnceBehindTheCurtain) {
  LoseLayer* popup = lost(30, 3);
  ASSERT_NE(popup, nullptr);
  engine::Scene* levelScene = running();
  tapButton(popup, "Button_2");
  tapButton(popup, "Button_2");
  EXPECT_FALSE(button(popup, "Button_2")->isTouchEnabled());
  EXPECT_FALSE(popup->getChildByName("coin_bar")->isVisible());
  play(0.7);  // frames 135 to 170
  EXPECT_TRUE(LevelScene::gameLose);
  EXPECT_NE(curtainOn(levelScene), nullptr);
  EXPECT_EQ(running(), levelScene) << "the map comes 1.1 s after the curtain closes";
  const std::string calls = testjvm::takeCalls();
  EXPECT_EQ(timesCalled(calls, "UMUserAgent(bonus,fail_close)"), 1) << calls;
  play(1.2);
  EXPECT_NE(running(), levelScene);
  EXPECT_NE(LevelScene::myLevelScene, nullptr) << "the map scene runs";
  EXPECT_EQ(GameScene::vorpleScene, nullptr);
}

TEST_F(LossPopup, TheWatchedReplayStartsTheLevelAgainWithFreeBoostersAndNoFurtherLife) {
  LoseLayer* popup = lost(30, 3);
  ASSERT_NE(popup, nullptr);
  tapButton(popup, "Button_3");
  tapButton(popup, "Button_3");  // waits: the loading overlay swallows it, and the popup asks once
  std::string calls = testjvm::takeCalls();
  EXPECT_EQ(timesCalled(calls, "showVideo(17)"), 1) << calls;
  EXPECT_TRUE(hasCall(calls, "UMUserAgent(bonus,fuhuo_retry_click)")) << calls;

  sdk()->getVideoResult(1);
  sdk()->getVideoResult(1);  // a second answer grants nothing more
  play(1.0 / 48);
  EXPECT_EQ(LevelScene::freeBoots, 1);
  EXPECT_FALSE(popup->getChildByName("coin_bar")->isVisible());
  calls = testjvm::takeCalls();
  EXPECT_EQ(timesCalled(calls, "UMUserAgent(bonus,fuhuo_retry_video)"), 1) << calls;
  GameScene* old = level;
  play(1.2);
  EXPECT_NE(GameScene::vorpleScene, nullptr);
  EXPECT_NE(GameScene::vorpleScene, old) << "a new level scene";
  EXPECT_EQ(LevelScene::curLevel, 30);
  EXPECT_EQ(store().getInt("life", -1), 2) << "no further life";
}

TEST_F(LossPopup, AFailedReplayVideoLeavesTheOfferUsable) {
  LoseLayer* popup = lost(30, 3);
  ASSERT_NE(popup, nullptr);
  tapButton(popup, "Button_3");
  sdk()->getVideoResult(0);
  play(0.1);
  EXPECT_EQ(LevelScene::freeBoots, 0);
  EXPECT_FALSE(popup->isSettled());
  testjvm::takeCalls();
  tapButton(popup, "Button_3");
  EXPECT_TRUE(hasCall(testjvm::takeCalls(), "showVideo(17)"));
  sdk()->getVideoResult(1);
  play(1.0 / 48);
  EXPECT_EQ(LevelScene::freeBoots, 1);
}

TEST_F(LossPopup, AReplayAnsweredAfterThePopupWasLeftGrantsNothing) {
  // The loading overlay gives up after 3 s; the answer comes later, after the player has left by one way.
  enum class Way { Map, Retry, RetryAndBack };
  for (Way way : {Way::Map, Way::Retry, Way::RetryAndBack}) {
    LoseLayer* popup = lost(30, 3);
    ASSERT_NE(popup, nullptr);
    tapButton(popup, "Button_3");
    play(3.1);
    tapButton(popup, way == Way::Map ? "Button_2" : "Button_1");
    play(0.3);
    if (way == Way::RetryAndBack) closePreLevel(popup);
    testjvm::takeCalls();
    sdk()->getVideoResult(1);
    play(1.0 / 48);
    EXPECT_EQ(LevelScene::freeBoots, 0) << static_cast<int>(way);
    EXPECT_FALSE(hasCall(testjvm::takeCalls(), "UMUserAgent(bonus,fuhuo_retry_video)")) << static_cast<int>(way);
    if (way == Way::RetryAndBack) {
      // Back on the popup, a new request works as before.
      tapButton(popup, "Button_3");
      sdk()->getVideoResult(1);
      play(1.0 / 48);
      EXPECT_EQ(LevelScene::freeBoots, 1);
    }
    LevelScene::freeBoots = 0;
  }
}

}  // namespace
