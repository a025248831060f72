// See LoseLayer.h.
#include "popups/level/LoseLayer.h"

LoseLayer* LoseLayer::create() { return engine::createWith<LoseLayer>(); }

bool LoseLayer::init() { return BaseLayer::init(); }
