// The prize wheel's rules; see SpinRules.h.
#include "popups/meta/SpinRules.h"

#include "scenes/MapButtonRules.h"
#include "scenes/MapTimerRules.h"

#include <cstddef>

namespace spinrules {

namespace {

constexpr int kTurnDegrees = 360;
// The constant run before the last angle is taken off: with the speed-up and the slow-down the wheel turns
// 45 prize + 2560 - offset - last angle, seven whole turns and 40 degrees more, so that it rests 40 - offset
// degrees into the drawn sector.
constexpr int kRunBase = 1840;
constexpr int kLandingBase = 40;

int modulo(int value, int n) {
  const int rest = value % n;
  return rest < 0 ? rest + n : rest;
}

}  // namespace

const std::array<Prize, kPrizes>& prizes() {
  static const std::array<Prize, kPrizes> table = {{
      {"play/tool_2.png", "x1", Grant::Tool, 1},
      {"play/tool_3.png", "x1", Grant::Tool, 2},
      {"level/jinbi.png", "x500", Grant::Coins, 500},
      {"play/out_tool2.png", "x1", Grant::OutTool, 1},
      {"level/aixin2.png", "30:00", Grant::Lives, 1800},
      {"game/jia3.png", "x1", Grant::OutTool, 0},
      {"level/jinbi.png", "x300", Grant::Coins, 300},
      {"play/tool_1.png", "x1", Grant::Tool, 0},
  }};
  return table;
}

const Prize& prize(int index) { return prizes()[static_cast<std::size_t>(modulo(index, kPrizes))]; }

Readiness readiness(int storedDay, int today, int playSeconds) {
  const mapbuttons::WheelState state = mapbuttons::wheelState(storedDay == today, playSeconds);
  Readiness readiness;
  readiness.ready = state.ready;
  readiness.resetCounter = state.resetCounter;
  readiness.playTime = state.resetCounter ? 0 : playSeconds;
  return readiness;
}

std::string countdown(int playSeconds) { return maptimers::clockText(mapbuttons::kSpinSeconds - playSeconds, false); }

Draw draw(int first, int second) { return Draw{modulo(first, kPrizes), modulo(second, kOffsets)}; }

Turn turn(const Draw& drawn, int lastAngle) {
  Turn turn;
  turn.speedUp = kTurnDegrees;
  turn.run = kSectorDegrees * drawn.prize + kRunBase - drawn.offset - lastAngle;
  turn.slowDown = kTurnDegrees;
  return turn;
}

int landing(const Draw& drawn) { return kSectorDegrees * drawn.prize + kLandingBase - drawn.offset; }

int lastAngle(float rotation) { return modulo(static_cast<int>(rotation), kTurnDegrees); }

int prizeUnder(int rotation) { return modulo(rotation, kTurnDegrees) / kSectorDegrees; }

}  // namespace spinrules
