// The plug-in calls against a plug-in class that has none of the methods: each is skipped, the login query
// answers false, no Java exception is left pending, and the title's Facebook button still only logs.
#include <gtest/gtest.h>

#include "AppWorld.h"
#include "JavaVm.h"
#include "LogCapture.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "scenes/StartScene.h"
#include "social/FacebookInterface.h"
#include "social/FacebookMgr.h"

namespace {

// Both tests make the same requests by different routes, first straight through FacebookInterface
// and FacebookMgr, then by a touch on the title's button. Captured log lines and the JNI exception
// state show the outcome.
class FacebookJniBare : public AppWorld {
 protected:
  void TearDown() override {
    // The pointer is static, so left set it would carry over into the next test of the process.
    StartScene::mystartScene = nullptr;
    AppWorld::TearDown();
  }
};

TEST_F(FacebookJniBare, MissingMethodsAreSkippedAndTheLoginQueryAnswersFalse) {
  JNIEnv* jni = testjvm::env();
  ASSERT_NE(jni, nullptr);
  testsupport::LogCapture log;
  FacebookInterface::login(0, nullptr);
  FacebookInterface::login(3, "text");
  FacebookInterface::logout();
  EXPECT_FALSE(FacebookInterface::isLogin());
  EXPECT_FALSE(FacebookMgr::GetInstance()->IsLogin());
  FacebookMgr::GetInstance()->Login();
  // A failed JNI method lookup raises NoSuchMethodError, which stays pending until cleared, so one
  // check after the last call is enough to catch a leftover.
  EXPECT_FALSE(jni->ExceptionCheck());
  EXPECT_TRUE(log.has("FacebookMgr::Login"));
  EXPECT_TRUE(log.has("jni: static method org/Plugin/Facebook/FacebookPlugin.login(ILjava/lang/String;)V not found"));
  EXPECT_TRUE(log.has("jni: static method org/Plugin/Facebook/FacebookPlugin.isLogin()Z not found"));
}

TEST_F(FacebookJniBare, TheTitlesFacebookButtonAsksForALoginThatNeverComes) {
  ASSERT_NE(testjvm::env(), nullptr);
  engine::Scene* scene = StartScene::createScene();
  engine::Director::instance().replaceScene(scene);
  engine::Director::instance().step(0);
  // The cast is unchecked and relies on the title being the scene's first child.
  auto* title = static_cast<StartScene*>(scene->getChildren().at(0));
  EXPECT_EQ(title->facebookButton->normalPicture(), "facebook/facebook.png") << "logged out";
  // Capture starts once the title is up, so only the tap's lines count.
  testsupport::LogCapture log;
  const engine::Vec2 at = title->facebookButton->getPosition();
  engine::EventDispatcher& touches = engine::Director::instance().eventDispatcher();
  touches.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, at);
  touches.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, at);
  EXPECT_TRUE(log.has("FacebookMgr::Login"));
  // The unanswered login query reads as false, so the tap must take the login branch.
  EXPECT_FALSE(log.has("FacebookMgr::Logout"));
  EXPECT_FALSE(testjvm::env()->ExceptionCheck());
}

}  // namespace
