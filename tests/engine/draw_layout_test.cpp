// Layout files: the tree a file describes, lookups by name, and files that are missing or malformed.
#include <gtest/gtest.h>

#include <string>

#include "draw_test_support.h"
#include "engine/armature.h"
#include "engine/dump.h"
#include "engine/layout.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/widgets.h"

namespace {

using drawtest::DrawTest;
using engine::LayoutLoader;
using engine::Node;

// Exercises layout loading at two levels: LayoutLoader turns a file name into a node tree or a
// timeline, and engine::layout::parse judges the text by itself. The popup tests load one fixture
// file and check first the fields of the built nodes, then the scene dump once its timeline is
// playing. The failure tests feed bad files and bad text and expect the whole document to be
// refused, not a partial tree. The parse test uses no fixture class, so it looks after the global
// log sink itself.
class LayoutTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    // Must come after DrawTest::SetUp, whose clearCaches empties the armature manager and would
    // drop an export registered earlier.
    engine::ArmatureDataManager::instance().addArmatureFileInfo("ani/winstar.ExportJson");
  }
};

TEST_F(LayoutTest, BuildsTheTreeWithItsFieldsAndNestedLookups) {
  Node* root = LayoutLoader::createNode("csb/test_popup.csb");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getName(), "root");
  EXPECT_EQ(root->getContentSize(), engine::Size(720, 1280));

  auto* button = dynamic_cast<engine::ui::Button*>(root->findChild("Button_1"));
  ASSERT_NE(button, nullptr) << "found below the panel";
  EXPECT_EQ(button->getTag(), 7);
  EXPECT_EQ(button->getLocalZOrder(), 3);
  EXPECT_EQ(button->getTitleText(), "OK");
  EXPECT_EQ(button->getContentSize(), engine::Size(120, 48));
  EXPECT_EQ(button->getParent()->getName(), "bg_1");

  auto* star = dynamic_cast<engine::Sprite*>(root->findChild("star"));
  ASSERT_NE(star, nullptr) << "found two levels down";
  // 0.5, 2 and 15 have exact float representations, so plain equality holds without a tolerance.
  EXPECT_EQ(star->getScaleX(), 0.5f);
  EXPECT_EQ(star->getScaleY(), 2.0f);
  EXPECT_EQ(star->getRotation(), 15.0f);
  EXPECT_FALSE(star->isVisible());
  EXPECT_EQ(star->getOpacity(), 99);

  auto* panel = dynamic_cast<engine::ui::Panel*>(root->getChildByName("bg_1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isTouchEnabled());
  EXPECT_EQ(panel->getBackGroundColorOpacity(), 150);

  auto* bar = dynamic_cast<engine::ui::LoadingBar*>(root->findChild("sp_lodingbar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getPercent(), 40.0f);
  auto* armature = dynamic_cast<engine::Armature*>(root->findChild("ArmatureNode_1"));
  ASSERT_NE(armature, nullptr);
  // Nothing here starts the animation, so "glow" has to be current from loading alone.
  EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "glow");

  auto* view = dynamic_cast<engine::ui::ScrollView*>(root->findChild("ScrollView_1"));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getInnerContainerSize(), engine::Size(300, 900));
  // A child that the file lists under a scroll view hangs from the inner container, not from the
  // view, so it moves with the content.
  EXPECT_EQ(root->findChild("row")->getParent(), view->getInnerContainer());

  Node* gone = root->findChild("gone");
  ASSERT_NE(gone, nullptr) << "a missing picture leaves an empty node in its place";
  EXPECT_TRUE(logged("no/such.png"));
}

TEST_F(LayoutTest, DumpShowsWhatEachNodeKindPlays) {
  Node* root = LayoutLoader::createNode("csb/test_popup.csb");
  ASSERT_NE(root, nullptr);
  scene_->addChild(root);
  engine::Timeline* timeline = LayoutLoader::createTimeline("csb/test_popup.csb");
  root->runAction(timeline);
  timeline->gotoFrameAndPlay(70, 120, false);
  // One frame is enough for the dump to show a running timeline. The text below stops at
  // "Timeline@", so the check does not depend on the frame number reached.
  frame();
  const std::string dump = engine::dumpScene(root);
  // inner=(0,-700) is the container offset with the top showing: view height minus content height,
  // which for the 900 high content means a view 200 high.
  for (const char* field : {"picture=\"ui/ok.png\"", "text=\"x50\"", "percent=40", "animation=\"glow\"",
                            "Timeline@", "picture=\"box/box1.png\"", "inner=(0,-700)"}) {
    EXPECT_NE(dump.find(field), std::string::npos) << field << " in\n" << dump;
  }
}

TEST_F(LayoutTest, MissingOrMalformedFilesGiveNullWithALogLine) {
  writeFile("csb/not_json.csb", "this is no layout");
  writeFile("csb/no_root.csb", R"({"timeline": {"duration": 5}})");
  // The root is valid, but the key at frame 11 lies past the duration of 10, and that alone must
  // fail both calls below.
  writeFile("csb/bad_track.csb", R"({"root": {"type": "Node"},
      "timeline": {"duration": 10, "tracks": [{"node": "a", "property": "scale", "keys": [[11, 1]]}]}})");
  const char* files[] = {"csb/missing.csb", "csb/truncated.csb", "csb/wrong_type.csb", "csb/not_json.csb",
                         "csb/no_root.csb", "csb/bad_track.csb"};
  for (const char* file : files) {
    // Starts each file with an empty log, so the line looked for below comes from these two calls.
    logs_.clear();
    EXPECT_EQ(LayoutLoader::createNode(file), nullptr) << file;
    // Both calls fail whichever half is bad: no_root.csb has a timeline but gives none, and
    // bad_track.csb has a root but gives no node.
    EXPECT_EQ(LayoutLoader::createTimeline(file), nullptr) << file;
    EXPECT_TRUE(logged(file)) << file;
  }
}

TEST(LayoutParse, RejectsWrongShapesAndKeepsTheRest) {
  struct Case {
    const char* text;
    bool ok;
  };
  // Unknown keys such as "note" are ignored, while a known key with a wrong type, length or range
  // fails the document. Scale may be one number or a list, but a list with a non-number in it is
  // refused.
  const Case cases[] = {
      {R"({"root": {"type": "Node"}})", true},
      {R"({"root": {"type": "Node", "note": "ignored", "children": []}})", true},
      {R"({"root": {"type": "Widget3D"}})", false},
      {R"({"root": {"name": "no type"}})", false},
      {R"({"root": {"type": "Node", "position": [1]}})", false},
      {R"({"root": {"type": "Node", "opacity": 300}})", false},
      {R"({"root": {"type": "Node", "color": [1, 2, "3"]}})", false},
      {R"({"root": {"type": "Node", "scale": 2}})", true},
      {R"({"root": {"type": "Node", "scale": [2, "x"]}})", false},
      {R"({"root": {"type": "Node", "children": {}}})", false},
      {R"({"root": {"type": "Text", "fontSize": 0}})", false},
      {R"({"root": {"type": "ScrollView", "direction": "sideways"}})", false},
      {R"({"root": {"type": "Node"}, "timeline": {"duration": -1}})", false},
      {R"({"root": {"type": "Node"}, "timeline": {"duration": 9,
          "tracks": [{"node": "a", "property": "visible", "keys": [[0, 1]]}]}})", false},
      {R"({"root": {"type": "Node"}, "timeline": {"duration": 9,
          "tracks": [{"node": "a", "property": "skew", "keys": [[0, 1]]}]}})", false},
      {R"([1, 2])", false},
  };
  // The sink is global and the bad cases would fill it with expected messages, so it is silenced
  // here. The checks are EXPECT, not ASSERT, so a failing case still reaches the line that puts
  // the old sink back.
  engine::LogSink previous = engine::setLogSink([](const std::string&, const std::string&) {});
  for (const Case& c : cases) {
    engine::layout::Document document;
    EXPECT_EQ(engine::layout::parse(c.text, "case", document), c.ok) << c.text;
  }
  std::string deep;
  // The loop runs kMaxDepth + 2 times and a leaf follows. With a limit of 3 that would be 5 nested
  // nodes and a sixth inside them, clearly past the limit.
  for (int i = 0; i <= engine::layout::kMaxDepth + 1; ++i) deep += R"({"type": "Node", "children": [)";
  deep += R"({"type": "Node"})";
  // Closes as many levels as were opened, so the text is well-formed JSON and depth is the one
  // thing left to refuse.
  for (int i = 0; i <= engine::layout::kMaxDepth + 1; ++i) deep += "]}";
  engine::layout::Document document;
  EXPECT_FALSE(engine::layout::parse(R"({"root": )" + deep + "}", "deep", document));
  engine::setLogSink(previous);
}

}  // namespace
