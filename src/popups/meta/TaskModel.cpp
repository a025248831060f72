// The collection-task model; see TaskModel.h.
#include "popups/meta/TaskModel.h"

namespace tasks {

int taskElement(int) { return 0; }
std::string progressKey(int task) { return "task_" + std::to_string(task) + "_target"; }
std::string shownKey(int task) { return "old_task_" + std::to_string(task) + "_target"; }
int storedIndex() { return 0; }
bool countsForTask(const CountView&) { return false; }

}  // namespace tasks
