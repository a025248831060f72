// The prize wheel's rules: the prizes, the video spin's readiness and countdown, the draw, and where a spin leaves
// the wheel, one spin after another.
#include <gtest/gtest.h>

#include <string>

#include "app/DayStamp.h"
#include "popups/meta/SpinRules.h"

namespace {

// What amount means depends on the grant: a slot number for Tool and OutTool, a number of coins
// for Coins and seconds for Lives, where 1800 matches the label 30:00. An amount of 0 is therefore
// the first slot, not an empty prize.
TEST(WheelRules, ThePrizesByIndex) {
  struct Row {
    const char* icon;
    const char* label;
    spinrules::Grant grant;
    int amount;
  };
  using G = spinrules::Grant;
  const Row rows[spinrules::kPrizes] = {
      {"play/tool_2.png", "x1", G::Tool, 1},     {"play/tool_3.png", "x1", G::Tool, 2},
      {"level/jinbi.png", "x500", G::Coins, 500}, {"play/out_tool2.png", "x1", G::OutTool, 1},
      {"level/aixin2.png", "30:00", G::Lives, 1800}, {"game/jia3.png", "x1", G::OutTool, 0},
      {"level/jinbi.png", "x300", G::Coins, 300}, {"play/tool_1.png", "x1", G::Tool, 0},
  };
  for (int i = 0; i < spinrules::kPrizes; ++i) {
    SCOPED_TRACE(i);
    const spinrules::Prize& prize = spinrules::prize(i);
    EXPECT_STREQ(prize.icon, rows[i].icon);
    EXPECT_STREQ(prize.label, rows[i].label);
    EXPECT_EQ(prize.grant, rows[i].grant);
    EXPECT_EQ(prize.amount, rows[i].amount);
  }
  // Comparing addresses shows that 8 and -1 give the very entries of 0 and 7, not copies that look
  // the same.
  EXPECT_EQ(&spinrules::prize(8), &spinrules::prize(0)) << "an index outside 0 to 7 is brought into it";
  EXPECT_EQ(&spinrules::prize(-1), &spinrules::prize(7));
}

TEST(WheelRules, TheVideoSpinIsReadyOnADayWithoutOneAndElseAfterThreeThousandSecondsOfPlay) {
  const int today = daystamp::make(2024, 131);
  struct Row {
    const char* what;
    int stored, play;
    bool ready, reset;
    int playTime;
    const char* countdown;
  };
  // The "last year" row keeps 131 and changes only the year, so a comparison that left out the
  // year would fail it. Its 2999 seconds are thrown away as well: a new day counts from 0.
  const Row rows[] = {
      {"never spun", daystamp::kMissing, 1200, true, true, 0, "50:00"},
      {"first opening of a day", today - 1, 100, true, true, 0, "50:00"},
      {"last year", daystamp::make(2023, 131), 2999, true, true, 0, "50:00"},
      {"just after a video spin", today, 0, false, false, 0, "50:00"},
      {"ten seconds played", today, 10, false, false, 10, "49:50"},
      {"one second short", today, 2999, false, false, 2999, "00:01"},
      {"exactly due", today, 3000, true, false, 3000, "00:00"},
      {"long due", today, 7000, true, false, 7000, "00:00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const spinrules::Readiness readiness = spinrules::readiness(row.stored, today, row.play);
    EXPECT_EQ(readiness.ready, row.ready);
    EXPECT_EQ(readiness.resetCounter, row.reset);
    EXPECT_EQ(readiness.playTime, row.playTime);
    // The text is made from the play time that readiness returns, not from the one passed in. That
    // is why 1200 seconds on a wheel never spun still read 50:00, and 7000 stop at 00:00 and do
    // not go negative.
    EXPECT_EQ(spinrules::countdown(readiness.playTime), row.countdown);
  }
}

TEST(WheelRules, TheDrawTakesThePrizeAndTheOffsetModuloAndNeverNegative) {
  struct Row {
    int first, second, prize, offset;
  };
  // Prizes run from 0 to 7 and offsets from 0 to 29. 2147483647 leaves 7 both modulo 8 and modulo
  // 30. For -1 the plain C++ remainder would be -1, an index before the first prize, so it has to
  // wrap to 7 and 29.
  const Row rows[] = {{0, 0, 0, 0}, {7, 29, 7, 29}, {8, 30, 0, 0}, {15, 59, 7, 29},
                      {2147483647, 2147483647, 7, 7}, {-1, -1, 7, 29}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.first) + ", " + std::to_string(row.second));
    const spinrules::Draw drawn = spinrules::draw(row.first, row.second);
    EXPECT_EQ(drawn.prize, row.prize);
    EXPECT_EQ(drawn.offset, row.offset);
  }
}

TEST(WheelRules, TheWheelsAngleIsTruncatedToWholeDegreesModulo360) {
  const struct {
    float rotation;
    int angle;
  } rows[] = {{0, 0}, {359.9f, 359}, {360, 0}, {2600, 80}, {5240.5f, 200}, {-10, 350}};
  // 2600 is seven whole turns and 80 degrees; 5240.5 is fourteen turns and 200.5, cut to 200. A
  // rotation of -10 comes out as 350, so the result stays within 0 to 359.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.rotation);
    EXPECT_EQ(spinrules::lastAngle(row.rotation), row.angle);
  }
}

// Spins one after another as the popup plays them: from the rotation the previous spin left, each turn ends
// inside the drawn prize's sector, 11 degrees past its start to 5 before its end, so never on an edge.
TEST(WheelRules, EachSpinEndsInsideTheDrawnSectorFromWhereverThePreviousLeftTheWheel) {
  for (int prize = 0; prize < spinrules::kPrizes; ++prize) {
    // 0 and 29 are the two ends of the offset range, and the 30 offsets match the 30 whole degrees
    // from 11 to 40, so both limits below are reached.
    for (int offset : {0, 29}) {
      SCOPED_TRACE("prize " + std::to_string(prize) + ", offset " + std::to_string(offset));
      float rotation = 0;
      int last = 0;
      // The second spin takes another sector and the opposite offset, so it starts from an angle
      // other than 0; after prize 6 it draws (6 + 3) % 8 = 1.
      const spinrules::Draw spins[] = {{prize, offset}, {(prize + 3) % spinrules::kPrizes, 29 - offset}};
      for (const spinrules::Draw& drawn : spins) {
        const spinrules::Turn turn = spinrules::turn(drawn, last);
        EXPECT_EQ(turn.speedUp, 360);
        EXPECT_EQ(turn.slowDown, 360);
        EXPECT_GT(turn.run, 360) << "the run turns forwards, more than a whole turn";
        // The rotation keeps growing over the spins, while the next turn is worked out from the
        // angle reduced to one circle.
        rotation += static_cast<float>(turn.total());
        last = spinrules::lastAngle(rotation);
        EXPECT_EQ(last, spinrules::landing(drawn));
        EXPECT_EQ(spinrules::prizeUnder(last), drawn.prize);
        // For prize 2 the sector starts at 90 degrees, so the wheel has to stop between 101 and
        // 130.
        const int into = last - spinrules::kSectorDegrees * drawn.prize;
        EXPECT_GE(into, 11);
        EXPECT_LE(into, 40);
      }
    }
  }
}

}  // namespace
