// Blocker hits on the controller, on boards given as text and on the virtual clock: the score and marks of a hit
// cell, every blocker category's reaction, the generic blocker's levels and removal (with the booster copy's
// fate), spreading disarmed with the joiners, gift boxes of two kinds, levelled tiles, nuts and jellies, and the
// faults the hits must not have: a count taken only after the animation, a big blocker past its last stage, an
// armature animation asked for a level it does not have.
#include <gtest/gtest.h>

#include <string>

#include "EffectFixture.h"
#include "app/ParticalPool.h"
#include "board/BaseBox.h"
#include "board/MapObjectName.h"
#include "board/Obstacle.h"

namespace boardtest {
namespace {

// The helpers hold no state of their own: hit() marks a cell and runs the blocker step on it,
// blockerAt() reads the slot the controller holds, counted() searches the log, and onLayer() asks
// whether a node is still on screen. A slot and its node are checked apart, because a hit empties
// the slot at once while the node stays for its animation.
class Hits : public EffectFixture {
 protected:
  // One hit of the clear pass on the cell.
  void hit(int c, int r) {
    // The mark is set afresh for each hit, because a hit that something takes puts it back to 1
    // and clearObstacle skips a cell whose mark is not 3.
    k->hitMark[cellAt(c, r)] = 3;
    k->clearObstacle(c, r);
  }
  Obstacle* blockerAt(int c, int r) const { return k->obstacles[cellAt(c, r)]; }
  // The counts logged so far for `code`, with the wait of their flying picture.
  int counted(int code, const std::string& delay = "") const {
    // The head runs on to " at (", so a shorter code cannot match a longer one: a search for 6
    // does not find the line of 61.
    const std::string head = "GameKernel: count " + std::to_string(code) + " at (";
    int n = 0;
    for (const std::string& line : logLines()) {
      // rfind with position 0 tests just the start of the line. An empty delay accepts any wait;
      // otherwise it must be spelled as the log prints it, with two decimals, such as "0.20".
      n += line.rfind(head, 0) == 0 && (delay.empty() || line.find("flies after " + delay + " s") != std::string::npos);
    }
    return n;
  }
  bool onLayer(const engine::Node* node) const {
    // The pointer is compared and not followed, so a test may ask about a blocker whose node has
    // already left the layer and been freed.
    for (const engine::Node* child : k->tileLayer->getChildren()) {
      if (child == node) return true;
    }
    return false;
  }
};

TEST_F(Hits, AHitCellScoresFiftyAndOnlyWhatTakesTheHitClearsItsMarks) {
  // (0,0) nothing, (1,0) a plain tile, (2,0) a bubbled tile, (3,0) a caged tile, (0,1) a blocker, (1,1) a
  // levelled tile; (2,1) holds a blocker but is not marked.
  ASSERT_NE(board(".-..021 .L.2 .-..021 .1\n.- .1 .1........11 .1.......1\n"), nullptr);
  // The last line of the board text is row 0, so this loop covers the four cells with nothing that
  // takes the hit, and the next loop the blocker and the levelled tile of row 1.
  for (int c = 0; c < 4; ++c) {
    const int before = k->score;
    // clearMark is 1 by default, so it is raised to 3 first; otherwise a mark left alone could not
    // be told from one that was reset.
    k->clearMark[cellAt(c, 0)] = 3;
    hit(c, 0);
    EXPECT_EQ(k->score, before + 50) << c;
    EXPECT_EQ(k->hitMark[cellAt(c, 0)], 3) << c << ": nothing took the hit, the marks stay";
    EXPECT_EQ(k->clearMark[cellAt(c, 0)], 3) << c;
  }
  for (int c = 0; c < 2; ++c) {
    const int before = k->score;
    k->clearMark[cellAt(c, 1)] = 3;
    hit(c, 1);
    EXPECT_EQ(k->score, before + 50) << c;
    EXPECT_EQ(k->hitMark[cellAt(c, 1)], 1) << c;
    EXPECT_EQ(k->clearMark[cellAt(c, 1)], 1) << c;
  }
  const int before = k->score;
  // Called directly and not through hit(), which would set the mark this check needs to be absent.
  k->clearObstacle(2, 1);
  EXPECT_EQ(k->score, before) << "a cell without hitMark 3 is not hit";
  EXPECT_EQ(blockerAt(2, 1)->level, 1);
}

TEST_F(Hits, ABubbleHitInTheClearPassPaysOnce) {
  ASSERT_NE(board(".1........12 .2\n"), nullptr);
  k->hitMark[cellAt(0, 0)] = 3;
  // The whole pass runs here, not just the blocker step, because the order of the steps is what
  // counts. If the bubble step left the mark at 3, the blocker step would pay its own 50 and the
  // score would be 100.
  k->doClear(false);
  EXPECT_EQ(k->score, 50) << "the bubble step takes the hit; the blocker step finds no mark";
  EXPECT_EQ(k->hitMark[cellAt(0, 0)], 1);
}

TEST_F(Hits, GenericBlockerLosesALevelAHitAndIsCountedAtItsLast) {
  ASSERT_NE(board(".-..023 .-..040\n"), nullptr);
  // The three digits of a blocker token are category, kind and level: 023 is a generic blocker of
  // kind 2 at level 3, so it takes three hits to destroy.
  Obstacle* blocker = blockerAt(0, 0);
  hit(0, 0);
  EXPECT_EQ(blocker->level, 2);
  EXPECT_EQ(blocker->sprite->pictureName(), "box/obstacle_22.png");
  hit(0, 0);
  EXPECT_EQ(blocker->level, 1);
  EXPECT_EQ(counted(42), 0);
  hit(0, 0);
  // This is checked before any time is played: the slot and the count belong to the hit itself,
  // and the node alone waits for the animation.
  EXPECT_EQ(blockerAt(0, 0), nullptr) << "the slot empties at once";
  EXPECT_EQ(counted(42, "0.20"), 1) << "counted at the hit; only its picture waits";
  EXPECT_TRUE(onLayer(blocker));
  // 0.25 s is past the wait of 0.2 s, so the shrinking has begun; the next 0.2 s bring the total
  // to 0.45 s, by when the node is gone.
  play(0.25);
  EXPECT_LT(blocker->getScale(), 1.0f) << "it waits 0.2 s, then shrinks";
  play(0.2);
  EXPECT_FALSE(onLayer(blocker));

  Obstacle* solid = blockerAt(1, 0);
  for (int n = 0; n < 5; ++n) hit(1, 0);
  EXPECT_EQ(blockerAt(1, 0), solid) << "level 0 is never destroyed";
  EXPECT_EQ(solid->level, 0);
  // The codes of the generic kinds seen here are 40 plus the kind, 42 for kind 2 and 43 for kind
  // 3, so a wrongly destroyed kind 4 would be counted as 44.
  EXPECT_EQ(counted(44), 0);
}

TEST_F(Hits, BoxedBlockerShowsItsBoxGrowsAndGoes) {
  ASSERT_NE(board(".-..031\n"), nullptr);
  Obstacle* boxed = blockerAt(0, 0);
  hit(0, 0);
  EXPECT_EQ(blockerAt(0, 0), nullptr);
  // The pointer is still good although the slot is empty, since the node stays on the layer until
  // its box animation ends.
  EXPECT_EQ(boxed->level, 0);
  EXPECT_EQ(boxed->sprite->pictureName(), "box/obstacle_30.png");
  EXPECT_EQ(counted(43, "0.50"), 1) << "counted at the hit; its picture waits for the box";
  // The box grows to 1.1 by 0.5 s, the same moment the counted picture flies, and the node is gone
  // by 0.75 s.
  play(0.5);
  EXPECT_NEAR(boxed->getScale(), 1.1f, 0.02f);
  play(0.25);
  EXPECT_FALSE(onLayer(boxed));
}

TEST_F(Hits, TheBoosterCopyDecidesHowADestroyedBlockerGoes) {
  struct Case {
    int copyState;
    bool copyRemoved;
    float scaleAtOnce;
    double gone;  // seconds until the node leaves the layer
  };
  // Without a copy the blocker plays its own wait and shrink, 0.45 s in all. In states 1 and 2 it
  // drops to scale 0 at once and leaves by 0.25 s; state 1 also removes the copy and shows the
  // blocker again.
  for (const Case& c : {Case{0, false, 1.0f, 0.45}, Case{1, true, 0.0f, 0.25}, Case{2, false, 0.0f, 0.25}}) {
    ASSERT_NE(board(".-..021\n"), nullptr);
    Obstacle* blocker = blockerAt(0, 0);
    // Hidden beforehand, so that a visible blocker after the hit can only mean that the hit showed
    // it.
    blocker->setVisible(false);
    engine::Node* copy = engine::Node::create();
    k->boardNode->addChild(copy, 102, "sp_fly_boy");
    k->boosters.copyState = c.copyState;
    hit(0, 0);
    EXPECT_EQ(k->boardNode->getChildByName("sp_fly_boy") == nullptr, c.copyRemoved) << c.copyState;
    EXPECT_FLOAT_EQ(blocker->getScale(), c.scaleAtOnce) << c.copyState;
    EXPECT_EQ(blocker->isVisible(), c.copyState == 1) << c.copyState;
    EXPECT_EQ(k->boosters.copyState, c.copyState) << "it is read after the count and kept for the removal";
    // The leaving time is bracketed: in state 0 the node is still there at 0.35 s and gone at 0.45
    // s, in the other two states there at 0.15 s and gone at 0.25 s.
    play(c.gone - 0.1);
    EXPECT_TRUE(onLayer(blocker)) << c.copyState;
    play(0.1);
    EXPECT_FALSE(onLayer(blocker)) << c.copyState;
    // The state goes back to 0 by the time the node is removed, not at the hit, because the
    // removal still depends on it.
    EXPECT_EQ(k->boosters.copyState, 0) << c.copyState;
    // This round's controller leaves the scene before the next case builds its board.
    k->removeFromParent();
  }
}

TEST_F(Hits, LiveSpreadersStopSpreadingAndTakeTheJoinersTouchingThem) {
  // Six joined blockers (kind 6) in two rows, and a seed (kind 5, level 0).
  ASSERT_NE(board(".-..061 .-..061 .-..061 .-\n.-..061 .-..061 .-..061 .-..050\n"), nullptr);
  k->obstacleUi();
  // Slot 0 of a cell links it with the cell above, slot 1 with the cell to its right, and slot 2
  // belongs to the block of four up and to the right.
  ASSERT_NE(k->joiners[cellAt(0, 0)][2], nullptr);
  ASSERT_NE(k->joiners[cellAt(1, 0)][1], nullptr);
  ASSERT_NE(k->joiners[cellAt(0, 1)][1], nullptr);
  k->hasSpreading = true;
  // Armed by hand, so the two hits below start from a known state: the seed must leave the flag
  // set and the live blocker must drop it.
  k->moveFlags.spreadArmed = true;
  hit(3, 0);
  EXPECT_TRUE(k->moveFlags.spreadArmed) << "a seed does not stop spreading";

  // Taken before the hit, because the hit sets the slot to null while the sprite is still
  // animating.
  engine::Sprite* up = k->joiners[cellAt(0, 0)][0];
  hit(0, 0);
  EXPECT_FALSE(k->moveFlags.spreadArmed);
  // (0,0) is a corner, so the joiners touching it are its own three. The slots checked next link
  // (1,0) with (2,0) and (0,1) with (1,1), and neither touches it.
  for (std::size_t slot = 0; slot < 3; ++slot) EXPECT_EQ(k->joiners[cellAt(0, 0)][slot], nullptr) << slot;
  EXPECT_NE(k->joiners[cellAt(1, 0)][1], nullptr) << "joiners that do not touch the cell stay";
  EXPECT_NE(k->joiners[cellAt(0, 1)][1], nullptr);
  EXPECT_TRUE(onLayer(up));
  play(0.1);
  EXPECT_TRUE(onLayer(up)) << "a joiner waits 0.1 s and grows for 0.2 s";
  // 0.35 s in all, past the 0.1 s wait plus 0.2 s of growth.
  play(0.25);
  EXPECT_FALSE(onLayer(up));
  EXPECT_EQ(counted(46, "0.20"), 1);
}

TEST_F(Hits, CarrotCountsEverySecondHitAndMilkEveryHit) {
  ASSERT_NE(board(".-..111 .-..121\n"), nullptr);
  Obstacle* carrot = blockerAt(0, 0);
  hit(0, 0);
  EXPECT_EQ(carrot->level, 2);
  EXPECT_EQ(counted(61), 0);
  hit(0, 0);
  EXPECT_EQ(carrot->level, 1);
  EXPECT_EQ(counted(61, "0.00"), 1);
  EXPECT_EQ(blockerAt(0, 0), carrot) << "a carrot stays";

  Obstacle* milk = blockerAt(1, 0);
  // Both hits fall in the same instant, so the two counts must already be logged while both pours
  // are still waiting for their 0.2 s.
  for (int n = 0; n < 2; ++n) hit(1, 0);
  EXPECT_EQ(counted(62, "0.20"), 2) << "counted at the hit, its picture flies when it pours";
  EXPECT_EQ(played("music/fruit1.mp3"), 0);
  EXPECT_EQ(particles(k, "lizi/guojiang.plist"), 0);
  play(0.21);
  EXPECT_EQ(played("music/fruit1.mp3"), 2);
  ASSERT_EQ(particles(k, "lizi/guojiang.plist"), 2);
  for (engine::Node* child : k->getChildren()) {
    // The controller has children of several types, hence the cast; a system without a texture is
    // passed over.
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(child); p != nullptr && p->getTexture() != nullptr) {
      EXPECT_EQ(p->getLocalZOrder(), 20);
      EXPECT_EQ(p->getPosition(), k->getActualPoint(k->getPoint(1, 0)) + engine::Vec2(0, 30));
    }
  }
  EXPECT_EQ(blockerAt(1, 0), milk) << "milk never leaves";
  play(0.6);
  EXPECT_EQ(particles(k, "lizi/guojiang.plist"), 0) << "the splash goes when it ends";
}

TEST_F(Hits, ChargingBlockersChargeThenGetReady) {
  ASSERT_NE(board(".-..211 .-..392 .-..613\n"), nullptr);
  Obstacle* machine = blockerAt(0, 0);
  hit(0, 0);
  EXPECT_EQ(machine->level, 2);
  EXPECT_EQ(particles(k, "lizi/change.plist"), 1);
  // The gaps of 0.2 s between hits keep each one clear of the 0.15 s limit on the fruit sound;
  // without them the four hits would not give four sounds.
  play(0.2);
  hit(0, 0);
  EXPECT_EQ(machine->level, 3);
  play(0.2);
  hit(0, 0);
  EXPECT_EQ(machine->level, 4) << "ready on its third hit";
  EXPECT_NE(machine->getChildByName("popcorn_lizi"), nullptr);
  play(0.2);
  hit(0, 0);
  EXPECT_EQ(machine->level, 4) << "a ready machine only sounds";
  EXPECT_EQ(played("music/fruit2.mp3"), 4);
  play(1.2);
  EXPECT_EQ(particles(k, "lizi/change.plist"), 0) << "the charge sparkle goes after 1.2 s";

  // No time passes between these two hits, so the second falls inside the 0.15 s limit and the
  // total goes from 4 to 5, not 6.
  hit(0, 0);
  hit(0, 0);
  EXPECT_EQ(played("music/fruit2.mp3"), 5) << "one fruit sound per 0.15 s";

  hit(1, 0);
  EXPECT_EQ(blockerAt(1, 0)->level, 3);
  EXPECT_EQ(blockerAt(1, 0)->sprite->pictureName(), "box/bottle_93.png");
  hit(2, 0);
  EXPECT_EQ(blockerAt(2, 0)->level, 4);
  EXPECT_EQ(blockerAt(2, 0)->sprite->pictureName(), "box/sugar_bottle_4.png");
  EXPECT_EQ(played("music/Boost2.mp3"), 2);
}

TEST_F(Hits, GiftBoxesOpenTogetherByKind) {
  // Two kind-2 boxes of level 1 and one of kind 3.
  ASSERT_NE(board(".-..421 .1 .-..421 .-..431\n"), nullptr);
  Obstacle* first = blockerAt(0, 0);
  Obstacle* second = blockerAt(2, 0);
  hit(0, 0);
  EXPECT_EQ(first->level, 0);
  EXPECT_EQ(first->sprite->pictureName(), "box/gift_box2.png");
  EXPECT_EQ(blockerAt(0, 0), first) << "its twin is still closed";
  EXPECT_EQ(played("music/soil.mp3"), 1);
  hit(0, 0);
  EXPECT_EQ(played("music/soil.mp3"), 1) << "an open box ignores hits";
  EXPECT_EQ(counted(92), 0);
  // This hit closes the condition for kind 2: with no closed box of it left, both boxes go
  // together and each is counted under 92.
  hit(2, 0);
  EXPECT_EQ(blockerAt(0, 0), nullptr);
  EXPECT_EQ(blockerAt(2, 0), nullptr);
  EXPECT_EQ(counted(92, "0.30"), 2);
  EXPECT_EQ(blockerAt(3, 0)->level, 1) << "the other kind is untouched";
  EXPECT_FALSE(k->checkGiftBox(3));
  EXPECT_TRUE(k->checkGiftBox(7)) << "no box of a kind: all are open";
  play(0.3);
  EXPECT_NEAR(second->getScale(), 1.1f, 0.02f);
  play(0.25);
  EXPECT_FALSE(onLayer(first));
  EXPECT_FALSE(onLayer(second));
}

TEST_F(Hits, BigBlockerAdvancesOnceAStepAndNeverPastItsLastStage) {
  ASSERT_NE(board(".1 .2 .3\n.- .- .3\n.- .- .1\n"), nullptr);
  for (const auto& cell : {std::pair<int, int>{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    // Id 37 is kind 3 at stage digit 7, and levels run from 0, so the blocker starts at level 6.
    // The ids must be in place before initBigObs reads them.
    k->bigObstacleId[cellAt(cell.first, cell.second)] = 37;
  }
  k->initBigObs();
  auto* big = dynamic_cast<BigObstacle*>(blockerAt(0, 0));
  ASSERT_NE(big, nullptr);
  ASSERT_EQ(big->level, 6);
  // The four cells hold the same blocker. The first hit uses up canCollect, so the other three
  // find it false and change nothing.
  for (int c = 0; c < 2; ++c) {
    for (int r = 0; r < 2; ++r) hit(c, r);
  }
  EXPECT_EQ(big->level, 7) << "four cells hit in one step: one stage";
  EXPECT_TRUE(logged("big obstacle"));
  // Allowed again by hand; otherwise the next hit would count as part of the same step.
  big->canCollect = true;
  hit(1, 1);
  EXPECT_EQ(big->level, 8);
  EXPECT_EQ(big->pizzaSkeleton->currentAnimation(), "pizza_7to8");
  big->canCollect = true;
  hit(0, 0);
  EXPECT_EQ(big->level, 8) << "complete: no stage after the last";
  // A hit that advances no stage does not use up the permission either.
  EXPECT_TRUE(big->canCollect);
  EXPECT_EQ(blockerAt(0, 0), big) << "completion is the end of the move's";
  // Called directly, past the hit rule, to show that the blocker holds the limit itself and does
  // not rely on its caller.
  big->collect();
  EXPECT_EQ(big->level, 8);
  EXPECT_EQ(big->pizzaSkeleton->currentAnimation(), "pizza_7to8");
  EXPECT_FALSE(logged("has no animation \"pizza_8to9\""));
}

TEST_F(Hits, CarGoesBackToChargeZero) {
  ASSERT_NE(board(".1 .-..712\n"), nullptr);
  Obstacle* car = blockerAt(1, 0);
  hit(1, 0);
  // The token 712 is category 7 at level 2, so the drop to 0 is a full reset and not one level
  // down.
  EXPECT_EQ(car->level, 0);
  EXPECT_TRUE(car->carHit);
  EXPECT_TRUE(logged("car obstacle : 1 , 0"));
  EXPECT_EQ(blockerAt(1, 0), car);
}

TEST_F(Hits, LevelledTilesNutsAndJellies) {
  ASSERT_NE(board(".L.2 .N.1 .J.1 .L.3\n"), nullptr);
  BaseBox* levelled = k->pieces[cellAt(0, 0)];
  hit(0, 0);
  EXPECT_EQ(levelled->level, 1);
  EXPECT_EQ(k->pieces[cellAt(0, 0)], levelled);
  EXPECT_EQ(particles(k, "lizi/binggan_naiyou_1.plist"), 1);
  hit(0, 0);
  EXPECT_EQ(k->pieces[cellAt(0, 0)], nullptr) << "the slot empties at once";
  EXPECT_EQ(counted(21, "0.10"), 1) << "counted at the hit";
  EXPECT_EQ(particles(k, "lizi/aoliaobinggan.plist"), 1);
  EXPECT_EQ(played("music/daocao1.mp3"), 2);
  hit(3, 0);
  EXPECT_EQ(particles(k, "lizi/aoliaobinggan.plist"), 2) << "level 3 crumbs too, a little lower";

  BaseBox* nut = k->pieces[cellAt(1, 0)];
  hit(1, 0);
  EXPECT_EQ(nut->level, 0);
  EXPECT_EQ(k->pieces[cellAt(1, 0)], nut) << "a cracked nut waits for the end of the move";
  EXPECT_EQ(played("music/dan1.mp3"), 1);
  // The one count is the levelled tile's 21 from above; the cracked nut adds none.
  EXPECT_EQ(counted(21) + counted(84), 1);

  BaseBox* jelly = k->pieces[cellAt(2, 0)];
  // The pool is shared by the whole process, so its size is compared with the size before the hit
  // and not with a fixed number.
  const std::size_t inUse = ParticalPool::getInstance()->usedList().size();
  hit(2, 0);
  EXPECT_EQ(k->pieces[cellAt(2, 0)], nullptr);
  EXPECT_EQ(counted(84, "0.10"), 1);
  ASSERT_EQ(ParticalPool::getInstance()->usedList().size(), inUse + 1);
  engine::ParticleSystem* burst = ParticalPool::getInstance()->usedList().back();
  EXPECT_EQ(burst->getParent(), k);
  ASSERT_NE(burst->getTexture(), nullptr);
  play(0.35);
  EXPECT_FALSE(onLayer(levelled));
  EXPECT_FALSE(onLayer(jelly));
  // Together with the 0.35 s above this makes 1.05 s, just past the second after which the burst
  // returns to the pool.
  play(0.7);
  EXPECT_EQ(burst->getParent(), nullptr) << "back in the pool after 1 s";
  EXPECT_EQ(ParticalPool::getInstance()->usedList().size(), inUse);
}

TEST_F(Hits, AChocolateIsNeverAskedForAMovementItLacks) {
  // Level 0 cannot be destroyed and has no movement; level 7 is beyond the armature's five.
  ASSERT_NE(board(".-..010 .-..017 .-..013\n"), nullptr);
  for (int c = 0; c < 3; ++c) hit(c, 0);
  EXPECT_FALSE(logged("out of range")) << "the engine was never asked for a movement it lacks";
  EXPECT_EQ(blockerAt(0, 0)->armature->getAnimation()->getCurrentMovementID(), "");
  EXPECT_EQ(blockerAt(1, 0)->level, 6);
  // The movement index is one below the new level. Going from 7 to 6 needs index 5, but five
  // movements end at index 4, so the blocker logs it and does not ask the engine.
  EXPECT_TRUE(logged("Obstacle: armature \"qiaokelitang\" has no movement 5"));
  EXPECT_EQ(blockerAt(2, 0)->level, 2);
  EXPECT_EQ(blockerAt(2, 0)->armature->getAnimation()->getCurrentMovementID(), "level2");
  EXPECT_EQ(played("music/obstacle_1.mp3"), 3);
}

}  // namespace
}  // namespace boardtest
