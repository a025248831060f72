// The once-per-move blocker mechanics decided on the board value: which charging blockers are ready and which
// tiles each of them may spray, the tiles a charged car may throw onto, the cracked nuts and the tiles their
// comets may make special, the big blockers that are complete, the order in which spreading blockers try to
// grow and whether a cell can be overgrown, and one step of a bubble floor. Every scan visits rows from row 0
// up and, within a row, columns from column 0 on, unless it says otherwise. Tiles that something is flying to
// (or that are themselves flying in) are `reserved` and never chosen. The controller plays the results with
// nodes (GameKernel_Spray.cpp, _BubbleFloor, _BigBlocker, _Nut, _Spread, _Car).
#pragma once

#include <functional>
#include <vector>

#include "board/BoardModel.h"

namespace board {

// The cells of the board for which `keep(cell)` answers true, rows from row 0 up, columns ascending within a row.
template <typename Keep>
std::vector<CellRef> scan(const Board& board, Keep keep) {
  std::vector<CellRef> cells;
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.cols; ++c) {
      if (board.inside(c, r) && keep(board.at(c, r))) cells.push_back(CellRef{c, r});
    }
  }
  return cells;
}

// A tile of a colour (or a lesser type) with no special that nothing is on its way to.
inline bool plainTile(const Tile& tile) {
  return tile.type <= kColours && tile.special == special::kNone && !tile.reserved;
}

// A cell the pass leaves alone (clear code 1 or less) holding a plainTile: what random picks may change.
inline bool plainFreeTile(const Cell& cell) {
  return cell.hasTile && cell.clearMark <= mark::kNone && plainTile(cell.tile);
}

// The charge at which a car throws at the end of the turn.
constexpr int kCarCharged = 2;
// At most this many tiles are thrown or sprayed by one blocker.
constexpr int kThrowPicks = 3;
// Growth directions of a spreading blocker, as Obstacle::extends takes them.
namespace grow {
constexpr int kRight = 1;
constexpr int kLeft = 2;
constexpr int kUp = 3;
constexpr int kDown = 4;
}  // namespace grow

// What a charging blocker sprays.
enum class Sprayer {
  None,            // not a charging blocker
  PopcornMachine,  // throws popcorn tiles onto plain tiles
  ColourBottle,    // throws tiles of its colour onto plain tiles of other colours
  JellyBottle,     // sends jelly balls that lay floors
  SugarBottle,     // sends sugar cubes that sugar plain tiles
};

// The sprayer a blocker is: category 2, category 3 kind 1..8 (colour bottle) or kind 9, category 6.
Sprayer sprayerOf(const Blocker& blocker);

// A charging blocker at its ready charge.
struct ReadySprayer {
  CellRef cell;
  Sprayer sprayer = Sprayer::None;
  int colour = 0;  // a colour bottle's colour (its kind), else 0
};

// Every charging blocker whose charge is kChargeReady or more, in scan order.
std::vector<ReadySprayer> readySprayers(const Board& board);

// The tiles a ready sprayer may aim at, in scan order, none reserved:
// - popcorn machine: clear code 1 or less, type 8 or less, no special, no cage;
// - colour bottle: the same, and not of its colour;
// - jelly bottle: clear code exactly 1 and no floor in the cell (any tile, also special or caged);
// - sugar bottle: as the popcorn machine, and not sugared.
std::vector<CellRef> sprayTargets(const Board& board, Sprayer sprayer, int colour);

// The cars (category 7), in scan order.
std::vector<CellRef> carCells(const Board& board);

// The tiles a charged car may throw onto: those a popcorn machine may aim at.
std::vector<CellRef> carTargets(const Board& board);

// Up to `count` cells drawn from `from`: each draw takes entry random() modulo the list's length and removes it,
// so no cell is drawn twice. Fewer when the list runs out.
std::vector<CellRef> pickRandom(std::vector<CellRef> from, int count, const std::function<int()>& random);

// The cracked nuts: tiles of type 10 or more, kind 1, level 0 or less, in scan order.
std::vector<CellRef> crackedNuts(const Board& board);

// The special a nut's comet gives, from a roll of 0..99: below 40 a row clearer, below 80 a column clearer,
// else a bomb.
int cometSpecial(int roll);

// The tiles a comet from `from` may aim at: clear code 1 or less, no special, not reserved, any type; never the
// cell it flies from.
std::vector<CellRef> cometTargets(const Board& board, CellRef from);

// The cells of big blockers (category 5) that are complete (stage kBigBlockerComplete), in scan order. A big blocker's
// four cells all appear: the controller completes the node once.
std::vector<CellRef> completeBigBlockers(const Board& board);

// One try of a spreading blocker to grow into a neighbour.
struct Growth {
  CellRef from;
  CellRef to;
  int kind = 0;       // the spreading blocker's kind, the grown blocker's too
  int direction = 0;  // grow::kRight, kLeft, kUp, kDown
};

// Every try in the order spreading takes them: the spreading blockers (generic, kind kSpreadingKind or more,
// any level: a seed spreads) by rows from row 0 up and, within a row, columns ascending or (with
// `columnsDescending`) from the last column down; for each, right, left, up, down. Tries may point outside the
// board; canOvergrow refuses those.
std::vector<Growth> spreadTries(const Board& board, bool columnsDescending);

// True when a spreading blocker may overgrow the cell: on the board, clear code exactly 1, a tile of type 1..7
// (colour 8 is never overgrown) with no special, no cage, and no blocker already in the slot.
bool canOvergrow(const Board& board, int column, int row);

// What a bubble floor does in one step.
enum class BubbleFloorAct { None, Warn, Bubble };

struct BubbleFloorStep {
  int count = 0;  // the floor's count after the step
  BubbleFloorAct act = BubbleFloorAct::None;
};

// One step of a bubble floor that counted `count` moves since its last bubble: a floor covered by a bubble
// keeps its count and does nothing; otherwise the count goes up by one, a count of 2 warns and a count of 3 or
// more makes a bubble and starts again at 0.
BubbleFloorStep bubbleFloorStep(int count, bool covered);

}  // namespace board
