// The event win popup; see CarnivalWinLayer.h. (Still to be built.)
#include "carnival/CarnivalWinLayer.h"

#include "engine/ref.h"

CarnivalWinLayer* CarnivalWinLayer::create() { return engine::createWith<CarnivalWinLayer>(); }

bool CarnivalWinLayer::init() { return BaseLayer::init(); }

void CarnivalWinLayer::setData(int, int) {}
