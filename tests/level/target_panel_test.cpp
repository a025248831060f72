// The target panel on the controller and on the virtual clock: the plates for one to four targets on the plank
// around the mascot and their slide-in, the plates' pictures, a missing plank, the flight of a copy and its fitted
// landing, the arrival with its label, pulse and collect sound, the end of a target with its tick and the
// mascot's cheer, and target numbers outside the plates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../board/EffectFixture.h"
#include "engine/armature.h"
#include "engine/label.h"
#include "engine/skeleton.h"

namespace boardtest {
namespace {

// The plank's centre and height, and the mascot's x: the plates stand at y 1000 + 80 / 4.
constexpr float kPlankY = 1000.0f;
constexpr float kPlankHeight = 80.0f;
// Written out as a number: a change to the plank's centre or height has to be carried over here.
constexpr float kPlateY = 1020.0f;
constexpr float kMascotX = 500.0f;
// The plate picture's size (assets/manifest/level_targets.json).
const engine::Size kPlate(96, 100);

// Fixture that gives a built controller its own plank, mascot and targets, and leaves the building
// of the plates to each test. initTarget() copies a target's count into two numbers:
// `remainingTargets` goes down as soon as boxCollect() is called, `targetShown` and the label only
// when the copy arrives. The tests read both, since between the two moments they differ.
class TargetPanel : public EffectFixture {
 protected:
  // The controller with a plank, a mascot and `targets` (not yet on plates).
  GameKernel* screen(const std::vector<CollectTarget>& targets) {
    if (board(".1 .2\n.2 .1\n") == nullptr) return nullptr;
    // A bare sprite with a set size, so that the expected heights do not depend on a picture.
    engine::Sprite* plank = engine::Sprite::create();
    plank->setContentSize(engine::Size(720, kPlankHeight));
    plank->setPosition(360, kPlankY);
    k->addChild(plank, -1);
    k->screen.targetPlank = plank;
    k->screen.mascotX = kMascotX;
    // Both animations last 1 s, which the cheer test's times count on.
    mascot = engine::SkeletonAnimation::createWithData(
        engine::SkeletonData::create("girl", {{"pingchang", 1.0f}, {"kaixin", 1.0f}}));
    k->addChild(mascot, -1);
    mascot->setAnimation(0, "pingchang", true);
    k->mascot = mascot;
    for (std::size_t i = 0; i < targets.size() && i < k->levelTargets.size(); ++i) k->levelTargets[i] = targets[i];
    k->targetCount = static_cast<int>(targets.size());
    return k;
  }
  // The controller's children showing the plate picture.
  int plates() const {
    // Counted on the screen and not in `targetPlates`, so that a plate left over from an earlier
    // build is found as well.
    int n = 0;
    for (const engine::Node* child : k->getChildren()) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
      n += sprite != nullptr && sprite->pictureName() == "game/panzi.png" ? 1 : 0;
    }
    return n;
  }
  // `i` must be 0 to 3. Null means that no plate was built; pictureOn() does not check for that,
  // so a test asserts the plate or the number of plates first.
  engine::Node* plate(int i) const { return k->targetPanel.targetPlates[static_cast<std::size_t>(i)]; }
  engine::Label* label(int i) const { return k->targetPanel.targetLabels[static_cast<std::size_t>(i)]; }
  // The target picture on plate i (its first sprite child).
  const engine::Sprite* pictureOn(int i) const {
    for (const engine::Node* child : plate(i)->getChildren()) {
      if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child)) return sprite;
    }
    return nullptr;
  }
  // The first armature `name` among the children of `parent`, or null.
  static const engine::Node* armatureNamed(const engine::Node* parent, const std::string& name) {
    // Direct children only: the arrival's burst is looked for on the controller, the tick on its
    // plate.
    for (const engine::Node* child : parent->getChildren()) {
      const auto* a = dynamic_cast<const engine::Armature*>(child);
      if (a != nullptr && a->armatureName() == name) return a;
    }
    return nullptr;
  }

  engine::SkeletonAnimation* mascot = nullptr;
};

TEST_F(TargetPanel, PlatesForOneToFourTargetsSlideInOneAfterAnother) {
  struct Case {
    std::vector<float> rest;
    std::vector<float> aim;
  };
  // `rest` is where a plate comes to stand, `aim` the point its copies fly to. Plates stand 120
  // apart and aims 110, both around 250: for four, 250 - 180 = 70 and 250 - 165 = 85. With one
  // target the two agree.
  const Case cases[] = {
      {{250}, {250}},
      {{190, 310}, {195, 305}},
      {{130, 250, 370}, {140, 250, 360}},
      {{70, 190, 310, 430}, {85, 195, 305, 415}},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.rest.size());
    std::vector<CollectTarget> targets;
    for (int i = 0; i < n; ++i) targets.push_back({11 + i, 5 + i});
    ASSERT_NE(screen(targets), nullptr);
    engine::AudioEngine::clearCalls();  // the level screen's own plate came in with the start
    k->initTarget();
    ASSERT_EQ(plates(), n);
    for (int i = 0; i < n; ++i) {
      const std::size_t t = static_cast<std::size_t>(i);
      ASSERT_NE(plate(i), nullptr) << n << " targets, plate " << i;
      EXPECT_EQ(plate(i)->getParent(), k);
      EXPECT_EQ(plate(i)->getLocalZOrder(), -1);
      EXPECT_EQ(plate(i)->getPosition(), engine::Vec2(-100, kPlateY)) << "it waits off the screen";
      EXPECT_EQ(k->targetPanel.targetSlots[t], engine::Vec2(c.aim[t], kPlateY)) << n << " targets, plate " << i;
      EXPECT_EQ(k->targetPanel.remainingTargets[t], 5 + i);
      EXPECT_EQ(k->targetPanel.targetShown[t], 5 + i);
      const engine::Sprite* picture = pictureOn(i);
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(picture->pictureName(), "box/box" + std::to_string(1 + i) + ".png");
      EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
      EXPECT_EQ(picture->getPosition(), engine::Vec2(kPlate.width / 2, kPlate.height / 2));
      EXPECT_FLOAT_EQ(picture->getScale(), 0.8f);
      ASSERT_NE(label(i), nullptr);
      EXPECT_EQ(label(i)->getParent(), plate(i));
      EXPECT_EQ(label(i)->getString(), std::to_string(5 + i));
      EXPECT_EQ(label(i)->getPosition(), engine::Vec2(kPlate.width - 18, 18));
      EXPECT_EQ(label(i)->fontName(), "fonts/MIKADO.TTF");
      EXPECT_FLOAT_EQ(label(i)->getFontSize(), 25.0f);
      EXPECT_EQ(label(i)->getOutlineColor(), (engine::Color4B{165, 42, 42, 255}));
      EXPECT_EQ(label(i)->getOutlineWidth(), 2);
    }
    // Plate i leaves at 4.5 + 0.3 i s with its sound and rests 1 s later.
    play(4.45);
    EXPECT_EQ(played("music/panzijinchang.mp3"), 0);
    EXPECT_FLOAT_EQ(plate(0)->getPositionX(), -100.0f);
    // Now at 4.75 s: plate 0 has been moving since 4.5 s and plate 1 is due at 4.8 s.
    play(0.3);
    EXPECT_EQ(played("music/panzijinchang.mp3"), 1);
    EXPECT_GT(plate(0)->getPositionX(), -100.0f);
    if (n > 1) {
      EXPECT_FLOAT_EQ(plate(1)->getPositionX(), -100.0f) << "the next one waits 0.3 s more";
    }
    // Ends 0.25 s after the last plate has come to rest. For four: 4.75 + 0.9 + 1.0 = 6.65 s,
    // while plate 3 leaves at 5.4 and rests at 6.4 s.
    play(0.3 * (n - 1) + 1.0);
    EXPECT_EQ(played("music/panzijinchang.mp3"), n);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(plate(i)->getPosition(), engine::Vec2(c.rest[static_cast<std::size_t>(i)], kPlateY))
          << n << " targets, plate " << i;
    }
    engine::AudioEngine::clearCalls();
    k->removeFromParent();
  }
}

TEST_F(TargetPanel, EachFamilyShowsItsPictureAndTheBigBlockerAtHalfSize) {
  ASSERT_NE(screen({{83, 1}, {62, 2}, {45, 3}, {65, 4}}), nullptr);
  k->initTarget();
  ASSERT_EQ(plates(), 4);
  const char* const pictures[] = {"box/bigobs_0.png", "box/milk.png", "box/obstacle_51.png"};
  for (int i = 0; i < 3; ++i) {
    const engine::Sprite* picture = pictureOn(i);
    ASSERT_NE(picture, nullptr) << i;
    EXPECT_EQ(picture->pictureName(), pictures[i]);
    EXPECT_FLOAT_EQ(picture->getScale(), i == 0 ? 0.4f : 0.8f) << pictures[i];
  }
  EXPECT_EQ(pictureOn(3), nullptr) << "a code of no family has no picture";
  EXPECT_TRUE(logged("GameKernel: target 3 (code 65) has no picture for its plate"));
  EXPECT_NE(label(3), nullptr) << "but its count";
}

TEST_F(TargetPanel, AMissingPlankAVersusLevelAndASecondBuildLeaveNothingBehind) {
  ASSERT_NE(screen({{11, 3}, {12, 4}}), nullptr);
  // initTarget() reads the plank, so it is taken away again before the call; `topBarBottom` then
  // gives the height in its place.
  k->screen.targetPlank = nullptr;
  k->screen.topBarBottom = 1100;
  k->initTarget();
  EXPECT_TRUE(logged("GameKernel: no target plank; the target plates stand at y 1100"));
  ASSERT_EQ(plates(), 2);
  EXPECT_FLOAT_EQ(plate(1)->getPositionY(), 1100.0f);
  k->initTarget();
  EXPECT_EQ(plates(), 2) << "the second build replaces the first";
  k->removeFromParent();

  ASSERT_NE(screen({{11, 3}, {12, 4}}), nullptr);
  // The two targets stay set, so it is the mode that keeps the plates away. The count of 0 also
  // covers the plate that came with the level's start.
  k->levelMode = 2;
  k->initTarget();
  EXPECT_EQ(plates(), 0) << "a versus level's count names no targets";
  EXPECT_EQ(plate(0), nullptr);
}

TEST_F(TargetPanel, ACopyFliesFromItsCellAndLandsFittedToAHundredPoints) {
  struct Case {
    engine::Size size;
    float fit;
  };
  // A copy 200 points wide gets 100 / 200 = 0.5. One of 80 is already smaller and keeps 1.0, as it
  // is not enlarged. `uiScale` then multiplies both, to 0.4 and 0.8.
  const Case cases[] = {{engine::Size(200, 150), 0.5f}, {engine::Size(80, 60), 1.0f}};
  for (const Case& c : cases) {
    ASSERT_NE(screen({{13, 4}}), nullptr);
    k->initTarget();
    k->uiScale = 0.8f;
    // The reference keeps the copy alive after the arrival takes it off the screen, so its parent
    // can still be read.
    const engine::RefPtr<engine::Sprite> copy(engine::Sprite::create());
    copy->setContentSize(c.size);
    const engine::Vec2 start = k->getActualPoint(k->getPoint(1, 1));
    copy->setPosition(start);
    k->addChild(copy.get(), 20);
    k->boxCollect(0, 1, 1, 0, copy.get(), 0.5f);
    EXPECT_EQ(k->targetPanel.remainingTargets[0], 3) << "counted as it starts";
    play(0.45);
    EXPECT_EQ(copy->getPosition(), start) << "it waits";
    EXPECT_FLOAT_EQ(copy->getScale(), 1.0f);
    // Its scale has landed 0.85 s into the flight (later when eased), which lasts 1 to 1.45 s.
    play(0.95);
    ASSERT_EQ(copy->getParent(), k);
    EXPECT_FLOAT_EQ(copy->getScale(), c.fit * 0.8f) << c.size.width << " x " << c.size.height;
    EXPECT_EQ(k->targetPanel.targetShown[0], 4);
    // The clock is at 1.4 s. With the 0.5 s wait a flight ends between 1.5 and 1.95 s, so 0.6 s
    // more covers the longest.
    ASSERT_TRUE(playUntil([&] { return copy->getParent() == nullptr; }, 0.6)) << "it arrives and goes";
    EXPECT_EQ(k->targetPanel.targetShown[0], 3);
    const engine::Node* burst = armatureNamed(k, "dorsk5mubiao");
    ASSERT_NE(burst, nullptr) << "the arrival's burst";
    EXPECT_EQ(burst->getPosition(), k->targetPanel.targetSlots[0] + engine::Vec2(0, kPlate.height / 2));
    EXPECT_EQ(burst->getLocalZOrder(), 999);
    play(0.25);
    EXPECT_EQ(armatureNamed(k, "dorsk5mubiao"), nullptr);
    k->removeFromParent();
  }
}

TEST_F(TargetPanel, ArrivalsCountDownPulseThePlateAndSoundOncePerFifthOfASecond) {
  ASSERT_NE(screen({{13, 9}}), nullptr);
  k->initTarget();
  // Copies without a picture arrive 1 s after their wait: at 1.0, 1.0, 1.1 and 1.25 s.
  for (const float wait : {0.0f, 0.0f, 0.1f, 0.25f}) k->boxCollect(0, 0, 0, 0, nullptr, wait);
  EXPECT_EQ(k->targetPanel.remainingTargets[0], 5);
  // Two of the four have landed after this: 9 - 2 = 7 on the label, while the remaining count
  // above already went to 9 - 4 = 5.
  play(1.01);
  EXPECT_EQ(k->targetPanel.targetShown[0], 7);
  EXPECT_EQ(label(0)->getString(), "7");
  EXPECT_EQ(played("music/CollectTarget.mp3"), 1) << "two arrivals in one frame: one sound";
  play(0.11);
  EXPECT_NEAR(plate(0)->getScale(), 1.25f, 0.03f);
  EXPECT_EQ(k->targetPanel.targetShown[0], 6);
  EXPECT_EQ(played("music/CollectTarget.mp3"), 1) << "0.1 s later the sound is still locked";
  // Up to 1.27 s. The lock set at 1.0 s ended at 1.2 s, so the arrival at 1.25 s sounds; the one
  // at 1.1 s stayed silent.
  play(0.15);
  EXPECT_EQ(k->targetPanel.targetShown[0], 5);
  EXPECT_EQ(played("music/CollectTarget.mp3"), 2) << "unlocked 0.2 s after the first";
  play(0.3);
  // Back to exactly 1: pulses that overlap must not add up and leave the plate enlarged.
  EXPECT_FLOAT_EQ(plate(0)->getScale(), 1.0f);
  EXPECT_TRUE(label(0)->isVisible());
}

TEST_F(TargetPanel, AMetTargetShowsItsTickAndTheMascotCheersUnlessTheBonusRuns) {
  struct Case {
    const char* what;
    bool withMascot;
    bool bonus;
    const char* after;  // the mascot's animation 3 s after the arrival
  };
  const Case cases[] = {
      {"cheers", true, false, "kaixin"},
      {"the end bonus runs", true, true, "pingchang"},
      {"no mascot", false, false, ""},
  };
  for (const Case& c : cases) {
    ASSERT_NE(screen({{13, 1}}), nullptr);
    if (!c.withMascot) k->mascot = nullptr;
    k->bonusMode = c.bonus;
    k->initTarget();
    // With a count of 1 this single arrival, at 1.0 s, meets the target.
    k->boxCollect(0, 0, 0, 0, nullptr, 0);
    play(1.01);
    EXPECT_EQ(k->targetPanel.targetShown[0], 0) << c.what;
    EXPECT_FALSE(label(0)->isVisible()) << c.what;
    const engine::Node* tick = armatureNamed(plate(0), "candygou");
    ASSERT_NE(tick, nullptr) << c.what;
    EXPECT_EQ(tick->getPosition(), label(0)->getPosition()) << c.what;
    EXPECT_EQ(tick->getLocalZOrder(), 10) << c.what;
    if (c.withMascot) {
      // The blend times are expected with the end bonus running too; the bonus only keeps the
      // cheer away.
      EXPECT_FLOAT_EQ(mascot->mixFor("pingchang", "kaixin"), 0.1f) << c.what;
      EXPECT_FLOAT_EQ(mascot->mixFor("kaixin", "pingchang"), 0.1f) << c.what;
      // The cheer is due 2 s after the arrival, at 3.0 s, and lasts 1 s. The looks are at 2.91 s
      // (not yet), 3.11 s (cheering unless the bonus runs) and 4.31 s (over, back in the loop).
      play(1.9);
      EXPECT_EQ(mascot->currentAnimation(), "pingchang") << c.what << ": it waits 2 s";
      play(0.2);
      EXPECT_EQ(mascot->currentAnimation(), c.after) << c.what;
      play(1.2);
      EXPECT_EQ(mascot->currentAnimation(), "pingchang") << c.what << ": back to its loop";
      ASSERT_NE(mascot->getCurrent(), nullptr);
      EXPECT_TRUE(mascot->getCurrent()->loop) << c.what;
    } else {
      // Nothing to look at, but the time of the cheer has to pass with a null mascot as well.
      play(3.0);
    }
    play(2.0);
    EXPECT_NE(armatureNamed(plate(0), "candygou"), nullptr) << c.what << ": the tick stays";
    k->removeFromParent();
  }
}

TEST_F(TargetPanel, TargetNumbersOutsideThePlatesAreRefused) {
  ASSERT_NE(screen({{13, 3}, {14, 3}}), nullptr);
  k->targetCount = 9;  // more than the controller holds: four are walked, and here only two are set
  k->initTarget();
  EXPECT_EQ(k->activeTargetCount(), 4);
  EXPECT_EQ(plates(), 4);
  for (const int target : {-1, 4, 7}) {
    const engine::RefPtr<engine::Sprite> copy(engine::Sprite::create());
    k->addChild(copy.get(), 20);
    k->boxCollect(target, 0, 0, 0, copy.get(), 0);
    // Checked without any play(): the copy has to go in the call itself, as no flight will ever
    // take it off.
    EXPECT_EQ(copy->getParent(), nullptr) << target << ": the copy does not stay behind";
    EXPECT_TRUE(logged("GameKernel: no target " + std::to_string(target) + " to fly to (the level has 4)"));
    k->Targetlizi(target);
  }
  k->boxCollect(-1, 0, 0, 0, nullptr, 0);
  // Longer than the 1 s a copy without a picture flies, so an arrival started by mistake would
  // have counted by now.
  play(2.0);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(k->targetPanel.targetShown[static_cast<std::size_t>(i)], 3);
  EXPECT_EQ(armatureNamed(k, "dorsk5mubiao"), nullptr);
}

}  // namespace
}  // namespace boardtest
