// The map's left column: the VIP, offer, daily-reward and win-streak buttons.
#include "scenes/LevelScene.h"

void LevelScene::initButtonLeft() {}
