// See ShopLayer.h.
#include "popups/meta/ShopLayer.h"

ShopLayer* ShopLayer::create() { return engine::createWith<ShopLayer>(); }

bool ShopLayer::init() { return BaseLayer::init(); }
