// Rules of the level screen and of the level start, as plain functions over values: the score ring and the stars
// a score earns, which booster count rises in a frame, the mascot's idle, the daily-task board, the reactions to
// the moves left, the screen's width scales, the start banner's places and the start's timetable. The
// controller's screen files read its state, ask these and play the answers with nodes and sounds.
#pragma once

#include <array>
#include <string>

#include "board/BoardGrid.h"

namespace flow {

// ---- Score ring and stars -------------------------------------------------------------------------------------

// The level's star thresholds t1, t2, t3, points, as the level record gives them.
using StarThresholds = std::array<float, 3>;

// The ring's percentage from the screen's build until the score first rises.
constexpr float kRingAtStart = 32.0f;
// Points the shown score rises by in a frame (it may end up to this less one above the score).
constexpr int kShownScoreStep = 20;

// The score ring's percentage for shown score `shown`: 30 to 40 up to t1, 40 to 62 up to t2, 62 to 84 up to t3,
// and on beyond 84 (not clamped: 100 and more show a full ring). A stretch without width (a threshold of 0, or
// two equal thresholds) counts as passed, so nothing is divided by zero.
float ringPercent(int shown, const StarThresholds& t);

// True when `score` has reached threshold `star` (1..3); false for any other star.
bool starReached(int score, int star, const StarThresholds& t);

// The stars `score` earns: the highest star 1..3 whose threshold it has reached, 0 for none. The star marks lit
// at rest and the stars handed on to the result are this number.
int starsForScore(int score, const StarThresholds& t);

// A star mark on the moves panel: its frames and its place, x from the panel's left and y below its top, points.
struct StarMarkLook {
  const char* unlit;
  const char* lit;
  float x;
  float belowTop;
};
constexpr std::array<StarMarkLook, 3> kStarMarks = {{
    {"game/xingxing1_.png", "game/xingxing1.png", 40.0f, 138.0f},
    {"game/xingxign2_.png", "game/xingxign2.png", 112.0f, 110.0f},
    {"game/xingxing3_.png", "game/xingxing3.png", 142.0f, 35.0f},
}};

// ---- Booster counts and the mascot ----------------------------------------------------------------------------

// The booster (0..2) whose shown count rises by one in this frame: the first whose shown count c has
// 0 <= c < the inventory's count, while a move is left; -1 for none (also for locked boosters, c = -1).
int risingBooster(const std::array<int, 3>& shown, const std::array<int, 3>& owned, int movesLeft);

// What the mascot plays when its idle comes.
enum class MascotIdle { None, Scratch, Sniff };

// The mascot's resting animation, the one it cheers with, and the mix between any two of its animations, seconds.
constexpr const char* kMascotRest = "pingchang";
constexpr const char* kMascotCheer = "kaixin";
constexpr float kMascotMix = 0.1f;
// The mascot's disappointment when the moves run out, and the loop it stays in after it.
constexpr const char* kMascotSad = "shibai";
constexpr const char* kMascotSadLoop = "shibai2";

// The draws of the idle: rand() % kMascotIdleDraws.
constexpr int kMascotIdleDraws = 10;
// Seconds a scratch lasts, and how long an idle keeps the mascot busy.
constexpr float kMascotScratchSeconds = 1.0f;
constexpr float kMascotBusySeconds = 1.5f;

// Whether the mascot may idle now: input on, a mascot on the screen, no end bonus, at least 5 moves left and
// the mascot not busy. Only then is the draw made.
bool mascotMayIdle(bool inputOn, bool hasMascot, bool bonusMode, int movesLeft, bool busy);

// The idle of draw `draw`: 2 scratches, 0 sniffs, any other draw plays nothing.
MascotIdle mascotIdleFor(int draw);

// ---- Moves left -----------------------------------------------------------------------------------------------

// Whether the five-moves banner shows at `moves` left: exactly 5, outside the end bonus.
bool fiveMovesBannerDue(int moves, bool bonusMode);

// What the video offer during play looks at.
struct MovesOfferView {
  int moves = 0;  // the new count
  bool bonusMode = false;
  bool versus = false;
  bool eventLevel = false;  // GameScene::g_sceneType 1
  int level = 0;
  bool rankMode = false;  // the stored "is_rank_model"
};

// Whether the video offer comes: exactly 6 moves left, outside the end bonus, not in a versus level, and an
// event level, level 13 or more, or rank mode.
bool movesOfferDue(const MovesOfferView& view);

// ---- Labels and scales ----------------------------------------------------------------------------------------

// The first level of rank mode, as LevelScene::curLevel names it: the slots after the last map level.
constexpr int kFirstRankLevel = board::kLastLevel + 1;

// The level label: "Lv:<level>", or "Cham:<rankLevel>" when `curLevel` is a rank-mode slot.
std::string levelLabelText(int curLevel, int level, int rankLevel);

// The width from which the plank stretches, points; the screen's pictures are drawn for design::kWidth.
constexpr float kPlankWidth = 1024.0f;
// The mascot's scale on a screen of the design width.
constexpr float kMascotScale = 0.45f;

// Scales of the screen's pictures on a screen `width` points wide.
struct ScreenScales {
  float backgrounds = 1;  // the upper and the lower background
  float movesPanel = 1;
  float mascot = kMascotScale;
  float plankX = 1;  // the plank's horizontal scale
};

// Wider than the design: the backgrounds grow by width / 720 and the moves panel shrinks by 720 / width;
// otherwise the panel takes width / 720, the backgrounds 720 / width and the mascot 0.45 x width / 720. Wider
// than 1024 the plank stretches by width / 1024. A width of 0 or less is taken as the design width.
ScreenScales screenScales(float width);

// ---- The daily-task board -------------------------------------------------------------------------------------

// What the board shows.
struct TaskBoardContent {
  bool built = false;  // an active task with a known goal: icon, label and bar are made
  int progress = 0;    // shown and stored as the progress already seen: 0..goal
  float percent = 0;   // the bar, 0..100
  bool done = false;   // the goal is reached: the tick shows
};

// The board of task `taskIndex` (active 1..8) with goal `goal` and stored progress `stored`. A goal of 0 or less
// (a task list without the entry) builds nothing, so nothing is divided by zero.
TaskBoardContent taskBoardContent(int taskIndex, int goal, int stored);

// Whether the board stays visible: it was built, the level is 6 or more, the task's colour spawns here, and the
// level has no stars yet or "maxlevel" has reached rank mode.
bool taskBoardVisible(bool built, int level, bool colourSpawns, int levelStars, int maxLevel);

// ---- The level start ------------------------------------------------------------------------------------------

// The start's timetable, seconds from the screen's build: the banner drops in, the video offer, the bonus step
// (the banner leaves, the start bonuses, input after their wait), the end step (pause button, tutorial step,
// hint timer, dye step; the target plates and the booster bar start to slide in).
constexpr float kStartDrop = 0.8f;
constexpr float kStartOffer = 2.0f;
constexpr float kStartBonus = 4.2f;
constexpr float kStartEnd = 4.5f;

// The first level whose start offers two extra moves for a video.
constexpr int kFirstStartOfferLevel = 36;

// Whether the start offers the two-moves video: a video is ready and the level is 36 or more.
bool startOfferDue(bool videoReady, int level);

// Whether the bonus step stops for a booster's unlock: level 7, 14 or 34 while its booster is still locked
// (`unlocked` holds the stored "grade_tool_0..2"). Never in an event level, whose numbers are its own and whose
// tutorials (the unlock among them) do not run.
bool bonusWaitsForUnlock(int level, const std::array<bool, 3>& unlocked, bool eventLevel);

// The target list on the start banner: x of target i of n (120 points apart around 589) and y, banner space.
float bannerTargetX(int i, int n);
constexpr float kBannerTargetY = 110.0f;

}  // namespace flow
