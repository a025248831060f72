// How each sample level is planned. The first levels are set pieces, one feature each, so that a tester who
// opens level n knows what to look for (the table is at the top of generate_levels.cpp); the others are drawn from
// a seeded mix of the same features. Every target counts what the map really holds (blockers, floors, items) or
// asks for a number of pieces that the moves can clear, so every level can be won.
#include "LevelPlan.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace levelgen {
namespace {

// SplitMix64: tiny, well mixed and the same everywhere.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {}
  std::uint32_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
  }
  // 0..n-1 (0 when n < 1).
  int below(int n) { return n < 1 ? 0 : static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
  // from..to inclusive.
  int between(int from, int to) { return from + below(to - from + 1); }
  bool chance(int percent) { return below(100) < percent; }

 private:
  std::uint64_t state_;
};

// What may share a cell: one thing of each slot. A blocker or a preset tile takes the tile slot.
enum Slot { kTileSlot, kFloorSlot, kCageSlot, kBubbleSlot, kMarkSlot, kSlotCount };

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
  char buffer[32];
  va_list args;
  va_start(args, pattern);
  std::vsnprintf(buffer, sizeof buffer, pattern, args);
  va_end(args);
  return buffer;
}

class Builder {
 public:
  Builder(int n, int cols, int rows) : rng_(static_cast<std::uint64_t>(n)) {
    plan_.number = n;
    plan_.cols = cols;
    plan_.rows = rows;
    for (auto& column : used_) column.fill(0);
    colours(5);
  }

  Rng& rng() { return rng_; }
  int cols() const { return plan_.cols; }
  int rows() const { return plan_.rows; }

  bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < plan_.cols && r < plan_.rows; }
  bool isFree(int c, int r, Slot slot) const {
    return inside(c, r) && kind_[c][r] == 0 && (used_[c][r] & (1u << slot)) == 0;
  }

  void put(int c, int r, Slot slot, const std::string& name) {
    plan_.objects.push_back({c, r, name});
    used_[c][r] |= 1u << slot;
  }

  // A void (-1), spawner (-2) or closed (-3) cell.
  void setKind(int c, int r, int kind) {
    if (!inside(c, r) || kind_[c][r] != 0) return;
    plan_.objects.push_back({c, r, format("%d", kind)});
    kind_[c][r] = kind;
  }

  // A preset tile of `colour` (name as the map writes it), refused when it would line up three preset colours.
  bool putTile(int c, int r, int colour, const std::string& name) {
    if (!isFree(c, r, kTileSlot) || wouldLineUp(c, r, colour)) return false;
    colour_[c][r] = colour;
    put(c, r, kTileSlot, name);
    return true;
  }

  // Puts up to count objects at random free cells of slot (rows from..to); returns how many it put.
  template <typename Name>
  int scatter(Slot slot, int count, Name name, int rowFrom = 0, int rowTo = -1) {
    if (rowTo < 0) rowTo = plan_.rows - 1;
    int placed = 0;
    for (int tries = 0; placed < count && tries < count * 40; ++tries) {
      const int c = rng_.below(plan_.cols);
      const int r = rng_.between(rowFrom, rowTo);
      if (!isFree(c, r, slot)) continue;
      put(c, r, slot, name(placed));
      ++placed;
    }
    return placed;
  }

  // Preset plain or special tiles of the level's colours at random free cells; returns how many it put.
  template <typename Name>
  int scatterTiles(int count, Name name) {
    int placed = 0;
    for (int tries = 0; placed < count && tries < count * 40; ++tries) {
      const int c = rng_.below(plan_.cols);
      const int r = rng_.below(plan_.rows);
      const int colour = 1 + rng_.below(colourCount_);
      if (putTile(c, r, colour, name(colour))) ++placed;
    }
    return placed;
  }

  // Equal spawn weights for colours 1..count, none for the rest.
  void colours(int count) {
    colourCount_ = count;
    plan_.show.fill(0);
    for (int i = 0; i < count; ++i) plan_.show[static_cast<size_t>(i)] = 20;
  }
  int colourCount() const { return colourCount_; }
  void weight(int index, int value) { plan_.show[static_cast<size_t>(index)] = value; }

  void moves(int m) { plan_.move = m; }
  // Adds count to the target of code (a level holds at most four targets).
  void target(int code, int count) {
    if (count <= 0) return;
    for (auto& existing : plan_.targets) {
      if (existing.first == code) {
        existing.second += count;
        return;
      }
    }
    if (plan_.targets.size() < 4) plan_.targets.push_back({code, count});
  }
  // A colour target the moves can reach: about one piece of that colour for each move.
  void colourTarget(int colour) { target(10 + colour, std::max(8, plan_.move * 4 / std::max(colourCount_, 1))); }

  LevelPlan& plan() { return plan_; }

  LevelPlan finish() {
    if (plan_.mode == 1) {
      if (plan_.targets.empty()) colourTarget(1 + plan_.number % colourCount_);
      plan_.conditionNumber = static_cast<int>(plan_.targets.size());
    }
    const int base = plan_.move * 60;
    plan_.star = {base, base * 2, base * 3};
    return plan_;
  }

 private:
  bool wouldLineUp(int c, int r, int colour) const {
    auto same = [&](int x, int y) { return inside(x, y) && colour_[x][y] == colour; };
    const int runs[4][4] = {{-2, -1, 0, 0}, {-1, 1, 0, 0}, {1, 2, 0, 0}, {0, 0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
      if (same(c + runs[i][0], r) && same(c + runs[i][1], r)) return true;
      if (same(c, r + runs[i][0]) && same(c, r + runs[i][1])) return true;
    }
    return false;
  }

  Rng rng_;
  LevelPlan plan_;
  int colourCount_ = 5;
  std::array<std::array<unsigned, kMaxRows>, kMaxCols> used_{};
  std::array<std::array<int, kMaxRows>, kMaxCols> kind_{};
  std::array<std::array<int, kMaxRows>, kMaxCols> colour_{};
};

// Tutorial cells: a row of three that one swap completes, from cell (c, r) to the right. Step `step` of the
// tutorial shows the line (1) and marks the two swapped cells (2). Down: the odd tile sits above the gap; left: it
// sits right of it.
void tutorialSwap(Builder& b, int step, bool down, int c = 2, int r = 3) {
  auto grade = [&](int x, int y, int value) { b.put(x, y, kMarkSlot, format("grade_%d_%d", step, value)); };
  b.putTile(c, r, 1, "1");
  b.putTile(c + 1, r, 1, "1");
  grade(c, r, 1);
  grade(c + 1, r, 1);
  if (down) {
    b.putTile(c + 2, r, 2, "2");
    b.putTile(c + 2, r + 1, 1, "1");
    grade(c + 2, r, 2);
    grade(c + 2, r + 1, 2);
  } else {
    b.putTile(c + 2, r, 2, "2");
    b.putTile(c + 3, r, 1, "1");
    grade(c + 2, r, 2);
    grade(c + 3, r, 2);
  }
}

// The lessons of several swipe steps on mixed levels, each step's line where the moves before it mostly leave the
// tiles alone: lower on the board than the earlier steps' lines (a cleared cell moves only the tiles above it) and,
// where the board leaves room, in other columns. A cascade may still break a later line; its swap then swaps back
// and the next settled move shows the lesson's next step. The cells are free on these levels' mixed boards.
struct LessonSwap {
  int level;
  int step;
  bool down;
  int col;
  int row;
};
constexpr LessonSwap kLessonSwaps[] = {
    // The panel of step 2 shows no cell: it veils the whole board.
    {251, 1, true, 2, 3}, {251, 3, true, 5, 0},
    // The panel of step 1 veils the whole board too; the one of step 4 shows every plain cell.
    {471, 2, true, 4, 3}, {471, 3, true, 0, 0},
    {622, 1, false, 1, 6}, {622, 2, true, 5, 3}, {622, 3, false, 4, 0},
};

void lessonSwaps(Builder& b, int n) {
  for (const LessonSwap& s : kLessonSwaps) {
    if (s.level == n) tutorialSwap(b, s.step, s.down, s.col, s.row);
  }
}

// The booster lessons tap one cell: step 2 shows a row and marks its middle cell.
void boosterLesson(Builder& b, int row) {
  for (int c = 0; c < b.cols(); ++c) b.put(c, row, kMarkSlot, format("grade_2_%d", c == b.cols() / 2 ? 2 : 1));
}

// Every numeric tile form: plain types, the four special kinds, the colour ball, levelled tiles, and the numbers
// that put nothing.
void numericForms(Builder& b) {
  const char* const names[] = {"11", "22", "33", "44", "10", "30", "52", "41", "13", "24"};
  const int colours[] = {1, 2, 3, 4, 0, 3, 5, 4, 1, 2};
  for (int i = 0; i < 10; ++i) {
    const int c = (i * 2) % b.cols();
    const int r = 1 + (i * 2) / b.cols() * 2;
    if (colours[i] == 0) {
      b.put(c, r, kTileSlot, names[i]);
    } else {
      b.putTile(c, r, colours[i], names[i]);
    }
  }
  b.putTile(1, 6, 1, "1");
  b.putTile(3, 6, 2, "2");
  b.putTile(5, 6, 3, "3");
  b.put(0, 7, kTileSlot, "101");
  b.put(2, 7, kTileSlot, "104");
  b.put(4, 7, kTileSlot, "95");   // nothing: the cell gets a random tile
  b.put(6, 7, kTileSlot, "110");  // nothing either
  b.put(3, 0, kTileSlot, "0");    // stays empty at start
  b.put(4, 0, kTileSlot, "0");
}

void cellKinds(Builder& b) {
  const int top = b.rows() - 1;
  for (int c : {0, 1, b.cols() - 2, b.cols() - 1}) b.setKind(c, 0, -1);
  b.setKind(0, 1, -1);
  b.setKind(b.cols() - 1, 1, -1);
  b.setKind(0, top, -3);
  b.setKind(1, top, -2);
  b.setKind(2, top, -3);
  b.setKind(b.cols() - 3, top, -3);
  b.setKind(b.cols() - 2, top, -2);
  b.setKind(b.cols() - 1, top, -3);
}

void versus(Builder& b, int aiLevel) {
  b.plan().mode = 2;
  b.plan().conditionNumber = aiLevel;
  b.moves(b.cols() * b.rows() / 3);
  for (int c = 1; c < b.cols(); c += 3) {
    b.put(c, 0, kMarkSlot, "pk_1");
    b.put(c, b.rows() - 1, kMarkSlot, "pk_2");
  }
}

// A square of four cells for one big blocker; returns false when the square is not free.
bool bigBlocker(Builder& b, int c, int r, int id) {
  for (int dc = 0; dc < 2; ++dc) {
    for (int dr = 0; dr < 2; ++dr) {
      if (!b.isFree(c + dc, r + dr, kTileSlot)) return false;
    }
  }
  for (int dc = 0; dc < 2; ++dc) {
    for (int dr = 0; dr < 2; ++dr) b.put(c + dc, r + dr, kTileSlot, format("bigobj_%d", id));
  }
  return true;
}

// A block of joined blockers (kind 6) of w x h cells at (c, r).
int joinedBlock(Builder& b, int c, int r, int w, int h) {
  int placed = 0;
  for (int dc = 0; dc < w; ++dc) {
    for (int dr = 0; dr < h; ++dr) {
      if (!b.isFree(c + dc, r + dr, kTileSlot)) continue;
      b.put(c + dc, r + dr, kTileSlot, "obstacle_61");
      ++placed;
    }
  }
  return placed;
}

// The set pieces; false when level n is not one of them.
bool setPiece(Builder& b, int n) {
  auto name = [](const char* text) { return [text](int) { return std::string(text); }; };
  switch (n) {
    case 1: b.colours(4); b.moves(20); tutorialSwap(b, 2, true); return true;
    case 2: b.colours(4); b.moves(20); tutorialSwap(b, 1, false); return true;
    case 3: b.colours(4); b.moves(22); tutorialSwap(b, 1, false); b.colourTarget(2); return true;
    case 4: b.colours(5); b.moves(22); tutorialSwap(b, 1, false); b.colourTarget(3); return true;
    case 5: b.colours(5); b.moves(24); tutorialSwap(b, 1, true); return true;
    case 6: {
      b.moves(25);
      const int ones = b.scatter(kFloorSlot, 8, name("floor_11"), 0, 4);
      const int twos = b.scatter(kFloorSlot, 4, name("floor_12"), 0, 4);
      b.target(31, ones + twos);
      b.target(33, b.scatter(kFloorSlot, 2, name("floor_33"), 0, 4));
      b.target(35, b.scatter(kFloorSlot, 2, name("floor_51"), 0, 4));
      return true;
    }
    case 7: {
      b.moves(25);
      boosterLesson(b, 3);
      const int placed = b.scatter(kTileSlot, 3, name("obstacle_41"), 5, 6) +
                         b.scatter(kTileSlot, 3, name("obstacle_42"), 5, 6) +
                         b.scatter(kTileSlot, 2, name("obstacle_43"), 5, 6);
      b.target(44, placed);
      return true;
    }
    case 8: b.moves(25); numericForms(b); b.colourTarget(1); return true;
    case 9: b.moves(25); cellKinds(b); b.colourTarget(2); return true;
    case 10: versus(b, 1); return true;
    case 11: {
      b.moves(28);
      b.scatterTiles(6, [](int colour) { return format("%d", colour); });
      b.scatter(kCageSlot, 8, name("cage_11"));
      b.colourTarget(1);
      return true;
    }
    case 12: {
      b.moves(28);
      const int placed = b.scatter(kTileSlot, 3, name("obstacle_11"), 2, 6) +
                         b.scatter(kTileSlot, 3, name("obstacle_12"), 2, 6) +
                         b.scatter(kTileSlot, 2, name("obstacle_13"), 2, 6);
      b.target(41, placed);
      return true;
    }
    case 13: {
      b.moves(28);
      b.weight(9, 105);
      const int placed = b.scatter(kTileSlot, 3, name("101"), 0, 5) + b.scatter(kTileSlot, 3, name("103"), 0, 5);
      b.target(21, placed);
      return true;
    }
    case 14: {
      b.moves(28);
      boosterLesson(b, 4);
      b.target(42, b.scatter(kTileSlot, 4, name("obstacle_21"), 0, 2) + b.scatter(kTileSlot, 2, name("obstacle_22"), 0, 2));
      b.target(43, b.scatter(kTileSlot, 4, name("obstacle_31"), 6, 8));
      return true;
    }
    case 15: {
      b.moves(28);
      b.scatter(kBubbleSlot, 4, name("paopao_11"));
      b.scatter(kBubbleSlot, 3, name("paopao_3"));  // one digit: kind 1, level 3
      b.scatter(kBubbleSlot, 3, name("paopao_22"));
      b.colourTarget(4);
      return true;
    }
    case 16: {
      b.moves(30);
      int big = bigBlocker(b, 1, 2, 31) ? 1 : 0;
      big += bigBlocker(b, b.cols() - 3, 5, 42) ? 1 : 0;
      b.target(83, big);
      return true;
    }
    case 17: b.moves(28); b.target(62, 2 * b.scatter(kTileSlot, 3, name("milk_"), 1, 6)); return true;
    case 18: b.moves(30); b.scatter(kTileSlot, 2, name("popcorn_1"), 2, 6); b.target(81, 6); return true;
    case 19: {
      // Fewer moves for the target of a 30-move level: a sample level that a player (or the host's autoplay) can
      // lose, right after the one that unlocks the first pre-level booster.
      b.moves(12);
      for (int k = 1; k <= 8; ++k) b.scatter(kTileSlot, 1, [k](int) { return format("bottle_%d", k); }, 1, 7);
      b.scatter(kTileSlot, 1, name("bottle_9"), 1, 7);
      b.target(13, 24);
      return true;
    }
    case 20: b.moves(25); b.colourTarget(2); return true;  // conveyor: the committed map
    case 21: {
      b.moves(28);
      b.scatter(kCageSlot, 6, name("cage_12"));
      b.scatter(kCageSlot, 4, name("cage_32"));  // the kind digit is not used: the same cage
      b.colourTarget(2);
      return true;
    }
    case 22: b.moves(25); b.colourTarget(4); return true;  // teleports: the committed map
    case 23: {
      // Two items under floors: a pair across (picture 11, target 51) and a pair upright (picture 21, which
      // turns as it flies; target 52). Each is collected when the last floor over it goes.
      b.moves(30);
      const int cells[4][3] = {{2, 2, 1}, {3, 2, 1}, {5, 4, 2}, {5, 5, 2}};
      for (const auto& cell : cells) {
        b.put(cell[0], cell[1], kMarkSlot, cell[2] == 1 ? "task_11_1" : "task_21_2");
        b.put(cell[0], cell[1], kFloorSlot, cell[2] == 1 ? "floor_11" : "floor_12");
      }
      b.target(51, 1);
      b.target(52, 1);
      return true;
    }
    case 24: {
      b.moves(30);
      b.target(91, b.scatter(kTileSlot, 3, name("gift_box_1_2"), 2, 6));
      b.target(92, b.scatter(kTileSlot, 2, name("gift_box_2_1"), 2, 6));
      return true;
    }
    case 25: b.moves(28); b.scatter(kMarkSlot, 10, name("sugar_bg"), 0, 5); b.target(70, 10); return true;
    case 26: {
      b.moves(30);
      b.plan().sugar = 5;
      b.weight(8, 5);
      b.scatter(kTileSlot, 4, name("sugar_box"));
      b.scatter(kTileSlot, 2, name("sugar_bottle"), 2, 6);
      b.target(70, 8);
      return true;
    }
    case 27: {
      b.moves(30);
      for (int v : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}) b.scatter(kMarkSlot, 1, [v](int) { return format("ranse_%d", v); });
      b.colourTarget(5);
      return true;
    }
    case 28: b.moves(28); b.scatter(kMarkSlot, 8, name("pp_bg"), 0, 4); b.colourTarget(1); return true;
    case 29: {
      b.moves(30);
      b.plan().egg = 5;
      b.scatter(kTileSlot, 3, name("nut_1"));
      b.scatter(kTileSlot, 2, name("nut_2"));
      b.colourTarget(3);
      return true;
    }
    case 30: {
      b.moves(30);
      b.scatter(kTileSlot, 2, name("bottle_9"), 2, 6);
      b.target(84, b.scatter(kTileSlot, 3, name("jelly_1"), 0, 4) + b.scatter(kTileSlot, 2, name("jelly_2"), 0, 4));
      return true;
    }
    case 31: {
      // Fixed spawns act in the top row. Levelled tiles there never match; a fixed colour would stack a column of
      // one colour, which cascades for ever.
      const int top = b.plan().rows - 1;
      b.moves(25);
      b.scatter(kMarkSlot, 3, name("only_102"), top, top);
      b.colourTarget(2);
      return true;
    }
    case 32: b.moves(28); b.scatter(kMarkSlot, 8, name("double_bg"), 0, 5); b.colourTarget(3); return true;
    case 33: b.moves(28); b.scatter(kTileSlot, 2, name("car_"), 2, 6); b.colourTarget(4); return true;
    case 34: b.moves(28); boosterLesson(b, 4); b.colourTarget(5); return true;
    case 35: {
      b.moves(30);
      b.plan().grow = true;
      b.target(46, joinedBlock(b, 2, 3, 2, 2) + joinedBlock(b, 5, 6, 1, 2));
      return true;
    }
    case 36: {
      b.moves(30);
      b.plan().grow = true;
      b.target(45, b.scatter(kTileSlot, 4, name("obstacle_51"), 5, 8));
      b.scatter(kTileSlot, 2, name("obstacle_50"), 5, 8);  // seeds: never destroyed
      return true;
    }
    case 37: b.moves(28); b.target(82, 3); b.colourTarget(2); return true;
    case 38: {
      b.moves(25);
      b.colours(5);
      b.weight(5, 1000);  // counts as no weight: colour 6 never spawns
      b.colourTarget(1);
      return true;
    }
    case 39: {
      b.moves(30);
      b.target(61, b.scatter(kTileSlot, 2, name("luobo_11"), 1, 6));
      return true;
    }
    case 40: b.colours(4); b.moves(30); b.colourTarget(2); return true;
    default: return false;
  }
}

// The mixed levels: one or two features drawn from the level's seed, with targets that count what was placed.
void mixedLevel(Builder& b) {
  Rng& rng = b.rng();
  b.colours(rng.between(4, 6));
  b.moves(rng.between(22, 38));
  auto fixed = [](std::string text) { return [text](int) { return text; }; };
  const int features = 1 + rng.below(2);
  for (int f = 0; f < features; ++f) {
    switch (rng.below(14)) {
      case 0: b.target(31, b.scatter(kFloorSlot, rng.between(6, 14), fixed(format("floor_1%d", rng.between(1, 2))))); break;
      case 1: b.target(44, b.scatter(kTileSlot, rng.between(4, 10), fixed(format("obstacle_4%d", rng.between(1, 3))))); break;
      case 2: b.target(41, b.scatter(kTileSlot, rng.between(3, 8), fixed(format("obstacle_1%d", rng.between(1, 3))))); break;
      case 3: b.scatter(kCageSlot, rng.between(4, 10), fixed("cage_11")); break;
      case 4: b.scatter(kBubbleSlot, rng.between(4, 8), fixed(format("paopao_1%d", rng.between(1, 3)))); break;
      case 5: b.target(61, b.scatter(kTileSlot, rng.between(1, 3), fixed("luobo_11"), 1, b.rows() - 2)); break;
      case 6: b.target(62, 2 * b.scatter(kTileSlot, rng.between(1, 3), fixed("milk_"), 1, b.rows() - 2)); break;
      case 7: {
        // Each feature draws its own kinds, so two big blockers of one level never share an id.
        const int id = 10 * (f + 1 + 2 * rng.below(2)) + 1;
        b.target(83, bigBlocker(b, rng.between(0, b.cols() - 2), rng.between(1, b.rows() - 3), id) ? 1 : 0);
        break;
      }
      case 8: b.target(84, b.scatter(kTileSlot, rng.between(3, 6), fixed("jelly_1"))); break;
      case 9: {
        const int kind = rng.between(1, 3);
        b.target(90 + kind, b.scatter(kTileSlot, rng.between(2, 4), fixed(format("gift_box_%d_%d", kind, rng.between(1, 2)))));
        break;
      }
      case 10: b.weight(9, 100 + rng.between(3, 8)); b.target(21, b.scatter(kTileSlot, rng.between(3, 6), fixed("101"))); break;
      case 11:
        b.plan().grow = true;
        b.target(45, b.scatter(kTileSlot, rng.between(2, 4), fixed("obstacle_51"), b.rows() / 2, b.rows() - 1));
        break;
      case 12: b.scatter(kTileSlot, 1, fixed("popcorn_1"), 1, b.rows() - 2); b.target(81, rng.between(3, 6)); break;
      default: b.scatterTiles(rng.between(2, 5), [](int colour) { return format("%d%d", colour, 1 + colour % 4); }); break;
    }
  }
  if (rng.chance(30)) {
    for (int c : {0, b.cols() - 1}) {
      b.setKind(c, 0, -1);
      b.setKind(c, b.rows() - 1, -1);
    }
  }
  if (rng.chance(40)) b.colourTarget(1 + rng.below(b.colourCount()));
}

}  // namespace

LevelPlan planLevel(int n) {
  // Board sizes: mostly 9 wide; heights vary with the level, never above 9 x 11.
  const int sizes[][2] = {{9, 9}, {8, 9}, {9, 10}, {7, 9}, {9, 11}, {8, 10}};
  const auto& size = sizes[static_cast<size_t>(n % 6)];
  const bool early = n <= 40;
  Builder b(n, early ? 9 : size[0], early ? 9 : size[1]);
  b.plan().hard = n % 12 == 0;
  if (!setPiece(b, n)) {
    if (n % 30 == 10) {
      versus(b, 1 + (n / 30) % 3);
    } else {
      mixedLevel(b);
      lessonSwaps(b, n);
    }
  }
  return b.finish();
}

}  // namespace levelgen
