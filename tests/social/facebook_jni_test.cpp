// The social manager over real JNI, with the recording plug-in class: the calls' names, signatures and arguments
// (logout's 2, login's null string), the login query asked each time, the plug-in's callback fanned out in the
// order the observers registered (the title first), a null text, and the title's Facebook button end to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppWorld.h"
#include "JavaVm.h"
#include "LogCapture.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/jni.h"
#include "engine/kvstore.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "scenes/StartScene.h"
#include "social/FacebookInterface.h"
#include "social/FacebookMgr.h"

namespace {

constexpr const char* kFire = "(ILjava/lang/String;)V";

// Logs "<name> heard <event> [<text>|NULL]" for each notification, so that its place among the game's log lines
// shows the order of the fan-out.
class LoggingObserver final : public Observer {
 public:
  explicit LoggingObserver(const char* name) : name_(name) {}
  void OnNotify(int nEvent, const char* nParam) override {
    engine::log("%s heard %d [%s]", name_, nEvent, nParam != nullptr ? nParam : "NULL");
    heard.push_back(nParam != nullptr ? nParam : "NULL");
  }
  std::vector<std::string> heard;

 private:
  const char* name_;
};

class FacebookJni : public AppWorld {
 protected:
  void SetUp() override {
    AppWorld::SetUp();
    jni = testjvm::env();
    ASSERT_NE(jni, nullptr);
    testjvm::callPlugin("setLogin", "(Z)V", JNI_FALSE);
    testjvm::takePluginCalls();
  }
  void TearDown() override {
    StartScene::mystartScene = nullptr;
    AppWorld::TearDown();
  }
  // The plug-in calls the game's callback with `event` and `text` (null: a null Java string).
  void fire(int event, const char* text) {
    if (text == nullptr) {
      testjvm::callPlugin("fire", kFire, static_cast<jint>(event), static_cast<jstring>(nullptr));
      return;
    }
    fire(event, std::string(text));
  }
  void fire(int event, const std::string& text) {
    jstring value = engine::jni::toJString(jni, text);
    testjvm::callPlugin("fire", kFire, static_cast<jint>(event), value);
    jni->DeleteLocalRef(value);
  }
  static StartScene* showTitle() {
    engine::Scene* scene = StartScene::createScene();
    engine::Director::instance().replaceScene(scene);
    engine::Director::instance().step(0);
    return static_cast<StartScene*>(scene->getChildren().at(0));
  }
  static void tap(const engine::Vec2& at) {
    engine::EventDispatcher& touches = engine::Director::instance().eventDispatcher();
    touches.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, at);
    touches.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, at);
  }
  // The index of the first log line equal to `line`, -1 when none.
  static int lineAt(const testsupport::LogCapture& log, const std::string& line) {
    const std::vector<std::string>& lines = log.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == line) return static_cast<int>(i);
    }
    return -1;
  }

  JNIEnv* jni = nullptr;
};

TEST_F(FacebookJni, EveryCallReachesThePluginWithItsSignatureAndArguments) {
  struct Case {
    void (*call)();
    const char* recorded;
  };
  const Case cases[] = {
      {[] { FacebookInterface::login(0, nullptr); }, "login(0,null)"},
      {[] { FacebookInterface::login(7, "publish"); }, "login(7,\"publish\")"},
      {[] { FacebookInterface::login(1, ""); }, "login(1,\"\")"},
      {[] { FacebookInterface::login(0, "\xC3\xA9\xF0\x9F\x8D\xAC"); }, "login(0,\"\xC3\xA9\xF0\x9F\x8D\xAC\")"},
      {[] { FacebookInterface::logout(); }, "logout(2)"},
      {[] { FacebookMgr::GetInstance()->Login(); }, "login(0,null)"},
      {[] { FacebookMgr::GetInstance()->Logout(); }, "logout(2)"},
  };
  for (const Case& c : cases) {
    c.call();
    EXPECT_EQ(testjvm::takePluginCalls(), c.recorded);
    EXPECT_FALSE(jni->ExceptionCheck()) << c.recorded;
  }
}

TEST_F(FacebookJni, TheManagerLogsItsRequestsAndAsksForTheLoginEachTime) {
  testsupport::LogCapture log;
  FacebookMgr* social = FacebookMgr::GetInstance();
  social->Login();
  social->Logout();
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"FacebookMgr::Login", "FacebookMgr::Logout"}));
  testjvm::takePluginCalls();
  EXPECT_FALSE(social->IsLogin());
  testjvm::callPlugin("setLogin", "(Z)V", JNI_TRUE);
  EXPECT_TRUE(social->IsLogin());
  EXPECT_TRUE(FacebookInterface::isLogin());
  testjvm::callPlugin("setLogin", "(Z)V", JNI_FALSE);
  EXPECT_FALSE(social->IsLogin());
  EXPECT_EQ(testjvm::takePluginCalls(), "isLogin()\nisLogin()\nisLogin()\nisLogin()") << "nothing is cached";
}

// The title registered first hears first; the later observer hears the same text after it, whatever the event.
TEST_F(FacebookJni, TheCallbackReachesTheTitleFirstThenALaterObserver) {
  showTitle();
  LoggingObserver link("link");
  FacebookMgr::GetInstance()->AddObserver(&link);
  testsupport::LogCapture log;
  const char* copy = "{\"level\":25,\"name\":\"\xC3\xA9\xF0\x9F\x8D\xAC\"}";
  fire(10087, copy);
  FacebookMgr::GetInstance()->DelObserver(&link);
  const std::string text(copy);
  const int manager = lineAt(log, "FacebookMgr::OnGetResponse 10087 [" + text + "]");
  const int title = lineAt(log, "nEvent: 10087 , nParam: " + text);
  const int later = lineAt(log, "link heard 10087 [" + text + "]");
  ASSERT_GE(manager, 0);
  EXPECT_GT(title, manager);
  EXPECT_GT(later, title);
  EXPECT_EQ(link.heard, std::vector<std::string>{text}) << "the UTF-8 text as the plug-in sent it";
  EXPECT_FALSE(jni->ExceptionCheck());
}

TEST_F(FacebookJni, ANullTextIsLoggedAsNullAndReachesEveryObserverAsNull) {
  LoggingObserver first("first");
  LoggingObserver second("second");
  FacebookMgr::GetInstance()->AddObserver(&first);
  FacebookMgr::GetInstance()->AddObserver(&second);
  testsupport::LogCapture log;
  fire(2, nullptr);
  fire(0, "");
  FacebookMgr::GetInstance()->DelObserver(&first);
  FacebookMgr::GetInstance()->DelObserver(&second);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"FacebookMgr::OnGetResponse 2 [NULL]", "first heard 2 [NULL]",
                                                   "second heard 2 [NULL]", "FacebookMgr::OnGetResponse 0 []",
                                                   "first heard 0 []", "second heard 0 []"}));
}

// A text holding a NUL would reach the observers cut at it (a valid head of a cloud copy followed by anything): it
// reaches them as none.
TEST_F(FacebookJni, ATextHoldingANulReachesTheObserversAsNone) {
  LoggingObserver only("only");
  FacebookMgr::GetInstance()->AddObserver(&only);
  testsupport::LogCapture log;
  const char text[] = "{\"level\":1751}\0garbage";
  fire(10087, std::string(text, sizeof text - 1));
  FacebookMgr::GetInstance()->DelObserver(&only);
  EXPECT_EQ(only.heard, (std::vector<std::string>{"NULL"}));
  EXPECT_TRUE(log.has("FacebookMgr: the text of event 10087 holds a NUL; passed on as none"));
}

// Logged out, a tap asks the plug-in for a login; its answer stores the id. Logged in, a tap asks for a logout.
TEST_F(FacebookJni, TheTitlesFacebookButtonLogsInAndOutThroughThePlugin) {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  StartScene* title = showTitle();
  const engine::Vec2 button = title->facebookButton->getPosition();
  testjvm::takePluginCalls();
  tap(button);
  EXPECT_EQ(testjvm::takePluginCalls(), "isLogin()\nlogin(0,null)");
  testjvm::callPlugin("setLogin", "(Z)V", JNI_TRUE);
  fire(0, "success31");
  EXPECT_EQ(store.getString("user-id"), "31");
  EXPECT_EQ(title->facebookButton->normalPicture(), "facebook/logout.png");
  tap(button);
  EXPECT_EQ(testjvm::takePluginCalls(), "isLogin()\nlogout(2)");
  testjvm::callPlugin("setLogin", "(Z)V", JNI_FALSE);
  fire(2, nullptr);
  EXPECT_EQ(title->facebookButton->normalPicture(), "facebook/facebook.png");
  EXPECT_EQ(store.getString("user-id"), "31") << "a logout keeps the last id";
}

// A title shown while the plug-in says a login is active starts with the logged-in look.
TEST_F(FacebookJni, ATitleShownLoggedInStartsWithTheLogoutLook) {
  testjvm::callPlugin("setLogin", "(Z)V", JNI_TRUE);
  StartScene* title = showTitle();
  EXPECT_EQ(title->facebookButton->normalPicture(), "facebook/logout.png");
  EXPECT_EQ(title->facebookButton->getChildrenCount(), 0u);
  EXPECT_EQ(title->facebookButton->getNumberOfRunningActions(), 0u) << "no wobble";
}

}  // namespace
