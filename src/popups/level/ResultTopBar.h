// The top bar of the win and loss popups: the current collection task's bar (its icon, its chest and
// "progress/goal") and the coin bar with the plus sign that opens the coin shop over the popup. The event win
// popup builds its coin bar and fits its bars by the same steps.
#pragma once

#include "engine/types.h"

class BaseLayer;

namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

namespace resultbar {

// The goal a popup holds when the task bar is not built (no current task, an early level, no goal in the table):
// never reached, so "the task is complete" never holds by accident.
constexpr int kNoTaskGoal = 999;

struct Bars {
  engine::ui::Button* taskBar = nullptr;  // null when not built
  engine::Sprite* taskIcon = nullptr;     // null when not built
  engine::Label* taskLabel = nullptr;     // "progress/goal"; null when not built
  engine::ui::Button* coinBar = nullptr;  // the coin bar (always built)
  engine::Label* coinLabel = nullptr;     // the coin count
  int taskProgress = 0;                   // the stored progress of the current task (0 without a task bar)
  int taskGoal = kNoTaskGoal;             // its goal ("r_target"), kNoTaskGoal without a task bar
  int shownCoins = 0;                     // the coins the label shows
};

// A result popup's coin bar.
struct CoinBar {
  engine::ui::Button* bar = nullptr;   // never null once built
  engine::Label* label = nullptr;      // the coin count; null when the font is missing
  int shownCoins = 0;                  // the coins the label shows: the wallet's
};

// The coin bar "coin_bar" on `popup` at z 10, at the window's top right (170 points from its right edge, one and a
// half bar heights below its top): the coin icon "sp_jinbi" at its left end, the plus sign "add" and the wallet's
// coins in `colour`. It has no handler; the caller gives it one.
CoinBar addCoinBar(BaseLayer* popup, const engine::Color4B& colour);

// On a window narrower than 720 both bars take the width factor k as their scale, `left` (may be null) at x * k
// and the coin bar at x + (width - x) * (1 - k), so that both keep their margins to the window's edges.
void fitToWindow(engine::ui::Button* left, engine::ui::Button* coinBar);

// Whether a result popup shows the task bar: a current task (index 1..8) and a level above 5.
bool showsTaskBar(int taskIndex, int level);

// Builds both bars on `popup` (z 10) for LevelScene::curLevel. `markComplete`: a task at its goal gets the
// "candygou" mark on its icon (the win popup). The coin bar takes touches from "maxlevel" 8 on (else its plus
// sign is grey) and, tapped, opens the coin shop on the popup (z 500, tag 10001); it is one of the popup's
// buttons (BaseLayer::onTap), switched off when the popup settles.
Bars build(BaseLayer* popup, bool markComplete);

}  // namespace resultbar
