// The exit confirmation of an event run; see CarnivalExitLayer.h. (Still to be built.)
#include "carnival/CarnivalExitLayer.h"

#include "engine/ref.h"

CarnivalExitLayer* CarnivalExitLayer::create() { return engine::createWith<CarnivalExitLayer>(); }

bool CarnivalExitLayer::init() { return BaseLayer::init(); }

void CarnivalExitLayer::close() {}
