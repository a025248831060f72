// The rules of the lives popup and the lives pack, as plain functions over values: what the refill costs and
// whether the wallet pays it, what the video's life makes of the lives, and when closing the lives popup invites
// the player to the event instead.
#pragma once

namespace livesrules {

// The refill: 270 coins for lives up to 5.
constexpr int kRefillPrice = 270;
// The lives the refill and the lives pack leave, whatever there were.
constexpr int kFullLives = 5;
// The coins of the lives pack.
constexpr int kPackCoins = 500;
// The video's one life, given only while the lives are at most 4.
constexpr int kVideoLife = 1;
constexpr int kVideoLifeUpTo = 4;
// The invitation needs a level above this one unlocked.
constexpr int kInviteAboveLevel = 45;

// True when `coins` pay the refill (270 or more).
bool paysRefill(int coins);
// The lives after a watched video: one more while they are 4 or less, else unchanged.
int livesAfterVideo(int lives);

// What the invitation is decided on when the lives popup closes.
struct CloseFacts {
  bool inLevel = false;         // a level scene is the live scene
  bool closedByButton = false;  // the close button closed the popup (not a refill or a video)
  int lives = 0;
  int maxLevel = 1;             // "maxlevel"
  int tickets = 0;              // "carnival-ticket"
};
// True when closing invites to the event: in a level, by the close button, no life left, a level above 45
// unlocked and a ticket left.
bool invites(const CloseFacts& facts);

}  // namespace livesrules
