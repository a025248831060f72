// The rules behind the map's two timers, its automatic popups, its back key and its task reward animation, as
// plain functions over values: the lives bar's text and lock, the choice of the popup the map opens by itself,
// the popup the back key closes first, and the flying units of the task reward animation.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "scenes/PopupTags.h"

namespace maptimers {

// ---- the lives display ----

// What the lives timer reads of the lives.
struct LivesFacts {
  int lives = 0;           // the lives count
  bool counted = true;     // lives are counted (no unlimited-lives period runs)
  int elapsed = 0;         // seconds into the regeneration step or the unlimited period
  int regenTime = 1200;    // seconds per regenerated life
  int period = 3600;       // length of the unlimited period, seconds
  int cap = 5;             // the lives cap: at it the bar shows "Full"
};

// What the lives bar shows.
struct LivesDisplay {
  bool unlimited = false;  // the heart of unlimited lives, the count hidden
  bool keepTime = false;   // the time text keeps what it shows
  std::string time;        // the time text (when not kept)
  bool lock = false;       // the bar takes no more taps
};

// The display of `facts`: counted lives below the cap show the time to the next life (kept while no second of it
// has passed), at the cap "Full" and the lock; unlimited lives show what is left of the period (with hours from
// an hour on; "00:00" while no second has passed) and the lock. A time past its end shows 00:00, never less.
LivesDisplay livesDisplay(const LivesFacts& facts);
// The facts of the lives as LifeSystem holds them now (the map's and the coin shop's lives bars).
LivesFacts livesNow();
// "%02d:%02d" of the minutes and seconds of `seconds`, or "%02d:%02d:%02d" with the hours when `withHours` and
// an hour or more is left; a negative count shows as 0. Also the prize wheel's clock (without the hours).
std::string clockText(int seconds, bool withHours);

// ---- the automatic popups ----

// What the map may open by itself.
enum class AutoPopup { None, LivesPack, Vip, VideoCoins, SuperSale, SpecialSale };

// What the policy looks at on a tick.
struct PolicyFacts {
  int maxLevel = 1;
  bool playNext = false;          // the map still leads on to the next level after a win
  bool propshow = false;          // a popup is open or was opened during this visit
  bool firstShowPending = false;  // the daily reward chosen at set-up waits for its second
  int lives = 0;
  bool livesCounted = true;
  bool blockerOpen = false;       // the prize wheel, a lives or booster purchase popup or the pre-level popup is open
  int vipLastDate = 0;            // the stored date of the last VIP reward (a day stamp, or not one: never)
  int networkDate = 0;            // the network date as a day stamp, 0 until it arrives
  int managelayer = 0;            // map visits since start-up (its parity chooses the popup)
  int coins = 0;
  bool videoButton = false;       // the map shows its video-for-coins button
  std::function<bool()> videoReady;  // a rewarded video is ready; asked only when all else holds (null: none)
  bool superOffer = false;        // "super_offer" bought
  bool easterOffer = false;       // "easter_offer" bought
};

// True when the policy is asked at all: "maxlevel" above 5, and neither the next-level step, a popup of this
// visit nor the waiting daily reward keeps it away. Reads only those four facts.
bool policyAwake(const PolicyFacts& facts);
// The popup the map opens now, or None.
AutoPopup choosePopup(const PolicyFacts& facts);

// ---- the back key ----

// What the back key looks at.
struct BackFacts {
  bool backKey = true;      // the key released is the back key
  bool rewarding = false;   // LevelScene::rewarding
  int coinBarZ = 100;
  bool coinBarTouch = true;
  bool coinShopLevel = false;  // "maxlevel" is high enough for the coin bar to take taps
  std::set<int> openTags;   // the tags of the map's children
};

// What the back key does, in this order.
struct BackChoice {
  bool act = false;            // false: nothing at all
  bool lowerCoinBar = false;   // the coin bar back to z 100 ...
  bool enableCoinBar = false;  // ... and its touch back on
  int closeTag = 0;            // the popup to remove at once; 0 with `act`: leave for the title
  bool countShop = false;      // LevelScene::managelayer + 1
  bool clearPropshow = false;  // LevelScene::propshow cleared
  int banner = -1;             // the banner placement to show first, -1 for none
};

// The tags the back key closes, the first open one first.
constexpr int kBackOrder[] = {PopupTag::kCoinShop, PopupTag::kPrizeWheel, PopupTag::kDailyReward,
                              PopupTag::kLives,    PopupTag::kOffer,      PopupTag::kPreLevel,
                              PopupTag::kSettings, PopupTag::kTasks,      PopupTag::kVideoCoins};

BackChoice chooseBack(const BackFacts& facts);

// ---- the task reward animation ----

// The index c that each flying unit of `n` units brings in, in flight order: one unit per 100 while more than 100
// remain, per 10 while more than 10 remain, then one by one; none for n below 1.
std::vector<int> unitIndices(int n);
// The count the task shows when the unit of index c of `n` lands on a task of goal `goal`: goal + c - n + 1.
int landedCount(int goal, int n, int c);

}  // namespace maptimers
