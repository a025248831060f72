// The pre-level popup's rules over plain values: which picture a target shows and where and how large, which
// badge the win streak earns, which pre-level booster an opening unlocks, when the free-boosters video is offered,
// how a slot shows its count, and which level record and number a rank-mode opening uses. The popup plays them
// (popups/level/PlayLayer*.cpp).
#pragma once

#include <array>
#include <string>

namespace prelevel {

// The pre-level booster slots (slot i is pre-level booster i + 1).
constexpr int kSlots = 3;
// The "maxlevel" from which each slot's booster unlocks on an opening.
constexpr std::array<int, kSlots> boosterUnlockLevels = {18, 20, 25};
// The boosters an unlock grants.
constexpr int kUnlockGift = 3;
// The popup shows at most this many targets.
constexpr int kMaxShownTargets = 4;
// A target icon's longer side before its pop-in, points.
constexpr float kIconSide = 78.0f;

// The key that marks slot `slot` (0..2) unlocked: "out_tool_grade_<slot + 1>".
std::string unlockKey(int slot);

// The picture of a target of `code`; "" for a code without one.
std::string targetPicture(int code);
// How many of `count` targets get an icon: 0..kMaxShownTargets.
int shownTargets(int count);
// The x offset from the panel's centre of icon `i` of `shown` icons (1..4), points; 0 outside that.
float iconOffsetX(int shown, int i);
// The scale k = kIconSide / the larger side of a picture of `width` x `height` points; 0 for a picture without
// size (it gets no icon).
float iconScale(float width, float height);

// The animation of the win-streak badge for a streak of `streak` wins ("animation1" beyond 3, else
// "animation<4 - streak>"); "" when no badge shows: no streak, or an event level (`sceneType` 1).
std::string streakAnimation(int streak, int sceneType);

// The slot whose booster this opening unlocks, or -1: the first locked one, once "maxlevel" has reached its unlock
// level and every slot before it is unlocked. At most one an opening.
int boosterToUnlock(int maxLevel, const std::array<bool, kSlots>& unlocked);

// Whether the opening offers the free-boosters video: "maxlevel" above 11, no booster unlocked on this opening, a
// level may start (a life or unlimited lives) and a video is ready.
bool offersFreeBoosters(int maxLevel, bool unlockingNow, bool canPlay, bool videoReady);
// Whether the video form shows its one-time tip: "maxlevel" above 27 and the tip not shown yet.
bool showsVideoTip(int maxLevel, bool tipNotShown);

// How a slot shows its count.
struct CountLook {
  bool number = true;     // the number shows (false: the badge shows the plus sign)
  bool narrowed = false;  // the number is narrowed to scaleX of its width (else the layout's scale stays)
  float scaleX = 1.0f;
};
CountLook countLook(int count);

// The level whose record the popup shows: `curLevel` up to 1750; beyond, the stored rank map, taken into 1..1750
// when it lies outside (-1, none chosen yet, takes 1).
int recordLevel(int curLevel, int rankMap);
// The number the popup shows: `curLevel` up to 1750, else the rank-mode game number.
int shownNumber(int curLevel, int rankLevel);

}  // namespace prelevel
