// The rules of the result hand-off and the level gifts, as plain functions over values: which screen a won level
// opens first (the rating prompt, the hard-level gift or the win popup), the store key of a level's hard-level
// gift, the gifts' amounts and their texts, and the names the video coin button reports under. The controller
// plays them with nodes (level/GameKernel_ResultHandOff.cpp, _HardGift, _VideoCoin).
#pragma once

#include <string>

namespace flow {

// ---- Which screen a win opens ------------------------------------------------------------------------------------

// The rating prompt is asked for every tenth level from this one on.
constexpr int kFirstRatedLevel = 20;
constexpr int kRatedLevelStep = 10;

// What the hand-off looks at.
struct WinState {
  bool ratingAllowed = true;    // false for a versus win, which never asks for a rating
  bool ratingOffered = false;   // the prompt was offered in this app run
  bool ratingAnswered = false;  // the player has answered it ("has_aready_rate")
  int curLevel = 1;             // the level played, as the game flow names it
  bool hardLevel = false;       // the level is marked hard
  bool giftTaken = false;       // its hard-level gift was taken ("Hard_gift_%d_get")
};

// The screen a win opens.
enum class WinScreen {
  RatingPrompt,  // the rating prompt, which opens the win popup itself
  HardGift,      // the hard-level gift, which hands the win on again when it has been taken
  WinPopup,      // the win popup over its dim
};

// True when the rating prompt is due: not offered in this run, not answered, and the level a multiple of 10 from
// level 20 on.
bool ratingDue(bool offered, bool answered, int curLevel);

// True when a won level opens the hard-level gift first: marked hard, its gift not taken, level 1750 or below
// (board::kLastLevel; the rank-mode slots have no gift).
bool hardGiftDue(bool hardLevel, bool giftTaken, int curLevel);

// The first screen of the win, in this order: the rating prompt when allowed and due, else the hard-level gift
// when due (hardGiftDue), else the win popup.
WinScreen winScreen(const WinState& s);

// The screen's name for the log: "the rating prompt", "the hard-level gift", "the win popup".
const char* winScreenName(WinScreen screen);

// The store key of the hard-level gift of `curLevel`: "Hard_gift_<curLevel>_get".
std::string hardGiftKey(int curLevel);

// ---- The gifts' amounts ------------------------------------------------------------------------------------------

// Coins the hard-level gift gives for the taking, and for a watched video with seconds of unlimited lives.
constexpr int kHardGiftCoins = 50;
constexpr int kHardGiftVideoCoins = 100;
constexpr int kHardGiftVideoLives = 1200;
// Coins of the video coin button's video.
constexpr int kVideoCoinReward = 30;

// A reward display's item pops in: it grows to 1.45 in 0.2 s and settles to 1.25 in 0.1 s, then stays.
constexpr float kItemGrowSeconds = 0.2f;
constexpr float kItemGrowScale = 1.45f;
constexpr float kItemSettleSeconds = 0.1f;
constexpr float kItemSettleScale = 1.25f;
constexpr float kItemPopSeconds = kItemGrowSeconds + kItemSettleSeconds;

// The amount under a reward's picture: "x<amount>".
std::string amountText(int amount);
// Seconds of unlimited lives as minutes and seconds: "20:00" for 1200 (0 or less: "00:00").
std::string livesText(int seconds);

// ---- The video coin button ---------------------------------------------------------------------------------------

// What the video coin button reports and asks for: its analytics values when shown, tapped and watched, and the
// video placement it requests; the event level has its own (`sceneType` 1), every other level the level's.
struct CoinVideoNames {
  const char* show;
  const char* click;
  const char* video;
  int placement;
};
const CoinVideoNames& coinVideoNames(int sceneType);

}  // namespace flow
