// The reward table; see RewardTable.h.
#include "popups/meta/RewardTable.h"

namespace rewards {

bool readTaskGoal(int, int* goal) {
  *goal = 1;
  return false;
}

int taskGoal(int task) {
  int goal = 1;
  readTaskGoal(task, &goal);
  return goal;
}

int grantEntry(const std::string&) { return 0; }

}  // namespace rewards
