// See VipLayer.h.
#include "popups/meta/VipLayer.h"

VipLayer* VipLayer::create() { return engine::createWith<VipLayer>(); }

bool VipLayer::init() { return BaseLayer::init(); }
