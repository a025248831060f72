// The refill's fall plan over fixture boards: straight falls and spawns with their waits, falls through void
// cells, the diagonal slide's three tests and its side order, teleports, spawners and fixed spawn kinds, the
// sugar and nut shares of random spawns, the bounds on redraws and passes, and one seed giving one plan.
#include "board/RefillPlan.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "LogCapture.h"
#include "ScriptedDraws.h"
#include "TextBoard.h"
#include "board/BoardText.h"
#include "board/Match.h"
#include "board/StartFill.h"
#include "engine/assert.h"

namespace board {
namespace {

constexpr FallStep kDown{0.0f, -1.0f};
constexpr FallStep kWait{0.0f, 0.0f};
constexpr FallStep kLeft{-1.0f, -1.0f};
constexpr FallStep kRight{1.0f, -1.0f};

// Every colour weighs the same, so a draw of v gives colour v % 8 + 1.
const SpawnTable kEvenColours{1, 1, 1, 1, 1, 1, 1, 1, 0, 0};

int handleOf(int column, int row) { return cellIndex(column, row) + 1; }

SpawnRules rulesWith(const SpawnTable& weights, int sugarPercent = 0, int nutPercent = 0, bool bonus = false) {
  SpawnRules rules;
  rules.weights = weights;
  rules.sugarPercent = sugarPercent;
  rules.nutPercent = nutPercent;
  rules.bonusMode = bonus;
  return rules;
}

// A teleport with this id from the entrance to the exit, set up as the map reader does.
void linkTeleport(Board& board, int id, CellRef entrance, CellRef exit) {
  board.at(entrance).teleportIn = id;
  board.at(exit).teleportOut = id;
  board.teleportExits[static_cast<std::size_t>(id)] = exit;
}

std::string tileToken(const Tile& tile) {
  Cell cell;
  cell.hasTile = true;
  cell.tile = tile;
  return cellToken(cell);
}

// A board from its text, every tile given a handle as the controller's snapshot does (its cell index + 1).
Board boardFrom(const std::string& text) {
  Board board = testsupport::textBoard(text);
  for (int c = 0; c < board.cols; ++c) {
    for (int r = 0; r < board.rows; ++r) {
      if (board.at(c, r).hasTile) board.at(c, r).tile.id = handleOf(c, r);
    }
  }
  return board;
}

using testsupport::ScriptedDraws;

// A deterministic stand-in for rand().
struct Lcg {
  explicit Lcg(unsigned seed = 1) : state(seed) {}
  unsigned state;
  int operator()() {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7fff);
  }
};

// The fall of the tile with this handle, or null.
const TileFall* fallOf(const RefillPlan& plan, int id) {
  for (const TileFall& fall : plan.falls) {
    if (!fall.spawned && fall.id == id) return &fall;
  }
  return nullptr;
}

// Every step of the plan that is a diagonal slide.
int slides(const RefillPlan& plan) {
  int count = 0;
  for (const TileFall& fall : plan.falls) {
    for (const FallStep& s : fall.steps) count += (s == kLeft || s == kRight) ? 1 : 0;
  }
  return count;
}

std::string describe(const TileFall& fall) {
  std::ostringstream out;
  out << (fall.spawned ? "new " : "tile ") << fall.id << " " << tileToken(fall.tile) << " ("
      << fall.from.column << "," << fall.from.row << ")->(" << fall.to.column << "," << fall.to.row << ")";
  for (const FallStep& s : fall.steps) out << " " << s.first << "/" << s.second;
  return out.str();
}

std::vector<std::string> describe(const RefillPlan& plan) {
  std::vector<std::string> lines;
  for (const TileFall& fall : plan.falls) lines.push_back(describe(fall));
  lines.push_back("passes " + std::to_string(plan.passes) + (plan.capped ? " capped" : ""));
  return lines;
}

int tileCount(const Board& board) {
  int count = 0;
  for (int c = 0; c < board.cols; ++c) {
    for (int r = 0; r < board.rows; ++r) count += board.at(c, r).hasTile ? 1 : 0;
  }
  return count;
}

// What every plan promises the controller: each fall's tile stands at its final cell, the falls come rows
// upwards with columns inner, every tile got steps, and no handle is lost or doubled.
void expectConsistent(const Board& before, const Board& after, const RefillPlan& plan) {
  std::set<int> handles;
  int spawned = 0;
  for (std::size_t i = 0; i < plan.falls.size(); ++i) {
    const TileFall& fall = plan.falls[i];
    ASSERT_TRUE(after.inside(fall.to.column, fall.to.row)) << describe(fall);
    const Cell& cell = after.at(fall.to);
    ASSERT_TRUE(cell.hasTile) << describe(fall);
    EXPECT_EQ(cell.tile.id, fall.id) << describe(fall);
    EXPECT_EQ(tileToken(cell.tile), tileToken(fall.tile)) << describe(fall);
    EXPECT_FALSE(fall.steps.empty()) << describe(fall);
    if (i > 0) {
      const CellRef prev = plan.falls[i - 1].to;
      EXPECT_TRUE(prev.row < fall.to.row || (prev.row == fall.to.row && prev.column < fall.to.column))
          << describe(fall);
    }
    if (fall.spawned) {
      ++spawned;
      EXPECT_EQ(fall.id, 0);
    } else {
      const Tile* start = before.tileAt(fall.from.column, fall.from.row);
      ASSERT_NE(start, nullptr) << describe(fall);
      EXPECT_EQ(start->id, fall.id) << describe(fall);
    }
  }
  for (int c = 0; c < after.cols; ++c) {
    for (int r = 0; r < after.rows; ++r) {
      const Tile* tile = after.tileAt(c, r);
      if (tile != nullptr && tile->id != 0) {
        EXPECT_TRUE(handles.insert(tile->id).second) << "handle " << tile->id;
      }
    }
  }
  EXPECT_EQ(tileCount(after), tileCount(before) + spawned);
}

// Runs the refill and checks what every plan promises.
RefillPlan refill(Board& board, const SpawnRules& rules, const std::function<int()>& random) {
  const Board before = board;
  RefillPlan plan = planRefill(board, rules, random);
  expectConsistent(before, board, plan);
  return plan;
}

// The same with even colours and a fixed seed.
RefillPlan refill(Board& board) {
  Lcg random;
  return refill(board, rulesWith(kEvenColours), std::ref(random));
}

TEST(RefillFall, ColumnUnderFourTilesFallsAndSpawnsWaitInTurn) {
  Board board = boardFrom(
      ".1 .4 .2\n"
      ".2 .5 .1\n"
      ".1 .4 .2\n"
      ".2 .5 .1\n"
      ".1 .- .2\n"
      ".2 .- .1\n"
      ".1 .- .2\n");
  const RefillPlan plan = refill(board);
  ASSERT_EQ(plan.falls.size(), 7u);
  // The bottom tile falls first and passes take one tile each, so the last spawn meets a full column.
  EXPECT_EQ(plan.passes, 7);
  EXPECT_FALSE(plan.capped);
  for (int row = 0; row < 4; ++row) {
    const TileFall& fall = plan.falls[static_cast<std::size_t>(row)];
    EXPECT_FALSE(fall.spawned);
    EXPECT_EQ(fall.id, handleOf(1, row + 3));
    EXPECT_EQ(fall.from, (CellRef{1, row + 3}));
    EXPECT_EQ(fall.to, (CellRef{1, row}));
    EXPECT_EQ(fall.steps, (std::vector<FallStep>{kDown, kDown, kDown}));
  }
  const std::vector<FallStep> spawnSteps[] = {{kDown, kDown, kDown}, {kWait, kDown, kDown}, {kWait, kWait, kDown}};
  for (int k = 0; k < 3; ++k) {
    const TileFall& fall = plan.falls[static_cast<std::size_t>(4 + k)];
    EXPECT_TRUE(fall.spawned);
    EXPECT_EQ(fall.from, (CellRef{1, 7})) << "spawns enter from above the top row";
    EXPECT_EQ(fall.to, (CellRef{1, 4 + k}));
    EXPECT_EQ(fall.steps, spawnSteps[k]) << k;
  }

  // The waits count per column and within one refill only.
  for (int c = 0; c < 3; ++c) board.at(c, 6).hasTile = false;
  const RefillPlan again = refill(board);
  ASSERT_EQ(again.falls.size(), 3u);
  for (const TileFall& fall : again.falls) EXPECT_EQ(fall.steps, std::vector<FallStep>{kDown}) << describe(fall);
}

TEST(RefillFall, VoidCellsArePassedInOneStepWithNoSlideAfter) {
  // Column 1 is capped by a blocker, so a slide into it would pass the diagonal's tests.
  struct Case {
    const char* text;
    std::vector<FallStep> steps;  // of the tile on top of column 0
    CellRef at;                   // where that tile ends
  };
  const Case cases[] = {
      {".1 .-..530\n#- .-\n.- .2\n", {{0.0f, -2.0f}}, {0, 0}},
      {".1 .-..530\n#- .-\n#- .-\n.- .2\n", {{0.0f, -3.0f}}, {0, 0}},
      {".1 .-..530\n#- .-\n.3 .-\n", {}, {0, 2}},  // the cell under the hole is taken: it waits, no slide
      {".1 .-..530\n#- .-\n", {}, {0, 1}},        // a hole in the bottom row: nowhere to go
  };
  for (const Case& c : cases) {
    Board board = boardFrom(c.text);
    const int id = handleOf(0, board.rows - 1);
    const RefillPlan plan = refill(board);
    const TileFall* fall = fallOf(plan, id);
    EXPECT_EQ(fall != nullptr ? fall->steps : std::vector<FallStep>{}, c.steps) << c.text;
    EXPECT_EQ(board.tileAt(c.at.column, c.at.row) ? board.tileAt(c.at.column, c.at.row)->id : 0, id) << c.text;
    EXPECT_EQ(slides(plan), 0) << c.text << "a spawn above the hole does not slide either";
    EXPECT_FALSE(board.at(1, board.rows - 2).hasTile) << c.text;
  }
}

TEST(RefillFall, DiagonalSlideOnlyIntoAColumnNothingFillsFromAbove) {
  // The tile at (0, 1) stands on a taken cell under a closed one; (1, 0) is empty. Column 1 above the target
  // is `top` over `beside` (the cell at the tile's height).
  struct Case {
    const char* top;
    const char* beside;
    int exitRow;  // the row of a teleport exit in column 1, -1 for none
    bool slides;
    const char* why;
  };
  const Case cases[] = {
      {".-..530", ".-", -1, true, "a blocker caps the column"},
      {"X-", ".-", -1, true, "a closed cell caps it"},
      {".-", "X-", -1, true, "a closed cell at the tile's height"},
      {".-", "X-", 0, true, "a closed cell at the tile's height decides alone, though the target is an exit"},
      {".-..530", "#-", -1, true, "the scan passes a void cell; a void beside does not refuse"},
      {"X-", ".-", 1, false, "a teleport exit under the closed cell feeds the column"},
      {"^-", ".-", -1, false, "a spawner feeds it"},
      {".-", ".-", -1, false, "the top row feeds it"},
      {".4", ".-", -1, false, "a tile above falls there itself"},
      {".-..530", ".5", -1, false, "a free tile at the tile's height falls there itself"},
      {".-..530", ".5.......1..", -1, true, "a caged tile beside caps the column and stays"},
      {".-", ".5........11", -1, true, "a bubbled tile beside caps the column and stays"},
  };
  for (const Case& c : cases) {
    Board board = boardFrom(std::string("X- ") + c.top + "\n.1 " + c.beside + "\n.2 .-\n");
    if (c.exitRow >= 0) board.at(1, c.exitRow).teleportOut = 1;
    const RefillPlan plan = refill(board);
    const TileFall* fall = fallOf(plan, handleOf(0, 1));
    if (c.slides) {
      ASSERT_NE(fall, nullptr) << c.why;
      EXPECT_EQ(fall->steps, std::vector<FallStep>{kRight}) << c.why;
      EXPECT_EQ(fall->to, (CellRef{1, 0})) << c.why;
    } else {
      EXPECT_EQ(fall, nullptr) << c.why;
      EXPECT_EQ(board.at(0, 1).tile.id, handleOf(0, 1)) << c.why;
    }
  }
}

TEST(RefillFall, LeftSlideBeforeRight) {
  Board board = boardFrom(
      ".-..530 .1 .-..530\n"
      ".-    .2 .-\n");
  const RefillPlan plan = refill(board);
  ASSERT_EQ(plan.falls.size(), 3u);
  EXPECT_EQ(plan.falls[0].id, handleOf(1, 1));
  EXPECT_EQ(plan.falls[0].steps, std::vector<FallStep>{kLeft});
  // The next tile entering the middle finds the left taken and slides right.
  EXPECT_TRUE(plan.falls[1].spawned);
  EXPECT_EQ(plan.falls[1].to, (CellRef{2, 0}));
  EXPECT_EQ(plan.falls[1].steps, (std::vector<FallStep>{kDown, kRight}));
  EXPECT_EQ(plan.falls[2].to, (CellRef{1, 1}));
  EXPECT_EQ(plan.falls[2].steps, (std::vector<FallStep>{kWait, kDown}));
}

TEST(RefillTeleport, ExitUnderAClosedCellFeedsItsColumn) {
  // Column 0 is fed by a spawner of fixed colour 5 and drains through the entrance at its foot; column 1 is
  // fed only by the exit under its closed top.
  Board board = boardFrom(
      "^- X-\n"
      ".- .-\n"
      ".1 .-\n"
      ".2 .-\n"
      ".3 .-\n");
  linkTeleport(board, 1, {0, 0}, {1, 3});
  board.at(0, 3).spawnTable = 5;
  ScriptedDraws random;
  const RefillPlan plan = refill(board, rulesWith(kEvenColours), std::ref(random));
  EXPECT_EQ(formatBoard(board),
            "^-.......... X-..........\n"
            ".5.......... .5..........\n"
            ".5.......... .1..........\n"
            ".5.......... .2..........\n"
            ".5.......... .3..........\n");
  EXPECT_EQ(random.calls, 0) << "fixed spawns draw nothing";
  EXPECT_EQ(slides(plan), 0);
  const TileFall* bottom = fallOf(plan, handleOf(0, 0));
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(bottom->steps, (std::vector<FallStep>{{1.0f, 3.0f}, kDown, kDown, kDown}));
  // The first spawn enters under the spawner, falls to the entrance and jumps to the top of column 1.
  const TileFall& first = plan.falls.back();
  EXPECT_TRUE(first.spawned);
  EXPECT_EQ(first.from, (CellRef{0, 4}));
  EXPECT_EQ(first.to, (CellRef{1, 3}));
  EXPECT_EQ(first.steps, (std::vector<FallStep>{kDown, kDown, kDown, kDown, {1.0f, 3.0f}}));
  // The entrance keeps the last tile: its exit is full and an entrance never lets a tile fall on.
  EXPECT_EQ(plan.falls[0].to, (CellRef{0, 0}));
  EXPECT_EQ(plan.falls[0].steps.front(), kWait);
}

TEST(RefillTeleport, AnEntranceWithNowhereToSendKeepsItsTile) {
  struct Case {
    int id;
    CellRef exit;
    const char* exitToken;  // what stands at (2, 0)
    bool jumps;
  };
  const Case cases[] = {
      {1, {2, 0}, ".-", true},
      {19, {2, 0}, ".-", true},       // the last id of the table
      {1, {2, 0}, ".4", false},       // the exit is taken
      {1, {2, 0}, ".-..530", false},    // or blocked
      {1, {2, 0}, "#-", false},       // or not a plain cell
      {1, {-1, -1}, ".-", false},     // the map named no exit
      {1, {5, 0}, ".-", false},       // an exit off this board, inside the grid
      {20, {2, 0}, ".-", false},      // an id beyond the exit table
      {25, {2, 0}, ".-", false},
  };
  for (const Case& c : cases) {
    Board board = boardFrom(std::string(".1 X- X-\n.- .- ") + c.exitToken + "\n");
    board.at(0, 1).teleportIn = c.id;
    if (c.id < kTeleportSlots) {
      board.teleportExits[static_cast<std::size_t>(c.id)] = c.exit;
    } else {
      board.teleportExits.fill(CellRef{2, 0});  // whatever slot a wrapped or clamped id read would be free
    }
    const RefillPlan plan = refill(board);
    const TileFall* fall = fallOf(plan, handleOf(0, 1));
    if (c.jumps) {
      ASSERT_NE(fall, nullptr) << c.id;
      EXPECT_EQ(fall->steps, (std::vector<FallStep>{{2.0f, -1.0f}}));
    } else {
      EXPECT_EQ(fall, nullptr) << c.id << " " << c.exitToken;
      EXPECT_FALSE(board.at(0, 0).hasTile) << "an entrance's tile does not fall instead";
    }
  }
}

TEST(RefillSpawn, SpawnersShareTheColumnsWaitsWithTheTopRow) {
  Board board = boardFrom(".-\n.1\n^-\n.-\n.-\n");
  const RefillPlan plan = refill(board);
  ASSERT_EQ(plan.falls.size(), 3u);
  EXPECT_EQ(fallOf(plan, handleOf(0, 3)), nullptr) << "a spawner stops what falls from above";
  EXPECT_EQ(plan.passes, 2);
  const TileFall& low = plan.falls[0];
  EXPECT_EQ(low.from, (CellRef{0, 2}));
  EXPECT_EQ(low.steps, (std::vector<FallStep>{kWait, kDown, kDown}));
  const TileFall& next = plan.falls[1];
  EXPECT_EQ(next.to, (CellRef{0, 1}));
  EXPECT_EQ(next.steps, (std::vector<FallStep>{kWait, kWait, kDown}));
  const TileFall& top = plan.falls[2];
  EXPECT_EQ(top.from, (CellRef{0, 5}));
  EXPECT_EQ(top.steps, std::vector<FallStep>{kDown});
}

TEST(RefillSpawn, FixedKindsAndBonusColours) {
  struct Case {
    int spawnTable;
    bool bonus;
    Tile tile;  // shape, type, kind and level compared
    int draws;
  };
  auto tile = [](TileShape shape, int type, int kind, int level) {
    Tile t;
    t.shape = shape;
    t.type = type;
    t.kind = kind;
    t.level = level;
    return t;
  };
  // The script draws 50 (d: a random tile) and then 2 (colour 3).
  const Case cases[] = {
      {0, false, tile(TileShape::Plain, 3, 0, 1), 2},
      {-4, false, tile(TileShape::Plain, 3, 0, 1), 2},  // below 0 is the random mix too
      {203, false, tile(TileShape::Nut, 10, 1, 3), 0},
      {7, false, tile(TileShape::Plain, 7, 0, 0), 0},
      {100, false, tile(TileShape::Plain, 100, 0, 0), 0},
      {105, false, tile(TileShape::Plain, 10, 0, 5), 0},
      {110, false, tile(TileShape::Plain, 10, 0, 0), 0},
      {203, true, tile(TileShape::Plain, 3, 0, 1), 1},  // the end bonus spawns colours only: 50 % 8 + 1
      {0, true, tile(TileShape::Plain, 3, 0, 1), 1},
  };
  for (const Case& c : cases) {
    Board board = boardFrom(".-\n");
    board.at(0, 0).spawnTable = c.spawnTable;
    const SpawnRules rules = rulesWith(kEvenColours, 0, 0, c.bonus);
    ScriptedDraws random({50, 2});
    const RefillPlan plan = refill(board, rules, std::ref(random));
    ASSERT_EQ(plan.falls.size(), 1u);
    const Tile& t = plan.falls[0].tile;
    EXPECT_EQ(t.shape, c.tile.shape) << c.spawnTable;
    EXPECT_EQ(t.type, c.tile.type) << c.spawnTable;
    EXPECT_EQ(t.kind, c.tile.kind) << c.spawnTable;
    EXPECT_EQ(t.level, c.tile.level) << c.spawnTable;
    EXPECT_EQ(random.calls, c.draws) << c.spawnTable << (c.bonus ? " bonus" : "");
  }
}

TEST(RefillSpawn, SugarAndNutShareOfRandomSpawns) {
  // A level with sugar 10 and egg 5: d = 0..99 once each.
  int sugar = 0;
  int nuts = 0;
  int plain = 0;
  for (int d = 0; d < 100; ++d) {
    Board board = boardFrom(".-\n");
    ScriptedDraws random({d, 3});
    const RefillPlan plan = refill(board, rulesWith(kEvenColours, 10, 5), std::ref(random));
    ASSERT_EQ(plan.falls.size(), 1u);
    const Tile& t = plan.falls[0].tile;
    if (t.shape == TileShape::SugarBox) {
      ++sugar;
      EXPECT_LT(d, 10);
      EXPECT_EQ(t.type, kSugarType);
      EXPECT_EQ(t.kind, 1);
      EXPECT_EQ(t.level, 1);
      EXPECT_EQ(random.calls, 1);
    } else if (t.shape == TileShape::Nut) {
      ++nuts;
      EXPECT_GE(d, 10);
      EXPECT_LT(d, 15);
      EXPECT_EQ(t.level, 3);
      EXPECT_EQ(random.calls, 1);
    } else {
      ++plain;
      EXPECT_EQ(t.type, 4) << "the second draw goes to the weights";
      EXPECT_EQ(random.calls, 2);
    }
  }
  EXPECT_EQ(sugar, 10);
  EXPECT_EQ(nuts, 5);
  EXPECT_EQ(plain, 85);
}

TEST(RefillSpawn, RandomAndBonusSpawnsRedrawAMatch) {
  // The middle cell of the top row completes a line of 2s or of 3s.
  struct Case {
    bool bonus;
    std::vector<int> script;
    int colour;
    int draws;
  };
  const Case cases[] = {
      {false, {99, 1, 2, 0}, 1, 4},  // d, then colour 2 and 3 refused, colour 1 kept
      {true, {1, 2, 4}, 5, 3},       // no d in the end bonus
  };
  for (const Case& c : cases) {
    Board board = boardFrom(".2 .2 .- .3 .3\n");
    ScriptedDraws random(c.script);
    const RefillPlan plan = refill(board, rulesWith(kEvenColours, 0, 0, c.bonus), std::ref(random));
    ASSERT_EQ(plan.falls.size(), 1u);
    EXPECT_EQ(plan.falls[0].tile.type, c.colour);
    EXPECT_EQ(random.calls, c.draws);
  }
}

TEST(RefillSpawn, SpawnsNeverCompleteAMatchAtTheirCell) {
  Board full;
  full.cols = kMaxCols;
  full.rows = kMaxRows;
  CellMask open;
  open.fill(true);
  Lcg fillRandom;
  startFill(full, open, kEvenColours, std::ref(fillRandom));
  for (const bool bonus : {false, true}) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      Board board = full;
      for (int c = 0; c < kMaxCols; ++c) board.at(c, kMaxRows - 1).hasTile = false;
      // Few colours, so matching draws come often.
      const SpawnRules rules = rulesWith(SpawnTable{3, 3, 3, 3, 0, 0, 0, 0, 0, 0}, 0, 0, bonus);
      Lcg random(seed);
      const RefillPlan plan = refill(board, rules, std::ref(random));
      ASSERT_EQ(plan.falls.size(), static_cast<std::size_t>(kMaxCols));
      for (const TileFall& fall : plan.falls) {
        EXPECT_EQ(fall.tile.shape, TileShape::Plain);
        EXPECT_GE(fall.tile.type, 1);
        EXPECT_LE(fall.tile.type, bonus ? 8 : 4);
        EXPECT_FALSE(matchItem(board, fall.to.column, fall.to.row, false)) << describe(fall);
      }
    }
  }
}

TEST(RefillPlan, NothingToMove) {
  const char* const boards[] = {
      ".1\n.2\n",
      ".1.......1..\n.-\n",   // a caged tile stays over an empty cell
      ".1........11\n.-\n",   // so does a bubbled one
      ".-..530\n.-\n",          // a blocker neither falls nor lets anything through
      "X-\n.-\n",
      "#-\n.-\n",              // nothing spawns under a void cell in the top row
  };
  for (const char* text : boards) {
    Board board = boardFrom(text);
    ScriptedDraws random;
    const RefillPlan plan = refill(board, rulesWith(kEvenColours), std::ref(random));
    EXPECT_EQ(plan.passes, 1) << text;
    EXPECT_TRUE(plan.falls.empty()) << text;
    EXPECT_FALSE(plan.capped) << text;
    EXPECT_EQ(formatBoard(board), formatBoard(boardFrom(text))) << text;
    EXPECT_EQ(random.calls, 0) << text;
  }
}

TEST(RefillBounds, RedrawsStopAndKeepTheLastDraw) {
  for (const bool bonus : {false, true}) {
    Board board = boardFrom(".2 .2 .-\n");
    // Colour 2 only, and in the end bonus a draw of 1 is colour 2 as well: every draw matches.
    const SpawnRules rules = rulesWith(SpawnTable{0, 5, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, bonus);
    ScriptedDraws random({}, 1);
    const RefillPlan plan = refill(board, rules, std::ref(random));
    ASSERT_EQ(plan.falls.size(), 1u);
    EXPECT_EQ(plan.falls[0].tile.type, 2);
    EXPECT_TRUE(matchItem(board, 2, 0, false)) << "the last draw stays though it matches";
    EXPECT_EQ(random.calls, (bonus ? 0 : 1) + 1 + kMaxSpawnRedraws);
  }
}

TEST(RefillBounds, TeleportsFeedingEachOtherStopAtThePassBound) {
  Board board = boardFrom(".3 .-\n");
  linkTeleport(board, 1, {0, 0}, {1, 0});
  linkTeleport(board, 2, {1, 0}, {0, 0});
  testsupport::LogCapture log;
  ScriptedDraws random;
  const RefillPlan plan = refill(board, rulesWith(kEvenColours), std::ref(random));
  EXPECT_TRUE(plan.capped);
  EXPECT_EQ(plan.passes, kMaxRefillPasses);
  EXPECT_TRUE(log.has("refill")) << "a board that never settles is worth a line";
  ASSERT_EQ(plan.falls.size(), 1u);
  EXPECT_EQ(plan.falls[0].to, (CellRef{0, 0}));
  EXPECT_EQ(plan.falls[0].steps.size(), static_cast<std::size_t>(2 * kMaxRefillPasses));
  EXPECT_EQ(random.calls, 0) << "the empty top cell is never met empty, so nothing spawns";
}

TEST(RefillBounds, ABoardBeyondTheGridIsRefused) {
  static int asserts = 0;
  const engine::AssertHandler previous = engine::setAssertHandler([](const char*, const char*, int) { ++asserts; });
  Board board = boardFrom(".-\n");
  board.cols = kMaxCols + 1;
  ScriptedDraws random;
  const RefillPlan plan = planRefill(board, rulesWith(kEvenColours), std::ref(random));
  engine::setAssertHandler(previous);
  EXPECT_EQ(asserts, 1);
  EXPECT_TRUE(plan.falls.empty());
  EXPECT_EQ(plan.passes, 0);
  EXPECT_FALSE(board.at(0, 0).hasTile);
}

// A 9 x 11 board with every kind of cell, filled and then cleared in scattered cells.
Board mixedBoard() {
  Board board = boardFrom(
      ".- .- .- .- ^- .- .- .- .-\n"
      ".- .- .- .- .- .- .- .- .-\n"
      ".- .- .- .- .- .- .- .- .-\n"
      ".- .- .- .- .- .- X- .- .-\n"
      ".- .- .- .- .- .- .- .- .-\n"
      ".- .- #- .- .- .- .- .- .-\n"
      ".- .- #- .- .- .1.......1.. .- .- .-\n"
      ".- .- .- .- .- .- .- .-..530 .-\n"
      ".- .- .- .- .- .- .- .- .-\n"
      ".- .- .- .2........11 .- .- .- .- .-\n"
      ".- .- .- .- .- .- .- .- .-\n");
  linkTeleport(board, 1, {0, 0}, {8, 9});
  board.at(3, 10).spawnTable = 203;
  board.at(5, 10).spawnTable = 104;
  CellMask open{};
  for (int c = 0; c < board.cols; ++c) {
    for (int r = 0; r < board.rows; ++r) {
      const Cell& cell = board.at(c, r);
      open[static_cast<std::size_t>(cellIndex(c, r))] = cell.plain() && !cell.hasBlocker;
    }
  }
  Lcg fillRandom;
  startFill(board, open, kEvenColours, std::ref(fillRandom));
  for (int c = 0; c < board.cols; ++c) {
    for (int r = 0; r < board.rows; ++r) {
      Cell& cell = board.at(c, r);
      if (cell.hasTile) cell.tile.id = handleOf(c, r);
      if ((c * 7 + r * 3) % 4 == 0 && !cell.hasCage && !cell.hasBubble) {
        cell.hasTile = false;
        cell.tile = Tile{};
      }
    }
  }
  return board;
}

TEST(RefillPlan, SameSeedSamePlan) {
  const SpawnRules rules = rulesWith(kEvenColours, 10, 5);
  const Board start = mixedBoard();
  std::vector<std::string> plans[3];
  std::uint64_t hashes[3] = {};
  const unsigned seeds[3] = {7, 7, 8};
  for (int i = 0; i < 3; ++i) {
    Board board = start;
    Lcg random(seeds[i]);
    const RefillPlan plan = refill(board, rules, std::ref(random));
    EXPECT_FALSE(plan.capped);
    plans[i] = describe(plan);
    hashes[i] = boardHash(board);
    // A settled board has nothing left to fill.
    Board settled = board;
    const RefillPlan after = refill(settled, rules, std::ref(random));
    EXPECT_TRUE(after.falls.empty()) << describe(after.falls.front());
    EXPECT_EQ(formatBoard(settled), formatBoard(board));
  }
  EXPECT_EQ(plans[0], plans[1]);
  EXPECT_EQ(hashes[0], hashes[1]);
  EXPECT_NE(hashes[0], hashes[2]) << "the plan follows the random source";
}

}  // namespace
}  // namespace board
