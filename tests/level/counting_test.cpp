// Target counting on the controller, on boards given as text and on the virtual clock: every family counted by
// its cause with its copy flying to the plate, floors counted when their picture appears, the booster copy taken
// over, the big blocker's centre, a node that several targets want flown once, two targets of one code, a met
// target, the double tile's hand-on and a versus level's targets that are none.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../board/EffectFixture.h"
#include "board/BaseBox.h"
#include "board/Obstacle.h"

namespace boardtest {
namespace {

// No match on it.
const char* const kQuiet3 =
    ".1 .2 .3\n"
    ".3 .1 .2\n"
    ".2 .3 .1\n";

// Each test lays a board with level(), sets off one cause through clear(), hit() or a direct call,
// then compares two counters per target. left() falls when the count is made, shown() only when
// the flying copy reaches the plate, so the gap between the two shows whether a flight is still
// under way.
class TargetCounting : public EffectFixture {
 protected:
  // The controller of `text` with `targets` on their plates (no plank: they stand at the screen's foot).
  GameKernel* level(const std::string& text, const std::vector<CollectTarget>& targets) {
    // A board that failed to open comes back as null, which the callers' ASSERT_NE turns into a
    // stop before anything touches k.
    if (board(text) == nullptr) return nullptr;
    for (std::size_t i = 0; i < targets.size() && i < k->levelTargets.size(); ++i) k->levelTargets[i] = targets[i];
    // The targets and their number have to be in place before initTarget sets the plates up from
    // them. The sounds are cleared last, so played() counts only what the test causes.
    k->targetCount = static_cast<int>(targets.size());
    k->initTarget();
    engine::AudioEngine::clearCalls();
    return k;
  }
  int left(int i) const { return k->targetPanel.remainingTargets[static_cast<std::size_t>(i)]; }
  int shown(int i) const { return k->targetPanel.targetShown[static_cast<std::size_t>(i)]; }
  std::string label(int i) const { return k->targetPanel.targetLabels[static_cast<std::size_t>(i)]->getString(); }
  // One clear pass over the marked cells; one blocker hit.
  void clear(int c, int r) {
    // The pass acts on marks, so the cell is marked first and one doClear then works through it.
    k->clearMark[cellAt(c, r)] = board::mark::kClear;
    k->doClear(false);
  }
  void hit(int c, int r) {
    // Blockers read a mark array of their own, and clearObstacle is called for this one cell
    // instead of a pass over the board.
    k->hitMark[cellAt(c, r)] = board::mark::kClear;
    k->clearObstacle(c, r);
  }
  // The controller's children showing `picture`; tiles when `picture` is "".
  std::vector<engine::Node*> copies(const std::string& picture) const {
    std::vector<engine::Node*> out;
    for (engine::Node* child : k->getChildren()) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
      // The board's own tiles are not direct children of the controller, so an empty picture finds
      // only tiles in flight: a full board with one count under way gives exactly one.
      const bool match = picture.empty() ? dynamic_cast<const BaseBox*>(child) != nullptr
                                         : sprite != nullptr && sprite->pictureName() == picture;
      if (match) out.push_back(child);
    }
    return out;
  }
  // In the controller's coordinates, so it compares directly with the position of a copy that is
  // the controller's child.
  engine::Vec2 cellPoint(int c, int r) const { return k->getActualPoint(k->getPoint(c, r)); }
  // Booster 0's flying copy on the board node.
  void putBoosterCopy() {
    // The sprite needs no picture, because the copy is looked up on the board node by its name
    // alone.
    engine::Sprite* copy = engine::Sprite::create();
    k->boardNode->addChild(copy, 102, "sp_fly_boy");
  }
  bool boosterCopyThere() const { return k->boardNode->getChildByName("sp_fly_boy") != nullptr; }
};

TEST_F(TargetCounting, EveryFamilyCountedByItsCauseFliesToItsPlate) {
  // The two times are separate waits. Floors hold back the count itself (countWait 0.1), while
  // most blockers count at once and only hold back the flight (flyDelay 0.1 to 0.3).
  struct Case {
    const char* what;
    const char* text;
    int target;
    std::function<void()> cause;
    const char* picture;  // "" a tile
    int z;
    engine::Vec2 offset;  // of the copy's start from cell (0, 0)
    double countWait;     // from the cause to the count, seconds
    double flyDelay;      // from the count to the flight, seconds
  };
  const engine::Vec2 none;
  // The last text line is row 0, so (0, 0) is the first entry of the second line. A colour's
  // target code is 10 plus its type: tile .1 counts for target 11.
  const Case cases[] = {
      {"colour", ".2 .1\n.1 .2\n", 11, [this] { clear(0, 0); }, "", 20, none, 0, 0},
      {"sugared", ".2 .1\n.1 .2\n", 70,
       [this] {
         // The sugar is put on the tile after the board is laid and before the clear, so the copy
         // must take it over from the tile it stands for.
         k->pieces[cellAt(0, 0)]->setSugar(true);
         clear(0, 0);
       },
       "", 20, none, 0, 0},
      {"popcorn", ".2 .1\n.P .2\n", 81, [this] { clear(0, 0); }, "box/popcorn.png", 20, none, 0, 0},
      {"floor 31", ".2 .1\n.1.....11 .2\n", 31, [this] { clear(0, 0); }, "box/ball.png", 20, none, 0.1, 0},
      {"floor 33", ".2 .1\n.1.....31 .2\n", 33, [this] { clear(0, 0); }, "box/floor_31.png", 19, none, 0.1, 0},
      {"levelled", ".2 .1\n.L.1 .2\n", 21, [this] { hit(0, 0); }, "box/box101.png", 20, none, 0, 0.1},
      {"jelly", ".2 .1\n.J.1 .2\n", 84, [this] { hit(0, 0); }, "box/jelly_1.png", 20, none, 0, 0.1},
      {"blocker", ".2 .1\n.-..021 .2\n", 42, [this] { hit(0, 0); }, "box/obstacle_21.png", 20, none, 0, 0.2},
      {"carrot", ".2 .1\n.-..112 .2\n", 61, [this] { hit(0, 0); }, "box/kala.png", 20, none, 0, 0},
      {"milk", ".2 .1\n.-..121 .2\n", 62, [this] { hit(0, 0); }, "box/milk_ball.png", 20, engine::Vec2(-10, 70), 0,
       0.2},
      {"cookie", ".2 .1\n.-..421 .2\n", 92, [this] { hit(0, 0); }, "box/cookie2.png", 20, none, 0, 0.3},
  };
  for (const Case& c : cases) {
    ASSERT_NE(level(c.text, {{c.target, 3}}), nullptr) << c.what;
    c.cause();
    // Just before the wait ends nothing may have happened yet: the target still has 3 and no copy
    // exists. The extra 0.01 s steps past the moment of the count.
    if (c.countWait > 0) {
      EXPECT_EQ(left(0), 3) << c.what;
      EXPECT_TRUE(copies(c.picture).empty()) << c.what;
      play(c.countWait + 0.01);
    }
    EXPECT_EQ(left(0), 2) << c.what << ": counted as its copy starts";
    const std::vector<engine::Node*> flying = copies(c.picture);
    ASSERT_EQ(flying.size(), 1u) << c.what;
    EXPECT_EQ(flying[0]->getLocalZOrder(), c.z) << c.what;
    // After a waited count the clock has already run on past the copy's start, so the exact
    // starting point is checked only where the count is immediate.
    if (c.countWait == 0) {
      EXPECT_EQ(flying[0]->getPosition(), cellPoint(0, 0) + c.offset) << c.what;
    }
    if (const auto* tile = dynamic_cast<const BaseBox*>(flying[0])) {
      EXPECT_EQ(tile->type, 1) << c.what;
      EXPECT_EQ(tile->sugared, c.target == 70) << c.what;
    }
    EXPECT_EQ(shown(0), 3) << c.what << ": the plate counts on arrival";
    // The wait covers the flight's own delay plus 1.5 s, enough for the copy to arrive and be
    // removed.
    play(c.flyDelay + 1.5);
    EXPECT_TRUE(copies(c.picture).empty()) << c.what << ": it arrived and went";
    EXPECT_EQ(shown(0), 2) << c.what;
    EXPECT_EQ(label(0), "2") << c.what;
    EXPECT_EQ(played("music/CollectTarget.mp3"), 1) << c.what;
    k->removeFromParent();
  }
}

TEST_F(TargetCounting, LineClearersTaskItemsAndBigBlockersFlyByTheirCauses) {
  // A fired row clearer's copy.
  ASSERT_NE(level(kQuiet3, {{82, 3}}), nullptr);
  // No row clearer stands on kQuiet3, so the copy's special comes from the call and not from a
  // tile on the board.
  k->matchRow(1, 1, 3, true);
  std::vector<engine::Node*> flying = copies("");
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_EQ(static_cast<BaseBox*>(flying[0])->special, board::special::kRow);
  EXPECT_EQ(flying[0]->getPosition(), cellPoint(1, 1));
  EXPECT_EQ(left(0), 2);
  play(1.5);
  EXPECT_EQ(shown(0), 2);
  EXPECT_TRUE(copies("").empty());
  k->removeFromParent();

  // A task item (picture 3, which flies as 4) flies itself from where it stands after its entrance.
  ASSERT_NE(level(kQuiet3, {{50, 1}}), nullptr);
  // Two cells share group 1 and form one item: a single picture flies, and the target of 1 drops
  // to 0, not to -1.
  for (int c = 0; c < 2; ++c) {
    k->taskGroup[cellAt(c, 0)] = 1;
    k->taskType[cellAt(c, 0)] = 3;
  }
  k->initOrange();
  k->doOrange();
  flying = copies("box/task_4.png");
  ASSERT_EQ(flying.size(), 1u);
  const engine::Vec2 itemAt = flying[0]->getPosition();
  EXPECT_EQ(left(0), 0);
  play(0.29);
  EXPECT_EQ(flying[0]->getPosition(), itemAt) << "it waits for its entrance";
  play(1.5);
  EXPECT_TRUE(copies("box/task_4.png").empty());
  EXPECT_EQ(shown(0), 0);
  EXPECT_FALSE(k->targetPanel.targetLabels[0]->isVisible()) << "the target is met";
  k->removeFromParent();

  // Two big blockers of one id side by side: the left one's picture flies from the middle of its own four cells.
  ASSERT_NE(level(".1 .2 .3 .4\n.- .- .- .-\n.- .- .- .-\n", {{83, 2}}), nullptr);
  // All eight cells carry id 31, so the id alone cannot tell the two blockers apart.
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 2; ++r) k->bigObstacleId[cellAt(c, r)] = 31;
  }
  k->initBigObs();
  auto* big = dynamic_cast<BigObstacle*>(k->obstacles[cellAt(0, 0)]);
  ASSERT_NE(big, nullptr);
  // Only the left blocker is set to complete, so the target of 2 drops to 1 and one picture flies.
  big->level = board::kBigBlockerComplete;
  // Midpoint of the diagonal from (0, 0) to (1, 1). A middle taken over all the cells with the id
  // would lie between columns 1 and 2 instead.
  const engine::Vec2 centre = k->getActualPoint((k->getPoint(0, 0) + k->getPoint(1, 1)) / 2);
  ASSERT_TRUE(k->doBigObj());
  flying = copies("box/bigobs_0.png");
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_EQ(flying[0]->getPosition(), centre);
  EXPECT_EQ(left(0), 1);
  play(1.5);
  EXPECT_EQ(shown(0), 1);
}

TEST_F(TargetCounting, FloorsCountWhenTheirPictureAppearsAndMayGoBelowZero) {
  // Two floors of a target with one left, cleared in one pass: both pass the test at once.
  ASSERT_NE(level(".3 .1 .2\n.1.....11 .2.....11 .3\n", {{31, 1}}), nullptr);
  // Both cells are marked before the single pass, so each floor is accepted while the target still
  // has 1 left. The two delayed counts then take it from 1 to -1.
  k->clearMark[cellAt(0, 0)] = board::mark::kClear;
  k->clearMark[cellAt(1, 0)] = board::mark::kClear;
  k->doClear(false);
  EXPECT_EQ(left(0), 1);
  EXPECT_TRUE(copies("box/ball.png").empty());
  play(0.11);
  EXPECT_EQ(left(0), -1);
  EXPECT_EQ(copies("box/ball.png").size(), 2u);
  play(1.5);
  EXPECT_EQ(shown(0), -1);
  EXPECT_FALSE(k->targetPanel.targetLabels[0]->isVisible()) << "hidden when it reached 0";
  // The plate's number passes 0 on the way to -1, yet the tick may be added only once, so the
  // children of that name are counted instead of looked up.
  int ticks = 0;
  for (const engine::Node* child : k->targetPanel.targetPlates[0]->getChildren()) {
    ticks += child->getName() == "candygou" ? 1 : 0;
  }
  EXPECT_EQ(ticks, 1) << "the end of the target plays once";
}

TEST_F(TargetCounting, TheBoosterCopyGoesWhenACountTakesItsContentOver) {
  // answer is what setTarget returns, drops says whether the booster's copy must be gone
  // afterwards, and copyState is the booster state the call must leave.
  struct Case {
    int target;
    int code;
    int left;
    bool answer;
    bool drops;
    int copyState;
  };
  // Codes and targets need not be equal: colour code 3 meets target 13, and 73 meets the sugar
  // target 70. Code 43 does not meet target 44. A counted code does not always remove the copy:
  // 23, 31 and 50 are counted and leave it there.
  const Case cases[] = {
      {13, 3, 2, true, true, 0},  {13, 3, 0, false, false, 0},  // a met colour target takes nothing
      {21, 21, 2, true, true, 0}, {23, 23, 2, true, false, 0}, {31, 31, 2, true, false, 0},
      {41, 41, 2, true, true, 1}, {43, 43, 2, true, false, 1}, {50, 50, 2, true, false, 0},
      {61, 61, 2, true, true, 0}, {62, 62, 2, true, true, 0},  {70, 73, 2, true, true, 0},
      {81, 81, 2, true, true, 0}, {82, 82, 2, true, true, 0},  {83, 83, 2, true, false, 0},
      {84, 84, 2, true, true, 0}, {92, 92, 2, true, false, 0}, {44, 43, 2, false, false, 0},
  };
  for (const Case& c : cases) {
    ASSERT_NE(level(kQuiet3, {{c.target, c.left}}), nullptr);
    putBoosterCopy();
    EXPECT_EQ(k->setTarget(1, 1, c.code), c.answer) << c.target << " given " << c.code;
    // Not-equal on two booleans: the copy is there exactly when the row says it does not drop.
    EXPECT_NE(boosterCopyThere(), c.drops) << c.target << " given " << c.code;
    EXPECT_EQ(k->boosters.copyState, c.copyState) << c.target << " given " << c.code;
    k->removeFromParent();
  }
}

TEST_F(TargetCounting, EveryTargetOfTheCodeCountsACandyAndAMetOneAnswersFalse) {
  struct Case {
    const char* what;
    std::vector<CollectTarget> targets;
    bool answer;
    std::vector<int> left;
  };
  // In the first row one candy lowers both colour targets, 2 to 1 and 5 to 4, and leaves target 31
  // at 4. One open target is enough for a true answer, even behind a met one.
  const Case cases[] = {
      {"two targets of one colour", {{13, 2}, {31, 4}, {13, 5}}, true, {1, 4, 4}},
      {"the first met, the second open", {{13, 0}, {13, 5}}, true, {0, 4}},
      {"met", {{13, 0}}, false, {0}},
      {"another colour", {{14, 2}}, false, {2}},
  };
  for (const Case& c : cases) {
    ASSERT_NE(level(kQuiet3, c.targets), nullptr) << c.what;
    EXPECT_EQ(k->setTarget(0, 1, 3), c.answer) << c.what;
    int open = 0;
    for (std::size_t i = 0; i < c.left.size(); ++i) {
      EXPECT_EQ(left(static_cast<int>(i)), c.left[i]) << c.what << " target " << i;
      // A target whose number fell took the candy, so the sum is the number of copies expected in
      // flight.
      open += c.left[i] < c.targets[i].count ? 1 : 0;
    }
    EXPECT_EQ(copies("").size(), static_cast<std::size_t>(open)) << c.what << ": one copy for each";
    play(1.5);
    for (std::size_t i = 0; i < c.left.size(); ++i) EXPECT_EQ(shown(static_cast<int>(i)), c.left[i]) << c.what;
    k->removeFromParent();
  }
}

TEST_F(TargetCounting, ANodeSeveralTargetsWantFliesOnceAndGoesOnlyWhenNoneFliesIt) {
  struct Case {
    const char* what;
    std::vector<CollectTarget> targets;
    bool answer;
    bool nodeStays;  // the node is on the controller after the count
    int flights;
  };
  // flights counts the targets that take the item. The first of them gets the node itself, a
  // further one gets a copy of it.
  const Case cases[] = {
      {"both open: the node and a copy", {{50, 2}, {50, 2}}, true, true, 2},
      {"the first met: the second flies the node", {{50, 0}, {50, 2}}, true, true, 1},
      {"the second met: it leaves the flying node alone", {{50, 2}, {50, 0}}, true, true, 1},
      {"both met: the item goes without a flight", {{50, 0}, {50, 0}}, true, false, 0},
      {"another item: the caller keeps it", {{51, 2}}, false, true, 0},
  };
  for (const Case& c : cases) {
    ASSERT_NE(level(kQuiet3, c.targets), nullptr) << c.what;
    // The test holds its own reference, since in the row with both targets met the controller lets
    // the item go and its parent is still read afterwards.
    const engine::RefPtr<engine::Sprite> item(engine::Sprite::create("box/task_4.png"));
    ASSERT_TRUE(item);
    item->setPosition(300, 500);
    k->addChild(item.get(), 100);
    EXPECT_EQ(k->setTarget(0, 0, 50, item.get()), c.answer) << c.what;
    EXPECT_EQ(item->getParent() == k, c.nodeStays) << c.what;
    const std::vector<engine::Node*> flying = copies("box/task_4.png");
    // When no target wants the item it stays where it was, so one picture is found although
    // nothing flies. That is why the number is raised to at least 1 while the node stays.
    EXPECT_EQ(flying.size(), static_cast<std::size_t>(c.nodeStays ? std::max(c.flights, 1) : 0)) << c.what;
    for (const engine::Node* f : flying) {
      EXPECT_EQ(f->getPosition(), engine::Vec2(300, 500)) << c.what;
      EXPECT_EQ(f->getLocalZOrder(), 100) << c.what;
    }
    play(2.0);
    int arrived = 0;
    // Each plate started at its target's count, so the difference is the arrivals there: two
    // targets going from 2 to 1 give 2.
    for (std::size_t i = 0; i < c.targets.size(); ++i) arrived += c.targets[i].count - shown(static_cast<int>(i));
    EXPECT_EQ(arrived, c.flights) << c.what;
    if (c.flights > 0) {
      EXPECT_TRUE(copies("box/task_4.png").empty()) << c.what;
    }
    k->removeFromParent();
  }

  // A fired clearer's copy: the caller's node flies to the first target, a new tile like it to the second.
  ASSERT_NE(level(kQuiet3, {{82, 2}, {82, 2}}), nullptr);
  // The tile is handed over without a parent. setTarget itself must add it to the controller, at z
  // 20 and on the point of cell (2, 1).
  BaseBox* line = BaseBox::create(3, 2, 1);
  ASSERT_NE(line, nullptr);
  line->setSpecial(board::special::kColumn);
  EXPECT_TRUE(k->setTarget(2, 1, 82, line));
  EXPECT_EQ(line->getParent(), k);
  EXPECT_EQ(line->getLocalZOrder(), 20);
  EXPECT_EQ(line->getPosition(), cellPoint(2, 1));
  const std::vector<engine::Node*> flying = copies("");
  ASSERT_EQ(flying.size(), 2u);
  for (const engine::Node* f : flying) {
    const auto* tile = static_cast<const BaseBox*>(f);
    EXPECT_EQ(tile->type, 3);
    EXPECT_EQ(tile->special, board::special::kColumn);
  }
  EXPECT_EQ(left(0), 1);
  EXPECT_EQ(left(1), 1);
}

TEST_F(TargetCounting, ACandyOnADoubleTileIsHandedOnAtOnce) {
  ASSERT_NE(level(kQuiet3, {{13, 5}, {13, 5}}), nullptr);
  // The flag comes first and initDoubleBg then makes the cell's sprite. The check below makes sure
  // the double tile is really there before the candy is counted.
  k->doubleTile[cellAt(1, 1)] = 1;
  k->initDoubleBg(1, 1);
  ASSERT_NE(k->doubleSprites[cellAt(1, 1)], nullptr);
  EXPECT_TRUE(k->setTarget(1, 1, 3));
  EXPECT_EQ(copies("").size(), 4u) << "the double tile's two copies for each target, and no others";
  // The double tile counts the candy twice for each target, 5 to 3, and the original call must not
  // add a third count.
  EXPECT_EQ(left(0), 3);
  EXPECT_EQ(left(1), 3);
  EXPECT_TRUE(k->setTarget(0, 1, 3));
  EXPECT_EQ(left(0), 2) << "a plain cell counts once";
  EXPECT_EQ(left(1), 2);
}

TEST_F(TargetCounting, AVersusLevelsCopiedCountHasNoTargetsBehindIt) {
  ASSERT_NE(level(kQuiet3, {{13, 5}, {13, 5}}), nullptr);
  // The mode changes after the plates were set up, so targetCount is still 2 and the numbers still
  // read 5. The count must go by activeTargetCount: the call is logged, but nothing flies and
  // nothing is lowered.
  k->levelMode = 2;
  EXPECT_EQ(k->activeTargetCount(), 0);
  EXPECT_FALSE(k->setTarget(0, 1, 3));
  EXPECT_TRUE(logged("GameKernel: count 3 at (0, 1), flies after 0.00 s"));
  EXPECT_TRUE(copies("").empty());
  EXPECT_EQ(left(0), 5);
}

}  // namespace
}  // namespace boardtest
