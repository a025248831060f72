// The end of the move: the continuation of every refill decides what comes next — another cascade, the moving
// board's turn, the once-per-move board mechanics, the outcome test, the shuffle, the praise, the tutorial step
// and the hand-over of the turn, which switches input back on. The dye step ends its move through a shorter
// continuation.
#include "app/AudioUtils.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"

void GameKernel::flipTurn() {
  if (moveFlags.ballMade) {
    moveFlags.ballMade = false;
  } else {
    computerTurn = !computerTurn;
  }
}

void GameKernel::settleBoard() {
  if (markMatches()) {
    setBigObjCan();
    if (bonusMode && hasSpecial()) {
      doZestrel();
    } else {
      playClearSound(0.08f);
      doClear(true);
    }
    comboCount += 1;
    return;
  }
  if (movingBoard && moveFlags.moveBoardDue) {
    doCombo();
    AudioUtils::playSound("music/move_broad.mp3");
    kernelplay::after(this, 0.2f, [this] { moveBoard(); });
    moveFlags.moveBoardDue = false;
    return;
  }
  if (sprayPopcorn()) return;
  if (!moveFlags.sugarBgDone) {
    moveFlags.sugarBgDone = true;
    doSugarBg();
  }
  if (hasDye && !moveFlags.dyeDone) {
    moveFlags.dyeDone = true;
    doRanSe();
    return;
  }
  if (settleMechanicsAndOutcome(true)) return;
  showGrade();
  if (versus) {
    handTurnOver();
    return;
  }
  showToolTip();
  handBackInput();
  doCar();
}

void GameKernel::dyeContinuation() {
  if (markMatches()) {
    doClear(true);
    return;
  }
  if (settleMechanicsAndOutcome(false)) return;
  if (versus) {
    handTurnOver();
    return;
  }
  handBackInput();
}

bool GameKernel::settleMechanicsAndOutcome(bool withFirstFail) {
  if (!moveFlags.bubbleFloorDone) {
    moveFlags.bubbleFloorDone = true;
    doPPBg();
  }
  if (doBigObj()) return true;
  if (doNut()) return true;
  // Spreading disarms itself: the refills that later steps of the same move start come back here.
  if (hasSpreading && moveFlags.spreadArmed) {
    moveFlags.spreadArmed = false;
    extendObstacle();
  }
  if (checkGame()) return true;
  if (withFirstFail && firstFail3Times()) return true;
  if (!validateBox()) {
    exchangeBox();
    return true;
  }
  doCombo();
  flipTurn();
  return false;
}

void GameKernel::handBackInput() {
  startHintTimer();
  if (startInputOn) inputEnabled = true;
}

void GameKernel::handTurnOver() {
  if (computerTurn) {
    doAI(aiLevel);
  } else {
    yourRound();
  }
}
