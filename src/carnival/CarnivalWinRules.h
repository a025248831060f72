// The event win popup's rules as plain functions over values: its fixed reward, when a watched double video pays,
// the lives display of its top bar and the closing star animation. The reward texts of its two coin flights
// (winrules::coinsDoubled, winrules::coinsLeft, winrules::coinsLanded), the top bar's coin roll
// (scenes::coinStepByOnes) and the opening star movements (winrules::starMovement) are the normal win popup's.
// CarnivalWinLayer plays them with nodes.
#pragma once

#include <string>

#include "scenes/MapTimerRules.h"

namespace carnivalwin {

// The lives button's heart, and the heart while an unlimited-lives period runs.
constexpr const char* kHeart = "level/aixin.png";
constexpr const char* kUnlimitedHeart = "level/aixin2.png";

// Coins an event win pays, before a doubling.
constexpr int kReward = 20;

// Whether a watched double video pays now: once, and only while the popup waits for the collect (`doubled`: it
// paid already; `collecting`: the collect has started, or the popup has closed).
bool paysDouble(bool doubled, bool collecting);

// What the top bar's lives button shows.
struct LivesView {
  const char* heart = nullptr;  // "level/aixin.png"; "level/aixin2.png" while an unlimited-lives period runs
  bool countShown = true;       // the lives count on the heart shows (hidden during unlimited lives)
  std::string count;            // its text: the lives as "%d"
  bool keepTime = false;        // the time text keeps what it shows (no second of the regeneration has passed)
  std::string time;             // else the time text: "%02d:%02d" to the next life, "Full" at the cap, what is left
                                // of an unlimited period ("%02d:%02d:%02d" from an hour on, "00:00" before it runs)
};
// The lives button's display of `facts` (maptimers::livesDisplay, with the heart and the count).
LivesView livesView(const maptimers::LivesFacts& facts);

// The closing star animation of a win with `stars`.
struct Closing {
  const char* movement = nullptr;  // "1xingxign_2" .. "3xingxign_2"; null for no stars: the closing runs at once
  float delay = 0;                 // seconds from the movement's start to the closing: 0.6 for one star, else 1
};
Closing closing(int stars);

}  // namespace carnivalwin
