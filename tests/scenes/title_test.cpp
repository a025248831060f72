// The title scene on the virtual clock: the live-scene pointers and the home music, the Facebook button's looks,
// the social manager's login and logout answers (and the events it ignores), the back key with the exit ad's
// calls to the recording SDK class in a real JVM, and the play button's way to the map behind the curtain.
#include <gtest/gtest.h>

#include <string>

#include "AppWorld.h"
#include "JavaVm.h"
#include "LogCapture.h"
#include "app/AudioUtils.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/glview.h"
#include "engine/kvstore.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"
#include "scenes/StartScene.h"
#include "social/FacebookMgr.h"

namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

class Title : public AppWorld {
 protected:
  void SetUp() override {
    AppWorld::SetUp();
    ASSERT_NE(testjvm::env(), nullptr);
    testjvm::takeCalls();
  }
  void TearDown() override {
    StartScene::mystartScene = nullptr;
    AppWorld::TearDown();
  }
  // Shows a new title scene and returns its layer.
  static StartScene* show() {
    engine::Scene* scene = StartScene::createScene();
    engine::Director::instance().replaceScene(scene);
    engine::Director::instance().step(0);
    return static_cast<StartScene*>(scene->getChildren().at(0));
  }
  static void notify(int event, const char* text) { FacebookMgr::GetInstance()->OnGetResponse(event, text); }
  static void backKey() { engine::Director::instance().eventDispatcher().dispatchBackKey(); }
  static void tap(const engine::Vec2& at) {
    engine::EventDispatcher& touches = engine::Director::instance().eventDispatcher();
    touches.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, at);
    touches.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, at);
  }
  // The window 600 points wide, so that the pulses' factor d is 600 / 720.
  static float narrowWindow() {
    engine::GLView* view = engine::Director::instance().getOpenGLView();
    view->setFrameSize(600, 1280);
    view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
    return 600.0f / 720;
  }
  static bool runningLayerIs(const std::string& type) {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene != nullptr && scene->getChildrenCount() > 0 && scene->getChildren().front()->typeName() == type;
  }
};

TEST(TitleRules, TheUserIdIsTheTextAfterSuccess) {
  struct Case {
    const char* text;
    bool login;
    const char* id;
  };
  const Case cases[] = {
      {"success1234", true, "1234"}, {"success", true, ""},     {nullptr, false, "-"},
      {"failed", false, "-"},        {"xsuccess12", false, "-"}, {"succes", false, "-"},
  };
  for (const Case& c : cases) {
    std::string id = "-";
    EXPECT_EQ(StartScene::loginUserId(c.text, &id), c.login) << (c.text ? c.text : "null");
    EXPECT_EQ(id, c.id) << (c.text ? c.text : "null");
  }
}

TEST_F(Title, TheInitialiserNamesTheTitleLiveAndStartsTheHomeMusic) {
  int dummy = 0;
  LevelScene::myLevelScene = reinterpret_cast<LevelScene*>(&dummy);
  GameScene::vorpleScene = reinterpret_cast<GameScene*>(&dummy);
  StartScene* title = show();
  EXPECT_EQ(StartScene::mystartScene, title);
  EXPECT_EQ(LevelScene::myLevelScene, nullptr);
  EXPECT_EQ(GameScene::vorpleScene, nullptr);
  EXPECT_FALSE(title->exitAdShown);
  EXPECT_EQ(engine::AudioEngine::pathOf(AudioUtils::nowid), "music/level_bg.mp3");
  ASSERT_NE(title->playButton, nullptr);
  EXPECT_EQ(title->getChildByName("playButton"), title->playButton);
  EXPECT_EQ(title->playButton->getLocalZOrder(), 2);
  EXPECT_EQ(title->playButton->getPosition(), engine::Vec2(360, 130));
  EXPECT_EQ(title->getChildByName("facebookButton"), title->facebookButton);
  EXPECT_EQ(title->facebookButton->getPosition(), engine::Vec2(360, 280));
  engine::Node* setting = title->getChildByName("settingButton");
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->getLocalZOrder(), 99);
  EXPECT_EQ(setting->getPosition(), engine::Vec2(80, 75));
}

TEST_F(Title, TheFacebookButtonCarriesGlowAndBadgeOnlyBeforeTheFirstLogin) {
  for (const bool firstLogin : {true, false}) {
    store().setBool("FacebookFirstLogin", firstLogin);
    StartScene* title = show();
    EXPECT_EQ(title->facebookButton->getChildrenCount(), firstLogin ? 2u : 0u) << firstLogin;
    EXPECT_EQ(title->facebookButton->getNumberOfRunningActions(), 1u) << "the wobble";
    EXPECT_EQ(title->facebookButton->normalPicture(), "facebook/facebook.png");
  }
}

TEST_F(Title, ALoginAnswerKeepsTheIdsAndOpensTheAccountLinkForAnotherUser) {
  struct Case {
    const char* what;
    const char* stored;
    const char* text;
    const char* userId;
    const char* oldUserId;
    bool dialog;
  };
  const Case cases[] = {
      {"same user", "42", "success42", "42", "42", false},
      {"other user", "42", "success77", "77", "42", true},
      {"first login", "", "success42", "42", "", true},
      // No id, no account to link: the ids stay as they were.
      {"no id", "42", "success", "42", "none", false},
  };
  for (const Case& c : cases) {
    store().setString("user-id", c.stored);
    store().setString("old-user-id", "none");
    levelpopups::forget();
    StartScene* title = show();
    notify(Observer::fbEventLogin, c.text);
    EXPECT_EQ(store().getString("user-id"), c.userId) << c.what;
    EXPECT_EQ(store().getString("old-user-id"), c.oldUserId) << c.what;
    EXPECT_EQ(title->facebookButton->normalPicture(), "facebook/logout.png") << c.what;
    EXPECT_EQ(title->facebookButton->getChildrenCount(), 0u) << c.what;
    play(0.48);
    EXPECT_EQ(levelpopups::lastOpened(), "") << c.what;
    play(0.05);
    EXPECT_EQ(levelpopups::lastOpened(), c.dialog ? "account_link" : "") << c.what;
  }
}

TEST_F(Title, ALoginAnswerWithoutSuccessOrWithoutTextChangesNothing) {
  testsupport::LogCapture log;
  store().setString("user-id", "42");
  StartScene* title = show();
  for (const char* text : {static_cast<const char*>(nullptr), "cancelled", "error success9"}) {
    notify(Observer::fbEventLogin, text);
    EXPECT_EQ(store().getString("user-id"), "42");
    EXPECT_EQ(store().getString("old-user-id", "unset"), "unset");
    EXPECT_EQ(title->facebookButton->normalPicture(), "facebook/facebook.png");
    EXPECT_EQ(title->facebookButton->getChildrenCount(), 2u);
  }
  EXPECT_TRUE(log.has("nEvent: 0 , nParam: (null)"));
  for (const std::string& line : log.lines()) EXPECT_NE(line, "success");
}

// A login stops the wobble and, for ever, waits 1.5 s and pulses: to 1.05 d in 0.2 s, d in 0.3 s, 1.05 d, d.
TEST_F(Title, ALoginPulsesTheButtonAfterAWaitByTheNarrowWindowsWidth) {
  const float d = narrowWindow();
  StartScene* title = show();
  notify(Observer::fbEventLogin, "success5");
  EXPECT_EQ(title->facebookButton->getNumberOfRunningActions(), 1u) << "the pulse alone, no wobble";
  play(1.5);
  EXPECT_NEAR(title->facebookButton->getScaleX(), 1, 1e-3) << "still waiting";
  EXPECT_NEAR(title->facebookButton->getScaleY(), 1, 1e-3) << "still waiting";
  const float steps[][2] = {{0.2f, 1.05f * d}, {0.3f, d}, {0.3f, 1.05f * d}, {0.3f, d}, {1.5f, d}, {0.2f, 1.05f * d}};
  for (const auto& step : steps) {
    play(static_cast<double>(step[0]));
    EXPECT_NEAR(title->facebookButton->getScaleX(), step[1], 1e-3);
    EXPECT_NEAR(title->facebookButton->getScaleY(), step[1], 1e-3);
  }
}

// The logout answer stops every action of the Facebook button before its new pulse: the wobble (and a login's
// pulse) would otherwise go on beside it and fight it over the scale.
TEST_F(Title, ALogoutMovesTheButtonsAndPulsesByTheNarrowWindowsWidth) {
  const float d = narrowWindow();
  StartScene* title = show();
  notify(Observer::fbEventLogin, "success5");
  notify(Observer::fbEventLogout, nullptr);
  EXPECT_EQ(title->facebookButton->getNumberOfRunningActions(), 1u) << "the new pulse alone";
  EXPECT_EQ(title->playButton->getPosition(), engine::Vec2(300, 240));
  EXPECT_EQ(title->playButton->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(title->facebookButton->getPosition(), engine::Vec2(300, 370));
  EXPECT_EQ(title->facebookButton->normalPicture(), "facebook/facebook.png");
  EXPECT_EQ(title->facebookButton->getChildrenCount(), 0u) << "glow and badge stay gone";
  play(0.2);
  EXPECT_NEAR(title->facebookButton->getScale(), 1.1f * d, 1e-3);
  play(0.2);
  EXPECT_NEAR(title->facebookButton->getScale(), d, 1e-3);
}

// The logout pulse owns the scale from the start: the wobble, left running beside it, would be a second action
// setting the scale every frame, so the answer stops it first and the pulse is the button's only action.
TEST_F(Title, ALogoutStraightAfterTheTitleStopsTheWobbleBeforeItsPulse) {
  const float d = narrowWindow();
  StartScene* title = show();
  ASSERT_EQ(title->facebookButton->getNumberOfRunningActions(), 1u) << "the wobble";
  notify(Observer::fbEventLogout, nullptr);
  EXPECT_EQ(title->facebookButton->getNumberOfRunningActions(), 1u) << "the pulse alone";
  for (int step = 1; step <= 4; ++step) {
    play(0.2);
    const float expected = step % 2 == 1 ? 1.1f * d : d;
    EXPECT_NEAR(title->facebookButton->getScaleX(), expected, 1e-3) << step;
    EXPECT_NEAR(title->facebookButton->getScaleY(), expected, 1e-3) << step;
  }
}

// The cloud copy's events are the account link's; the title logs them and leaves everything as it is.
TEST_F(Title, TheCloudCopysEventIsIgnored) {
  testsupport::LogCapture log;
  store().setString("user-id", "42");
  StartScene* title = show();
  notify(10087, "success77");
  EXPECT_TRUE(log.has("nEvent: 10087 , nParam: success77"));
  EXPECT_FALSE(log.has("----showSuccessLayer"));
  EXPECT_EQ(store().getString("user-id"), "42");
  EXPECT_EQ(store().getString("old-user-id", "unset"), "unset");
  EXPECT_EQ(title->facebookButton->normalPicture(), "facebook/facebook.png");
  EXPECT_EQ(title->facebookButton->getChildrenCount(), 2u);
  EXPECT_EQ(title->facebookButton->getNumberOfRunningActions(), 1u) << "the wobble";
  EXPECT_EQ(title->facebookButton->getPosition(), engine::Vec2(360, 280));
  EXPECT_EQ(title->playButton->getPosition(), engine::Vec2(360, 130));
  EXPECT_EQ(title->playButton->getNumberOfRunningActions(), 1u) << "the pulse";
}

TEST_F(Title, TheBackKeyClosesTheSettingsOrTogglesTheExitAdUntilPlayIsPressed) {
  StartScene* title = show();
  engine::Node* settings = engine::Node::create();
  title->addChild(settings, PopupZ::kPopup, PopupTag::kSettings);
  backKey();
  EXPECT_EQ(title->getChildByTag(PopupTag::kSettings), nullptr);
  EXPECT_FALSE(title->exitAdShown);
  EXPECT_EQ(testjvm::takeCalls(), "") << "closing the settings shows no ad";
  backKey();
  EXPECT_TRUE(title->exitAdShown);
  EXPECT_EQ(testjvm::takeCalls(), "showNative(5)");
  backKey();
  EXPECT_FALSE(title->exitAdShown);
  EXPECT_EQ(testjvm::takeCalls(), "hideNative(5)");

  engine::EventDispatcher& touches = engine::Director::instance().eventDispatcher();
  touches.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, engine::Vec2(360, 130));
  touches.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, engine::Vec2(360, 130));
  EXPECT_FALSE(title->playButton->isTouchEnabled());
  backKey();
  EXPECT_FALSE(title->exitAdShown);
  EXPECT_EQ(testjvm::takeCalls(), "");
}

// Play closes the curtain over the title at once; the map replaces the title 1.1 s later (at the next frame).
TEST_F(Title, PlayLeadsToTheMapBehindTheCurtain) {
  show();
  engine::Scene* titleScene = engine::Director::instance().getRunningScene();
  tap(engine::Vec2(360, 130));
  EXPECT_NE(titleScene->getChildByName("jump_scene"), nullptr);
  play(1.0);
  EXPECT_EQ(engine::Director::instance().getRunningScene(), titleScene);
  EXPECT_TRUE(runningLayerIs("StartScene"));
  play(0.1 + 2.0 / 48);
  EXPECT_NE(engine::Director::instance().getRunningScene(), titleScene);
  EXPECT_TRUE(runningLayerIs("LevelScene"));
  EXPECT_NE(LevelScene::myLevelScene, nullptr);
}

TEST_F(Title, TheSettingsButtonOpensTheSettingsPopup) {
  levelpopups::forget();
  StartScene* title = show();
  engine::EventDispatcher& touches = engine::Director::instance().eventDispatcher();
  touches.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, engine::Vec2(80, 75));
  touches.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, engine::Vec2(80, 75));
  EXPECT_EQ(levelpopups::lastOpened(), "settings");
  engine::Node* popup = title->getChildByTag(10008);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->typeName(), "SetLayer");
  EXPECT_EQ(popup->getLocalZOrder(), 500);
}

TEST_F(Title, TheTitleLeavesTheObserverListWithItsLayer) {
  testsupport::LogCapture log;
  const std::size_t before = FacebookMgr::GetInstance()->ObserverCount();
  StartScene* title = show();
  // Initialised twice, the title is in the list twice; its destructor must take out both.
  title->init();
  EXPECT_EQ(FacebookMgr::GetInstance()->ObserverCount(), before + 2);
  showNewScene();
  play(1.0 / 48);
  EXPECT_EQ(FacebookMgr::GetInstance()->ObserverCount(), before);
  log.clear();
  notify(Observer::fbEventLogin, "success1");
  EXPECT_FALSE(log.has("nEvent"));
}

}  // namespace
