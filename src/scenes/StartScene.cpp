// The game-flow static of the title scene, at its value when the library is loaded.
#include "scenes/StartScene.h"

StartScene* StartScene::mystartScene = nullptr;
