// The event map's reward boxes; see Carnival.h. (Still to be built.)
#include "carnival/Carnival.h"

void Carnival::initGift() {}
void Carnival::addTouchListen() {}
void Carnival::openGift() {}
void Carnival::getReward() {}
void Carnival::getReward1(engine::Node*) {}
