// The level map's rules as plain functions over values: where a chunk sits on the drum for a scroll offset, which
// chunks exist, are made or are dropped around the view, where the map first scrolls to, the rank-mode correction
// of the progress keys, and which popup or overlay the map opens by itself when it is shown. The map's nodes
// (LevelScroll, MapNode, LevelScene) play them.
#pragma once

#include <functional>

namespace maprules {

// ---- The map's shape ----------------------------------------------------------------------------------------
constexpr int kChunkCount = 585;        // chunks of the map; chunk j holds levels 3j + 1 .. 3j + 3
constexpr int kLevelsPerChunk = 3;
constexpr int kLastLevel = 1750;        // the last numbered level
constexpr int kRankSlot = 1751;         // "maxlevel" once level 1750 is won: the map is in rank mode
constexpr int kRankButtonLevel = 1753;  // the button place of the last chunk that carries the rank slot
constexpr float kChunkSpan = 180.0f;        // scroll content units per chunk
constexpr float kContentHeight = 106380.0f;  // height of the scroll content, units
constexpr float kScrollRange = 105100.0f;    // the content height less the design height of 1280

// The chunk of a level (from 1), and its button there (0..2).
constexpr int chunkOf(int level) { return (level - 1) / kLevelsPerChunk; }
constexpr int buttonOf(int level) { return (level - 1) % kLevelsPerChunk; }
// The chunk type (1..12) of chunk j: the background picture and the button places.
constexpr int chunkType(int j) { return j % 12 + 1; }

// "maxlevel" as the map uses it: values outside 1..1751 (a corrupt store, or above 1750 with a rank map already
// chosen) are brought to the nearest end, so that no chunk or button index lies outside the map.
int mapMaxLevel(int stored);
// The stored "maxlevel" (default 1), read and brought into range by mapMaxLevel.
int readMaxLevel();

// ---- The drum ------------------------------------------------------------------------------------------------
// Where chunk j sits for a scroll offset s (units the content is scrolled up) on a visible area H units high.
struct DrumPlace {
  float y = 0;          // the chunk's y in the scroll layer (its anchor at the bottom centre)
  float scale = 0;      // the chunk's uniform scale
  bool visible = false; // the chunk is shown
};
DrumPlace drumPlace(float s, int j, float H);

// The chunk the view rests on for the content's y (cy <= 0 while scrolled up): trunc(cy / -180).
int viewChunk(float cy);
// Chunk j takes touches while the view rests on chunk c: c - 1 .. c + 3.
bool chunkTouchable(int j, int c);

// ---- The chunk window ----------------------------------------------------------------------------------------
// The set-up creates the chunks k - 5 .. k + 20 around the highest open level's chunk k.
bool inSetupWindow(int j, int maxLevel);
// A move creates a missing chunk j when the content is scrolled up (cy < 0) and j lies in c - 11 .. c + 9.
bool createdOnMove(int j, int c, float cy);
// A move drops an existing chunk j when the content is scrolled up and j lies outside c - 11 .. c + 9, except the
// highest open level's chunk, which is never dropped.
bool droppedOnMove(int j, int c, float cy, int maxLevel);

// ---- The first scroll position -------------------------------------------------------------------------------
// The vertical percent (0 top, 100 bottom) the map jumps to at set-up: after a win (`playNext`) by the level
// played (`curLevel`), otherwise by the highest open level.
float firstScrollPercent(bool playNext, int curLevel, int maxLevel);
// The level whose button carries the current-level marker at set-up (outside a win): the level just won while it
// is still being unlocked, else the highest open level. After a win it is always maxLevel - 1.
int markerLevel(bool playNext, bool unlockNew, int maxLevel);

// ---- Rank mode -------------------------------------------------------------------------------------------------
struct RankKeys {
  int maxLevel = 1;    // "maxlevel"
  int rankMap = -1;    // "rank_map": the level map of the current rank game, -1 for none
  int rankLevel = 1;   // "rank_level": the rank game counter
};
// A rank map for the rank game `rankLevel`: one of the 87 maps of block (rankLevel - 1) mod 20, from `random`
// (a rand() value). A rankLevel below 1 counts as 1, so the map is always 1..1740.
int chooseRankMap(int rankLevel, int random);
// The map set-up's correction of the rank keys: below 1750 a stored rank map is forgotten (and the counter
// reset); above 1750 without one, "maxlevel" becomes 1751 and a rank map is chosen from a value of `draw` (a
// rand() value). `draw` is called only then, so that a visit that chooses no rank map leaves rand()'s sequence,
// which the boards share, where it was.
RankKeys rankCorrection(const RankKeys& stored, const std::function<int()>& draw);

// ---- The first-show choice -------------------------------------------------------------------------------------
// What the map opens by itself at set-up.
enum class FirstShow { UpdateNotice, VersionBonus, TaskTutorial, EventIntro, DailyReward, None };

struct FirstShowFacts {
  // Asks the bridge whether a newer version exists; each candidate that tests it asks again (empty: no update).
  std::function<bool()> updateAvailable;
  bool noticeShown = false;      // the update notice was shown in this run of the app
  bool firstLaunch = false;      // this run began with the very first launch
  bool versionBonusDue = false;  // "vision-2.9.6"
  int maxLevel = 1;
  bool taskTipSeen = false;      // "task_frist_tip"
  bool eventIntroDue = false;    // "first-jiannianhua"
  bool dailyTakenToday = false;  // "Daily_Reward_Last_Date" is today
  bool taskButtonShown = false;  // the task button shows: the task tutorial ends on its tap
  bool eventIconShown = false;   // the event icon shows and leads to the event map: the intro ends on its tap
};
// The first candidate whose condition holds, its conditions tested in their stated order. The task tutorial and
// the event intro are skipped while the button that ends them is not there, so that they never dim the map for
// good.
FirstShow chooseFirstShow(const FirstShowFacts& facts);
// The win-streak catch-up ("liansheng_now_level" = "liansheng_level"), made only when nothing was chosen.
bool streakCatchUp(FirstShow chosen, int maxLevel, bool unlockNew, int streak);

}  // namespace maprules
