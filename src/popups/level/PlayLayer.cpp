// See PlayLayer.h.
#include "popups/level/PlayLayer.h"

PlayLayer* PlayLayer::create() { return engine::createWith<PlayLayer>(); }

bool PlayLayer::init() { return BaseLayer::init(); }

void PlayLayer::returnOnClose(std::function<void()> /*back*/) {}
