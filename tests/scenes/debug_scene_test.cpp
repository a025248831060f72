// The host's press finder on the running scene: of the visible nodes a path names, the one drawn on top, in the
// engine's draw order (z, then arrival as a change of z renews it; a node over its children below z 0).
#include <gtest/gtest.h>

#include "AppWorld.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"

extern "C" int tolvane_debug_find(const char* path, float* x, float* y);

namespace {

class DebugFind : public AppWorld {
 protected:
  // A 10 x 10 node named `name` at (x, y) under `parent` at z.
  static engine::Node* place(engine::Node* parent, const char* name, float x, float y, int z = 0) {
    engine::Node* node = engine::Node::create();
    node->setName(name);
    node->setContentSize(engine::Size(10, 10));
    node->setPosition(x, y);
    parent->addChild(node, z);
    return node;
  }
  static engine::Scene* scene() { return engine::Director::instance().getRunningScene(); }
  // The centre the finder gives for `path`, or (-1, -1) when it finds none.
  static engine::Vec2 find(const char* path) {
    float x = -1;
    float y = -1;
    if (tolvane_debug_find(path, &x, &y) != 1) return engine::Vec2(-1, -1);
    return engine::Vec2(x, y);
  }
};

TEST_F(DebugFind, ANodeRaisedToItsSiblingsZIsDrawnOverThem) {
  engine::Node* first = place(scene(), "Button", 100, 100);
  place(scene(), "Button", 300, 300, 5);
  // The first arrival moves to z 5 after the second: it is drawn, and touched, over it.
  first->setLocalZOrder(5);
  EXPECT_EQ(find("Button"), engine::Vec2(105, 105));
}

TEST_F(DebugFind, ANodeIsDrawnOverItsChildrenBelowZeroAndUnderTheOthers) {
  engine::Node* panel = place(scene(), "Panel", 100, 100);
  place(panel, "Panel", 20, 20, -1);
  EXPECT_EQ(find("Panel"), engine::Vec2(105, 105));
  place(panel, "Panel", 40, 40, 0);
  EXPECT_EQ(find("Panel"), engine::Vec2(145, 145));
}

TEST_F(DebugFind, APathNamesANodeUnderAnotherAndHiddenNodesAreSkipped) {
  engine::Node* panel = place(scene(), "Panel", 100, 100);
  place(panel, "Button", 20, 20);
  place(scene(), "Button", 300, 300, 5);
  EXPECT_EQ(find("Panel/Button"), engine::Vec2(125, 125));
  panel->setVisible(false);
  EXPECT_EQ(find("Panel/Button"), engine::Vec2(-1, -1));
  EXPECT_EQ(find("Button"), engine::Vec2(305, 305));
}

}  // namespace
