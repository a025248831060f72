// The level map's rules; see MapRules.h.
#include "scenes/MapRules.h"

#include <cmath>

#include "engine/kvstore.h"

namespace maprules {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRankMapsPerBlock = 87;
constexpr int kRankBlocks = 20;
// The window of chunks a move keeps around the view's chunk c.
constexpr int kKeepBelow = 11;
constexpr int kKeepAbove = 9;
// The window of chunks the set-up creates around the highest open level's chunk k.
constexpr int kSetupBelow = 5;
constexpr int kSetupAbove = 20;
// Chunks c - 1 .. c + 3 lie where a finger can reach their buttons.
constexpr int kTouchBelow = 1;
constexpr int kTouchAbove = 3;
// Below this level the map rests at its bottom.
constexpr int kFirstScrolledLevel = 5;
// After a win on a level below kFirstScrolledLevel the map jumps nearly to its bottom.
constexpr float kNearBottomPercent = 99.99f;

// The percent of the content's vertical range that shows the chunk of `level` near the view's bottom.
float percentFor(int level) {
  // Whole units for every level of the map, so the float arithmetic is exact.
  const float units = static_cast<float>(level - kLevelsPerChunk) * -kChunkSpan / kLevelsPerChunk + kScrollRange;
  return units / kScrollRange * 100.0f;
}

}  // namespace

int mapMaxLevel(int stored) {
  if (stored < 1) return 1;
  return stored > kRankSlot ? kRankSlot : stored;
}

int readMaxLevel() { return mapMaxLevel(engine::KeyValueStore::instance().getInt("maxlevel", 1)); }

DrumPlace drumPlace(float s, int j, float H) {
  DrumPlace place;
  const float Y = s - kChunkSpan * static_cast<float>(j) + 18 * H / 21;
  const float turn = Y / (H / 4);
  const double theta = static_cast<double>(turn) * kPi / 4;
  const float height = static_cast<float>(std::sin(theta) * static_cast<double>(15 * H / 14));
  place.y = height - H / 2;
  const int r = static_cast<int>(100 * Y) % static_cast<int>(200 * H);
  place.scale = static_cast<float>(0.5 + 0.8 * (r * 0.01) / static_cast<double>(H));
  place.visible = turn <= 6;
  return place;
}

int viewChunk(float cy) { return static_cast<int>(cy / -kChunkSpan); }

bool chunkTouchable(int j, int c) { return j >= c - kTouchBelow && j <= c + kTouchAbove; }

bool inSetupWindow(int j, int maxLevel) {
  const int k = chunkOf(maxLevel);
  return j >= k - kSetupBelow && j <= k + kSetupAbove;
}

bool createdOnMove(int j, int c, float cy) { return cy < 0 && j >= c - kKeepBelow && j <= c + kKeepAbove; }

bool droppedOnMove(int j, int c, float cy, int maxLevel) {
  if (cy >= 0 || j == chunkOf(maxLevel)) return false;
  return j < c - kKeepBelow || j > c + kKeepAbove;
}

float firstScrollPercent(bool playNext, int curLevel, int maxLevel) {
  if (playNext) return curLevel < kFirstScrolledLevel ? kNearBottomPercent : percentFor(curLevel);
  return maxLevel < kFirstScrolledLevel ? 100.0f : percentFor(maxLevel);
}

int markerLevel(bool playNext, bool unlockNew, int maxLevel) {
  if (playNext) return maxLevel - 1;
  return unlockNew ? maxLevel - 1 : maxLevel;
}

int chooseRankMap(int rankLevel, int random) {
  const int counted = rankLevel < 1 ? 1 : rankLevel;
  return random % kRankMapsPerBlock + ((counted - 1) % kRankBlocks) * kRankMapsPerBlock + 1;
}

RankKeys rankCorrection(const RankKeys& stored, const std::function<int()>& draw) {
  RankKeys keys = stored;
  if (keys.maxLevel < kLastLevel && keys.rankMap != -1) {
    keys.rankMap = -1;
    keys.rankLevel = 1;
  } else if (keys.maxLevel > kLastLevel && keys.rankMap == -1) {
    keys.maxLevel = kRankSlot;
    keys.rankMap = chooseRankMap(keys.rankLevel, draw ? draw() : 0);
  }
  return keys;
}

FirstShow chooseFirstShow(const FirstShowFacts& facts) {
  const auto updateAvailable = [&facts] { return facts.updateAvailable && facts.updateAvailable(); };
  if (updateAvailable() && !facts.noticeShown && !facts.firstLaunch) return FirstShow::UpdateNotice;
  if (facts.versionBonusDue && !updateAvailable() && !facts.firstLaunch) return FirstShow::VersionBonus;
  if (facts.taskButtonShown && facts.maxLevel >= 6 && !facts.taskTipSeen) return FirstShow::TaskTutorial;
  if (facts.eventIconShown && facts.maxLevel >= 46 && facts.taskTipSeen && facts.eventIntroDue) {
    return FirstShow::EventIntro;
  }
  if (facts.maxLevel >= 7 && facts.maxLevel <= 1749 && !facts.dailyTakenToday) return FirstShow::DailyReward;
  return FirstShow::None;
}

bool streakCatchUp(FirstShow chosen, int maxLevel, bool unlockNew, int streak) {
  return chosen == FirstShow::None && maxLevel >= 35 && unlockNew && streak >= 1;
}

}  // namespace maprules
