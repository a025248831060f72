// Layout timelines: ranges played once or looped, frame-end callbacks on crossed frames only, and key frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_test_support.h"
#include "engine/layout.h"

namespace {

using drawtest::DrawTest;
using engine::Timeline;

// Plays timelines against a clock the tests control, at 60 frames a second. A timeline advances
// while it runs as an action on a node, calls the callbacks of the frames it crosses, and sets
// values on nodes found by name. Most tests use the fixture's timeline, which has no tracks, so
// that callbacks and frame counting can be seen alone; the last one loads a layout file with key
// frames. The recorded "key@frame" list shows which callbacks ran and in what order.
class TimelineTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    engine::layout::TimelineDesc desc;
    // The ranges used by the tests end at 120 or earlier, so they fit this duration.
    desc.duration = 120;
    root_ = addNode();
    timeline_ = Timeline::create(desc);
    root_->runAction(timeline_);
  }
  // Registers a callback that records "key@frame".
  void mark(int frame, const std::string& key) {
    timeline_->addFrameEndCallFunc(frame, key, [this, frame, key] { calls_.push_back(key + "@" + std::to_string(frame)); });
  }
  engine::Node* root_ = nullptr;
  Timeline* timeline_ = nullptr;
  std::vector<std::string> calls_;
};

TEST_F(TimelineTest, RangeCallsCrossedFramesOnceAndNeverOthers) {
  mark(0, "open");     // the start frame is jumped to, not crossed
  mark(30, "middle");
  mark(55, "close");   // the range's last frame
  mark(56, "beyond");
  mark(115, "close");  // same key on another frame
  timeline_->gotoFrameAndPlay(0, 55, false);
  // 55 frames take under a second, so two seconds also show that nothing more is called once the
  // range has ended.
  director().advance(2.0);
  EXPECT_EQ(calls_, (std::vector<std::string>{"middle@30", "close@55"}));
  EXPECT_FALSE(timeline_->isPlaying());
  EXPECT_EQ(timeline_->getCurrentFrame(), 55);
  EXPECT_TRUE(director().isIdle()) << "a resting timeline leaves the frame loop idle";

  calls_.clear();
  timeline_->gotoFrameAndPlay(85, 115, false);
  director().advance(1.0);
  // The callbacks outlive the first range. "close" at 55 and at 115 share a key but stay separate,
  // and the range played decides which one runs.
  EXPECT_EQ(calls_, (std::vector<std::string>{"close@115"}));
}

TEST_F(TimelineTest, FramesSkippedByALongStepStillCallInOrder) {
  for (int f = 1; f <= 10; ++f) mark(f, "f");
  timeline_->gotoFrameAndPlay(0, 10, false);
  // 0.1 s times 60 is 6 frames, and the callback of each skipped frame must still run.
  director().step(0.1);  // six frames in one step
  EXPECT_EQ(calls_.size(), 6u);
  // A whole second is far more than the 4 frames left, yet the count stops at 10 because the range
  // ends there.
  director().step(1.0);
  ASSERT_EQ(calls_.size(), 10u);
  EXPECT_EQ(calls_.front(), "f@1");
  EXPECT_EQ(calls_.back(), "f@10");
}

TEST_F(TimelineTest, LoopCallsEveryPassAndWrapsOntoTheStart) {
  mark(70, "start");
  mark(80, "end");
  timeline_->gotoFrameAndPlay(70, 80, true);
  // 11 frames a pass; 3 passes and a bit.
  for (int i = 0; i < 36; ++i) director().step(1.0 / 60);
  // Step 10 reaches 80 and step 11 wraps onto 70, then 21 and 22, then 32 and 33; the last 3 steps
  // end on 73. Frame 70 is not called at the start, which is a jump, but it is called on each
  // wrap.
  EXPECT_EQ(calls_, (std::vector<std::string>{"end@80", "start@70", "end@80", "start@70", "end@80", "start@70"}));
  EXPECT_TRUE(timeline_->isPlaying());
}

TEST_F(TimelineTest, AStepCoveringManyPassesOfALoopLandsWhereTheTimeSays) {
  // Frames 0 to 9 are a sixth of a second; 2.06 s is twelve passes and three frames and a bit.
  timeline_->gotoFrameAndPlay(0, 9, true);
  // 2.06 s is 123.6 frames. Twelve passes of 10 take 120, which leaves 3.6, shown as frame 3.
  director().step(2.06);
  EXPECT_EQ(timeline_->getCurrentFrame(), 3);
  for (int i = 0; i < 5; ++i) director().step(1.0 / 60);
  EXPECT_EQ(timeline_->getCurrentFrame(), 8);
}

TEST_F(TimelineTest, GotoFrameAndPauseCallsNothingAndStays) {
  mark(70, "shown");
  // The jump shows the frame without playing through it, so the callback on that very frame stays
  // silent.
  timeline_->gotoFrameAndPause(70);
  director().advance(1.0);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(timeline_->getCurrentFrame(), 70);
  EXPECT_STREQ(timeline_->name(), "Timeline@70 paused");
}

TEST_F(TimelineTest, CallbackThatRestartsOrRemovesEndsTheOldPass) {
  mark(20, "later");
  timeline_->addFrameEndCallFunc(10, "restart", [this] { timeline_->gotoFrameAndPlay(100, 120, false); });
  timeline_->gotoFrameAndPlay(0, 50, false);
  // 30 frames fit in this step, but the callback at 10 moves the timeline to 100, and the rest of
  // the old pass must be dropped.
  director().step(0.5);  // one step across frames 10 and 20
  EXPECT_TRUE(calls_.empty()) << "frame 20 belonged to the pass the callback ended";
  EXPECT_GE(timeline_->getCurrentFrame(), 100);

  // Removes the node the timeline runs on from inside the timeline's own step. Afterwards the test
  // looks at the scene only, not at root_ or timeline_.
  timeline_->addFrameEndCallFunc(110, "remove", [this] { root_->removeFromParent(); });
  director().advance(1.0);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(DrawTest, TimelineKeyFramesDriveTheNamedNodes) {
  engine::Node* root = engine::LayoutLoader::createNode("csb/test_popup.csb");
  ASSERT_NE(root, nullptr);
  scene_->addChild(root);
  Timeline* timeline = engine::LayoutLoader::createTimeline("csb/test_popup.csb");
  ASSERT_NE(timeline, nullptr);
  EXPECT_EQ(timeline->getDuration(), 120);
  root->runAction(timeline);
  engine::Node* panel = root->findChild("bg_1");
  engine::Node* star = root->findChild("star");
  // A jump applies the key values at once, so they can be read without running a frame.
  timeline->gotoFrameAndPause(0);
  EXPECT_FLOAT_EQ(panel->getScale(), 0.2f);
  EXPECT_FALSE(star->isVisible());
  timeline->gotoFrameAndPause(10);
  EXPECT_FLOAT_EQ(panel->getScale(), 0.7f);
  EXPECT_TRUE(star->isVisible());
  timeline->gotoFrameAndPlay(0, 40, false);
  // 40 frames take two thirds of a second, so the range has ended and the scale rests on its last
  // key.
  director().advance(1.0);
  EXPECT_EQ(panel->getScale(), 1.0f) << "the last key holds exactly";
  timeline->gotoFrameAndPause(95);
  EXPECT_EQ(panel->getOpacity(), 128);
}

}  // namespace
