// The map's other buttons: the event icon, the settings button and the video-for-coins button.
#include "scenes/LevelScene.h"

void LevelScene::initJnh() {}
void LevelScene::initSetting() {}
void LevelScene::hasVideo(int) {}
