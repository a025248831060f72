// Blockers and cell layers: their looks by category and kind, the charge and stage cycles, and the touch
// rectangles.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/CellLayer.h"
#include "board/MapObjectName.h"
#include "board/Obstacle.h"
#include "app/SpinAnimation.h"
#include "engine/director.h"
#include "engine/scene.h"

#include <fstream>
#include <sys/stat.h>

namespace boardtest {
namespace {

using Blockers = BoardFixture;

// Puts a node on the running scene, where its actions and timers run.
template <typename T>
T* onStage(T* node) {
  // The node is returned so that a test can create and stage it in one expression. A node that is
  // never staged still changes its level and picture when told to, which is why most tests here
  // skip this step.
  engine::Director::instance().getRunningScene()->addChild(node);
  return node;
}

TEST_F(Blockers, LayersShowKindAndLevel) {
  // The first argument is the kind and the second the level. The cage is asked for kind 3 yet
  // reports kind 1, and its picture name joins that kept kind with the level: 1 and 2 give
  // cage_12.
  Cage* cage = Cage::create(3, 2);
  EXPECT_EQ(cage->kind, 1);
  EXPECT_EQ(cage->sprite->pictureName(), "box/cage_12.png");
  PaoPao* bubble = PaoPao::create(1, 3);
  EXPECT_EQ(bubble->sprite->pictureName(), "box/paopao_13.png");
  // The old pointer is kept to prove that setLevel changes the picture of the existing sprite
  // instead of replacing it. setLevel takes no argument, so level has to be assigned before the
  // call.
  engine::Sprite* before = bubble->sprite;
  bubble->level = 2;
  bubble->setLevel();
  EXPECT_EQ(bubble->sprite, before);
  EXPECT_EQ(bubble->sprite->pictureName(), "box/paopao_12.png");
  Floor* missing = Floor::create(9, 9);
  ASSERT_NE(missing, nullptr) << "a missing picture leaves an empty sprite, not a null node";
  EXPECT_NE(missing->sprite, nullptr);
}

TEST_F(Blockers, CageShakesInPlace) {
  Cage* cage = Cage::create(1, 1);
  cage->setPosition(120, 80);
  const engine::Rect r = cage->getBoxRect();
  EXPECT_TRUE(r.containsPoint(engine::Vec2(150, 110)));
  // The clock is not advanced here, so the checks below describe the moment just after the click:
  // one action has started and the position has not moved.
  cage->click();
  EXPECT_EQ(cage->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(cage->getPosition(), engine::Vec2(120, 80));
}

TEST_F(Blockers, LooksByCategory) {
  struct Case {
    int kind;
    int level;
    int category;
    const char* picture;  // "": the picture is missing and the blocker carries an empty sprite
  };
  // The category decides which numbers enter the picture name. A generic blocker joins kind and
  // level (2 and 3 give obstacle_23), popcorn uses its level alone, and a gift box puts a fixed 3
  // before its level, so kind 2 at level 3 shows obstacle_33.
  const Case cases[] = {
      {2, 3, board::kCategoryGeneric, "box/obstacle_23.png"}, {6, 1, board::kCategoryGeneric, "box/obstacle_61.png"},
      {9, 9, board::kCategoryGeneric, ""},                    {3, 9, board::kCategoryGiftBox, ""},
      {2, 1, board::kCategoryCarrot, "box/milk.png"},         {1, 2, board::kCategoryPopcorn, "box/popcorn_2.png"},
      {9, 1, board::kCategoryBottle, "box/bottle_91.png"},    {3, 1, board::kCategoryBottle, "grade/dizuo_1.png"},
      {2, 3, board::kCategoryGiftBox, "box/obstacle_33.png"}, {1, 1, board::kCategorySugarBottle, "box/sugar_bottle_1.png"},
  };
  for (const Case& c : cases) {
    Obstacle* o = Obstacle::create(c.kind, c.level, c.category);
    ASSERT_NE(o, nullptr);
    // A missing picture must still give a sprite, because the next check dereferences it; the
    // assertion ends the test before a null could crash it.
    ASSERT_NE(o->sprite, nullptr) << c.picture;
    EXPECT_EQ(o->sprite->pictureName(), c.picture);
  }
  // A bottle of kind 3 is drawn in two parts: the main sprite holds the base picture checked in
  // the table, and contentSprite holds what stands on it.
  Obstacle* bottle = Obstacle::create(3, 1, board::kCategoryBottle);
  ASSERT_NE(bottle->contentSprite, nullptr);
  EXPECT_EQ(bottle->contentSprite->pictureName(), "box/box3.png");
  // The category is left to its default here. Kind 1 is then drawn by an armature and has no
  // sprite, so code that handles blockers in general cannot count on sprite being set.
  Obstacle* chocolate = Obstacle::create(1, 2);
  ASSERT_NE(chocolate->armature, nullptr);
  EXPECT_EQ(chocolate->sprite, nullptr);
  Obstacle* glow = Obstacle::create(2, 1);
  EXPECT_EQ(glow->getChildrenCount(), 2u) << "a glowing blocker carries its glow";
}

TEST_F(Blockers, ChargeCycles) {
  // Popcorn goes back to level 1 both from 3 and from the ready level 4, and its picture follows
  // the level.
  Obstacle* popcorn = Obstacle::create(1, 3, board::kCategoryPopcorn);
  popcorn->doPopcorn();
  EXPECT_EQ(popcorn->level, 1);
  popcorn->level = 4;
  popcorn->doPopcorn();
  EXPECT_EQ(popcorn->level, 1);
  EXPECT_EQ(popcorn->sprite->pictureName(), "box/popcorn_1.png");

  Obstacle* sugar = Obstacle::create(1, 3, board::kCategorySugarBottle);
  // readying lifts the bottle from 3 to 4, changes its picture and attaches the glow as a named
  // child. The spray later finds and removes the glow under that same name.
  sugar->readying();
  EXPECT_EQ(sugar->level, 4);
  EXPECT_EQ(sugar->sprite->pictureName(), "box/sugar_bottle_4.png");
  EXPECT_NE(sugar->getChildByName("popcorn_lizi"), nullptr);
  // The count is taken after the first glow was added, so a second call that stacked another glow
  // would show up as one child more.
  const std::size_t children = sugar->getChildrenCount();
  sugar->readying();
  EXPECT_EQ(sugar->level, 4) << "ready already: nothing changes";
  EXPECT_EQ(sugar->getChildrenCount(), children);
  sugar->doSugarBottle();
  EXPECT_EQ(sugar->level, 1);
  EXPECT_EQ(sugar->getChildByName("popcorn_lizi"), nullptr);

  // A bottle of kind 9 steps from 1 to 2, but a step from 3 leads back to 1 and not to the ready
  // level 4.
  Obstacle* bottle = Obstacle::create(9, 3, board::kCategoryBottle);
  bottle->doBottle();
  EXPECT_EQ(bottle->level, 1);
  EXPECT_EQ(bottle->sprite->pictureName(), "box/bottle_91.png");
  bottle->doBottle();
  EXPECT_EQ(bottle->level, 2);
  bottle->level = 4;
  bottle->doBottle();
  EXPECT_EQ(bottle->level, 1) << "a ready bottle that sprays starts again";
}

TEST_F(Blockers, ReadyGlowStaysUntilTheSpray) {
  // A ready glow of finite length, to show that it is not removed when it finishes.
  ASSERT_EQ(mkdir((folder() + "/lizi").c_str(), 0700), 0);
  // The folder has to exist first, because an ofstream does not create directories. The unnamed
  // stream is destroyed at the end of the statement, which flushes and closes the file before
  // readying is called.
  std::ofstream(folder() + "/lizi/change.plist")
      << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>duration</key><real>0.2</real></dict></plist>";
  Obstacle* machine = onStage(Obstacle::create(1, 3, board::kCategoryPopcorn));
  machine->readying();
  ASSERT_EQ(machine->level, 4);
  engine::Node* glow = machine->getChildByName("popcorn_lizi");
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->getLocalZOrder(), 20);
  EXPECT_FLOAT_EQ(glow->getScale(), 0.6f);
  // One second is five times the 0.2 s duration written above, so the glow has run out by now and
  // only the spray may remove it.
  engine::Director::instance().advance(1.0);
  EXPECT_NE(machine->getChildByName("popcorn_lizi"), nullptr);
  machine->doPopcorn();
  EXPECT_EQ(machine->getChildByName("popcorn_lizi"), nullptr);
}

TEST_F(Blockers, ColourBottleRefillsItsBall) {
  // The bottle must be on the stage, since its animation and the delayed refill depend on the
  // clock that advance moves.
  Obstacle* bottle = onStage(Obstacle::create(5, 1, board::kCategoryBottle));
  bottle->doBottle();
  engine::Director::instance().advance(1.0);
  EXPECT_EQ(bottle->glassSkeleton->currentAnimation(), "boliqiu_2xunhuan2");
  bottle->level = 4;
  bottle->doBottle();
  EXPECT_EQ(bottle->level, 1);
  EXPECT_FALSE(bottle->contentSprite->isVisible()) << "the sprayed ball is empty";
  engine::Director::instance().advance(0.6);
  EXPECT_FALSE(bottle->contentSprite->isVisible()) << "the ball waits 0.5 s before it refills";
  // Together with the 0.6 s above this makes 1.8 s since the spray, by which time the ball is
  // visible again and has reached scale 0.75.
  engine::Director::instance().advance(1.2);
  EXPECT_TRUE(bottle->contentSprite->isVisible());
  EXPECT_FLOAT_EQ(bottle->contentSprite->getScale(), 0.75f);
}

TEST_F(Blockers, GiftBoxOpensAtZero) {
  // A gift box counts down where the other blockers count up. While closed it shows the obstacle
  // picture of its level, and at level 0 it changes to the opened box.
  Obstacle* gift = Obstacle::create(4, 2, board::kCategoryGiftBox);
  gift->doGiftBox();
  EXPECT_EQ(gift->level, 1);
  EXPECT_EQ(gift->sprite->pictureName(), "box/obstacle_31.png");
  gift->doGiftBox();
  EXPECT_EQ(gift->level, 0);
  EXPECT_EQ(gift->sprite->pictureName(), "box/gift_box4.png");
}

TEST_F(Blockers, CarChargesUnlessHit) {
  Obstacle* car = Obstacle::create(1, 0, board::kCategoryCar);
  car->doCar();
  car->doCar();
  EXPECT_EQ(car->level, 2);
  car->doCar();
  EXPECT_EQ(car->level, 0) << "fires at 2 and returns to 0";
  // The car is charged to 1 first, so that the hit has a charge to take away.
  car->doCar();
  car->resetCar();
  EXPECT_TRUE(car->carHit);
  // This call uses up the hit: it clears carHit and leaves the level alone, so a later call can
  // charge the car again.
  car->doCar();
  EXPECT_EQ(car->level, 0) << "a hit this move keeps the car at 0";
  EXPECT_FALSE(car->carHit);
}

TEST_F(Blockers, CarrotAlternates) {
  Obstacle* carrot = Obstacle::create(1, 1, board::kCategoryCarrot);
  EXPECT_EQ(carrot->sprite, nullptr);
  ASSERT_NE(carrot->skeleton, nullptr);
  carrot->collectLuobo();
  EXPECT_EQ(carrot->level, 2);
  carrot->collectLuobo();
  EXPECT_EQ(carrot->level, 1);
  Obstacle* milk = Obstacle::create(2, 1, board::kCategoryCarrot);
  milk->collectLuobo();
  EXPECT_EQ(milk->level, 1) << "milk only squashes";
  // With the cache destroyed, a carrot created from here on finds no skeleton. The order matters,
  // because the earlier carrot had to be created while the cache was still filled.
  SpinAnimation::destroy();
  Obstacle* bare = Obstacle::create(1, 1, board::kCategoryCarrot);
  ASSERT_EQ(bare->skeleton, nullptr);
  bare->collectLuobo();
  EXPECT_EQ(bare->level, 2) << "the stage grows also when its skeleton is missing";
  bare->collectLuobo();
  EXPECT_EQ(bare->level, 1);
}

TEST_F(Blockers, SkeletonLooksComeFromTheCache) {
  Obstacle* cloud = Obstacle::create(5, 2);
  // The animation depends on the level: this blocker of kind 5 plays one at level 2 and another at
  // level 0.
  ASSERT_NE(cloud->skeleton, nullptr);
  EXPECT_EQ(cloud->skeleton->currentAnimation(), "yun");
  EXPECT_EQ(Obstacle::create(5, 0)->skeleton->currentAnimation(), "zhongzi") << "level 0 is a seed";
  EXPECT_NE(Obstacle::create(1, 0, board::kCategoryCar)->carSkeleton, nullptr);
  EXPECT_NE(Obstacle::create(4, 1, board::kCategoryBottle)->glassSkeleton, nullptr);
  EXPECT_NE(BigObstacle::create(3, 1, board::kCategoryBig)->pizzaSkeleton, nullptr);
  SpinAnimation::destroy();
  Obstacle* seed = Obstacle::create(5, 0);
  ASSERT_NE(seed, nullptr);
  EXPECT_EQ(seed->skeleton, nullptr) << "an uncached skeleton shows nothing";
  EXPECT_EQ(seed->getChildrenCount(), 0u);
}

TEST_F(Blockers, BigBlockerStagesAndRectangle) {
  // The level passed in is 1, but a big blocker starts at level 0 whatever it is given here.
  BigObstacle* big = BigObstacle::create(3, 1, board::kCategoryBig);
  EXPECT_EQ(big->kind, 3);
  EXPECT_EQ(big->level, 0);
  EXPECT_TRUE(big->canCollect);
  for (int hit = 0; hit < 8; ++hit) {
    // collect leaves canCollect false, so the flag is raised again before each hit; eight hits
    // then take the level from 0 to 8.
    big->canCollect = true;
    big->collect();
  }
  EXPECT_EQ(big->level, 8);
  EXPECT_FALSE(big->canCollect);
  big->setPosition(200, 300);
  // Calling through a base pointer proves that getBoxRect picks the big blocker's own rectangle.
  // That one is 156 wide, two cells of 78, and centred on the position: 200 - 78 = 122 and 300 -
  // 78 = 222.
  Obstacle* asBase = big;
  const engine::Rect r = asBase->getBoxRect();
  EXPECT_EQ(r.origin, engine::Vec2(122, 222));
  EXPECT_FLOAT_EQ(r.size.width, 156);
  Obstacle* small = Obstacle::create(1, 1);
  small->setPosition(200, 300);
  EXPECT_FLOAT_EQ(small->getBoxRect().size.width, 78);
}

TEST_F(Blockers, SpreadGrowthAnchorsOnTheSideItCameFrom) {
  struct Case {
    int direction;
    engine::Vec2 anchor;
  };
  // Directions 1 to 4 anchor the sprite at the middle of its left, right, bottom and top edge. The
  // anchored edge stays in place while the sprite is scaled, so it grows away from that side.
  for (const Case& c : {Case{1, {0, 0.5f}}, Case{2, {1, 0.5f}}, Case{3, {0.5f, 0}}, Case{4, {0.5f, 1}}}) {
    // A new blocker for each direction keeps the action count at 1; reusing one could add up the
    // actions of earlier rounds.
    Obstacle* o = Obstacle::create(7, 1);
    o->extends(c.direction);
    EXPECT_EQ(o->sprite->getAnchorPoint(), c.anchor) << c.direction;
    EXPECT_EQ(o->sprite->getNumberOfRunningActions(), 1u);
  }
}

}  // namespace
}  // namespace boardtest
