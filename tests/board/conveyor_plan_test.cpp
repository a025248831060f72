// The conveyor's turn over the board value: which step hands its contents to which, what is lifted and wrapped,
// slide or jump by distance, and the steps that take no part (void, spawner, closed, outside, repeated cells).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextBoard.h"
#include "board/ConveyorPlan.h"

namespace board {
namespace {

// The contents after a turn: each step's label moves as the plan says, all hand-overs at once.
std::string turned(const ConveyorTurn& turn, const std::string& labels) {
  std::string out = labels;
  for (const ConveyorMove& m : turn.moves) {
    out[static_cast<std::size_t>(m.toStep)] = labels[static_cast<std::size_t>(m.fromStep)];
  }
  return out;
}

std::string motions(const ConveyorTurn& turn) {
  std::string out;
  for (const ConveyorMove& m : turn.moves) out += m.motion == ConveyorMotion::Slide ? 's' : 'j';
  return out;
}

TEST(ConveyorPlan, TurnsByPathShape) {
  struct Case {
    const char* what;
    const char* board;
    ConveyorPath path;
    std::string after;  // the contents of steps "abc..." after the turn
    int lifted;
    std::string motions;  // of the moves in play order, the wrap last
  };
  const Case cases[] = {
      {"three in a row: the far end jumps back", ".1 .2 .3", {{0, 0}, {1, 0}, {2, 0}}, "cab", 2, "ssj"},
      {"three round a corner: the end is next to the start", ".1 .2\n.3 .4", {{0, 0}, {1, 0}, {1, 1}}, "cab", 2, "sss"},
      {"a ring of four", ".1 .2\n.3 .4", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, "dabc", 3, "ssss"},
      {"a void step is passed over", ".1 #- .3 .4", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, "dbac", 3, "sjj"},
      {"a void last step: the step before it wraps", ".1 .2 #-", {{0, 0}, {1, 0}, {2, 0}}, "bac", 1, "ss"},
      {"a void first step", "#- .2 .3", {{0, 0}, {1, 0}, {2, 0}}, "acb", 2, "ss"},
      {"spawner and closed cells stay", ".1 ^- X- .4 .5", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, "ebcad", 4, "sjj"},
      {"a step outside the board stays", ".1 .2", {{0, 0}, {1, 0}, {5, 0}}, "bac", 1, "ss"},
      {"a cell named twice moves once", ".1 .2 .3", {{0, 0}, {1, 0}, {0, 0}, {2, 0}}, "dacb", 3, "ssj"},
      {"one moving step: nothing moves", ".1 #-", {{0, 0}, {1, 0}}, "ab", -1, ""},
      {"no step", ".1", {}, "", -1, ""},
  };
  for (const Case& c : cases) {
    const Board b = testsupport::textBoard(c.board);
    const ConveyorTurn turn = planConveyorTurn(b, c.path);
    const std::string labels = std::string("abcdefgh").substr(0, c.path.size());
    EXPECT_EQ(turned(turn, labels), c.after) << c.what;
    EXPECT_EQ(turn.liftedStep, c.lifted) << c.what;
    EXPECT_EQ(motions(turn), c.motions) << c.what;
  }
}

TEST(ConveyorPlan, ShiftsRunFromTheEndBackwardsAndWrapLast) {
  const Board b = testsupport::textBoard(".1 .2 .3 .4");
  const ConveyorTurn turn = planConveyorTurn(b, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  ASSERT_EQ(turn.moves.size(), 4u);
  const int order[4][2] = {{2, 3}, {1, 2}, {0, 1}, {3, 0}};
  for (std::size_t n = 0; n < 4; ++n) {
    EXPECT_EQ(turn.moves[n].fromStep, order[n][0]) << n;
    EXPECT_EQ(turn.moves[n].toStep, order[n][1]) << n;
    EXPECT_EQ(turn.moves[n].wraps, n == 3) << n;
  }
  EXPECT_EQ(turn.moves[3].from, (CellRef{3, 0}));
  EXPECT_EQ(turn.moves[3].to, (CellRef{0, 0}));
}

TEST(ConveyorPlan, SlidesOnlyBetweenNeighbours) {
  struct Case {
    CellRef from, to;
    ConveyorMotion motion;
  };
  const Case cases[] = {
      {{0, 0}, {1, 0}, ConveyorMotion::Slide}, {{0, 0}, {1, 1}, ConveyorMotion::Slide},
      {{3, 4}, {3, 3}, ConveyorMotion::Slide}, {{0, 0}, {2, 0}, ConveyorMotion::Jump},
      {{0, 0}, {1, 2}, ConveyorMotion::Jump},  {{4, 4}, {0, 0}, ConveyorMotion::Jump},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(conveyorMotion(c.from, c.to), c.motion) << c.from.column << "," << c.from.row;
    EXPECT_EQ(conveyorMotion(c.to, c.from), c.motion) << c.to.column << "," << c.to.row;
  }
}

}  // namespace
}  // namespace board
