// The level screen's and the level start's rules.
#include "level/ScreenRules.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "app/DesignSize.h"
#include "board/CellGeometry.h"
#include "board/TargetUtils.h"
#include "level/BoosterRules.h"
#include "level/OutcomeRules.h"
#include "popups/meta/TaskModel.h"

namespace flow {

namespace {

// The ring's percentage where each stretch starts, and how much each stretch adds up to its threshold.
constexpr std::array<float, 3> kRingFrom = {30.0f, 40.0f, 62.0f};
// Each start plus its span gives the next start (30 + 10 = 40, 40 + 22 = 62), so the ring does not
// jump at a threshold. Change the two tables together.
constexpr std::array<float, 3> kRingSpan = {10.0f, 22.0f, 22.0f};

// "<before><value><after>".
std::string numbered(const char* before, int value, const char* after = "") {
  return before + std::to_string(value) + after;
}

}  // namespace

// Finds the stretch the score lies in and interpolates within it. With thresholds 100, 200 and
// 400, a score of 150 gives 40 + 22 x 50 / 100 = 51. The result is not capped: 600 gives 106.
float ringPercent(int shown, const StarThresholds& t) {
  const auto s = static_cast<float>(shown);
  float from = 0.0f;
  for (std::size_t k = 0; k < t.size(); ++k) {
    const float width = t[k] - from;
    // The last stretch runs on past its threshold; one of no width is passed at once.
    if (width > 0.0f && (s < t[k] || k + 1 == t.size())) return kRingFrom[k] + kRingSpan[k] * (s - from) / width;
    if (s < t[k]) return kRingFrom[k];
    from = t[k];
  }
  // Reached only when the last stretch has no width and the score has passed it; the ring then
  // stands at 84.
  return kRingFrom.back() + kRingSpan.back();
}

bool starReached(int score, int star, const StarThresholds& t) {
  // The range check must precede the lookup, which uses star - 1 as an index.
  if (star < 1 || star > static_cast<int>(t.size())) return false;
  return static_cast<float>(score) >= t[static_cast<std::size_t>(star - 1)];
}

int starsForScore(int score, const StarThresholds& t) {
  // Runs from the highest star down, so the first one reached is the answer.
  for (int star = static_cast<int>(t.size()); star >= 1; --star) {
    if (starReached(score, star, t)) return star;
  }
  return 0;
}

int risingBooster(const std::array<int, 3>& shown, const std::array<int, 3>& owned, int movesLeft) {
  if (movesLeft < 1) return -1;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // A negative shown count rules its slot out. When several slots have grown, the lowest index
    // wins.
    if (shown[i] >= 0 && shown[i] < owned[i]) return static_cast<int>(i);
  }
  return -1;
}

bool mascotMayIdle(bool inputOn, bool hasMascot, bool bonusMode, int movesLeft, bool busy) {
  return inputOn && hasMascot && !bonusMode && movesLeft >= 5 && !busy;
}

MascotIdle mascotIdleFor(int draw) {
  return draw == 2 ? MascotIdle::Scratch : (draw == 0 ? MascotIdle::Sniff : MascotIdle::None);
}

bool fiveMovesBannerDue(int moves, bool bonusMode) { return moves == 5 && !bonusMode; }

bool movesOfferDue(const MovesOfferView& view) {
  // The count must be exactly 6, so a jump from 7 to 5 gives no offer. Event levels and rank mode
  // skip the level 13 minimum.
  return view.moves == 6 && !view.bonusMode && !view.versus && (view.eventLevel || view.level >= 13 || view.rankMode);
}

std::string levelLabelText(int curLevel, int level, int rankLevel) {
  return curLevel >= kFirstRankLevel ? numbered("Cham:", rankLevel) : numbered("Lv:", level);
}

ScreenScales screenScales(float width) {
  // A width of 0 or less falls back to the design width, which avoids a division by zero and makes
  // the ratios 1.
  const float w = width > 0.0f ? width : design::kWidth;
  ScreenScales scales;
  // Either way the backgrounds' scale is at least 1 and the panel's at most 1. At 1.5 times the
  // design width they are 1.5 and about 0.67. Only a screen no wider than the design sets the
  // mascot's scale here.
  if (w > design::kWidth) {
    scales.backgrounds = w / design::kWidth;
    scales.movesPanel = design::kWidth / w;
  } else {
    scales.movesPanel = w / design::kWidth;
    scales.backgrounds = design::kWidth / w;
    scales.mascot = kMascotScale * w / design::kWidth;
  }
  if (w > kPlankWidth) scales.plankX = w / kPlankWidth;
  return scales;
}

TaskBoardContent taskBoardContent(int taskIndex, int goal, int stored) {
  TaskBoardContent content;
  // A goal of 0 or less must leave here, as the clamp below needs an upper bound not under 0.
  if (!tasks::isTaskIndex(taskIndex) || goal <= 0) return content;
  content.built = true;
  // A stored count above the goal shows as the goal: 12 of 10 becomes 10 and counts as done.
  content.progress = std::clamp(stored, 0, goal);
  content.percent = static_cast<float>(tasks::progressPercent(content.progress, goal));
  content.done = content.progress == goal;
  return content;
}

bool taskBoardVisible(bool built, int level, bool colourSpawns, int levelStars, int maxLevel) {
  return built && level >= tasks::kFirstCountingLevel && colourSpawns &&
         (levelStars < 1 || maxLevel >= kFirstRankLevel);
}

bool startOfferDue(bool videoReady, int level) { return videoReady && level >= kFirstStartOfferLevel; }

bool bonusWaitsForUnlock(int level, const std::array<bool, 3>& unlocked, bool eventLevel) {
  if (eventLevel) return false;
  for (std::size_t b = 0; b < kToolUnlockLevels.size(); ++b) {
    // Waits only on the exact unlock level while that booster is still locked; later levels do not
    // wait.
    if (level == kToolUnlockLevels[b] && !unlocked[b]) return true;
  }
  return false;
}

float bannerTargetX(int i, int n) {
  // Banners stand 120 apart, centred on 589: three of them go to 469, 589 and 709.
  return 589.0f - 60.0f * static_cast<float>(n - 1) + 120.0f * static_cast<float>(i);
}

}  // namespace flow
