// The once-per-move blocker mechanics' decisions over the board value.
#include "board/MechanicRules.h"

#include "board/MapObjectName.h"

namespace board {

namespace {

// A tile that nothing is on its way to, in a cell the pass leaves alone.
bool freeToAim(const Cell& cell) { return cell.hasTile && !cell.tile.reserved && cell.clearMark <= mark::kNone; }

// What a popcorn machine or a car may land on: a plain tile of a colour (or a lesser type), uncaged.
bool throwTarget(const Cell& cell) { return plainFreeTile(cell) && !cell.hasCage; }

}  // namespace

Sprayer sprayerOf(const Blocker& blocker) {
  switch (blocker.category) {
    case kCategoryPopcorn:
      return Sprayer::PopcornMachine;
    case kCategoryBottle:
      // A bottle's kind doubles as its colour, so the colour test comes first; kind 9 is the jelly
      // bottle, and other kinds never count as charging.
      if (isColour(blocker.kind)) return Sprayer::ColourBottle;
      return blocker.kind == 9 ? Sprayer::JellyBottle : Sprayer::None;
    case kCategorySugarBottle:
      return Sprayer::SugarBottle;
    default:
      return Sprayer::None;
  }
}

std::vector<ReadySprayer> readySprayers(const Board& board) {
  std::vector<ReadySprayer> ready;
  for (const CellRef& cell : scan(board, [](const Cell& v) { return v.hasBlocker; })) {
    const Blocker& blocker = board.at(cell).blocker;
    const Sprayer sprayer = sprayerOf(blocker);
    if (sprayer == Sprayer::None || blocker.level < kChargeReady) continue;
    // The kind is passed on only for a colour bottle, the one sprayer for which sprayTargets reads
    // its colour argument.
    ready.push_back(ReadySprayer{cell, sprayer, sprayer == Sprayer::ColourBottle ? blocker.kind : 0});
  }
  return ready;
}

std::vector<CellRef> sprayTargets(const Board& board, Sprayer sprayer, int colour) {
  switch (sprayer) {
    case Sprayer::PopcornMachine:
      return scan(board, throwTarget);
    case Sprayer::ColourBottle:
      return scan(board, [colour](const Cell& v) { return throwTarget(v) && v.tile.type != colour; });
    case Sprayer::JellyBottle:
      // This does not go through throwTarget, because a jelly ball lays a floor in the cell: what
      // matters is that no floor is there yet, not whether the tile is plain or uncaged.
      return scan(board, [](const Cell& v) {
        return v.hasTile && !v.tile.reserved && v.clearMark == mark::kNone && !v.hasFloor;
      });
    case Sprayer::SugarBottle:
      return scan(board, [](const Cell& v) { return throwTarget(v) && !v.tile.sugared; });
    case Sprayer::None:
      break;
  }
  return {};
}

std::vector<CellRef> carCells(const Board& board) {
  return scan(board, [](const Cell& v) { return v.hasBlocker && v.blocker.category == kCategoryCar; });
}

std::vector<CellRef> carTargets(const Board& board) { return scan(board, throwTarget); }

std::vector<CellRef> pickRandom(std::vector<CellRef> from, int count, const std::function<int()>& random) {
  std::vector<CellRef> picked;
  // With a count of 0 or less the loop never runs, and random is not called.
  while (static_cast<int>(picked.size()) < count && !from.empty()) {
    // The size is taken again for each draw because the list shrinks. With 5 cells left and a
    // random value of -7, the remainder is -2, adding 5 gives 3, and entry 3 is drawn.
    const int n = static_cast<int>(from.size());
    // A source may hand back a negative number; the pick still lands in the list.
    const int at = ((random() % n) + n) % n;
    picked.push_back(from[static_cast<std::size_t>(at)]);
    // The list is this function's own copy, so removing the entry prevents a second draw without
    // touching the caller's list.
    from.erase(from.begin() + at);
  }
  return picked;
}

std::vector<CellRef> crackedNuts(const Board& board) {
  return scan(board, [](const Cell& v) {
    // The type test must accompany the kind test, since kind 1 alone would also match tiles of
    // lower types. Clear codes and reservations are not looked at, so a cracked nut is listed
    // whatever its cell is marked with.
    return v.hasTile && v.tile.type >= kLevelledType && v.tile.kind == kNutKind && v.tile.level <= 0;
  });
}

int cometSpecial(int roll) {
  // Rolls 0..39 give a row, 40..79 a column and 80..99 a bomb, so an even roll splits 40, 40 and
  // 20 in a hundred.
  if (roll < 40) return special::kRow;
  return roll < 80 ? special::kColumn : special::kBomb;
}

std::vector<CellRef> cometTargets(const Board& board, CellRef from) {
  std::vector<CellRef> cells =
      scan(board, [](const Cell& v) { return freeToAim(v) && v.tile.special == special::kNone; });
  std::vector<CellRef> out;
  for (const CellRef& cell : cells) {
    if (cell != from) out.push_back(cell);
  }
  return out;
}

std::vector<CellRef> completeBigBlockers(const Board& board) {
  return scan(board, [](const Cell& v) {
    return v.hasBlocker && v.blocker.category == kCategoryBig && v.blocker.level >= kBigBlockerComplete;
  });
}

// The list is a snapshot: the board is read once and not changed, so a blocker grown from an early
// try adds no tries of its own. Two spreading blockers beside one cell both list it, so
// canOvergrow has to be asked on the current board just before each growth.
std::vector<Growth> spreadTries(const Board& board, bool columnsDescending) {
  struct Step {
    int dc;
    int dr;
    int direction;
  };
  static const Step kSteps[] = {{1, 0, grow::kRight}, {-1, 0, grow::kLeft}, {0, 1, grow::kUp}, {0, -1, grow::kDown}};
  std::vector<Growth> tries;
  for (int r = 0; r < board.rows; ++r) {
    for (int n = 0; n < board.cols; ++n) {
      // Descending only mirrors the columns: with 9 columns, n = 0 visits column 8 and n = 8
      // visits column 0. Rows still ascend.
      const int c = columnsDescending ? board.cols - 1 - n : n;
      if (!board.inside(c, r)) continue;
      const Cell& cell = board.at(c, r);
      if (!cell.hasBlocker || cell.blocker.category != kCategoryGeneric || cell.blocker.kind < kSpreadingKind) continue;
      for (const Step& s : kSteps) {
        tries.push_back(Growth{CellRef{c, r}, CellRef{c + s.dc, r + s.dr}, cell.blocker.kind, s.direction});
      }
    }
  }
  return tries;
}

bool canOvergrow(const Board& board, int column, int row) {
  // This test must come first, because spreadTries gives neighbours such as column -1 for a
  // blocker at the left edge.
  if (!board.inside(column, row)) return false;
  const Cell& cell = board.at(column, row);
  return cell.hasTile && cell.clearMark == mark::kNone && cell.tile.special == special::kNone && cell.tile.type >= 1 &&
         cell.tile.type <= 7 && !cell.hasCage && !cell.hasBlocker;
}

// From 0, uncovered steps give counts 1, 2, 3 (with the warning) and then 0 with a bubble, so a
// bubble comes on every fourth uncovered step.
BubbleFloorStep bubbleFloorStep(int count, bool covered) {
  // Covered is tested before the count, so a floor waiting at 3 stays there and makes its bubble
  // on the first uncovered step.
  if (covered) return BubbleFloorStep{count, BubbleFloorAct::None};
  if (count >= 3) return BubbleFloorStep{0, BubbleFloorAct::Bubble};
  // The warning looks at the count before the increase: 2 comes in, 3 goes out, and the next
  // uncovered step makes the bubble.
  return BubbleFloorStep{count + 1, count == 2 ? BubbleFloorAct::Warn : BubbleFloorAct::None};
}

}  // namespace board
