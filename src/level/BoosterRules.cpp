// The booster bar's rules; see BoosterRules.h.
#include "level/BoosterRules.h"

#include <cstddef>

#include "board/CellGeometry.h"

namespace flow {

namespace {

// The room between two slots' backgrounds, points on the design width.
constexpr float kToolBarGap = 20.0f;

// Draws before a source that only ever names locked boosters is given up (rand() ends far sooner).
constexpr int kMaxTipDraws = 64;

bool unlocked(const std::array<int, kToolSlots>& counts, int slot) {
  return counts[static_cast<std::size_t>(slot)] >= 0;
}

// Draws random() % candidates until an unlocked booster comes (at least one of them is).
int drawUnlocked(int candidates, const std::array<int, kToolSlots>& counts, const std::function<int()>& random) {
  for (int draw = 0; draw < kMaxTipDraws; ++draw) {
    // A source may hand back a negative number; the draw still names a candidate.
    const int slot = ((random() % candidates) + candidates) % candidates;
    if (unlocked(counts, slot)) return slot;
  }
  for (int slot = 0; slot < candidates; ++slot) {
    if (unlocked(counts, slot)) return slot;
  }
  return -1;
}

}  // namespace

std::string toolButtonPicture(int slot) { return "box/tool_" + std::to_string(slot + 1) + ".png"; }

float toolBarScale(float screenWidth) { return board::widthFactor(screenWidth); }

float toolBarStep(float screenWidth, float backgroundWidth) {
  return (backgroundWidth + kToolBarGap) * toolBarScale(screenWidth);
}

float toolBarX(int slot, float screenWidth, float backgroundWidth) {
  return screenWidth - (2.5f - static_cast<float>(slot)) * toolBarStep(screenWidth, backgroundWidth);
}

int toolTipBooster(int level, const std::array<int, kToolSlots>& counts, const std::function<int()>& random) {
  if (level >= 35) {
    if (!unlocked(counts, 0) && !unlocked(counts, 1) && !unlocked(counts, 2)) return -1;
    return drawUnlocked(3, counts, random);
  }
  if (level >= 15) {
    if (counts[0] < 1 && counts[1] < 1) return -1;
    return drawUnlocked(2, counts, random);
  }
  if (level >= 8) return unlocked(counts, 0) ? 0 : -1;
  return -1;
}

}  // namespace flow
