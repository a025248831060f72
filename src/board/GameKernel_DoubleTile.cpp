// Double tiles: a candy counted on one counts twice for the open colour targets.
#include "board/GameKernel.h"

bool GameKernel::doDouble(int /*column*/, int /*row*/, int /*type*/) { return false; }
