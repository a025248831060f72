// The start bonuses' rules; see StartBonusRules.h.
#include "level/StartBonusRules.h"

#include <algorithm>

namespace flow {

namespace {

constexpr BonusPiece kColumnSoon{board::special::kColumn, 0.2f};
constexpr BonusPiece kBombLater{board::special::kBomb, 0.6f};
constexpr BonusPiece kBombSoon{board::special::kBomb, 0.2f};
constexpr BonusPiece kBall{board::special::kBall, 0.35f};

constexpr int kLastColour = 8;

}  // namespace

std::vector<BonusPiece> bonusPieces(PieceBonus bonus) {
  switch (bonus) {
    case PieceBonus::FreeBoosters:
    case PieceBonus::ColumnAndBomb:
      return {kColumnSoon, kBombLater};
    case PieceBonus::ColourBall:
      return {kBall};
  }
  return {};
}

std::vector<BonusPiece> streakPieces(int streak, bool eventLevel) {
  if (eventLevel) return {};
  const std::vector<BonusPiece> all = {kColumnSoon, kBombSoon, kBall};
  // A longer streak gives the same three pieces as a streak of three.
  const int n = std::clamp(streak, 0, static_cast<int>(all.size()));
  return std::vector<BonusPiece>(all.begin(), all.begin() + n);
}

std::vector<board::CellRef> startBonusTiles(const board::Board& board) {
  std::vector<board::CellRef> tiles;
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.cols; ++c) {
      if (!board.inside(c, r)) continue;
      const board::Cell& cell = board.at(c, r);
      if (!cell.hasTile || cell.hasCage || cell.hasBubble || cell.clearMark > board::mark::kNone) continue;
      const board::Tile& t = cell.tile;
      if (t.type < 1 || t.type > kLastColour || t.special != board::special::kNone || t.reserved) continue;
      tiles.push_back(board::CellRef{c, r});
    }
  }
  return tiles;
}

}  // namespace flow
