// The map's part of the host's scene line (tolvane_debug_scene): its visible buttons, the collection task, the win
// streak shown, the sound settings, the map's statics, the prize-wheel clock, the event tickets and the popup an
// opener would have opened, the in-level boosters owned (which the task chests pay), and the keys of the shop and
// the rewards: the unlimited lives left, the one-time offers, the daily reward, the VIP reward with the network date,
// the prize wheel, and the request waiting on the SDK bridge. Read only: nothing here changes what it reads.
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
// The request waiting on the bridge as the state line names it.
struct BridgeRequest {
  bool overlay = false;        // the loading overlay stands (the latest request waits for its answer, at most 3 s)
  bool latestIsVideo = false;  // the latest request was a video
  int videoType = 0;           // the placement of the latest video
  int waitingProduct = -1;     // the product of the newest purchase waiting for its answer; -1 none
};
// "video:<type>" while the latest request is a video under its overlay, else "purchase:<product>" while a purchase
// waits for its answer (also after its overlay's 3 s), else "-".
std::string requestText(const BridgeRequest& request);

// The shop's and the rewards' fields, each after one space: " unlimited=<seconds left, 0 without a period>
// offers=<super_offer 0|1>,<easter_offer 0|1> daily=<serial>@<last date|-> daily-video=<left>@<date|->
// vip=<stored date|->@<network date|-> spin=<Spin_Reward_Last_Date|->@<play-time seconds> request=<..>|-".
std::string rewardFields();

// The event's fields, each after one space: " carnival-level=<n> carnival-ticket=<n> JiaNianHua_Last_Date=<stamp|->
// g_curLevel=<n> m_isPlay=0|1 m_playNext=0|1 m_isfree=0|1": its keys (with the event's defaults 1 and 3) and its
// statics.
std::string eventFields();
// The social fields, each after one space: " login=0|1 user-id=<id|-> old-user-id=<id|-> FacebookFirstLogin=0|1":
// whether the plug-in reports a login, the stored user ids and whether the first-link reward is still to come.
std::string socialFields();

// The fields in their order, each after one space: " buttons=.. task=.. streak-shown=.. music=on|off
// sound=on|off propshow=0|1 rewarding=0|1 managelayer=.. wheel=.. tickets=.. wanted=<what:tag>|-
// tools=<n>,<n>,<n>" (the in-level boosters owned, -1 while locked), then the reward, event and social fields.
std::string fields(const LevelScene* map);

}  // namespace debugmap
