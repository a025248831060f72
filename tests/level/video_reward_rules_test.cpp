// The in-level video rewards' rules in tables: the answer's dispatch by placement, the offers in and out of
// moves, the grant a watched video makes (and the late or second answers that make none), the buy button's look
// and events after the continue video, and the booster bar's room for the rainbow button.
#include <gtest/gtest.h>

#include <string>

#include "level/VideoRewardRules.h"

namespace {

using flow::VideoAction;
using flow::VideoGrant;
using flow::VideoOffer;

// Six numbers have an action of their own. The ignored rows take gaps between them (3, 5, 7, 12)
// and numbers beyond both ends (0, -1, 17, 19, 99), so a rule written as a range instead of exact
// matches fails here.
TEST(VideoRewardRules, EachPlacementHasItsActionAndEveryOtherIsIgnored) {
  const struct {
    int type;
    VideoAction action;
  } cases[] = {
      {10, VideoAction::InLevelGrant}, {1, VideoAction::VideoCoins},
      {2, VideoAction::VideoCoins},    {15, VideoAction::ContinueDiscount},
      {13, VideoAction::StartMoves},   {4, VideoAction::HardGift},
      {0, VideoAction::Ignore},        {3, VideoAction::Ignore},
      {5, VideoAction::Ignore},        {7, VideoAction::Ignore},
      {12, VideoAction::Ignore},       {17, VideoAction::Ignore},
      {19, VideoAction::Ignore},       {-1, VideoAction::Ignore},
      {99, VideoAction::Ignore},
  };
  for (const auto& c : cases) EXPECT_EQ(flow::videoActionFor(c.type), c.action) << c.type;
}

// Three rules apply in order. A panel already shown gives None whatever the rest says; otherwise
// no moves or a loss means an offer; then two or more continues used at level 7 or above turn
// Continue into Revive. So 2 continues give Revive at level 7 but Continue at level 6.
TEST(VideoRewardRules, OutOfMovesGoesToTheContinueOfferOrTheReviveGift) {
  const struct {
    // Zero or below is out of moves by itself: the -1 row has lost false and still gets the
    // continue offer.
    int movesLeft;
    bool lost;
    int continuesUsed;
    int level;
    bool offerShown;
    VideoOffer offer;
  } cases[] = {
      {0, true, 0, 20, false, VideoOffer::Continue},
      {0, true, 1, 20, false, VideoOffer::Continue},
      {0, true, 2, 7, false, VideoOffer::Revive},    // the third out-of-moves from level 7 on
      {0, true, 2, 6, false, VideoOffer::Continue},  // below level 7 the continues go on
      {0, true, 5, 6, false, VideoOffer::Continue},
      {0, true, 3, 40, false, VideoOffer::Revive},
      {-1, false, 0, 20, false, VideoOffer::Continue},
      {4, true, 0, 10, false, VideoOffer::Continue},  // a versus loss with moves left counts as out of moves
      {4, true, 2, 10, false, VideoOffer::Revive},
      {0, true, 0, 20, true, VideoOffer::None},  // a panel already waits: no second one over it
      {0, true, 2, 20, true, VideoOffer::None},
  };
  for (const auto& c : cases) {
    // A fresh view for each row keeps the fields the table does not set, such as rainbowOffered,
    // at their defaults.
    flow::OfferView view;
    view.movesLeft = c.movesLeft;
    view.lost = c.lost;
    view.continuesUsed = c.continuesUsed;
    view.level = c.level;
    view.offerShown = c.offerShown;
    // Each row must give the same offer with and without a video ready, since running out of moves
    // opens its panel either way.
    for (int ready : {0, 1}) {
      view.videoReady = ready;
      EXPECT_EQ(flow::offerFor(view), c.offer)
          << c.movesLeft << " moves, " << c.continuesUsed << " continues, level " << c.level << ", video " << ready;
    }
  }
}

TEST(VideoRewardRules, TheRainbowOfferComesOncePerLevelWithAVideoReady) {
  const struct {
    // An int, not a flag: only exactly 1 counts as ready, so the row with 2 gets no offer.
    int videoReady;
    bool offered;
    VideoOffer offer;
  } cases[] = {
      {1, false, VideoOffer::Rainbow},
      {1, true, VideoOffer::None},
      {0, false, VideoOffer::None},
      {2, false, VideoOffer::None},
  };
  for (const auto& c : cases) {
    flow::OfferView view;
    // Six moves on a level not lost keeps the out-of-moves offers out of the way, so only the two
    // table columns decide the result.
    view.movesLeft = 6;
    view.level = 20;
    view.videoReady = c.videoReady;
    view.rainbowOffered = c.offered;
    EXPECT_EQ(flow::offerFor(view), c.offer) << c.videoReady << " " << c.offered;
  }
}

// The type chooses which conditions count. Type 10 needs its answer still awaited, then gives the
// gift while moves remain and the level is not lost, or three moves when the continue panel is
// open outside the end bonus. Type 15 needs that panel open and no discount given yet.
TEST(VideoRewardRules, AWatchedVideoGrantsOnlyWhatItsOwnPartStillWaitsFor) {
  const struct {
    const char* what;
    int type;
    int movesLeft;
    // A loss outweighs the moves left: with 4 moves and an open continue panel, type 10 gives
    // ThreeMoves and not the gift.
    bool lost;
    bool continueOpen;
    // The end bonus does not stop the gift while moves remain (3 gives RainbowGift), but at 0 it
    // blocks the three moves even with continueOpen true.
    bool endBonus;
    bool rainbowAnswer;
    // In the "twice" row the panel is still open, so this flag alone stops a second discount.
    bool discountGiven;
    VideoGrant grant;
  } cases[] = {
      {"rainbow during play", 10, 6, false, false, false, true, false, VideoGrant::RainbowGift},
      {"rainbow with fewer moves since", 10, 1, false, false, false, true, false, VideoGrant::RainbowGift},
      {"rainbow in the end bonus's moves", 10, 3, false, false, true, true, false, VideoGrant::RainbowGift},
      {"rainbow button gone or answered", 10, 6, false, false, false, false, false, VideoGrant::Nothing},
      {"rainbow at 0 moves, continue open", 10, 0, true, true, false, true, false, VideoGrant::ThreeMoves},
      {"rainbow, versus loss, continue open", 10, 4, true, true, false, true, false, VideoGrant::ThreeMoves},
      {"rainbow at 0 moves, no panel", 10, 0, true, false, false, true, false, VideoGrant::Nothing},
      {"rainbow at 0, revive gift as no panel", 10, 0, true, false, false, true, false, VideoGrant::Nothing},
      {"rainbow in the end bonus at 0", 10, 0, false, true, true, true, false, VideoGrant::Nothing},
      {"rainbow at 0 moves, answered", 10, 0, true, true, false, false, false, VideoGrant::Nothing},
      {"continue video", 15, 0, true, true, false, false, false, VideoGrant::ContinueDiscount},
      {"continue video, versus loss", 15, 3, true, true, false, false, false, VideoGrant::ContinueDiscount},
      {"continue video twice", 15, 0, true, true, false, false, true, VideoGrant::Nothing},
      {"continue video, panel closed", 15, 0, true, false, false, false, false, VideoGrant::Nothing},
      {"continue video after the grant", 15, 5, false, false, false, false, false, VideoGrant::Nothing},
      {"another placement", 13, 0, true, true, false, true, false, VideoGrant::Nothing},
  };
  for (const auto& c : cases) {
    flow::GrantView view;
    view.type = c.type;
    view.movesLeft = c.movesLeft;
    view.lost = c.lost;
    view.continueOpen = c.continueOpen;
    view.endBonus = c.endBonus;
    view.rainbowAnswer = c.rainbowAnswer;
    view.discountGiven = c.discountGiven;
    EXPECT_EQ(flow::grantFor(view), c.grant) << c.what;
  }
}

// Continues 0 and 1 each have their own look and events; from 2 on the look is fixed, with no
// sign, no animation and no event, as the row for 5 confirms.
TEST(VideoRewardRules, TheBuyButtonsLookAndEventFollowTheContinuesBought) {
  const struct {
    int continues;
    const char* picture;
    const char* sign;
    float signScale;
    bool animated;
    bool easeOut;
    const char* event;
    // The name expected when the second argument of discountEvent is true; the event column is for
    // false.
    const char* eventLevelEvent;
  } cases[] = {
      {0, "fuhuo/zhe_0.png", "game/free.png", 0.1f, true, true, "fuhuo1_5move_video", "carnival_fuhuo1_video"},
      {1, "fuhuo/zhe_150.png", "game/buy.png", 1.0f, true, false, "fuhuo2_5move_video", "carnival_fuhuo2_video"},
      {2, "fuhuo/450.png", nullptr, 1.0f, false, false, nullptr, nullptr},
      {5, "fuhuo/450.png", nullptr, 1.0f, false, false, nullptr, nullptr},
  };
  // Turns both sides into strings, because EXPECT_EQ on two const char* compares addresses, and a
  // std::string must not be built from a null pointer. A null becomes "(none)", so a missing sign
  // or event can be compared like the others.
  auto text = [](const char* s) { return std::string(s != nullptr ? s : "(none)"); };
  for (const auto& c : cases) {
    const flow::DiscountLook look = flow::discountLook(c.continues);
    EXPECT_EQ(text(look.buttonPicture), c.picture) << c.continues;
    EXPECT_EQ(text(look.sign), text(c.sign)) << c.continues;
    EXPECT_FLOAT_EQ(look.signScale, c.signScale) << c.continues;
    EXPECT_EQ(look.animated, c.animated) << c.continues;
    EXPECT_EQ(look.easeOut, c.easeOut) << c.continues;
    EXPECT_EQ(text(flow::discountEvent(c.continues, false)), text(c.event)) << c.continues;
    EXPECT_EQ(text(flow::discountEvent(c.continues, true)), text(c.eventLevelEvent)) << c.continues;
  }
}

// The distance is the width plus a gap of 20, times screenWidth / 720 when that is below 1. For
// 110 on a 360 screen: (110 + 20) * 0.5 = 65.
TEST(VideoRewardRules, TheBarMakesRoomByItsWidthScaledOnNarrowScreens) {
  const struct {
    float contentWidth;
    float screenWidth;
    float distance;
    // A step, not a scale: 0 from a width of 720 up and the full 0.6 below it, the same for 640 as
    // for 360.
    float returnDelay;
    float skeletonScale;
  } cases[] = {
      {110, 720, 130, 0, 0.6f},
      {110, 1080, 130, 0, 0.6f},  // wider screens keep the design distance
      {110, 640, 130 * 640.0f / 720, 0.6f, 0.6f * 640 / 720},
      {110, 360, 65, 0.6f, 0.3f},
      {0, 720, 20, 0, 0.6f},  // a slot without its background moves by the gap alone
  };
  for (const auto& c : cases) {
    // Ratios such as 640 / 720 have no exact float value, so the comparison allows for rounding.
    EXPECT_FLOAT_EQ(flow::barShiftDistance(c.contentWidth, c.screenWidth), c.distance) << c.screenWidth;
    EXPECT_FLOAT_EQ(flow::barReturnDelay(c.screenWidth), c.returnDelay) << c.screenWidth;
    EXPECT_FLOAT_EQ(flow::rainbowSkeletonScale(c.screenWidth), c.skeletonScale) << c.screenWidth;
  }
}

}  // namespace
