// The level screen's and the outcome's operations that the set-up and the turn call: the booster bar, the pause
// button, the score bar and mascot timers, the video answer, target counting, the move label, the win and loss
// test, the shuffle, the praise, the tutorial step, the booster tip and the end bonus. The level flow builds
// them; until then each stands empty in its place, so the turn runs through them in order.
#include "board/GameKernel.h"
#include "engine/log.h"

// Until the level screen and its start sequence exist, a level starts at once: the board takes touches and the
// hint timer runs.
void GameKernel::initUi() {
  startInputOn = true;
  inputEnabled = true;
  startHintTimer();
}
void GameKernel::showWin() {}
void GameKernel::initTool() {}
void GameKernel::initPause() {}
void GameKernel::updateScore(float /*dt*/) {}
void GameKernel::updatedog(float /*dt*/) {}
void GameKernel::videoResult(engine::Ref* /*object*/) {}
// Until target counting exists, every count is logged (so what the board mechanics count, and when, can be seen)
// and taken by no target.
bool GameKernel::setTarget(int column, int row, int code, engine::Node* /*node*/, float flyDelay) {
  engine::log("GameKernel: count %d at (%d, %d), flies after %.2f s", code, column, row, static_cast<double>(flyDelay));
  return false;
}
void GameKernel::Targetlizi(int /*target*/) {}
void GameKernel::setMove() {}
bool GameKernel::checkGame() { return false; }
bool GameKernel::firstFail3Times() { return false; }
void GameKernel::doCombo() { comboCount = 0; }
void GameKernel::showGrade() {}
void GameKernel::showToolTip() {}
void GameKernel::doZestrel() {}
// Until the shuffle exists, a board with no valid swap hands the turn back as it stands.
void GameKernel::exchangeBox() {
  engine::log("GameKernel: level %d has no valid swap left", level);
  flipTurn();
  if (versus) {
    handTurnOver();
    return;
  }
  handBackInput();
}
