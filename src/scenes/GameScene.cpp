// The level scene; see GameScene.h.
#include "scenes/GameScene.h"

int GameScene::g_sceneType = 0;
GameScene* GameScene::vorpleScene = nullptr;

engine::Scene* GameScene::createScene() { return engine::Scene::create(); }

bool GameScene::init() { return Layer::init(); }

void GameScene::initUi() {}

void GameScene::initTop() {}

void GameScene::updataCoin(float) {}
