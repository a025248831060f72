// See DailyLayer.h.
#include "popups/meta/DailyLayer.h"

DailyLayer* DailyLayer::create() { return engine::createWith<DailyLayer>(); }

bool DailyLayer::init() { return BaseLayer::init(); }
