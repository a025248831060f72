// The level map scroll; see LevelScroll.h.
#include "scenes/LevelScroll.h"

#include "engine/ref.h"

int LevelScroll::index_level = 0;

LevelScroll* LevelScroll::create() { return engine::createWith<LevelScroll>(); }

bool LevelScroll::init() { return Layer::init(); }

void LevelScroll::initUi() {}

void LevelScroll::openNextlevel(float) {}
