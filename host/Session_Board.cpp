// Playing a level from the host: opening it, its state, swaps and taps on its cells, boosters and autoplay. The
// game answers through its debugging entries (where a cell lies, whether the board takes input, the hint); the
// host only ever plays what a finger would, through the touch entries. A command the game cannot carry out now
// is refused with one line on the output ("host: <command>: <why>") and the script goes on.
#include <string>

#include "Session.h"
#include "StateLine.h"

namespace host {
namespace {

// The game's last level (board::kLastLevel); a level beyond it plays rank mode's stored level.
constexpr int kLastLevel = 1750;

std::string cellName(int column, int row) { return std::to_string(column) + "," + std::to_string(row); }

std::string swapName(int column1, int row1, int column2, int row2) {
  return "swap " + std::to_string(column1) + " " + std::to_string(row1) + " " + std::to_string(column2) + " " +
         std::to_string(row2);
}

std::string movesName(int moves) { return std::to_string(moves) + (moves == 1 ? " move" : " moves"); }

}  // namespace

void Session::openLevel(int level) {
  const std::string what = "level " + std::to_string(level);
  if (!game_.debugOpenLevel) return refuse(what, lacksEntry(kDebugOpenLevelEntry));
  const int played = game_.debugOpenLevel(level);
  if (played == 0) return refuse(what, "no board (see the log)");
  if (level > kLastLevel) {
    printLine("host: " + what + " plays rank mode's level " + std::to_string(played));
  } else if (played != level) {
    printLine("host: " + what + " plays level " + std::to_string(played));
  }
}

void Session::printState() {
  if (!game_.debugState) return refuse("state", lacksEntry(kDebugStateEntry));
  std::string text = game_.debugState();
  if (game_.debugScene) text += std::string("\n") + game_.debugScene();
  printBlock("state", text);
  if (!game_.debugScene) refuse("state", lacksEntry(kDebugSceneEntry));
}

Session::CellAnswer Session::cell(int column, int row) {
  CellAnswer answer;
  float x = 0, y = 0;
  answer.kind = game_.debugCell(column, row, &x, &y);
  answer.x = static_cast<double>(x);
  answer.y = static_cast<double>(y);
  return answer;
}

std::string Session::swapRefusal(int column1, int row1, int column2, int row2, CellAnswer& from, CellAnswer& to) {
  if (!game_.debugCell) return lacksEntry(kDebugCellEntry);
  if (!game_.debugInput) return lacksEntry(kDebugInputEntry);
  from = cell(column1, row1);
  if (from.kind < 0) return "no board";
  if (from.kind == 0) return "cell " + cellName(column1, row1) + " is outside the board";
  to = cell(column2, row2);
  if (to.kind == 0) return "cell " + cellName(column2, row2) + " is outside the board";
  if (from.kind == 1) return "cell " + cellName(column1, row1) + " holds no tile";
  if (!neighbourCells(column1, row1, column2, row2)) return "the cells are not neighbours";
  if (game_.debugInput() != 1) return "input is off";
  return "";
}

void Session::swap(const Step& step) {
  CellAnswer from, to;
  const std::string why = swapRefusal(step.column, step.row, step.column2, step.row2, from, to);
  if (!why.empty()) return refuse(swapName(step.column, step.row, step.column2, step.row2), why);
  performAll(dragSteps(from.x, from.y, to.x, to.y, framesFor(kDefaultDragSeconds)));
}

void Session::tap(const Step& step) {
  const std::string what = "tap " + std::to_string(step.column) + " " + std::to_string(step.row);
  if (!game_.debugCell) return refuse(what, lacksEntry(kDebugCellEntry));
  const CellAnswer at = cell(step.column, step.row);
  if (at.kind < 0) return refuse(what, "no board");
  if (at.kind == 0) return refuse(what, "cell " + cellName(step.column, step.row) + " is outside the board");
  performAll(touchSteps(at.x, at.y));
}

void Session::selectBooster(int slot) {
  const std::string what = "booster " + std::to_string(slot);
  if (!game_.debugBooster) return refuse(what, lacksEntry(kDebugBoosterEntry));
  if (game_.debugInput && game_.debugInput() < 0) return refuse(what, "no board");
  if (game_.debugBooster(slot) != 1) return refuse(what, "the game refused it (see the log)");
  // As after any input, so that the game has shown the selection before the next command.
  runFrames(1);
}

int Session::waitForInput(double maxSeconds) {
  const long long limit = frames_ + static_cast<long long>(framesFor(maxSeconds));
  int input = game_.debugInput();
  while (input == 0 && outcome(nullptr) == 0 && frames_ < limit) {
    runFrames(1);
    input = game_.debugInput();
  }
  return input;
}

int Session::outcome(bool* handedOn) {
  int handed = 0;
  const int answer = game_.debugOutcome ? game_.debugOutcome(&handed) : 0;
  if (handedOn != nullptr) *handedOn = handed == 1;
  return answer;
}

std::string Session::lessonWait() {
  std::string lesson;
  if (!game_.debugState || !stateField(game_.debugState(), "lesson", lesson)) return "";
  if (lesson == "panel") return "a tutorial panel waits for a tap";
  if (lesson == "spotlight") return "a tutorial waits for its booster to be pressed";
  return "";
}

int Session::movesLeft() {
  long long moves = -1;
  if (!game_.debugState || !stateNumber(game_.debugState(), "moves", moves)) return -1;
  return static_cast<int>(moves);
}

void Session::autoplay(int moves) {
  if (!game_.debugCell) return refuse("autoplay", lacksEntry(kDebugCellEntry));
  if (!game_.debugInput) return refuse("autoplay", lacksEntry(kDebugInputEntry));
  if (!game_.debugHint) return refuse("autoplay", lacksEntry(kDebugHintEntry));
  char waited[64];
  std::snprintf(waited, sizeof waited, "input still off after %.0f s of game time", kAutoplayWaitSeconds);
  int played = 0;
  auto stop = [&](const std::string& why) { refuse("autoplay", "stopped after " + movesName(played) + ": " + why); };
  for (;;) {
    // Also after the last move, so that what the script shows next is the board at rest.
    const int input = waitForInput(kAutoplayWaitSeconds);
    if (input < 0) return stop("no board");
    if (const int decided = outcome(nullptr); decided > 0) {
      // The level's own sequence (the end bonus, the loss step) plays out until it hands the outcome on.
      const long long limit = frames_ + static_cast<long long>(framesFor(kAutoplayWaitSeconds));
      bool handedOn = false;
      while (outcome(&handedOn) > 0 && !handedOn && frames_ < limit) runFrames(1);
      return stop(decided == 1 ? "the level is won" : "the level is lost");
    }
    if (played == moves) {
      if (input == 0) stop(waited);
      return;
    }
    if (movesLeft() == 0) return stop("no moves left");
    if (input == 0) return stop(waited);
    if (const std::string why = lessonWait(); !why.empty()) return stop(why);
    int column1 = 0, row1 = 0, column2 = 0, row2 = 0;
    if (game_.debugHint(&column1, &row1, &column2, &row2) != 1) return stop("no swap to play");
    CellAnswer from, to;
    const std::string why = swapRefusal(column1, row1, column2, row2, from, to);
    if (!why.empty()) return stop(swapName(column1, row1, column2, row2) + ": " + why);
    ++played;
    char line[160];
    std::snprintf(line, sizeof line, "== autoplay %d t=%.3f: %s -> %s", played, elapsed(),
                  cellName(column1, row1).c_str(), cellName(column2, row2).c_str());
    printLine(line);
    performAll(dragSteps(from.x, from.y, to.x, to.y, framesFor(kDefaultDragSeconds)));
    if (outputFailed_) return;
  }
}

}  // namespace host
