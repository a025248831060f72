// The outcome's rules on plain values: the decision table, the end bonus's candidates, picks and moves count,
// the detonation wave's picks, the fruit throw's draws, and the daily task's limits, steps, bar and count.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScriptedDraws.h"
#include "TextBoard.h"
#include "app/SdkTypes.h"
#include "level/OutcomeRules.h"
#include "popups/meta/TaskModel.h"

namespace flow {
namespace {

using board::CellRef;

using testsupport::ScriptedDraws;

std::string cells(const std::vector<CellRef>& list) {
  std::string out;
  for (const CellRef& c : list) out += "(" + std::to_string(c.column) + "," + std::to_string(c.row) + ")";
  return out;
}

TEST(OutcomeDecision, Table) {
  // A targets level with two targets, both met, moves left and the end bonus not started.
  DecisionInput won;
  won.levelMode = 1;
  won.activeTargets = 2;
  won.remainingTargets = {0, -3, 0, 0};
  won.movesLeft = 5;
  // A versus level with a goal of 20 cells, neither side there.
  DecisionInput versus;
  versus.levelMode = 2;
  versus.goal = 20;
  versus.playerCells = 12;
  versus.computerCells = 15;
  versus.movesLeft = 4;
  struct Case {
    const char* what;
    DecisionInput base;
    std::function<void(DecisionInput&)> change;
    Decision expected;
  };
  const Case cases[] = {
      {"targets met, moves left", won, [](DecisionInput&) {}, Decision::LevelComplete},
      {"won on the last move", won, [](DecisionInput& in) { in.movesLeft = 0; }, Decision::LevelComplete},
      {"a later pass converts the moves an earlier one left", won, [](DecisionInput& in) { in.bonusStarted = true; },
       Decision::ConvertMoves},
      {"detonation phase with a special left", won,
       [](DecisionInput& in) {
         in.movesLeft = -1;
         in.specialLeft = true;
       },
       Decision::Detonate},
      {"detonation phase, none left", won, [](DecisionInput& in) { in.movesLeft = -1; }, Decision::FinalWin},
      {"a final win stays final, even with a target open", won,
       [](DecisionInput& in) {
         in.levelEnded = true;
         in.remainingTargets[0] = 4;
         in.movesLeft = 0;
       },
       Decision::Decided},
      {"open target, one move", won,
       [](DecisionInput& in) {
         in.remainingTargets[1] = 1;
         in.movesLeft = 1;
       },
       Decision::Playing},
      {"open target, no move", won,
       [](DecisionInput& in) {
         in.remainingTargets[1] = 1;
         in.movesLeft = 0;
       },
       Decision::Lost},
      {"no targets: won at once", won,
       [](DecisionInput& in) {
         in.activeTargets = 0;
         in.remainingTargets = {7, 7, 7, 7};
       },
       Decision::LevelComplete},
      {"only the active targets count", won, [](DecisionInput& in) { in.remainingTargets[2] = 9; },
       Decision::LevelComplete},
      {"a target count beyond four reads four", won,
       [](DecisionInput& in) {
         in.activeTargets = 9;
         in.remainingTargets[3] = 1;
       },
       Decision::Playing},
      {"versus: neither side there", versus, [](DecisionInput&) {}, Decision::Playing},
      {"versus: moves play no part", versus, [](DecisionInput& in) { in.movesLeft = 0; }, Decision::Playing},
      {"versus: the player reaches the goal", versus, [](DecisionInput& in) { in.playerCells = 20; },
       Decision::VersusWin},
      {"versus: both reach it, the player wins", versus,
       [](DecisionInput& in) {
         in.playerCells = 21;
         in.computerCells = 25;
       },
       Decision::VersusWin},
      {"versus: the computer reaches it, with moves left", versus, [](DecisionInput& in) { in.computerCells = 20; },
       Decision::Lost},
      {"versus: targets play no part", versus,
       [](DecisionInput& in) {
         in.activeTargets = 1;
         in.remainingTargets[0] = 3;
       },
       Decision::Playing},
  };
  for (const Case& c : cases) {
    DecisionInput in = c.base;
    c.change(in);
    EXPECT_EQ(decide(in), c.expected) << c.what;
  }
}

TEST(OutcomeEndBonus, CandidatesArePlainUnmarkedFreeColours) {
  // Row 1: a colour, a row clearer, a sugar box, a levelled tile, a caged colour. Row 0: a colour under a bubble,
  // an empty cell, a colour an effect is on its way to, a colour marked for clearing, a colour ball.
  board::Board b = testsupport::textBoard(
      ".1 .2r .B .L.1 .5.......1\n"
      ".4 .- .7 .3 .@o\n");
  b.at(0, 0).hasBubble = true;
  b.at(2, 0).tile.reserved = true;
  b.at(3, 0).clearMark = board::mark::kClear;
  EXPECT_EQ(cells(endBonusCandidates(b)), "(0,0)(0,1)(4,1)");
  b.at(0, 0).clearMark = board::mark::kArmedStays;
  EXPECT_EQ(cells(endBonusCandidates(b)), "(0,0)(0,1)(4,1)") << "a code below 1 does not matter";
}

TEST(OutcomeEndBonus, PicksDrawKindThenCellAndRunOut) {
  const std::vector<CellRef> three = {{0, 0}, {1, 0}, {2, 0}};
  struct Case {
    const char* what;
    std::vector<int> draws;
    int moves;
    std::string cells;
    std::vector<int> specials;
    int taken;
  };
  const Case cases[] = {
      {"two moves", {0, 1, 4, 7}, 2, "(1,0)(2,0)", {1, 2}, 4},
      {"a bomb from r1 % 3 == 2, the last candidate", {5, 2}, 1, "(2,0)", {3}, 2},
      {"more moves than tiles: r1 is drawn before the stop", {0, 0, 1, 0, 2, 0, 9}, 5, "(0,0)(1,0)(2,0)", {1, 2, 3}, 7},
      {"no move", {}, 0, "", {}, 0},
  };
  for (const Case& c : cases) {
    ScriptedDraws draws(c.draws);
    const std::vector<BonusPick> picks = endBonusPicks(three, c.moves, std::ref(draws));
    std::vector<CellRef> got;
    std::vector<int> specials;
    for (const BonusPick& p : picks) {
      got.push_back(p.cell);
      specials.push_back(p.special);
    }
    EXPECT_EQ(cells(got), c.cells) << c.what;
    EXPECT_EQ(specials, c.specials) << c.what;
    EXPECT_EQ(draws.calls, c.taken) << c.what;
  }
  EXPECT_TRUE(endBonusPicks({}, 4, ScriptedDraws()).empty());
}

TEST(OutcomeEndBonus, MovesAfterAPassAndTheWaveDelay) {
  struct Case {
    int left, atStart;
    bool specialLeft;
    int expected;
  };
  const Case cases[] = {
      {0, 10, true, -1},  // every move converted: the detonation phase
      {0, 0, false, -1},  // won on the last move
      {4, 10, true, 4},   // fewer tiles than moves: the rest stays for the next pass
      {4, 10, false, 4},  // the same without specials
      {6, 6, true, 6},    // none converted, but a wave may free tiles
      {6, 6, false, -1},  // none converted and nothing to detonate: given up
  };
  for (const Case& c : cases) {
    EXPECT_EQ(movesAfterPass(c.left, c.atStart, c.specialLeft), c.expected)
        << c.left << " of " << c.atStart << (c.specialLeft ? " with" : " without") << " specials";
  }
  EXPECT_FLOAT_EQ(waveDelay(10), 2.5f);
  EXPECT_FLOAT_EQ(waveDelay(0), 1.0f);
}

TEST(OutcomeEndBonus, WavesFireThreeTopRowFirstLeftToRight) {
  // Five specials: one in the top row, two in the middle row, two in the bottom row.
  const board::Board b = testsupport::textBoard(
      ".1 .2 .3c\n"
      ".4b .5 .6r\n"
      ".@o .1 .2a\n");
  EXPECT_EQ(cells(detonationPicks(b)), "(2,2)(0,1)(2,1)");
  board::Board next = b;
  for (const CellRef& c : detonationPicks(b)) next.at(c).tile.special = board::special::kNone;
  EXPECT_EQ(cells(detonationPicks(next)), "(0,0)(2,0)");
  for (const CellRef& c : detonationPicks(next)) next.at(c).tile.special = board::special::kNone;
  EXPECT_TRUE(detonationPicks(next).empty());
}

TEST(OutcomeEndBonus, InterstitialOfTheLevelComplete) {
  EXPECT_EQ(levelCompleteInterstitial(true, 3), interCarnivalComplete);
  EXPECT_EQ(levelCompleteInterstitial(false, 8), interLevelComplete);
  EXPECT_EQ(levelCompleteInterstitial(false, 7), -1);
}

TEST(OutcomeFruitThrow, SixDrawsAPictureInTheirOrder) {
  // Picture 0 takes s, d, h, p, x1, x2; picture 1 the next six, ...
  std::vector<int> values = {9, 13, 1234, 17, 1405, 900};
  for (int n = 1; n < kFruitCount; ++n) values.insert(values.end(), {0, n % 10, 0, n, 0, 0});
  for (const ThrowLook& look : {kLevelCompleteThrow, kVersusWinThrow}) {
    ScriptedDraws draws(values);
    const std::vector<FruitThrow> throws = fruitThrows(look, std::ref(draws));
    EXPECT_EQ(draws.calls, 6 * kFruitCount);
    ASSERT_EQ(throws.size(), static_cast<std::size_t>(kFruitCount));
    const FruitThrow& first = throws[0];
    EXPECT_EQ(first.picture, "box/task_11.png");  // 17 % 10
    EXPECT_FLOAT_EQ(first.scale, 1.12f);          // 1 + 9 % 8 x 0.12
    EXPECT_FLOAT_EQ(first.delay, 0.45f);          // 13 % 10 x 0.15
    EXPECT_FLOAT_EQ(first.height, 534.0f);        // 1234 % 600 + 500
    EXPECT_FLOAT_EQ(first.startX, 5.0f);          // 1405 % 700
    EXPECT_FLOAT_EQ(first.endX, static_cast<float>(900 % look.span - 100));
    EXPECT_EQ(throws[6].picture, "box/box101.png");
    EXPECT_EQ(throws[9].picture, "box/obstacle_23.png");
    EXPECT_EQ(throws[10].picture, "box/box1.png");
    EXPECT_FLOAT_EQ(throwWait(throws), 9 * 0.15f + 1.0f) << "the longest delay is picture 9's";
  }
  EXPECT_FLOAT_EQ(fruitThrows(kVersusWinThrow, ScriptedDraws())[0].endX, -100.0f);
  EXPECT_FLOAT_EQ(fruitThrows(kVersusWinThrow, [] { return -1; })[0].scale, 1.0f) << "a negative draw reads 0";
}

TEST(OutcomeTaskProgress, CountStepsClimbBy100Then10Then1) {
  std::vector<int> steps250 = {100, 200, 210, 220, 230, 240};
  for (int v = 241; v <= 250; ++v) steps250.push_back(v);
  EXPECT_EQ(taskCountSteps(250), steps250);
  EXPECT_EQ(taskCountSteps(101), (std::vector<int>{100, 101}));
  EXPECT_EQ(taskCountSteps(100),
            (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100}));
  EXPECT_EQ(taskCountSteps(11), (std::vector<int>{10, 11}));
  EXPECT_EQ(taskCountSteps(3), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(taskCountSteps(0).empty());
}

TEST(OutcomeTaskProgress, WhenItIsDueAndTheKeys) {
  struct Case {
    int level, task;
    bool spawns;
    int collected;
    bool due;
  };
  const Case cases[] = {
      {6, 1, true, 1, true},   {5, 1, true, 1, false},   {40, 8, true, 30, true}, {40, 9, true, 30, false},
      {40, 0, true, 3, false}, {40, 2, false, 3, false}, {40, 2, true, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(taskProgressDue(c.level, c.task, c.spawns, c.collected), c.due)
        << "level " << c.level << " task " << c.task << " collected " << c.collected;
  }
  // The bar and its text are the task model's (task_model_test.cpp).
  EXPECT_EQ(tasks::progressKey(3), "task_3_target");
  EXPECT_EQ(tasks::shownKey(3), "old_task_3_target");
}

}  // namespace
}  // namespace flow
