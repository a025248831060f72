// The target panel's rules over plain values: what each target code shows on its plate, which of the twelve
// counting rules takes a cleared thing for a target and what then flies to the plate, where the plates come to
// rest and where the copies aim around the mascot, how large a copy lands, and when the plates offer the coin
// video. The controller plays them (level/GameKernel_Counting.cpp, level/GameKernel_TargetPanel.cpp).
#pragma once

#include <string>

namespace flow {

// A copy put at a cell stands on the controller at this z (floors other than 31 one below).
constexpr int kCopyZ = 20;
constexpr int kFloorCopyZ = 19;
// A counted floor's picture appears this many seconds after the count (and is counted only then).
constexpr float kFloorCopyWait = 0.1f;
// A task item's own picture plays its 0.3 s entrance before it flies.
constexpr float kTaskItemFlyDelay = 0.3f;
// The plate every target stands on.
constexpr const char* kPlatePicture = "game/panzi.png";

// The counting rules, in the order they are tried for one target; None: the target does not take the thing.
enum class CountRule {
  None,
  Colour,        // 10 + c takes a candy of colour c (a double-tile cell hands it to the double-tile count)
  Levelled,      // 20 + k
  Floor,         // 30 + k
  Blocker,       // 40 + k
  TaskItem,      // 50 + t with something left: the item's own picture flies
  TaskItemMet,   // 50 + t with nothing left: the item goes without a flight, still counted as taken
  CarrotOrMilk,  // 61, 62
  Sugared,       // 70 takes 70 + the sugared candy's colour
  Popcorn,       // 81
  LineCopy,      // 82: the fired clearer's copy passed by the caller flies
  BigBlocker,    // 83: its picture flies from the blocker's centre
  Jelly,         // 84
  Cookie,        // 90 + k
};

// What flies to the plate for a counted thing.
enum class CopyKind {
  None,     // nothing flies (TaskItemMet)
  Picture,  // a sprite of `picture`
  Tile,     // a new tile of `tileType`, with the sugar coat when `sugared`
  OwnNode,  // the node the caller passed; `picture` when it passed none
};

// One target's answer to one cleared thing.
struct Count {
  CountRule rule = CountRule::None;
  CopyKind copy = CopyKind::None;
  std::string picture;   // Picture, and the fallback of OwnNode
  int tileType = 0;      // Tile
  bool sugared = false;  // Tile
  int z = kCopyZ;        // of a copy put at the cell
  float offsetX = 0;     // of that copy from the cell's point, points
  float offsetY = 0;
  float wait = 0;                 // seconds from the count to the copy's start (floors)
  float minFlyDelay = 0;          // the flight waits at least this many seconds
  bool dropsBoosterCopy = false;  // booster 0's flying copy goes: the count took its content over
  bool takesBlocker = false;      // the booster copy's state becomes "removed" (a blocker target)
  bool fromBigBlockerCentre = false;
};

// How target code `target`, with `remaining` still to go, takes the passed `code` (the clearing code's code for
// what it cleared). Every rule but TaskItem / TaskItemMet needs `remaining` of 1 or more.
Count countFor(int target, int code, int remaining);

// The target's picture on its plate ("" for a code of no family) and its scale there.
std::string platePicture(int target);
float plateScale(int target);

// The y of the plates and aim points: a quarter of the plank's height above its centre.
float plateY(float plankY, float plankHeight);
// The x where plate `i` of `count` comes to rest (120 points apart) and where its copies aim (110 apart), both
// centred on half the mascot's x.
float plateRestX(int i, int count, float mascotX);
float aimX(int i, int count, float mascotX);
// The scale a copy of `width` x `height` points lands at (times the screen's scale): its larger side becomes 100
// points when it is longer, else 1.
float fitScale(float width, float height);
// Whether the plates offer the coin video (when one is ready): from level 16 on, and in every event level
// (GameScene::isEventLevel).
bool offersCoinVideo(int level, bool eventLevel);

}  // namespace flow
