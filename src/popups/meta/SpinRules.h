// The prize wheel's rules as plain values: the eight prizes, the video spin's readiness from the stored day of the
// last video spin and the play seconds counted since, the draw from two values of the C library's rand, the three
// turns of a spin and where the wheel comes to rest. The popup (SpinLayer) plays them on the engine.
#pragma once

#include <array>
#include <string>

namespace spinrules {

constexpr int kPrizes = 8;              // sectors of the wheel
constexpr int kSectorDegrees = 45;      // one sector; prize i lies under the pointer from 45 i to 45 i + 45
constexpr int kOffsets = 30;            // the landing spot's offsets back from the sector's far edge: 0 to 29
constexpr int kCost = 300;              // coins a coin spin costs

// What a prize pays.
enum class Grant { Tool, OutTool, Coins, Lives };

struct Prize {
  const char* icon;   // its picture
  const char* label;  // the text under it
  Grant grant;
  // Tool and OutTool: the booster's slot, 0 to 2 as PropSystem::addTool counts them (booster 1 is slot 0), one
  // booster of it; Coins: the coins; Lives: the seconds of unlimited lives.
  int amount;
};

// The eight prizes by index.
const std::array<Prize, kPrizes>& prizes();
// The prize of `index`; an index outside 0 to 7 is brought into it (modulo 8).
const Prize& prize(int index);

// ---- the video spin ----

struct Readiness {
  bool ready = false;         // the video spin may be used
  bool resetCounter = false;  // the play-time counter restarts (the first opening of a day without a video spin)
  int playTime = 0;           // play seconds counted, as the countdown reads them
};
// The video spin at opening: on the day of the last video spin ready once `playSeconds` reach the wheel's play
// seconds (3000); on any other day ready at once, with the counter restarted.
Readiness readiness(int storedDay, int today, int playSeconds);
// The countdown "mm:ss" of the play seconds still to go before the video spin; "00:00" once none are left.
std::string countdown(int playSeconds);

// ---- the draw and the turn ----

struct Draw {
  int prize = 0;   // 0 to 7
  int offset = 0;  // 0 to 29
};
// The prize from the first value and the offset from the second (each taken modulo, never negative).
Draw draw(int first, int second);

// The three turns of a spin, in whole degrees clockwise: a speed-up, a constant run and a slow-down.
struct Turn {
  int speedUp = 360;
  int run = 0;
  int slowDown = 360;
  int total() const { return speedUp + run + slowDown; }
};
constexpr float kSpeedUpSeconds = 1;
constexpr float kRunSeconds = 3;
constexpr float kSlowDownSeconds = 1;
// The turns that take a wheel resting at `lastAngle` (0 to 359) onto the landing spot of `drawn`.
Turn turn(const Draw& drawn, int lastAngle);
// Where the wheel rests after the turn of `drawn`, as its rotation modulo 360: inside the drawn prize's sector,
// from 11 degrees after its start to 5 degrees before its end.
int landing(const Draw& drawn);
// The rotation of the wheel as whole degrees (truncated) modulo 360, from 0 to 359.
int lastAngle(float rotation);
// The prize under the pointer for a wheel rotation in whole degrees (any value).
int prizeUnder(int rotation);

}  // namespace spinrules
