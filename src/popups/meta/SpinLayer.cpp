// See SpinLayer.h.
#include "popups/meta/SpinLayer.h"

SpinLayer* SpinLayer::create() { return engine::createWith<SpinLayer>(); }

bool SpinLayer::init() { return BaseLayer::init(); }
