// The popup base on the engine stand-in, with the recording SDK class in a real JVM for its requests: the layout
// and its fit on a narrow window, the closing range and its "close" step, the place under the parent, the buttons'
// feedback and act through the real touch dispatch and their end at the first settling action, one video or
// purchase at a time with its answer taken once (a paid purchase credited even after the popup has gone), the
// back key, and the video observer that goes with the popup.
#include "AppWorld.h"
#include "ClickSounds.h"
#include "JavaVm.h"
#include "LogCapture.h"
#include "app/BaseLayer.h"
#include "app/MyUtils.h"
#include "app/SDKUtil.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/files.h"
#include "engine/glview.h"
#include "engine/layout.h"
#include "engine/notification.h"
#include "engine/scene.h"
#include "engine/widgets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Phase = engine::EventDispatcher::TouchPhase;

constexpr const char* kLayout = "csb/base_test_popup.csb";
// A 600 x 300 panel with two buttons (240 x 90 pictures of the sample assets), and a timeline of 60 frames (1 s)
// whose last frames fade the panel.
constexpr const char* kLayoutText = R"({
  "root": {"type": "Node", "name": "popup_root", "size": [600, 300], "anchor": [0.5, 0.5], "children": [
    {"type": "Button", "name": "okButton", "position": [150, 60], "picture": "version/claim.png", "touchEnabled": true},
    {"type": "Button", "name": "closeButton", "position": [450, 60], "picture": "version/claim.png", "touchEnabled": true}
  ]},
  "timeline": {"duration": 60, "tracks": [
    {"node": "popup_root", "property": "opacity", "keys": [[0, 255], [40, 255], [60, 0]]}
  ]}
})";

// The smallest popup: the base and nothing of its own; counts the live ones.
class TestPopup : public BaseLayer {
 public:
  static TestPopup* create() { return engine::createWith<TestPopup>(); }
  TestPopup() { ++alive; }
  ~TestPopup() override { --alive; }
  engine::ui::Widget* button(const char* name) const {
    return dynamic_cast<engine::ui::Widget*>(rootNode != nullptr ? rootNode->getChildByName(name) : nullptr);
  }
  static int alive;
};
int TestPopup::alive = 0;

engine::EventDispatcher& events() { return engine::Director::instance().eventDispatcher(); }

class PopupBase : public AppWorld {
 protected:
  void SetUp() override {
    AppWorld::SetUp();
    ASSERT_NE(testjvm::env(), nullptr);
    std::filesystem::create_directories(save.path() + "csb");
    save.write(kLayout, kLayoutText);
    std::vector<std::string> paths = engine::FileUtils::instance().searchPaths();
    paths.insert(paths.begin(), save.path());
    engine::FileUtils::instance().setSearchPaths(paths);
    engine::LayoutLoader::clearCache();
    testjvm::takeCalls();
    TestPopup::alive = 0;
  }
  void TearDown() override {
    engine::LayoutLoader::clearCache();
    AppWorld::TearDown();
  }

  static engine::Scene* scene() { return engine::Director::instance().getRunningScene(); }
  // A popup with the test layout on the running scene.
  static TestPopup* open(BaseLayer::Fit fit = BaseLayer::Fit::Scaled) {
    TestPopup* popup = TestPopup::create();
    EXPECT_NE(popup, nullptr);
    EXPECT_TRUE(popup->loadLayout(kLayout, fit));
    EXPECT_TRUE(popup->openOn(scene(), 500, 10000));
    return popup;
  }
  static engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }
  // A finger down on `node`'s centre, then up at `upAt` (its centre when null), one frame after each.
  static void tap(const engine::Node* node, const engine::Vec2* upAt = nullptr) {
    const engine::Vec2 at = centreOf(node);
    events().dispatchTouch(Phase::Began, 0, at);
    engine::Director::instance().step(1.0 / 48);
    events().dispatchTouch(Phase::Ended, 0, upAt != nullptr ? *upAt : at);
    engine::Director::instance().step(1.0 / 48);
  }
  static int clicks() { return testsupport::takeClicks(); }
  // Java answers; one frame delivers the answer on the main thread.
  static void answerVideo(int result) {
    testjvm::answerVideo(result);
    engine::Director::instance().step(0);
  }
  static void answerBuy(int result, int product) {
    testjvm::answerBuy(result, product);
    engine::Director::instance().step(0);
  }
  // Removes the popup and lets the frame's pool go, so that nothing holds it any more.
  static void destroy(BaseLayer* popup) {
    popup->removeFromParent();
    engine::Director::instance().step(0);
  }
};

TEST_F(PopupBase, ALayoutLoadsAtTheWindowCentreAndAMissingOneIsRefused) {
  testsupport::LogCapture log;
  TestPopup* missing = TestPopup::create();
  scene()->addChild(missing);
  EXPECT_FALSE(missing->loadLayout("csb/no_such_popup.csb", BaseLayer::Fit::PopIn));
  EXPECT_TRUE(log.has("popup: no layout \"csb/no_such_popup.csb\""));
  EXPECT_EQ(missing->rootNode, nullptr);
  EXPECT_EQ(missing->timeline, nullptr);
  missing->playRange(0, 10);  // nothing to play: no fault
  int closed = 0;
  missing->playClosing(0, 10, [&closed] { ++closed; });
  EXPECT_EQ(closed, 1) << "without a layout the closing step runs at once";

  TestPopup* popup = open();
  ASSERT_NE(popup->rootNode, nullptr);
  ASSERT_NE(popup->timeline, nullptr);
  EXPECT_EQ(popup->rootNode->getParent(), popup);
  EXPECT_EQ(popup->rootNode->getPosition(), engine::Vec2(360, 640));
  EXPECT_EQ(popup->timeline->getTarget(), popup->rootNode);
  EXPECT_NE(popup->button("okButton"), nullptr);
}

// On a window narrower than 720 the layout takes the width factor: through the pop-in, or at once.
TEST_F(PopupBase, ALayoutFitsANarrowWindowThroughThePopInOrAtOnce) {
  engine::GLView* view = engine::Director::instance().getOpenGLView();
  view->setFrameSize(540, 1280);
  view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
  ASSERT_FLOAT_EQ(MyUtils::widthFactor(), 0.75f);
  struct Case {
    BaseLayer::Fit fit;
    float scaleAtOnce;
    int opacityAtOnce;
  };
  const Case cases[] = {{BaseLayer::Fit::PopIn, 0.5f, 0}, {BaseLayer::Fit::Scaled, 0.75f, 255}};
  for (const Case& c : cases) {
    TestPopup* popup = open(c.fit);
    ASSERT_NE(popup->rootNode, nullptr);
    EXPECT_EQ(popup->rootNode->getPosition(), engine::Vec2(270, 640));
    EXPECT_FLOAT_EQ(popup->rootNode->getScale(), c.scaleAtOnce);
    EXPECT_EQ(popup->rootNode->getOpacity(), c.opacityAtOnce);
    play(0.5);
    EXPECT_FLOAT_EQ(popup->rootNode->getScale(), 0.75f);
    EXPECT_EQ(popup->rootNode->getOpacity(), 255);
    destroy(popup);
  }
}

TEST_F(PopupBase, TheClosingRangeRunsItsStepOnItsLastFrameUnderClose) {
  // By default the step removes the popup, on frame 50 of the range 30..50 (20 frames: a third of a second).
  TestPopup* popup = open();
  popup->playRange(0, 20);
  play(0.5);
  EXPECT_EQ(popup->timeline->getCurrentFrame(), 20);
  popup->playClosing(30, 50);
  play(0.3);
  EXPECT_EQ(popup->getParent(), scene());
  play(0.1);
  EXPECT_EQ(TestPopup::alive, 0) << "removed, and nothing else held it";

  // A step of the caller's runs instead; the popup stays.
  popup = open();
  int closed = 0;
  popup->playClosing(40, 60, [&closed] { ++closed; });
  play(0.5);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(popup->getParent(), scene());

  // The step is registered under "close": taking that key off the frame takes the step away.
  popup->playClosing(30, 50);
  popup->timeline->removeFrameEndCallFunc(50, "close");
  play(0.5);
  EXPECT_EQ(popup->getParent(), scene());
}

TEST_F(PopupBase, APopupOpensOnItsParentWithZAndTagAndNotOnNull) {
  testsupport::LogCapture log;
  engine::RefPtr<TestPopup> popup(TestPopup::create());
  EXPECT_FALSE(popup->openOn(nullptr, 500, 10000));
  EXPECT_TRUE(log.has("popup: no parent to open on"));
  EXPECT_EQ(popup->getParent(), nullptr);
  ASSERT_TRUE(popup->openOn(scene(), 500, 10000));
  EXPECT_EQ(scene()->getChildByTag(10000), popup.get());
  EXPECT_EQ(popup->getLocalZOrder(), 500);
  EXPECT_EQ(popup->dimLayer->getParent(), popup.get());
}

// Each feedback kind gives its held look while the finger is down; the act runs once when the finger comes up on
// the button (with the click), never when it comes up elsewhere.
TEST_F(PopupBase, AButtonGivesItsFeedbackAndActsWhenATouchEndsOnIt) {
  struct Case {
    const char* what;
    BaseLayer::Feedback feedback;
    float heldScale;  // once the held pulse has ended
    int heldOpacity;
  };
  const Case cases[] = {
      {"popup", BaseLayer::Feedback::Popup, 0.8f, 255},
      {"popup alt", BaseLayer::Feedback::Popup2, 1.08f, 255},
      {"plain", BaseLayer::Feedback::Plain, 0.85f, 255},
      {"plain alt", BaseLayer::Feedback::Plain2, 1.0f, 230},
  };
  for (const Case& c : cases) {
    TestPopup* popup = open();
    engine::ui::Widget* ok = popup->button("okButton");
    ASSERT_NE(ok, nullptr);
    int acts = 0;
    popup->onTap(ok, c.feedback, [&acts] { ++acts; });
    clicks();

    events().dispatchTouch(Phase::Began, 0, centreOf(ok));
    play(0.5);
    EXPECT_FLOAT_EQ(ok->getScale(), c.heldScale) << c.what;
    EXPECT_EQ(ok->getOpacity(), c.heldOpacity) << c.what;
    EXPECT_NE(ok->getColor().r + ok->getColor().g, 510) << c.what << ": tinted while held";
    EXPECT_EQ(acts, 0) << c.what;
    events().dispatchTouch(Phase::Ended, 0, centreOf(ok));
    engine::Director::instance().step(0);
    EXPECT_EQ(acts, 1) << c.what;
    EXPECT_EQ(clicks(), 1) << c.what;
    EXPECT_FLOAT_EQ(ok->getScale(), 1.0f) << c.what;

    // Up away from the button: cancelled, no act, no click.
    const engine::Vec2 away(20, 20);
    tap(ok, &away);
    EXPECT_EQ(acts, 1) << c.what;
    EXPECT_EQ(clicks(), 0) << c.what;
    destroy(popup);
  }
  // A null button is ignored.
  TestPopup* popup = open();
  popup->onTap(nullptr, BaseLayer::Feedback::Popup, [] { ADD_FAILURE() << "a null button acted"; });
}

TEST_F(PopupBase, TheFirstSettlingActionSwitchesEveryButtonOff) {
  TestPopup* popup = open();
  std::vector<std::string> acted;
  // The first button's act settles the popup, as leaving or collecting does.
  popup->onTap(popup->button("okButton"), BaseLayer::Feedback::Popup, [popup, &acted] {
    if (popup->settle()) acted.push_back("ok");
  });
  popup->onTap(popup->button("closeButton"), BaseLayer::Feedback::Plain, [popup, &acted] {
    if (popup->settle()) acted.push_back("close");
  });
  EXPECT_FALSE(popup->isSettled());
  tap(popup->button("okButton"));
  EXPECT_TRUE(popup->isSettled());
  EXPECT_FALSE(popup->button("okButton")->isTouchEnabled());
  EXPECT_FALSE(popup->button("closeButton")->isTouchEnabled());
  tap(popup->button("closeButton"));
  tap(popup->button("okButton"));
  EXPECT_EQ(acted, std::vector<std::string>{"ok"});
  EXPECT_FALSE(popup->settle()) << "settled once only";
}

// One video at a time: a second ask waits for the answer or for the end of the bridge's 3 s overlay. The answer is
// taken once, for the popup's own type and latest request, and never once the popup has settled.
TEST_F(PopupBase, AVideoIsAskedOneAtATimeAndItsAnswerTakenOnce) {
  TestPopup* popup = open();
  std::vector<bool> taken;
  popup->observeVideo([popup, &taken](engine::Ref*) {
    taken.push_back(popup->takeVideoAnswer(videoLifeBonus));  // another placement's answer: not this one
    taken.push_back(popup->takeVideoAnswer(videoSpin));
    taken.push_back(popup->takeVideoAnswer(videoSpin));  // the same answer again
  });
  testsupport::LogCapture log;
  ASSERT_TRUE(popup->askVideo(videoSpin));
  EXPECT_EQ(testjvm::takeCalls(), "showVideo(" + std::to_string(videoSpin) + ")");
  EXPECT_TRUE(popup->requestWaiting());
  EXPECT_FALSE(popup->askVideo(videoSpin));
  EXPECT_TRUE(log.has("popup: video refused: a request waits for its answer"));
  EXPECT_FALSE(popup->askPurchase(5, nullptr, nullptr)) << "nor a purchase meanwhile";
  EXPECT_EQ(testjvm::takeCalls(), "");

  answerVideo(1);
  EXPECT_EQ(taken, (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(popup->requestWaiting());
  EXPECT_FALSE(popup->takeVideoAnswer(videoSpin)) << "taken once";

  // A failed answer posts nothing and leaves the offer usable.
  taken.clear();
  ASSERT_TRUE(popup->askVideo(videoSpin));
  answerVideo(0);
  EXPECT_TRUE(taken.empty());
  EXPECT_FALSE(popup->requestWaiting());

  // No answer at all: after the overlay's 3 s the popup may ask again, and a late answer still counts once.
  ASSERT_TRUE(popup->askVideo(videoSpin));
  play(2.9);
  EXPECT_FALSE(popup->askVideo(videoSpin));
  play(0.2);
  EXPECT_FALSE(popup->requestWaiting());
  ASSERT_TRUE(popup->askVideo(videoSpin));
  answerVideo(1);
  EXPECT_EQ(taken, (std::vector<bool>{false, true, false}));
}

TEST_F(PopupBase, AVideoAnswerBelongsToTheLatestRequestAndNotToASettledPopup) {
  TestPopup* first = open();
  TestPopup* second = open();
  std::vector<std::string> granted;
  first->observeVideo([first, &granted](engine::Ref*) {
    if (first->takeVideoAnswer(videoSpin)) granted.push_back("first");
  });
  second->observeVideo([second, &granted](engine::Ref*) {
    if (second->takeVideoAnswer(videoSpin)) granted.push_back("second");
  });
  // The second popup asks after the first: the answer is the second's request's.
  ASSERT_TRUE(first->askVideo(videoSpin));
  ASSERT_TRUE(second->askVideo(videoSpin));
  answerVideo(1);
  EXPECT_EQ(granted, std::vector<std::string>{"second"});

  // A popup that settled (left, started a level, began collecting) before its answer grants nothing.
  granted.clear();
  ASSERT_TRUE(first->askVideo(videoSpin));
  EXPECT_TRUE(first->settle());
  EXPECT_FALSE(first->requestWaiting()) << "the request is dropped";
  answerVideo(1);
  EXPECT_TRUE(granted.empty());
  EXPECT_FALSE(first->askVideo(videoSpin)) << "a settled popup asks for nothing";
}

// A paid purchase is credited once whatever became of the popup; the popup's follow-up only while it still waits.
TEST_F(PopupBase, APaidPurchaseIsCreditedOnceAndFollowedUpOnlyByAWaitingPopup) {
  enum class Then { Nothing, Settle, Destroy };
  struct Case {
    const char* what;
    Then then;
    int followUps;
  };
  const Case cases[] = {
      {"waiting", Then::Nothing, 1},
      {"settled", Then::Settle, 0},
      {"destroyed", Then::Destroy, 0},
  };
  for (const Case& c : cases) {
    TestPopup* popup = open();
    std::vector<int> credited;
    std::vector<int> followedUp;
    testsupport::LogCapture log;
    ASSERT_TRUE(popup->askPurchase(
        7, [&credited](int product) { credited.push_back(product); },
        [&followedUp](int product) { followedUp.push_back(product); }))
        << c.what;
    EXPECT_EQ(testjvm::takeCalls(), "buyGoods(7)") << c.what;
    EXPECT_FALSE(popup->askVideo(videoSpin)) << c.what << ": one request at a time";
    if (c.then == Then::Settle) popup->settle();
    if (c.then == Then::Destroy) {
      destroy(popup);
      ASSERT_EQ(TestPopup::alive, 0) << c.what;
    }
    answerBuy(1, 7);
    EXPECT_EQ(credited, std::vector<int>{7}) << c.what;
    EXPECT_EQ(static_cast<int>(followedUp.size()), c.followUps) << c.what;
    if (c.then == Then::Destroy) {
      EXPECT_TRUE(log.has("popup: product 7 credited; its popup has gone")) << c.what;
    }
    if (c.then == Then::Settle) {
      EXPECT_TRUE(log.has("popup: product 7 credited; the popup no longer waits for it")) << c.what;
    }

    // A second answer of the same purchase: nothing more.
    answerBuy(1, 7);
    EXPECT_EQ(credited.size(), 1u) << c.what;
    EXPECT_EQ(static_cast<int>(followedUp.size()), c.followUps) << c.what;
    if (c.then != Then::Destroy) destroy(popup);
  }
}

TEST_F(PopupBase, AFailedPurchaseCallsNothingAndThePopupMayAskAgain) {
  TestPopup* popup = open();
  int credits = 0;
  int followUps = 0;
  auto credit = [&credits](int) { ++credits; };
  auto followUp = [&followUps](int) { ++followUps; };
  ASSERT_TRUE(popup->askPurchase(12, credit, followUp));
  answerBuy(0, 12);
  EXPECT_EQ(credits, 0);
  EXPECT_EQ(followUps, 0);
  EXPECT_FALSE(popup->requestWaiting());
  ASSERT_TRUE(popup->askPurchase(12, credit, followUp));
  answerBuy(1, 12);
  EXPECT_EQ(credits, 1);
  EXPECT_EQ(followUps, 1);
}

TEST_F(PopupBase, TheBackKeyRemovesAndSettlesThePopup) {
  engine::RefPtr<TestPopup> popup(open());
  int acts = 0;
  popup->onTap(popup->button("okButton"), BaseLayer::Feedback::Popup, [&acts] { ++acts; });
  popup->closeByBackKey();
  EXPECT_EQ(popup->getParent(), nullptr);
  EXPECT_TRUE(popup->isSettled());
  EXPECT_FALSE(popup->button("okButton")->isTouchEnabled());
  EXPECT_FALSE(popup->askVideo(videoSpin));
}

// The "VideoCallback" observer goes with the popup: a post after it has gone reaches nothing freed.
TEST_F(PopupBase, TheVideoObserverGoesWithThePopup) {
  auto heard = std::make_shared<int>(0);
  TestPopup* popup = open();
  popup->observeVideo([heard](engine::Ref*) { ++*heard; });
  engine::NotificationCenter::instance().post("VideoCallback");
  EXPECT_EQ(*heard, 1);
  destroy(popup);
  ASSERT_EQ(TestPopup::alive, 0);
  engine::NotificationCenter::instance().post("VideoCallback");
  EXPECT_EQ(*heard, 1);

  // A video asked for by a popup that has gone: its answer finds no observer and no popup.
  popup = open();
  popup->observeVideo([heard](engine::Ref*) { ++*heard; });
  ASSERT_TRUE(popup->askVideo(videoSpin));
  destroy(popup);
  answerVideo(1);
  EXPECT_EQ(*heard, 1);
}

}  // namespace
