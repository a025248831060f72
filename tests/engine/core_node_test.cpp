// The node tree: order, identity, lookups, geometry, cascading and clean-up on removal.
#include "engine/node.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core_test_support.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/event.h"

namespace {

using coretest::CoreTest;
using engine::Node;
using engine::Vec2;

using NodeTest = CoreTest;

// Joins the children's names in draw order, so one string comparison checks the whole order and a
// failure prints it.
std::string drawOrderNames(const Node& parent) {
  std::string out;
  for (const Node* child : parent.getChildrenInDrawOrder()) out += child->getName();
  return out;
}

// Children with equal z keep their arrival order. The z of -1 gives b then e, 0 gives a then c,
// and 5 gives d, which reads "beacd".
TEST_F(NodeTest, DrawOrderIsZThenArrivalAndReorderGoesLast) {
  Node* parent = addNode();
  const struct {
    const char* name;
    int z;
  } children[] = {{"a", 0}, {"b", -1}, {"c", 0}, {"d", 5}, {"e", -1}};
  for (const auto& c : children) parent->addChild(Node::create(), c.z, c.name);
  EXPECT_EQ(drawOrderNames(*parent), "beacd");
  // Arrival order is what getChildren keeps.
  std::string added;
  for (const Node* child : parent->getChildren()) added += child->getName();
  EXPECT_EQ(added, "abcde");
  // Setting the same z changes nothing; a change places the node behind its new equals.
  parent->getChildByName("a")->setLocalZOrder(0);
  EXPECT_EQ(drawOrderNames(*parent), "beacd");
  // This move does reorder a: it leaves the z 0 group and lands behind b and e. The string stays
  // "beacd" only because the end of the -1 group is also the place just before c.
  parent->getChildByName("a")->setLocalZOrder(-1);
  EXPECT_EQ(drawOrderNames(*parent), "beacd");
  // Coming back to z 0 counts as a new arrival there, so a now falls behind c and the order
  // becomes "becad".
  parent->getChildByName("a")->setLocalZOrder(0);
  EXPECT_EQ(drawOrderNames(*parent), "becad");
  EXPECT_EQ(parent->getChildByName("e")->getLocalZOrder(), -1);
}

// Both children end up with tag 800 and the name "item", each getting one of them from addChild
// and the other from a setter. Lookups therefore have to choose between two matches, and the
// earlier child wins.
TEST_F(NodeTest, TagsNamesAndLookups) {
  Node* root = addNode();
  Node* first = Node::create();
  Node* second = Node::create();
  root->addChild(first, 3, 800);
  root->addChild(second, 4, "item");
  second->setTag(800);
  first->setName("item");
  Node* deep = Node::create();
  second->addChild(deep, 0, "deep");
  EXPECT_EQ(root->getChildByTag(800), first);  // first in child order
  EXPECT_EQ(root->getChildByName("item"), first);
  // getChildByName looks at direct children only, while findChild also goes down into second and
  // finds deep.
  EXPECT_EQ(root->getChildByName("deep"), nullptr);
  EXPECT_EQ(root->findChild("deep"), deep);
  EXPECT_EQ(root->getChildByTag<Node>(12345), nullptr);
  EXPECT_EQ(first->getLocalZOrder(), 3);
  EXPECT_EQ(second->getTag(), 800);
  // Removal by tag takes one match, not all of them, so the same tag finds second afterwards.
  root->removeChildByTag(800);
  EXPECT_EQ(root->getChildByTag(800), second);
  // An unmatched tag only leaves a log line. If it raised an assert, TearDown would fail, because
  // this test expects none.
  root->removeChildByTag(9999);
  EXPECT_TRUE(logged("no child with tag 9999"));
  EXPECT_EQ(deep->getRoot(), scene_);
}

TEST_F(NodeTest, AddingAChildTwiceIsRefused) {
  Node* a = addNode();
  Node* b = addNode();
  Node* child = Node::create();
  a->addChild(child);
  // The recording handler returns instead of aborting, so addChild carries on after the failed
  // assert and must itself leave both parents as they were.
  b->addChild(child);
  // TearDown compares this list with the recorded expressions, so the text must match the engine's
  // assert condition character for character.
  expectedAsserts_ = {"child->parent_ == nullptr"};
  EXPECT_EQ(child->getParent(), a);
  EXPECT_EQ(b->getChildrenCount(), 0u);
}

// The tolerance absorbs float rounding from the sines and cosines of rotation and skew, which
// rarely give exact whole numbers.
void expectNear(const Vec2& actual, const Vec2& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(NodeTest, TransformsMapPointsBothWays) {
  struct Case {
    const char* what;
    Vec2 position;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    Vec2 local;
    Vec2 world;
    // Last and defaulted, so the rows without skew can leave it out.
    float skewX = 0;
  };
  // Each node is 40 x 20, so a centre anchor is the local point (20, 10). With that point at (100,
  // 100), the local origin lands on (80, 90). Scaling leaves the anchor point itself where it is.
  // A half turn sends the origin's offset (-20, -10) to (20, 10), hence (120, 110). A 45 degree
  // skew adds the height times tan 45, so 10 up gives 10 across.
  const Case cases[] = {
      {"plain offset", {100, 50}, {0, 0}, 1, 1, 0, {10, 10}, {110, 60}},
      {"centre anchor", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, {0, 0}, {80, 90}},
      {"scaled about anchor", {100, 100}, {0.5f, 0.5f}, 2, 3, 0, {20, 10}, {100, 100}},
      {"quarter turn clockwise", {0, 0}, {0, 0}, 1, 1, 90, {10, 0}, {0, -10}},
      {"turn about centre", {100, 100}, {0.5f, 0.5f}, 1, 1, 180, {0, 0}, {120, 110}},
      {"skew leans x with height", {0, 0}, {0, 0}, 1, 1, 0, {0, 10}, {10, 10}, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node* node = addNode();
    node->setContentSize({40, 20});
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    node->setSkewX(c.skewX);
    expectNear(node->convertToWorldSpace(c.local), c.world);
    // The same pair is read backwards, so each row also checks the inverse transform.
    expectNear(node->convertToNodeSpace(c.world), c.local);
  }
}

TEST_F(NodeTest, NestedConversionAndBoundingBox) {
  Node* board = addNode();
  board->setPosition(50, 200);
  board->setScale(0.5f);
  Node* tile = addNode(board);
  tile->setContentSize({78, 78});
  tile->setAnchorPoint({0.5f, 0.5f});
  tile->setPosition(39, 39);
  // The AR variant measures from the anchor, so zero is the tile's centre: 39 on the board, halved
  // by the board's scale to 19.5, plus the board's position.
  expectNear(tile->convertToWorldSpaceAR(Vec2::ZERO), {50 + 19.5f, 200 + 19.5f});
  // World to board undoes the offset first and then the scale: 39 / 0.5 = 78.
  expectNear(board->convertToNodeSpace({50 + 39, 200 + 39}), {78, 78});
  const engine::Rect box = tile->getBoundingBox();
  EXPECT_FLOAT_EQ(box.getMinX(), 0);
  EXPECT_FLOAT_EQ(box.getMaxY(), 78);
  // The box is in the parent's space, so the board's 0.5 does not count. The width is 78 * 2 =
  // 156, and around the centre at 39 the left edge is 39 - 78 = -39.
  tile->setScale(2);
  EXPECT_FLOAT_EQ(tile->getBoundingBox().size.width, 156);
  EXPECT_FLOAT_EQ(tile->getBoundingBox().getMinX(), -39);
  // A layer is placed by its corner whatever its anchor.
  engine::Layer* layer = engine::Layer::create();
  scene_->addChild(layer);
  layer->setPosition(10, 20);
  expectNear(layer->convertToWorldSpace(Vec2::ZERO), {10, 20});
  EXPECT_EQ(layer->getContentSize(), engine::Size(720, 1280));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
  Node* popup = addNode();
  Node* panel = addNode(popup);
  Node* text = addNode(panel);
  popup->setOpacity(128);
  popup->setColor({255, 0, 0});
  // With cascading still off on popup, the panel shows its own 255 although its parent is at 128.
  panel->setOpacity(255);
  EXPECT_EQ(panel->getDisplayedOpacity(), 255);
  popup->setCascadeOpacityEnabled(true);
  popup->setCascadeColorEnabled(true);
  panel->setCascadeOpacityEnabled(true);
  text->setOpacity(128);
  EXPECT_EQ(panel->getDisplayedOpacity(), 128);
  // Opacities multiply down the tree: 128 * 128 / 255 is about 64.25, stored as 64.
  EXPECT_EQ(text->getDisplayedOpacity(), 64);
  EXPECT_EQ(panel->getDisplayedColor(), engine::Color3B(255, 0, 0));
  // The panel does not pass colour on.
  EXPECT_EQ(text->getDisplayedColor(), engine::Color3B::WHITE);
  // The displayed value is kept apart from the node's own, which the cascade must not overwrite.
  EXPECT_EQ(text->getOpacity(), 128);
}

TEST_F(NodeTest, RunningFollowsTheScene) {
  Node* loose = Node::create();
  Node* child = Node::create();
  loose->addChild(child);
  // Having a parent is not enough: a subtree runs only once its top is attached to the running
  // scene.
  EXPECT_FALSE(child->isRunning());
  scene_->addChild(loose);
  EXPECT_TRUE(child->isRunning());
  // Even without cleanup the whole subtree leaves the running state; only its actions and timers
  // are kept.
  loose->removeFromParentAndCleanup(false);
  EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsTimersAndListenersOfTheSubtree) {
  Node* popup = addNode();
  Node* button = addNode(popup);
  int timerCalls = 0;
  int actionCalls = 0;
  button->schedule([&](float) { ++timerCalls; }, "pulse");
  button->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                             engine::CallFunc::create([&] { ++actionCalls; })));
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  director().eventDispatcher().addListenerWithSceneGraphPriority(listener, button);
  // The extra reference keeps popup, and button as its child, alive for the checks after the
  // removal.
  popup->retain();
  popup->removeFromParent();
  EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(button->isScheduled("pulse"));
  EXPECT_FALSE(listener->isRegistered());
  // Ten frames of 1/48 s are about 0.21 s, past the 0.1 s delay, so a surviving action or timer
  // would have been counted by now.
  frames(10);
  EXPECT_EQ(timerCalls, 0);
  EXPECT_EQ(actionCalls, 0);
  popup->release();
}

TEST_F(NodeTest, RemovalWithoutCleanupPausesAndReaddingResumes) {
  Node* node = addNode();
  node->runAction(engine::MoveBy::create(1, {48, 0}));
  // A quarter of a second at 48 units per second moves the node to 12.
  frames(12);
  // Once removed, the node has no parent to hold it, so this reference carries it through the
  // frames outside the scene.
  node->retain();
  node->removeFromParentAndCleanup(false);
  frames(24);
  EXPECT_NEAR(node->getPositionX(), 12, 1e-3);
  scene_->addChild(node);
  node->release();
  // The 24 frames outside do not count: 12 + 36 = 48 running frames complete the one second move.
  frames(36);
  EXPECT_FLOAT_EQ(node->getPositionX(), 48);
}

}  // namespace
