// The map's timers: the lives display and the coin counter.
#include "scenes/LevelScene.h"

void LevelScene::updata(float) {}
void LevelScene::updataCoin(float) {}
