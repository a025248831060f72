// The shuffle, the praise and the rainbow gift decided over the board value: which tiles a shuffle recolours and
// when each of them turns in the diagonal wave, what follows a shuffle, which picture and sound praise a cascade,
// and which tiles the rainbow gift may turn into a colour ball. The controller plays the results
// (GameKernel_Shuffle.cpp, _Praise, _RainbowGift).
#pragma once

#include <functional>
#include <vector>

#include "board/BoardModel.h"

namespace flow {

// Seconds between two neighbouring diagonals of the shuffle's wave.
constexpr float kShuffleWaveStep = 0.15f;
// Seconds the follow-up waits after the last diagonal has started (its jump takes 0.3 of them).
constexpr float kShuffleSettle = 0.8f;
// Fruitless shuffles in a row after which the free colour ball comes instead of another shuffle.
constexpr int kShufflesBeforeGift = 5;
// The mode of GameKernel::rewardGift that gives the colour ball (the only one in use).
constexpr int kRainbowGiftMode = 2;

// A tile the shuffle recolours.
struct ShuffledTile {
  board::CellRef cell;
  int wave = 0;  // its diagonal: it turns after wave x kShuffleWaveStep seconds
  int type = 0;  // its new colour
};

// The tiles a shuffle recolours, rows from row 0 up and columns ascending within a row: a tile of type 8 or less
// with no special, no cage, no bubble and nothing on its way to it (specials, sugar-family and levelled tiles
// keep their type). Each one's wave is (rows - 1 - row) + column, so the wave starts at the top-left cell;
// `draw` gives its new colour and is called once per tile in that order.
std::vector<ShuffledTile> shuffledTiles(const board::Board& board, const std::function<int(board::CellRef)>& draw);

// The largest wave of the tiles, 0 when there is none.
int longestWave(const std::vector<ShuffledTile>& tiles);

// Seconds from the wave's start to the shuffle's follow-up: longest wave x kShuffleWaveStep + kShuffleSettle.
float followUpDelay(int longestWave);

// What the board looks like once a shuffle's wave has settled.
struct ShuffleCheck {
  bool match = false;        // some run is on the board
  bool conveyorDue = false;  // a moving board whose turn is still due in this move
  bool validSwap = false;    // some swap would match
  int shufflesInRow = 0;     // shuffles made since the last move that left a valid swap, this one included
};

// What follows a shuffle, the first that applies.
enum class AfterShuffle {
  ClearMatch,    // the shuffle made a run: it is cleared as a cascade of the same move
  MoveBoard,     // the conveyor turns (its refill settles the move again)
  HandOver,      // a swap is left: the move ends and the turn goes on
  ShuffleAgain,  // still no swap, fewer than kShufflesBeforeGift shuffles so far
  GiveBall,      // still no swap after kShufflesBeforeGift shuffles: the free colour ball
};
AfterShuffle afterShuffle(const ShuffleCheck& check);

// The praise for a cascade of `comboCount`: its sound and picture, both null below 3.
struct Praise {
  const char* sound = nullptr;
  const char* picture = nullptr;
};
Praise praiseFor(int comboCount);

// The tiles the rainbow gift may turn into a colour ball, rows from row 0 up and columns ascending: clear code 1
// or less, colour 8 or less, no special and nothing on its way to it. With `makesSwap` only those whose ball
// would give the board a valid swap (a free tile next to a tile it can be swapped with), so that a board without
// a move gets one.
std::vector<board::CellRef> giftCandidates(const board::Board& board, bool makesSwap);

}  // namespace flow
