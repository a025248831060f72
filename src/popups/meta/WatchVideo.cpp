// See WatchVideo.h.
#include "popups/meta/WatchVideo.h"

WatchVideo* WatchVideo::create() { return engine::createWith<WatchVideo>(); }

bool WatchVideo::init() { return BaseLayer::init(); }
