// Target counting: the one entry through which everything cleared is offered to the level's targets.
#include "board/GameKernel.h"
#include "engine/log.h"

// Until target counting exists, every count is logged (so what the board mechanics count, and when, can be seen)
// and taken by no target.
bool GameKernel::setTarget(int column, int row, int code, engine::Node* /*node*/, float flyDelay) {
  engine::log("GameKernel: count %d at (%d, %d), flies after %.2f s", code, column, row, static_cast<double>(flyDelay));
  return false;
}
