// The platform glue under the native entries, without a JVM: the start-up with the game's hook, the frame with
// the clock seam, background and foreground, queued input, shutdown and restart, and the log collector.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/glview.h"
#include "engine/log.h"
#include "engine/main_queue.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "LogCapture.h"
#include "log_buffer.h"
#include "platform_glue.h"

namespace {

namespace platform = engine::platform;

// What the recording application saw, in order.
std::vector<std::string> g_events;
// Raised once for each call of engine_app_main. Tests read it to tell a start that was refused
// before the hook ran (count unchanged) from one that reached it.
int g_hookCalls = 0;
// Set to false, it makes the hook return without building an application, which is the only way
// these tests reach that refusal. SetUp puts it back to true.
bool g_hookCreatesApplication = true;

// Writes one word to g_events for each lifecycle call it gets, so a test can compare the whole
// sequence, order and repeats included, with a single list.
class RecordingApp : public engine::Application {
 public:
  // The only trace that the object was deleted. Two stops in a row must still leave a single
  // "exit" in the list.
  ~RecordingApp() override { g_events.push_back("exit"); }
  // Runs inside platform::start, since "launched" is already recorded when start returns. The view
  // must exist by then, because getOpenGLView() is used here without a null check.
  bool applicationDidFinishLaunching() override {
    engine::Director& director = engine::Director::instance();
    // FixedHeight keeps the height of 1280 and derives the width from the screen's shape: a
    // 1080x2400 screen gives 1280 * 1080 / 2400 = 576 points.
    director.getOpenGLView()->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
    engine::Scene* scene = engine::Scene::create();
    auto touches = engine::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [](engine::Touch* touch, engine::Event*) {
      char text[64];
      // Whole numbers keep the text stable against small float errors in the conversion from
      // pixels to points, so tests can compare strings.
      std::snprintf(text, sizeof text, "began %d (%.0f,%.0f)", touch->id(), static_cast<double>(touch->location().x),
                    static_cast<double>(touch->location().y));
      g_events.push_back(text);
      return true;
    };
    // Both listeners are bound to the scene, so the input test runs one frame to get the scene
    // shown before it posts anything.
    director.eventDispatcher().addListenerWithSceneGraphPriority(touches, scene);
    auto keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::KeyCode, engine::Event*) { g_events.push_back("back"); };
    director.eventDispatcher().addListenerWithSceneGraphPriority(keys, scene);
    director.runWithScene(scene);
    g_events.push_back("launched");
    return true;
  }
  void applicationDidEnterBackground() override {
    g_events.push_back("background");
    engine::Director::instance().stopAnimation();
  }
  void applicationWillEnterForeground() override {
    g_events.push_back("foreground");
    engine::Director::instance().startAnimation();
  }
};

}  // namespace

// Stands outside the unnamed namespace because a name in there has internal linkage, and the glue
// could not link to the hook.
extern "C" void engine_app_main(JNIEnv* /*env*/) {
  ++g_hookCalls;
  // The pointer is dropped on purpose: the glue finds the object through the Application base, and
  // platform::stop ends its life, as the recorded "exit" shows.
  if (g_hookCreatesApplication) new RecordingApp();
}

namespace {

class PlatformGlue : public ::testing::Test {
 protected:
  void SetUp() override {
    // The globals outlive each fixture object. Clearing here also drops the "exit" that the
    // previous test's TearDown may have recorded.
    g_events.clear();
    g_hookCalls = 0;
    g_hookCreatesApplication = true;
  }
  void TearDown() override {
    // Stop comes before the director's reset, so the application is gone when the director is
    // cleared. It also runs after tests that never started or have already stopped, which is fine
    // because a stop without a running game does nothing. A game left running would make the next
    // test's start fail.
    platform::stop();
    engine::Director::instance().reset();
  }
  bool loggedSomething(const std::string& part) const { return log_.has(part); }

  // As a member it is built before SetUp and destroyed after TearDown, so it spans the whole test.
  testsupport::LogCapture log_;
};

TEST_F(PlatformGlue, StartRefusesBadSizesAndASecondStart) {
  // Zero and negative sides are tried. The good start further down shows that a refusal leaves
  // nothing behind that blocks it.
  const int sizes[][2] = {{0, 1280}, {720, 0}, {-720, 1280}};
  for (const auto& size : sizes) EXPECT_FALSE(platform::start(nullptr, size[0], size[1]));
  EXPECT_EQ(g_hookCalls, 0);
  EXPECT_TRUE(loggedSomething("bad screen size"));

  ASSERT_TRUE(platform::start(nullptr, 720, 1280));
  EXPECT_TRUE(platform::isStarted());
  EXPECT_EQ(g_events, (std::vector<std::string>{"launched"}));
  EXPECT_FALSE(platform::start(nullptr, 720, 1280));
  // Still 1: the second start is turned away before it reaches the hook, so no second application
  // is built.
  EXPECT_EQ(g_hookCalls, 1);
  EXPECT_TRUE(loggedSomething("already started"));
}

TEST_F(PlatformGlue, AHookThatCreatesNoApplicationStartsNothing) {
  g_hookCreatesApplication = false;
  EXPECT_FALSE(platform::start(nullptr, 720, 1280));
  EXPECT_FALSE(platform::isStarted());
  // The failed start must leave no view in the director.
  EXPECT_EQ(engine::Director::instance().getOpenGLView(), nullptr);
  EXPECT_TRUE(loggedSomething("created no Application"));
}

TEST_F(PlatformGlue, TheViewTakesTheScreenSizeAndTheGamesDesign) {
  struct Case {
    int width, height;
    float designWidth;
  };
  // The expected width is 1280 * width / height: 1080x1920 gives 720, and the taller 1080x2400
  // gives 576.
  for (const Case& c : {Case{720, 1280, 720}, Case{1080, 1920, 720}, Case{1080, 2400, 576}}) {
    ASSERT_TRUE(platform::start(nullptr, c.width, c.height));
    const engine::GLView* view = engine::Director::instance().getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getFrameSize(), engine::Size(static_cast<float>(c.width), static_cast<float>(c.height)));
    EXPECT_EQ(platform::designSize(), engine::Size(c.designWidth, 1280));
    // Needed inside the loop, as the next start would be refused while this one runs. It also
    // takes the design size back to the default Size.
    platform::stop();
    EXPECT_EQ(platform::designSize(), engine::Size());
  }
}

TEST_F(PlatformGlue, LifecycleCallsOutOfOrderAreIgnored) {
  platform::enterBackground();
  platform::enterForeground();
  ASSERT_TRUE(platform::start(nullptr, 720, 1280));
  platform::enterForeground();  // not in the background
  platform::enterBackground();
  platform::enterBackground();  // already there
  EXPECT_TRUE(platform::isInBackground());
  platform::enterForeground();
  platform::enterForeground();
  // Seven calls leave two events: the two before the start and the three repeated or early ones
  // never reach the application.
  EXPECT_EQ(g_events, (std::vector<std::string>{"launched", "background", "foreground"}));
  EXPECT_TRUE(loggedSomething("not started"));
  EXPECT_TRUE(loggedSomething("already in the background"));
}

TEST_F(PlatformGlue, TheClockRunsOnInTheBackgroundWhileTheSceneWaits) {
  engine::clock::set(1000);
  ASSERT_TRUE(platform::start(nullptr, 720, 1280));
  engine::Director& director = engine::Director::instance();
  const double before = director.elapsed();
  // Two half seconds must add up to one whole second on the clock, so fractions may not be lost
  // between frames.
  platform::tick(0.5);
  platform::tick(0.5);
  EXPECT_EQ(engine::clock::now(), 1001);
  EXPECT_DOUBLE_EQ(director.elapsed() - before, 1.0);
  platform::enterBackground();
  for (int i = 0; i < 3; ++i) platform::tick(1.0);
  // Three background seconds move the clock from 1001 to 1004 while the director stays at 1.0.
  EXPECT_EQ(engine::clock::now(), 1004);
  EXPECT_DOUBLE_EQ(director.elapsed() - before, 1.0);
  platform::enterForeground();
  platform::tick(0.25);
  // 1.0 + 0.25: the seconds spent in the background are not caught up on return.
  EXPECT_DOUBLE_EQ(director.elapsed() - before, 1.25);
}

TEST_F(PlatformGlue, BadFrameTimesAreRefused) {
  engine::clock::set(5000);
  ASSERT_TRUE(platform::start(nullptr, 720, 1280));
  const double elapsed = engine::Director::instance().elapsed();
  // NaN fails every ordered comparison, so a plain test for negative values would let it through.
  // Neither the clock nor the director may move for any of the three.
  for (const double dt : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) platform::tick(dt);
  EXPECT_EQ(engine::clock::now(), 5000);
  EXPECT_DOUBLE_EQ(engine::Director::instance().elapsed(), elapsed);
  EXPECT_TRUE(loggedSomething("bad frame time"));
}

TEST_F(PlatformGlue, InputArrivesAtTheNextFrameInDesignPoints) {
  ASSERT_TRUE(platform::start(nullptr, 1080, 1920));
  platform::tick(1.0 / 48);  // the first scene is shown
  // Drops "launched", so the list compared below holds input only.
  g_events.clear();
  platform::postTouch(platform::TouchPhase::Began, 3, 540, 480);
  platform::postBackKey();
  // Posting only queues: nothing reaches the listeners until the next tick, which then delivers in
  // the order of posting.
  EXPECT_TRUE(g_events.empty());
  platform::tick(1.0 / 48);
  // 1.5 pixels a point; the screen's y grows downwards.
  EXPECT_EQ(g_events, (std::vector<std::string>{"began 3 (360,960)", "back"}));
}

TEST_F(PlatformGlue, BadInputIsRefusedBeforeItIsQueued) {
  platform::postTouch(platform::TouchPhase::Began, 0, 10, 10);  // not started
  platform::postBackKey();
  ASSERT_TRUE(platform::start(nullptr, 720, 1280));
  platform::postTouch(platform::TouchPhase::Began, -1, 10, 10);
  platform::postTouch(platform::TouchPhase::Moved, 0, std::nanf(""), 10);
  platform::postTouch(platform::TouchPhase::Ended, 0, 10, std::numeric_limits<float>::infinity());
  // Checked with no tick in between, so an empty queue means the calls were refused when posted
  // and not dropped on delivery.
  EXPECT_EQ(engine::MainQueue::instance().pending(), 0u);
  EXPECT_TRUE(loggedSomething("touch: refused"));
}

TEST_F(PlatformGlue, StopEndsTheGameAndAllowsAnotherStart) {
  ASSERT_TRUE(platform::start(nullptr, 720, 1280));
  platform::tick(1.0 / 48);
  EXPECT_NE(engine::Director::instance().getRunningScene(), nullptr);
  platform::stop();
  EXPECT_FALSE(platform::isStarted());
  EXPECT_EQ(engine::Application::instance(), nullptr);
  EXPECT_EQ(engine::Director::instance().getRunningScene(), nullptr);
  EXPECT_EQ(platform::dump(), "");
  platform::stop();  // a second stop does nothing
  EXPECT_EQ(g_events, (std::vector<std::string>{"launched", "exit"}));
  ASSERT_TRUE(platform::start(nullptr, 720, 1280));
  // The restart goes through the hook again and gets a new application, as the first one was
  // destroyed by stop.
  EXPECT_EQ(g_hookCalls, 2);
}

TEST(PlatformLogBuffer, KeepsTheLatestLinesAndCountsTheDropped) {
  platform::LogBuffer buffer(3);
  buffer.setEcho(false);
  EXPECT_EQ(buffer.take(), "");
  buffer.append("", "one");
  buffer.append("main", "two");
  // An empty tag adds no prefix, while "main" is put before its line with a colon. Taking the text
  // also empties the buffer, as the next line checks.
  EXPECT_EQ(buffer.take(), "one\nmain: two\n");
  EXPECT_EQ(buffer.take(), "");
  for (const char* line : {"a", "b", "c", "d", "e"}) buffer.append("", line);
  // Five lines in a buffer of three: "a" and "b" give way, so the notice counts 2 and stands
  // before the lines that were kept.
  EXPECT_EQ(buffer.take(), "(2 earlier log lines dropped)\nc\nd\ne\n");
  buffer.append("", "f");
  // No notice this time: the earlier take also set the dropped count back to zero.
  EXPECT_EQ(buffer.take(), "f\n");
}

}  // namespace
