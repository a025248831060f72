// The in-level video rewards' rules over plain values.
#include "level/VideoRewardRules.h"

#include "board/CellGeometry.h"
#include "level/BoosterRules.h"

namespace flow {

namespace {

// Continues bought and level from which the revive gift takes the continue offer's place.
constexpr int kContinuesBeforeRevive = 2;
constexpr int kFirstReviveLevel = 7;

constexpr float kSkeletonScale = 0.6f;

}  // namespace

// Scans the table from the top, so the first row with the type wins; a type without a row falls
// through to Ignore.
VideoAction videoActionFor(int type) {
  for (const VideoRoute& route : kVideoRoutes) {
    if (route.type == type) return route.action;
  }
  return VideoAction::Ignore;
}

// A negative count is out of moves as well; offerFor and grantFor both split on this test, so an
// offer and its grant agree on the state.
bool outOfMoves(int movesLeft, bool lost) { return movesLeft < 1 || lost; }

// Both limits must be reached for the revive gift: 2 continues bought on level 6 still give
// Continue, on level 7 Revive. videoReady counts only when it is exactly 1.
VideoOffer offerFor(const OfferView& view) {
  if (outOfMoves(view.movesLeft, view.lost)) {
    if (view.offerShown) return VideoOffer::None;
    return view.continuesUsed < kContinuesBeforeRevive || view.level < kFirstReviveLevel ? VideoOffer::Continue
                                                                                         : VideoOffer::Revive;
  }
  return view.videoReady == 1 && !view.rainbowOffered ? VideoOffer::Rainbow : VideoOffer::None;
}

// The state when the answer arrives decides, not the one when the video was asked for: a rainbow
// video requested during play but answered after the last move gives ThreeMoves if the continue
// panel is open, otherwise nothing.
VideoGrant grantFor(const GrantView& view) {
  if (!outOfMoves(view.movesLeft, view.lost)) {
    return view.type == videoRainbowGift && view.rainbowAnswer ? VideoGrant::RainbowGift : VideoGrant::Nothing;
  }
  if (!view.continueOpen || view.endBonus) return VideoGrant::Nothing;
  if (view.type == videoContinueDiscount) {
    return view.discountGiven ? VideoGrant::Nothing : VideoGrant::ContinueDiscount;
  }
  return view.type == videoRainbowGift && view.rainbowAnswer ? VideoGrant::ThreeMoves : VideoGrant::Nothing;
}

DiscountLook discountLook(int continuesUsed) {
  if (continuesUsed <= 0) return {"fuhuo/zhe_0.png", "game/free.png", 0.1f, true, true};
  if (continuesUsed == 1) return {"fuhuo/zhe_150.png", "game/buy.png", 1.0f, true, false};
  return {"fuhuo/450.png", nullptr, 1.0f, false, false};
}

// Steps at the same counts as discountLook, so the event matches the look; change the two
// together.
const char* discountEvent(int continuesUsed, bool eventLevel) {
  if (continuesUsed <= 0) return eventLevel ? "carnival_fuhuo1_video" : "fuhuo1_5move_video";
  if (continuesUsed == 1) return eventLevel ? "carnival_fuhuo2_video" : "fuhuo2_5move_video";
  return nullptr;
}

// toolBarStep takes the screen width first, the reverse of this function's order.
float barShiftDistance(float contentWidth, float screenWidth) { return toolBarStep(screenWidth, contentWidth); }

float barReturnDelay(float screenWidth) { return board::widthFactor(screenWidth) < 1.0f ? kBarMakeRoomDelay : 0.0f; }

// On a screen 360 wide the factor is 0.5, so the scale is 0.3.
float rainbowSkeletonScale(float screenWidth) { return kSkeletonScale * board::widthFactor(screenWidth); }

}  // namespace flow
