// The task popup's rules as plain values: the reward icons of the task chest by reward key and the schedule of the
// chest's icons with the one that closes the chest. The index, the task it shows and the bar's percent and text
// are the task model's (TaskModel.h).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "popups/meta/RewardTable.h"

namespace taskrules {

// How an icon's label reads: the amount as "x%d", or the fixed text "30:00" whatever the amount.
enum class LabelRule { Amount, HalfHour };

// The icon of one reward key: its sheet frame and its label rule.
struct RewardIcon {
  const char* frame;
  LabelRule label;
};

// The chest's icons, in rewards::packRewardKeys order.
constexpr std::array<RewardIcon, rewards::kRewardKeyCount> taskRewardIcons = {{
    {"level/jinbi.png", LabelRule::Amount},
    {"level/aixin2.png", LabelRule::HalfHour},
    {"play/tool_1.png", LabelRule::Amount},
    {"play/tool_2.png", LabelRule::Amount},
    {"play/tool_3.png", LabelRule::Amount},
    {"play/out_tool1.png", LabelRule::Amount},
    {"play/out_tool2.png", LabelRule::Amount},
    {"play/out_tool3.png", LabelRule::Amount},
}};

// Seconds between two icons of the chest.
constexpr float kIconSpacing = 1.6f;

// The label of reward key `key` (an index into packRewardKeys) paying `amount`; "" for a key outside the table.
std::string iconLabel(int key, int amount);

// One icon of the chest: the reward key it shows, when it starts (seconds after the grant), and whether the
// chest closes when it has shown.
struct IconStep {
  int key = 0;
  float at = 0;
  bool closes = false;
};
// The icons for the paying keys `paying` (indexes into packRewardKeys, in grant order): the c-th at c x 1.6 s.
// The second closes the chest, or the last when fewer than two pay.
std::vector<IconStep> iconSchedule(const std::vector<int>& paying);
// True when no icon closes the chest (nothing paid): it closes at once.
bool closesAtOnce(const std::vector<IconStep>& schedule);

}  // namespace taskrules
