// The win and loss decision after every settled move. The decision itself is a rule over the level's values
// (level/OutcomeRules.h); this file plays it: the versus win, the level complete and the later passes of its end
// bonus, a further detonation wave, the final win with its hand-off to the win presentation, or the loss step
// with its hand-off to the offers. Every decision that ends the level leaves input off.
#include "app/SDKUtil.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "engine/log.h"
#include "level/OutcomeRules.h"

namespace {

// Seconds from the final win to the win presentation, without and with the task progress.
constexpr float kWinHandOff = 1.0f;
constexpr float kWinHandOffAfterTask = 4.0f;
// Seconds from the loss to its offers.
constexpr float kLossHandOff = 0.5f;

}  // namespace

bool GameKernel::checkGame() {
  flow::DecisionInput in;
  in.levelEnded = levelEnded;
  in.levelMode = levelMode;
  in.activeTargets = activeTargetCount();
  in.remainingTargets = targetPanel.remainingTargets;
  in.movesLeft = movesLeft;
  in.goal = goal;
  in.playerCells = pk2Cells;
  in.computerCells = pk1Cells;
  in.bonusStarted = endBonus.started;
  in.specialLeft = hasSpecial();
  const flow::Decision decision = flow::decide(in);
  if (decision == flow::Decision::Playing) return false;
  if (decision == flow::Decision::Decided) return true;
  // Every decision from here on ends the level, or goes on ending it.
  inputEnabled = false;
  if (decision != flow::Decision::Lost) outcome = Outcome::Won;
  switch (decision) {
    case flow::Decision::Decided:
    case flow::Decision::Playing:
      break;
    case flow::Decision::VersusWin:
      pkShowWin();
      break;
    case flow::Decision::LevelComplete:
      levelComplete();
      break;
    case flow::Decision::ConvertMoves:
      zestrelTime();
      break;
    case flow::Decision::Detonate:
      doZestrel();
      break;
    case flow::Decision::FinalWin:
      finishWin();
      break;
    case flow::Decision::Lost:
      loseLevel();
      break;
  }
  return true;
}

bool GameKernel::firstFail3Times() { return false; }

void GameKernel::finishWin() {
  levelEnded = true;
  const bool taskShown = playTaskProgress();
  kernelplay::after(this, taskShown ? kWinHandOffAfterTask : kWinHandOff, [this] {
    if (engine::Node* panel = getChildByName("sp_task_target")) panel->setVisible(false);
    outcomeHandedOn = true;
    showWin();
  });
}

void GameKernel::loseLevel() {
  engine::log("----- you are Lose ! -------");
  outcome = Outcome::Lost;
  kernelplay::after(this, kLossHandOff, [this] { handOnLoss(); });
}

// Every loss reaches the offers the same way, a versus level's too, whether or not it has moves left: the
// offers that follow treat a lost level as out of moves.
void GameKernel::handOnLoss() {
  engine::log("GameKernel: level %d lost with %d moves left; the offers follow", level, movesLeft);
  outcomeHandedOn = true;
  hasVideo(SDKUtil::getInstance()->hasVideo() ? 1 : 0);
}
