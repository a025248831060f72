// The map's right column: the task button with its progress and its states, and the prize-wheel button with its
// clock.
#include "scenes/LevelScene.h"

void LevelScene::initButtonRight() {}
void LevelScene::taskFullLook() {}
void LevelScene::updataSpinTime(float) {}
