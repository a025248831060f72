// The host's press finder on the running scene: of the visible nodes a path names, the one drawn on top, in the
// engine's draw order (z, then arrival as a change of z renews it; a node over its children below z 0). The
// host's scene line: the running scene's kind and the popups open on its layer, in a level also on the level
// controller.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AppWorld.h"
#include "app/DataManager.h"
#include "app/PropSystem.h"
#include "board/GameKernel.h"
#include "engine/kvstore.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"
#include "scenes/StartScene.h"

extern "C" int tolvane_debug_find(const char* path, float* x, float* y);
extern "C" const char* tolvane_debug_scene();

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

// The coin shop's rows each carry a "Button_pay" (at any depth): a path by the row's name finds that row's button,
// not the topmost of the name.
TEST_F(DebugFind, ARowsButtonIsFoundByTheRowsNameAmongRowsOfTheSameButton) {
  engine::Node* list = place(scene(), "ScrollView", 0, 0);
  const char* rows[] = {"diban_100", "diban_250", "diban_500"};
  for (int i = 0; i < 3; ++i) {
    engine::Node* row = place(list, rows[i], 0, 100.0f * static_cast<float>(i + 1));
    place(i == 1 ? place(row, "bg", 0, 0) : row, "Button_pay", 200, 10);
  }
  EXPECT_EQ(find("Button_pay"), engine::Vec2(205, 315));
  EXPECT_EQ(find("diban_250/Button_pay"), engine::Vec2(205, 215));
  EXPECT_EQ(find("diban_100/Button_pay"), engine::Vec2(205, 115));
  EXPECT_EQ(find("ScrollView/diban_250/Button_pay"), engine::Vec2(205, 215));
  EXPECT_EQ(find("diban_250/diban_500/Button_pay"), engine::Vec2(-1, -1));
}

// A level controller without a level: only its place in the tree matters here.
class BareKernel : public GameKernel {
 public:
  BareKernel() = default;
};

class DebugSceneLine : public AppWorld {
 protected:
  // A new `Layer`, not set up, on a new running scene.
  template <typename Layer>
  static Layer* show() {
    engine::Scene* scene = showNewScene();
    auto* layer = new Layer();
    layer->autorelease();
    scene->addChild(layer);
    return layer;
  }
  // An empty child of `parent` with `tag`.
  static void tagged(engine::Node* parent, int tag) { parent->addChild(engine::Node::create(), 0, tag); }
  // The line's field `name` ("scene", "popups").
  static std::string field(const char* name) {
    const std::string line = tolvane_debug_scene();
    const std::size_t start = line.find(std::string(name) + "=");
    if (start == std::string::npos) return "?";
    const std::size_t value = start + std::string(name).size() + 1;
    return line.substr(value, line.find(' ', value) - value);
  }
};

TEST_F(DebugSceneLine, ThePopupsOfTheLayerAndInALevelOfItsController) {
  auto* title = show<StartScene>();
  tagged(title, PopupTag::kSettings);
  tagged(title, 5);
  tagged(title, PopupTag::kTasks);
  EXPECT_EQ(field("scene"), "title");
  EXPECT_EQ(field("popups"), "10008,10010") << "other tags are no popups";

  auto* map = show<LevelScene>();
  EXPECT_EQ(field("popups"), "-");
  tagged(map, PopupTag::kPreLevel);
  tagged(map, PopupTag::kCoinShop);
  EXPECT_EQ(field("scene"), "map");
  EXPECT_EQ(field("popups"), "10000,10001");

  // The pause button's settings popup stands on the controller, one level under the level scene's layer.
  auto* level = show<GameScene>();
  tagged(level, PopupTag::kCoinShop);
  auto* kernel = new BareKernel();
  kernel->autorelease();
  level->addChild(kernel, 2);
  tagged(kernel, PopupTag::kResultDim);
  tagged(kernel, PopupTag::kSettings);
  EXPECT_EQ(field("scene"), "level");
  EXPECT_EQ(field("popups"), "10001,10008");

  // A controller standing on a scene by itself, as the board tests build it.
  engine::Scene* bare = showNewScene();
  auto* alone = new BareKernel();
  alone->autorelease();
  bare->addChild(alone);
  tagged(alone, PopupTag::kSettings);
  EXPECT_EQ(field("scene"), "level");
  EXPECT_EQ(field("popups"), "10008");
}

// After the popups the line says what the result popups and the pre-level popup change: the stars of the last
// level that ended in a result popup and of all levels below "maxlevel", the pre-level boosters owned and those
// chosen for the coming level, the losses in a row and the win streak.
TEST_F(DebugSceneLine, TheResultFieldsFollowThePopups) {
  show<LevelScene>();
  const std::string fresh = tolvane_debug_scene();
  EXPECT_NE(fresh.find(" popups=- level-stars=0 all-stars=0 boosters=0,0,0 chosen=0,0,0 fail-level=1 fail-count=0 "
                       "streak=0"),
            std::string::npos)
      << fresh;

  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  DataManager* stars = DataManager::getInstance();
  stars->init();
  struct Case {
    std::function<void()> change;
    const char* field;
    const char* value;
  };
  const Case cases[] = {
      {[&] { stars->setStarLv(4, 2); store.setInt("fail-level", 4); }, "level-stars", "2"},
      {[&] { store.setInt("fail-level", 5); }, "level-stars", "0"},
      // The sum counts the levels below "maxlevel" only.
      {[&] { stars->setStarLv(1, 3); stars->setStarLv(6, 3); store.setInt("maxlevel", 6); }, "all-stars", "5"},
      {[&] { store.setInt("maxlevel", 7); }, "all-stars", "8"},
      {[] { PropSystem::getInstance()->outTool1 = 3; PropSystem::getInstance()->outTool3 = 1; }, "boosters", "3,0,1"},
      {[] { LevelScene::g_bringBoots[0] = true; LevelScene::g_bringBoots[2] = true; }, "chosen", "1,0,1"},
      {[&] { store.setInt("fail-level", 19); }, "fail-level", "19"},
      {[&] { store.setInt("fail-count", 2); }, "fail-count", "2"},
      {[&] { store.setInt("liansheng_level", 4); }, "streak", "4"},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(field(c.field), c.value) << c.field;
  }
  // The fields before them are unchanged, the popups last among them.
  EXPECT_EQ(field("scene"), "map");
  EXPECT_EQ(field("maxlevel"), "7");
  EXPECT_EQ(field("popups"), "-");
}

}  // namespace
