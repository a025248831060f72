// The map's back key: the topmost popup closes, or the game leaves for the title.
#include "scenes/LevelScene.h"

void LevelScene::onKeyReleased(engine::KeyCode, engine::Event*) {}
