// The map's part of the host's scene line (tolvane_debug_scene): its visible buttons, the collection task, the win
// streak shown, the sound settings, the map's statics, the prize-wheel clock, the event tickets and the popup an
// opener would have opened, and the in-level boosters owned (which the task chests pay). Read only: nothing here changes what it reads.
#pragma once

#include <string>

class LevelScene;

namespace debugmap {

// The map's visible buttons by node name, in the order vipButton, super_btn, dailyButton, streakButton, task_btn,
// spinBtn, jiannianhua, settings, video_free, comma-separated; "-" without a map (null) or with none shown.
std::string buttons(const LevelScene* map);
// "<index>:<progress>/<goal>+<cur>": the stored task index as the task model reads it (brought into 1..10), the
// stored progress and the goal of task min(index, 8), and the task units not yet shown on the map.
std::string task();
// "ready" when the map's prize wheel is ready, else its clock's text; "-" without a map, without a prize-wheel
// button shown, or with no clock text.
std::string wheel(const LevelScene* map);
// The fields in their order, each after one space: " buttons=.. task=.. streak-shown=.. music=on|off
// sound=on|off propshow=0|1 rewarding=0|1 managelayer=.. wheel=.. tickets=.. wanted=<what:tag>|-
// tools=<n>,<n>,<n>" (the in-level boosters owned, -1 while locked).
std::string fields(const LevelScene* map);

}  // namespace debugmap
