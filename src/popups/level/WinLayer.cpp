// See WinLayer.h.
#include "popups/level/WinLayer.h"

WinLayer* WinLayer::create() { return engine::createWith<WinLayer>(); }

bool WinLayer::init() { return BaseLayer::init(); }

void WinLayer::setData(int /*stars*/, int /*score*/) {}
