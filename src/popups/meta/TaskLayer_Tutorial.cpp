// The first-opening tutorial of the task popup.
#include "popups/meta/TaskLayer.h"

void TaskLayer::task_tips1() {}
void TaskLayer::task_tips2() {}
void TaskLayer::task_tips3() {}
