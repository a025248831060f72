// The revive gift: from the third out-of-moves on, a paid pack of boosters and coins that goes on with 5 moves.
#include "board/GameKernel.h"

void GameKernel::fuhuogift(int /*available*/) {}

bool GameKernel::buySuccess(int /*sku*/, int /*result*/) { return true; }
