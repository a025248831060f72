// The loss popup's rules; see LoseRules.h.
#include "popups/level/LoseRules.h"

#include "app/SaturatingAdd.h"

namespace loserules {

// Turns plain values into decisions and touches no store, so the caller has to write the returned
// record. With failLevel 7 and failCount 2, losing level 7 at maxLevel 20 gives 3, while at
// maxLevel 61 it gives 1.
LossRecord recordLoss(const LossBefore& before) {
  LossRecord record;
  record.failLevel = before.failLevel;
  record.failCount = before.failCount;
  if (before.recorded) return record;
  record.write = true;
  record.takeLife = before.livesCounted && before.lives > 0;
  const bool again = before.failLevel == before.level && before.maxLevel < kRepeatCountingBelowMaxLevel;
  // saturating: a corrupt store holding INT_MAX must not overflow
  record.failCount = again ? counters::saturatingAdd(before.failCount, 1) : 1;
  record.failLevel = before.level;
  return record;
}

VideoOffer videoOffer(bool livesCounted, int lives, bool videoReady) {
  // Lives are asked before the video: with none left the answer is NoLife even when a video is
  // ready.
  if (livesCounted && lives <= 0) return VideoOffer::NoLife;
  return videoReady ? VideoOffer::Offered : VideoOffer::NotReady;
}

bool showsInterstitial(int maxLevel) { return maxLevel >= kInterstitialMaxLevel; }

Retry retryChoice(bool livesCounted, int lives) {
  if (!livesCounted) return Retry::PreLevel;
  return lives < 1 ? Retry::LivesPack : Retry::PreLevelReported;
}

}  // namespace loserules
