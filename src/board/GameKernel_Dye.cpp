// Dye cells recolour, level or make special the candies on them, once a move.
#include "board/GameKernel.h"
#include "board/KernelPlay.h"

void GameKernel::doRanSe() {
  kernelplay::after(this, 0.5f, [this] { dyeContinuation(); });
}
