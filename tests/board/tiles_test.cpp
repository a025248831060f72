// Tiles: the factories, the random draw through the level's weights, the look changes, and the fall timings.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/BaseBox.h"
#include "board/FallPath.h"
#include "board/NutBox.h"
#include "board/SugarBox.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/scene.h"

namespace boardtest {
namespace {

using Tiles = BoardFixture;

// Slot i holds the weight of type i + 1, so the first slot is colour 1 and the tenth is type 10.
// ProbType is static, so the weights stay set after the call, and a list shorter than ten leaves
// the remaining slots as they were. The tests here therefore pass ten values.
void setWeights(std::initializer_list<int> weights) {
  int i = 0;
  for (int w : weights) GameKernel::ProbType[i++] = w;
}

// Puts a node on the running scene, where its actions and timers run.
template <typename T>
T* onStage(T* node) {
  engine::Director::instance().getRunningScene()->addChild(node);
  return node;
}

// The first child sprite of `parent` showing `picture`, or null.
engine::Sprite* childShowing(const engine::Node* parent, const std::string& picture) {
  // Direct children alone are searched. The cast skips nodes that are not sprites, such as a
  // bomb's armature.
  for (engine::Node* child : parent->getChildren()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child);
    if (sprite != nullptr && sprite->pictureName() == picture) return sprite;
  }
  return nullptr;
}

TEST_F(Tiles, RandomTilesFollowTheWeights) {
  setWeights({10, 10, 10, 0, 0, 0, 0, 0, 0, 0});
  // The draw is random, so one tile proves little. Fifty draws give a type with weight 0 many
  // chances to show up.
  for (int n = 0; n < 50; ++n) {
    BaseBox* box = BaseBox::createRandomBox(0, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->type, 1);
    EXPECT_LE(box->type, 3);
  }
  // A single non-zero weight makes the type certain, whatever the random number. The picture name
  // joins type and level: box102 is type 10 at level 2, as box101 is at level 1.
  setWeights({0, 0, 0, 0, 0, 0, 0, 0, 0, 205});
  BaseBox* levelled = BaseBox::createRandomBox(2, 3);
  EXPECT_EQ(levelled->type, 10);
  EXPECT_EQ(levelled->level, 2);
  EXPECT_EQ(levelled->imageName, "box/box102.png");
  EXPECT_EQ(levelled->column, 2);
  EXPECT_EQ(levelled->row, 3);
  setWeights({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(BaseBox::createRandomBox(0, 0)->type, 1) << "no weight at all falls back to colour 1";
}

TEST_F(Tiles, RandomColourKeepsTypeWithoutWeights) {
  BaseBox* box = BaseBox::create(5, 0, 0);
  // Weight on types 9 and 10 does not count for a colour draw. With no colour to choose, the call
  // returns 1 but leaves the tile at 5, so the result and the tile's type can differ.
  setWeights({0, 0, 0, 0, 0, 0, 0, 0, 40, 150});
  EXPECT_EQ(box->getRandomType(), 1);
  EXPECT_EQ(box->type, 5);
  setWeights({0, 0, 0, 7, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(box->getRandomType(), 4);
  EXPECT_EQ(box->type, 4);
  EXPECT_EQ(box->imageName, "box/box5.png") << "the picture is not changed";
}

TEST_F(Tiles, PlainTilePicturesAndPlacement) {
  struct Case {
    int type;
    const char* picture;
  };
  // Type 42 stands for a value outside the known types: it gets the picture of colour 1 instead of
  // a null tile.
  for (const Case& c : {Case{3, "box/box3.png"}, Case{9, "box/box9.png"}, Case{10, "box/box101.png"},
                        Case{42, "box/box1.png"}}) {
    BaseBox* box = BaseBox::create(c.type, 0, 0);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->sprite, nullptr);
    EXPECT_EQ(box->sprite->pictureName(), c.picture) << c.type;
    // The sprite sits 39 points below the tile's centre, half of the 78-point cell, which puts it
    // on the cell's bottom edge.
    EXPECT_EQ(box->sprite->getPosition(), engine::Vec2(0, -39));
    EXPECT_FLOAT_EQ(box->sprite->getScale(), 0.98f);
    EXPECT_EQ(box->level, 1);
  }
}

TEST_F(Tiles, SpecialLooks) {
  BaseBox* ball = BaseBox::create(3, 0, 0);
  // Becoming a colour ball overwrites the type with -1, so the former colour 3 cannot be read back
  // from the tile.
  ball->setSpecial(4);
  EXPECT_EQ(ball->type, -1);
  EXPECT_FALSE(ball->sprite->isVisible());
  EXPECT_NE(ball->getChildByName("qiu"), nullptr);

  BaseBox* bomb = BaseBox::create(2, 0, 0);
  bomb->setSpecial(3);
  EXPECT_NE(bomb->getChildByName("boom"), nullptr);
  bomb->setType(6);
  // The armature is looked up after the recolour, so the check holds whether setType keeps the
  // node or replaces it.
  auto* boom = dynamic_cast<engine::Armature*>(bomb->getChildByName("boom"));
  ASSERT_NE(boom, nullptr);
  EXPECT_EQ(boom->getAnimation()->getCurrentMovementID(), "boom6") << "a recoloured bomb plays its colour";

  // Types 9 and 10 are not colours and have no bomb animation: the sprite is hidden all the same,
  // but nothing takes its place.
  for (int type : {9, 10}) {
    BaseBox* odd = BaseBox::create(type, 0, 0);
    odd->setSpecial(3);
    EXPECT_FALSE(odd->sprite->isVisible());
    EXPECT_EQ(odd->getChildByName("boom"), nullptr) << type;
  }

  BaseBox* row = BaseBox::create(4, 0, 0);
  row->setSpecial(1);
  EXPECT_EQ(row->sprite->pictureName(), "box/box_heng4.png");
  row->setSpecial(0);
  EXPECT_EQ(row->special, 0);
  EXPECT_EQ(row->sprite->getChildrenCount(), 0u);
  EXPECT_EQ(row->sprite->pictureName(), "box/box_heng4.png") << "plain again, picture kept";
}

TEST_F(Tiles, RecolourFollowsTheLook) {
  struct Case {
    int special;
    bool sugared;
    const char* picture;
  };
  const Case cases[] = {{0, false, "box/box6.png"},
                        {0, true, "box/sugar_6.png"},
                        {1, false, "box/box_heng6.png"},
                        {2, false, "box/box_shu6.png"}};
  for (const Case& c : cases) {
    BaseBox* box = BaseBox::create(3, 0, 0);
    box->setSpecial(c.special);
    // Sugar goes on after setSpecial, because a change of special can end the sugar look.
    if (c.sugared) box->setSugar(true);
    box->setType(6);
    EXPECT_EQ(box->type, 6);
    EXPECT_EQ(box->sprite->pictureName(), c.picture) << c.special << c.sugared;
    EXPECT_EQ(box->imageName, c.picture) << "the base picture follows the recolour";
    EXPECT_EQ(box->sugared, c.sugared);
  }
}

TEST_F(Tiles, FlashesAndLightsRemoveThemselves) {
  BaseBox* box = onStage(BaseBox::create(2, 0, 0));
  // A tile already has children of its own, so the effects are counted against this number and not
  // against zero.
  const std::size_t bare = box->getChildrenCount();
  box->setSpecial(1);
  engine::Sprite* flash = childShowing(box, "lizi/r.png");
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->getLocalZOrder(), 20);
  EXPECT_EQ(flash->getOpacity(), 200);
  engine::Director::instance().advance(0.6);
  EXPECT_EQ(box->getChildrenCount(), bare) << "the flash removes itself after 0.5 s";

  box->guangxiao();
  // The sweep lives inside its clipping node, so the tile gains one child, not two.
  EXPECT_EQ(box->getChildrenCount(), bare + 1);
  engine::Director::instance().advance(1.3);
  EXPECT_EQ(box->getChildrenCount(), bare) << "the sweep and its clipping node go after 1.2 s";

  box->light();
  ASSERT_NE(box->lightClip, nullptr);
  engine::Node* glow = box->lightClip->getChildByName("guang");
  ASSERT_NE(glow, nullptr);
  // The glow found before this second call is still the node checked below, so light() has to
  // reuse it and start its fade on the same node.
  box->light();
  EXPECT_EQ(box->getChildrenCount(), bare + 1) << "the flash's clipping node is made once and kept";
  engine::Director::instance().advance(0.1);
  EXPECT_EQ(glow->getOpacity(), 150);
  engine::Director::instance().advance(0.4);
  EXPECT_EQ(glow->getOpacity(), 0);

  BaseBox* unnamed = SugarBox::create(7, 0, 0);
  ASSERT_TRUE(unnamed->imageName.empty());
  unnamed->light();
  EXPECT_EQ(unnamed->lightClip, nullptr) << "no picture to shape the light";
}

TEST_F(Tiles, SugarLookOnlyForColours) {
  BaseBox* colour = BaseBox::create(2, 0, 0);
  colour->setSugar(true);
  EXPECT_TRUE(colour->sugared);
  EXPECT_EQ(colour->sprite->pictureName(), "box/sugar_2.png");
  // Turning special replaces the sugar look: both the flag and the picture change.
  colour->setSpecial(2);
  EXPECT_FALSE(colour->sugared);
  EXPECT_EQ(colour->sprite->pictureName(), "box/box_shu2.png");

  BaseBox* ball = BaseBox::create(1, 0, 0);
  ball->setSpecial(4);
  for (BaseBox* other : {ball, BaseBox::create(9, 0, 0), BaseBox::create(10, 0, 0)}) {
    other->setSugar(true);
    EXPECT_FALSE(other->sugared);
  }
}

TEST_F(Tiles, SubclassTiles) {
  NutBox* nut = NutBox::create(1, 1, 1);
  EXPECT_EQ(nut->type, 10);
  EXPECT_EQ(nut->level, 3);
  EXPECT_EQ(nut->sprite->getPosition(), engine::Vec2(0, -41));
  // setLevel() reads the level field, so the field is set first. The picture number is 4 minus the
  // level: level 3 shows dan1, level 1 dan3 and level 0 dan4.
  nut->level = 1;
  nut->setLevel();
  EXPECT_EQ(nut->sprite->pictureName(), "box/dan3.png");
  nut->level = 0;
  nut->setLevel();
  EXPECT_EQ(nut->sprite->pictureName(), "box/dan4.png");
  // The crack hangs on the nut's sprite, not on the nut itself, so the search starts there.
  engine::Sprite* crack = childShowing(nut->sprite, "box/box_zha.png");
  ASSERT_NE(crack, nullptr) << "a nut about to hatch blinks";
  EXPECT_EQ(crack->getPosition(), engine::Vec2(33, 39));
  EXPECT_EQ(crack->getLocalZOrder(), 100);
  EXPECT_EQ(nut->imageName, "box/dan1.png") << "the level look keeps the base picture";

  // The first argument picks the kind. A jelly records a base picture name, but its sprite shows
  // no picture.
  NutBox* jelly = NutBox::create(2, 0, 0);
  EXPECT_EQ(jelly->imageName, "box/jelly_1.png");
  EXPECT_EQ(jelly->sprite->pictureName(), "");
  jelly->setLevel();
  EXPECT_EQ(jelly->sprite->pictureName(), "") << "jellies show no level";

  EXPECT_EQ(SugarBox::create(1, 0, 0)->sprite->pictureName(), "box/sugar_box.png");
  SugarBox* popcorn = SugarBox::create(2, 0, 0);
  EXPECT_EQ(popcorn->type, 9);
  EXPECT_EQ(popcorn->sprite->getPosition(), engine::Vec2(0, -39));
  EXPECT_NE(SugarBox::create(7, 0, 0)->sprite, nullptr) << "unknown kinds still carry a sprite";
}

TEST_F(Tiles, TouchRectangleIsTheCell) {
  BaseBox* box = BaseBox::create(1, 0, 0);
  box->setPosition(100, 200);
  const engine::Rect r = box->getBoxRect();
  // The rectangle is centred on the tile's position: 100 - 39 = 61 and 200 - 39 = 161.
  EXPECT_EQ(r.origin, engine::Vec2(61, 161));
  EXPECT_FLOAT_EQ(r.size.width, 78);
  EXPECT_FLOAT_EQ(r.size.height, 78);
}

TEST(FallPlan, Timings) {
  struct Case {
    std::vector<board::FallStep> steps;
    float delay;
    float reported;
    std::size_t segments;
  };
  const float b = board::kFallStepTime;
  // Each further cell of a straight fall takes 0.8 of the time before it, and 0.1 s is added at
  // the end. With a step of 0.12 s, three cells report 0.12 + 0.096 + 0.0768 + 0.1 = 0.3928 s. A
  // {0, 0} step is a wait: it goes into the delay and makes no segment, giving 0.096 + 0.12 + 0.1
  // = 0.316 s. A sideways step or a jump such as {2, 3} breaks the fall into separate segments.
  const Case cases[] = {
      {{}, 0, 0, 0},
      {{{0, -1}, {0, -1}, {0, -1}}, 0, b + b * 0.8f + b * 0.64f + 0.1f, 1},
      {{{0, 0}, {0, -1}}, 0.096f, 0.316f, 1},
      {{{0, -1}, {1, -1}, {0, -1}}, 0, b + 0.12f + 0.12f + 0.1f, 3},
      {{{0, -1}, {2, 3}, {0, -1}}, 0, b + (b * 0.8f + 0.1f) + 0.1f + 0.1f, 3},
  };
  for (const Case& c : cases) {
    const board::FallPlan plan = board::planFall(c.steps);
    EXPECT_NEAR(plan.delay, c.delay, 1e-5);
    EXPECT_NEAR(plan.reported, c.reported, 1e-5);
    EXPECT_EQ(plan.segments.size(), c.segments);
  }
  // The two leading downward steps merge into one segment of 2 cells, then the diagonal and the
  // last step stand alone. The fade-in grows by 0.04 s a cell, so it is 0.08 s for the first
  // segment and 0.04 s for the last.
  const board::FallPlan run = board::planFall({{0, -1}, {0, -1}, {-1, -1}, {0, -1}});
  ASSERT_EQ(run.segments.size(), 3u);
  EXPECT_EQ(run.segments[0].cells, 2);
  EXPECT_FLOAT_EQ(run.segments[0].fadeIn, 0.08f);
  EXPECT_FLOAT_EQ(run.segments[2].fadeIn, 0.04f);
}

TEST_F(Tiles, MovePlaysAndEmptiesTheSteps) {
  BaseBox* box = BaseBox::create(1, 0, 0);
  box->steps = {{0, 0}, {0, -1}};
  // move() returns the plan's reported time, the wait included, and plays the whole path as one
  // action. It uses up the steps, so a second call without new ones returns 0.
  EXPECT_NEAR(box->move(), 0.316f, 1e-5);
  EXPECT_TRUE(box->steps.empty());
  EXPECT_EQ(box->getNumberOfRunningActions(), 1u);
  EXPECT_FLOAT_EQ(box->move(), 0.0f);
}

}  // namespace
}  // namespace boardtest
