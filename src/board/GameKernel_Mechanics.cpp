// The per-move cell and blocker mechanics and the clear visuals that the clear pass and the end of the move
// call: blocker hits, task items, big blockers, popcorn spray, sugar backgrounds, dye, bubble floors, nuts,
// spreading, cars, the moving board and each cleared piece's effect. Until they are built each stands empty in
// its place (answering "nothing changed"), so the turn runs through them in order.
#include "board/GameKernel.h"
#include "board/KernelPlay.h"

void GameKernel::clearObstacle(int /*column*/, int /*row*/) {}
void GameKernel::doOrange() {}
void GameKernel::setBigObjCan() {}
bool GameKernel::sprayPopcorn() { return false; }
void GameKernel::doSugarBg() {}
// Until the dye step exists its continuation still follows it, as the end of the move expects.
void GameKernel::doRanSe() {
  kernelplay::after(this, 0.5f, [this] { dyeContinuation(); });
}
void GameKernel::doPPBg() {}
bool GameKernel::doBigObj() { return false; }
bool GameKernel::doNut() { return false; }
void GameKernel::extendObstacle() {}
void GameKernel::doCar() {}
bool GameKernel::hasSpecial() { return false; }
// Until the conveyors turn, the moving board's turn still refills after 0.5 s, so the move goes on.
void GameKernel::moveBoard() {
  kernelplay::after(this, 0.5f, [this] { fillBox(); });
}
void GameKernel::boxAction(int /*type*/, int /*column*/, int /*row*/) {}
void GameKernel::floorAction(int /*kind*/, int /*column*/, int /*row*/) {}
void GameKernel::cageAction(int /*kind*/, int /*column*/, int /*row*/) {}
void GameKernel::paopaoAction(int /*kind*/, int /*column*/, int /*row*/) {}
