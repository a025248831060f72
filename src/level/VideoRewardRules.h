// The rules of the in-level video rewards and of the way to the revive gift, as plain functions over values: what
// a watched video's placement asks of the level, which offer a level out of moves gets (the continue offer or the
// revive gift) and when the rainbow offer comes during play, which grant a watched rainbow or continue video
// makes, how the continue panel's buy button looks after its video, how far the booster bar makes room for the
// rainbow button, and the events the continue video reports. The controller plays the answers
// (level/GameKernel_VideoRewards.cpp).
#pragma once

#include <array>

#include "app/SdkTypes.h"

namespace flow {

// ---- The answer's dispatch ----------------------------------------------------------------------------------

// What a watched video asks of the level, by the placement that requested it.
enum class VideoAction {
  Ignore,            // the placement belongs to another screen
  InLevelGrant,      // the rainbow offer's video: the in-level grant
  VideoCoins,        // the coin video button's: its button goes, then the 30 coins
  ContinueDiscount,  // the continue panel's video: its video button goes, then the in-level grant
  StartMoves,        // the level start's offer: two extra moves at the start bonuses
  HardGift,          // the hard-level gift's video reward
};

// One row of the dispatch: a VideoType value and its action.
struct VideoRoute {
  int type;
  VideoAction action;
};
// Every placement the level answers; any other type is ignored.
constexpr std::array<VideoRoute, 6> kVideoRoutes = {{
    {videoRainbowGift, VideoAction::InLevelGrant},
    {videoLevelCoins, VideoAction::VideoCoins},
    {videoCarnivalCoins, VideoAction::VideoCoins},
    {videoContinueDiscount, VideoAction::ContinueDiscount},
    {videoStartMoves, VideoAction::StartMoves},
    {videoHardGift, VideoAction::HardGift},
}};

// The action for a watched video of placement `type`: its row of kVideoRoutes, else Ignore.
VideoAction videoActionFor(int type);

// ---- The offers -----------------------------------------------------------------------------------------------

// Whether the level counts as out of moves for the offers and the grants: no move left, or lost with moves left
// (a versus level's loss).
bool outOfMoves(int movesLeft, bool lost);

// What GameKernel::hasVideo looks at.
struct OfferView {
  int movesLeft = 0;
  bool lost = false;      // the level was decided as lost
  int continuesUsed = 0;  // continues bought in this level
  int level = 0;
  int videoReady = 0;           // 1: a rewarded video is ready
  bool rainbowOffered = false;  // the rainbow offer was shown in this level
  bool offerShown = false;      // an out-of-moves panel is open and not settled
};

// The offer GameKernel::hasVideo opens.
enum class VideoOffer {
  None,
  Continue,  // the continue offer (its video button only with a video ready)
  Revive,    // the revive gift
  Rainbow,   // the rainbow offer during play
};

// Out of moves: the continue offer while fewer than 2 continues were bought or below level 7, else the revive
// gift; nothing while such a panel is already open. During play: the rainbow offer once per level, with a video
// ready.
VideoOffer offerFor(const OfferView& view);

// ---- The in-level grant ---------------------------------------------------------------------------------------

// What the in-level grant looks at.
struct GrantView {
  int type = 0;  // the placement of the watched video
  int movesLeft = 0;
  bool lost = false;
  bool continueOpen = false;   // the continue panel is open and not settled
  bool endBonus = false;       // the end bonus runs (or has run)
  bool rainbowAnswer = false;  // the rainbow button stands and asked for this video
  bool discountGiven = false;  // the continue video was already rewarded on this panel
};

enum class VideoGrant {
  Nothing,
  RainbowGift,       // a colour ball, the rainbow button goes and the bar returns
  ContinueDiscount,  // the next continue is free or cheaper: the buy button's new look
  ThreeMoves,        // the continue panel closes and 3 moves come
};

// Moves left and not lost: a rainbow answer gives the rainbow gift. Out of moves, with the continue panel open
// and outside the end bonus: a continue video not yet rewarded on this panel gives the discount, a rainbow
// answer 3 moves. Anything else grants nothing (a late or second answer).
VideoGrant grantFor(const GrantView& view);

// ---- The continue discount's look -----------------------------------------------------------------------------

// The buy button's look after the continue video, by the continues bought before it.
struct DiscountLook {
  const char* buttonPicture;  // the buy button's normal and pressed picture
  const char* sign;           // the sign that jumps over the button, or null
  float signScale;            // the sign's first scale (it grows to 1)
  bool animated;              // the sound, the star and the button's squash before the look changes
  bool easeOut;               // the squash's return: sine ease-out, else sine ease-in
};

// 0: free ("fuhuo/zhe_0.png", "game/free.png" growing from 0.1); 1: 150 coins ("fuhuo/zhe_150.png", "game/buy.png"
// at once); 2 or more: "fuhuo/450.png" only, with no sound, star or sign.
DiscountLook discountLook(int continuesUsed);

// The user event of the continue video ("bonus", name) by the continues bought before it, in an event level or
// not; null from the third continue on.
const char* discountEvent(int continuesUsed, bool eventLevel);

// The continue panel rises this many points when its video pays out; the sign stands this much over the button.
constexpr float kDiscountRise = 300.0f;

// ---- The booster bar's room for the rainbow button -----------------------------------------------------------

// Seconds after the offer before the bar makes room, and of each of its moves.
constexpr float kBarMakeRoomDelay = 0.6f;
constexpr float kBarMoveSeconds = 0.3f;

// How far booster slot k's nodes move aside, points, for a background `contentWidth` points wide on a screen
// `screenWidth` wide: one slot step of the bar (toolBarStep), contentWidth + 20 scaled by screenWidth / 720 on
// narrower screens.
float barShiftDistance(float contentWidth, float screenWidth);

// Seconds before the bar starts back once the rainbow gift is given: 0.6 on screens narrower than 720, else 0.
float barReturnDelay(float screenWidth);

// The rainbow button's skeleton scale: 0.6, times screenWidth / 720 on narrower screens.
float rainbowSkeletonScale(float screenWidth);

}  // namespace flow
