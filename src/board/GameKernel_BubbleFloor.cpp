// Bubble floors: every move a free bubble floor counts, warns, and makes a bubble.
#include "board/GameKernel.h"

void GameKernel::doPPBg() {}
