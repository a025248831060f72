// The level controller's set-up on small fixture maps: the grids' defaults, every slot the map fills, big
// blockers, joiners, conveyor backgrounds, teleport arrows, task items, versus owners, the start fill, and
// the refusals that keep bad maps and records from writing outside the board.
#include <gtest/gtest.h>

#include <sstream>

#include "BoardFixture.h"
#include "board/BaseBox.h"
#include "board/CellLayer.h"
#include "board/NutBox.h"
#include "board/Obstacle.h"
#include "board/BoardText.h"
#include "board/Match.h"
#include "board/SugarBox.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/glview.h"
#include "engine/kvstore.h"
#include "engine/skeleton.h"

namespace boardtest {
namespace {

// Exposes the protected constructor so the defaults can be read without a set-up.
struct BareKernel : GameKernel {};

// The board text's token of (column, row).
std::string tokenAt(const GameKernel& kernel, int column, int row) {
  // boardText writes the top row first, while rows are numbered from the bottom, so lines must be
  // read from the top down to the wanted row.
  std::istringstream lines(kernel.boardText());
  std::string line;
  // The loop stops with the wanted row in line: on a board of 5 rows, row 3 reads the lines of
  // rows 4 and 3 and ends at r = 2.
  for (int r = kernel.rows - 1; r >= row && std::getline(lines, line); --r) {
  }
  // A separator follows each token, so with tokens of 12 characters column 2 starts at 2 * 13 =
  // 26.
  return line.substr(static_cast<std::size_t>(column) * (board::kTokenWidth + 1), board::kTokenWidth);
}

// '?' in the pattern matches any character (the start fill's random tiles).
void expectToken(const GameKernel& kernel, int column, int row, const std::string& pattern) {
  const std::string token = tokenAt(kernel, column, row);
  // The sizes must agree before the loop indexes both strings. A failed ASSERT leaves this helper
  // only; the calling test goes on.
  ASSERT_EQ(token.size(), pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '?') {
      EXPECT_EQ(token[i], pattern[i]) << "(" << column << ", " << row << ") " << token;
    }
  }
}

// The expected place of a node that covers several cells. The list must not be empty, since the
// sum is divided by its size.
engine::Vec2 mean(const GameKernel& k, std::initializer_list<std::pair<int, int>> cells) {
  engine::Vec2 sum;
  for (const auto& c : cells) sum = sum + k.getPoint(c.first, c.second);
  const float n = static_cast<float>(cells.size());
  return engine::Vec2(sum.x / n, sum.y / n);
}

using KernelSetup = BoardFixture;

TEST_F(KernelSetup, DefaultsBeforeSetUp) {
  // Made with new and never put into a scene, so the test itself has to release it at the end.
  auto* bare = new BareKernel();
  EXPECT_EQ(bare->clearMark[cellAt(8, 10)], 1);
  EXPECT_EQ(bare->hitMark[cellAt(0, 0)], 1);
  EXPECT_EQ(bare->cellKind[cellAt(4, 4)], 0);
  EXPECT_EQ(bare->bubbleFloor[cellAt(2, 3)], -1);
  // The defaults of teleportExits and bubbleFloor are -1 and not 0, because 0 is a valid column
  // and row and so could not mean "none".
  EXPECT_EQ(bare->teleportExits[19], GameKernel::CellPair(-1.0f, -1.0f));
  EXPECT_TRUE(bare->taskItemFlags[0]);
  EXPECT_EQ(bare->selectedBooster, -1);
  EXPECT_FLOAT_EQ(bare->uiScale, 1.0f);
  bare->release();
}

TEST_F(KernelSetup, LargestBoardFillsWithoutReadyMatchAtItsCorners) {
  GameKernel* k = open(909);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->cols, 9);
  EXPECT_EQ(k->rows, 11);
  // The corner points fix the spacing: (672 - 48) / 8 = 78 across and (915 - 135) / 10 = 78 up.
  EXPECT_FLOAT_EQ(k->getPoint(0, 0).x, 48);
  EXPECT_FLOAT_EQ(k->getPoint(0, 0).y, 135);
  EXPECT_FLOAT_EQ(k->getPoint(8, 10).x, 672);
  EXPECT_FLOAT_EQ(k->getPoint(8, 10).y, 915);
  for (int c = 0; c < k->cols; ++c) {
    for (int r = 0; r < k->rows; ++r) {
      const BaseBox* tile = k->pieces[cellAt(c, r)];
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(tile->getPosition(), k->getPoint(c, r));
    }
  }
  // The match rule works on a board snapshot, so the finished fill can be tested cell by cell
  // without touching the controller.
  board::Board grid = k->snapshot();
  for (int c = 0; c < k->cols; ++c) {
    for (int r = 0; r < k->rows; ++r) EXPECT_FALSE(board::matchItem(grid, c, r, false)) << c << "," << r;
  }
  // 9 * 11 = 99: one tile for each cell, so the fill leaves no discarded tile behind on the layer.
  EXPECT_EQ(countOnLayer<BaseBox>(*k), 99);
}

TEST_F(KernelSetup, EverySlotKindAndOverwrittenSlots) {
  // Random tiles appear as '?' in the patterns below, so just the parts that the map fixes are
  // compared.
  GameKernel* k = open(905);
  ASSERT_NE(k, nullptr);
  expectToken(*k, 0, 0, ".???...23...");
  expectToken(*k, 1, 0, ".5..........");   // "3" then "5": the later tile stands
  expectToken(*k, 2, 0, ".-..........");   // "0": empty after the fill
  expectToken(*k, 3, 0, "#-..........");   // -1: void, no tile
  expectToken(*k, 0, 1, ".3c.........");   // 32: column clearer of colour 3
  expectToken(*k, 1, 1, ".@o.........");   // 10: colour ball
  expectToken(*k, 2, 1, ".L.4........");   // 104: levelled tile of level 4
  expectToken(*k, 4, 1, ".N.2........");   // nut of level 2
  expectToken(*k, 0, 2, ".J.1........");
  expectToken(*k, 1, 2, ".B..........");
  expectToken(*k, 2, 2, ".???.....2..");  // cage_32: a cage of level 2
  expectToken(*k, 3, 2, ".???......13");
  expectToken(*k, 4, 2, ".-..023.....");
  expectToken(*k, 0, 3, ".-..423.....");
  expectToken(*k, 1, 3, ".-..111.....");
  expectToken(*k, 2, 3, ".-..121.....");
  expectToken(*k, 3, 3, ".-..710.....");
  expectToken(*k, 4, 3, ".-..212.....");
  expectToken(*k, 0, 4, ".-..341.....");
  expectToken(*k, 1, 4, ".-..611.....");
  EXPECT_EQ(k->clearMark[cellAt(2, 0)], 1);
  // The token shows one digit for the cage, its level 2, so the kind has to be read from the
  // object.
  EXPECT_EQ(k->cages[cellAt(2, 2)]->kind, 1);
  // Overwritten slots leave one node each on the layer.
  EXPECT_EQ(countOnLayer<Floor>(*k), 1);
  int tilesAtCell = 0;
  // The slot array can show just the last tile. One that was replaced but left on the layer would
  // be a second node at the same point, so the layer is searched by position.
  for (engine::Node* child : k->tileLayer->getChildren()) {
    if (dynamic_cast<BaseBox*>(child) != nullptr && child->getPosition() == k->getPoint(1, 0)) ++tilesAtCell;
  }
  EXPECT_EQ(tilesAtCell, 1);
  EXPECT_EQ(k->tutorialCells[cellAt(2, 4)][3], 2);
  EXPECT_TRUE(logged("tutorial step outside 0..8"));
  EXPECT_TRUE(logged("conveyor path outside 1..20"));
  // The refused path is not counted either, so no later step can walk a conveyor without cells.
  EXPECT_EQ(k->conveyorPathCount, 0);
}

TEST_F(KernelSetup, BigBlockersOneNodePerBlockAtTheMean) {
  GameKernel* k = open(901);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(countOnLayer<BigObstacle>(*k), 2) << "two blocks sharing id 31 stay two blockers";
  Obstacle* first = k->obstacles[cellAt(1, 1)];
  // The four cells of a block hold the same pointer, so a hit on any of them reaches the one
  // blocker.
  ASSERT_NE(first, nullptr);
  for (const auto& c : {std::make_pair(2, 1), std::make_pair(1, 2), std::make_pair(2, 2)}) {
    EXPECT_EQ(k->obstacles[cellAt(c.first, c.second)], first);
  }
  Obstacle* second = k->obstacles[cellAt(3, 3)];
  EXPECT_NE(second, first);
  EXPECT_EQ(k->obstacles[cellAt(4, 4)], second);
  // Id 31 splits into kind 3 and stage digit 1. Stages are written from 1 and levels run from 0,
  // so the level is 0; this is why a digit of 0 is refused.
  EXPECT_EQ(first->kind, 3);
  EXPECT_EQ(first->level, 0);
  EXPECT_EQ(first->category, 5);
  EXPECT_EQ(first->getPosition(), mean(*k, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
  EXPECT_EQ(second->getPosition(), mean(*k, {{3, 3}, {4, 3}, {3, 4}, {4, 4}}));
  // A refused id is also cleared from the grid, so a later pass over the ids does not meet it
  // again.
  EXPECT_EQ(k->bigObstacleId[cellAt(0, 4)], 0);
  EXPECT_EQ(k->obstacles[cellAt(0, 4)], nullptr);
  EXPECT_TRUE(logged("stage digit 1..9"));
  EXPECT_EQ(k->pieces[cellAt(1, 1)], nullptr) << "blocker cells get no tile";
  const engine::Rect box = first->getBoxRect();
  // Two cells of 78 each.
  EXPECT_FLOAT_EQ(box.size.width, 156);
}

TEST_F(KernelSetup, JoinersBetweenLinkedBlockers) {
  GameKernel* k = open(902);
  ASSERT_NE(k, nullptr);
  // Counts, over the whole board, the cells whose joiner of this slot exists.
  const auto count = [k](std::size_t slot) {
    int n = 0;
    for (const auto& j : k->joiners) n += j[slot] != nullptr ? 1 : 0;
    return n;
  };
  EXPECT_EQ(count(0), 3);  // two in the block, one in the pair
  EXPECT_EQ(count(1), 2);
  EXPECT_EQ(count(2), 1);
  ASSERT_NE(k->joiners[cellAt(3, 0)][0], nullptr);
  EXPECT_EQ(k->joiners[cellAt(3, 0)][0]->getPosition(), k->getPoint(3, 0) + engine::Vec2(0, 43));
  // obstacleUi may run again on a board that already has its joiners. If it did not look for
  // existing ones, the child count would grow and the old sprites would lose their slots.
  const std::size_t before = k->tileLayer->getChildrenCount();
  k->obstacleUi();
  EXPECT_EQ(k->tileLayer->getChildrenCount(), before) << "a second run adds only missing joiners";
}

TEST_F(KernelSetup, ConveyorsTeleportsAndTaskItems) {
  startLevels = false;  // the set-up as it leaves the board, before the start's dye step
  GameKernel* k = open(903);
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(k->movingBoard);
  EXPECT_EQ(k->conveyorPathCount, 2);
  // Paths count from 0 and their steps from 1 in the node names. The void cell still counts
  // towards the length of 3, although its step "move_0_3" has no picture.
  EXPECT_EQ(k->conveyorPathLength[0], 3);
  EXPECT_NE(k->tileLayer->getChildByName("move_0_1"), nullptr);
  EXPECT_NE(k->tileLayer->getChildByName("move_0_2"), nullptr);
  EXPECT_EQ(k->tileLayer->getChildByName("move_0_3"), nullptr) << "a void cell gets no conveyor picture";
  EXPECT_NE(k->tileLayer->getChildByName("move_1_1"), nullptr);

  EXPECT_EQ(k->teleportIn[cellAt(4, 4)], 3);
  EXPECT_EQ(k->teleportOut[cellAt(4, 0)], 3);
  // The exit is stored by teleport id as well as by cell, so the way from an entrance to its exit
  // is a lookup: id 3 at (4,4) leads to (4,0).
  EXPECT_EQ(k->teleportExits[3], GameKernel::CellPair(4.0f, 0.0f));
  EXPECT_EQ(k->teleportOut[cellAt(3, 0)], 0);
  EXPECT_TRUE(logged("teleport id outside 1..19"));
  std::vector<engine::Vec2> arrows;
  for (engine::Node* child : k->boardNode->getChildren()) {
    // The arrows have no name to search by, so they are picked out by type. Their order is the
    // order in which the set-up scan added them.
    if (dynamic_cast<engine::Armature*>(child) != nullptr) arrows.push_back(child->getPosition());
  }
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_EQ(arrows[0], k->getPoint(4, 0 + 1) - engine::Vec2(0, 20));  // exit, scanned first (row 0)
  EXPECT_EQ(arrows[1], k->getPoint(4, 4 - 1) + engine::Vec2(0, 20));  // entrance

  // The item without a picture is still counted; it just gets no node.
  EXPECT_EQ(k->taskItemCount, 4);
  EXPECT_EQ(k->boardNode->getChildByName("orange_4"), nullptr) << "no picture \"box/task_99.png\": no item node";
  auto* one = dynamic_cast<engine::Sprite*>(k->boardNode->getChildByName("orange_1"));
  auto* two = dynamic_cast<engine::Sprite*>(k->boardNode->getChildByName("orange_2"));
  auto* three = dynamic_cast<engine::Sprite*>(k->boardNode->getChildByName("orange_3"));
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(one->pictureName(), "box/task_5.png");
  EXPECT_EQ(one->getPosition(), mean(*k, {{0, 3}, {1, 3}}));
  EXPECT_EQ(two->pictureName(), "box/task_0.png");
  EXPECT_EQ(two->getPosition(), engine::Vec2());
  EXPECT_EQ(three->getLocalZOrder(), 3);
  EXPECT_EQ(one->getOpacity(), 0) << "task items fade in after the intro";
}

TEST_F(KernelSetup, BackgroundFeatures) {
  startLevels = false;  // the set-up as it leaves the board, before the start's dye step
  GameKernel* k = open(903);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->bubbleFloor[cellAt(2, 2)], 1);
  engine::Node* floorLook = k->tileLayer->getChildByName("pp_bg_2_2");
  ASSERT_NE(floorLook, nullptr);
  EXPECT_EQ(floorLook->getLocalZOrder(), 3);
  EXPECT_TRUE(k->hasDye);
  // Collects what lies exactly on a cell's point apart from its tile, which leaves the background
  // pictures to be counted.
  const auto at = [k](int c, int r) {
    std::vector<engine::Node*> found;
    for (engine::Node* child : k->tileLayer->getChildren()) {
      if (child->getPosition() == k->getPoint(c, r) && dynamic_cast<BaseBox*>(child) == nullptr) found.push_back(child);
    }
    return found;
  };
  const auto milkDye = at(0, 1);
  ASSERT_EQ(milkDye.size(), 1u) << "dye 10 shows only its hollow";
  EXPECT_EQ(static_cast<engine::Sprite*>(milkDye[0])->pictureName(), "box/aoliao11.png");
  EXPECT_EQ(at(1, 1).size(), 2u) << "a colour dye shows its hollow and its armature";
  EXPECT_TRUE(k->sugarBackground[cellAt(2, 1)]);
  ASSERT_EQ(at(2, 1).size(), 1u);
  EXPECT_NE(dynamic_cast<engine::Armature*>(at(2, 1)[0]), nullptr);
  EXPECT_EQ(k->doubleTile[cellAt(3, 1)], 1);
  // The position search would also find a second marker that doubleSprites no longer points to.
  EXPECT_EQ(at(3, 1).size(), 1u) << "a cell named double_bg twice shows one marker";
  ASSERT_NE(k->doubleSprites[cellAt(3, 1)], nullptr);
  EXPECT_EQ(k->doubleSprites[cellAt(3, 1)]->pictureName(), "box/double_zhuan.png");
}

TEST_F(KernelSetup, VersusOwnersAndItsRecord) {
  RecordText versus;
  // In this mode the record's fields have other uses: move becomes the goal of 12 and
  // conditionNumber the computer's level 7, while targetCount is still cut to 4.
  versus.mode = "2";
  versus.conditionNumber = "7";
  versus.move = "12";
  // The record has to be in place before open, which reads it during the set-up.
  setRecord(904, versus);
  GameKernel* k = open(904);
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(k->versus);
  EXPECT_EQ(k->goal, 12);
  EXPECT_EQ(k->aiLevel, 7);
  EXPECT_EQ(k->targetCount, 4) << "never past the four held targets";
  // The cell named pk_1 and then pk_2 is the computer's alone: one owner picture, counted once.
  EXPECT_EQ(k->pk1Cells, 2);
  EXPECT_EQ(k->pk2Cells, 2);
  // Counts the owner pictures of both names at (3,0). A first picture left under the second would
  // not show in versusTiles, which holds one sprite a cell.
  int owners = 0;
  for (engine::Node* child : k->tileLayer->getChildren()) {
    const bool owner = child->getName() == "pk1" || child->getName() == "pk2";
    owners += owner && child->getPosition() == k->getPoint(3, 0) ? 1 : 0;
  }
  EXPECT_EQ(owners, 1);
  EXPECT_EQ(k->versusTiles[cellAt(3, 0)]->getName(), "pk1");
  engine::Sprite* computer = k->versusTiles[cellAt(0, 0)];
  ASSERT_NE(computer, nullptr);
  EXPECT_EQ(computer->getName(), "pk1");
  EXPECT_EQ(computer->pictureName(), "box/bgfen.png");
  EXPECT_EQ(computer->getLocalZOrder(), 2);
  EXPECT_EQ(k->versusTiles[cellAt(1, 0)]->pictureName(), "box/bgdi.png");
}

TEST_F(KernelSetup, RecordCopyHoldsFourTargetsAndRankModeMoves) {
  RecordText many;
  many.conditionNumber = "5";
  // Five targets are given for four places: index 3 holds id 14, and 15 is dropped instead of
  // being written past the end.
  many.condition = "11:1,12:2,13:3,14:4,15:5";
  setRecord(902, many);
  engine::KeyValueStore::instance().setBool("is_rank_model", true);
  // Stored before open, because the set-up takes its level from here: 1751 is asked for and 902 is
  // played.
  engine::KeyValueStore::instance().setInt("rank_map", 902);
  GameKernel* k = open(1751);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->level, 902) << "rank mode plays the stored level's map and record";
  EXPECT_EQ(k->targetCount, 4);
  EXPECT_EQ(k->levelTargets[3].id, 14);
  EXPECT_EQ(k->movesLeft, 17);
  EXPECT_FALSE(k->hardLevel);
}

TEST_F(KernelSetup, EasingOncePerInstallation) {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  // Two stored failures make the first start below an eased one.
  store.setInt("fail-count", 2);
  GameKernel* k = open(901);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(GameKernel::ProbType[0], 10) << "colour 1 is the target's";
  EXPECT_EQ(GameKernel::ProbType[1], 0);
  // The default passed here is true, so false can come only from a value that the start has
  // stored.
  EXPECT_FALSE(store.getBool("first-fail-count", true));
  ASSERT_NE(open(901), nullptr);
  // ProbType is static and outlives a controller, so the second start must write it again; the 0
  // left by the eased start would otherwise stay. The failure count is unchanged, so the stored
  // flag alone makes the difference.
  EXPECT_EQ(GameKernel::ProbType[1], 10) << "the second start is not eased";
}

TEST_F(KernelSetup, BadMapsAndMissingDataBuildNoController) {
  struct Case {
    int level;
    const char* log;
  };
  for (const Case& c : {Case{907, "3 x 3 to 11 x 13"}, Case{908, "3 x 3 to 11 x 13"}, Case{910, "missing"}}) {
    // The log is emptied for each case; otherwise the "no controller" line of the first case would
    // satisfy the later ones.
    clearLog();
    EXPECT_EQ(open(c.level), nullptr) << c.level;
    EXPECT_TRUE(logged(c.log)) << c.level;
    EXPECT_TRUE(logged("no controller")) << c.level;
  }
}

TEST_F(KernelSetup, MissingTableBuildsNoController) {
  useSampleTable();  // and no "target.xml" is in any search path
  // Other tests open map 901 without trouble, so the refusal here comes from the missing record
  // and not from the map.
  EXPECT_EQ(open(901), nullptr);
  EXPECT_TRUE(logged("no level record"));
}

TEST_F(KernelSetup, ObjectsOutsideTheBoardAreRefused) {
  GameKernel* k = open(906);
  // Objects outside the board are refused one at a time; the level itself still opens.
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(countOnLayer<Obstacle>(*k), 0);
  EXPECT_TRUE(logged("outside the 3 x 3 board"));
}

TEST_F(KernelSetup, OutOfRangeLevelsPlayTheNearestValidOne) {
  engine::KeyValueStore::instance().setInt("rank_map", 99999);
  EXPECT_EQ(open(1751), nullptr) << "rank_map clamps to 1750, whose map the fixtures lack";
  // open returns null for the missing map in any case, so the log line is what proves that 99999
  // was brought down to 1750.
  EXPECT_TRUE(logged("playing level 1750"));
}

TEST_F(KernelSetup, NarrowScreenScalesTheBoardNode) {
  // Set before open, because the scale and the shift of the board node are worked out during the
  // set-up.
  engine::Director::instance().getOpenGLView()->setFrameSize(640, 1280);
  GameKernel* k = open(909);
  ASSERT_NE(k, nullptr);
  EXPECT_NEAR(k->uiScale, 8.0f / 9.0f, 1e-5);
  // The scale is 640 / 720 = 8/9, and the shift is the remaining ninth of half the frame: 320 / 9
  // across and 640 / 9 up.
  EXPECT_NEAR(k->boardNode->getPositionX(), 320.0f / 9.0f, 1e-3);
  EXPECT_NEAR(k->boardNode->getPositionY(), 640.0f / 9.0f, 1e-3);
  EXPECT_NE(k->tileLayer->getStencil(), nullptr);
}

TEST_F(KernelSetup, MascotTakesTouchesOnlyWhenIdleAndInputIsOn) {
  GameKernel* k = open(909);
  ASSERT_NE(k, nullptr);
  engine::SkeletonAnimation* dog =
      engine::SkeletonAnimation::createWithData(engine::SkeletonData::create("dog", {{"pingchang", 1.0f}}));
  // With the anchor in the middle, the size of 100 makes the mascot cover 550 to 650 across and
  // 1150 to 1250 up around its position.
  dog->setContentSize(engine::Size(100, 100));
  dog->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  dog->setPosition(600, 1200);
  k->addChild(dog, -1);
  k->mascot = dog;
  k->addTouchListen();
  engine::Director& director = engine::Director::instance();
  engine::GLView* view = director.getOpenGLView();
  // The screen point whose design point is the mascot's centre.
  engine::Vec2 screen(600, 80);
  // Each pass maps the guess to design space and adds the difference that is left; a guess that
  // already lands on (600, 1200) does not move.
  for (int i = 0; i < 2; ++i) {
    const engine::Vec2 d = view->screenToDesign(screen);
    screen = screen + (engine::Vec2(600, 1200) - d);
  }
  auto tap = [&director, screen](int id) {
    director.eventDispatcher().dispatchTouchBegan(id, screen);
    director.eventDispatcher().dispatchTouchEnded(id, screen);
  };
  k->inputEnabled = false;
  // The listener is in place and the point is on the mascot, so the input flag is the one thing
  // that can hold this touch back.
  tap(1);
  EXPECT_FALSE(k->mascotBusy) << "input is off";
  k->inputEnabled = true;
  tap(2);
  EXPECT_TRUE(k->mascotBusy);
  director.advance(1.0);
  EXPECT_TRUE(k->mascotBusy);
  // 1.0 + 0.6 = 1.6 s, just past the 1.5 s for which a touch keeps the mascot busy; the check at
  // 1.0 s shows that it does not end early.
  director.advance(0.6);
  EXPECT_FALSE(k->mascotBusy) << "busy for 1.5 s after the touch";
}

TEST_F(KernelSetup, TearingDownTheSceneLeavesNoNode) {
  // Map 905 is used because it fills the most varied slots and replaces some of them, so a node
  // lost by either path would still be alive below.
  ASSERT_NE(open(905), nullptr);
  engine::Director::instance().reset();
  // The count covers nodes that no parent holds any more, which a walk over the scene could not
  // find.
  EXPECT_EQ(engine::Node::liveCount(), 0);
}

}  // namespace
}  // namespace boardtest
