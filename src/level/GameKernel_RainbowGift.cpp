// The rainbow gift: one random plain tile becomes a colour ball.
#include "board/GameKernel.h"

void GameKernel::rewardGift(int /*mode*/) {}
