// The start bonuses' rules; see StartBonusRules.h.
#include "level/StartBonusRules.h"

#include <algorithm>

namespace flow {

namespace {

constexpr BonusSpecial kColumnSoon{board::special::kColumn, 0.2f};
constexpr BonusSpecial kBombLater{board::special::kBomb, 0.6f};
constexpr BonusSpecial kBombSoon{board::special::kBomb, 0.2f};
constexpr BonusSpecial kBall{board::special::kBall, 0.35f};

constexpr int kLastColour = 8;

}  // namespace

std::vector<BonusSpecial> bonusSpecials(SpecialsBonus bonus) {
  switch (bonus) {
    case SpecialsBonus::FreeBoosters:
    case SpecialsBonus::ColumnAndBomb:
      return {kColumnSoon, kBombLater};
    case SpecialsBonus::ColourBall:
      return {kBall};
  }
  return {};
}

std::vector<BonusSpecial> streakSpecials(int streak, bool eventLevel) {
  if (eventLevel) return {};
  const std::vector<BonusSpecial> all = {kColumnSoon, kBombSoon, kBall};
  // A longer streak gives the same three specials as a streak of three.
  const int n = std::clamp(streak, 0, static_cast<int>(all.size()));
  return std::vector<BonusSpecial>(all.begin(), all.begin() + n);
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
