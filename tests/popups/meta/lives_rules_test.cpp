// The lives popup's rules: the refill's price, the video's life and the event invitation on closing.
#include <gtest/gtest.h>

#include "popups/meta/LivesRules.h"

namespace {

TEST(LivesRules, TheRefillSellsFromTwoHundredSeventyCoinsAndTheVideoAddsALifeUpToFour) {
  // The rows 269 and 270 sit on both sides of the limit, so a price shifted by a single coin
  // fails. A negative balance must not pay either.
  const struct {
    int coins;
    bool pays;
  } prices[] = {{0, false}, {269, false}, {270, true}, {271, true}, {100000, true}, {-1, false}};
  for (const auto& c : prices) EXPECT_EQ(livesrules::paysRefill(c.coins), c.pays) << c.coins;

  // A video takes 4 lives to 5 and leaves 5 alone. A count already above that, 6, is kept and not
  // cut back to 5.
  const struct {
    int before, after;
  } videos[] = {{0, 1}, {3, 4}, {4, 5}, {5, 5}, {6, 6}};
  for (const auto& c : videos) EXPECT_EQ(livesrules::livesAfterVideo(c.before), c.after) << c.before;
}

TEST(LivesRules, ClosingInvitesToTheEventOnlyByTheButtonInALevelWithNoLifeAboveLevelFortyFiveWithATicket) {
  // The first two rows invite. Each later row changes one fact of the first (46 to 45, 1 ticket to
  // 0, 0 lives to 1, then each flag), so a failing row names its condition.
  const struct {
    bool inLevel, byButton;
    int lives, maxLevel, tickets;
    bool invites;
  } cases[] = {
      {true, true, 0, 46, 1, true},    {true, true, 0, 1751, 3, true}, {true, true, 0, 45, 1, false},
      {true, true, 0, 46, 0, false},   {true, true, 1, 46, 1, false},  {false, true, 0, 46, 1, false},
      {true, false, 0, 46, 1, false},
  };
  for (const auto& c : cases) {
    livesrules::CloseFacts facts;
    facts.inLevel = c.inLevel;
    facts.closedByButton = c.byButton;
    facts.lives = c.lives;
    facts.maxLevel = c.maxLevel;
    facts.tickets = c.tickets;
    EXPECT_EQ(livesrules::invites(facts), c.invites)
        << c.inLevel << c.byButton << " lives " << c.lives << " max " << c.maxLevel << " tickets " << c.tickets;
  }
}

}  // namespace
