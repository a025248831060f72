// The title scene on the virtual clock: the live-scene pointers and the home music, the Facebook button's looks,
// the social manager's login and logout answers, the back key and the play button.
#include <gtest/gtest.h>

#include <string>

#include "AppWorld.h"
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

TEST_F(Title, ALogoutMovesTheButtonsAndPulsesByTheNarrowWindowsWidth) {
  engine::GLView* view = engine::Director::instance().getOpenGLView();
  view->setFrameSize(600, 1280);
  view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
  const float d = 600.0f / 720;
  StartScene* title = show();
  notify(Observer::fbEventLogin, "success5");
  notify(Observer::fbEventLogout, nullptr);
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

TEST_F(Title, TheBackKeyClosesTheSettingsOrTogglesTheExitAdUntilPlayIsPressed) {
  StartScene* title = show();
  engine::Node* settings = engine::Node::create();
  title->addChild(settings, PopupZ::kPopup, PopupTag::kSettings);
  backKey();
  EXPECT_EQ(title->getChildByTag(PopupTag::kSettings), nullptr);
  EXPECT_FALSE(title->exitAdShown);
  backKey();
  EXPECT_TRUE(title->exitAdShown);
  backKey();
  EXPECT_FALSE(title->exitAdShown);

  engine::EventDispatcher& touches = engine::Director::instance().eventDispatcher();
  touches.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, engine::Vec2(360, 130));
  touches.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, engine::Vec2(360, 130));
  EXPECT_FALSE(title->playButton->isTouchEnabled());
  backKey();
  EXPECT_FALSE(title->exitAdShown);
}

TEST_F(Title, TheSettingsButtonOpensTheSettingsPopup) {
  levelpopups::forget();
  show();
  engine::EventDispatcher& touches = engine::Director::instance().eventDispatcher();
  touches.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, engine::Vec2(80, 75));
  touches.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, engine::Vec2(80, 75));
  EXPECT_EQ(levelpopups::lastOpened(), "settings");
}

TEST_F(Title, TheTitleLeavesTheObserverListWithItsLayer) {
  testsupport::LogCapture log;
  show();
  showNewScene();
  play(1.0 / 48);
  log.clear();
  notify(Observer::fbEventLogin, "success1");
  EXPECT_FALSE(log.has("nEvent"));
}

}  // namespace
