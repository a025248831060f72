// The clear pass's decisions over the board value.
#include "board/ClearRules.h"

namespace board {

namespace {

// The special a clear code turns its tile into: 5 column, 6 row, 7 bomb, 8 colour ball.
int specialOfCode(int code) {
  // clearFate asks only for plain tiles whose code is neither 3 nor 4; a code outside 5 to 8 would
  // give kNone.
  switch (code) {
    case mark::kColumnClearer:
      return special::kColumn;
    case mark::kRowClearer:
      return special::kRow;
    case mark::kBomb:
      return special::kBomb;
    case mark::kColourBall:
      return special::kBall;
    default:
      return special::kNone;
  }
}

}  // namespace

// The missing tile is tested before the code, so an empty cell reports NoTile whatever its mark.
CellClear clearFate(const Cell& cell) {
  CellClear out;
  if (!cell.hasTile) {
    out.fate = ClearFate::NoTile;
    return out;
  }
  const int code = cell.clearMark;
  if (code < mark::kClear) return out;
  const Tile& tile = cell.tile;
  // Set before the fate is chosen, so tiles that stay on the board are scored too. The blast tag
  // prevents a second count.
  out.scored = !tile.blastTagged;
  const bool plain = tile.special == special::kNone;
  if (code == mark::kClear && plain) {
    out.fate = ClearFate::Cleared;
  } else if (code == mark::kClear && tile.special == special::kBomb && tile.armed) {
    out.fate = ClearFate::ArmedStays;
  } else if (!plain) {
    // Tested ahead of the square code, so a special marked 4 stays and sends no comet. An armed
    // bomb with any code other than 3 also ends here.
    out.fate = ClearFate::SpecialStays;
  } else if (code == mark::kSquare) {
    out.fate = ClearFate::SquareComet;
  } else {
    out.fate = ClearFate::BecomesSpecial;
    out.special = specialOfCode(code);
  }
  return out;
}

// Only reads the board, so moves already listed do not affect later ones: a tile in line with two
// matching makers is listed once for each.
std::vector<Gather> gatherMoves(const Board& board) {
  std::vector<Gather> moves;
  for (int c = 0; c < board.cols; ++c) {
    for (int r = 0; r < board.rows; ++r) {
      const Cell& maker = board.at(c, r);
      if (!maker.hasTile || maker.clearMark < mark::kColumnClearer || maker.tile.special != special::kNone) continue;
      auto gather = [&](int oc, int orow) {
        // The maker's own cell lies on both scanned lines and must not gather into itself.
        if (oc == c && orow == r) return;
        const Cell& other = board.at(oc, orow);
        if (other.hasTile && other.tile.type == maker.tile.type && other.clearMark == mark::kClear &&
            other.tile.special == special::kNone) {
          moves.push_back(Gather{CellRef{oc, orow}, CellRef{c, r}});
        }
      };
      // Both scans cover the full line and do not stop at gaps: a maker at (2,3) also gathers a
      // matching marked tile at (7,3).
      for (int oc = 0; oc < board.cols; ++oc) gather(oc, r);
      for (int orow = 0; orow < board.rows; ++orow) gather(c, orow);
    }
  }
  return moves;
}

}  // namespace board
