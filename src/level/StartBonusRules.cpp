// The start bonuses' rules; see StartBonusRules.h.
#include "level/StartBonusRules.h"

#include <algorithm>

#include "board/MechanicRules.h"

namespace flow {

namespace {

constexpr BonusSpecial kColumnSoon{board::special::kColumn, 0.2f};
// In the bonus pair the bomb comes 0.4 s after the column clearer; the streak takes kBombSoon
// instead, which turns together with its column clearer.
constexpr BonusSpecial kBombLater{board::special::kBomb, 0.6f};
constexpr BonusSpecial kBombSoon{board::special::kBomb, 0.2f};
constexpr BonusSpecial kBall{board::special::kBall, 0.35f};

}  // namespace

std::vector<BonusSpecial> bonusSpecials(SpecialsBonus bonus) {
  switch (bonus) {
    case SpecialsBonus::FreeBoosters:
    case SpecialsBonus::ColumnAndBomb:
      return {kColumnSoon, kBombLater};
    case SpecialsBonus::ColourBall:
      return {kBall};
  }
  // A SpecialsBonus value without a case above places nothing.
  return {};
}

std::vector<BonusSpecial> streakSpecials(int streak, bool eventLevel) {
  if (eventLevel) return {};
  // The order is the rule: a streak takes the first n entries, so moving one changes the streak it
  // starts from.
  const std::vector<BonusSpecial> all = {kColumnSoon, kBombSoon, kBall};
  // A longer streak gives the same three specials as a streak of three.
  const int n = std::clamp(streak, 0, static_cast<int>(all.size()));
  // A streak of 2 copies the column clearer and the bomb, 7 is cut to 3, and a negative one
  // becomes 0 and gives an empty list. The clamp keeps begin() + n inside the list.
  return std::vector<BonusSpecial>(all.begin(), all.begin() + n);
}

std::vector<board::CellRef> startBonusTiles(const board::Board& board) {
  return board::scan(board, [](const board::Cell& cell) {
    // The lower bound on the type is added here; giftCandidates filters by plainFreeTile alone.
    return cell.freeTile() && board::plainFreeTile(cell) && cell.tile.type >= 1;
  });
}

}  // namespace flow
