// The turn on the controller, played on boards given as text and on the virtual clock: touches and the swap,
// the swap back, a whole move through its clear pass, refill and end, specials made by a swap, combinations,
// boosters, the versus computer, and the faults the turn must not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "app/PropSystem.h"
#include "board/BaseBox.h"
#include "board/BoardText.h"
#include "board/SwapSearch.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/kvstore.h"

namespace {

using boardtest::BoardFixture;
using Phase = engine::EventDispatcher::TouchPhase;

// A board with no match anywhere and none after any swap of plain neighbours.
const char* const kQuiet =
    ".1 .2 .3 .4\n"
    ".3 .4 .1 .2\n"
    ".1 .2 .3 .4\n"
    ".3 .4 .1 .2\n";

class Turn : public BoardFixture {
 protected:
  GameKernel* board(const std::string& text) {
    k = openText(text);
    // An open target that these moves cannot meet: the tests play the turn, not the level's outcome.
    if (k != nullptr) k->targetPanel.remainingTargets[0] = 1000;
    if (k != nullptr) k->inputEnabled = true;
    return k;
  }
  engine::Vec2 at(int c, int r) const { return cellCentre(*k, c, r); }
  static void touch(Phase phase, int id, const engine::Vec2& p) {
    engine::Director::instance().eventDispatcher().dispatchTouch(phase, id, p);
  }
  // A finger's drag from the centre of (c, r) by (dx, dy) points, in one move.
  void drag(int c, int r, float dx, float dy, int id = 0) {
    const engine::Vec2 start = at(c, r);
    touch(Phase::Began, id, start);
    touch(Phase::Moved, id, start + engine::Vec2(dx, dy));
    touch(Phase::Ended, id, start + engine::Vec2(dx, dy));
  }
  // Swaps (c, r) with its neighbour by a drag of 30 points.
  void swap(int c, int r, int dc, int dr) {
    drag(c, r, 30.0f * static_cast<float>(dc), 30.0f * static_cast<float>(dr));
  }
  int typeAt(int c, int r) const {
    const BaseBox* t = k->pieces[cellAt(c, r)];
    return t != nullptr ? t->type : 0;
  }
  int specialAt(int c, int r) const {
    const BaseBox* t = k->pieces[cellAt(c, r)];
    return t != nullptr ? t->special : -9;
  }
  bool waitForInput(double limit = 30) {
    return playUntil([this] { return k->inputEnabled; }, limit);
  }

  GameKernel* k = nullptr;
};

TEST_F(Turn, DragThresholdsAndDirections) {
  struct Case {
    float dx, dy;
    bool swaps;
    int column, row;  // the neighbour picked
  };
  const Case cases[] = {
      {5, 0, false, 2, 1}, {6, 0, true, 2, 1},   {-6, 0, true, 0, 1}, {0, 6, true, 1, 2},    {0, -6, true, 1, 0},
      {6, 6, true, 1, 2},  {-6, -6, true, 1, 0}, {4, 5, false, 1, 2}, {3, 3, false, -1, -1}, {6, 2, true, 2, 1},
  };
  for (const Case& c : cases) {
    ASSERT_NE(board(kQuiet), nullptr);
    const engine::Vec2 start = at(1, 1);
    touch(Phase::Began, 0, start);
    touch(Phase::Moved, 0, start + engine::Vec2(c.dx, c.dy));
    EXPECT_EQ(!k->inputEnabled, c.swaps) << c.dx << "," << c.dy;
    EXPECT_EQ(k->touch.targetCell.first, static_cast<float>(c.column)) << c.dx << "," << c.dy;
    EXPECT_EQ(k->touch.targetCell.second, static_cast<float>(c.row)) << c.dx << "," << c.dy;
    touch(Phase::Ended, 0, start);
    k->removeFromParent();
  }
}

TEST_F(Turn, RefusedNeighboursAndHeldTiles) {
  ASSERT_NE(board(".1 .2 .3\n.3 .1 .2\n.2 .- .1.......1\n"), nullptr);
  // Towards the edge, an empty cell and a caged neighbour: nothing, and the tile stays held.
  for (const engine::Vec2& d : {engine::Vec2(0, -30), engine::Vec2(30, 0)}) {
    const engine::Vec2 start = at(0, 0);
    touch(Phase::Began, 0, start);
    touch(Phase::Moved, 0, start + d);
    EXPECT_TRUE(k->inputEnabled);
    EXPECT_TRUE(k->touch.tileHeld);
    touch(Phase::Ended, 0, start);
  }
  drag(2, 1, 0, -30);  // onto the caged tile
  EXPECT_TRUE(k->inputEnabled);
  touch(Phase::Began, 0, at(2, 0));  // a caged tile cannot be held
  EXPECT_EQ(k->touch.heldCell.first, -1.0f);
  touch(Phase::Moved, 0, at(2, 0) + engine::Vec2(0, 30));
  EXPECT_TRUE(k->inputEnabled);
}

TEST_F(Turn, SwapWithoutMatchGoesBackAndUsesNoMove) {
  ASSERT_NE(board(kQuiet), nullptr);
  const int moves = k->movesLeft;
  swap(1, 1, 1, 0);
  EXPECT_FALSE(k->inputEnabled);
  EXPECT_EQ(typeAt(2, 1), 2) << "the grid exchange happens at once";
  play(0.2);
  EXPECT_EQ(typeAt(1, 1), 2) << "the exchange is undone when the swap resolves";
  EXPECT_FALSE(k->inputEnabled) << "input waits for the swap back";
  play(0.21);
  EXPECT_TRUE(k->inputEnabled);
  EXPECT_EQ(k->movesLeft, moves);
  EXPECT_TRUE(k->isScheduled("showTip"));
  EXPECT_EQ(k->pieces[cellAt(1, 1)]->getPosition(), k->getPoint(1, 1));
}

TEST_F(Turn, OneMoveEndToEndOnTheClock) {
  // Swapping (2, 1) down makes 1 1 1 in row 0; nothing above can match again.
  ASSERT_NE(board(".2 .3 .4 .5\n.3 .4 .1 .2\n.1 .1 .3 .4\n"), nullptr);
  const int moves = k->movesLeft;
  const int score = k->score;
  swap(2, 1, 0, -1);
  play(0.19);
  EXPECT_EQ(k->movesLeft, moves);
  play(0.02);
  EXPECT_EQ(k->movesLeft, moves - 1) << "the move is used when the swap resolves";
  EXPECT_EQ(k->score, score + 60) << "three tiles at cascade factor 1";
  for (int c = 0; c < 3; ++c) EXPECT_EQ(k->pieces[cellAt(c, 0)], nullptr) << "the clear pass runs at once";
  EXPECT_TRUE(logged("delay_time : 0.2"));
  play(0.18);
  EXPECT_FALSE(logged("max_time")) << "the refill waits 0.2 s";
  play(0.03);
  EXPECT_TRUE(logged("max_time"));
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 3; ++r) EXPECT_NE(k->pieces[cellAt(c, r)], nullptr) << c << "," << r;
  }
  EXPECT_FALSE(k->inputEnabled) << "input waits for the end of the move";
  ASSERT_TRUE(waitForInput(5));
  EXPECT_TRUE(k->isScheduled("showTip"));
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(k->clearMark[cellAt(c, r)], 1);
      EXPECT_EQ(k->hitMark[cellAt(c, r)], 1);
      const BaseBox* t = k->pieces[cellAt(c, r)];
      EXPECT_EQ(t->column, c);
      EXPECT_EQ(t->row, r);
    }
  }
}

TEST_F(Turn, TilesThatFallIntoALineCascade) {
  // The swap clears row 0 of columns 0..2; they fall one cell and row 1 becomes 5 5 5 with column 3.
  ASSERT_NE(board(".2 .3 .4 .8\n.7 .5 .5 .4\n.3 .2 .1 .5\n.1 .1 .6 .7\n"), nullptr);
  swap(2, 1, 0, -1);
  play(0.21);
  EXPECT_EQ(k->score, 60);
  EXPECT_EQ(k->comboCount, 0);
  ASSERT_TRUE(playUntil([this] { return k->comboCount >= 1; }, 3)) << "the refill's end finds the cascade";
  EXPECT_GE(k->score, 120) << "the first cascade still scores at factor 1";
  ASSERT_TRUE(waitForInput());
  EXPECT_EQ(k->comboCount, 0) << "the praise ends the move's count";
}

TEST_F(Turn, ABombBlastsTwice) {
  ASSERT_NE(board(".2 .3 .4 .5\n.3 .4 .1 .2\n.1b .1 .6 .4\n"), nullptr);
  BaseBox* bomb = k->pieces[cellAt(0, 0)];
  swap(2, 1, 0, -1);
  play(0.21);
  EXPECT_EQ(k->pieces[cellAt(0, 0)], bomb) << "the first blast leaves the bomb on the board";
  EXPECT_TRUE(bomb->armed);
  EXPECT_EQ(k->clearMark[cellAt(0, 0)], 0);
  ASSERT_TRUE(waitForInput());
  int blasts = 0;
  for (const std::string& line : logLines()) blasts += line.rfind("run_time : 0.2", 0) == 0 ? 1 : 0;
  EXPECT_GE(blasts, 2) << "the next scan clears the armed bomb, which blasts again";
  for (int c = 0; c < k->cols; ++c) {
    for (int r = 0; r < k->rows; ++r) {
      const BaseBox* t = k->pieces[cellAt(c, r)];
      EXPECT_FALSE(t != nullptr && t->armed) << "no armed bomb is left";
    }
  }
}

TEST_F(Turn, SwapPutsTheSpecialOnTheSwappedCell) {
  struct Case {
    const char* board;
    int c, r, dc, dr;  // the swap
    int column, row;   // where the special appears: the cell the matching tile moved into
    int special;
  };
  const Case cases[] = {
      {".5 .6 .1 .7 .8\n.1 .1 .2 .1 .3\n", 2, 1, 0, -1, 2, 0, 2},         // 4 across: column clearer
      {".5 .6 .1 .7 .8\n.1 .1 .2 .1 .3\n", 2, 0, 0, 1, 2, 0, 2},          // the other tile of the swap matches
      {".1 .1 .5 .1 .1\n.6 .7 .1 .8 .6\n", 2, 0, 0, 1, 2, 1, 4},          // 5 across: colour ball
      {".6 .7 .1 .8\n.7 .8 .1 .6\n.1 .1 .5 .1\n", 3, 0, -1, 0, 2, 0, 3},  // 3 across and 3 up: bomb
      {".2 .3 .4\n.5 .1 .6\n.1 .2 .1\n", 1, 1, 0, -1, 1, 0, -9},          // 3 across: cleared, nothing made
  };
  for (const Case& c : cases) {
    ASSERT_NE(board(c.board), nullptr) << c.board;
    swap(c.c, c.r, c.dc, c.dr);
    play(0.21);
    EXPECT_EQ(specialAt(c.column, c.row), c.special) << c.board;
    k->removeFromParent();
  }
}

TEST_F(Turn, CombinationsScoreAndRunTimes) {
  struct Case {
    const char* board;  // the swap is always (0, 0) to the right
    int score;
    float runTime;  // < 0: the combination drives its passes
  };
  const Case cases[] = {
      {".2 .3 .4\n.1r .2c .5\n", 400, 0.2f},  {".2 .3 .4\n.1r .2b .5\n", 400, 0.2f},
      {".2 .3 .4\n.1b .2b .5\n", 400, 0.55f}, {".2 .3 .4\n.1b .@ .5\n", 0, -1.0f},
      {".2 .3 .4\n.1c .@ .5\n", 0, -1.0f},    {".2 .3 .4\n.@ .@ .5\n", 0, 1.6f},
      {".3 .4 .2\n.2 .@ .5\n", 200, 0},  // a plain tile dragged onto a ball scores 200
      {".3 .4 .2\n.@ .2 .5\n", 0, 0},    // the ball dragged onto the same tile scores nothing
  };
  for (const Case& c : cases) {
    ASSERT_NE(board(c.board), nullptr) << c.board;
    const int before = k->score;
    const int moves = k->movesLeft;
    swap(0, 0, 1, 0);
    play(0.21);
    EXPECT_EQ(k->movesLeft, moves - 1) << c.board;
    EXPECT_EQ(k->score - before, c.score) << c.board;
    if (c.runTime != 0) {
      EXPECT_FLOAT_EQ(k->superRunTime, c.runTime) << c.board;
    } else {
      EXPECT_GT(k->superRunTime, 1.2f) << "the colour effect's run time, " << c.board;
    }
    // A board this small is often left without a swap: its shuffles (up to five and the free ball) come first.
    ASSERT_TRUE(waitForInput(60)) << "every combination hands the turn back: " << c.board;
    k->removeFromParent();
  }
}

TEST_F(Turn, PlainSwapsWithLineClearersOrLevelledTilesAreNoCombination) {
  ASSERT_NE(board(".2 .3 .4\n.1r .5 .6\n.@ .L .7\n"), nullptr);
  swap(0, 1, 1, 0);  // a row clearer onto a plain tile, no match: back
  play(0.45);
  EXPECT_TRUE(k->inputEnabled);
  EXPECT_EQ(specialAt(0, 1), 1);
  swap(0, 0, 1, 0);  // a colour ball onto a levelled tile
  play(0.45);
  EXPECT_TRUE(k->inputEnabled);
  EXPECT_EQ(typeAt(1, 0), 10);
}

TEST_F(Turn, FiredColourBallWaitsForItsBeams) {
  // Two colours in a pattern with no match; the ball's colour then has many tiles.
  ASSERT_NE(board(".1 .1 .2 .1 .1\n.2 .2 .1 .2 .2\n.1 .@ .2 .1 .1\n"), nullptr);
  k->clearMark[cellAt(1, 0)] = 3;
  k->doClear(true);
  const auto found =
      std::find_if(logLines().begin(), logLines().end(), [](const std::string& l) { return l.find("run_time") == 0; });
  ASSERT_NE(found, logLines().end());
  const float runTime = std::stof(found->substr(found->find(':') + 1));
  // Colour 1 has 8 tiles, colour 2 has 6: the effect of either runs 1.3 s + 0.06 s a tile, past 1.5 s.
  EXPECT_TRUE(std::abs(runTime - (1.3f + 0.06f * 8)) < 1e-4f || std::abs(runTime - (1.3f + 0.06f * 6)) < 1e-4f)
      << runTime;
  // A tile taken off the board before its beam lands is not touched by it.
  BaseBox* gone = k->pieces[cellAt(4, 2)];
  gone->retain();
  k->pieces[cellAt(4, 2)] = nullptr;
  gone->removeFromParent();
  play(static_cast<double>(runTime) - 0.05);
  EXPECT_NE(gone->getLocalZOrder(), 21);
  gone->release();
  EXPECT_FALSE(logged("delay_time")) << "no refill while beams are landing";
  ASSERT_TRUE(waitForInput());
}

TEST_F(Turn, SquareCometLandsOnTheTileItChoseWhereverItMoved) {
  ASSERT_NE(board(".2 .3 .4\n.5 .6 .7\n.8 .1 .2\n"), nullptr);
  BaseBox* only = k->pieces[cellAt(1, 0)];  // the one tile of colour 1
  k->buildSquare(2, 2, 1);
  EXPECT_TRUE(only->reserved) << "random picks skip a tile a comet is on its way to";
  k->changeBoxWithBox(only, k->pieces[cellAt(1, 1)]);
  play(0.4);
  EXPECT_FALSE(only->reserved);
  EXPECT_EQ(k->pieces[cellAt(1, 1)], only);
  EXPECT_TRUE(only->special == 1 || only->special == 2);
  EXPECT_EQ(k->boardNode->getChildByName("fly_sp"), nullptr);
}

TEST_F(Turn, BoostersClearWhatTheySayAndNeverGoBelowZero) {
  struct Case {
    int slot;
    double at;  // seconds after the touch when the cells are empty
    std::vector<std::pair<int, int>> cleared;
  };
  const Case cases[] = {
      {0, 1.70, {{1, 1}}},
      {1, 1.05, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 0}, {1, 2}, {1, 3}}},
      {2, 0.75 + 1.2 + 0.06 * 4, {{1, 3}, {3, 2}, {1, 1}, {3, 0}}},
  };
  for (const Case& c : cases) {
    ASSERT_NE(board(kQuiet), nullptr);
    k->boosterCounts = {1, 1, 1};
    PropSystem* props = PropSystem::getInstance();
    // The inventory holds what the bar shows (a larger one would raise the bar's count again).
    props->tool0 = 0;
    props->tool1 = 1;
    props->tool2 = 1;
    ASSERT_TRUE(k->selectBooster(c.slot));
    const int moves = k->movesLeft;
    const engine::Vec2 p = at(1, 1);
    touch(Phase::Began, 0, p);
    touch(Phase::Ended, 0, p);
    EXPECT_FALSE(k->inputEnabled);
    play(0.05);  // the selection ends once the bar's overlay has faded (0.02 s)
    EXPECT_EQ(k->selectedBooster, -1);
    EXPECT_EQ(k->boosterCounts[static_cast<std::size_t>(c.slot)], 0);
    EXPECT_GE(props->tool0, 0) << "an empty slot stays at 0, not locked";
    play(c.at - 0.05);
    for (const auto& cell : c.cleared) {
      EXPECT_EQ(k->pieces[cellAt(cell.first, cell.second)], nullptr)
          << c.slot << ": " << cell.first << "," << cell.second;
    }
    ASSERT_TRUE(waitForInput()) << c.slot;
    EXPECT_EQ(k->movesLeft, moves) << "a booster uses no move";
    EXPECT_FALSE(k->selectBooster(c.slot)) << "none left";
    k->removeFromParent();
  }
}

TEST_F(Turn, BoosterTwoRefusesLevelledTilesAndASelectionEndsWithTheTouch) {
  ASSERT_NE(board(".1 .2 .L\n.3 .4 .1\n"), nullptr);
  k->boosterCounts = {1, 1, 1};
  ASSERT_TRUE(k->selectBooster(2));
  touch(Phase::Began, 0, at(2, 1));
  EXPECT_EQ(k->selectedBooster, 2) << "a levelled tile keeps the selection";
  EXPECT_TRUE(k->inputEnabled);
  touch(Phase::Ended, 0, at(2, 1));
  touch(Phase::Began, 0, at(1, 1) + engine::Vec2(0, 400));  // outside every tile
  touch(Phase::Ended, 0, at(1, 1) + engine::Vec2(0, 400));
  play(0.05);  // the selection ends once the bar's overlay has faded (0.02 s)
  EXPECT_EQ(k->selectedBooster, -1);
}

TEST_F(Turn, SecondFingerNeitherRedirectsNorEndsTheFirst) {
  ASSERT_NE(board(kQuiet), nullptr);
  const engine::Vec2 first = at(1, 1);
  touch(Phase::Began, 0, first);
  touch(Phase::Began, 1, at(2, 2));
  touch(Phase::Moved, 1, at(2, 2) + engine::Vec2(0, -30));
  touch(Phase::Ended, 1, at(2, 2) + engine::Vec2(0, -30));
  EXPECT_TRUE(k->inputEnabled);
  EXPECT_TRUE(k->touch.tileHeld);
  touch(Phase::Moved, 0, first + engine::Vec2(30, 0));
  EXPECT_FALSE(k->inputEnabled) << "the first finger's drag still swaps";
  EXPECT_EQ(k->touch.targetCell.first, 2.0f);
  EXPECT_EQ(k->touch.targetCell.second, 1.0f);
}

TEST_F(Turn, RefusedTutorialSwapSoundsOncePerNeighbour) {
  ASSERT_NE(board(kQuiet), nullptr);
  k->tutorialPending = true;
  engine::AudioEngine::clearCalls();
  const engine::Vec2 start = at(1, 1);
  touch(Phase::Began, 0, start);
  for (int i = 1; i <= 5; ++i) touch(Phase::Moved, 0, start + engine::Vec2(10.0f * static_cast<float>(i), 0));
  EXPECT_EQ(played("music/swap.mp3"), 1);
  touch(Phase::Moved, 0, start + engine::Vec2(0, 40));  // another neighbour is tried
  EXPECT_EQ(played("music/swap.mp3"), 2);
  EXPECT_TRUE(k->inputEnabled);
  EXPECT_TRUE(k->isScheduled("showTip"));
  EXPECT_EQ(typeAt(1, 1), 2) << "the tiles stay in place";
}

TEST_F(Turn, MarksAreResetBeforeTheRefill) {
  // A hit mark on a plain tile, which nothing on its cell takes, stays through the pass.
  ASSERT_NE(board(".2 .3 .4 .5\n.3 .4 .1 .2\n.1 .1 .3 .4\n"), nullptr);
  k->hitMark[cellAt(3, 2)] = 3;
  swap(2, 1, 0, -1);
  play(0.21);
  EXPECT_EQ(k->hitMark[cellAt(3, 2)], 3);
  play(0.2);
  EXPECT_EQ(k->hitMark[cellAt(3, 2)], 1);
}

TEST_F(Turn, HintShowsAfterSixIdleSeconds) {
  ASSERT_NE(board(".2 .3 .4 .5\n.3 .4 .1 .2\n.1 .1 .3 .4\n"), nullptr);
  k->startHintTimer();
  play(5.9);
  EXPECT_EQ(k->pieces[cellAt(2, 1)]->getNumberOfRunningActions(), 0u);
  play(0.2);
  EXPECT_GT(k->pieces[cellAt(2, 1)]->getNumberOfRunningActions(), 0u) << "the hinted tile nudges";
  k->inputEnabled = false;
  play(6.1);
  // No hint while input is off: the tiles are at rest again.
  EXPECT_EQ(k->pieces[cellAt(2, 0)]->getNumberOfRunningActions(), 0u);
}

TEST_F(Turn, LandingJitterIsAFraction) {
  ASSERT_NE(board(kQuiet), nullptr);
  BaseBox* tile = k->pieces[cellAt(0, 0)];
  std::srand(11);
  int draw = std::rand() % 10;
  for (unsigned seed = 12; draw == 0; ++seed) {
    std::srand(seed);
    draw = std::rand() % 10;
    std::srand(seed);
  }
  if (draw != 0) std::srand(11);
  tile->steps = {{0.0f, -1.0f}};
  tile->setPosition(k->getPoint(0, 1));
  tile->move();
  play(0.12 + 0.15 + 1e-3);
  EXPECT_NEAR(tile->getScaleX(), 1.25f + static_cast<float>(draw) / 100.0f, 0.02f);
}

class VersusTurn : public Turn {
 protected:
  void SetUp() override {
    Turn::SetUp();
    boardtest::RecordText versus;
    versus.mode = "2";
    versus.conditionNumber = "1";
    versus.condition = "1:10";
    setRecord(990, versus);
  }
};

TEST_F(VersusTurn, TheComputerMovesAndHandsTheTurnBack) {
  ASSERT_NE(board(".2 .3 .4 .5\n.3 .4 .1 .2\n.1 .1 .3 .4\n"), nullptr);
  ASSERT_TRUE(k->versus);
  const int moves = k->movesLeft;
  swap(2, 1, 0, -1);
  play(0.5);
  ASSERT_TRUE(playUntil([this] { return k->computerTurn; }, 5));
  ASSERT_TRUE(
      playUntil([this, moves] { return k->movesLeft == moves - 2 || (k->inputEnabled && !k->computerTurn); }, 10));
  ASSERT_TRUE(waitForInput());
  EXPECT_FALSE(k->computerTurn);
  EXPECT_GT(k->pk2Cells, 0) << "the player's cleared cells are repainted for the player";
}

TEST_F(VersusTurn, AComputerWithNoSwapGivesTheTurnBack) {
  ASSERT_NE(board(kQuiet), nullptr);
  k->inputEnabled = false;
  k->computerTurn = true;
  k->doAI(1);
  ASSERT_TRUE(waitForInput(5));
  EXPECT_FALSE(k->computerTurn);
  k->inputEnabled = false;
  k->tutorialPending = true;
  k->computerTurn = true;
  k->doAI(1);
  ASSERT_TRUE(waitForInput(5)) << "a pending tutorial does not leave the computer's turn hanging";
  EXPECT_FALSE(k->computerTurn);
}

TEST_F(VersusTurn, AMoveThatMakesAColourBallKeepsTheTurnOnce) {
  ASSERT_NE(board(".6 .7 .8 .6 .7\n.1 .1 .5 .1 .1\n.6 .7 .1 .8 .6\n"), nullptr);
  swap(2, 0, 0, 1);
  ASSERT_TRUE(waitForInput());
  EXPECT_FALSE(k->computerTurn) << "the ball's maker moves again";
  EXPECT_FALSE(k->moveFlags.ballMade) << "and only once";
}

TEST(TurnDeterminism, SameSeedSameBoardsAfterEveryMove) {
  auto playLevel = [](std::vector<std::string>& boards) {
    boardtest::BoardWorld world;
    const char* generated = std::getenv("TOLVANE_GENERATED_ASSETS");
    ASSERT_TRUE(world.start(generated != nullptr ? generated : ""));
    world.useSampleTable();
    engine::KeyValueStore::instance().setBool("grade_1", true);  // the level's lesson is done: the hint's swaps play
    GameKernel* k = world.open(1);
    ASSERT_NE(k, nullptr);
    k->targetPanel.remainingTargets.fill(1000);  // open targets: the test plays moves, not the outcome
    for (int move = 0; move < 8; ++move) {
      if (!boardtest::BoardWorld::playUntil([k] { return k->inputEnabled; }, 120)) break;
      if (!boardtest::BoardWorld::playHintSwap(*k)) break;
      boardtest::BoardWorld::playUntil([k] { return k->inputEnabled; }, 60);
      boards.push_back(k->boardText() + " score " + std::to_string(k->score));
    }
    world.finish();
  };
  std::vector<std::string> first;
  std::vector<std::string> second;
  playLevel(first);
  playLevel(second);
  ASSERT_GE(first.size(), 5u);
  EXPECT_EQ(first, second);
}

}  // namespace

namespace {

// Every tile stands in the slot of its own cell, at most once, and never in a cell that holds no tile.
std::string boardFaults(const GameKernel& k) {
  std::string faults;
  for (int c = 0; c < k.cols; ++c) {
    for (int r = 0; r < k.rows; ++r) {
      const BaseBox* t = k.pieces[cellAt(c, r)];
      if (t == nullptr) continue;
      if (t->column != c || t->row != r)
        faults += "tile of " + std::to_string(c) + "," + std::to_string(r) + " thinks it is elsewhere; ";
      if (k.cellKind[cellAt(c, r)] < 0)
        faults += "tile in a closed cell " + std::to_string(c) + "," + std::to_string(r) + "; ";
      if (t->getParent() == nullptr)
        faults += "tile off the layer at " + std::to_string(c) + "," + std::to_string(r) + "; ";
    }
  }
  return faults;
}

}  // namespace

TEST(SampleLevelsPlay, MovesEndAndTheBoardStaysWhole) {
  boardtest::BoardWorld world;
  const char* generated = std::getenv("TOLVANE_GENERATED_ASSETS");
  ASSERT_TRUE(world.start(generated != nullptr ? generated : ""));
  world.useSampleTable();
  // The boosters are unlocked, so that the booster lessons' levels start without their unlock, and the lessons of
  // the levels played are done, so that no lesson limits the hint's swap.
  for (const char* key : {"grade_tool_0", "grade_tool_1", "grade_tool_2", "grade_1", "grade_2", "grade_3", "grade_4",
                          "grade_5", "grade_13", "grade_17", "grade_21", "grade_31", "grade_51"}) {
    engine::KeyValueStore::instance().setBool(key, true);
  }
  int moves = 0;
  for (int level = 1; level <= 1750; level += level < 60 ? 1 : 97) {
    GameKernel* k = world.open(level);
    ASSERT_NE(k, nullptr) << level;
    k->targetPanel.remainingTargets.fill(1000);  // open targets: the test plays moves, not the outcome
    for (int move = 0; move < 5; ++move) {
      const auto decided = [k] { return k->outcome != GameKernel::Outcome::None; };
      ASSERT_TRUE(boardtest::BoardWorld::playUntil([k, decided] { return k->inputEnabled || decided(); }, 120))
          << "level " << level << " move " << move << " never handed the turn back\n"
          << k->boardText();
      if (decided()) break;  // a versus level may be won or lost within these moves
      board::Swap s;
      if (!boardtest::BoardWorld::playHintSwap(*k, &s)) break;
      EXPECT_FALSE(k->inputEnabled) << "level " << level << ": the hint's swap was not taken: " << s.a.column << "," << s.a.row << " -> " << s.b.column << "," << s.b.row << "\n" << k->boardText() << [&] {
        std::string d;
        for (board::CellRef c : {s.a, s.b}) {
          const BaseBox* t = k->pieces[cellAt(c.column, c.row)];
          engine::Vec2 p = t->getPosition(), q = k->getPoint(c.column, c.row);
          d += std::to_string(p.x) + "," + std::to_string(p.y) + " vs " + std::to_string(q.x) + "," + std::to_string(q.y) + " scale " + std::to_string(t->getScale()) + " actions " + std::to_string(t->getNumberOfRunningActions()) + "\n";
        }
        d += "finger " + std::to_string(k->touch.fingerId);
        return d;
      }();
      ++moves;
      EXPECT_EQ(boardFaults(*k), "") << "level " << level << " move " << move;
    }
    ASSERT_TRUE(boardtest::BoardWorld::playUntil(
        [k] { return k->inputEnabled || k->outcome != GameKernel::Outcome::None; }, 120))
        << level;
    EXPECT_EQ(boardFaults(*k), "") << "level " << level;
    k->removeFromParent();
  }
  EXPECT_GT(moves, 250);
  world.finish();
}
