// The continue offer's and the moves grants' rules over plain values: the price ladder with its video discount,
// what a press of the buy button leads to, the grant by the continues bought, the fly-in's looks and when its
// moves land, the colour ball and the easing, the buy button's picture and the panel's event names.
#include <gtest/gtest.h>

#include <string>

#include "level/ContinueRules.h"

namespace {

std::string text(const char* s) { return s != nullptr ? s : "(none)"; }

TEST(ContinueRules, ThePriceLadderAndItsVideoDiscount) {
  struct Case {
    int continuesUsed;
    bool discount;
    int price;
  };
  const Case cases[] = {
      {0, false, 350}, {0, true, 0},                                     // the first: free after the video
      {1, false, 450}, {1, true, 150},                                   // the second: 150 after the video
      {2, false, 450}, {2, true, 450},                                   // from the third on the video lowers nothing
      {7, false, 450}, {7, true, 450}, {-1, false, 350}, {-1, true, 0},  // a count below 0 is the first continue's
  };
  for (const Case& c : cases) {
    EXPECT_EQ(flow::continuePrice(c.continuesUsed, c.discount), c.price)
        << c.continuesUsed << " bought, discount " << c.discount;
  }
}

TEST(ContinueRules, TheBuyPaysGoesFreeOrSendsToTheShop) {
  struct Case {
    int price, coins;
    flow::ContinueBuy step;
  };
  using B = flow::ContinueBuy;
  const Case cases[] = {
      {350, 349, B::ToShop}, {350, 350, B::Pay}, {350, 10000, B::Pay}, {450, 0, B::ToShop},
      {150, 150, B::Pay},    {0, 0, B::Free},    {0, 500, B::Free},    {350, -5, B::ToShop},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(flow::continueBuy(c.price, c.coins), c.step) << c.price << " asked, " << c.coins << " coins";
  }
}

TEST(ContinueRules, GrantsBallAndEasingFollowTheContinuesBought) {
  struct Case {
    int continuesUsed;
    flow::MovesGrant grant;  // of the continue bought after that many
    bool ball;               // with that many bought, this one included
    bool easing;
  };
  using G = flow::MovesGrant;
  const Case cases[] = {
      {0, G::Five, false, false}, {1, G::Five, false, false}, {2, G::Three, true, false},
      {3, G::Three, true, true},  {9, G::Three, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(flow::continueGrant(c.continuesUsed), c.grant) << c.continuesUsed;
    EXPECT_EQ(flow::colourBallDue(c.continuesUsed), c.ball) << c.continuesUsed;
    EXPECT_EQ(flow::easingDue(c.continuesUsed), c.easing) << c.continuesUsed;
  }
}

TEST(ContinueRules, EachGrantsFlyInAndWhenItsMovesLand) {
  struct Case {
    flow::MovesGrant grant;
    const char* picture;
    float jumpScale, jumpSeconds;
    int moves;
    float firstMove, end;  // seconds from the fly-in's start
  };
  using G = flow::MovesGrant;
  // 0.5 s to the centre, 0.3 s there, the jump, 0.3 s to vanish, then a move every 0.06 s.
  const Case cases[] = {
      {G::Five, "fuhuo/jia5.png", 0.5f, 0.6f, 5, 1.76f, 2.0f},
      {G::Three, "game/jia3.png", 0.6f, 0.6f, 3, 1.76f, 1.88f},
      {G::Two, "fuhuo/jia2.png", 0.6f, 0.5f, 2, 1.66f, 1.72f},
  };
  for (const Case& c : cases) {
    const flow::FlyIn look = flow::flyInFor(c.grant);
    EXPECT_EQ(text(look.picture), c.picture);
    EXPECT_FLOAT_EQ(look.jumpScale, c.jumpScale) << c.picture;
    EXPECT_FLOAT_EQ(look.jumpSeconds, c.jumpSeconds) << c.picture;
    EXPECT_EQ(look.moves, c.moves) << c.picture;
    EXPECT_NEAR(flow::flyInMoveAt(look, 0), c.firstMove, 1e-5) << c.picture;
    EXPECT_NEAR(flow::flyInMoveAt(look, look.moves - 1), c.end, 1e-5) << c.picture << ": the last move";
    EXPECT_NEAR(flow::flyInEndAt(look), c.end, 1e-5) << c.picture << ": the end step follows the last move";
  }
}

TEST(ContinueRules, TheButtonPictureAndTheEventsByTheContinuesBought) {
  struct Case {
    int continuesUsed;
    const char* picture;
    const char* shown;
    const char* clicked;
  };
  const Case cases[] = {
      {0, nullptr, "fuhuo1_5move_show", "fuhuo1_5move_click"},
      {1, "fuhuo/450.png", "fuhuo2_5move_show", "fuhuo2_5move_click"},
      {2, nullptr, nullptr, nullptr},
      {5, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(flow::buyButtonPicture(c.continuesUsed)), text(c.picture)) << c.continuesUsed;
    EXPECT_EQ(text(flow::continueShowEvent(c.continuesUsed)), text(c.shown)) << c.continuesUsed;
    EXPECT_EQ(text(flow::continueClickEvent(c.continuesUsed)), text(c.clicked)) << c.continuesUsed;
  }
}

}  // namespace
