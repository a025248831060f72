// Rules of a level's outcome, over plain values: the decision after every settled move (what the win and loss
// test does for the level's mode, targets, moves, owned cells and the specials left), the end bonus (which
// tiles the moves left may turn into specials and with which kinds, what the moves count is after a pass,
// which specials a detonation wave fires), the fruit throw of the celebrations, and the task progress shown at
// the final win (when it is due and its count steps). The controller plays them with nodes
// (level/GameKernel_Decision.cpp, _TaskProgress, _EndBonus, _Celebration).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "board/BoardGrid.h"
#include "board/BoardModel.h"

namespace flow {

// ---- The decision ------------------------------------------------------------------------------------------

// What the decision looks at.
struct DecisionInput {
  bool levelEnded = false;  // the win is final: every later decision answers at once
  int levelMode = 1;        // 1 targets level; any other mode is decided by owned cells (versus)
  int activeTargets = 0;    // targets the level plays with, 0..4
  // What each target still needs; a target is open while above 0.
  std::array<int, board::kMaxLevelTargets> remainingTargets{};
  int movesLeft = 0;  // -1 once the end bonus has spent every move
  int goal = 0;       // versus: cells a side must own to win
  int playerCells = 0;
  int computerCells = 0;
  bool bonusStarted = false;  // the level-complete sequence has run
  bool specialLeft = false;   // some tile on the board is a special
};

// What the decision does.
enum class Decision {
  Decided,        // the win is already final: answer true, nothing else
  Playing,        // play goes on: answer false
  VersusWin,      // the versus celebration and hand-off
  LevelComplete,  // the level-complete sequence, then the end bonus
  ConvertMoves,   // a later pass of the end bonus over the moves an earlier pass could not convert
  Detonate,       // one more detonation wave of the end bonus
  FinalWin,       // the win is final: the task progress, then the win presentation
  Lost,           // the loss step
};

// The decision, in this order: a final win stays final; a targets level is won when no active target is open
// (at once without targets) and lost with an open target and no move left; any other mode is won when the
// player owns `goal` cells (tested first: a tie is the player's) and lost when the computer does. A won level
// plays the versus win (mode 2), the level complete (moves left, not yet started), a further conversion (moves
// left after it started), a detonation wave (specials left in the detonation phase) or the final win.
Decision decide(const DecisionInput& in);

// ---- The end bonus ---------------------------------------------------------------------------------------------

// Points a move left is worth as it becomes a special, and the share of them the score label shows at once
// (it counts the rest up itself).
constexpr int kMoveBonusScore = 1000;
constexpr int kMoveBonusShown = 800;
// Seconds between two comets of the end bonus, and from the last comet's start to the detonation wave.
constexpr float kCometInterval = 0.15f;
constexpr float kWaveAfterComets = 1.0f;
// At most this many specials detonate in one wave.
constexpr int kWaveSize = 3;

// The tiles a move left may turn into a special, rows from row 0 up, columns inner: clear code 1 or less,
// a tile of type 8 or less with no special, not reserved by an effect on its way (cages and bubbles do not
// matter).
std::vector<board::CellRef> endBonusCandidates(const board::Board& b);

// A move turned into a special: the tile's cell and the special kind it gets (row, column or bomb).
struct BonusPick {
  board::CellRef cell;
  int special = 0;
};

// Up to `moves` picks from `candidates`: for each, a draw r1 (made even when no candidate is left, which ends
// the picks), then r2; the kind is r1 % 3 + 1 and the candidate the one at r2 modulo the number left, which
// leaves the list.
std::vector<BonusPick> endBonusPicks(std::vector<board::CellRef> candidates, int moves,
                                     const std::function<int()>& random);

// Seconds from the start of a pass over `moves` moves to its detonation wave.
float waveDelay(int moves);

// The moves count when a pass's wave starts, `left` being what the comets left of the pass's moves: every move
// converted, -1 (the detonation phase); none converted and no special on the board, -1 too (no tile can take
// them, and waiting would change nothing); otherwise the moves not converted stay for the next pass.
int movesAfterPass(int left, int atStart, bool specialLeft);

// The specials a detonation wave fires: the first kWaveSize tiles with a special, rows from the top row down,
// columns from 0 up.
std::vector<board::CellRef> detonationPicks(const board::Board& b);

// The interstitial requested as the level-complete sequence celebrates: the event level's, else the level's from
// level 8 on; -1 for none.
int levelCompleteInterstitial(bool eventLevel, int curLevel);

// ---- The fruit throw -------------------------------------------------------------------------------------------

// Pictures thrown per celebration.
constexpr int kFruitCount = 15;

// How a celebration throws: flight seconds, the span of the landing x, whether a picture goes when it lands.
struct ThrowLook {
  float flight = 0;
  int span = 1;
  bool removeAtEnd = false;
};
constexpr ThrowLook kLevelCompleteThrow{1.3f, 850, true};
constexpr ThrowLook kVersusWinThrow{1.5f, 820, false};

// One thrown picture: from (startX, -100) after `delay` seconds, turning 180 degrees in one jump `height` high
// to (endX, -100).
struct FruitThrow {
  std::string picture;
  float scale = 1;
  float startX = 0;
  float delay = 0;
  float height = 0;
  float endX = 0;
};

// The throws of one celebration: for each picture six draws in the order s, d, h, p, x1, x2 (taken as
// non-negative); the picture is p % 10 of the table, the scale 1 + (s % 8) x 0.12, the start x1 % 700, the delay
// (d % 10) x 0.15, the height h % 600 + 500 and the landing x x2 % span - 100.
std::vector<FruitThrow> fruitThrows(const ThrowLook& look, const std::function<int()>& random);

// Seconds the caller waits after the throw: the longest start delay plus 1.
float throwWait(const std::vector<FruitThrow>& throws);

// ---- The daily task and its progress at the final win ---------------------------------------------------------

// True when the final win shows the task progress: level 6 or more, an active task 1..8, the level spawns the
// task's element and at least one item was collected.
bool taskProgressDue(int level, int taskIndex, bool colourSpawns, int collected);

// The count steps of `collected` items: the amounts above the shown start, one a step. While more than 100
// remain the count climbs by 100, while more than 10 by 10, then by 1, ending at `collected` (empty for none).
std::vector<int> taskCountSteps(int collected);

// The bar's percentage and the count text of the task are the task model's: tasks::progressPercent and
// tasks::progressText (popups/meta/TaskModel.h).

}  // namespace flow
