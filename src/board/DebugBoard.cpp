// The debugging entries the host program calls by name: opening a level in the level scene (the game world
// reset to its starting values first), and what a tester asks of the running board: its text, its state
// line, where a cell lies, whether it takes input, a booster's selection and the hint's swap. They hold no game
// rule: each reads the controller or hands over to it.
#include "board/DebugBoard.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "app/DataManager.h"
#include "app/SpinAnimation.h"
#include "board/BoardText.h"
#include "board/GameKernel.h"
#include "board/SwapSearch.h"
#include "engine/director.h"
#include "engine/armature.h"
#include "engine/log.h"
#include "engine/manifest.h"
#include "engine/scene.h"
#include "level/TutorialRules.h"
#include "popups/level/LevelPopups.h"
#include "scenes/DebugEntry.h"
#include "scenes/GameScene.h"
#include "scenes/GameWorld.h"

namespace {

// The level controller among `node`'s children, or one level deeper (the level scene's layer holds it), or null.
GameKernel* kernelUnder(engine::Node* node) {
  if (node == nullptr) return nullptr;
  for (engine::Node* child : node->getChildren()) {
    if (auto* kernel = dynamic_cast<GameKernel*>(child)) return kernel;
  }
  for (engine::Node* child : node->getChildren()) {
    for (engine::Node* grandchild : child->getChildren()) {
      if (auto* kernel = dynamic_cast<GameKernel*>(grandchild)) return kernel;
    }
  }
  return nullptr;
}

// The level controller of the running scene, or null.
GameKernel* runningKernel() { return kernelUnder(engine::Director::instance().getRunningScene()); }

// Whether the board takes a finger now: input on, and the level's start over (its dimmed screen swallows touches
// until then).
bool takesInput(const GameKernel& k) { return k.inputEnabled && k.levelStart.startDone; }

// "c,r" of a cell.
std::string cellName(int column, int row) { return std::to_string(column) + "," + std::to_string(row); }

// The cell features whose state the grid does not show, one line each, after an empty line; nothing when the
// level has none. Conveyor paths list their steps in order; a task item says whether it still waits for its
// cells' floors; bubble floors give their move count.
std::string featureLines(const GameKernel& k) {
  std::string out;
  const auto line = [&out](const std::string& text) {
    if (!text.empty()) out += text + "\n";
  };
  for (int a = 0; a < k.conveyorPathCount && a < board::kConveyorPaths; ++a) {
    std::string text = "conveyor " + std::to_string(a + 1) + ":";
    const auto path = static_cast<std::size_t>(a);
    for (int j = 0; j < k.conveyorPathLength[path] && j < board::kConveyorSteps; ++j) {
      const GameKernel::CellPair& cell = k.conveyorPaths[path][static_cast<std::size_t>(j)];
      text += " " + cellName(static_cast<int>(cell.first), static_cast<int>(cell.second));
    }
    line(text);
  }
  for (int n = 1; n <= k.taskItemCount; ++n) {
    std::string cells;
    int floors = 0;
    for (int r = 0; r < k.rows; ++r) {
      for (int c = 0; c < k.cols; ++c) {
        if (k.taskGroup[cellAt(c, r)] != n) continue;
        cells += " " + cellName(c, r);
        floors += k.floors[cellAt(c, r)] != nullptr ? 1 : 0;
      }
    }
    if (cells.empty()) continue;
    const bool waiting = k.boardNode != nullptr && k.boardNode->getChildByName("orange_" + std::to_string(n)) != nullptr;
    line("task " + std::to_string(n) + ":" + cells + (waiting ? " waiting, floors " + std::to_string(floors) : " collected"));
  }
  std::string doubles;
  std::string dyes;
  std::string sugar;
  std::string bubbleFloors;
  for (int r = 0; r < k.rows; ++r) {
    for (int c = 0; c < k.cols; ++c) {
      const std::size_t i = cellAt(c, r);
      if (k.doubleTile[i] == 1) doubles += " " + cellName(c, r);
      if (k.dyeColour[i] > 0) dyes += " " + cellName(c, r) + "=" + std::to_string(k.dyeColour[i]);
      if (k.sugarBackground[i]) sugar += " " + cellName(c, r);
      if (k.bubbleFloor[i] >= 0) bubbleFloors += " " + cellName(c, r) + "=" + std::to_string(k.bubbleFloor[i]);
    }
  }
  if (!doubles.empty()) line("double:" + doubles);
  if (!dyes.empty()) line("dye:" + dyes);
  if (!sugar.empty()) line("sugar:" + sugar);
  if (!bubbleFloors.empty()) line("bubble floor:" + bubbleFloors);
  if (k.hasSpreading) line(std::string("spreading: ") + (k.moveFlags.spreadArmed ? "armed" : "disarmed"));
  return out.empty() ? out : "\n" + out;
}

// What each target still needs, "a,b,c" (never below 0), or "-" in a level without targets.
std::string targetsLeft(const GameKernel& k) {
  std::string out;
  for (int i = 0; i < k.activeTargetCount(); ++i) {
    if (!out.empty()) out += ",";
    out += std::to_string(std::max(0, k.targetPanel.remainingTargets[static_cast<std::size_t>(i)]));
  }
  return out.empty() ? "-" : out;
}

// The tutorial shown now, by its nodes: "swipe" (a swipe lesson on the board), "panel" (an information panel
// waiting for a tap), "spotlight" (a booster button lit, waiting for its press), "tip" (the short booster tip) or
// "none".
std::string lessonShown(const GameKernel& k) {
  const bool onBoard = k.boardNode != nullptr && k.boardNode->getChildByName(flow::kLessonVeil) != nullptr;
  if (onBoard) return k.boardNode->getChildByName(flow::kLessonHand) != nullptr ? "swipe" : "panel";
  if (k.getChildByName(flow::kLessonVeil) != nullptr) return k.getChildByName(flow::kLessonHand) != nullptr ? "spotlight" : "tip";
  return "none";
}

const char* offerName(const GameKernel::OfferPanel& offer) {
  switch (offer.kind) {
    case GameKernel::OfferPanel::Kind::Continue:
      return "continue";
    case GameKernel::OfferPanel::Kind::Revive:
      return "revive";
    case GameKernel::OfferPanel::Kind::HardGift:
      return "hard_gift";
    case GameKernel::OfferPanel::Kind::None:
      break;
  }
  return "none";
}

// The first two neighbouring swipe cells of the tutorial step shown now (rows outer, columns inner): the swap the
// lesson asks for. False when no lesson restricts the swap or it has no such pair.
bool lessonSwap(const GameKernel& k, board::Swap& out) {
  const auto step = static_cast<std::size_t>(k.tutorialStep);
  if (!k.tutorialPending || step >= board::kTutorialSteps) return false;
  const auto swipe = [&k, step](int c, int r) {
    return c < k.cols && r < k.rows && k.tutorialCells[cellAt(c, r)][step] >= 2 && k.pieces[cellAt(c, r)] != nullptr;
  };
  for (int r = 0; r < k.rows; ++r) {
    for (int c = 0; c < k.cols; ++c) {
      if (!swipe(c, r)) continue;
      for (const board::CellRef next : {board::CellRef{c + 1, r}, board::CellRef{c, r + 1}}) {
        if (!swipe(next.column, next.row)) continue;
        out.a = board::CellRef{c, r};
        out.b = next;
        return true;
      }
    }
  }
  return false;
}

const char* outcomeName(GameKernel::Outcome outcome) {
  switch (outcome) {
    case GameKernel::Outcome::Won:
      return "won";
    case GameKernel::Outcome::Lost:
      return "lost";
    case GameKernel::Outcome::None:
      break;
  }
  return "none";
}

}  // namespace

namespace board {

void registerLevelAnimations() {
  engine::AssetManifest& manifest = engine::AssetManifest::instance();
  for (const std::string& name : manifest.armatureNames()) {
    engine::ArmatureInfo info;
    if (manifest.armature(name, info)) engine::ArmatureDataManager::instance().addArmatureFileInfo(info.file);
  }
  SpinAnimation* skeletons = SpinAnimation::getInstance();
  for (const char* name :
       {"yunzhongzi", "kala", "boliqiu", "banbanji", "pizza", "paopaodiban", "boom", "chuizi", "shaozi", "cage", "girl"}) {
    engine::SkeletonInfo info;
    if (skeletons->getSkeletonData(name) == nullptr && manifest.skeleton(name, info)) skeletons->addSkeletonData(name, info.atlas, info.skeleton);
  }
}

}  // namespace board

// The running board as text (one line a row, top row first) and, after an empty line, its cell features, or a
// line saying there is none. The text stays valid until the next call.
TOLVANE_DEBUG_ENTRY const char* tolvane_debug_board() {
  static std::string text;
  GameKernel* kernel = runningKernel();
  text = kernel != nullptr ? kernel->boardText() + featureLines(*kernel) : std::string("no board\n");
  return text.c_str();
}

// Opens level `level` in a new level scene (shown from the next frame), the game world reset first; the level
// the controller plays (1..1750: beyond 1750 rank mode's stored level), or 0 when no controller was built (the
// scene is still shown, without a controller, and the log says why).
TOLVANE_DEBUG_ENTRY int tolvane_debug_open_level(int level) {
  gameworld::reset(level);
  // The loading scene fills the star store; a level opened here fills it the same way, so that a win saves its
  // stars beside the ones the save holds instead of over them.
  DataManager::getInstance()->init();
  board::registerLevelAnimations();
  engine::Scene* scene = GameScene::createScene();
  if (scene == nullptr) return 0;
  engine::Director::instance().replaceScene(scene);
  const GameKernel* kernel = kernelUnder(scene);
  return kernel != nullptr ? kernel->level : 0;
}

// The running board's state as one line of space-separated fields, "moves=.. score=.. combo=.. input=on|off
// turn=player|computer hash=<16 hex digits> targets=<left,left,..>|- stars=<0..3> decision=none|won|lost
// offer=none|continue|revive|hard_gift popup=<what would open>|- lesson=none|swipe|panel|spotlight|tip", or
// "no board". The text stays valid until the next call.
TOLVANE_DEBUG_ENTRY const char* tolvane_debug_state() {
  static std::string text;
  const GameKernel* kernel = runningKernel();
  if (kernel == nullptr) {
    text = "no board";
    return text.c_str();
  }
  char line[160];
  std::snprintf(line, sizeof line, "moves=%d score=%d combo=%d input=%s turn=%s hash=%016" PRIx64, kernel->movesLeft,
                kernel->score, kernel->comboCount, takesInput(*kernel) ? "on" : "off",
                kernel->versus && kernel->computerTurn ? "computer" : "player", board::boardHash(kernel->snapshot()));
  text = line;
  text += " targets=" + targetsLeft(*kernel);
  text += " stars=" + std::to_string(kernel->stars);
  text += std::string(" decision=") + outcomeName(kernel->outcome);
  text += std::string(" offer=") + offerName(kernel->offer);
  const std::string& popup = levelpopups::lastOpened();
  text += " popup=" + (popup.empty() ? std::string("-") : popup);
  text += " lesson=" + lessonShown(*kernel);
  return text.c_str();
}

// How the running level stands: -1 no board, 0 not decided, 1 won, 2 lost; *handedOn (may be null) becomes 1 once
// the outcome has been handed on (the win presentation or the loss offers were reached), else 0.
TOLVANE_DEBUG_ENTRY int tolvane_debug_outcome(int* handedOn) {
  const GameKernel* kernel = runningKernel();
  if (handedOn != nullptr) *handedOn = kernel != nullptr && kernel->outcomeHandedOn ? 1 : 0;
  if (kernel == nullptr) return -1;
  switch (kernel->outcome) {
    case GameKernel::Outcome::Won:
      return 1;
    case GameKernel::Outcome::Lost:
      return 2;
    case GameKernel::Outcome::None:
      break;
  }
  return 0;
}

// Cell (column, row) of the running board: -1 no board, 0 outside it, 1 an empty cell, 2 a cell holding a tile.
// Inside, *x and *y (either may be null) get the cell's centre in world design points.
TOLVANE_DEBUG_ENTRY int tolvane_debug_cell(int column, int row, float* x, float* y) {
  const GameKernel* kernel = runningKernel();
  if (kernel == nullptr) return -1;
  if (column < 0 || row < 0 || column >= kernel->cols || row >= kernel->rows) return 0;
  const engine::Vec2 centre = kernel->convertToWorldSpace(kernel->getActualPoint(kernel->getPoint(column, row)));
  if (x != nullptr) *x = centre.x;
  if (y != nullptr) *y = centre.y;
  return kernel->pieces[cellAt(column, row)] != nullptr ? 2 : 1;
}

// Whether the running board takes input now: -1 no board, 0 no, 1 yes.
TOLVANE_DEBUG_ENTRY int tolvane_debug_input() {
  const GameKernel* kernel = runningKernel();
  if (kernel == nullptr) return -1;
  return takesInput(*kernel) ? 1 : 0;
}

// Selects in-level booster `slot` (0..2) as its button would: 1 selected, 0 refused (the log says why).
TOLVANE_DEBUG_ENTRY int tolvane_debug_booster(int slot) {
  GameKernel* kernel = runningKernel();
  if (kernel == nullptr) {
    engine::log("tolvane_debug_booster: no board to select booster %d on", slot);
    return 0;
  }
  return kernel->selectBooster(slot) ? 1 : 0;
}

// The swap the game's own hint would show now (while a swipe lesson restricts the swap: the lesson's swap), cells
// into the four pointers (none may be null): 1 found, 0 none or no board.
TOLVANE_DEBUG_ENTRY int tolvane_debug_hint(int* column1, int* row1, int* column2, int* row2) {
  const GameKernel* kernel = runningKernel();
  if (kernel == nullptr || column1 == nullptr || row1 == nullptr || column2 == nullptr || row2 == nullptr) return 0;
  board::Board snapshot = kernel->snapshot();
  board::Swap found;
  if (!lessonSwap(*kernel, found) && !board::hintSwap(snapshot, found)) return 0;
  *column1 = found.a.column;
  *row1 = found.a.row;
  *column2 = found.b.column;
  *row2 = found.b.row;
  return 1;
}
