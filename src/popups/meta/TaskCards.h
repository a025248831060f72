// The six reward cards of the final task chest: the free deal (cards 0..2) and the video deal (cards 3..5), what
// each card shows and grants, where a dealt card comes to rest in its row, and how the big chest grows with each
// comet of the eight tasks. Main thread only.
#pragma once

#include <array>

#include "engine/types.h"

namespace taskcards {

constexpr int kCardCount = 6;
constexpr int kDealSize = 3;    // cards dealt at once
constexpr int kFreeDeal = 0;    // the first card of the free deal
constexpr int kVideoDeal = 3;   // the first card of the video deal
constexpr int kCardCoins = 50;  // the coins card's amount

// What a card grants: 50 coins, in-level booster 2, pre-level booster 1, lives refilled to the cap, in-level
// booster 1, pre-level booster 3.
enum class Grant { Coins, Tool2, OutTool1, Lives, Tool1, OutTool3 };

struct TaskCard {
  const char* face;  // the card's face, a sheet frame
  Grant grant;
};

// The cards by card index 0..5.
constexpr std::array<TaskCard, kCardCount> taskCards = {{
    {"task/open/Coins.png", Grant::Coins},
    {"task/open/chuizi.png", Grant::Tool2},
    {"task/open/jia3.png", Grant::OutTool1},
    {"task/open/tili.png", Grant::Lives},
    {"task/open/shaozi.png", Grant::Tool1},
    {"task/open/caiqiu.png", Grant::OutTool3},
}};

// The card of index `card`, or null outside 0..5.
const TaskCard* cardAt(int card);

// Grants cards first .. first + 2 in card order (a card outside 0..5 is logged and left out) and stores
// "task_target_index" = 10, all in one store write: a game killed at any moment has the deal and the index both
// or neither. Saves the wallet after each card.
void grantCards(int first);

// The place, in window points, where dealt card `k` (0..2) of a card `card` in size comes to rest in a window of
// `window`: side by side 0.95 card widths apart around the middle, 0.55 card heights + 100 above the centre.
engine::Vec2 rowPlace(int k, const engine::Size& window, const engine::Size& card);

// The big chest's scale after comet `comet` has arrived (0 before the first; 1..8, reaching 0.5 with the eighth;
// a number outside 0..8 is taken into it).
float chestScale(int comet);

}  // namespace taskcards
