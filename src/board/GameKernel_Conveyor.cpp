// The moving board: at the end of a move every conveyor path hands the contents of each step to the next and the
// last step's contents go back round to the first (board/ConveyorPlan.h decides which steps move and how; this
// file moves the nodes). The nodes of one path's turn are all taken by pointer before any of them is renamed or
// placed: the turn reuses names ("move_a_1" while the old "move_a_1" still stands, "pp_bg_c_r" of a cell whose
// own picture is still there), so a lookup by name in the middle of a turn could take the wrong node.
#include <algorithm>
#include <string>
#include <vector>

#include "board/BaseBox.h"
#include "board/BoardLooks.h"
#include "board/CellLayer.h"
#include "board/ConveyorPlan.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "board/Obstacle.h"
#include "engine/log.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
// A jump shrinks to nothing, moves at once and grows back, each way in this time.
constexpr float kJumpScaleSeconds = 0.2f;
constexpr float kRefillDelay = 0.5f;

// What one step hands over: the cell's contents and the pictures that go with them.
struct StepLoad {
  BaseBox* tile = nullptr;
  Floor* floor = nullptr;
  Cage* cage = nullptr;
  PaoPao* bubble = nullptr;
  Obstacle* blocker = nullptr;
  engine::Sprite* versus = nullptr;
  int bubbleFloor = -1;                     // the cell's bubble floor value, -1 none
  engine::Node* bubbleFloorLook = nullptr;  // its picture "pp_bg_c_r", or null
  engine::Node* background = nullptr;       // the step's background "move_a_s", or null
};

engine::FiniteTimeAction* motionTo(board::ConveyorMotion motion, const engine::Vec2& to) {
  if (motion == board::ConveyorMotion::Slide) return engine::MoveTo::create(kSlideSeconds, to);
  return engine::Sequence::create({engine::ScaleTo::create(kJumpScaleSeconds, 0.0f), engine::Place::create(to),
                                   engine::ScaleTo::create(kJumpScaleSeconds, 1.0f)});
}

// Each node that goes runs its own copy of the motion.
void travel(engine::Node* node, board::ConveyorMotion motion, const engine::Vec2& to) {
  if (node != nullptr) node->runAction(motionTo(motion, to));
}

template <typename T>
T* takeSlot(T*& slot) {
  T* node = slot;
  slot = nullptr;
  return node;
}

template <typename T>
T* putSlot(T*& slot, T* node, board::ConveyorMotion motion, const engine::Vec2& to) {
  slot = node;
  travel(node, motion, to);
  return node;
}

// Empties the cell of step `step` and closes it.
StepLoad takeStep(GameKernel& k, int path, int step, board::CellRef cell) {
  const std::size_t i = cellAt(cell.column, cell.row);
  StepLoad load;
  load.tile = takeSlot(k.pieces[i]);
  load.floor = takeSlot(k.floors[i]);
  load.cage = takeSlot(k.cages[i]);
  load.bubble = takeSlot(k.bubbles[i]);
  load.blocker = takeSlot(k.obstacles[i]);
  load.versus = takeSlot(k.versusTiles[i]);
  if (k.bubbleFloor[i] >= 0) {
    load.bubbleFloor = k.bubbleFloor[i];
    load.bubbleFloorLook = k.tileLayer->getChildByName(board::bubbleFloorName(cell.column, cell.row));
    k.bubbleFloor[i] = -1;
  }
  load.background = k.tileLayer->getChildByName(board::conveyorStepName(path, step));
  k.cellKind[i] = board::cellkind::kClosed;
  return load;
}

// Puts what a step handed over into the cell of the move's target step and opens it.
void putStep(GameKernel& k, const StepLoad& load, int path, const board::ConveyorMove& move) {
  const std::size_t i = cellAt(move.to.column, move.to.row);
  const engine::Vec2 at = k.getPoint(move.to.column, move.to.row);
  if (BaseBox* tile = putSlot(k.pieces[i], load.tile, move.motion, at)) {
    tile->column = move.to.column;
    tile->row = move.to.row;
  }
  putSlot(k.floors[i], load.floor, move.motion, at);
  putSlot(k.cages[i], load.cage, move.motion, at);
  putSlot(k.bubbles[i], load.bubble, move.motion, at);
  putSlot(k.obstacles[i], load.blocker, move.motion, at);
  putSlot(k.versusTiles[i], load.versus, move.motion, at);
  if (load.bubbleFloor >= 0) {
    k.bubbleFloor[i] = load.bubbleFloor;
    if (load.bubbleFloorLook != nullptr) {
      load.bubbleFloorLook->setName(board::bubbleFloorName(move.to.column, move.to.row));
      travel(load.bubbleFloorLook, move.motion, at);
    }
  }
  if (load.background != nullptr) {
    load.background->setName(board::conveyorStepName(path, move.toStep));
    travel(load.background, move.motion, at);
  }
  k.cellKind[i] = board::cellkind::kPlain;
}

// The cells of path `path` (0-based), step 1 first; empty for a path outside the table.
board::ConveyorPath pathCells(const GameKernel& k, int path) {
  board::ConveyorPath steps;
  if (path < 0 || path >= board::kConveyorPaths) return steps;
  const std::size_t a = static_cast<std::size_t>(path);
  const int length = std::min(std::max(k.conveyorPathLength[a], 0), board::kConveyorSteps);
  for (int j = 0; j < length; ++j) {
    const GameKernel::CellPair& cell = k.conveyorPaths[a][static_cast<std::size_t>(j)];
    steps.push_back(board::CellRef{static_cast<int>(cell.first), static_cast<int>(cell.second)});
  }
  return steps;
}

bool holdsContents(const GameKernel& k, std::size_t i) {
  return k.pieces[i] != nullptr || k.floors[i] != nullptr || k.cages[i] != nullptr || k.bubbles[i] != nullptr ||
         k.obstacles[i] != nullptr || k.versusTiles[i] != nullptr || k.bubbleFloor[i] >= 0;
}

}  // namespace

void GameKernel::moveBoard() {
  const board::Board b = snapshot();
  const int paths = std::min(conveyorPathCount, board::kConveyorPaths);
  for (int a = 0; a < paths; ++a) {
    const board::ConveyorTurn turn = board::planConveyorTurn(b, pathCells(*this, a));
    std::vector<StepLoad> loads;
    loads.reserve(turn.moves.size());
    for (const board::ConveyorMove& move : turn.moves) loads.push_back(takeStep(*this, a, move.fromStep, move.from));
    for (std::size_t n = 0; n < turn.moves.size(); ++n) putStep(*this, loads[n], a, turn.moves[n]);
  }
  kernelplay::after(this, kRefillDelay, [this] { fillBox(); });
}

void GameKernel::replaceBoard(int path, int from, int to) {
  const board::ConveyorPath steps = pathCells(*this, path);
  const int length = static_cast<int>(steps.size());
  if (from < 0 || to < 0 || from >= length || to >= length || from == to) {
    engine::log("GameKernel: conveyor path %d has no steps %d and %d to move between", path, from, to);
    return;
  }
  const board::ConveyorMove move = board::conveyorStepMove(steps, from, to);
  const board::Board b = snapshot();
  // Contents leave a plain cell and enter a plain or a closed (emptied) one: a void or spawner cell is never
  // opened, and nothing already in the target is pushed off the board's grids.
  const bool cellsInside = b.inside(move.from.column, move.from.row) && b.inside(move.to.column, move.to.row);
  const std::size_t source = cellsInside ? cellAt(move.from.column, move.from.row) : 0;
  const std::size_t target = cellsInside ? cellAt(move.to.column, move.to.row) : 0;
  if (!cellsInside || cellKind[source] != board::cellkind::kPlain ||
      (cellKind[target] != board::cellkind::kPlain && cellKind[target] != board::cellkind::kClosed) ||
      holdsContents(*this, target)) {
    engine::log("GameKernel: conveyor path %d: step %d cannot move to step %d", path, from, to);
    return;
  }
  putStep(*this, takeStep(*this, path, from, move.from), path, move);
}
