// The once-per-move blocker mechanics on the controller, on boards given as text and on the virtual clock: the
// spray of popcorn machines and bottles, bubble floors, big blockers, nuts and their comets, spreading, and the
// cars; each in its place in the end of the move, and the faults they must not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "BoardFixture.h"
#include "board/BaseBox.h"
#include "board/BoardLooks.h"
#include "board/CellLayer.h"
#include "board/MapObjectName.h"
#include "board/Obstacle.h"
#include "board/SugarBox.h"
#include "engine/audio.h"
#include "engine/particle.h"
#include "engine/ref.h"
#include "engine/skeleton.h"

namespace {

using boardtest::BoardFixture;

// Plays the end of a move on small boards written as text and checks the slots, z-orders, sounds,
// log lines and timings that result. A test builds its controller with board(), which keeps it in
// k, then either calls one step such as sprayPopcorn() or doNut() by itself, or runs the whole
// list with endMove() and advances the clock with play() or waitForInput(). The helpers that take
// a cell read k, so board() must have succeeded first. Text lines run from top to bottom while row
// 0 is the bottom row: in a three-line board the middle line is row 1.
class Mechanics : public BoardFixture {
 protected:
  // k is overwritten even when the build fails, so callers assert the result before they use the
  // helpers. Tests that build a second board take the first controller off the scene beforehand.
  GameKernel* board(const std::string& text) {
    k = openText(text);
    // An open target that these moves cannot meet: the tests play the turn, not the level's outcome.
    if (k != nullptr) k->targetPanel.remainingTargets[0] = 1000;
    return k;
  }
  BaseBox* tileAt(int c, int r) const { return k->pieces[cellAt(c, r)]; }
  // A big blocker comes back as the same pointer from each of the four slots it fills.
  Obstacle* blockerAt(int c, int r) const { return k->obstacles[cellAt(c, r)]; }
  // Runs the end of the move as the refill's continuation would, with input off as during a move.
  void endMove() {
    // Turned off here so that a later true value proves that the controller gave input back by
    // itself.
    k->inputEnabled = false;
    k->settleBoard();
  }
  // The condition is only inputEnabled, so the wait means something only after a step has turned
  // input off. The limit is in seconds of the virtual clock.
  bool waitForInput(double limit = 30) {
    return playUntil([this] { return k->inputEnabled; }, limit);
  }
  // Children of `parent` that are sprites of `picture`.
  static int spritesOf(const engine::Node* parent, const std::string& picture) {
    int n = 0;
    for (const engine::Node* child : parent->getChildren()) {
      // Only direct children are looked at; a sprite nested inside another one is not counted.
      const auto* s = dynamic_cast<const engine::Sprite*>(child);
      n += s != nullptr && s->pictureName() == picture ? 1 : 0;
    }
    return n;
  }
  // Tiles on the tile layer at z-order z.
  int tilesAtZ(int z) const {
    int n = 0;
    for (const engine::Node* child : k->tileLayer->getChildren()) {
      // The z-order tells a thrown tile from a resting one: thrown tiles fly at 8 and return to 5
      // when they land.
      n += dynamic_cast<const BaseBox*>(child) != nullptr && child->getLocalZOrder() == z ? 1 : 0;
    }
    return n;
  }
  // Generic blockers of `kind` on the board.
  int blockersOfKind(int kind) const {
    int n = 0;
    for (int c = 0; c < k->cols; ++c) {
      for (int r = 0; r < k->rows; ++r) {
        const Obstacle* o = blockerAt(c, r);
        n += o != nullptr && o->category == board::kCategoryGeneric && o->kind == kind ? 1 : 0;
      }
    }
    return n;
  }
  // Builds the big blockers of `id` over the cells given, as the map reader's "bigobj_NN" names do.
  void bigBlockers(int id, std::initializer_list<std::pair<int, int>> cells) {
    // All the ids are written before initBigObs() runs, because it groups the cells into blockers
    // from the ids it finds.
    for (const auto& cell : cells) k->bigObstacleId[cellAt(cell.first, cell.second)] = id;
    k->initBigObs();
  }

  GameKernel* k = nullptr;
};

// ---- Popcorn machines, bottles and sugar bottles -----------------------------------------------------------

TEST_F(Mechanics, ReadyMachineSpraysBeforeTheSugarBackgroundAndRefillsAfterASecond) {
  // Only (1,1) and (2,1) can take popcorn: the others are specials or a sugar-family tile.
  ASSERT_NE(board(".1r .2r .3r .4r\n"
                  ".-..214 .5 .6 .s\n"
                  ".1c .2c .3c .4c\n"),
            nullptr);
  // The reference keeps the replaced tile alive after it leaves the board, so its parent can still
  // be read below.
  engine::RefPtr<BaseBox> first(tileAt(1, 1));
  // The count runs on from whatever was played earlier, so the test compares with this starting
  // value.
  const int fruit = played("music/fruit1.mp3");
  clearLog();
  endMove();
  EXPECT_EQ(blockerAt(0, 1)->level, 1) << "a machine that threw fewer than three tiles is reset all the same";
  EXPECT_FALSE(k->moveFlags.sugarBgDone) << "the spray stops the end of the move before the sugar background";
  EXPECT_FALSE(k->moveFlags.bubbleFloorDone);
  for (int c : {1, 2}) {
    BaseBox* thrown = tileAt(c, 1);
    ASSERT_NE(dynamic_cast<SugarBox*>(thrown), nullptr) << c;
    EXPECT_EQ(thrown->kind, 2);
    EXPECT_TRUE(thrown->reserved);
    EXPECT_EQ(thrown->getLocalZOrder(), 8);
  }
  EXPECT_EQ(played("music/fruit1.mp3"), fruit + 1) << "the second throw falls in the first one's cooldown";
  EXPECT_NE(first->getParent(), nullptr) << "the replaced tile waits for the new one";
  // The checks at 0.69 s and 0.71 s bracket the landing. Those at 0.98 s and 1.01 s bracket the
  // refill, whose start shows as "max_time" in the log.
  play(0.69);
  EXPECT_EQ(tilesAtZ(8), 2);
  play(0.02);
  EXPECT_EQ(tilesAtZ(8), 0);
  EXPECT_FALSE(tileAt(1, 1)->reserved);
  EXPECT_EQ(tileAt(1, 1)->getLocalZOrder(), 5);
  EXPECT_NEAR(tileAt(1, 1)->getPositionX(), k->getPoint(1, 1).x, 0.01f);
  EXPECT_NEAR(tileAt(1, 1)->getPositionY(), k->getPoint(1, 1).y, 0.01f);
  EXPECT_EQ(first->getParent(), nullptr) << "the replaced tile goes when the new one lands";
  play(0.27);
  EXPECT_FALSE(logged("max_time")) << "the refill waits 1.0 s";
  play(0.03);
  EXPECT_TRUE(logged("max_time"));
  ASSERT_TRUE(waitForInput(5));
  EXPECT_TRUE(k->moveFlags.sugarBgDone);
  EXPECT_EQ(blockerAt(0, 1)->level, 1) << "a reset machine does not spray twice";
}

TEST_F(Mechanics, TwoReadyMachinesNeverPickTheSameTile) {
  // Four tiles can take popcorn: the first machine throws three, the second the one left.
  ASSERT_NE(board(".-..214 .1r .2r .-..214\n"
                  ".1 .2 .3 .4\n"
                  ".1c .2c .3c .4c\n"),
            nullptr);
  ASSERT_TRUE(k->sprayPopcorn());
  EXPECT_FALSE(k->inputEnabled);
  int popcorn = 0;
  for (int c = 0; c < 4; ++c) popcorn += dynamic_cast<SugarBox*>(tileAt(c, 1)) != nullptr ? 1 : 0;
  // Had both machines picked one tile, fewer than four popcorn tiles would stand here: 3 from the
  // first and 1 from the second must be four different cells.
  EXPECT_EQ(popcorn, 4);
  EXPECT_EQ(tilesAtZ(8), 4);
  EXPECT_EQ(blockerAt(0, 2)->level, 1);
  EXPECT_EQ(blockerAt(3, 2)->level, 1);
  EXPECT_FALSE(k->sprayPopcorn()) << "nothing is ready any more";
}

TEST_F(Mechanics, ColourBottleNeverReplacesItsOwnColour) {
  ASSERT_NE(board(".3 .3 .-..334 .3 .3\n"
                  ".1 .2 .4 .3 .-\n"),
            nullptr);
  // Tiles are compared by address, so even a replacement of the same colour would be noticed. The
  // bottle's colour is 3, which leaves just (0,0), (1,0) and (2,0) as targets.
  BaseBox* own[] = {tileAt(0, 1), tileAt(1, 1), tileAt(3, 1), tileAt(4, 1), tileAt(3, 0)};
  ASSERT_TRUE(k->sprayPopcorn());
  EXPECT_EQ(tileAt(0, 1), own[0]);
  EXPECT_EQ(tileAt(1, 1), own[1]);
  EXPECT_EQ(tileAt(3, 1), own[2]);
  EXPECT_EQ(tileAt(4, 1), own[3]);
  EXPECT_EQ(tileAt(3, 0), own[4]);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(tileAt(c, 0)->type, 3) << c;
    EXPECT_EQ(tileAt(c, 0)->getLocalZOrder(), 8) << c;
  }
  EXPECT_EQ(blockerAt(2, 1)->level, 1);
}

TEST_F(Mechanics, JellyBottleLaysFloorsOnAnyUnflooredTile) {
  // Unfloored: a special, a caged tile and a levelled tile; the other tiles lie on floors.
  ASSERT_NE(board(".1.....11 .-..394 .2.....11\n"
                  ".3r .4.......1 .L.2\n"),
            nullptr);
  // On a narrow screen the controller's points differ from the board's: the ball must aim at the tile.
  k->uiScale = 0.5f;
  BaseBox* special = tileAt(0, 0);
  ASSERT_TRUE(k->sprayPopcorn());
  // The balls are children of the controller, not of the tile layer, so their positions are in the
  // controller's space.
  EXPECT_EQ(spritesOf(k, "box/ball.png"), 3);
  for (int c = 0; c < 3; ++c) {
    EXPECT_TRUE(tileAt(c, 0)->reserved) << c;
    EXPECT_EQ(tileAt(c, 0)->getLocalZOrder(), 6) << c;
    // The floor does not exist while the ball flies; it is laid at the landing, between 0.58 s and
    // 0.61 s. Until then the tile is only reserved.
    EXPECT_EQ(k->floors[cellAt(c, 0)], nullptr) << c;
  }
  play(0.58);
  for (const engine::Node* child : k->getChildren()) {
    const auto* ball = dynamic_cast<const engine::Sprite*>(child);
    if (ball == nullptr || ball->pictureName() != "box/ball.png") continue;
    float nearest = 1e9f;
    for (int c = 0; c < 3; ++c) {
      // getPoint() gives the place on the board and getActualPoint() turns it into the
      // controller's space. With a scale of 0.5 the two differ, so a ball sent to the raw board
      // point would miss its tile.
      nearest = std::min(nearest, std::abs(ball->getPositionX() - k->getActualPoint(k->getPoint(c, 0)).x));
    }
    EXPECT_LT(nearest, 10.0f) << "a ball just before landing stands over its tile";
  }
  play(0.03);
  EXPECT_EQ(spritesOf(k, "box/ball.png"), 0);
  for (int c = 0; c < 3; ++c) {
    EXPECT_FALSE(tileAt(c, 0)->reserved) << c;
    EXPECT_EQ(tileAt(c, 0)->getLocalZOrder(), 5) << c;
    const Floor* floor = k->floors[cellAt(c, 0)];
    ASSERT_NE(floor, nullptr) << c;
    EXPECT_EQ(floor->kind, 1);
    EXPECT_EQ(floor->level, 1);
  }
  EXPECT_EQ(tileAt(0, 0), special) << "the ball lays a floor, it does not replace the tile";
  play(0.2);
  EXPECT_FLOAT_EQ(k->floors[cellAt(0, 0)]->getScale(), 1.0f);
}

TEST_F(Mechanics, SugarBottleSugarsPlainTiles) {
  ASSERT_NE(board(".1 .-..614 .2\n"
                  ".3r .4.......1 .5\n"),
            nullptr);
  const int fruit = played("music/fruit1.mp3");
  ASSERT_TRUE(k->sprayPopcorn());
  EXPECT_EQ(played("music/fruit1.mp3"), fruit + 1);
  EXPECT_EQ(blockerAt(1, 1)->level, 1);
  // Asserted rather than expected: with no cubes the loop below would pass without checking
  // anything.
  ASSERT_EQ(spritesOf(k, "box/fangtang1.png"), 3);
  for (const engine::Node* child : k->getChildren()) {
    const auto* cube = dynamic_cast<const engine::Sprite*>(child);
    if (cube != nullptr && cube->pictureName() == "box/fangtang1.png") {
      EXPECT_EQ(cube->getChildrenCount(), 1u) << "the cube carries its sparkle";
    }
  }
  play(0.71);
  // These are the three plain tiles of the board, one for each cube. The marks are read at 0.71 s,
  // when the cubes have arrived but have not yet faded.
  for (const auto& cell : {std::make_pair(0, 1), std::make_pair(2, 1), std::make_pair(2, 0)}) {
    const BaseBox* t = tileAt(cell.first, cell.second);
    EXPECT_TRUE(t->sugared) << cell.first << "," << cell.second;
    EXPECT_EQ(t->getLocalZOrder(), 5);
  }
  EXPECT_FALSE(tileAt(0, 0)->sugared) << "a special is no target";
  EXPECT_FALSE(tileAt(1, 0)->sugared) << "a caged tile is no target";
  play(0.2);
  EXPECT_EQ(spritesOf(k, "box/fangtang1.png"), 0) << "the cubes fade and go";
}

// ---- Bubble floors ---------------------------------------------------------------------------------------

TEST_F(Mechanics, BubbleFloorCountsWarnsAndBubblesButNotUnderABubble) {
  ASSERT_NE(board(".1 .2\n.3 .4\n"), nullptr);
  const std::size_t cell = cellAt(1, 0);
  k->bubbleFloor[cell] = 1;
  engine::SkeletonAnimation* look = board::cachedSkeleton("paopaodiban");
  ASSERT_NE(look, nullptr);
  // The name carries the column and row of the cell, the only link made here between the look and
  // its slot.
  look->setName("pp_bg_1_0");
  k->tileLayer->addChild(look, 3);
  const int pops = played("music/bubbles3.mp3");

  // Each call stands for one move. The count goes 1 to 2 with no animation, 2 to 3 with a looping
  // warning on track 0, and the third call makes the bubble and puts the count back to 0.
  k->doPPBg();
  EXPECT_EQ(k->bubbleFloor[cell], 2);
  EXPECT_EQ(look->getCurrent(0), nullptr);
  k->doPPBg();
  EXPECT_EQ(k->bubbleFloor[cell], 3);
  ASSERT_NE(look->getCurrent(0), nullptr) << "the warning";
  EXPECT_TRUE(look->getCurrent(0)->loop);
  EXPECT_EQ(k->bubbles[cell], nullptr);
  k->doPPBg();
  EXPECT_EQ(k->bubbleFloor[cell], 0);
  EXPECT_TRUE(k->snapshot().at(1, 0).bubbleFloor) << "the board value keeps a bubble floor whatever its count";
  const PaoPao* bubble = k->bubbles[cell];
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->kind, 2);
  EXPECT_EQ(bubble->level, 1);
  EXPECT_EQ(bubble->getLocalZOrder(), 8);
  EXPECT_EQ(played("music/bubbles3.mp3"), pops + 1);
  // The burst plays once on its own track, 50, apart from the warning's track 0.
  ASSERT_NE(look->getCurrent(50), nullptr);
  EXPECT_FALSE(look->getCurrent(50)->loop);
  play(0.41);
  EXPECT_FLOAT_EQ(bubble->getScale(), 1.0f);

  k->doPPBg();
  k->doPPBg();
  EXPECT_EQ(k->bubbleFloor[cell], 0) << "under a bubble the floor waits";
  // Both steps are needed: taking the node off the layer does not clear the slot, and the floor
  // goes on waiting while its slot holds a bubble.
  k->bubbles[cell]->removeFromParent();
  k->bubbles[cell] = nullptr;
  k->doPPBg();
  EXPECT_EQ(k->bubbleFloor[cell], 1) << "counting resumes where it stopped";
  // A count of -1 means that the cell has no bubble floor, while 0 is a real count from which the
  // next one starts.
  EXPECT_EQ(k->bubbleFloor[cellAt(0, 0)], -1) << "a cell without a bubble floor is left alone";
}

// ---- Big blockers ----------------------------------------------------------------------------------------

TEST_F(Mechanics, BigBlockerCompletesAtItsLastStageAlone) {
  // Two big blockers of the same kind (id 31 both) side by side.
  ASSERT_NE(board(".1 .2 .3 .4\n.- .- .- .-\n.- .- .- .-\n"), nullptr);
  // Eight cells with one id must become two separate 2 x 2 blockers, one over columns 0 and 1 and
  // one over columns 2 and 3.
  bigBlockers(31, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {3, 0}, {2, 1}, {3, 1}});
  engine::RefPtr<BigObstacle> left(dynamic_cast<BigObstacle*>(blockerAt(0, 0)));
  auto* right = dynamic_cast<BigObstacle*>(blockerAt(2, 0));
  ASSERT_TRUE(left);
  ASSERT_NE(right, nullptr);
  ASSERT_NE(left.get(), right);
  EXPECT_EQ(left->kind, right->kind);

  // Cleared by hand so that the true values below can come only from setBigObjCan().
  left->canCollect = false;
  right->canCollect = false;
  k->setBigObjCan();
  EXPECT_TRUE(left->canCollect);
  EXPECT_TRUE(right->canCollect);

  // Stage 7 is one short of completion. doBigObj() then returns false, yet it has still set
  // canCollect again on the blockers it passed.
  left->level = 7;
  right->canCollect = false;
  EXPECT_FALSE(k->doBigObj()) << "stage 7 is not complete";
  EXPECT_TRUE(right->canCollect) << "the end of the move lets every big blocker advance again";
  left->level = 8;
  clearLog();
  ASSERT_TRUE(k->doBigObj());
  // All four slots point at the one blocker, so a count taken for each slot would log this line
  // four times.
  EXPECT_EQ(timesLogged("count 83 at"), 1) << "one count for a blocker that fills four slots";
  EXPECT_TRUE(logged("count 83 at (0, 0)"));
  for (const auto& c : {std::make_pair(0, 0), std::make_pair(1, 0), std::make_pair(0, 1), std::make_pair(1, 1)}) {
    EXPECT_EQ(blockerAt(c.first, c.second), nullptr) << c.first << "," << c.second;
  }
  for (const auto& c : {std::make_pair(2, 0), std::make_pair(3, 0), std::make_pair(2, 1), std::make_pair(3, 1)}) {
    EXPECT_EQ(blockerAt(c.first, c.second), right) << "the other blocker of the same kind stays";
  }
  EXPECT_NE(left->getParent(), nullptr);
  play(0.21);
  EXPECT_EQ(left->getParent(), nullptr) << "the completed blocker shrinks and goes";
  EXPECT_FALSE(k->doBigObj());
}

// A step that changes the board ends the list early and leaves the rest to the run that follows
// its refill. The flags in moveFlags carry what is already done, or still to do, from one run to
// the next.
TEST_F(Mechanics, BigBlockersAndNutsStopTheEndOfTheMoveAndRefill) {
  for (const bool big : {true, false}) {
    ASSERT_NE(board(".1r .N.0 .3r .4r\n.- .- .1c .2c\n.- .- .3c .4c\n"), nullptr);
    if (big) {
      tileAt(1, 2)->level = 1;  // the nut is not cracked in this case
      bigBlockers(21, {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
      blockerAt(0, 0)->level = 8;
    }
    // Nothing on this board can spread. The armed flag serves as a marker: it stays true until the
    // list reaches the spreading step.
    k->hasSpreading = true;
    k->moveFlags.spreadArmed = true;
    clearLog();
    endMove();
    EXPECT_TRUE(k->moveFlags.bubbleFloorDone) << "bubble floors come first";
    EXPECT_TRUE(k->moveFlags.spreadArmed) << "the list stopped before spreading";
    EXPECT_FALSE(k->inputEnabled);
    play(0.48);
    EXPECT_FALSE(logged("max_time")) << big;
    play(0.03);
    EXPECT_TRUE(logged("max_time")) << "the refill follows 0.5 s later; big blocker: " << big;
    ASSERT_TRUE(waitForInput(10)) << big;
    EXPECT_FALSE(k->moveFlags.spreadArmed) << "the next end of the move went on to spreading";
    // Takes the first controller off the scene so that the second case runs alone.
    k->removeFromParent();
  }
}

// ---- Nuts and comets ---------------------------------------------------------------------------------------

TEST_F(Mechanics, CrackedNutBurstsIntoTwoCometsThatMissItsOwnCell) {
  // Besides the nut, only (3,0) can take a special.
  ASSERT_NE(board(".1r .N.0 .3r .4r\n.1c .2c .3c .4\n"), nullptr);
  // Both tiles leave the board during the test, so references keep them readable afterwards.
  engine::RefPtr<BaseBox> nut(tileAt(1, 1));
  engine::RefPtr<BaseBox> target(tileAt(3, 0));
  ASSERT_TRUE(k->doNut());
  EXPECT_EQ(tileAt(1, 1), nullptr) << "the nut's slot empties at once";
  int comets = 0;
  for (const engine::Node* child : k->boardNode->getChildren()) comets += child->getName() == "fly_sp" ? 1 : 0;
  EXPECT_EQ(comets, 2);
  // The refill would move tiles; here a new tile takes the target's cell while the comets fly.
  target->removeFromParent();
  // The new tile has colour 5 and takes the slot of (3,0) in mid-flight. A comet that remembered
  // the old tile would mark that one and leave this one plain.
  BaseBox* replacement = BaseBox::create(5, 3, 0);
  ASSERT_NE(replacement, nullptr);
  k->pieces[cellAt(3, 0)] = replacement;
  k->tileLayer->addChild(replacement, 5);
  // The checks at 0.34 s and 0.36 s bracket the moment when the comets strike.
  play(0.34);
  EXPECT_EQ(replacement->special, 0);
  play(0.02);
  EXPECT_NE(replacement->special, 0) << "the comet aims at the cell and marks what stands there";
  EXPECT_EQ(target->special, 0);
  EXPECT_EQ(spritesOf(k->tileLayer, "lizi/r.png"), 2) << "both comets chose the one tile they could";
  EXPECT_EQ(nut->getParent(), nullptr) << "the nut has shrunk and gone";
  play(0.1);
  EXPECT_EQ(k->boardNode->getChildByName("fly_sp"), nullptr) << "comets go after their flight";
  play(0.3);
  EXPECT_EQ(spritesOf(k->tileLayer, "lizi/r.png"), 0);
}

TEST_F(Mechanics, NutWithNothingToAimAtStillBurstsAndLeavesNoComet) {
  ASSERT_NE(board(".1r .N.0 .3r\n.1c .2c .3c\n"), nullptr);
  const int runs = played("music/runout.mp3");
  clearLog();
  ASSERT_TRUE(k->doNut());
  EXPECT_EQ(played("music/runout.mp3"), runs + 1);
  EXPECT_EQ(k->boardNode->getChildByName("fly_sp"), nullptr) << "an endless comet with no target is removed at once";
  // doNut() is called directly here, so the refill is started by the burst itself and not by
  // endMove().
  play(0.51);
  EXPECT_TRUE(logged("max_time")) << "the refill follows 0.5 s after the burst";
  // The bottom row was built from column specials, marked "c" in the text. An unchanged kind shows
  // that no comet struck one of them.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(tileAt(c, 0)->special, board::special::kColumn) << "comets made nothing";
}

// ---- Spreading ---------------------------------------------------------------------------------------------

// A ready sugar bottle and a cracked nut: two steps that refill in the same move; a cloud in the corner and a
// bubble floor. Whatever the refill brings into the nut's cell cannot match (colours 6 to 8 around it).
const char* const kBusyMove =
    ".6 .7 .N.0 .7 .6\n"
    ".1 .2 .8 .2 .1\n"
    ".2 .1 .-..614 .1 .2\n"
    ".-..051 .3 .4 .3 .4\n";

TEST_F(Mechanics, SpreadingGrowsOneCellInAMoveWithTwoRefills) {
  ASSERT_NE(board(kBusyMove), nullptr);
  k->hasSpreading = true;
  k->moveFlags.spreadArmed = true;
  // The bubble floor is on (4,0), the corner opposite the cloud at (0,0). It must go from 1 to 2
  // only, although the list is run again after each refill.
  k->bubbleFloor[cellAt(4, 0)] = 1;
  const int clouds = played("music/yun_1.mp3");
  endMove();
  ASSERT_TRUE(waitForInput(10));
  // One cloud at the start and one grown. Growth after each of the two refills would give more
  // than two.
  EXPECT_EQ(blockersOfKind(5), 2) << "one cell overgrown in the whole move";
  EXPECT_EQ(played("music/yun_1.mp3"), clouds + 1);
  EXPECT_EQ(k->bubbleFloor[cellAt(4, 0)], 2) << "the bubble floor steps once a move too";
  // The cloud in the corner has only two neighbours, to its right and above it. Either may be
  // chosen, so the test accepts both.
  const Obstacle* grown = blockerAt(1, 0) != nullptr ? blockerAt(1, 0) : blockerAt(0, 1);
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(grown->level, 1);
}

TEST_F(Mechanics, NoSpreadingWithoutTheLevelsFlag) {
  ASSERT_NE(board(kBusyMove), nullptr);
  k->hasSpreading = false;
  // Armed on purpose: the move's flag alone must not start spreading when the level's flag is off.
  k->moveFlags.spreadArmed = true;
  endMove();
  ASSERT_TRUE(waitForInput(10));
  EXPECT_EQ(blockersOfKind(5), 1);
}

TEST_F(Mechanics, ASeedSpreadsCloudsButNeverOverColourEight) {
  // Of the seed's four neighbours only the tile below, (1,0), is not of colour 8, so the first
  // growth has a single possible cell.
  ASSERT_NE(board(".8 .8 .8\n.8 .-..050 .8\n.8 .2 .8\n"), nullptr);
  engine::RefPtr<BaseBox> overgrown(tileAt(1, 0));
  k->extendObstacle();
  const Obstacle* cloud = blockerAt(1, 0);
  ASSERT_NE(cloud, nullptr);
  EXPECT_EQ(cloud->kind, 5);
  EXPECT_EQ(cloud->level, 1) << "a seed spreads clouds";
  EXPECT_EQ(cloud->getLocalZOrder(), 7);
  EXPECT_EQ(tileAt(1, 0), nullptr);
  play(0.21);
  EXPECT_EQ(overgrown->getParent(), nullptr) << "the overgrown tile fades and goes";
  // The new cloud at (1,0) has colour 8 on both sides and the seed above it, so four more calls
  // find nothing to overgrow and the count stays at 2.
  for (int n = 0; n < 4; ++n) k->extendObstacle();
  EXPECT_EQ(blockersOfKind(5), 2) << "colour 8 is never overgrown";
  EXPECT_FALSE(k->extendObstacle(1, 0, 5, 1)) << "an overgrown cell is not overgrown again";
  // (5,5) lies outside the 3 x 3 board and must be refused rather than used as an index.
  EXPECT_FALSE(k->extendObstacle(5, 5, 5, 1));
}

TEST_F(Mechanics, OneGrowthACallAndJoinedBlockersJoin) {
  // A joined blocker with four tiles it could overgrow: one call, one cell.
  ASSERT_NE(board(".8 .1 .8\n.2 .-..061 .3\n.8 .4 .8\n"), nullptr);
  k->extendObstacle();
  EXPECT_EQ(blockersOfKind(6), 2);
  k->removeFromParent();
  // Only the right-hand neighbour can be overgrown: the new blocker grows out of its left side and is joined.
  ASSERT_NE(board(".8 .8 .8\n.8 .-..061 .3\n.8 .8 .8\n"), nullptr);
  k->extendObstacle();
  const Obstacle* grown = blockerAt(2, 1);
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(grown->kind, 6);
  ASSERT_NE(grown->sprite, nullptr);
  // An anchor in the middle of the left edge keeps that edge in place while the sprite scales, so
  // the blocker seems to come out of its neighbour.
  EXPECT_EQ(grown->sprite->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
  // The joiner of a side-by-side pair is kept with the left cell of the pair, under index 1.
  EXPECT_NE(k->joiners[cellAt(1, 1)][1], nullptr) << "the joiner between the two is drawn";
}

// ---- Cars ----------------------------------------------------------------------------------------------------

TEST_F(Mechanics, CarChargesOverThreeMovesAndThrowsAtTheEndOfTheTurn) {
  ASSERT_NE(board(".1r .2r .3r .4r\n.-..710 .5 .6 .7\n.1 .2 .5 .6\n"), nullptr);
  Obstacle* car = blockerAt(0, 1);
  // The car starts at level 0 and gains one level at the end of each move: 1, then 2. Nothing is
  // thrown yet, so input is back as soon as endMove() returns.
  for (int move = 1; move <= 2; ++move) {
    endMove();
    EXPECT_TRUE(k->inputEnabled) << move;
    EXPECT_EQ(car->level, move);
  }
  // Stands for a hit during the move. The end of that move uses up carHit instead of charging, so
  // the two calls after it are needed to reach level 2 again.
  car->resetCar();
  endMove();
  EXPECT_EQ(car->level, 0) << "a car hit in this move does not charge at its end";
  EXPECT_FALSE(car->carHit);
  endMove();
  endMove();
  ASSERT_EQ(car->level, 2);
  endMove();
  EXPECT_EQ(car->level, 0) << "the car fired and starts again";
  EXPECT_FALSE(k->inputEnabled) << "input waits for the thrown tiles";
  EXPECT_EQ(tilesAtZ(8), 3);
  int levelled = 0;
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 2; ++r) {
      const BaseBox* t = tileAt(c, r);
      // A thrown tile takes its slot at once, before it lands, so all three are found here while
      // still reserved and in flight.
      if (t != nullptr && t->type == 10) {
        ++levelled;
        EXPECT_EQ(t->level, 1);
        EXPECT_TRUE(t->reserved);
      }
    }
  }
  EXPECT_EQ(levelled, 3);
  // The checks at 1.14 s and 1.16 s bracket the landing. Three tiles land, but the first one is
  // enough to turn input on.
  play(1.14);
  EXPECT_FALSE(k->inputEnabled);
  play(0.02);
  EXPECT_TRUE(k->inputEnabled) << "the first landing gives the turn back";
  EXPECT_EQ(tilesAtZ(8), 0);
}

TEST_F(Mechanics, TwoChargedCarsStartOneShuffle) {
  // Caged tiles all round; the four free tiles are apart, so no swap is left before or after the throws.
  ASSERT_NE(board(".1.......1 .2.......1 .1 .2.......1 .1\n"
                  ".-..712 .4.......1 .3.......1 .4.......1 .-..712\n"
                  ".1 .2.......1 .1.......1 .2.......1 .1\n"),
            nullptr);
  clearLog();
  // Both cars start at level 2, so this single call fires both. The four free tiles are the 1s at
  // (2,2), (4,2), (0,0) and (4,0).
  k->doCar();
  EXPECT_FALSE(k->inputEnabled);
  EXPECT_EQ(tilesAtZ(8), 4) << "the first car throws three, the second the one left";
  play(1.2);
  // Four tiles land. If each landing looked for a valid swap, this line would be logged four times
  // and several shuffles would start.
  EXPECT_EQ(timesLogged("has no valid swap left"), 1) << "only the first landing of the car step decides";
  EXPECT_EQ(k->shuffleCount, 1);
  EXPECT_FALSE(k->inputEnabled) << "the shuffle holds input";
}

TEST_F(Mechanics, ChargedCarWithNothingToThrowAtGivesTheTurnBack) {
  ASSERT_NE(board(".1r .2r .3r\n.-..712 .4c .5c\n"), nullptr);
  endMove();
  // The car goes back to level 0 even without a target. Since no tile is thrown, no landing can
  // turn input on later, and the step has to do it at once.
  EXPECT_EQ(blockerAt(0, 0)->level, 0);
  EXPECT_TRUE(k->inputEnabled) << "input must not stay off for good";
}

// ---- Refills while tiles still land ---------------------------------------------------------------------------

TEST_F(Mechanics, ARefillOverUnfinishedLandingsLeavesEveryTileOnItsCell) {
  // The mechanics refill often and soon; a tile still squashing from its last fall must not keep the offset.
  ASSERT_NE(board(".1 .4\n.2 .5\n.- .6\n"), nullptr);
  // Only (0,0) is empty, so the tiles of column 0 fall and a new one enters at the top.
  k->fillBox();
  // Short enough that the tiles of the first fall are still settling when the second refill
  // starts.
  play(0.25);
  BaseBox* landing = tileAt(0, 0);
  ASSERT_NE(landing, nullptr);
  landing->removeFromParent();
  // The slot is cleared as well as the node removed, because the refill must see the cell as
  // empty.
  k->pieces[cellAt(0, 0)] = nullptr;
  k->fillBox();
  play(2.0);
  for (int c = 0; c < 2; ++c) {
    for (int r = 0; r < 3; ++r) {
      const BaseBox* t = tileAt(c, r);
      ASSERT_NE(t, nullptr) << c << "," << r;
      // A second fall that began from a squashed position would leave the tile off its cell by
      // that offset, far more than the 0.01 allowed here.
      EXPECT_NEAR(t->getPositionX(), k->getPoint(c, r).x, 0.01f) << c << "," << r;
      EXPECT_NEAR(t->getPositionY(), k->getPoint(c, r).y, 0.01f) << c << "," << r;
    }
  }
}

}  // namespace
