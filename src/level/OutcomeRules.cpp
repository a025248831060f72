// The outcome's rules over plain values.
#include "level/OutcomeRules.h"

#include <algorithm>

#include "app/SdkTypes.h"
#include "board/MechanicRules.h"
#include "popups/meta/TaskModel.h"

namespace flow {

namespace {

// Turns plain values into the next step of a level's outcome, and works out the end bonus, the
// fruit throw and the task count. verdictOf says whether the level is open, won or lost, and
// decide turns a win into one step of the winning sequence. endBonusCandidates supplies the tiles
// that endBonusPicks draws from; the -1 from movesAfterPass then takes decide past conversion to
// detonation, until no special is left. Random draws come in through a function, so equal draws
// give equal results.
enum class Verdict { Open, Won, Lost };

Verdict verdictOf(const DecisionInput& in) {
  if (in.levelMode == 1) {
    // The clamp keeps the loop inside remainingTargets whatever count is passed in.
    const int targets = std::clamp(in.activeTargets, 0, board::kMaxLevelTargets);
    bool open = false;
    for (int t = 0; t < targets; ++t) open = open || in.remainingTargets[static_cast<std::size_t>(t)] > 0;
    // Tested before the moves, so a last move that closes the final target wins.
    if (!open) return Verdict::Won;
    return in.movesLeft >= 1 ? Verdict::Open : Verdict::Lost;
  }
  if (in.playerCells >= in.goal) return Verdict::Won;
  if (in.computerCells >= in.goal) return Verdict::Lost;
  return Verdict::Open;
}

// The pictures a celebration throws, by p % 10.
constexpr std::array<const char*, 10> kFruitPictures = {
    "box/box1.png", "box/box2.png",   "box/box3.png",    "box/box5.png",    "box/box6.png",
    "box/box8.png", "box/box101.png", "box/task_11.png", "box/task_21.png", "box/obstacle_23.png",
};

// A draw taken as non-negative (rand() always is; an injected draw may not be).
int draw(const std::function<int()>& random) {
  const int v = random();
  // Maps -1 to 0 and the lowest int to the highest. A plain negation would overflow on the lowest
  // int.
  return v >= 0 ? v : -(v + 1);
}

}  // namespace

Decision decide(const DecisionInput& in) {
  if (in.levelEnded) return Decision::Decided;
  switch (verdictOf(in)) {
    case Verdict::Open:
      return Decision::Playing;
    case Verdict::Lost:
      return Decision::Lost;
    case Verdict::Won:
      break;
  }
  // Must come before the moves test, or a versus win would enter the end bonus.
  if (in.levelMode == 2) return Decision::VersusWin;
  // Zero moves still counts here: a win on the last move plays the level-complete sequence, and
  // only -1 leads on to detonation.
  if (in.movesLeft >= 0) return in.bonusStarted ? Decision::ConvertMoves : Decision::LevelComplete;
  return in.specialLeft ? Decision::Detonate : Decision::FinalWin;
}

std::vector<board::CellRef> endBonusCandidates(const board::Board& b) { return board::scan(b, board::plainFreeTile); }

std::vector<BonusPick> endBonusPicks(std::vector<board::CellRef> candidates, int moves,
                                     const std::function<int()>& random) {
  std::vector<BonusPick> picks;
  for (int i = 0; i < moves; ++i) {
    const int r1 = draw(random);
    // Leaves after r1 is drawn, so a pass that runs out of tiles uses one extra draw. It also
    // keeps the modulo below from dividing by zero.
    if (candidates.empty()) break;
    const int r2 = draw(random);
    const std::size_t at = static_cast<std::size_t>(r2) % candidates.size();
    picks.push_back(BonusPick{candidates[at], r1 % 3 + 1});
    // Removing the tile stops a second move from picking it. The list is a by-value copy, so the
    // caller's own stays whole.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return picks;
}

// Four moves give 4 x 0.15 + 1 = 1.6 seconds.
float waveDelay(int moves) { return static_cast<float>(std::max(moves, 0)) * kCometInterval + kWaveAfterComets; }

int movesAfterPass(int left, int atStart, bool specialLeft) {
  if (left <= 0) return -1;
  // With 5 moves at the start, 3 left stay 3 for the next pass; 5 left become -1 without a special
  // on the board and stay 5 with one.
  if (left >= atStart && !specialLeft) return -1;
  return left;
}

std::vector<board::CellRef> detonationPicks(const board::Board& b) {
  std::vector<board::CellRef> out;
  for (int r = b.rows - 1; r >= 0; --r) {
    for (int c = 0; c < b.cols; ++c) {
      const board::Tile* t = b.tileAt(c, r);
      if (t == nullptr || t->special <= board::special::kNone) continue;
      out.push_back(board::CellRef{c, r});
      if (static_cast<int>(out.size()) == kWaveSize) return out;
    }
  }
  return out;
}

int levelCompleteInterstitial(bool eventLevel, int curLevel) {
  if (eventLevel) return interCarnivalComplete;
  return curLevel >= 8 ? interLevelComplete : -1;
}

std::vector<FruitThrow> fruitThrows(const ThrowLook& look, const std::function<int()>& random) {
  std::vector<FruitThrow> throws;
  // Keeps the landing modulo below from dividing by zero.
  const int span = std::max(look.span, 1);
  for (int n = 0; n < kFruitCount; ++n) {
    // Each draw has its own statement because C++ leaves the order of calls within one argument
    // list open, and the order decides which value goes where.
    const int s = draw(random);
    const int d = draw(random);
    const int h = draw(random);
    const int p = draw(random);
    const int x1 = draw(random);
    const int x2 = draw(random);
    FruitThrow t;
    t.picture = kFruitPictures[static_cast<std::size_t>(p % 10)];
    t.scale = 1.0f + static_cast<float>(s % 8) * 0.12f;
    t.startX = static_cast<float>(x1 % 700);
    t.delay = static_cast<float>(d % 10) * 0.15f;
    t.height = static_cast<float>(h % 600 + 500);
    t.endX = static_cast<float>(x2 % span - 100);
    throws.push_back(t);
  }
  return throws;
}

float throwWait(const std::vector<FruitThrow>& throws) {
  float longest = 0;
  for (const FruitThrow& t : throws) longest = std::max(longest, t.delay);
  return longest + 1.0f;
}

bool taskProgressDue(int level, int taskIndex, bool colourSpawns, int collected) {
  return level >= tasks::kFirstCountingLevel && tasks::isTaskIndex(taskIndex) && colourSpawns && collected >= 1;
}

std::vector<int> taskCountSteps(int collected) {
  std::vector<int> steps;
  // The jump adds one less than the step, as the push and the final increment supply the last one.
  // For 125 the steps are 100, 110, 120, then 121 to 125.
  for (int i = 0; i < collected;) {
    if (collected - i >= 101) {
      i += 99;
    } else if (collected - i > 10) {
      i += 9;
    }
    steps.push_back(i + 1);
    i += 1;
  }
  return steps;
}

}  // namespace flow
