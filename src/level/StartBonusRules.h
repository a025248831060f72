// Rules of the start bonuses: which tiles a start bonus may turn special, and what each bonus places (which
// special on how many tiles, after how long). The controller picks the tiles at random among the eligible ones
// and plays the changes (GameKernel_StartBonus.cpp).
#pragma once

#include <vector>

#include "board/BoardModel.h"

namespace flow {

// Seconds the start sequence waits after a start bonus that did something before the board takes input.
constexpr float kStartBonusWait = 1.5f;
// Moves the pre-level booster 1 adds.
constexpr int kBonusMoves = 3;

// One special a start bonus places: the tile picked turns into `special` after `delay` seconds.
struct BonusSpecial {
  int special = board::special::kNone;
  float delay = 0;
};

// The start bonuses that place specials.
enum class SpecialsBonus {
  FreeBoosters,   // a column clearer after 0.2 s and a bomb after 0.6 s
  ColumnAndBomb,  // pre-level booster 2: the same two
  ColourBall,     // pre-level booster 3: a colour ball after 0.35 s
};

// The specials of a bonus, in the order their tiles are picked.
std::vector<BonusSpecial> bonusSpecials(SpecialsBonus bonus);

// The win-streak bonus for a streak of `streak` wins: a column clearer from 1 (after 0.2 s), a bomb from 2
// (after 0.2 s), a colour ball from 3 (after 0.35 s); nothing below 1 or in the event level.
std::vector<BonusSpecial> streakSpecials(int streak, bool eventLevel);

// The tiles a start bonus may pick, rows from row 0 up and columns from column 0 within a row: clear code at
// most 1, a colour tile (type 1..8) with no special, no cage or bubble on the cell, and not reserved (a tile an
// earlier pick or an effect already holds).
std::vector<board::CellRef> startBonusTiles(const board::Board& board);

}  // namespace flow
