// The loading scene; see LoadingScene.h.
#include "scenes/LoadingScene.h"

engine::Scene* LoadingScene::createScene() { return engine::Scene::create(); }

bool LoadingScene::init() { return Layer::init(); }

void LoadingScene::initUi() {}

void LoadingScene::loadImage(float) {}

void LoadingScene::loadingCallBack(engine::Texture2D*, int) {}

void LoadingScene::loadAnimature(float) {}

void LoadingScene::loadComplete() {}
