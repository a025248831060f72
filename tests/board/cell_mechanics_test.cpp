// The moving board and the per-move cell mechanics on the controller, on boards given as text and on the virtual
// clock: the conveyor's turn (contents, pictures and motions), task items, double tiles, sugar backgrounds, the
// dye step and its place in the end of the move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "TextBoard.h"
#include "app/ParticalPool.h"
#include "board/BaseBox.h"
#include "board/BoardText.h"
#include "board/CellLayer.h"
#include "board/Obstacle.h"
#include "engine/armature.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/label.h"
#include "engine/particle.h"
#include "engine/texture_cache.h"

namespace boardtest {
namespace {

using Phase = engine::EventDispatcher::TouchPhase;

// No match on it, nor after turning its bottom row one step to the right.
const char* const kQuiet3 =
    ".1 .2 .3\n"
    ".3 .1 .2\n"
    ".2 .3 .1\n";

// Plays single steps of a turn on a controller opened from a text board, then reads the outcome
// from its cell arrays, node names, log lines and sounds. A test opens its board first, since k is
// null until then, writes the special cells into the arrays, calls the step and moves the clock
// with play(). Waits add up within a test, so a changed wait shifts the checks after it. Tests
// that open several boards take each off the scene before the next.
class CellMechanics : public BoardFixture {
 protected:
  // The texture cache is shared by the whole process, so a load failure switched on by one test
  // would reach the next ones. Undoing it here also covers a test that stopped early at a failed
  // ASSERT.
  void TearDown() override {
    engine::TextureCache::instance().setLoadFailure("lizi/9.png", false);
    BoardFixture::TearDown();
  }

  // Hands on a null from openText unchanged, so callers assert on the result before they touch k.
  GameKernel* board(const std::string& text) {
    k = openText(text);
    // An open target that these moves cannot meet: the tests play the turn, not the level's outcome.
    if (k != nullptr) k->targetPanel.remainingTargets[0] = 1000;
    // Drops the sounds recorded while the board opened, so that the counts in the tests cover
    // their own steps.
    engine::AudioEngine::clearCalls();
    return k;
  }
  // Makes `cells` conveyor path `path` (0-based) and builds its backgrounds.
  void conveyor(int path, const std::vector<board::CellRef>& cells) {
    const std::size_t a = static_cast<std::size_t>(path);
    k->conveyorPathLength[a] = static_cast<int>(cells.size());
    // Takes the maximum so that adding a lower path after a higher one does not cut the higher one
    // off.
    k->conveyorPathCount = std::max(k->conveyorPathCount, path + 1);
    for (std::size_t j = 0; j < cells.size(); ++j) {
      k->conveyorPaths[a][j] =
          GameKernel::CellPair(static_cast<float>(cells[j].column), static_cast<float>(cells[j].row));
      // Steps are stored from 1 while the path array counts from 0: the third cell of a path sits
      // at index 2 and gets step 3, the number its background carries in the name move_0_3.
      k->conveyorStep[cellAt(cells[j].column, cells[j].row)] = static_cast<int>(j) + 1;
    }
    // Has to come last, as the lengths, cells and steps written above must be in place when the
    // backgrounds are built.
    k->initMoveBoard();
  }
  BaseBox* tile(int c, int r) const { return k->pieces[cellAt(c, r)]; }
  std::string token(int c, int r) const { return board::cellToken(k->snapshot().at(c, r)); }
  // Sends the expected text through the same parser and printer as the real cell, so two spellings
  // of one content compare equal.
  static std::string tokenOf(const std::string& text) {
    return board::cellToken(testsupport::textBoard(text).at(0, 0));
  }
  engine::Node* onLayer(const std::string& name) const { return k->tileLayer->getChildByName(name); }
  // Counts instead of looking up: a name left on two nodes gives 2 here, while a lookup by name
  // would return one of them and hide the clash.
  int namedOnLayer(const std::string& name) const {
    int n = 0;
    for (engine::Node* child : k->tileLayer->getChildren()) n += child->getName() == name ? 1 : 0;
    return n;
  }
  // Children of `parent` of class T for which `keep` answers true.
  template <typename T, typename Keep>
  static int countChildren(const engine::Node* parent, Keep keep) {
    int n = 0;
    for (engine::Node* child : parent->getChildren()) {
      // The cast also accepts classes derived from T. A child of another class gives null and is
      // skipped before keep can see it. Only direct children are looked at, not their own
      // children.
      const auto* node = dynamic_cast<T*>(child);
      n += node != nullptr && keep(*node) ? 1 : 0;
    }
    return n;
  }
  template <typename T>
  static int childrenOf(const engine::Node* parent) {
    return countChildren<T>(parent, [](const T&) { return true; });
  }
  static int spritesShowing(const engine::Node* parent, const std::string& picture) {
    return countChildren<engine::Sprite>(parent, [&](const engine::Sprite& s) { return s.pictureName() == picture; });
  }
  static int armaturesNamed(const engine::Node* parent, const std::string& name) {
    return countChildren<engine::Armature>(parent, [&](const engine::Armature& a) { return a.armatureName() == name; });
  }
  // The first child sprite of `parent` showing `picture`, or null.
  static engine::Sprite* spriteShowing(const engine::Node* parent, const std::string& picture) {
    for (engine::Node* child : parent->getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite != nullptr && sprite->pictureName() == picture) return sprite;
    }
    return nullptr;
  }
  engine::Vec2 at(int c, int r) const { return k->getPoint(c, r); }

  GameKernel* k = nullptr;
};

// ---- Conveyor ---------------------------------------------------------------------------------------------------

TEST_F(CellMechanics, ConveyorTurnsThreeCellsAndTheLastSlidesBackOnlyWhenNextToTheFirst) {
  struct Case {
    const char* what;
    std::vector<board::CellRef> path;
    bool wrapSlides;
  };
  // From (2, 0) back to (0, 0) is two columns, so the last tile jumps. From (1, 1) to (0, 0) is
  // one column and one row, so a diagonal neighbour counts as touching and the tile slides.
  const Case cases[] = {
      {"a row: the last step is two cells from the first", {{0, 0}, {1, 0}, {2, 0}}, false},
      {"round a corner: the last step touches the first", {{0, 0}, {1, 0}, {1, 1}}, true},
  };
  for (const Case& c : cases) {
    ASSERT_NE(board(kQuiet3), nullptr);
    conveyor(0, c.path);
    ASSERT_TRUE(k->movingBoard);
    // The pointers are taken before the turn, because afterwards the same cells and names lead to
    // other nodes.
    std::vector<BaseBox*> tiles;
    std::vector<engine::Node*> backgrounds;
    for (std::size_t j = 0; j < 3; ++j) {
      tiles.push_back(tile(c.path[j].column, c.path[j].row));
      backgrounds.push_back(onLayer("move_0_" + std::to_string(j + 1)));
      ASSERT_NE(backgrounds.back(), nullptr) << c.what;
    }
    k->moveBoard();
    // Steps 1, 2, 3 hold what steps 3, 1, 2 held; every cell is plain again.
    for (std::size_t j = 0; j < 3; ++j) {
      // The modulo closes the ring: j = 2 gives index 0, so the tile of step 3 is expected on the
      // cell of step 1. Its background is renamed the same way, from move_0_3 to move_0_1.
      const board::CellRef to = c.path[(j + 1) % 3];
      EXPECT_EQ(tile(to.column, to.row), tiles[j]) << c.what << " step " << j + 1;
      EXPECT_EQ(tiles[j]->column, to.column) << c.what;
      EXPECT_EQ(tiles[j]->row, to.row) << c.what;
      EXPECT_EQ(k->cellKind[cellAt(c.path[j].column, c.path[j].row)], 0) << c.what;
      EXPECT_EQ(backgrounds[j]->getName(), "move_0_" + std::to_string((j + 1) % 3 + 1)) << c.what;
      EXPECT_EQ(namedOnLayer("move_0_" + std::to_string(j + 1)), 1) << c.what;
    }
    BaseBox* wrapped = tiles[2];
    play(0.1);
    EXPECT_EQ(wrapped->getScale() < 1.0f, !c.wrapSlides) << c.what << ": the jump shrinks first";
    if (c.wrapSlides) {
      EXPECT_NE(wrapped->getPosition(), at(c.path[2].column, c.path[2].row)) << c.what << ": sliding";
    } else {
      EXPECT_EQ(wrapped->getPosition(), at(c.path[2].column, c.path[2].row)) << c.what << ": not moved yet";
    }
    // Both paths have (1, 0) as their second step, so this fixed cell holds for either case.
    EXPECT_NE(tiles[0]->getPosition(), at(1, 0)) << c.what << ": a shift slides in 0.3 s";
    // 0.31 s in all, just past the 0.3 s slide. The jumping tile is already on its new cell by now
    // but gets until 0.41 s to grow back to full size.
    play(0.21);
    EXPECT_EQ(tiles[0]->getPosition(), at(1, 0)) << c.what;
    if (!c.wrapSlides) {
      EXPECT_EQ(wrapped->getPosition(), at(0, 0)) << c.what << ": placed at once, shrunk";
    }
    play(0.1);
    EXPECT_EQ(wrapped->getPosition(), at(0, 0)) << c.what;
    EXPECT_FLOAT_EQ(wrapped->getScale(), 1.0f) << c.what;
    EXPECT_EQ(backgrounds[2]->getPosition(), at(0, 0)) << c.what;
    // Takes this controller off the scene before the next case opens its own. k must not be used
    // again until board() has replaced it.
    k->removeFromParent();
  }
}

TEST_F(CellMechanics, ConveyorCarriesEveryLayerAndRefillsHalfASecondLater) {
  // The last text line is row 0. Its three cells carry a floor with a cage, an obstacle and a
  // bubble, so one turn has to move each of these arrays along with the tiles.
  ASSERT_NE(board(".1 .2 .3\n.3 .1 .2\n.1.....111 .-..021 .2........11\n"), nullptr);
  conveyor(0, {{0, 0}, {1, 0}, {2, 0}});
  engine::Sprite* owner = engine::Sprite::create("box/bgdi.png");
  ASSERT_NE(owner, nullptr);
  k->tileLayer->addChild(owner, board::layer::kFeature);
  k->versusTiles[cellAt(2, 0)] = owner;
  // The contents are kept as text from before the turn, so the comparison covers whatever a token
  // spells out. The pointers below add that the same objects travelled and were not rebuilt.
  const std::string first = token(0, 0);
  const std::string second = token(1, 0);
  const std::string third = token(2, 0);
  Floor* floor = k->floors[cellAt(0, 0)];
  Cage* cage = k->cages[cellAt(0, 0)];
  Obstacle* blocker = k->obstacles[cellAt(1, 0)];
  PaoPao* bubble = k->bubbles[cellAt(2, 0)];
  k->moveBoard();
  EXPECT_EQ(token(1, 0), first);
  EXPECT_EQ(token(2, 0), second);
  EXPECT_EQ(token(0, 0), third);
  EXPECT_EQ(k->floors[cellAt(1, 0)], floor);
  EXPECT_EQ(k->cages[cellAt(1, 0)], cage);
  EXPECT_EQ(k->obstacles[cellAt(2, 0)], blocker);
  EXPECT_EQ(k->bubbles[cellAt(0, 0)], bubble);
  EXPECT_EQ(k->versusTiles[cellAt(0, 0)], owner);
  // Step 3 takes what step 2 held, and step 2 had no owner sprite, so the old entry must be
  // emptied and not just copied onward.
  EXPECT_EQ(k->versusTiles[cellAt(2, 0)], nullptr);
  // 0.45 s lies after the end of both slide and jump and before the refill at 0.5 s. The further
  // 0.06 s makes 0.51 s, and the max_time log line serves as the sign that the refill ran.
  play(0.45);
  for (engine::Node* n : std::vector<engine::Node*>{floor, cage}) EXPECT_EQ(n->getPosition(), at(1, 0));
  EXPECT_EQ(blocker->getPosition(), at(2, 0));
  EXPECT_EQ(bubble->getPosition(), at(0, 0));
  EXPECT_EQ(owner->getPosition(), at(0, 0));
  EXPECT_FALSE(logged("max_time")) << "the refill waits 0.5 s";
  play(0.06);
  EXPECT_TRUE(logged("max_time"));
}

TEST_F(CellMechanics, ConveyorTakesItsPicturesByPointerNotByReusedNames) {
  ASSERT_NE(board(kQuiet3), nullptr);
  conveyor(0, {{0, 0}, {1, 0}, {2, 0}});
  // Bubble floor pictures on all three cells: the turn names each after the cell it goes to while the picture
  // of that cell still stands under the same name.
  std::vector<engine::Node*> looks;
  for (int c = 0; c < 3; ++c) {
    engine::Node* look = engine::Node::create();
    look->setName("pp_bg_" + std::to_string(c) + "_0");
    look->setPosition(at(c, 0));
    k->tileLayer->addChild(look, board::layer::kBubbleFloor);
    // The middle value differs so that the shift can be seen: 1 0 1 over columns 0 to 2 becomes 1
    // 1 0 after the turn.
    k->bubbleFloor[cellAt(c, 0)] = c == 1 ? 0 : 1;
    looks.push_back(look);
  }
  k->moveBoard();
  play(0.45);
  for (int c = 0; c < 3; ++c) {
    const int to = (c + 1) % 3;
    const std::string name = "pp_bg_" + std::to_string(to) + "_0";
    EXPECT_EQ(looks[static_cast<std::size_t>(c)]->getName(), name) << c;
    EXPECT_EQ(looks[static_cast<std::size_t>(c)]->getPosition(), at(to, 0)) << c;
    EXPECT_EQ(namedOnLayer(name), 1) << name;
    EXPECT_EQ(k->bubbleFloor[cellAt(to, 0)], c == 1 ? 0 : 1) << "the value travels with its picture";
  }
}

TEST_F(CellMechanics, ConveyorThroughVoidAndSpawnerCellsKeepsTheBoardsShape) {
  // In the bottom row #- is a void at step 2 and ^- a spawner at step 5, kinds -1 and -2. That
  // leaves steps 1, 3 and 4 to pass contents among themselves: column 0 goes to 2, column 2 to 3
  // and column 3 back to 0.
  ASSERT_NE(board(".2 .3 .2 .1 .3\n.1 #- .3 .4 ^-\n"), nullptr);
  conveyor(0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  EXPECT_EQ(onLayer("move_0_2"), nullptr) << "a void step has no background";
  BaseBox* a = tile(0, 0);
  BaseBox* c = tile(2, 0);
  BaseBox* d = tile(3, 0);
  k->moveBoard();
  EXPECT_EQ(k->cellKind[cellAt(1, 0)], -1) << "the void stays void";
  EXPECT_EQ(k->cellKind[cellAt(4, 0)], -2) << "the spawner stays a spawner";
  EXPECT_EQ(tile(1, 0), nullptr);
  EXPECT_EQ(tile(4, 0), nullptr);
  EXPECT_EQ(tile(2, 0), a) << "contents pass over the void";
  EXPECT_EQ(tile(3, 0), c);
  EXPECT_EQ(tile(0, 0), d) << "the last plain step wraps";
  for (int col : {0, 2, 3}) EXPECT_EQ(k->cellKind[cellAt(col, 0)], 0) << "no cell is left closed";
  EXPECT_EQ(onLayer("move_0_3")->getName(), "move_0_3");
  play(0.45);
  EXPECT_EQ(a->getPosition(), at(2, 0)) << "two cells apart: a jump";
  EXPECT_EQ(onLayer("move_0_1")->getPosition(), at(0, 0));
  // 1.45 s in all, well past the refill at 0.5 s, so the refill must not have opened the void
  // either.
  play(1.0);
  EXPECT_EQ(k->cellKind[cellAt(1, 0)], -1);
}

TEST_F(CellMechanics, AStepMoveClosesItsSourceAndRefusesVoidAndFullCells) {
  ASSERT_NE(board(".1 .- #- .2\n"), nullptr);
  conveyor(0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  BaseBox* moved = tile(0, 0);
  // The arguments are the path, the step to take from and the step to move to, both counted from
  // 0, unlike the step numbers in conveyorStep.
  k->replaceBoard(0, 0, 1);
  EXPECT_EQ(tile(1, 0), moved);
  EXPECT_EQ(tile(0, 0), nullptr);
  EXPECT_EQ(k->cellKind[cellAt(0, 0)], -3) << "the emptied cell is closed until contents arrive";
  EXPECT_EQ(k->cellKind[cellAt(1, 0)], 0);
  k->replaceBoard(0, 1, 2);
  EXPECT_EQ(k->cellKind[cellAt(2, 0)], -1) << "never into the void";
  EXPECT_EQ(tile(1, 0), moved);
  k->replaceBoard(0, 2, 3);
  EXPECT_EQ(k->cellKind[cellAt(2, 0)], -1) << "nor out of it";
  k->replaceBoard(0, 1, 3);
  EXPECT_EQ(tile(1, 0), moved) << "a full cell takes nothing";
  // The tile in column 3 goes to column 0, which the first move left closed at -3. Arriving
  // contents are what turns the kind back to 0.
  k->replaceBoard(0, 3, 0);
  EXPECT_EQ(k->cellKind[cellAt(0, 0)], 0) << "the closed cell opens when contents arrive";
  // Step 9 and path 7 do not exist; both calls must be refused before they index an array.
  k->replaceBoard(0, 0, 9);
  k->replaceBoard(7, 0, 1);
  // Five calls above are refused: into the void, out of it, onto a full cell, and with a bad step
  // and a bad path. Each has to leave a log line.
  EXPECT_GE(timesLogged("GameKernel: conveyor path"), 5);
}

// ---- Task items ---------------------------------------------------------------------------------------------------

TEST_F(CellMechanics, TaskItemIsCollectedInThePassThatClearsItsLastFloorAndOnlyOnce) {
  ASSERT_NE(board(".2 .3 .2\n.1 .4 .1\n.3.....11 .2.....11 .3\n"), nullptr);
  for (int c = 0; c < 2; ++c) {
    // One item of picture 3 lies over two cells with one floor each, so it takes two clears to
    // free it.
    k->taskGroup[cellAt(c, 0)] = 1;
    k->taskType[cellAt(c, 0)] = 3;
  }
  k->initOrange();
  ASSERT_EQ(k->taskItemCount, 1);
  engine::Node* picture = k->boardNode->getChildByName("orange_1");
  ASSERT_NE(picture, nullptr);
  // Copied now because the node is gone once the item is collected, and the start of the flight is
  // checked against this point.
  const engine::Vec2 itemAt = picture->getPosition();

  // The mark is set by hand so that the pass clears this cell alone, without a match on the board.
  k->clearMark[cellAt(0, 0)] = board::mark::kClear;
  k->doClear(false);
  EXPECT_NE(k->boardNode->getChildByName("orange_1"), nullptr) << "one floor is left";
  EXPECT_FALSE(logged("count 50"));

  k->clearMark[cellAt(1, 0)] = board::mark::kClear;
  k->doClear(false);
  EXPECT_EQ(k->boardNode->getChildByName("orange_1"), nullptr);
  EXPECT_EQ(timesLogged("count 50 at (0, 0)"), 1);
  EXPECT_EQ(played("music/task_1.mp3"), 1);
  EXPECT_EQ(spritesShowing(k, "box/task_4.png"), 1) << "picture 3 flies as 4";
  EXPECT_EQ(armaturesNamed(k->boardNode, "jiangpingzhanshi02"), 1);
  const engine::Sprite* flying = spriteShowing(k, "box/task_4.png");
  ASSERT_NE(flying, nullptr);
  // The flying picture hangs on the controller and the item hung on the board node, so the point
  // has to be converted between the two for the flight to start where the item lay.
  EXPECT_EQ(flying->getPosition(), k->getActualPoint(itemAt));
  EXPECT_EQ(flying->getLocalZOrder(), 100);

  k->clearMark[cellAt(0, 0)] = board::mark::kClear;
  k->doClear(false);
  EXPECT_EQ(timesLogged("count 50"), 1) << "collected once";
  EXPECT_EQ(played("music/task_1.mp3"), 1);
  play(0.31);
  EXPECT_EQ(spritesShowing(k, "box/task_4.png"), 0) << "the picture no target took is gone after its entrance";
  play(0.8);
  EXPECT_EQ(armaturesNamed(k->boardNode, "jiangpingzhanshi02"), 0);
}

TEST_F(CellMechanics, TurnedTaskItemFliesTurnedAndASkippedNumberStays) {
  ASSERT_NE(board(".1 .2 .3\n.3 .1 .2\n"), nullptr);
  // Items 1 (picture 21) and 3 (picture 2); no cell carries number 2.
  k->taskGroup[cellAt(0, 0)] = 1;
  k->taskType[cellAt(0, 0)] = 21;
  k->taskGroup[cellAt(2, 1)] = 3;
  k->taskType[cellAt(2, 1)] = 2;
  k->initOrange();
  // The count is the highest number in use, not the number of items that cover a cell: 1 and 3 are
  // placed, 2 is skipped, and the result is 3.
  ASSERT_EQ(k->taskItemCount, 3);
  ASSERT_NE(k->boardNode->getChildByName("orange_2"), nullptr) << "the set-up builds it at the origin";
  // There are no floors on this board, so both placed items can be collected at the first call.
  k->doOrange();
  EXPECT_EQ(k->boardNode->getChildByName("orange_1"), nullptr);
  EXPECT_EQ(k->boardNode->getChildByName("orange_3"), nullptr);
  EXPECT_NE(k->boardNode->getChildByName("orange_2"), nullptr) << "an item over no cell is never collected";
  EXPECT_EQ(timesLogged("count 52 at (0, 0)"), 1);
  // Item 3 lies over (2, 1) and is still logged at (0, 0), so the pair in the log line does not
  // tell where an item was.
  EXPECT_EQ(timesLogged("count 50 at (0, 0)"), 1) << "item 3 only; item 2 is not counted";
  EXPECT_EQ(spritesShowing(k, "box/task_22.png"), 0);
  ASSERT_EQ(spritesShowing(k, "box/task_24.png"), 1) << "picture 21 shows 24 from the start";
  EXPECT_EQ(spritesShowing(k, "box/task_2.png"), 1);
  play(0.25);
  const engine::Sprite* turned = spriteShowing(k, "box/task_24.png");
  ASSERT_NE(turned, nullptr);
  // At an even speed 0.25 s of 0.3 s would give 75 degrees; the bound of 45 leaves room for
  // another pace.
  EXPECT_GT(turned->getRotation(), 45.0f) << "turning by 90 degrees in 0.3 s";
  k->doOrange();
  // The text is a prefix that fits both 50 and 52, so 2 is the total for the test and the second
  // doOrange added nothing.
  EXPECT_EQ(timesLogged("count 5"), 2);
  play(0.1);
  EXPECT_EQ(spritesShowing(k, "box/task_24.png"), 0);
}

// ---- Double tiles -------------------------------------------------------------------------------------------------

class DoubleTiles : public CellMechanics {
 protected:
  // A double tile at (1, 1) and one colour-3 target with `left` to go, its plate and label made here.
  void setUpTarget(int code, int left) {
    ASSERT_NE(board(kQuiet3), nullptr);
    k->doubleTile[cellAt(1, 1)] = 1;
    k->initDoubleBg(1, 1);
    ASSERT_NE(k->doubleSprites[cellAt(1, 1)], nullptr);
    k->targetCount = 1;
    // A colour target's code is the colour plus 10: 13 is met by tiles of type 3 and 14 by type 4.
    k->levelTargets[0] = CollectTarget{code, left};
    // Two counters start equal and then part: remainingTargets drops when a copy sets off,
    // targetShown when it lands.
    k->targetPanel.remainingTargets[0] = left;
    k->targetPanel.targetShown[0] = left;
    plate = engine::Node::create();
    plate->setContentSize(engine::Size(100, 120));
    k->addChild(plate, -1);
    label = engine::Label::createWithSystemFont(std::to_string(left), "Arial", 25);
    plate->addChild(label);
    k->targetPanel.targetPlates[0] = plate;
    k->targetPanel.targetLabels[0] = label;
    k->targetPanel.targetSlots[0] = engine::Vec2(300, 1100);
  }

  // Both nodes hang on the current board and go with it; setUpTarget makes new ones at each call.
  engine::Node* plate = nullptr;
  engine::Label* label = nullptr;
};

TEST_F(DoubleTiles, ARedCandyOnADoubleTileSendsTwoCopiesAndTheCountStopsAtZero) {
  setUpTarget(13, 1);
  // A value other than 0, so that the check below can see doDouble reset it.
  k->boosters.copyState = 2;
  EXPECT_TRUE(k->doDouble(1, 1, 3));
  EXPECT_EQ(childrenOf<BaseBox>(k), 2) << "two copies fly";
  // One to go minus two copies gives -1. The shown number stops at 0 instead, and the second copy
  // still plays its landing sound.
  EXPECT_EQ(k->targetPanel.remainingTargets[0], -1) << "both are counted as they start";
  EXPECT_EQ(k->boosters.copyState, 0);
  EXPECT_EQ(spritesShowing(k, "box/double_x2.png"), 1);
  play(1.1);
  EXPECT_EQ(spritesShowing(k, "box/double_x2.png"), 0);
  EXPECT_FLOAT_EQ(k->doubleSprites[cellAt(1, 1)]->getRotation(), 180.0f);
  // 1.6 s after the start. The x2 picture and the turn of the double tile were over by 1.1 s, and
  // the landing effect gets until 1.85 s.
  play(0.5);
  EXPECT_EQ(childrenOf<BaseBox>(k), 0) << "both arrived and went";
  EXPECT_EQ(k->targetPanel.targetShown[0], 0);
  EXPECT_EQ(label->getString(), "0");
  EXPECT_EQ(played("music/CollectTarget.mp3"), 2);
  play(0.25);
  EXPECT_EQ(armaturesNamed(k, "dorsk5mubiao"), 0);
}

TEST_F(DoubleTiles, OnlyOpenTargetsOfTheColourOnADoubleCell) {
  struct Case {
    const char* what;
    int code;
    int left;
    int column;
    int type;
    // The answer tells whether the cell holds a double tile, not whether anything flew: a met
    // target or another colour gives true with no copies.
    bool answer;
    int copies;
  };
  const Case cases[] = {
      {"another colour", 14, 3, 1, 3, true, 0},
      {"a met target", 13, 0, 1, 3, true, 0},
      {"a cell without a double tile", 13, 3, 0, 3, false, 0},
      {"outside the board", 13, 3, 7, 3, false, 0},
      {"three to go", 13, 3, 1, 3, true, 2},
  };
  for (const Case& c : cases) {
    setUpTarget(c.code, c.left);
    EXPECT_EQ(k->doDouble(c.column, 1, c.type), c.answer) << c.what;
    EXPECT_EQ(childrenOf<BaseBox>(k), c.copies) << c.what;
    EXPECT_EQ(k->targetPanel.remainingTargets[0], c.left - c.copies) << c.what;
    play(2.0);
    EXPECT_EQ(k->targetPanel.targetShown[0], c.left - c.copies) << c.what;
    k->removeFromParent();
  }
}

// ---- Sugar background -----------------------------------------------------------------------------------------------

TEST_F(CellMechanics, SugarBackgroundSugarsPlainCandiesOnly) {
  ASSERT_NE(board(".1 .2 .1 .2 .1 .2\n.3 .3r .3b .B .L.1 .4\n"), nullptr);
  // Column 5 holds a plain candy but gets no background, which shows that the candy alone is not
  // enough. Among the other five only column 0 is a plain candy.
  for (int c = 0; c < 5; ++c) k->sugarBackground[cellAt(c, 0)] = true;
  k->doSugarBg();
  EXPECT_TRUE(tile(0, 0)->sugared);
  EXPECT_EQ(tile(0, 0)->sprite->pictureName(), "box/sugar_3.png");
  for (int c = 1; c < 5; ++c) EXPECT_FALSE(tile(c, 0)->sugared) << c;
  EXPECT_FALSE(tile(5, 0)->sugared) << "no sugar background";
  EXPECT_EQ(played("music/niba.mp3"), 1);
  EXPECT_EQ(childrenOf<engine::ParticleSystem>(k->boardNode), 1);
  k->doSugarBg();
  EXPECT_EQ(played("music/niba.mp3"), 1) << "nothing left to sugar: no sound";
  play(0.9);
  EXPECT_EQ(childrenOf<engine::ParticleSystem>(k->boardNode), 0) << "the particle goes when it ends";
}

// ---- Dye cells
// --------------------------------------------------------------------------------------------------------

TEST_F(CellMechanics, DyeValuesRecolourLevelAndMakeSpecials) {
  struct Case {
    int dye;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {12, ".3", ".3c"}, {12, ".3c", ".3c"}, {12, ".3b", ".3c"}, {10, ".4", ".L.1"},
      {5, ".6", ".5"},   {9, ".7", ".s"},    {5, ".@o", ".@o"},  {11, ".B", ".B"},
  };
  std::string row;
  // Joins the starting tokens into the bottom row, so case n sits in column n. Keep the eight
  // cases, the top row and the loops to 8 at the same length.
  for (const Case& c : cases) row += std::string(row.empty() ? "" : " ") + c.before;
  ASSERT_NE(board(".1 .2 .1 .2 .1 .2 .1 .2\n" + row + "\n"), nullptr);
  for (int n = 0; n < 8; ++n) k->dyeColour[cellAt(n, 0)] = cases[n].dye;
  // Switched on first so that the check below can see the dye step lock the input.
  k->inputEnabled = true;
  k->doRanSe();
  for (int n = 0; n < 8; ++n)
    EXPECT_EQ(token(n, 0), tokenOf(cases[n].after)) << cases[n].dye << " on " << cases[n].before;
  EXPECT_EQ(played("music/shuichao.mp3"), 1);
  EXPECT_FALSE(k->inputEnabled);
  // One armature, for the dye of 10 in column 3; the recoloured and special cells use particles
  // instead.
  EXPECT_EQ(armaturesNamed(k->boardNode, "candy_aoliao"), 1) << "the levelling cell's splash";
  // Splashes of the cells that changed: 0, 2, 4 and 5 (the column clearer and the cells the dye does not take
  // have none).
  EXPECT_EQ(childrenOf<engine::ParticleSystem>(k->boardNode), 4);
  EXPECT_EQ(ParticalPool::getInstance()->usedList().size(), 4u);
  for (engine::Node* child : k->boardNode->getChildren()) {
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) {
      ASSERT_NE(p->getTexture(), nullptr);
      // The picture follows the change: column 5 became colour 9, column 4 colour 5, and columns 0
      // and 2 became column clearers, which share 11.
      EXPECT_EQ(p->getTexture()->path(), p->getPosition() == at(5, 0)   ? "lizi/9.png"
                                         : p->getPosition() == at(4, 0) ? "lizi/5.png"
                                                                        : "lizi/11.png");
    }
  }
  play(1.01);
  EXPECT_EQ(childrenOf<engine::ParticleSystem>(k->boardNode), 0) << "back in the pool after 1 s";
  EXPECT_TRUE(ParticalPool::getInstance()->usedList().empty());
  EXPECT_EQ(armaturesNamed(k->boardNode, "candy_aoliao"), 0);
}

TEST_F(CellMechanics, DyeMakingAMatchPlaysTheClearSoundAndTheContinuationClearsIt) {
  ASSERT_NE(board(".4 .5 .6\n.1 .1 .2\n"), nullptr);
  // Turns the 2 at the end of 1 1 2 into a 1, so the dye itself makes a row of three.
  k->dyeColour[cellAt(2, 0)] = 1;
  k->doRanSe();
  EXPECT_EQ(played("music/clear02.mp3"), 1);
  EXPECT_TRUE(k->cooldowns.clear);
  play(0.16);
  EXPECT_FALSE(k->cooldowns.clear) << "the cooldown lasts 0.15 s";
  EXPECT_NE(tile(0, 0), nullptr);
  // 0.51 s in all, just past the wait of 0.5 s.
  play(0.35);
  EXPECT_EQ(tile(0, 0), nullptr) << "0.5 s later the continuation clears the match";
}

TEST_F(CellMechanics, DyeStepEndsTheMoveThroughItsContinuation) {
  // Swapping (2, 1) down makes 1 1 1 in row 0; the dye cell (3, 0) then turns its 4 into a 6, which matches
  // nothing.
  ASSERT_NE(board(".2 .3 .4 .5\n.3 .4 .1 .2\n.1 .1 .3 .4\n"), nullptr);
  k->dyeColour[cellAt(3, 0)] = 6;
  // Tests that call doRanSe themselves do without this flag; here the move has to reach the dye
  // step on its own.
  k->hasDye = true;
  k->inputEnabled = true;
  // A touch comes in world space, so the cell's point is taken from the board to the controller
  // and from there to the world.
  const engine::Vec2 start = k->convertToWorldSpace(k->getActualPoint(at(2, 1)));
  engine::EventDispatcher& touches = engine::Director::instance().eventDispatcher();
  touches.dispatchTouch(Phase::Began, 0, start);
  // A drag of 30 down from (2, 1) swaps it with the cell below, bringing the 1 into row 0.
  touches.dispatchTouch(Phase::Moved, 0, start + engine::Vec2(0, -30));
  touches.dispatchTouch(Phase::Ended, 0, start + engine::Vec2(0, -30));
  ASSERT_FALSE(k->inputEnabled);
  ASSERT_TRUE(playUntil([this] { return tile(3, 0)->type == 6; }, 5)) << "the dye runs at the end of the move";
  EXPECT_TRUE(k->moveFlags.dyeDone);
  EXPECT_FALSE(k->inputEnabled);
  play(0.48);
  EXPECT_FALSE(k->inputEnabled) << "the continuation waits 0.5 s";
  // 0.48 s was too early and 0.05 s more is the limit, so input has to return close to the 0.5 s
  // mark.
  ASSERT_TRUE(playUntil([this] { return k->inputEnabled; }, 0.05));
  EXPECT_EQ(played("music/shuichao.mp3"), 1);
  EXPECT_TRUE(k->isScheduled("showTip"));
}

TEST_F(CellMechanics, DyeAtLevelStartLeavesInputToTheStartSequence) {
  // A swap is left after the dye ((2, 0) up), so the continuation hands over rather than shuffle.
  ASSERT_NE(board(".1 .2 .1 .3\n.3 .1 .2 .1\n"), nullptr);
  k->dyeColour[cellAt(0, 0)] = 4;
  // Both are off, as during the start of a level, so that only the continuation could switch input
  // on.
  k->startInputOn = false;
  k->inputEnabled = false;
  k->doRanSe();
  EXPECT_EQ(tile(0, 0)->type, 4);
  play(1.0);
  EXPECT_FALSE(k->inputEnabled) << "the continuation hands over, but the level start has not switched input on";
  k->startInputOn = true;
  // The cell already has colour 4, so this call changes nothing, yet its continuation must still
  // run and hand input back.
  k->doRanSe();
  play(0.51);
  EXPECT_TRUE(k->inputEnabled);
}

TEST_F(CellMechanics, DyeNineIsAColourAndAMissingSplashPictureIsRefused) {
  ASSERT_NE(board(".1 .2 .3\n.3 .1 .2\n"), nullptr);
  k->dyeColour[cellAt(0, 0)] = 9;
  // The failure outlives this test unless it is undone, which TearDown does.
  engine::TextureCache::instance().setLoadFailure("lizi/9.png", true);
  k->doRanSe();
  EXPECT_EQ(tile(0, 0)->type, 9);
  EXPECT_EQ(tile(0, 0)->sprite->pictureName(), "box/box9.png");
  EXPECT_EQ(childrenOf<engine::ParticleSystem>(k->boardNode), 0) << "no splash without its picture";
  EXPECT_EQ(childrenOf<engine::Armature>(k->boardNode), 0) << "and no armature in its place";
  // The refused splash must not leave an emitter marked as used in the pool.
  EXPECT_TRUE(ParticalPool::getInstance()->usedList().empty());
  EXPECT_TRUE(logged("\"lizi/9.png\" is missing"));
  EXPECT_EQ(played("music/shuichao.mp3"), 1) << "the cell still changed";
}

}  // namespace
}  // namespace boardtest
