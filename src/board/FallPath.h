// The timing of a tile's fall. The refill gives a tile one step per cell of its path: a wait, a cell straight
// down, a cell diagonally down or a jump through a teleport. Straight cells join into one run that speeds up
// (each cell takes 0.8 of the one before); the other steps reset the pace. Pure, so the timings are testable
// without playing them.
#pragma once

#include <utility>
#include <vector>

namespace board {

// One step of a fall path in cells: (0, 0) wait, (0, -1) straight, (+-1, -1) diagonal, anything else a teleport.
using FallStep = std::pair<float, float>;

// One movement of the planned fall.
struct FallSegment {
  enum class Kind { Straight, Diagonal, Teleport };
  Kind kind = Kind::Straight;
  float dx = 0;        // cells: the diagonal's side, or the teleport's displacement
  float dy = 0;
  int cells = 0;       // straight runs: how many cells
  float duration = 0;  // seconds of movement
  float fadeIn = 0;    // straight runs: the fade-in at their start, seconds
};

// The planned fall: the delay before it starts, its movements in order and what move() returns.
struct FallPlan {
  float delay = 0;
  std::vector<FallSegment> segments;
  float reported = 0;  // seconds: waits and steps plus 0.1 (the landing is not included); 0 for no steps
};

// First step time and the pace factor of straight runs.
constexpr float kFallStepTime = 0.12f;
constexpr float kFallSpeedUp = 0.8f;

// Plans the fall of the given steps.
FallPlan planFall(const std::vector<FallStep>& steps);

}  // namespace board
