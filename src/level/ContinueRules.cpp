// The continue offer's prices and grants and the moves grants' fly-in, decided over plain values.
#include "level/ContinueRules.h"

namespace flow {

namespace {

// The continue that follows this many bought ones is the second.
constexpr int kSecond = 1;
// Continues bought before the first that grants 3 moves.
constexpr int kFirstOfThree = 2;
// Continues bought (this one included) from which the +5 moves bring a ball, and the easing.
constexpr int kBallFrom = 2;
constexpr int kEasingFrom = 3;

}  // namespace

int continuePrice(int continuesUsed, bool discount) {
  if (continuesUsed <= 0) return discount ? 0 : kFirstContinueCoins;
  if (continuesUsed == kSecond) return discount ? kDiscountedSecondCoins : kLaterContinueCoins;
  return kLaterContinueCoins;
}

ContinueBuy continueBuy(int price, int coins) {
  if (price <= 0) return ContinueBuy::Free;
  return coins < price ? ContinueBuy::ToShop : ContinueBuy::Pay;
}

MovesGrant continueGrant(int continuesUsed) {
  return continuesUsed >= kFirstOfThree ? MovesGrant::Three : MovesGrant::Five;
}

FlyIn flyInFor(MovesGrant grant) {
  switch (grant) {
    case MovesGrant::Five:
      return FlyIn{"fuhuo/jia5.png", 0.5f, 0.6f, 5};
    case MovesGrant::Three:
      return FlyIn{"game/jia3.png", 0.6f, 0.6f, 3};
    case MovesGrant::Two:
      return FlyIn{"fuhuo/jia2.png", 0.6f, 0.5f, 2};
  }
  return FlyIn{};
}

float flyInVanished(const FlyIn& look) { return kFlyInToCentre + kFlyInPause + look.jumpSeconds + kFlyInVanish; }

float flyInMoveAt(const FlyIn& look, int step) {
  return flyInVanished(look) + kFlyInMoveStep * static_cast<float>(step + 1);
}

float flyInEndAt(const FlyIn& look) { return flyInVanished(look) + kFlyInMoveStep * static_cast<float>(look.moves); }

bool colourBallDue(int continuesUsed) { return continuesUsed >= kBallFrom; }

bool easingDue(int continuesUsed) { return continuesUsed >= kEasingFrom; }

const char* buyButtonPicture(int continuesUsed) { return continuesUsed == kSecond ? "fuhuo/450.png" : nullptr; }

const char* continueShowEvent(int continuesUsed) {
  if (continuesUsed <= 0) return "fuhuo1_5move_show";
  return continuesUsed == kSecond ? "fuhuo2_5move_show" : nullptr;
}

const char* continueClickEvent(int continuesUsed) {
  if (continuesUsed <= 0) return "fuhuo1_5move_click";
  return continuesUsed == kSecond ? "fuhuo2_5move_click" : nullptr;
}

}  // namespace flow
