// The shuffle of a board with no valid move left, and what follows it.
#include "board/GameKernel.h"
#include "engine/log.h"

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
