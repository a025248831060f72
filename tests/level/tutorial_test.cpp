// The level tutorials and their presenters on the controller, on the virtual clock: the picture lessons of the
// first levels with their swap gate and hand, the holes that pass touches to the board, the information panels and
// their taps, the booster lessons with their unlock and spotlight (also on a narrow screen), a booster unlocked on
// an earlier visit, the event mode that shows none, the booster tip that takes away only its own nodes, the
// bubbles' typed texts, and the multi-step lessons of the sample levels played through.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "../board/BoardFixture.h"
#include "app/MyLabel.h"
#include "app/PropSystem.h"
#include "engine/clipping.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/glview.h"
#include "engine/kvstore.h"
#include "engine/layer_color.h"
#include "level/TutorialRules.h"
#include "scenes/GameScene.h"

namespace {

using Phase = engine::EventDispatcher::TouchPhase;

// Fifteen tiles with no match; swapping (2, 1) and (3, 1) lines up three 1s in row 1.
const char* const kBoard =
    ".3 .4 .5 .3 .4\n"
    ".1 .1 .2 .1 .5\n"
    ".5 .3 .4 .5 .3\n";

struct Mark {
  int column, row, mark;
};
// The line the swap completes (shown) and the two cells of the swap.
const std::vector<Mark> kLine = {{0, 1, 1}, {1, 1, 1}, {2, 1, 2}, {3, 1, 2}};
// A booster lesson's row: the middle cell is the one to tap.
const std::vector<Mark> kTapRow = {{0, 1, 1}, {1, 1, 1}, {2, 1, 2}, {3, 1, 1}, {4, 1, 1}};

engine::EventDispatcher& events() { return engine::Director::instance().eventDispatcher(); }
void down(const engine::Vec2& p) { events().dispatchTouch(Phase::Began, 0, p); }
void up(const engine::Vec2& p) { events().dispatchTouch(Phase::Ended, 0, p); }
engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

// The first child of `parent` that is a sprite of `picture`, or null.
engine::Sprite* spriteOf(const engine::Node* parent, const std::string& picture) {
  if (parent == nullptr) return nullptr;
  for (engine::Node* child : parent->getChildren()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child);
    if (sprite != nullptr && sprite->pictureName() == picture) return sprite;
  }
  return nullptr;
}

// How many of the stencil's holes show `picture`.
int holesOf(const engine::ClippingNode& veil, const std::string& picture) {
  int n = 0;
  for (engine::Node* child : veil.getStencil()->getChildren()) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
    n += sprite != nullptr && sprite->pictureName() == picture ? 1 : 0;
  }
  return n;
}

// The opacity of the veil's black layer, or -1 when it has none.
int shadeOpacity(const engine::Node* veil) {
  for (engine::Node* child : veil->getChildren()) {
    if (const auto* shade = dynamic_cast<const engine::LayerColor*>(child)) return shade->getOpacity();
  }
  return -1;
}

// The typed text in a bubble, or null.
MyLabel* textOf(const engine::Node* bubble) {
  for (engine::Node* child : bubble->getChildren()) {
    if (auto* label = dynamic_cast<MyLabel*>(child)) return label;
  }
  return nullptr;
}

// The lesson shown on the board: "swipe", "panel" or "none".
std::string boardLesson(const GameKernel& k) {
  if (k.boardNode->getChildByName("grade_clip") == nullptr) return "none";
  return k.boardNode->getChildByName("grade_hand") != nullptr ? "swipe" : "panel";
}

int countNamed(const engine::Node& parent, const std::string& name) {
  int n = 0;
  for (engine::Node* child : parent.getChildren()) n += child->getName() == name ? 1 : 0;
  return n;
}

class Tutorial : public boardtest::BoardFixture {
 protected:
  void TearDown() override {
    GameScene::g_sceneType = 0;
    BoardFixture::TearDown();
  }
  // Opens `level` on the board with `marks` as the cells of tutorial step `step`, and plays its start up to the
  // end step, which runs the tutorial. An earlier controller of the test goes first.
  GameKernel* openWithLesson(int level, int step, const std::vector<Mark>& marks, const char* text = kBoard) {
    if (k != nullptr) k->removeFromParent();
    startLevels = false;
    k = openText(text, level);
    if (k == nullptr) return nullptr;
    for (const Mark& m : marks) k->tutorialCells[cellAt(m.column, m.row)][static_cast<std::size_t>(step)] = m.mark;
    if (!playUntil([this] { return k->levelStart.startDone; }, 6)) return nullptr;
    return k;
  }
  engine::Vec2 cell(int c, int r) const { return k->boardNode->convertToWorldSpace(k->getPoint(c, r)); }
  // A finger from one cell's centre to another's; the swap fires on the move.
  void drag(int c1, int r1, int c2, int r2) const {
    down(cell(c1, r1));
    events().dispatchTouch(Phase::Moved, 0, cell(c2, r2));
    up(cell(c2, r2));
  }
  // True when a touch beginning on the cell reaches the board (the board claims it).
  bool reachesBoard(int c, int r) const {
    down(cell(c, r));
    const bool reached = k->touch.fingerId != -1;
    up(cell(c, r));
    return reached;
  }
  int firebaseCalls() const { return timesLogged("FirebaselogEvent"); }

  GameKernel* k = nullptr;
};

TEST_F(Tutorial, PictureLessonsOfTheFirstLevelsShowAtTheStartAndGoWithTheSwap) {
  struct Case {
    int level;
    int step;  // the step whose cells the lesson shows
    bool down;
    float pictureScale;  // the manifest's pictures: 400, 150, 250, 200 and 320 points high
  };
  const Case cases[] = {
      {1, 2, true, 0.5f}, {2, 1, false, 1.0f}, {3, 1, false, 0.8f}, {4, 1, false, 1.0f}, {5, 1, true, 0.625f},
  };
  for (const Case& c : cases) {
    ASSERT_NE(openWithLesson(c.level, c.step, kLine), nullptr) << c.level;
    const std::string key = "grade_" + std::to_string(c.level);
    EXPECT_TRUE(store().getBool(key, false)) << "stored the moment the lesson shows";
    EXPECT_EQ(k->tutorialStep, c.step);
    EXPECT_TRUE(k->tutorialPending);
    EXPECT_EQ(k->boardNode->getLocalZOrder(), 201);

    auto* veil = dynamic_cast<engine::ClippingNode*>(k->boardNode->getChildByName("grade_clip"));
    ASSERT_NE(veil, nullptr) << c.level;
    EXPECT_EQ(veil->getLocalZOrder(), 110);
    EXPECT_TRUE(veil->isInverted());
    EXPECT_FLOAT_EQ(veil->getAlphaThreshold(), 0.5f);
    EXPECT_EQ(holesOf(*veil, "grade/bai.png"), 4) << "the shown cells and the swipe cells";
    engine::Node* hand = k->boardNode->getChildByName("grade_hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getLocalZOrder(), 200);
    const engine::Vec2 rest = k->getPoint(3, 1) + engine::Vec2(10, -30);
    EXPECT_EQ(hand->getPosition(), rest) << "at the last swipe cell";
    engine::Sprite* bubble = spriteOf(veil, "grade/grade_bg2.png");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getLocalZOrder(), 200);
    EXPECT_EQ(bubble->getPosition(), engine::Vec2(350, 980));
    EXPECT_EQ(bubble->getOpacity(), 0);
    engine::Sprite* picture = spriteOf(bubble, "grade/yindao_l" + std::to_string(c.level) + ".png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getLocalZOrder(), 2);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(380, 110));
    EXPECT_FLOAT_EQ(picture->getScale(), 0.0f);

    // The hand plays its frames (0.3 s), then swipes 70 points in 0.4 s.
    play(0.7);
    const engine::Vec2 by = c.down ? engine::Vec2(0, -70) : engine::Vec2(-70, 0);
    EXPECT_NEAR(hand->getPositionX(), rest.x + by.x, 4) << c.level;
    EXPECT_NEAR(hand->getPositionY(), rest.y + by.y, 4) << c.level;
    EXPECT_EQ(bubble->getOpacity(), 255);
    EXPECT_EQ(shadeOpacity(veil), 150);
    play(0.55);
    EXPECT_FLOAT_EQ(picture->getScale(), c.pictureScale) << c.level;

    // A drag off the lesson's cells stays on the veil; the lesson's swap plays and takes the lesson away.
    drag(0, 0, 1, 0);
    EXPECT_TRUE(k->inputEnabled);
    EXPECT_EQ(boardLesson(*k), "swipe");
    drag(2, 1, 3, 1);
    EXPECT_FALSE(k->inputEnabled);
    play(0.25);
    EXPECT_EQ(boardLesson(*k), "none");
    EXPECT_EQ(k->boardNode->getChildByName("grade_hand"), nullptr);
    EXPECT_FALSE(k->tutorialPending);
    EXPECT_EQ(k->boardNode->getLocalZOrder(), 0);
    ASSERT_TRUE(playUntil([this] { return k->inputEnabled; }, 10));
    EXPECT_EQ(k->movesLeft, 19) << "the lesson's swap was a move";
    EXPECT_EQ(boardLesson(*k), "none") << "shown once";
    EXPECT_EQ(k->tutorialStep, c.step);
  }
}

TEST_F(Tutorial, SwipeCellsTakeTheirTouchesAndTheVeilSwallowsTheRest) {
  struct Case {
    int column, row;
    bool reaches;
  };
  const Case cases[] = {{2, 1, true}, {3, 1, true}, {0, 1, false}, {1, 1, false}, {4, 2, false}, {0, 0, false}};
  ASSERT_NE(openWithLesson(2, 1, kLine), nullptr);
  for (const Case& c : cases) EXPECT_EQ(reachesBoard(c.column, c.row), c.reaches) << c.column << "," << c.row;

  // A swipe cell dragged onto a cell that is none: the gate refuses it and the tiles stay; the drag may try again.
  const std::string before = k->boardText();
  drag(2, 1, 2, 2);
  EXPECT_EQ(k->boardText(), before);
  EXPECT_TRUE(k->inputEnabled);
  EXPECT_EQ(k->movesLeft, 20);
  EXPECT_EQ(boardLesson(*k), "swipe");

  // A step without swipe cells swallows every touch until other code takes it away.
  store().remove("grade_2");
  ASSERT_NE(openWithLesson(2, 1, {{0, 1, 1}, {1, 1, 1}}), nullptr);
  for (const Case& c : cases) EXPECT_FALSE(reachesBoard(c.column, c.row)) << c.column << "," << c.row;
  EXPECT_EQ(k->boardNode->getChildByName("grade_hand")->getPosition(), engine::Vec2()) << "no swipe cell to rest at";
}

TEST_F(Tutorial, InformationPanelsTakeOneTapEachAndRunTheNextStep) {
  ASSERT_NE(openWithLesson(431, 1, {}), nullptr);
  EXPECT_EQ(k->tutorialStep, 1);
  EXPECT_FALSE(k->tutorialPending);
  EXPECT_FALSE(store().getBool("grade_431", false)) << "stored with the second panel";
  auto* veil = dynamic_cast<engine::ClippingNode*>(k->boardNode->getChildByName("grade_clip"));
  ASSERT_NE(veil, nullptr);
  EXPECT_EQ(veil->getLocalZOrder(), 100);
  EXPECT_EQ(k->boardNode->getLocalZOrder(), 0) << "the board keeps its place";
  EXPECT_EQ(holesOf(*veil, "grade/aa.png"), 15) << "every plain cell shows";
  // Held, to see them go.
  engine::RefPtr<engine::Sprite> bubble(spriteOf(k->boardNode, "grade/grade_bg2.png"));
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->getLocalZOrder(), 200);
  EXPECT_EQ(bubble->getPosition(), engine::Vec2(350, 980));
  engine::RefPtr<engine::Label> tap;
  for (engine::Node* child : k->getChildren()) {
    auto* label = dynamic_cast<engine::Label*>(child);
    if (label != nullptr && label->getString() == "Tap to continue") tap = label;
  }
  ASSERT_TRUE(tap);
  EXPECT_EQ(tap->getLocalZOrder(), 200);
  EXPECT_EQ(tap->getPosition(), engine::Vec2(540, 200));
  EXPECT_FLOAT_EQ(tap->getFontSize(), 36);
  EXPECT_EQ(tap->getOutlineWidth(), 2);
  play(0.5);

  // The first tap, anywhere, takes the panel away and shows the second at once; the board never sees it.
  down(cell(2, 1));
  EXPECT_EQ(k->touch.fingerId, -1);
  up(cell(2, 1));
  EXPECT_EQ(k->tutorialStep, 2);
  EXPECT_TRUE(store().getBool("grade_431", false));
  EXPECT_EQ(countNamed(*k->boardNode, "grade_clip"), 1) << "the first panel's veil has gone";
  EXPECT_EQ(bubble->getParent(), nullptr);
  EXPECT_EQ(tap->getParent(), nullptr);
  EXPECT_EQ(boardLesson(*k), "panel");

  tapAt(engine::Vec2(40, 1200));
  EXPECT_EQ(boardLesson(*k), "none");
  EXPECT_EQ(spriteOf(k->boardNode, "grade/grade_bg2.png"), nullptr);
  EXPECT_EQ(k->tutorialStep, 2);
  EXPECT_TRUE(reachesBoard(0, 0)) << "the board takes touches again";
}

TEST_F(Tutorial, PanelHolesFollowTheLevelAndTheCells) {
  // A void cell at the top right; the marks of step 1 at a plain cell and at the void one.
  const char* const board =
      ".3 .4 .5 .3 #-\n"
      ".1 .1 .2 .1 .5\n"
      ".5 .3 .4 .5 .3\n";
  struct Case {
    int level;
    int shapes, cells;  // holes of "grade/aa.png" and "box/bgdi.png"
  };
  const Case cases[] = {{11, 14, 1}, {17, 0, 2}};
  for (const Case& c : cases) {
    ASSERT_NE(openWithLesson(c.level, 1, {{0, 0, 1}, {4, 2, 1}}, board), nullptr);
    auto* veil = dynamic_cast<engine::ClippingNode*>(k->boardNode->getChildByName("grade_clip"));
    ASSERT_NE(veil, nullptr) << c.level;
    EXPECT_EQ(holesOf(*veil, "grade/aa.png"), c.shapes) << c.level;
    EXPECT_EQ(holesOf(*veil, "box/bgdi.png"), c.cells) << c.level;
  }
}

TEST_F(Tutorial, BoosterLessonUnlocksSpotlightsItsButtonAndTeachesTheTap) {
  struct Case {
    int level;
    int booster;
    const char* key;
    int reports;  // tutorial events sent (only level 14's lesson reports, at its start and its end)
    int width;    // the screen; on a narrow one the board node is scaled, the buttons are not
  };
  const Case cases[] = {
      {7, 0, "grade_9", 0, 720},
      {14, 1, "grade_12", 2, 720},
      {34, 2, "grade_34", 0, 720},
      {7, 0, "grade_9", 0, 640},
  };
  for (const Case& c : cases) {
    engine::Director::instance().getOpenGLView()->setFrameSize(static_cast<float>(c.width), 1280);
    const std::string unlockKey = "grade_tool_" + std::to_string(c.booster);
    store().remove(unlockKey);
    store().remove(c.key);
    store().remove("tool_" + std::to_string(c.booster));
    PropSystem::purgeInstance();
    clearLog();
    ASSERT_NE(openWithLesson(c.level, 2, kTapRow), nullptr) << c.level;
    const auto b = static_cast<std::size_t>(c.booster);
    EXPECT_TRUE(store().getBool(unlockKey, false)) << "the lesson unlocks its booster first";
    EXPECT_TRUE(k->toolTutorialPending);

    ASSERT_TRUE(playUntil([this] { return k->getChildByName("grade_clip") != nullptr; }, 5)) << c.level;
    EXPECT_EQ(k->tutorialStep, 1);
    EXPECT_TRUE(k->tutorialPending);
    EXPECT_FALSE(store().getBool(c.key, false));
    EXPECT_EQ(firebaseCalls(), c.reports / 2);
    engine::ui::Button* button = k->boosterBar.toolButtons[b];
    const engine::Vec2 at = button->getPosition();
    auto* veil = dynamic_cast<engine::ClippingNode*>(k->getChildByName("grade_clip"));
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->getLocalZOrder(), 201);
    EXPECT_TRUE(veil->isInverted());
    auto* hole = dynamic_cast<engine::Sprite*>(veil->getStencil());
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->pictureName(), "grade/fang.png");
    EXPECT_EQ(hole->getPosition(), at);
    EXPECT_FLOAT_EQ(hole->getScale(), 6 * 1.6f);
    engine::Node* ring = k->getChildByName("grade_cicle");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getLocalZOrder(), 201);
    EXPECT_EQ(ring->getPosition(), at);
    engine::Node* bubble = veil->getChildByName("grade_bg");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getLocalZOrder(), 200);
    EXPECT_EQ(bubble->getPosition(), engine::Vec2(static_cast<float>(c.width) / 2 - 10, 640));
    engine::Node* hand = k->getChildByName("grade_hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getLocalZOrder(), 223);
    EXPECT_EQ(hand->getPosition(), at + engine::Vec2(20, -10));

    ASSERT_TRUE(playUntil([this] { return k->inputEnabled; }, 3));
    play(0.5);
    EXPECT_FLOAT_EQ(hole->getScale(), 1.6f);
    EXPECT_FLOAT_EQ(ring->getScale(), 1.6f);
    EXPECT_EQ(ring->getOpacity(), 150);
    EXPECT_EQ(hand->getPosition(), at + engine::Vec2(20, -10)) << "it taps in place";

    // The board stays under the spotlight; the press on the button goes through and shows the tap lesson.
    EXPECT_FALSE(reachesBoard(2, 1)) << c.level;
    tapAt(k->convertToWorldSpace(at));
    EXPECT_EQ(k->getChildByName("grade_clip"), nullptr) << c.level << " at width " << c.width;
    EXPECT_EQ(k->getChildByName("grade_cicle"), nullptr);
    EXPECT_EQ(k->getChildByName("grade_hand"), nullptr);
    EXPECT_EQ(k->tutorialStep, 2);
    EXPECT_TRUE(k->tutorialPending);
    EXPECT_FALSE(k->toolTutorialPending);
    EXPECT_TRUE(store().getBool(c.key, false));
    EXPECT_EQ(firebaseCalls(), c.reports);
    EXPECT_EQ(k->selectedBooster, c.booster);
    EXPECT_EQ(boardLesson(*k), "swipe");
    EXPECT_EQ(k->boardNode->getLocalZOrder(), 201);

    // The booster goes on the lesson's cell, which takes the lesson away.
    tapAt(cell(2, 1));
    EXPECT_FALSE(k->tutorialPending) << c.level << " at width " << c.width;
    EXPECT_EQ(boardLesson(*k), "none");
    EXPECT_EQ(k->boardNode->getLocalZOrder(), 0);
    EXPECT_EQ(k->boosterCounts[b], 2);
    ASSERT_TRUE(playUntil([this] { return k->inputEnabled; }, 10));
    EXPECT_EQ(boardLesson(*k), "none");
    EXPECT_EQ(k->getChildByName("grade_clip"), nullptr);
  }
}

TEST_F(Tutorial, ABoosterUnlockedOnAnEarlierVisitStoresItsKeyWithoutALesson) {
  store().setBool("grade_tool_0", true);
  store().setInt("tool_0", 2);
  PropSystem::purgeInstance();
  k = openText(kBoard, 7);
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(k->inputEnabled);
  EXPECT_TRUE(store().getBool("grade_9", false));
  EXPECT_EQ(k->tutorialStep, 0);
  EXPECT_FALSE(k->tutorialPending);
  EXPECT_EQ(k->getChildByName("grade_clip"), nullptr);
  EXPECT_EQ(boardLesson(*k), "none");
  EXPECT_EQ(k->boosterCounts[0], 2) << "no second gift";
}

TEST_F(Tutorial, TheEventModeShowsNoTutorialAndNeverWaitsForAnUnlock) {
  const int levels[] = {1, 2, 3, 4, 5, 7, 11, 14, 17, 21, 30, 34, 51, 61, 151, 152, 153, 191, 251, 311, 431, 471, 622};
  GameScene::g_sceneType = 1;
  for (int level : levels) {
    if (k != nullptr) k->removeFromParent();
    k = openText(kBoard, level);
    ASSERT_NE(k, nullptr) << level;
    for (const Mark& m : kLine) {
      for (std::size_t step = 0; step < 5; ++step) k->tutorialCells[cellAt(m.column, m.row)][step] = m.mark;
    }
    k->showGrade();
    EXPECT_TRUE(k->inputEnabled) << level << ": the start does not wait for a booster lesson";
    EXPECT_EQ(k->tutorialStep, 0) << level;
    EXPECT_FALSE(k->tutorialPending) << level;
    EXPECT_EQ(boardLesson(*k), "none") << level;
    EXPECT_EQ(k->getChildByName("grade_clip"), nullptr) << level;
    EXPECT_EQ(k->boosterCounts[0], -1) << level << ": nothing unlocked";
  }
  for (const char* key : {"grade_1", "grade_5", "grade_9", "grade_13", "grade_12", "grade_34", "grade_622",
                          "grade_tool_0", "grade_tool_1", "grade_tool_2"}) {
    EXPECT_FALSE(store().getBool(key, false)) << key;
  }
}

TEST_F(Tutorial, BoosterTipTakesAwayOnlyItsOwnVeilAndRing) {
  k = openText(kBoard);
  ASSERT_NE(k, nullptr);
  const engine::Vec2 at(430, 80);
  const engine::Vec2 centre(360, 640);
  k->gradeTip(at, centre, 1.6f, 1.6f);
  engine::Node* veil = k->getChildByName("grade_clip");
  engine::Node* ring = k->getChildByName("grade_cicle");
  ASSERT_NE(veil, nullptr);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(veil->getLocalZOrder(), 100);
  EXPECT_EQ(ring->getLocalZOrder(), 200);
  EXPECT_EQ(ring->getPosition(), at);
  play(0.125);
  EXPECT_EQ(shadeOpacity(veil), 100);
  EXPECT_EQ(ring->getOpacity(), 100);
  EXPECT_TRUE(reachesBoard(2, 1)) << "the tip does not block the board";
  play(1.3);
  EXPECT_EQ(k->getChildByName("grade_clip"), nullptr);
  EXPECT_EQ(k->getChildByName("grade_cicle"), nullptr);

  // Its veil taken early (as a booster press takes "grade_clip"), then a spotlight shown before the tip's time is
  // up: the tip's end leaves the spotlight's veil and ring alone.
  k->gradeTip(at, centre, 1.6f, 1.6f);
  play(0.3);
  k->removeChildByName("grade_clip");
  k->gradeTemp4(at, centre, 1.6f, 1.6f, "Spot");
  play(1.2);
  ASSERT_NE(k->getChildByName("grade_clip"), nullptr);
  EXPECT_EQ(k->getChildByName("grade_clip")->getLocalZOrder(), 201) << "the spotlight's veil";
  EXPECT_EQ(countNamed(*k, "grade_cicle"), 1);
  EXPECT_EQ(k->getChildByName("grade_cicle")->getLocalZOrder(), 201) << "the spotlight's ring";
  for (const char* name : {"grade_clip", "grade_cicle", "grade_hand"}) k->removeChildByName(name);

  // Its ring taken early: its veil still goes at its time.
  k->gradeTip(at, centre, 1.6f, 1.6f);
  play(0.3);
  k->removeChildByName("grade_cicle");
  play(1.2);
  EXPECT_EQ(k->getChildByName("grade_clip"), nullptr) << "no veil left behind";
}

TEST_F(Tutorial, TextBubblesFadeInThenTypeTheirText) {
  struct Case {
    const char* presenter;
    double shownAfter;  // seconds until the text shows
  };
  const Case cases[] = {{"swipe", 0.2}, {"panel", 0.4}, {"spotlight", 0.8}};
  const std::string text = "Match three!";
  for (const Case& c : cases) {
    ASSERT_NE(openWithLesson(990, 1, kLine), nullptr);
    engine::Node* bubble = nullptr;
    const std::string which = c.presenter;
    if (which == "swipe") {
      k->tutorialStep = 1;
      k->gradeTemp2(text);
      bubble = spriteOf(k->boardNode->getChildByName("grade_clip"), "grade/grade_bg2.png");
      ASSERT_NE(bubble, nullptr);
      EXPECT_EQ(bubble->getPosition(), engine::Vec2(350, 930));
    } else if (which == "panel") {
      k->gradeTemp3(text);
      bubble = spriteOf(k->boardNode, "grade/grade_bg2.png");
    } else {
      k->gradeTemp4(engine::Vec2(430, 80), engine::Vec2(360, 640), 1.6f, 1.6f, text);
      bubble = k->getChildByName("grade_clip")->getChildByName("grade_bg");
    }
    ASSERT_NE(bubble, nullptr) << which;
    MyLabel* label = textOf(bubble);
    ASSERT_NE(label, nullptr) << which;
    EXPECT_EQ(label->getLocalZOrder(), 2);
    EXPECT_EQ(label->getPosition(), engine::Vec2(350, 110));
    play(c.shownAfter - 0.05);
    EXPECT_FALSE(label->isVisible()) << which;
    play(0.1);
    EXPECT_TRUE(label->isVisible()) << which;
    ASSERT_NE(label->typeLabel, nullptr);
    EXPECT_LT(label->typeLabel->getString().size(), text.size()) << which << ": typing";
    play(0.5);
    EXPECT_EQ(label->typeLabel->getString(), text) << which;
  }
}

// The sample levels' own maps and records: each tutorial level played from its start, its lesson swaps completing
// a match, its panels tapped, until the tutorial is over.
class SampleTutorials : public ::testing::Test, public boardtest::BoardWorld {
 protected:
  void SetUp() override {
    const char* generated = std::getenv("TOLVANE_GENERATED_ASSETS");
    ASSERT_TRUE(start(generated != nullptr ? generated : ""));
    useSampleTable();
  }
  void TearDown() override { finish(); }
};

TEST_F(SampleTutorials, EveryLessonPlaysThroughToItsEnd) {
  struct Shown {
    const char* lesson;  // "swipe" (its swap is played), "panel" (tapped) or "none" (the end)
    int step;
  };
  struct Case {
    int level;
    std::vector<Shown> shown;
    std::size_t keyFrom;  // the first of `shown` with the key stored
  };
  const Case cases[] = {
      {1, {{"swipe", 2}, {"none", 2}}, 0},
      {2, {{"swipe", 1}, {"none", 1}}, 0},
      {3, {{"swipe", 1}, {"none", 1}}, 0},
      {4, {{"swipe", 1}, {"none", 1}}, 0},
      {5, {{"swipe", 1}, {"none", 1}}, 0},
      {251, {{"swipe", 1}, {"panel", 2}, {"swipe", 3}, {"none", 3}}, 2},
      {431, {{"panel", 1}, {"panel", 2}, {"none", 2}}, 1},
      {471, {{"panel", 1}, {"swipe", 2}, {"swipe", 3}, {"panel", 4}, {"none", 4}}, 3},
      {622, {{"swipe", 1}, {"swipe", 2}, {"swipe", 3}, {"none", 3}}, 2},
  };
  GameKernel* k = nullptr;
  for (const Case& c : cases) {
    if (k != nullptr) k->removeFromParent();
    k = open(c.level);
    ASSERT_NE(k, nullptr) << c.level;
    k->targetPanel.remainingTargets.fill(1000);  // open targets: the test plays the lessons, not the outcome
    const std::string key = flow::lessonScript(c.level)->key;
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      const Shown& s = c.shown[i];
      ASSERT_EQ(boardLesson(*k), s.lesson) << c.level << " #" << i;
      EXPECT_EQ(k->tutorialStep, s.step) << c.level << " #" << i;
      EXPECT_EQ(engine::KeyValueStore::instance().getBool(key, false), i >= c.keyFrom) << c.level << " #" << i;
      if (std::string(s.lesson) == "panel") {
        tapAt(engine::Vec2(40, 1200));
      } else if (std::string(s.lesson) == "swipe") {
        // The step's two swipe cells, neighbours on one row or one column.
        std::vector<board::CellRef> swipe;
        for (int r = 0; r < k->rows; ++r) {
          for (int col = 0; col < k->cols; ++col) {
            if (k->tutorialCells[cellAt(col, r)][static_cast<std::size_t>(s.step)] >= 2) swipe.push_back({col, r});
          }
        }
        ASSERT_EQ(swipe.size(), 2u) << c.level << " step " << s.step;
        const int moves = k->movesLeft;
        const engine::Vec2 from = k->boardNode->convertToWorldSpace(k->getPoint(swipe[1].column, swipe[1].row));
        const engine::Vec2 to = k->boardNode->convertToWorldSpace(k->getPoint(swipe[0].column, swipe[0].row));
        down(from);
        events().dispatchTouch(Phase::Moved, 0, to);
        up(to);
        ASSERT_FALSE(k->inputEnabled) << c.level << " step " << s.step << ": the swap fired";
        ASSERT_TRUE(playUntil([k] { return k->inputEnabled; }, 30)) << c.level << " step " << s.step;
        EXPECT_EQ(k->movesLeft, moves - 1) << c.level << " step " << s.step << ": the lesson's swap makes a match";
      }
    }
  }
}

}  // namespace
