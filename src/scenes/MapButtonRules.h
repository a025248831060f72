// The map buttons' rules as plain functions over values: which buttons a visit shows (by "maxlevel", the two
// one-time offers, the task index and the event tickets), where the left column's buttons move when some above
// them are hidden, the task button's state, the prize wheel's state, the video-for-coins button's place and the
// event icon's ticket picture; and the names and pictures the buttons' files share. The task index, the task it
// shows and the bar's percent and text are the task model's (TaskModel.h); the wheel's clock text is
// maptimers::clockText.
#pragma once

#include <string>

#include "carnival/CarnivalRules.h"

namespace mapbuttons {

// ---- the buttons' layout on the map ----
constexpr int kButtonZ = 2;          // the columns' and the event icon's z-order on the map
constexpr float kColumnStep = 1.2f;  // a column button sits this many of its own heights under the one above
constexpr float kRightInset = 80;    // the prize-wheel and video buttons' centres from the right edge
constexpr float kButtonSide = 120;   // points: the side of the square VIP and video-for-coins buttons
// The stars of the offer button and of the task button's full look.
constexpr const char* kBoxStars = "lizi/box_star.plist";

// ---- the prize-wheel button's children (also updated by the prize wheel after a video spin) ----
constexpr const char* kSpinButtonName = "spinBtn";
constexpr const char* kSpinBadge = "spin_tishi";  // the ready badge
constexpr const char* kSpinClockTimer = "updataSpinTime";  // the key of the map's timer LevelScene::updataSpinTime

// ---- the task button's children (also refreshed by the task popup when a chest is paid) ----
constexpr const char* kTaskButtonName = "task_btn";
constexpr const char* kTaskBarBack = "sp_jindutiao";     // the bar's background
constexpr const char* kTaskBar = "sp_lodingbar";         // the loading bar
constexpr const char* kTaskLabel = "m_task_jindu_btn";   // "<progress>/<goal>"
constexpr const char* kTaskIcon = "sp_yuansu";           // the task's element icon
constexpr const char* kTaskGlow = "task_guang";
constexpr const char* kTaskStars = "task_lizi";          // the full look's stars
constexpr const char* kTaskChest = "level_xiangzi";      // the full look's chest armature

// ---- level gates (against the map's "maxlevel") ----
constexpr int kOfferLevel = 10;      // the offer button from here
constexpr int kDailyLevel = 7;       // the daily-reward button from here
constexpr int kStreakLevel = 35;     // the win-streak button from here
constexpr int kTaskLevel = 6;        // the task button from here
constexpr int kSpinLevel = 13;       // the prize-wheel button from here
constexpr int kEventLevel = 22;      // the event icon from here
constexpr int kEventOpenLevel = 46;  // from here the event icon leads to the event and shows its tickets
constexpr int kEventTickets = carnivalrules::kDayTickets;  // the event's tickets of a new day
constexpr int kSpinSeconds = 3000;   // play seconds until the free video spin
constexpr const char* kSpinDateKey = "Spin_Reward_Last_Date";  // day stamp of the last video spin; absent: never

// The left column: the VIP button at place 0, then the offer, daily and streak buttons at places 1, 2, 3; a
// hidden button leaves its place to the ones below it.
struct LeftColumn {
  bool offerShown = false;
  bool specialLook = false;  // the offer button shows the Special Sale picture
  bool dailyShown = false;
  bool streakShown = false;
  int dailyPlace = 2;   // the place (0..3) whose first position the daily button takes
  int streakPlace = 3;  // the same for the streak button
};
LeftColumn leftColumn(int maxLevel, bool superOffer, bool easterOffer);

// The offer the offer button opens: the Special Sale once the Super Sale is bought (and the Easter offer not),
// else the Super Sale.
bool opensSpecialSale(bool superOffer, bool easterOffer);

// The task button's state for one visit.
enum class TaskLook {
  Hidden,             // below level 6 or tasks over
  InProgress,         // the current task's progress is below its goal
  FullShown,          // the chest is ready and shows so at once
  FullJustCompleted,  // the chest became ready in the level just won: the task reward animation plays
};

struct TaskFacts {
  int maxLevel = 1;
  int storedIndex = 1;      // "task_target_index" (brought into 1..10 here too)
  int progress = 0;         // "task_<index>_target" of the shown task
  int goal = 1;             // the shown task's goal
  int gained = 0;           // LevelScene::cur_task_num
  bool popupShown = false;  // LevelScene::propshow
};

struct TaskButton {
  TaskLook look = TaskLook::Hidden;
  int index = 1;  // the task shown: the index, or 8 once all chests are paid
  int goal = 1;   // the goal used for the bar, at least 1
};
TaskButton taskButton(const TaskFacts& facts);

// The prize wheel at set-up: ready at once on a day without a video spin (the play counter restarts then),
// else once the play counter reaches kSpinSeconds.
struct WheelState {
  bool ready = false;
  bool resetCounter = false;
};
WheelState wheelState(bool spunToday, int playSeconds);

// Where the video-for-coins button goes: under the prize-wheel button when it shows, else under the task button
// when it shows, else beside the (hidden) task button.
enum class VideoPlace { UnderWheel, UnderTask, BesideTask };
VideoPlace videoPlace(bool wheelShown, bool taskShown);

// The event icon for one visit.
struct EventIcon {
  bool built = false;   // level 22 or more
  bool locked = false;  // below level 46: the locked look, no tickets
  bool shown = false;   // built, and from level 46 with at least one ticket
};
EventIcon eventIcon(int maxLevel, int tickets);
// "jiannianhua/tickets%d.png" of the tickets, brought into 0..3.
std::string ticketPicture(int tickets);

}  // namespace mapbuttons
