// The hard-level gift: 50 coins, or 100 coins and 20 minutes of unlimited lives for a rewarded video.
#include "board/GameKernel.h"

void GameKernel::hardgift() {}

void GameKernel::videohardlevel() {}
