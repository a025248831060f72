// The refill works on the board value the way the controller's grid would be worked on: each fill of a cell
// moves its tile one step (straight through void cells, diagonally, or through a teleport) and passes run from
// the top row down until one moves nothing. A side table follows each tile that got steps from cell to cell,
// so spawned tiles (which have no handle yet) and moved ones are told apart without touching Tile::id.
#include "board/RefillPlan.h"

#include <cstddef>
#include <utility>

#include "board/Match.h"
#include "engine/assert.h"
#include "engine/log.h"

namespace board {

namespace {

// Fixed spawn kinds of a cell (Cell::spawnTable).
constexpr int kNutSpawn = 203;
constexpr int kLastTypeSpawn = 100;

constexpr int kPercent = 100;
constexpr int kNotFollowed = -1;

constexpr FallStep kWait{0.0f, 0.0f};
constexpr FallStep kOneDown{0.0f, -1.0f};

std::size_t slot(CellRef c) { return static_cast<std::size_t>(cellIndex(c.column, c.row)); }

Tile plainTile(int type, int level) {
  Tile tile;
  tile.type = type;
  tile.level = level;
  return tile;
}

Tile sugarBox() {
  Tile tile = plainTile(kSugarType, 1);
  tile.shape = TileShape::SugarBox;
  tile.kind = 1;
  return tile;
}

Tile nut() {
  Tile tile = plainTile(kLevelledType, 3);
  tile.shape = TileShape::Nut;
  tile.kind = kNutKind;
  return tile;
}

// A cell a tile may move into: plain, empty, no blocker (a cage or bubble waiting there does not stop it).
bool openTarget(const Cell& cell) { return cell.plain() && !cell.hasTile && !cell.hasBlocker; }

// A cell whose tile the passes fill and move; a blocker, cage or bubble holds the tile where it is.
bool fillable(const Cell& cell) { return cell.plain() && !cell.hasCage && !cell.hasBlocker && !cell.hasBubble; }

class Refill {
 public:
  Refill(Board& board, const SpawnRules& rules, const std::function<int()>& random)
      : board_(board), rules_(rules), random_(random) {
    followed_.fill(kNotFollowed);
    // Every cell's tile at most, spawned tiles included: the list never moves its steps while it grows.
    falls_.reserve(kCellCount);
  }

  // One pass from the top row down, columns left to right; true when some tile moved.
  bool pass() {
    bool moved = false;
    for (int r = board_.rows - 1; r >= 0; --r) {
      for (int c = 0; c < board_.cols; ++c) {
        if (fillable(board_.at(c, r)) && fill(c, r)) moved = true;
      }
    }
    return moved;
  }

  // The followed tiles in the order the controller plays them: by final cell, rows upwards, columns inner.
  std::vector<TileFall> falls() {
    std::vector<TileFall> ordered;
    ordered.reserve(falls_.size());
    for (int r = 0; r < board_.rows; ++r) {
      for (int c = 0; c < board_.cols; ++c) {
        const int index = followed_[slot(CellRef{c, r})];
        if (index == kNotFollowed) continue;
        TileFall& fall = falls_[static_cast<std::size_t>(index)];
        fall.to = CellRef{c, r};
        fall.tile = board_.at(c, r).tile;
        ordered.push_back(std::move(fall));
      }
    }
    return ordered;
  }

 private:
  bool fill(int c, int r) {
    Cell& cell = board_.at(c, r);
    if (!cell.hasTile && (r == board_.rows - 1 || board_.at(c, r + 1).kind == cellkind::kSpawner)) spawn(c, r);
    if (!cell.hasTile) return false;
    return cell.teleportIn > 0 ? teleport(c, r) : fallDown(c, r);
  }

  bool teleport(int c, int r) {
    const int id = board_.at(c, r).teleportIn;
    // An id beyond the exit table, or an exit off the board (never named by the map), has nowhere to send to.
    if (id >= kTeleportSlots) return false;
    const CellRef exit = board_.teleportExits[static_cast<std::size_t>(id)];
    if (!board_.inside(exit.column, exit.row) || !openTarget(board_.at(exit))) return false;
    move(CellRef{c, r}, exit, FallStep(static_cast<float>(exit.column - c), static_cast<float>(exit.row - r)));
    return true;
  }

  bool fallDown(int c, int r) {
    int t = r - 1;
    while (t >= 0 && board_.at(c, t).kind == cellkind::kVoid) --t;
    if (t >= 0 && openTarget(board_.at(c, t))) {
      move(CellRef{c, r}, CellRef{c, t}, FallStep(0.0f, static_cast<float>(t - r)));
      return true;
    }
    // A tile that would pass void cells only ever falls straight: it waits for the cell under the hole. On the
    // bottom row there is nothing to slide into.
    if (t < r - 1 || t < 0) return false;
    for (const int side : {-1, 1}) {
      const int n = c + side;
      if (n < 0 || n >= board_.cols) continue;
      if (!openTarget(board_.at(n, t)) || !closedFromAbove(n, r) || freeTileAt(n, r)) continue;
      move(CellRef{c, r}, CellRef{n, t}, FallStep(static_cast<float>(side), -1.0f));
      return true;
    }
    return false;
  }

  // True when nothing can reach column n at row r from above, so a neighbour may slide in: the scan up the
  // column meets a closed cell (unless a teleport exit under it feeds the column) or a held cell before a
  // spawner or the top row.
  bool closedFromAbove(int n, int r) const {
    for (int k = r; k < board_.rows; ++k) {
      const Cell& cell = board_.at(n, k);
      if (cell.kind == cellkind::kClosed) return !(k > r && board_.at(n, k - 1).teleportOut != 0);
      if (cell.kind == cellkind::kSpawner) return false;
      if (cell.hasBlocker || cell.hasCage || cell.hasBubble) return true;
    }
    return false;
  }

  // A tile at the slider's height that will fall into the column itself.
  bool freeTileAt(int n, int r) const {
    const Cell& cell = board_.at(n, r);
    return cell.plain() && !cell.hasBlocker && cell.freeTile();
  }

  void spawn(int c, int r) {
    Cell& cell = board_.at(c, r);
    cell.hasTile = true;
    const int fixed = cell.spawnTable;
    if (rules_.bonusMode) {
      drawQuiet(c, r, [this] { return plainTile(next() % kColours + 1, 1); });
    } else if (fixed <= 0) {
      const long long d = next() % kPercent;
      if (d < rules_.sugarPercent) {
        cell.tile = sugarBox();
      } else if (d < static_cast<long long>(rules_.sugarPercent) + rules_.nutPercent) {
        cell.tile = nut();
      } else {
        drawQuiet(c, r, [this] {
          const SpawnDraw draw = drawSpawn(rules_.weights, next());
          return plainTile(draw.type, draw.level);
        });
      }
    } else if (fixed == kNutSpawn) {
      cell.tile = nut();
    } else if (fixed <= kLastTypeSpawn) {
      cell.tile = plainTile(fixed, 0);
    } else {
      cell.tile = plainTile(kLevelledType, fixed % 10);
    }
    int& count = spawnCount_[static_cast<std::size_t>(c)];
    TileFall fall;
    fall.spawned = true;
    fall.from = CellRef{c, r + 1};
    fall.steps.assign(static_cast<std::size_t>(count), kWait);
    fall.steps.push_back(kOneDown);
    ++count;
    followed_[slot(CellRef{c, r})] = static_cast<int>(falls_.size());
    falls_.push_back(std::move(fall));
  }

  // Places draws on the cell until one completes no match there; after kMaxSpawnRedraws redraws the last stays,
  // since weights or neighbours may leave no quiet choice at all.
  template <typename Draw>
  void drawQuiet(int c, int r, const Draw& draw) {
    Tile& tile = board_.at(c, r).tile;
    tile = draw();
    for (int redraw = 0; redraw < kMaxSpawnRedraws && matchItem(board_, c, r, false); ++redraw) tile = draw();
  }

  // The next random number, never negative (a source that is not rand() may give negatives; none counts as 0).
  int next() {
    const int value = random_ ? random_() : 0;
    return value < 0 ? -(value + 1) : value;
  }

  void move(CellRef from, CellRef to, FallStep step) {
    Cell& source = board_.at(from);
    Cell& target = board_.at(to);
    int index = followed_[slot(from)];
    if (index == kNotFollowed) {
      index = static_cast<int>(falls_.size());
      TileFall fall;
      fall.id = source.tile.id;
      fall.from = from;
      falls_.push_back(std::move(fall));
    }
    falls_[static_cast<std::size_t>(index)].steps.push_back(step);
    target.hasTile = true;
    target.tile = source.tile;
    source.hasTile = false;
    source.tile = Tile{};
    followed_[slot(from)] = kNotFollowed;
    followed_[slot(to)] = index;
  }

  Board& board_;
  const SpawnRules& rules_;
  const std::function<int()>& random_;
  std::vector<TileFall> falls_;                // in the order the tiles first moved or spawned
  std::array<int, kCellCount> followed_{};     // per cell: index into falls_ of its tile, kNotFollowed for none
  std::array<int, kMaxCols> spawnCount_{};     // spawns per column in this refill: the waits of the next one
};

}  // namespace

RefillPlan planRefill(Board& board, const SpawnRules& rules, const std::function<int()>& random) {
  RefillPlan plan;
  if (!ENGINE_ASSERT(board.cols >= 0 && board.cols <= kMaxCols && board.rows >= 0 && board.rows <= kMaxRows)) {
    return plan;
  }
  Refill refill(board, rules, random);
  bool moved = false;
  do {
    moved = refill.pass();
    ++plan.passes;
  } while (moved && plan.passes < kMaxRefillPasses);
  plan.capped = moved;
  if (plan.capped) engine::log("refill: still moving after %d passes (teleports feeding each other?)", plan.passes);
  plan.falls = refill.falls();
  return plan;
}

}  // namespace board
