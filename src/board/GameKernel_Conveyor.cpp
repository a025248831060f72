// The moving board: every conveyor path advances its contents one step per move.
#include "board/GameKernel.h"
#include "board/KernelPlay.h"

void GameKernel::moveBoard() {
  kernelplay::after(this, 0.5f, [this] { fillBox(); });
}
void GameKernel::replaceBoard(int /*path*/, int /*from*/, int /*to*/) {}
