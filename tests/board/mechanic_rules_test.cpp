// The once-per-move blocker mechanics' rules on board values: ready sprayers and their targets, cars, random
// picks, cracked nuts and their comets, complete big blockers, the spreading order and growth test, and the
// bubble floor's step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TextBoard.h"
#include "board/MechanicRules.h"

namespace board {
namespace {

using Cells = std::vector<CellRef>;

// A source that hands back the numbers given, then repeats the last.
std::function<int()> numbers(std::vector<int> values) {
  auto at = std::make_shared<std::size_t>(0);
  return [values, at] {
    const int v = values[*at < values.size() ? *at : values.size() - 1];
    *at += 1;
    return v;
  };
}

std::string show(const Cells& cells) {
  std::string out;
  for (const CellRef& c : cells) out += "(" + std::to_string(c.column) + "," + std::to_string(c.row) + ")";
  return out;
}

TEST(MechanicSprayers, ReadyOnesInScanOrder) {
  // Row 0 (bottom): a ready popcorn machine, a machine at charge 3, a ready colour bottle of colour 4; row 1: a
  // ready jelly bottle, a ready sugar bottle, and a car and a generic blocker at level 4 (no sprayers).
  const Board b = testsupport::textBoard(
      ".-..394 .-..614 .-..714 .-..054\n"
      ".-..214 .-..213 .-..344 .-\n");
  const std::vector<ReadySprayer> ready = readySprayers(b);
  ASSERT_EQ(ready.size(), 4u);
  const CellRef cells[] = {{0, 0}, {2, 0}, {0, 1}, {1, 1}};
  const Sprayer kinds[] = {Sprayer::PopcornMachine, Sprayer::ColourBottle, Sprayer::JellyBottle, Sprayer::SugarBottle};
  const int colours[] = {0, 4, 0, 0};
  for (std::size_t n = 0; n < ready.size(); ++n) {
    EXPECT_EQ(ready[n].cell, cells[n]) << n;
    EXPECT_EQ(ready[n].sprayer, kinds[n]) << n;
    EXPECT_EQ(ready[n].colour, colours[n]) << n;
  }
  EXPECT_EQ(sprayerOf(Blocker{3, 0, 4}), Sprayer::None) << "a bottle of kind 0 is no sprayer";
}

TEST(MechanicSprayers, TargetsByKind) {
  // Row 0 (bottom): plain colours, (0,0) reserved and (4,0) marked for clearing. Row 1: a floored colour 3, a
  // colour 3, a special, a caged tile. Row 2: a sugared colour 1, colour 8, a levelled tile and a popcorn tile.
  Board b = testsupport::textBoard(
      ".3 .1 .8 .L.1 .P\n"
      ".3.....11 .3 .1r .2.......1 .5\n"
      ".1 .2 .3 .4 .5\n");
  b.at(1, 2).tile.sugared = true;
  b.at(4, 0).clearMark = 3;
  b.at(0, 0).tile.reserved = true;
  struct Case {
    Sprayer sprayer;
    int colour;
    const char* expected;
  };
  const Case cases[] = {
      // clear code <= 1, type <= 8, no special, no cage, not reserved.
      {Sprayer::PopcornMachine, 0, "(1,0)(2,0)(3,0)(0,1)(1,1)(4,1)(0,2)(1,2)(2,2)"},
      // the same without its own colour.
      {Sprayer::ColourBottle, 3, "(1,0)(3,0)(4,1)(1,2)(2,2)"},
      // clear code exactly 1 and no floor, any tile (special, caged, levelled, popcorn), not reserved.
      {Sprayer::JellyBottle, 0, "(1,0)(2,0)(3,0)(1,1)(2,1)(3,1)(4,1)(0,2)(1,2)(2,2)(3,2)(4,2)"},
      // as the machine, and not sugared.
      {Sprayer::SugarBottle, 0, "(1,0)(2,0)(3,0)(0,1)(1,1)(4,1)(0,2)(2,2)"},
      {Sprayer::None, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(show(sprayTargets(b, c.sprayer, c.colour)), c.expected) << static_cast<int>(c.sprayer);
  }
}

TEST(MechanicCars, CellsAndTargets) {
  // Row 0: a sugar-family tile, a car at charge 0, a caged tile; row 1: a car at charge 2, a plain tile, a bomb.
  Board b = testsupport::textBoard(
      ".-..712 .1 .2b\n"
      ".s .-..710 .3.......1\n");
  EXPECT_EQ(show(carCells(b)), "(1,0)(0,1)");
  EXPECT_EQ(show(carTargets(b)), "(1,1)");
  b.at(1, 1).tile.reserved = true;
  EXPECT_EQ(show(carTargets(b)), "") << "a tile something flies to is never chosen again";
}

TEST(MechanicRandomPicks, TakeModuloAndRemove) {
  const Cells four = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  struct Case {
    std::vector<int> draws;
    int count;
    const char* expected;
  };
  const Case cases[] = {
      {{0}, 3, "(0,0)(1,0)(2,0)"},
      {{5, 5, 5}, 3, "(1,0)(3,0)(2,0)"},  // 5 % 4, 5 % 3, 5 % 2 of what is left
      {{-1}, 2, "(3,0)(2,0)"},            // a negative draw still lands in the list
      {{2}, 9, "(2,0)(3,0)(0,0)(1,0)"},   // fewer when the list runs out
      {{0}, 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(show(pickRandom(four, c.count, numbers(c.draws))), c.expected);
  EXPECT_TRUE(pickRandom({}, 3, numbers({0})).empty());
}

TEST(MechanicNuts, CrackedOnesAndTheirComets) {
  // A cracked nut (level 0), a nut at level 1, a levelled tile at level 0, a cracked jelly; plain tiles.
  Board b = testsupport::textBoard(
      ".N.0 .N.1 .L.0 .J.0\n"
      ".1 .2r .3 .4\n");
  EXPECT_EQ(show(crackedNuts(b)), "(0,1)");
  b.at(2, 0).tile.reserved = true;
  b.at(3, 0).clearMark = 3;
  // Any type without a special, not reserved, the pass leaves it; never the nut's own cell.
  EXPECT_EQ(show(cometTargets(b, CellRef{0, 1})), "(0,0)(1,1)(2,1)(3,1)");
  EXPECT_EQ(show(cometTargets(testsupport::textBoard(".N.0\n"), CellRef{0, 0})), "");
  const int rolls[][2] = {{0, special::kRow},     {39, special::kRow},  {40, special::kColumn},
                          {79, special::kColumn}, {80, special::kBomb}, {99, special::kBomb}};
  for (const auto& r : rolls) EXPECT_EQ(cometSpecial(r[0]), r[1]) << r[0];
}

TEST(MechanicBigBlockers, CompleteAtStageEight) {
  const Board b = testsupport::textBoard(
      ".-..538 .-..538 .-..537\n"
      ".-..538 .-..538 .-..537\n");
  EXPECT_EQ(show(completeBigBlockers(b)), "(0,0)(1,0)(0,1)(1,1)");
}

TEST(MechanicSpreading, OrderOfTries) {
  // Row 0: a cloud at column 0 and a joined blocker at column 2; row 1: a seed (kind 5, level 0) at column 1 and
  // a kind-4 blocker that does not spread.
  const Board b = testsupport::textBoard(
      ".-..041 .-..050 .1\n"
      ".-..051 .1 .-..061\n");
  auto order = [&](bool descending) {
    std::string out;
    for (const Growth& g : spreadTries(b, descending)) {
      out += std::to_string(g.from.column) + std::to_string(g.from.row) + ">" + std::to_string(g.to.column) +
             std::to_string(g.to.row) + ":" + std::to_string(g.kind) + std::to_string(g.direction) + " ";
    }
    return out;
  };
  EXPECT_EQ(order(false),
            "00>10:51 00>-10:52 00>01:53 00>0-1:54 20>30:61 20>10:62 20>21:63 20>2-1:64 "
            "11>21:51 11>01:52 11>12:53 11>10:54 ");
  EXPECT_EQ(order(true),
            "20>30:61 20>10:62 20>21:63 20>2-1:64 00>10:51 00>-10:52 00>01:53 00>0-1:54 "
            "11>21:51 11>01:52 11>12:53 11>10:54 ");
}

TEST(MechanicSpreading, WhichCellsCanBeOvergrown) {
  struct Case {
    const char* token;
    int code;
    bool grows;
  };
  const Case cases[] = {
      {".1", 1, true},        {".7", 1, true},    {".8", 1, false},  // colour 8 is never overgrown
      {".1", 0, false},       {".1", 3, false},   {".1r", 1, false}, {".1.......1", 1, false},  // caged
      {".s", 1, false},       {".L.1", 1, false}, {".@o", 1, false}, {".-", 1, false},
      {".1..011", 1, false},   // a blocker already holds the slot
      {".1.....11", 1, true},  // a floor under the tile does not stop it
  };
  for (const Case& c : cases) {
    Board b = testsupport::textBoard(c.token);
    b.at(0, 0).clearMark = c.code;
    EXPECT_EQ(canOvergrow(b, 0, 0), c.grows) << c.token << " code " << c.code;
  }
  const Board b = testsupport::textBoard(".1\n");
  EXPECT_FALSE(canOvergrow(b, 1, 0));
  EXPECT_FALSE(canOvergrow(b, 0, -1));
}

TEST(MechanicBubbleFloors, CountWarnBubble) {
  struct Case {
    int count;
    bool covered;
    int next;
    BubbleFloorAct act;
  };
  const Case cases[] = {
      {1, false, 2, BubbleFloorAct::None},  // the first step after load
      {2, false, 3, BubbleFloorAct::Warn},   {3, false, 0, BubbleFloorAct::Bubble}, {0, false, 1, BubbleFloorAct::None},
      {7, false, 0, BubbleFloorAct::Bubble}, {2, true, 2, BubbleFloorAct::None},  // under a bubble the count waits
      {3, true, 3, BubbleFloorAct::None},
  };
  for (const Case& c : cases) {
    const BubbleFloorStep step = bubbleFloorStep(c.count, c.covered);
    EXPECT_EQ(step.count, c.next) << c.count << " " << c.covered;
    EXPECT_EQ(step.act, c.act) << c.count << " " << c.covered;
  }
}

}  // namespace
}  // namespace board
