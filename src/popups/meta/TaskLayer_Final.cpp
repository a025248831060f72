// The final chest: the big chest with the comets of the eight tasks, and the card screen with its two deals.
#include "popups/meta/TaskLayer.h"

void TaskLayer::initdabaoxiang() {}
void TaskLayer::initclaimui() {}
void TaskLayer::flykapai(int) {}
void TaskLayer::getReward(engine::Ref*) {}
void TaskLayer::getReward() {}
void TaskLayer::close2() {}
