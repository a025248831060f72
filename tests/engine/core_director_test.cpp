// The director and the frame: the order of a frame's steps and of work within a step, scene replacement, the
// stopped loop, advancing until idle, the main-thread queue, the view's policy, the application base, the
// dump, and live counts back to zero after teardown.
#include "engine/director.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core_test_support.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/application.h"
#include "engine/dump.h"
#include "engine/main_queue.h"

namespace {

using coretest::CoreTest;
using coretest::kFrame;
using namespace engine;

class TracingScene : public Scene {
 public:
  static TracingScene* create(std::string* trace, const std::string& name) {
    TracingScene* scene = createWith<TracingScene>();
    scene->trace_ = trace;
    scene->setName(name);
    return scene;
  }
  void onEnter() override {
    *trace_ += "enter:" + getName() + " ";
    Scene::onEnter();
  }
  void onExit() override {
    *trace_ += "exit:" + getName() + " ";
    Scene::onExit();
  }

 private:
  std::string* trace_ = nullptr;
};

class DirectorTest : public CoreTest {
 protected:
  // Outlives the scenes that write to it: they exit during teardown.
  std::string trace;
};

TEST_F(DirectorTest, FrameRunsQueueSceneTimersActionsPoolInThatOrder) {
  Node* node = addNode();
  // Registered in the reverse of the frame's order, so only the frame can put them right.
  node->runAction(Sequence::create(CallFunc::create([&] { trace += "action1 "; }),
                                   CallFunc::create([&] { trace += "action2 "; })));
  node->schedule([&](float) { trace += "timer1 "; }, "t1");
  Node* second = addNode();
  second->schedule([&](float) { trace += "timer2 "; }, "t2");
  second->runAction(CallFunc::create([&] { trace += "action3 "; }));
  director().replaceScene(TracingScene::create(&trace, "next"));
  MainQueue::instance().post([&] { trace += "queue1 "; });
  MainQueue::instance().post([&] { trace += "queue2 "; });
  frame();
  EXPECT_EQ(trace, "queue1 queue2 enter:next ");
  // The old scene's nodes were cleaned up: their timers and actions never ran.
  trace.clear();
  frame();
  EXPECT_EQ(trace, "");
}

TEST_F(DirectorTest, WithinAFrameTimersRunBeforeActionsAndWorkAddedLaterWaits) {
  Node* node = addNode();
  node->schedule(
      [&](float) {
        trace += "timer ";
        // Started by a timer in this frame: its first step has no time passed, instant parts run now.
        node->runAction(Sequence::create(CallFunc::create([&] { trace += "fromTimer "; }), DelayTime::create(kFrame),
                                         CallFunc::create([&] { trace += "oneFrameLater "; })));
      },
      "t", 0, 0, 0);
  node->runAction(CallFunc::create([&] {
    trace += "action ";
    // A timer scheduled from an action counts from the next frame.
    node->scheduleOnce([&](float) { trace += "late "; }, 0, "late");
  }));
  frame();
  EXPECT_EQ(trace, "timer action fromTimer ");
  trace.clear();
  frame();
  EXPECT_EQ(trace, "late oneFrameLater ");
}

TEST_F(DirectorTest, PoolIsReleasedAfterTheActionsOfTheFrame) {
  // Something made by a timer and not retained is still there for the frame's actions, and gone after it.
  Node* node = addNode();
  Node* made = nullptr;
  size_t childrenSeen = 99;
  node->scheduleOnce([&](float) { made = Node::create(); }, 0, "make");
  node->runAction(Sequence::create(DelayTime::create(kFrame), CallFunc::create([&] {
    made->addChild(Node::create());  // would be a freed node if the pool ran before the actions
    childrenSeen = made->getChildrenCount();
  })));
  const int before = Node::liveCount();
  frame();
  EXPECT_EQ(childrenSeen, 1u);
  EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(DirectorTest, ActionsRunInStartOrderAcrossNodes) {
  // Two chains due on the same frame: the one started first acts first, whichever node it runs on.
  Node* a = addNode();
  Node* b = addNode();
  auto note = [this](const char* what) { return CallFunc::create([this, what] { trace += what; }); };
  b->runAction(Sequence::create(DelayTime::create(0.5f), note("b1 ")));
  a->runAction(Sequence::create(DelayTime::create(0.5f), note("a1 ")));
  b->runAction(Sequence::create(DelayTime::create(0.5f), note("b2 ")));
  frames(24);
  EXPECT_EQ(trace, "b1 a1 b2 ");
}

TEST_F(DirectorTest, TwoReplacementsInOneFrameLastWinsOtherReleased) {
  TracingScene* loser = TracingScene::create(&trace, "loser");
  loser->retain();
  director().replaceScene(loser);
  director().replaceScene(TracingScene::create(&trace, "winner"));
  EXPECT_EQ(loser->referenceCount(), 2u);  // ours and the pool's: the director let go
  frame();
  EXPECT_EQ(trace, "enter:winner ");
  EXPECT_EQ(director().getRunningScene()->getName(), "winner");
  EXPECT_EQ(loser->referenceCount(), 1u);
  loser->release();
  trace.clear();
  director().replaceScene(TracingScene::create(&trace, "third"));
  frame();
  EXPECT_EQ(trace, "exit:winner enter:third ");
}

TEST_F(DirectorTest, StoppedLoopStillRunsTheQueueButNothingTimed) {
  Node* node = addNode();
  node->runAction(MoveBy::create(1, {48, 0}));
  int queued = 0;
  director().stopAnimation();
  MainQueue::instance().post([&] { ++queued; });
  director().replaceScene(Scene::create());
  director().advance(5);
  EXPECT_EQ(queued, 1);
  EXPECT_EQ(node->getPositionX(), 0.0f);
  EXPECT_EQ(director().getRunningScene(), scene_);
  EXPECT_TRUE(director().hasPendingScene());
  director().startAnimation();
  frame();
  EXPECT_FALSE(director().hasPendingScene());
}

TEST_F(DirectorTest, AdvanceAndRunUntilIdle) {
  Node* node = addNode();
  node->runAction(Sequence::create(DelayTime::create(1.5f), MoveTo::create(0.5f, {9, 9})));
  node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
  director().scheduler().scheduleGlobal([](float) {}, "playTime", 1);
  const double start = director().elapsed();
  director().advance(1);
  EXPECT_NEAR(director().elapsed() - start, 1.0, 1e-9);
  EXPECT_FALSE(director().isIdle());
  EXPECT_FALSE(director().runUntilIdle(0.5));
  EXPECT_TRUE(director().runUntilIdle(5));
  EXPECT_EQ(node->getPosition(), Vec2(9, 9));
  EXPECT_NEAR(director().elapsed() - start, 2.0, kFrame + 1e-9);
  // Work owed outside actions and timers keeps the game busy until it is done.
  int owed = 3;
  director().scheduler().scheduleGlobal([&owed](float) { owed = owed > 0 ? owed - 1 : 0; }, "answers", 0);
  director().setBusyCheck("answers", [&owed] { return owed > 0; });
  EXPECT_FALSE(director().isIdle());
  EXPECT_TRUE(director().runUntilIdle(1));
  EXPECT_EQ(owed, 0);
  director().removeBusyCheck("answers");
}

TEST_F(DirectorTest, MainQueueTakesPostsFromOtherThreads) {
  std::vector<int> seen;
  std::thread worker([] {
    for (int i = 0; i < 100; ++i) MainQueue::instance().post([] {});
  });
  worker.join();
  MainQueue::instance().post([&] {
    seen.push_back(1);
    // Posted while draining: waits for the next frame.
    MainQueue::instance().post([&] { seen.push_back(2); });
  });
  frame();
  EXPECT_EQ(seen, std::vector<int>{1});
  frame();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(MainQueue::instance().pending(), 0u);
}

TEST_F(DirectorTest, FixedHeightPolicyDerivesTheWidth) {
  struct Case {
    float frameW, frameH;
    float visibleW;
  };
  const Case cases[] = {{720, 1280, 720}, {1080, 2400, 576}, {1080, 1920, 720}, {1536, 2048, 960}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frameW);
    GLView* view = GLView::create("plimsy");
    view->setFrameSize(c.frameW, c.frameH);
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::FixedHeight);
    director().setOpenGLView(view);
    EXPECT_FLOAT_EQ(director().getVisibleSize().width, c.visibleW);
    EXPECT_FLOAT_EQ(director().getVisibleSize().height, 1280);
    EXPECT_EQ(director().getWinSize(), director().getVisibleSize());
    EXPECT_EQ(director().getVisibleOrigin(), Vec2::ZERO);
    // The screen's bottom-left corner is the design origin; its top-right the design's far corner.
    EXPECT_EQ(view->screenToDesign({0, c.frameH}), Vec2(0, 0));
    const Vec2 far = view->screenToDesign({c.frameW, 0});
    EXPECT_FLOAT_EQ(far.x, c.visibleW);
    EXPECT_FLOAT_EQ(far.y, 1280);
  }
}

class TestApp : public Application {
 public:
  explicit TestApp(std::string* trace) : trace_(trace) {}
  void initGLContextAttrs() override {
    GLContextAttrs attrs;
    attrs.multisamplingCount = 0;
    attrs.depthBits = 24;
    setGLContextAttrs(attrs);
    *trace_ += "attrs ";
  }
  bool applicationDidFinishLaunching() override {
    *trace_ += "launched ";
    return true;
  }
  void applicationDidEnterBackground() override { *trace_ += "background "; }

 private:
  std::string* trace_;
};

TEST_F(DirectorTest, ApplicationIsTheOneInstanceWhileAlive) {
  EXPECT_EQ(Application::instance(), nullptr);
  {
    TestApp app(&trace);
    EXPECT_EQ(Application::instance(), &app);
    EXPECT_TRUE(app.run());
    Application::instance()->applicationDidEnterBackground();
    EXPECT_EQ(Application::getGLContextAttrs().depthBits, 24);
  }
  EXPECT_EQ(Application::instance(), nullptr);
  EXPECT_EQ(trace, "attrs launched background ");
}

class Label : public Node {
 public:
  static Label* create(const std::string& text) {
    Label* label = createWith<Label>();
    label->text_ = text;
    return label;
  }
  std::string typeName() const override { return "Label"; }
  void describe(DumpLine& line) const override { line.add("text", text_); }

 private:
  std::string text_;
};

TEST_F(DirectorTest, DumpShowsOneLineANodeIndentedWithOwnFieldsAndActions) {
  scene_->setName("level");
  Node* board = addNode(nullptr, 1);
  board->setName("board");
  board->setTag(800);
  board->setPosition(10.5f, 20);
  board->setContentSize({100, 50});
  Label* score = Label::create("1200");
  score->setPosition(1, 2);
  score->setOpacity(128);
  board->addChild(score, -1);
  board->runAction(MoveBy::create(1, {1, 0}));
  board->runAction(FadeOut::create(2));
  const std::string expected =
      "Scene name=\"level\" tag=-1 z=0 pos=(0,0) world=(0,0) size=(720,1280) visible=1 opacity=255\n"
      "  Node name=\"board\" tag=800 z=1 pos=(10.5,20) world=(10.5,20) size=(100,50) visible=1 opacity=255 "
      "actions=2[MoveBy,FadeOut]\n"
      "    Label name=\"\" tag=-1 z=-1 pos=(1,2) world=(11.5,22) size=(0,0) visible=1 opacity=128 text=\"1200\"\n";
  EXPECT_EQ(director().dumpRunningScene(), expected);
  DumpLine line;
  line.add("text", std::string("two\nlines \"quoted\""));
  EXPECT_EQ(line.text(), " text=\"two\\nlines \\\"quoted\\\"\"");
  EXPECT_EQ(formatNumber(-0.004), "0");
  EXPECT_EQ(formatNumber(1.0 / 3), "0.33");
}

TEST_F(DirectorTest, TeardownLeavesNoNodesOrActions) {
  for (int i = 0; i < 50; ++i) {
    Node* node = addNode();
    node->addChild(Node::create());
    node->runAction(RepeatForever::create(MoveBy::create(1, {1, 1})));
    node->schedule([](float) {}, "t", 0.5f);
  }
  frames(3);
  EXPECT_EQ(Node::liveCount(), 101);
  director().replaceScene(Scene::create());
  frame();
  EXPECT_EQ(Node::liveCount(), 1);
  EXPECT_EQ(Action::liveCount(), 0);
}

}  // namespace
