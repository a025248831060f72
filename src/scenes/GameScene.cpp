// The game-flow statics of the level scene, at their values when the library is loaded.
#include "scenes/GameScene.h"

int GameScene::g_sceneType = 0;
GameScene* GameScene::vorpleScene = nullptr;
