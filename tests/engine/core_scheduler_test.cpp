// Timers on virtual time: once a frame at most, the remainder rule, repeat counts and delays, replacement on
// reschedule, timers on objects outside any scene, the global list, and no time while the loop is stopped.
#include "engine/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_test_support.h"

namespace {

using coretest::CoreTest;
using coretest::kFrame;
using engine::Node;

using SchedulerTest = CoreTest;

// A bare Ref rather than a Node, so its timers depend on no scene.
class Service : public engine::Ref {
 public:
  bool init() { return true; }
};

TEST_F(SchedulerTest, FiresAtMostOnceAFrameAndDropsWholeSurplusIntervals) {
  Node* node = addNode();
  std::vector<float> dts;
  node->schedule([&](float dt) { dts.push_back(dt); }, "tick", 0.1f);
  // One long frame covers two and a half intervals: one fire with the whole time, half an interval carried.
  director().step(0.25);
  ASSERT_EQ(dts.size(), 1u);
  EXPECT_FLOAT_EQ(dts[0], 0.25f);
  director().step(0.04);
  EXPECT_EQ(dts.size(), 1u);
  // The carried 0.05 s plus 0.04 s stays short of the interval; this last 0.01 s brings it to 0.1
  // s and the timer fires.
  director().step(0.01);
  ASSERT_EQ(dts.size(), 2u);
  EXPECT_NEAR(dts[1], 0.1f, 1e-6);
}

TEST_F(SchedulerTest, RepeatCountsDelaysAndTheFirstFrame) {
  struct Case {
    const char* what;
    float interval;
    unsigned repeat;
    float delay;
    int framesRun;
    int expectedFires;
  };
  // The repeat count comes on top of the first fire, so repeat 2 means three fires. A delay
  // replaces the first interval: with 1 s and then 0.5 s, two seconds hold fires at 1, 1.5 and 2.
  // A delay of 0.25 s is 12 frames, so 11 frames give none.
  const Case cases[] = {
      {"every frame", 0, engine::kRepeatForever, 0, 10, 10},
      {"once a second on 1/48 frames", 1, engine::kRepeatForever, 0, 48 * 3, 3},
      {"one second less a frame", 1, engine::kRepeatForever, 0, 47, 0},
      {"repeat 2 fires three times", 0.5f, 2, 0, 48 * 5, 3},
      {"delay then every half second", 0.5f, engine::kRepeatForever, 1, 48 * 2, 3},
      {"once after a delay", 0, 0, 0.25f, 48, 1},
      {"once after a delay, not before", 0, 0, 0.25f, 11, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node* node = addNode();
    int fires = 0;
    node->schedule([&](float) { ++fires; }, "t", c.interval, c.repeat, c.delay);
    frames(c.framesRun);
    EXPECT_EQ(fires, c.expectedFires);
    // The callback refers to this row's fires, which ends with the loop body, so the timer must go
    // before the next row runs.
    node->removeFromParent();
  }
}

TEST_F(SchedulerTest, ReschedulingReplacesInsteadOfAdding) {
  Node* node = addNode();
  std::string trace;
  node->schedule([&](float) { trace += "a"; }, "hint", 0.5f);
  frames(12);
  // The first timer is 12 frames into its 24. The new one needs a full 24 from here, so after 23
  // frames neither has fired; a surviving old timer would have fired at the twelfth.
  node->schedule([&](float) { trace += "b"; }, "hint", 0.5f);  // restarts the count
  frames(23);
  EXPECT_EQ(trace, "");
  frame();
  EXPECT_EQ(trace, "b");
  node->unschedule("hint");
  EXPECT_FALSE(node->isScheduled("hint"));
  frames(48);
  EXPECT_EQ(trace, "b");
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleOrRescheduleThemselves) {
  Node* node = addNode();
  int chained = 0;
  int selfStopping = 0;
  // A named std::function captured by reference, so that the callback can pass itself on. It has
  // to outlive every timer made from it.
  std::function<void(float)> again = [&](float) {
    ++chained;
    // The key is the one now firing, so the scheduler must not drop this new entry when it
    // finishes the old one. The first call and two reschedules make three.
    if (chained < 3) node->scheduleOnce(again, 0.1f, "chain");
  };
  node->scheduleOnce(again, 0.1f, "chain");
  // Without an interval this would fire on each of the 48 frames; the count of one shows that
  // unscheduling inside the callback takes hold at once.
  node->schedule([&](float) { node->unschedule("self"); ++selfStopping; }, "self");
  frames(48);
  EXPECT_EQ(chained, 3);
  EXPECT_EQ(selfStopping, 1);
  EXPECT_FALSE(node->isScheduled("chain"));
  EXPECT_FALSE(node->isScheduled("self"));
}

TEST_F(SchedulerTest, RunInRegistrationOrderAcrossTargetsAndGlobal) {
  std::string trace;
  Node* a = addNode();
  Node* b = addNode();
  // b registers before a although a was created first, so the trace tells registration order from
  // tree order. All three timers share the key "k", which is distinct only within one target.
  b->schedule([&](float) { trace += "b"; }, "k");
  director().scheduler().scheduleGlobal([&](float) { trace += "g"; }, "k", 0);
  a->schedule([&](float) { trace += "a"; }, "k");
  frame();
  EXPECT_EQ(trace, "bga");
  // A global timer has no target whose removal would end it, and this one refers to a local
  // string.
  director().scheduler().unscheduleGlobal("k");
}

TEST_F(SchedulerTest, ServicesOutsideScenesAndGlobalTimersSurviveSceneChanges) {
  Service* lives = engine::createWith<Service>();
  // No scene holds the service, so without this reference the first pool drain would delete it and
  // its timer.
  lives->retain();
  int serviceTicks = 0;
  int globalTicks = 0;
  director().scheduler().schedule([&](float) { ++serviceTicks; }, lives, "lives", 1, engine::kRepeatForever, 0);
  director().scheduler().scheduleGlobal([&](float) { ++globalTicks; }, "playTime", 1);
  // From here the fixture's scene_ is no longer the running scene.
  director().replaceScene(engine::Scene::create());
  frames(48 * 2);
  EXPECT_EQ(serviceTicks, 2);
  EXPECT_EQ(globalTicks, 2);
  // Ends the timer explicitly, before the release that gives up this test's hold on the service.
  director().scheduler().unscheduleAll(lives);
  lives->release();
}

TEST_F(SchedulerTest, NoTimePassesWhileTheLoopIsStopped) {
  Node* node = addNode();
  int fires = 0;
  node->schedule([&](float) { ++fires; }, "t", 1);
  frames(24);
  director().stopAnimation();
  frames(48 * 10);
  EXPECT_EQ(fires, 0);
  // Stopped frames add nothing to the director's clock, which keeps the 24 frames run before the
  // stop.
  EXPECT_DOUBLE_EQ(director().elapsed(), 24 * kFrame);
  director().startAnimation();
  // 24 + 23 = 47 counted frames are one short of the second; the next frame completes it.
  frames(23);
  EXPECT_EQ(fires, 0);
  frame();
  EXPECT_EQ(fires, 1);
}

TEST_F(SchedulerTest, NodeTimersWaitUntilTheNodeIsInTheRunningScene) {
  // The RefPtr holds the node during the frames in which it has no parent.
  engine::RefPtr<Node> node = Node::create();
  int fires = 0;
  node->schedule([&](float) { ++fires; }, "t");
  frames(5);
  EXPECT_EQ(fires, 0);
  scene_->addChild(node.get());
  frames(5);
  EXPECT_EQ(fires, 5);
  // Without cleanup the timer is paused, not dropped: it stops firing but still counts as
  // scheduled.
  node->removeFromParentAndCleanup(false);
  frames(5);
  EXPECT_EQ(fires, 5);
  EXPECT_TRUE(node->isScheduled("t"));
}

TEST_F(SchedulerTest, RefusesWhatCannotBeNamed) {
  // A refused timer is reported through the return value. Here there is no target to file it
  // under; the last call below has no callback to run.
  EXPECT_FALSE(director().scheduler().schedule([](float) {}, nullptr, "k", 0, 0, 0));
  Node* node = addNode();
  EXPECT_FALSE(director().scheduler().schedule([](float) {}, node, "", 0, 0, 0));
  EXPECT_FALSE(director().scheduler().schedule(nullptr, node, "k", 0, 0, 0));
}

}  // namespace
