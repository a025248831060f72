// The title scene; see StartScene.h.
#include "scenes/StartScene.h"

StartScene* StartScene::mystartScene = nullptr;

engine::Scene* StartScene::createScene() { return engine::Scene::create(); }

StartScene::~StartScene() = default;

bool StartScene::init() { return Layer::init(); }

void StartScene::initUi() {}

void StartScene::initSetting() {}

void StartScene::OnNotify(int, const char*) {}

void StartScene::showSuccessLayer() {}

void StartScene::onKeyReleased(engine::KeyCode, engine::Event*) {}
