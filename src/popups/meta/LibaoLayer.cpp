// See LibaoLayer.h.
#include "popups/meta/LibaoLayer.h"

LibaoLayer* LibaoLayer::create() { return engine::createWith<LibaoLayer>(); }

bool LibaoLayer::init() { return BaseLayer::init(); }
