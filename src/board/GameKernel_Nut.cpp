// Cracked nuts burst at the end of the move, and their comets make random tiles special.
#include "board/GameKernel.h"

bool GameKernel::doNut() { return false; }
void GameKernel::buildSquare2(int /*column*/, int /*row*/, int /*unused*/) {}
