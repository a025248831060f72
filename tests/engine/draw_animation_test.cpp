// Nodes that keep time: particle systems, armatures, skeletons, frame animations, progress nodes and streaks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_test_support.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/clipping.h"
#include "engine/dump.h"
#include "engine/frame_animation.h"
#include "engine/motion_streak.h"
#include "engine/particle.h"
#include "engine/progress.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

namespace {

using drawtest::DrawTest;
using engine::Armature;
using engine::ArmatureDataManager;
using engine::MovementEventType;
using engine::ParticleSystem;
using engine::SkeletonAnimation;

TEST_F(DrawTest, EndlessParticleSystemStaysAndAFiniteOneRemovesItself) {
  ParticleSystem* endless = ParticleSystem::create("lizi/endless.plist");
  ParticleSystem* burst = ParticleSystem::create("lizi/burst.plist");
  ASSERT_NE(endless, nullptr);
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(endless->getDuration(), ParticleSystem::kDurationInfinity);
  EXPECT_EQ(burst->getDuration(), 0.5f);
  // Both systems get the same setting, so only their durations can explain why one leaves and the
  // other stays.
  endless->setAutoRemoveOnFinish(true);
  burst->setAutoRemoveOnFinish(true);
  scene_->addChild(endless);
  scene_->addChild(burst);
  // 0.4 s is inside the burst's 0.5 s; the next step brings the total to 0.6 s, and the burst
  // takes itself out of the scene. It is not touched after that, since the scene no longer holds
  // it.
  director().advance(0.4);
  EXPECT_EQ(scene_->getChildrenCount(), 2u);
  director().advance(0.2);
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
  EXPECT_EQ(scene_->getChildren().front(), endless);
  director().advance(30);
  EXPECT_TRUE(endless->isActive());
  // Stopping ends the endless system's life in the same way as running out does, and the removal
  // follows in the next frame.
  endless->stopSystem();
  frame();
  EXPECT_EQ(scene_->getChildrenCount(), 0u) << "stopped and set to go: it goes";
}

TEST_F(DrawTest, FinishedParticleSystemCanBeResetWhenItStays) {
  ParticleSystem* burst = ParticleSystem::create("lizi/burst.plist");
  scene_->addChild(burst);
  // One second is well past the burst's 0.5 s, and with auto-remove left unset it turns inactive
  // but keeps its place in the scene.
  director().advance(1.0);
  EXPECT_FALSE(burst->isActive());
  EXPECT_EQ(burst->getParent(), scene_) << "without auto-remove it stays";
  burst->resetSystem();
  EXPECT_TRUE(burst->isActive());
  // A file that cannot be loaded gives null, and the log names the path.
  EXPECT_EQ(ParticleSystem::create("lizi/none.plist"), nullptr);
  EXPECT_TRUE(logged("lizi/none.plist"));
}

class ArmatureTest : public DrawTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, because scene_ is needed below.
    DrawTest::SetUp();
    // The armature data has to be registered before create can find "winstar" by name; an
    // unregistered name gives null.
    ASSERT_TRUE(ArmatureDataManager::instance().addArmatureFileInfo("ani/winstar0.png", "ani/winstar0.plist",
                                                                    "ani/winstar.ExportJson"));
    armature_ = Armature::create("winstar");
    ASSERT_NE(armature_, nullptr);
    scene_->addChild(armature_);
    armature_->getAnimation()->setMovementEventCallFunc(
        [this](Armature*, MovementEventType type, const std::string& id) {
          // Indexed by the enum's number, so the order must follow MovementEventType: start,
          // complete, loop.
          const char* names[] = {"start", "complete", "loop"};
          events_.push_back(std::string(names[static_cast<int>(type)]) + ":" + id);
        });
  }
  // Not retained: the scene holds the armature, and the pointer is good only while it stays there.
  Armature* armature_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(ArmatureTest, IndexOutOfRangeIsRefusedAndTheCurrentPlayKept) {
  ASSERT_TRUE(armature_->getAnimation()->playWithIndex(1));
  // Index 1 is valid and 2 is the first one past the end; the others are a negative index and one
  // far outside. Each must be turned down before it disturbs the movement now playing.
  for (int index : {2, -1, 1000}) {
    EXPECT_FALSE(armature_->getAnimation()->playWithIndex(index)) << index;
  }
  EXPECT_EQ(armature_->getAnimation()->getCurrentMovementID(), "glow");
  EXPECT_TRUE(armature_->getAnimation()->isPlaying());
  EXPECT_TRUE(logged("out of range"));
  // An unknown name is refused like a bad index, with a false result.
  EXPECT_FALSE(armature_->getAnimation()->play("nope"));
  EXPECT_EQ(Armature::create("unregistered"), nullptr);
}

TEST_F(ArmatureTest, OwnOrForcedLoopAndMovementEvents) {
  armature_->getAnimation()->playWithIndex(0);  // 0.5 s, not looping
  director().advance(0.6);
  EXPECT_EQ(events_, (std::vector<std::string>{"start:1xing", "complete:1xing"}));
  EXPECT_TRUE(armature_->getAnimation()->isComplete());

  events_.clear();
  // The last argument overrides the movement's own loop setting: 1 forces looping and 0 switches
  // it off. Over 1.1 s the 0.5 s movement reaches its end twice, and each time reports loop
  // instead of complete.
  armature_->getAnimation()->play("1xing", -1, 1);  // forced loop
  director().advance(1.1);
  EXPECT_EQ(events_, (std::vector<std::string>{"start:1xing", "loop:1xing", "loop:1xing"}));

  events_.clear();
  // Played once, glow reports a single complete and then stays quiet, although time runs on.
  armature_->getAnimation()->play("glow", -1, 0);  // its own loop switched off
  director().advance(1.1);
  EXPECT_EQ(events_, (std::vector<std::string>{"start:glow", "complete:glow"}));
}

TEST_F(ArmatureTest, CompleteCallbackMayRemoveTheArmature) {
  // Takes the place of the fixture's callback, so events_ stays unused here.
  armature_->getAnimation()->setMovementEventCallFunc([](Armature* armature, MovementEventType type, const std::string&) {
    // This gives up the scene's hold on the armature while its own update is still calling back,
    // so the animation code must cope with its owner leaving at this point.
    if (type == MovementEventType::Complete) armature->removeFromParent();
  });
  armature_->getAnimation()->playWithIndex(0);
  director().advance(1.0);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

class SkeletonTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    skeleton_ = SkeletonAnimation::createWithJsonFile("ani/girl.json", "ani/girl.atlas", 0.75f);
    ASSERT_NE(skeleton_, nullptr);
    scene_->addChild(skeleton_);
    // The listeners copy the animation's name into a string, so the events stay readable after the
    // track entry is gone.
    skeleton_->setCompleteListener([this](engine::TrackEntry* entry) { events_.push_back("complete:" + entry->animation); });
    skeleton_->setStartListener([this](engine::TrackEntry* entry) { events_.push_back("start:" + entry->animation); });
  }
  SkeletonAnimation* skeleton_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(SkeletonTest, SetThenAddPlaysInTurnWithCompletions) {
  // The first animation ends at 1 s: 0.9 s is still inside it and 1.1 s is past it. At 5.1 s in
  // all, the second has run 4.1 s of its 2 s loop, which makes two completions, at 3 s and 5 s.
  skeleton_->setAnimation(0, "shibai", false);  // 1 s
  skeleton_->addAnimation(0, "shibai2", true);  // 2 s, looping, after the first ends
  director().advance(0.9);
  EXPECT_EQ(skeleton_->currentAnimation(), "shibai");
  director().advance(0.2);
  EXPECT_EQ(skeleton_->currentAnimation(), "shibai2");
  director().advance(4.0);
  EXPECT_EQ(events_, (std::vector<std::string>{"start:shibai", "complete:shibai", "start:shibai2",
                                               "complete:shibai2", "complete:shibai2"}));
}

TEST_F(SkeletonTest, UnknownAnimationIsToleratedAndTimeScaleCounts) {
  skeleton_->setAnimation(0, "shibai", true);
  // Both calls return null for an unknown name, so callers that use the returned entry have to
  // check it. The looping animation on track 0 plays on.
  EXPECT_EQ(skeleton_->setAnimation(0, "no_such", false), nullptr);
  EXPECT_EQ(skeleton_->addAnimation(0, "no_such", false), nullptr);
  EXPECT_EQ(skeleton_->currentAnimation(), "shibai") << "the track is left as it was";
  EXPECT_TRUE(logged("no_such"));
  skeleton_->setTimeScale(2);
  // At double speed 1.05 s covers 2.1 s of animation, which passes the end of the 1 s loop twice.
  director().advance(1.05);
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "complete:shibai"), 2);
  EXPECT_EQ(SkeletonAnimation::createWithJsonFile("ani/none.json", "ani/none.atlas"), nullptr);
  // A skeleton file that loads with its own atlas still gives null when paired with this one.
  EXPECT_EQ(engine::SkeletonData::create("ani/girl.json", "ani/other.atlas"), nullptr);
}

TEST_F(SkeletonTest, DataIsLoadedOncePerFilePairAndSharedByNodes) {
  SkeletonAnimation* other = SkeletonAnimation::createWithJsonFile("ani/girl.json", "ani/girl.atlas");
  ASSERT_NE(other, nullptr);
  // Compares pointers: two nodes made from the same file pair use one data object, so nothing that
  // belongs to a single node may be stored in it.
  EXPECT_EQ(other->data(), skeleton_->data());
  EXPECT_EQ(other->getScale(), 1.0f);
  EXPECT_EQ(skeleton_->getScale(), 0.75f) << "the scale belongs to the node, not to the shared data";
  skeleton_->setAnimation(0, "shibai", true);
  EXPECT_EQ(other->currentAnimation(), "") << "tracks are the node's own";
}

TEST_F(SkeletonTest, MixAndClearTracks) {
  skeleton_->setMix("shibai", "shibai2", 0.3f);
  skeleton_->setAnimation(0, "shibai", false);
  // Replaces shibai on the same track, so the new entry takes the mix time set for going from
  // shibai to shibai2.
  engine::TrackEntry* next = skeleton_->setAnimation(0, "shibai2", false);
  ASSERT_NE(next, nullptr);
  EXPECT_FLOAT_EQ(next->mixDuration, 0.3f);
  std::vector<std::string> ended;
  // Attached after shibai was replaced, so only the entry still current when the tracks are
  // cleared is reported.
  skeleton_->setEndListener([&ended](engine::TrackEntry* entry) { ended.push_back(entry->animation); });
  skeleton_->clearTracks();
  EXPECT_EQ(ended, (std::vector<std::string>{"shibai2"}));
  EXPECT_EQ(skeleton_->getCurrent(0), nullptr);
}

TEST_F(DrawTest, ProgressToDrivesTheProgressNode) {
  engine::ProgressTimer* ring = engine::ProgressTimer::create(engine::Sprite::create("box/box1.png"));
  ASSERT_NE(ring, nullptr);
  ring->setType(engine::ProgressTimer::Type::Radial);
  ring->setReverseDirection(true);
  scene_->addChild(ring);
  // The action runs for 0.5 s and the clock for 1 s, so the value checked is the one it rests at.
  ring->runAction(engine::ProgressTo::create(0.5f, 80));
  director().advance(1.0);
  EXPECT_EQ(ring->getPercentage(), 80.0f);
  // Values over 100 are held at 100 instead of being refused.
  ring->setPercentage(150);
  EXPECT_EQ(ring->getPercentage(), 100.0f);
  EXPECT_EQ(engine::ProgressTimer::create(nullptr), nullptr);
}

// A bar keeps where it fills from and in which direction; the dump names them only when they are not the
// centre and (1, 1), so a plain ring's line stays as it was.
TEST_F(DrawTest, ABarKeepsItsMidpointAndChangeRateAndTheDumpShowsThem) {
  // The ring is never added to a scene; dumpScene is given the node itself.
  engine::ProgressTimer* ring = engine::ProgressTimer::create(engine::Sprite::create("box/box1.png"));
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->getMidpoint(), engine::Vec2(0.5f, 0.5f));
  EXPECT_EQ(ring->getBarChangeRate(), engine::Vec2(1, 1));
  const std::string plain = engine::dumpScene(ring);
  EXPECT_EQ(plain.find("midpoint="), std::string::npos) << plain;
  EXPECT_EQ(plain.find("rate="), std::string::npos) << plain;

  ring->setType(engine::ProgressTimer::Type::Bar);
  ring->setMidpoint(engine::Vec2(0, 0.5f));
  ring->setBarChangeRate(engine::Vec2(1, 0));
  EXPECT_EQ(ring->getMidpoint(), engine::Vec2(0, 0.5f));
  EXPECT_EQ(ring->getBarChangeRate(), engine::Vec2(1, 0));
  const std::string bar = engine::dumpScene(ring);
  // Checks the dump's exact text, including the order of the fields and whole numbers without
  // decimals, so a change of format shows up here.
  EXPECT_NE(bar.find("kind=\"bar\" midpoint=(0,0.5) rate=(1,0)"), std::string::npos) << bar;
}

TEST_F(DrawTest, AnimateShowsEachFrameAndEndsOnTheLast) {
  // Frames are looked up by name in this cache, so the sheet has to be loaded before the animation
  // is built.
  ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/game.plist"));
  engine::Animation* animation = engine::Animation::create();
  ASSERT_TRUE(animation->addSpriteFrameWithName("game/star.png"));
  ASSERT_TRUE(animation->addSpriteFrameWithName("game/star2.png"));
  // A missing frame is reported and not added, so the animation keeps two frames and lasts 2 * 0.1
  // = 0.2 s.
  EXPECT_FALSE(animation->addSpriteFrameWithName("game/none.png"));
  animation->setDelayPerUnit(0.1f);
  // Starts with a picture outside the animation, so the first frame's name can only come from the
  // action.
  engine::Sprite* sprite = engine::Sprite::create("box/box1.png");
  scene_->addChild(sprite);
  sprite->runAction(engine::Animate::create(animation));
  frame();
  EXPECT_EQ(sprite->pictureName(), "game/star.png");
  // Well past the 0.2 s: the sprite keeps the last frame instead of going back to its first
  // picture, and the finished action is gone.
  director().advance(0.5);
  EXPECT_EQ(sprite->pictureName(), "game/star2.png");
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(DrawTest, StreakTrailFadesAndClippingKeepsItsStencil) {
  engine::MotionStreak* streak = engine::MotionStreak::create(0.5f, 5, 10, engine::Color3B::WHITE, "streak.png");
  ASSERT_NE(streak, nullptr);
  scene_->addChild(streak);
  // The trail needs movement to grow. The move lasts 1 s, so the first check falls halfway through
  // it.
  streak->runAction(engine::MoveBy::create(1.0f, engine::Vec2(480, 0)));
  director().advance(0.5);
  EXPECT_GT(streak->pointCount(), 10);
  // The clock now stands at 2 s, one second after the streak came to rest and twice its 0.5 s
  // fade, so the moving points have all gone.
  director().advance(1.5);
  EXPECT_EQ(streak->pointCount(), 1) << "only the resting point is left";
  EXPECT_EQ(engine::MotionStreak::create(0.5f, 5, 10, engine::Color3B::WHITE, "none.png"), nullptr);

  // The stencil is handed to the clipping node and never added to the scene as a child, so it gets
  // its running time only through that node.
  engine::Sprite* hole = engine::Sprite::create("box/box1.png");
  engine::ClippingNode* clip = engine::ClippingNode::create(hole);
  clip->setInverted(true);
  clip->setAlphaThreshold(0.5f);
  scene_->addChild(clip);
  hole->runAction(engine::ScaleTo::create(0.5f, 0.25f));
  director().advance(1.0);
  EXPECT_EQ(clip->getStencil(), hole);
  EXPECT_EQ(hole->getScale(), 0.25f) << "the stencil runs its actions with the clipping node";
}

}  // namespace
