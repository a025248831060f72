// The task chest: the chest of a complete task, its payment and its closing step.
#include "popups/meta/TaskLayer.h"

void TaskLayer::showxiangzi() {}
void TaskLayer::getReward_s() {}
