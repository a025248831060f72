// The win popup's rules as plain functions over values: what one win records (stars, reward, unlocking, the win
// streak, the rank-mode counters, the failure count), the star animations and their sounds, the closing delay, the
// celebration bursts, the coin texts of the two coin flights, the offers button's choice and where the player goes
// after the win. WinLayer plays them with nodes.
#pragma once

#include <functional>
#include <string>

#include "popups/level/ResultTopBar.h"

namespace winrules {

// ---- What one win records -----------------------------------------------------------------------------------------

// Coins a new star pays.
constexpr int kCoinsPerStar = 10;
// A first win raises the win streak only when "maxlevel" was above this.
constexpr int kStreakMaxLevel = 34;
// From this "maxlevel" on the coins can be doubled for a video.
constexpr int kFirstDoubleMaxLevel = 6;
// The offers button shows from the "maxlevel" above this one.
constexpr int kLastOfferlessMaxLevel = 9;

// What the win popup reads before it records the win.
struct WinFacts {
  int oldMaxLevel = 1;   // "maxlevel" before the win
  int stars = 0;         // stars of this win, 0..3
  int best = 0;          // the level's best stars so far (DataManager)
  int curLevel = 1;      // LevelScene::curLevel, the level just won (above 1750 the rank-mode slot)
  int rankLevel = 1;     // "rank_level"
  int streak = 0;        // "liansheng_level"
  int failCount = 0;     // "fail-count"
  // Draws a rand() value for a new rank map; called only when the win chooses one, so that any other win leaves
  // rand()'s sequence where it was.
  std::function<int()> draw;
};

// What the win records.
struct WinRecord {
  bool saveStars = false;   // the stars beat the best: DataManager gets them
  int reward = 0;           // coins paid on collecting (before a doubling)
  bool unlock = false;      // a first win up to level 1750: LevelScene::unlockNew, "maxlevel" and its user event
  int maxLevel = 1;         // "maxlevel" after the win
  int streak = 0;           // "liansheng_level" after the win
  bool rankChanged = false; // "rank_level" and "rank_map" are written
  int rankLevel = 1;        // "rank_level" after the win
  int rankMap = -1;         // "rank_map" after the win (valid when rankChanged)
  int failLevel = 1;        // "fail-level" after the win: the level won
  int failCount = 0;        // "fail-count" after the win
};

// The record of one win: better stars saved while "maxlevel" is 1750 or less; 10 coins a star above the best (the
// best counts as 0 once "maxlevel" is above 1750); a first win up to 1750 unlocks the next level (1750 also starts
// rank mode: rank game 1); a rank-mode win counts the rank game on; both choose a new rank map and raise the streak
// when "maxlevel" was above 34; the failure count goes back to 0 while "maxlevel" is below 61
// (loserules::kRepeatCountingBelowMaxLevel).
WinRecord recordWin(const WinFacts& facts);

// True when the double button is offered: coins to double, "maxlevel" 6 or more and a video ready.
bool offersDouble(int reward, int oldMaxLevel, bool videoReady);

// ---- The stars ------------------------------------------------------------------------------------------------------

// The opening star movement and its sound by stars: "1xingxign" / "music/popup_star1.mp3", ... (3 and more as 3);
// null for 0 stars (nothing plays).
const char* starMovement(int stars);
const char* starSound(int stars);
// The closing star movement ("1xingxign_2", ...) and its sound ("music/star1.mp3", ...); null for 0 stars.
const char* closeMovement(int stars);
const char* closeSound(int stars);
// Seconds from the closing star movement to gotoNext: 0.6 for one star, 1 for two and more, 0 for none.
float closeDelay(int stars);

// ---- The celebration --------------------------------------------------------------------------------------------

// The celebration's ticks run 0..59 and then start again.
constexpr int kBurstCycle = 60;

// A burst of the celebration at a point of the layout (points from its centre).
struct Burst {
  bool due = false;
  float x = 0;
  float y = 0;
};
// True on the ticks that burst: 14, 29, 44 and 59.
bool burstDue(int tick);
// The burst of tick `tick` (before it is counted on) from two fresh rand() values: ticks 14, 29, 44 and 59 burst,
// one in each corner of the stars; every other tick has none.
Burst burstAt(int tick, int r1, int r2);

// ---- The coin texts ---------------------------------------------------------------------------------------------

// Coins in the reward's flight.
constexpr int kFlyingCoins = 10;
// "x<coins>".
std::string coinText(int coins);
// The reward left once coin `i` (0..9) of the collecting flight has left: reward - reward x (i + 1) / 10.
int coinsLeft(int reward, int i);
// The reward shown once coin `i` (0..9) of the doubling flight has arrived: reward + reward x (i + 1) / 10.
int coinsDoubled(int reward, int i);
// Coins shown on the coin bar once coin `i` (0..9) of a flight of `reward` has landed: reward x (i + 1) / 10.
int coinsLanded(int reward, int i);

// ---- The offers button ------------------------------------------------------------------------------------------

enum class Offer { SuperSale, SpecialSale, CoinShop };
// The Super Sale until it was bought ("super_offer"), then the Special Sale until that was ("easter_offer"), then
// the coin shop.
Offer offerFor(bool superOfferBought, bool easterOfferBought);

// ---- After the win ----------------------------------------------------------------------------------------------

// Where the player goes after the win popup.
enum class Place {
  NextLevel,  // straight into the next level, behind the curtain
  Map,        // back to the map, behind the curtain
  PreLevel,   // the next level's pre-level popup over the finished level
};
// What the win does with LevelScene::playNext.
enum class PlayNext { Keep, Set, Clear };

struct NextFacts {
  int wonLevel = 1;             // LevelScene::curLevel before it moves on
  bool taskTipSeen = false;     // "task_frist_tip"
  bool firstShowDaily = true;   // "first-show-daily"
  int taskProgress = 0;         // the win popup's task progress
  int taskGoal = resultbar::kNoTaskGoal;  // its task goal
};

struct Next {
  int rule = 0;        // the rule that decided, 1..8
  int level = 1;       // the next level: the won level + 1
  Place place = Place::Map;
  PlayNext playNext = PlayNext::Keep;
};

// The first rule that holds: 1 a level up to 4 chains into the next; 2 the task tutorial not seen, the map (and
// the next level's popup); 3 from level 7 on while the daily reward waits for its first show, the map alone; 4 the
// next level 21, 25 or 30, the map and its popup; 5 the next level 46 or 51, the map alone; 6 level 1750 won, the
// map; 7 the current task not at its goal, the pre-level popup over the finished level; 8 the task just completed,
// the map (which opens no popup for it).
Next nextAfterWin(const NextFacts& facts);

}  // namespace winrules
