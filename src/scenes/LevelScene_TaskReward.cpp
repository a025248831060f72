// The task reward animation.
#include "scenes/LevelScene.h"

void LevelScene::playTaskReward() {}
