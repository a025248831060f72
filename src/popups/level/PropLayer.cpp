// See PropLayer.h.
#include "popups/level/PropLayer.h"

PropLayer* PropLayer::create() { return engine::createWith<PropLayer>(); }

bool PropLayer::init() { return BaseLayer::init(); }

void PropLayer::setTools(int /*tool*/) {}

void PropLayer::setTools(int /*slot*/, std::function<void(int)> /*purchased*/) {}
