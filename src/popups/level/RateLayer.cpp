// See RateLayer.h.
#include "popups/level/RateLayer.h"

RateLayer* RateLayer::create() { return engine::createWith<RateLayer>(); }

bool RateLayer::init() { return BaseLayer::init(); }

void RateLayer::setScore(int /*stars*/, int /*score*/) {}
