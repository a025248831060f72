// The start bonuses: the tiles a bonus may pick (rules over the board value), and on the controller the free
// boosters, the chosen pre-level boosters with the flight of the three moves, the win streak, all of them at
// once, a board with too few tiles for them, and a picked tile that leaves the board before its change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../board/BoardFixture.h"
#include "TextBoard.h"
#include "app/PropSystem.h"
#include "board/BaseBox.h"
#include "engine/audio.h"
#include "engine/kvstore.h"
#include "level/StartBonusRules.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"

namespace {

// Sixteen plain colour tiles with no match anywhere.
const char* const kQuiet =
    ".1 .2 .3 .4\n"
    ".3 .4 .1 .2\n"
    ".1 .2 .3 .4\n"
    ".3 .4 .1 .2\n";

TEST(StartBonusTiles, OnlyPlainColourTilesAtRestInScanOrder) {
  // Top row first: row 1 holds a column clearer, a sugar tile, a levelled tile and a colour ball; row 0 a caged
  // tile, a bubbled one and two plain ones, one of them held by an earlier pick.
  board::Board b = testsupport::textBoard(
      ".1c .s .L.1 .@o .5\n"
      ".2.......1 .3........11 .4 .6 .7\n");
  b.at(3, 0).tile.reserved = true;
  b.at(4, 1).clearMark = board::mark::kClear;
  const std::vector<board::CellRef> tiles = flow::startBonusTiles(b);
  const std::vector<board::CellRef> expected = {{2, 0}, {4, 0}};
  EXPECT_EQ(tiles, expected);
  b.at(4, 1).clearMark = board::mark::kNone;
  EXPECT_EQ(flow::startBonusTiles(b).back(), (board::CellRef{4, 1})) << "row 0 comes first";
}

class StartBonus : public boardtest::BoardFixture {
 protected:
  GameKernel* board(const std::string& text = kQuiet) {
    if (k != nullptr) k->removeFromParent();
    k = openText(text);
    return k;
  }
  // The specials on the board, sorted.
  std::vector<int> specials() const {
    std::vector<int> found;
    for (const BaseBox* tile : k->pieces) {
      if (tile != nullptr && tile->special != 0) found.push_back(tile->special);
    }
    std::sort(found.begin(), found.end());
    return found;
  }
  // Tiles a bonus holds: lifted to z 6 and reserved.
  int held() const {
    int n = 0;
    for (const BaseBox* tile : k->pieces) n += tile != nullptr && tile->reserved && tile->getLocalZOrder() == 6;
    return n;
  }

  GameKernel* k = nullptr;
};

TEST_F(StartBonus, FreeBoostersTurnTwoHeldTilesIntoAColumnClearerAndABomb) {
  ASSERT_NE(board(), nullptr);
  LevelScene::freeBoots = 1;
  engine::AudioEngine::clearCalls();
  k->initFreeBoots();
  EXPECT_EQ(LevelScene::freeBoots, 0);
  EXPECT_FALSE(k->inputEnabled);
  EXPECT_FLOAT_EQ(k->levelStart.startBonusWait, 1.5f);
  EXPECT_EQ(held(), 2);
  play(0.22);
  EXPECT_EQ(specials(), (std::vector<int>{2}));
  EXPECT_EQ(held(), 1) << "a tile is held only until its change";
  play(0.4);
  EXPECT_EQ(specials(), (std::vector<int>{2, 3}));
  EXPECT_EQ(held(), 0);
  EXPECT_EQ(played("music/freeboots.mp3"), 2);
  for (const BaseBox* tile : k->pieces) {
    if (tile != nullptr && tile->special != 0) {
      EXPECT_EQ(tile->getLocalZOrder(), 5);
    }
  }
}

TEST_F(StartBonus, EveryBonusAtOnceTakesItsOwnTiles) {
  ASSERT_NE(board(), nullptr);
  LevelScene::freeBoots = 1;
  for (bool& chosen : LevelScene::g_bringBoots) chosen = true;
  PropSystem* props = PropSystem::getInstance();
  props->outTool1 = props->outTool2 = props->outTool3 = 2;
  engine::KeyValueStore::instance().setInt("liansheng_level", 3);
  const int moves = k->movesLeft;
  k->initFreeBoots();
  k->initBringTools();
  k->liansheng();
  EXPECT_EQ(held(), 8);
  play(1.5 + 1.6);
  EXPECT_EQ(specials(), (std::vector<int>{2, 2, 2, 3, 3, 3, 4, 4})) << "eight tiles, each changed once";
  EXPECT_EQ(k->movesLeft, moves + 3);
  EXPECT_EQ(std::count(std::begin(LevelScene::g_bringBoots), std::end(LevelScene::g_bringBoots), true), 0);
  EXPECT_EQ(props->outTool1 + props->outTool2 + props->outTool3, 3);
  EXPECT_EQ(engine::KeyValueStore::instance().getInt("out_tool_3", -9), 1) << "saved";
  EXPECT_FLOAT_EQ(k->levelStart.startBonusWait, 1.5f);
  EXPECT_FALSE(k->inputEnabled) << "the start sequence switches it on after the wait";
}

TEST_F(StartBonus, ThreeMovesFlyAfterTheWaitOfTheBonusesBeforeThem) {
  struct Case {
    bool freeBoosters;
    double wait;
  };
  for (const Case& c : {Case{false, 0.0}, Case{true, 1.5}}) {
    ASSERT_NE(board(), nullptr);
    LevelScene::freeBoots = c.freeBoosters ? 1 : 0;
    LevelScene::g_bringBoots[0] = true;
    PropSystem::getInstance()->outTool1 = 1;
    engine::AudioEngine::clearCalls();
    const int moves = k->movesLeft;
    k->initFreeBoots();
    k->initBringTools();
    EXPECT_FALSE(LevelScene::g_bringBoots[0]);
    EXPECT_EQ(PropSystem::getInstance()->outTool1, 0);
    EXPECT_EQ(played("music/add5move.mp3"), 1);
    engine::RefPtr<engine::Node> banner;
    for (engine::Node* child : k->getChildren()) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
      if (sprite != nullptr && sprite->pictureName() == "game/add5fly.png") banner = child;
    }
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getPosition(), engine::Vec2(-260, 800));
    // The moves land 1.3 s after the wait, one every 0.06 s.
    const struct {
      double at;
      int added;
    } steps[] = {{1.28, 0}, {1.32, 1}, {1.38, 2}, {1.44, 3}};
    double now = 0;
    for (const auto& step : steps) {
      play(c.wait + step.at - now);
      now = c.wait + step.at;
      EXPECT_EQ(k->movesLeft, moves + step.added) << "wait " << c.wait << " at " << step.at;
    }
    EXPECT_EQ(banner->getParent(), nullptr) << "the banner crossed in 1 s and went";
    EXPECT_FLOAT_EQ(k->levelStart.startBonusWait, 1.5f);
  }
}

TEST_F(StartBonus, StreakGivesUpToThreeSpecialsButNotInTheEventLevel) {
  struct Case {
    int streak;
    int sceneType;
    std::vector<int> specials;
  };
  // Only scene type 1 is an event level: any other plays a normal one.
  const Case cases[] = {
      {0, 0, {}}, {1, 0, {2}}, {2, 0, {2, 3}}, {3, 0, {2, 3, 4}}, {5, 0, {2, 3, 4}}, {3, 1, {}}, {3, 2, {2, 3, 4}},
  };
  for (const Case& c : cases) {
    engine::KeyValueStore::instance().setInt("liansheng_level", 0);  // the level's own start gives nothing
    ASSERT_NE(board(), nullptr);
    engine::KeyValueStore::instance().setInt("liansheng_level", c.streak);
    GameScene::g_sceneType = c.sceneType;
    k->liansheng();
    EXPECT_EQ(k->inputEnabled, c.specials.empty()) << c.streak;
    play(0.3);
    EXPECT_EQ(specials(), (std::vector<int>(c.specials.begin(), c.specials.end() - (c.specials.size() == 3))))
        << "column clearer and bomb after 0.2 s, streak " << c.streak;
    play(0.1);
    EXPECT_EQ(specials(), c.specials) << "streak " << c.streak << " scene " << c.sceneType;
  }
}

TEST_F(StartBonus, TooFewTilesLeaveTheBoostersOwedAndTheOthersStillRun) {
  // One tile a bonus may take: the others are special, caged or of the sugar family.
  ASSERT_NE(board(".1 .2c .3b\n.4.......1 .s .5r\n"), nullptr);
  LevelScene::freeBoots = 1;
  LevelScene::g_bringBoots[1] = LevelScene::g_bringBoots[2] = true;
  PropSystem* props = PropSystem::getInstance();
  props->outTool2 = props->outTool3 = 1;
  k->initFreeBoots();
  k->initBringTools();
  EXPECT_EQ(LevelScene::freeBoots, 1) << "the free boosters wait for the next level";
  EXPECT_TRUE(LevelScene::g_bringBoots[1]);
  EXPECT_EQ(props->outTool2, 1) << "a booster that found no tiles is not used up";
  EXPECT_TRUE(logged("pre-level booster 2 waits for the next level"));
  EXPECT_FALSE(LevelScene::g_bringBoots[2]) << "the colour ball needs one tile and finds it";
  EXPECT_EQ(props->outTool3, 0);
  play(0.3);
  EXPECT_EQ(k->pieces[cellAt(0, 1)]->special, 0);
  play(0.1);
  EXPECT_EQ(k->pieces[cellAt(0, 1)]->special, 4);
}

TEST_F(StartBonus, APickedTileTakenBeforeItsChangeIsLeftAlone) {
  ASSERT_NE(board(), nullptr);
  LevelScene::freeBoots = 1;
  k->initFreeBoots();
  BaseBox* taken = nullptr;
  for (BaseBox* tile : k->pieces) {
    if (tile != nullptr && tile->reserved) taken = tile;
  }
  ASSERT_NE(taken, nullptr);
  // A cascade clears it and a new tile falls into its cell.
  engine::RefPtr<BaseBox> gone(taken);
  const int c = taken->column;
  const int r = taken->row;
  taken->removeFromParent();
  BaseBox* fresh = BaseBox::create(5, c, r);
  ASSERT_NE(fresh, nullptr);
  k->pieces[cellAt(c, r)] = fresh;
  fresh->setPosition(k->getPoint(c, r));
  k->tileLayer->addChild(fresh, 5);
  play(0.7);
  EXPECT_EQ(gone->special, 0);
  EXPECT_EQ(fresh->special, 0);
  EXPECT_EQ(specials().size(), 1u) << "the other pick still changed";
}

}  // namespace
