// See LifeLayer.h.
#include "popups/meta/LifeLayer.h"

LifeLayer* LifeLayer::create() { return engine::createWith<LifeLayer>(); }

bool LifeLayer::init() { return BaseLayer::init(); }
