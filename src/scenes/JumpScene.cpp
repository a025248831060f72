// The transition curtain; see JumpScene.h.
#include "scenes/JumpScene.h"

void JumpScene::leaveUi(engine::FiniteTimeAction*) {}

void JumpScene::enterUi(engine::Node*) {}

void JumpScene::releaseUnuserCache() {}
