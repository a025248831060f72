// See OfferLayer.h.
#include "popups/meta/OfferLayer.h"

SuperLayer* SuperLayer::create() { return engine::createWith<SuperLayer>(); }

bool SuperLayer::init() { return BaseLayer::init(); }

SpecialOffer* SpecialOffer::create() { return engine::createWith<SpecialOffer>(); }

bool SpecialOffer::init() { return BaseLayer::init(); }
