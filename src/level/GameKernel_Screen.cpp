// The level screen around the board: backgrounds, the moves panel with its score ring and star marks, the
// labels, the target plank with the mascot, the daily-task board and the pause button.
#include "board/GameKernel.h"

// Until the level screen and its start sequence exist, a level starts at once: the board takes touches and the
// hint timer runs.
void GameKernel::initUi() {
  startInputOn = true;
  inputEnabled = true;
  startHintTimer();
  levelStart.startDone = true;
}
void GameKernel::initStar(engine::Node* /*node*/) {}
void GameKernel::setMove(int /*moves*/) {}
void GameKernel::initPause() {}
