// The shuffle's, the praise's and the rainbow gift's decisions over the board value.
#include "level/ShuffleRules.h"

#include <algorithm>

#include "board/SwapSearch.h"

namespace flow {

namespace {

// A tile the shuffle and the gift may change: a plain colour with no special that nothing is flying to.
bool plainColour(const board::Cell& cell) {
  return cell.hasTile && cell.tile.type <= 8 && cell.tile.special == board::special::kNone && !cell.tile.reserved;
}

}  // namespace

std::vector<ShuffledTile> shuffledTiles(const board::Board& board, const std::function<int(board::CellRef)>& draw) {
  std::vector<ShuffledTile> tiles;
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.cols; ++c) {
      if (!board.inside(c, r)) continue;
      const board::Cell& cell = board.at(c, r);
      if (!plainColour(cell) || cell.hasCage || cell.hasBubble) continue;
      const board::CellRef at{c, r};
      tiles.push_back(ShuffledTile{at, (board.rows - 1 - r) + c, draw(at)});
    }
  }
  return tiles;
}

int longestWave(const std::vector<ShuffledTile>& tiles) {
  int longest = 0;
  for (const ShuffledTile& t : tiles) longest = std::max(longest, t.wave);
  return longest;
}

float followUpDelay(int longestWave) { return static_cast<float>(longestWave) * kShuffleWaveStep + kShuffleSettle; }

AfterShuffle afterShuffle(const ShuffleCheck& check) {
  if (check.match) return AfterShuffle::ClearMatch;
  if (check.conveyorDue) return AfterShuffle::MoveBoard;
  if (check.validSwap) return AfterShuffle::HandOver;
  return check.shufflesInRow < kShufflesBeforeGift ? AfterShuffle::ShuffleAgain : AfterShuffle::GiveBall;
}

Praise praiseFor(int comboCount) {
  if (comboCount >= 5) return Praise{"music/perfect.mp3", "wenzi/Perfect.png"};
  if (comboCount == 4) return Praise{"music/nice.mp3", "wenzi/nice.png"};
  if (comboCount == 3) return Praise{"music/good.mp3", "wenzi/good.png"};
  return Praise{};
}

std::vector<board::CellRef> giftCandidates(const board::Board& board, bool makesSwap) {
  std::vector<board::CellRef> cells;
  // The trial board: each candidate in turn wears the ball, and its own tile comes back afterwards.
  board::Board trial = board;
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.cols; ++c) {
      if (!board.inside(c, r)) continue;
      const board::Cell& cell = board.at(c, r);
      if (!plainColour(cell) || cell.clearMark > board::mark::kNone) continue;
      if (makesSwap) {
        board::Tile& tile = trial.at(c, r).tile;
        tile.special = board::special::kBall;
        tile.type = board::kBallType;
        board::Swap unused;
        const bool swaps = board::findSwap(trial, board::matchlevel::kThree, unused);
        tile = cell.tile;
        if (!swaps) continue;
      }
      cells.push_back(board::CellRef{c, r});
    }
  }
  return cells;
}

}  // namespace flow
