// Actions: exact end values, timing on 1/48 s frames, composition, easing over sequences, and safety when a
// callback removes the node it runs on.
#include "engine/action.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core_test_support.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/easing.h"

namespace {

using coretest::CoreTest;
using namespace engine;

using ActionTest = CoreTest;

// Comparisons are exact on purpose: a tween has to end on its goal itself, not on a sum of rounded
// steps.
TEST_F(ActionTest, TweensLandExactlyOnTheirGoals) {
  struct Case {
    const char* what;
    // The action is built by a function, so each one is made only when its node is ready to run
    // it.
    std::function<Action*()> make;
    std::function<void(Node*)> check;
  };
  // The expected values follow from the start state set in the loop: position (7, 3), rotation 350
  // and opacity 100. A move by (10, -20) therefore ends at (17, -17). RotateTo ends at 10, not
  // 370, while RotateBy keeps the plain sum of -100. TintBy starts from white, so 255 - 300 stops
  // at 0 and 255 + 5 at 255.
  const Case cases[] = {
      {"ScaleTo", [] { return ScaleTo::create(0.3f, 0.8889f); },
       [](Node* n) { EXPECT_EQ(n->getScaleX(), 0.8889f); EXPECT_EQ(n->getScaleY(), 0.8889f); }},
      {"ScaleBy", [] { return ScaleBy::create(0.3f, 2, 3); },
       [](Node* n) { EXPECT_EQ(n->getScaleX(), 2.0f); EXPECT_EQ(n->getScaleY(), 3.0f); }},
      {"MoveTo", [] { return MoveTo::create(0.7f, {0.1f, 312.3f}); },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.1f, 312.3f)); }},
      {"ScaleTo x and y", [] { return ScaleTo::create(0.3f, 0.5f, 1.25f); },
       [](Node* n) { EXPECT_EQ(n->getScaleX(), 0.5f); EXPECT_EQ(n->getScaleY(), 1.25f); }},
      {"MoveBy", [] { return MoveBy::create(0.5f, {10, -20}); },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(17, -17)); }},
      {"JumpTo", [] { return JumpTo::create(0.5f, {100, 3}, 40, 3); },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(100, 3)); }},
      {"JumpBy", [] { return JumpBy::create(0.5f, {10, -20}, 40, 2); },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(17, -17)); }},
      {"BezierTo", [] { return BezierTo::create(0.5f, {{0, 100}, {50, 100}, {60, 0.3f}}); },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(60, 0.3f)); }},
      {"BezierBy", [] { return BezierBy::create(0.5f, {{0, 100}, {50, 100}, {60, 0.5f}}); },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(67, 3.5f)); }},
      {"RotateTo the short way", [] { return RotateTo::create(0.2f, 10); },
       [](Node* n) { EXPECT_EQ(n->getRotation(), 10.0f); }},
      {"RotateBy", [] { return RotateBy::create(0.2f, -450); },
       [](Node* n) { EXPECT_EQ(n->getRotation(), 350.0f - 450.0f); }},
      {"SkewTo", [] { return SkewTo::create(0.2f, 12.5f, -3); },
       [](Node* n) { EXPECT_EQ(n->getSkewX(), 12.5f); EXPECT_EQ(n->getSkewY(), -3.0f); }},
      {"SkewBy twice", [] { return Sequence::create(SkewBy::create(0.2f, 5, -2), SkewBy::create(0.2f, 5, -2)); },
       [](Node* n) { EXPECT_EQ(n->getSkewX(), 10.0f); EXPECT_EQ(n->getSkewY(), -4.0f); }},
      {"FadeTo", [] { return FadeTo::create(0.3f, 77); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
      {"FadeIn", [] { return FadeIn::create(0.3f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
      {"FadeOut", [] { return FadeOut::create(0.3f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
      {"TintTo", [] { return TintTo::create(0.3f, 10, 20, 30); },
       [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(10, 20, 30)); }},
      {"TintBy clamps", [] { return TintBy::create(0.3f, -300, 0, 5); },
       [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(0, 255, 255)); }},
      {"eased ScaleTo", [] { return EaseElasticOut::create(ScaleTo::create(0.4f, 0.8889f)); },
       [](Node* n) { EXPECT_EQ(n->getScale(), 0.8889f); }},
      {"Speed", [] { return Speed::create(MoveTo::create(1.0f, {5, 5}), 4); },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(5, 5)); }},
      {"Place", [] { return Place::create({-4, 9}); }, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-4, 9)); }},
      {"Hide", [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
      {"Hide then Show", [] { return Sequence::create(Hide::create(), DelayTime::create(0.1f), Show::create()); },
       [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node* node = addNode();
    node->setPosition(7, 3);
    node->setRotation(350);
    node->setOpacity(100);
    node->runAction(c.make());
    // 48 frames make one second, longer than the longest tween here (0.7 s), so no action may be
    // left running.
    frames(48);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    c.check(node);
  }
}

TEST_F(ActionTest, DurationEndsOnTheFrameItIsDue) {
  // 0.25 s is 12 frames of 1/48 s: still running after 11, done after 12.
  Node* node = addNode();
  bool done = false;
  node->runAction(Sequence::create(MoveBy::create(0.25f, {12, 0}), CallFunc::create([&] { done = true; })));
  frames(11);
  EXPECT_FALSE(done);
  // A position on the way is interpolated and gets a tolerance. The end one frame later is
  // compared exactly, and the callback behind the move has to run in that same frame.
  EXPECT_NEAR(node->getPositionX(), 11, 1e-4);
  frame();
  EXPECT_TRUE(done);
  EXPECT_EQ(node->getPositionX(), 12.0f);
}

TEST_F(ActionTest, SequenceStartsEachStepFromWhereThePreviousLeft) {
  Node* node = addNode();
  std::string trace;
  node->runAction(Sequence::create({MoveBy::create(0.5f, {10, 0}), CallFunc::create([&] { trace += "a"; }),
                                    MoveBy::create(0.5f, {0, 10}), CallFunc::create([&] { trace += "b"; })}));
  // Half a second ends the first move, and its callback runs in the same frame. The second move is
  // relative, so it must start from (10, 0) to end at (10, 10).
  frames(24);
  EXPECT_EQ(trace, "a");
  EXPECT_EQ(node->getPosition(), Vec2(10, 0));
  frames(24);
  EXPECT_EQ(trace, "ab");
  EXPECT_EQ(node->getPosition(), Vec2(10, 10));
}

TEST_F(ActionTest, EasingWrapsAWholeSequence) {
  // Ease-in over two equal moves: the first half of the time covers a quarter of the first move's share.
  Node* node = addNode();
  int calls = 0;
  node->runAction(EaseIn::create(Sequence::create(MoveTo::create(0.5f, {100, 0}), CallFunc::create([&] { ++calls; }),
                                                  MoveTo::create(0.5f, {100, 100})),
                                 2));
  frames(24);
  // Progress 0.5 eased to 0.25: halfway through the first move.
  EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
  EXPECT_EQ(calls, 0);
  frames(12);
  // Progress 0.75 eased to 0.5625: the callback has run and the second move started.
  EXPECT_EQ(calls, 1);
  // The first move takes up progress 0 to 0.5, so 0.5625 is 0.0625 into the second. That is an
  // eighth of its share of 0.5, hence 12.5 of 100.
  EXPECT_NEAR(node->getPositionY(), 12.5, 1e-3);
  frames(12);
  EXPECT_EQ(node->getPosition(), Vec2(100, 100));
  EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, EachEaseFollowsItsCurveWithItsParameter) {
  // A quarter of the way through (12 frames of a 1 s move), where in-out curves differ from each other.
  struct Case {
    const char* what;
    // Builds the eased action, while curve is the bare function it should follow. Where an ease
    // takes a parameter both get the same one, so an action that ignored its parameter would leave
    // the curve.
    std::function<ActionInterval*(ActionInterval*)> wrap;
    std::function<float(float)> curve;
  };
  const Case cases[] = {
      {"EaseIn 3", [](ActionInterval* a) { return EaseIn::create(a, 3); }, [](float t) { return ease::powerIn(t, 3); }},
      {"EaseOut 3", [](ActionInterval* a) { return EaseOut::create(a, 3); },
       [](float t) { return ease::powerOut(t, 3); }},
      {"EaseInOut 3", [](ActionInterval* a) { return EaseInOut::create(a, 3); },
       [](float t) { return ease::powerInOut(t, 3); }},
      {"EaseElasticIn 0.45", [](ActionInterval* a) { return EaseElasticIn::create(a, 0.45f); },
       [](float t) { return ease::elasticIn(t, 0.45f); }},
      {"EaseElasticOut 0.45", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.45f); },
       [](float t) { return ease::elasticOut(t, 0.45f); }},
      {"EaseElasticInOut 0.45", [](ActionInterval* a) { return EaseElasticInOut::create(a, 0.45f); },
       [](float t) { return ease::elasticInOut(t, 0.45f); }},
      {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, ease::sineIn},
      {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, ease::sineOut},
      {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, ease::sineInOut},
      {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, ease::backIn},
      {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, ease::backOut},
      {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, ease::backInOut},
      {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, ease::bounceIn},
      {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, ease::bounceOut},
      {"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, ease::bounceInOut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node* node = addNode();
    node->runAction(c.wrap(MoveTo::create(1, {100, 0})));
    frames(12);
    EXPECT_NEAR(node->getPositionX(), 100 * c.curve(0.25f), 1e-3f);
    // Completes the second. The end must be exactly 100 for every curve, whatever rounding the
    // curve itself has at 1.
    frames(36);
    EXPECT_EQ(node->getPositionX(), 100.0f);
  }
}

TEST_F(ActionTest, OvershootingEasesCarryTweensPastTheGoalThenLandOnIt) {
  struct Case {
    const char* what;
    std::function<ActionInterval*(ActionInterval*)> wrap;
  };
  // An ease that overshoots hands its inner action a progress above 1. Each wrapper has to pass
  // that on: one that clamped it would hold the node at 100 instead of 108.77. The sequence starts
  // with a step of no length, which must not upset the split of time.
  const Case cases[] = {
      {"plain", [](ActionInterval* a) { return a; }},
      {"in a sequence", [](ActionInterval* a) { return Sequence::create(DelayTime::create(0), a); }},
      {"in a spawn", [](ActionInterval* a) { return Spawn::create(a, DelayTime::create(0.5f)); }},
      {"repeated once", [](ActionInterval* a) { return Repeat::create(a, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node* node = addNode();
    node->runAction(EaseBackOut::create(c.wrap(MoveTo::create(1, {100, 0}))));
    frames(24);
    // backOut(0.5) is about 1.0877.
    EXPECT_NEAR(node->getPositionX(), 108.77f, 0.01f);
    frames(24);
    EXPECT_EQ(node->getPositionX(), 100.0f);
  }
}

TEST_F(ActionTest, OvershootingEaseOverASequenceRunsCallbacksOnce) {
  Node* node = addNode();
  int calls = 0;
  // Back-in-out goes below 0 at the start and above 1 near the end, so the progress of the
  // sequence runs backwards for a while at both ends. The callback in the middle must not be
  // repeated by this, and the node still has to finish on the second goal.
  node->runAction(EaseBackInOut::create(
      Sequence::create(MoveTo::create(0.5f, {100, 0}), CallFunc::create([&] { ++calls; }), MoveTo::create(0.5f, {0, 0}))));
  frames(48);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST_F(ActionTest, SpawnRepeatAndForever) {
  Node* node = addNode();
  // The parts have different lengths: the fade is over after 24 frames, while the move is only
  // halfway, so the spawn lasts as long as its longer part.
  node->runAction(Spawn::create(MoveTo::create(1, {48, 0}), FadeTo::create(0.5f, 0)));
  frames(24);
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_NEAR(node->getPositionX(), 24, 1e-3);
  frames(24);
  EXPECT_EQ(node->getPositionX(), 48.0f);

  Node* counter = addNode();
  int ticks = 0;
  counter->runAction(Repeat::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++ticks; })), 3));
  // A round takes 12 frames. The 12 frames beyond the three rounds would show a fourth one.
  frames(12 * 3 + 12);
  EXPECT_EQ(ticks, 3);

  // Rounds shorter than a frame: every round still ends and calls back, none is skipped.
  Node* fast = addNode();
  int rounds = 0;
  fast->runAction(Repeat::create(Sequence::create(DelayTime::create(0.005f), CallFunc::create([&] { ++rounds; })), 10));
  // Two frames are about 0.0417 s, which holds 8 whole rounds of 0.005 s. The third frame brings
  // 0.0625 s, enough for 12, but the repeat stops at 10, while the endless one below does reach
  // 12. Time left over from one round has to be carried into the next for these numbers to come
  // out.
  frames(2);
  EXPECT_EQ(rounds, 8);
  frame();
  EXPECT_EQ(rounds, 10);
  Node* ticker = addNode();
  int foreverTicks = 0;
  ticker->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.005f), CallFunc::create([&] { ++foreverTicks; }))));
  frames(3);
  EXPECT_EQ(foreverTicks, 12);

  Node* spinner = addNode();
  spinner->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
  frames(48 * 2);
  // Four rounds of 90 add up to 360: the rotation is not wrapped back to 0, and no round loses a
  // part of its turn.
  EXPECT_NEAR(spinner->getRotation(), 360, 1e-3);
  EXPECT_EQ(spinner->getNumberOfRunningActions(), 1u);
  EXPECT_TRUE(director().isIdle());  // endless actions do not keep the game busy
}

TEST_F(ActionTest, SeveralActionsAtOnceAndStoppingByTag) {
  Node* node = addNode();
  Action* move = node->runAction(MoveBy::create(1, {48, 0}));
  Action* fade = node->runAction(FadeOut::create(1));
  // Tags are given after the actions have started, so the lookup has to read the tag as it stands
  // now, not as it was at the start.
  fade->setTag(7);
  move->setTag(8);
  EXPECT_EQ(node->getActionByTag(7), fade);
  frames(24);
  node->stopActionByTag(7);
  EXPECT_EQ(node->getActionByTag(7), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  // The fade stops where it is, without jumping to its goal or back to its start, while the move
  // on the same node goes on to 48.
  const uint8_t opacityWhenStopped = node->getOpacity();
  frames(24);
  EXPECT_EQ(node->getOpacity(), opacityWhenStopped);
  EXPECT_EQ(node->getPositionX(), 48.0f);
  node->runAction(MoveBy::create(1, {1, 0}));
  node->runAction(MoveBy::create(1, {0, 1}));
  node->stopAllActions();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Movements running on one node at once add up, whichever started first and whichever ends last: a nudge out and
// back during a fall leaves the node on the fall's goal; two moves by sum their displacements; a jump and a
// Bezier path carry what a concurrent move adds. Where the game places a node during a move is kept too.
TEST_F(ActionTest, MovementsRunningTogetherAddUp) {
  struct Case {
    const char* name;
    std::function<void(Node*)> run;
    Vec2 end;
  };
  // Nodes start at the origin, so each end is the sum of the displacements. In the first case the
  // nudge lasts 0.7 s and outlives the fall of 0.5 s, so its way back must not pull the node off
  // -78. In the Bezier case the second move runs from 0.2 s to 0.6 s, across the end of the path
  // at 0.4 s, which gives 40 - 5 = 35 and 0 + 5 = 5.
  const Case cases[] = {
      {"a nudge out and back during a fall",
       [](Node* n) {
         n->runAction(MoveTo::create(0.5f, {0, -78}));
         n->runAction(Sequence::create(MoveBy::create(0.1f, {0, 20}), MoveBy::create(0.6f, {0, -20})));
       },
       {0, -78}},
      {"two moves by", [](Node* n) {
         n->runAction(MoveBy::create(0.5f, {10, 0}));
         n->runAction(MoveBy::create(0.25f, {0, -30}));
       },
       {10, -30}},
      {"a jump and a move by", [](Node* n) {
         n->runAction(JumpBy::create(0.5f, {40, 0}, 50, 2));
         n->runAction(MoveBy::create(0.3f, {0, 8}));
       },
       {40, 8}},
      {"a Bezier path and a move to", [](Node* n) {
         n->runAction(BezierBy::create(0.4f, BezierConfig{{10, 50}, {30, 50}, {40, 0}}));
         n->runAction(Sequence::create(DelayTime::create(0.2f), MoveBy::create(0.4f, {-5, 5})));
       },
       {35, 5}},
      {"the game placing the node during a move", [](Node* n) {
         n->runAction(MoveBy::create(0.5f, {100, 0}));
         // Sets only y, halfway through a move along x. The move has to take 12 over as the new
         // height and still finish its 100.
         n->runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create([n] { n->setPositionY(12); })));
       },
       {100, 12}},
  };
  for (const Case& c : cases) {
    Node* node = addNode();
    c.run(node);
    frames(48);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.name;
    EXPECT_NEAR(node->getPositionX(), c.end.x, 1e-3) << c.name;
    EXPECT_NEAR(node->getPositionY(), c.end.y, 1e-3) << c.name;
  }
}

TEST_F(ActionTest, RemoveSelfInsideASequenceStopsTheRestSafely) {
  Node* tile = addNode();
  bool after = false;
  // The removal is due in the fifth frame and cleans up the actions of the node, including the
  // sequence that is running at that moment. The step behind it must not run, and the node has to
  // be freed afterwards.
  tile->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                   CallFunc::create([&] { after = true; })));
  frames(10);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
  EXPECT_FALSE(after);
  EXPECT_EQ(Node::liveCount(), 1);  // only the scene
}

TEST_F(ActionTest, ActionKeepsItsTargetAliveAfterItsParentLetsGo) {
  // A timed callback touching a node removed without clean-up finds it alive: the action retains it.
  Node* tile = addNode();
  Vec2 seen;
  tile->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([&](Node* n) { seen = n->getPosition(); })));
  tile->setPosition(3, 4);
  // Without clean-up the action stays registered, but it is paused because the node has left the
  // scene. Its callback therefore does not come by itself and needs the resumeTarget below.
  tile->removeFromParentAndCleanup(false);
  frames(2);
  // The scene no longer holds the node, so this one reference is all that keeps it alive.
  EXPECT_EQ(tile->referenceCount(), 1u);  // the action manager's hold
  director().actionManager().resumeTarget(tile);
  frames(10);
  EXPECT_EQ(seen, Vec2(3, 4));
}

TEST_F(ActionTest, StoppingAnotherNodeFromACallbackIsSafe) {
  Node* a = addNode();
  Node* b = addNode();
  int bCalls = 0;
  // Both callbacks are due in the same frame and a was started first, so b is removed while the
  // manager is still going through its targets. The callback of b must then be dropped, although
  // its time has come.
  a->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { b->removeFromParent(); })));
  b->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++bCalls; })));
  frames(10);
  EXPECT_EQ(bCalls, 0);
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

TEST_F(ActionTest, FactoriesRefuseMissingParts) {
  EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
  EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
  // A round of no length would never use up any time, so repeating it forever could not finish a
  // frame. The factory refuses it.
  EXPECT_EQ(RepeatForever::create(DelayTime::create(0)), nullptr);
  EXPECT_EQ(EaseSineOut::create(nullptr), nullptr);
  EXPECT_EQ(CallFunc::create(nullptr), nullptr);
  EXPECT_EQ(addNode()->runAction(nullptr), nullptr);
  // A null from a failed factory inside a sequence is skipped, not followed.
  Sequence* seq = Sequence::create(DelayTime::create(0.5f), static_cast<FiniteTimeAction*>(nullptr));
  ASSERT_NE(seq, nullptr);
  // Only the delay counts towards the duration, so the null adds neither a step nor time.
  EXPECT_FLOAT_EQ(seq->getDuration(), 0.5f);
  EXPECT_TRUE(logged("skipping a null action"));
}

// A node whose initialiser starts an action and then fails: the factory deletes it while its action holds it.
class FailingNode : public Node {
 public:
  bool init() {
    // The action retains the node as its target, so at the failed init the count is above the one
    // reference that the factory expects to delete.
    runAction(RepeatForever::create(RotateBy::create(1, 90)));
    return false;
  }
};

TEST_F(ActionTest, NodeDeletedUnderItsActionsLeavesNothingDangling) {
  EXPECT_EQ(createWith<FailingNode>(), nullptr);
  // Deleting the node in this state raises these two asserts, so they are announced as expected.
  // What the test is after comes next: the frames that follow must not touch the deleted node, and
  // its action has to be released.
  expectedAsserts_ = {"getNumberOfRunningActions() == 0", "refs_ <= 1"};
  frames(3);
  EXPECT_EQ(Action::liveCount(), 0);
}

TEST_F(ActionTest, LiveActionsReturnToZero) {
  Node* node = addNode();
  node->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.2f, {1, 0}), MoveBy::create(0.2f, {-1, 0}))));
  // One action is endless and this one lasts 2 s, so neither can end by itself in the 5 frames
  // played. Only removing the node can bring the count to zero.
  node->runAction(EaseBounceOut::create(ScaleTo::create(2, 0)));
  frames(5);
  EXPECT_GT(Action::liveCount(), 0);
  node->removeFromParent();
  // The count is taken one frame after the removal, which gives the manager a pass in which to let
  // go of what was stopped.
  frame();
  EXPECT_EQ(Action::liveCount(), 0);
}

}  // namespace
