// The shuffle's, the praise's and the rainbow gift's decisions over the board value.
#include "level/ShuffleRules.h"

#include <algorithm>

#include "board/MechanicRules.h"
#include "board/SwapSearch.h"

namespace flow {

std::vector<ShuffledTile> shuffledTiles(const board::Board& board, const std::function<int(board::CellRef)>& draw) {
  std::vector<ShuffledTile> tiles;
  // Both tests have to pass: the first looks at the whole cell, the second at the tile alone.
  const auto moved = [](const board::Cell& cell) { return cell.freeTile() && board::plainTile(cell.tile); };
  for (const board::CellRef& at : board::scan(board, moved)) {
    // With 9 rows, row 8 column 0 gets wave 0, row 8 column 2 gets 2 and row 0 column 0 gets 8.
    // The board is only read here; the caller has to apply the new types.
    tiles.push_back(ShuffledTile{at, (board.rows - 1 - at.row) + at.column, draw(at)});
  }
  return tiles;
}

int longestWave(const std::vector<ShuffledTile>& tiles) {
  int longest = 0;
  for (const ShuffledTile& t : tiles) longest = std::max(longest, t.wave);
  return longest;
}

// A longest wave of 16 gives 16 x 0.15 + 0.8 = 3.2 seconds; with no tiles at all the settling time
// of 0.8 still remains.
float followUpDelay(int longestWave) { return static_cast<float>(longestWave) * kShuffleWaveStep + kShuffleSettle; }

AfterShuffle afterShuffle(const ShuffleCheck& check) {
  if (check.match) return AfterShuffle::ClearMatch;
  if (check.conveyorDue) return AfterShuffle::MoveBoard;
  if (check.validSwap) return AfterShuffle::HandOver;
  // The count includes the shuffle just made, so 4 shuffles the board again and 5 gives the ball.
  return check.shufflesInRow < kShufflesBeforeGift ? AfterShuffle::ShuffleAgain : AfterShuffle::GiveBall;
}

Praise praiseFor(int comboCount) {
  if (comboCount >= 5) return Praise{"music/perfect.mp3", "wenzi/Perfect.png"};
  if (comboCount == 4) return Praise{"music/nice.mp3", "wenzi/nice.png"};
  if (comboCount == 3) return Praise{"music/good.mp3", "wenzi/good.png"};
  return Praise{};
}

std::vector<board::CellRef> giftCandidates(const board::Board& board, bool makesSwap) {
  std::vector<board::CellRef> cells = board::scan(board, board::plainFreeTile);
  // Without the swap condition the trial below is skipped and the list may hold tiles whose ball
  // could not be swapped.
  if (!makesSwap) return cells;
  // The trial board: each candidate in turn wears the ball, and its own tile comes back afterwards.
  board::Board trial = board;
  std::vector<board::CellRef> swapping;
  for (const board::CellRef& at : cells) {
    // A reference into the trial copy, so the caller's board never wears a ball.
    board::Tile& tile = trial.at(at).tile;
    tile.special = board::special::kBall;
    tile.type = board::kBallType;
    board::Swap unused;
    const bool swaps = board::findSwap(trial, board::matchlevel::kThree, unused);
    // The tile is restored from the untouched board before the next candidate; otherwise earlier
    // balls would stay on the trial and make later cells seem to offer a swap.
    tile = board.at(at).tile;
    if (swaps) swapping.push_back(at);
  }
  return swapping;
}

}  // namespace flow
