// The clear pass's decisions: each cell's fate at removal, and which tiles a run gathers into its special.
#include <gtest/gtest.h>

#include "TextBoard.h"
#include "board/ClearRules.h"

namespace board {
namespace {

TEST(ClearFate, ByCodeAndTile) {
  struct Case {
    const char* token;
    int code;
    bool blastTagged;
    ClearFate fate;
    bool scored;
    int special;
  };
  const Case cases[] = {
      {".-", 3, false, ClearFate::NoTile, false, 0},
      {".3", 1, false, ClearFate::Untouched, false, 0},
      {".3", 0, false, ClearFate::Untouched, false, 0},
      {".3", 3, false, ClearFate::Cleared, true, 0},
      {".3", 3, true, ClearFate::Cleared, false, 0},  // a blast scored it already
      {".3a", 3, false, ClearFate::ArmedStays, true, 0},
      {".3b", 3, false, ClearFate::SpecialStays, true, 0},
      {".3r", 5, false, ClearFate::SpecialStays, true, 0},
      {".3a", 6, false, ClearFate::SpecialStays, true, 0},
      {".3", 4, false, ClearFate::SquareComet, true, 0},
      {".3", 5, false, ClearFate::BecomesSpecial, true, special::kColumn},
      {".3", 6, false, ClearFate::BecomesSpecial, true, special::kRow},
      {".3", 7, false, ClearFate::BecomesSpecial, true, special::kBomb},
      {".3", 8, true, ClearFate::BecomesSpecial, false, special::kBall},
  };
  for (const Case& c : cases) {
    Board b = testsupport::textBoard(c.token);
    Cell& cell = b.at(0, 0);
    cell.clearMark = c.code;
    cell.tile.blastTagged = c.blastTagged;
    const CellClear out = clearFate(cell);
    EXPECT_EQ(out.fate, c.fate) << c.token << " code " << c.code;
    EXPECT_EQ(out.scored, c.scored) << c.token << " code " << c.code;
    EXPECT_EQ(out.special, c.special) << c.token << " code " << c.code;
  }
}

TEST(Gather, RowThenColumnOfTheMakersType) {
  // Row 1: a colour-ball maker at (2,1) among tiles of colour 1 marked 3; column 2 holds more, one of them a
  // special and one of another colour, which stay.
  Board b = testsupport::textBoard(
      ".5 .5 .1r .5\n"
      ".5 .5 .1 .5\n"
      ".1 .1 .1 .1\n"
      ".5 .5 .2 .5\n");
  for (int c = 0; c < 4; ++c) b.at(c, 1).clearMark = mark::kClear;
  b.at(2, 2).clearMark = mark::kClear;
  b.at(2, 3).clearMark = mark::kClear;
  b.at(2, 0).clearMark = mark::kClear;
  b.at(2, 1).clearMark = mark::kColourBall;
  const std::vector<Gather> moves = gatherMoves(b);
  ASSERT_EQ(moves.size(), 4u);
  const CellRef from[] = {{0, 1}, {1, 1}, {3, 1}, {2, 2}};
  for (std::size_t i = 0; i < moves.size(); ++i) {
    EXPECT_EQ(moves[i].from, from[i]) << i;
    EXPECT_EQ(moves[i].to, (CellRef{2, 1})) << i;
  }
  b.at(2, 1).tile.special = special::kRow;  // a special that stays makes nothing
  EXPECT_TRUE(gatherMoves(b).empty());
}

}  // namespace
}  // namespace board
