// The game-flow statics of the level map, at their values when the library is loaded.
#include "scenes/LevelScene.h"

int LevelScene::curLevel = 1;
bool LevelScene::g_bringBoots[3] = {false, false, false};
int LevelScene::freeBoots = 0;
bool LevelScene::playNext = false;
bool LevelScene::unlockNew = false;
bool LevelScene::gameLose = false;
bool LevelScene::g_gameRate = false;
bool LevelScene::rewarding = false;
bool LevelScene::propshow = false;
int LevelScene::managelayer = 0;
int LevelScene::cur_task_num = 0;
LevelScene* LevelScene::myLevelScene = nullptr;
