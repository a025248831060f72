// The rules of the continue offer and the moves grants, as plain functions over values: what a continue costs by
// the continues already bought and the watched video, what a press of the buy button leads to, which grant a
// continue gives, how each grant's fly-in looks and when its moves land, when the +5 moves also bring a colour
// ball and the spawn easing, and the names the analytics know the panel's events by. The controller plays them
// (GameKernel_ContinueOffer.cpp, GameKernel_MovesGrant.cpp).
#pragma once

namespace flow {

// ---- Prices -------------------------------------------------------------------------------------------------
// Coins of the first continue, of every later one, and of the second once its video was watched.
constexpr int kFirstContinueCoins = 350;
constexpr int kLaterContinueCoins = 450;
constexpr int kDiscountedSecondCoins = 150;

// The coins the buy button asks for, by the continues bought before this one (`continuesUsed`) and whether the
// continue video was watched (`discount`): 350, or free (0) after the video, for the first; 450, or 150, for the
// second; 450 from the third on, video or not.
int continuePrice(int continuesUsed, bool discount);

// What a press of the buy button leads to.
enum class ContinueBuy {
  ToShop,  // fewer coins than the price: the coin shop opens and the panel stays
  Pay,     // the coins are taken and the grant follows
  Free,    // no coins are taken (and no spend is reported); the grant follows
};
// By the price (0: free) and the coins the player has.
ContinueBuy continueBuy(int price, int coins);

// ---- Grants -------------------------------------------------------------------------------------------------
// The extra moves of a grant with their fly-in.
enum class MovesGrant {
  Five,   // add5Step: a continue below the third, the revive pack
  Three,  // add3Step: a continue from the third on, the out-of-moves video
  Two,    // add2Step: the level start's video
};
// The grant of a continue, by the continues bought before it: 5 moves for the first two, 3 from the third on.
MovesGrant continueGrant(int continuesUsed);

// How a grant's fly-in looks: the flying picture, its scale at the end of its jump and the jump's seconds, and
// the moves it adds one by one.
struct FlyIn {
  const char* picture = nullptr;
  float jumpScale = 0;
  float jumpSeconds = 0;
  int moves = 0;
};
FlyIn flyInFor(MovesGrant grant);

// The fly-in's path (points): the banner "game/add5fly.png" crosses the screen at kFlyInY in kFlyInBannerCross
// seconds; the flying picture starts beside it at kFlyInStartScale, moves to the screen's centre line in
// kFlyInToCentre seconds, waits kFlyInPause, jumps kFlyInJumpHeight high onto the moves counter, then vanishes in
// kFlyInVanish seconds; a move lands every kFlyInMoveStep seconds after that.
constexpr const char* kFlyInBanner = "game/add5fly.png";
constexpr float kFlyInY = 800.0f;
constexpr float kMovesCounterX = 80.0f;
constexpr float kMovesCounterY = 1210.0f;
constexpr float kFlyInStartScale = 1.25f;
constexpr float kFlyInBannerCross = 1.0f;
constexpr float kFlyInToCentre = 0.5f;
constexpr float kFlyInPause = 0.3f;
constexpr float kFlyInJumpHeight = 200.0f;
constexpr float kFlyInVanish = 0.3f;
constexpr float kFlyInMoveStep = 0.06f;
// Seconds from the fly-in's start to its flying picture having vanished.
float flyInVanished(const FlyIn& look);
// Seconds from the fly-in's start to its +1 move number `step` (0-based) and to its end step (right after the
// last move).
float flyInMoveAt(const FlyIn& look, int step);
float flyInEndAt(const FlyIn& look);

// ---- The colour ball of the +5 moves --------------------------------------------------------------------------
// From the second continue on (`continuesUsed` counted with this one) the +5 moves turn a random plain tile into
// a colour ball; from the third on the spawn easing is applied again as well.
bool colourBallDue(int continuesUsed);
bool easingDue(int continuesUsed);
// The comet that brings the ball: it leaves kBallCometAbove points above the screen's top centre
// kBallCometWait seconds after the grant starts, reaches the tile in kBallCometFlight seconds and goes
// kBallCometLinger seconds after it has arrived.
constexpr const char* kBallComet = "lizi/FX_Hero_Comet2.plist";
constexpr float kBallCometAbove = 80.0f;
constexpr float kBallCometWait = 0.35f;
constexpr float kBallCometFlight = 0.4f;
constexpr float kBallCometLinger = 0.3f;

// ---- The panel's looks and events ---------------------------------------------------------------------------
// The panel's buttons, directly under its root: the close, the discount video and the buy.
constexpr const char* kContinueCloseButton = "Button_1";
constexpr const char* kContinueVideoButton = "Button_2";
constexpr const char* kContinueBuyButton = "Button_3";
// The buy button's own picture for the continue that `continuesUsed` continues precede: "fuhuo/450.png" for the
// second; null (the layout's own price picture) otherwise.
const char* buyButtonPicture(int continuesUsed);
// The user events ("bonus", name) of the panel's showing and of its video button, by the continues bought
// before: "fuhuo1_5move_show" / "fuhuo1_5move_click" for the first continue, "fuhuo2_5move_show" /
// "fuhuo2_5move_click" for the second; null (no event) from the third on.
const char* continueShowEvent(int continuesUsed);
const char* continueClickEvent(int continuesUsed);

}  // namespace flow
