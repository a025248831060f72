// The revive gift's rules; see ReviveRules.h.
#include "level/ReviveRules.h"

namespace flow {

namespace {

// Times the pack's displays and answers 0 for an item outside the pack; item 1, for instance,
// starts at 1.5 s and reaches its end step at 2.8 s.
bool isPackItem(int item) { return item >= 0 && item < kRevivePackItems; }

}  // namespace

float reviveDisplayStart(int item) { return isPackItem(item) ? static_cast<float>(item) * kReviveDisplayGap : 0.0f; }

float reviveDisplayEndStep(int item) {
  if (!isPackItem(item)) return 0.0f;
  return reviveDisplayStart(item) + kReviveItemGrow + kReviveItemBack + kReviveItemStay;
}

bool reviveDisplayCloses(int item) { return item == kRevivePackItems - 1; }

}  // namespace flow
