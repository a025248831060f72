// The task popup's rules; see TaskRules.h.
#include "popups/meta/TaskRules.h"

#include <algorithm>
#include <cstddef>

namespace taskrules {

namespace {

constexpr const char* kHalfHour = "30:00";
// The icon that closes the chest when two or more pay: the second.
constexpr std::size_t kClosingIcon = 1;

}  // namespace

std::string iconLabel(int key, int amount) {
  if (key < 0 || key >= rewards::kRewardKeyCount) return "";
  if (taskRewardIcons[static_cast<std::size_t>(key)].label == LabelRule::HalfHour) return kHalfHour;
  return "x" + std::to_string(amount);
}

std::vector<IconStep> iconSchedule(const std::vector<int>& paying) {
  std::vector<IconStep> steps;
  steps.reserve(paying.size());
  const std::size_t closing = std::min(kClosingIcon, paying.empty() ? 0 : paying.size() - 1);
  for (std::size_t c = 0; c < paying.size(); ++c) {
    steps.push_back(IconStep{paying[c], static_cast<float>(c) * kIconSpacing, c == closing});
  }
  return steps;
}

bool closesAtOnce(const std::vector<IconStep>& schedule) {
  return std::none_of(schedule.begin(), schedule.end(), [](const IconStep& step) { return step.closes; });
}

}  // namespace taskrules
