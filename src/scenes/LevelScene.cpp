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

engine::Scene* LevelScene::createScene() { return engine::Scene::create(); }

bool LevelScene::init() { return Layer::init(); }

void LevelScene::onEnter() { Layer::onEnter(); }

void LevelScene::initTop() {}
void LevelScene::initJnh() {}
void LevelScene::initButtonLeft() {}
void LevelScene::initButtonRight() {}
void LevelScene::initScroll() {}
void LevelScene::initSetting() {}
void LevelScene::updatanewver() {}
void LevelScene::bounsupdate() {}
void LevelScene::showtask() {}
void LevelScene::popJnhLayer() {}
void LevelScene::hasVideo(int) {}
void LevelScene::updata(float) {}
void LevelScene::updataCoin(float) {}
