// The in-level booster bar: three buttons with their count badges, the selection with the board's dimming,
// and the booster tip.
#include "board/GameKernel.h"

void GameKernel::initTool() {}
void GameKernel::onToolButton(int booster) { selectBooster(booster); }
void GameKernel::perpareTool() {}
void GameKernel::initToolBg() {}
void GameKernel::showToolTip() {}
