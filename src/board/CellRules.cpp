// The per-move cell features' decisions; see CellRules.h.
#include "board/CellRules.h"

#include <algorithm>

namespace board {

// Each early return hands back the default change, whose outcome is Skipped.
DyeChange dyeChange(const Cell& cell) {
  DyeChange change;
  const int v = cell.dyeColour;
  if (v < 1 || !cell.hasTile) return change;
  const Tile& tile = cell.tile;
  if (tile.type == v || tile.type > 8 || tile.special == special::kBall) return change;
  // The special is not consulted here, so a row clearer of another colour is also reported as
  // Recolour.
  if (v < dye::kLevelled) {
    change.outcome = DyeOutcome::Recolour;
    change.value = v;
    change.texture = v;
  } else if (v == dye::kLevelled) {
    // Value and texture stay 0 for both outcomes; the zero texture selects the armature effect.
    change.outcome = tile.special == special::kNone ? DyeOutcome::Levelled : DyeOutcome::PopOnly;
  } else {
    // A dye of 12 means special kind 2: a tile that already has it is skipped, while a plain tile
    // or another special changes.
    const int kind = v - dye::kLevelled;
    if (tile.special == kind) return change;
    change.outcome = DyeOutcome::Special;
    change.value = kind;
    change.texture = dye::kSpecialTexture;
  }
  return change;
}

bool sugarBackgroundSugars(const Cell& cell) {
  if (!cell.sugarBackground || !cell.hasTile) return false;
  const Tile& tile = cell.tile;
  return !tile.sugared && tile.special == special::kNone && isColour(tile.type);
}

bool taskItemCollectable(const Board& board, int item) {
  // Tells an item without cells from one whose floors are all gone; both finish the loops without
  // meeting a floor.
  bool covers = false;
  for (int c = 0; c < board.cols; ++c) {
    for (int r = 0; r < board.rows; ++r) {
      const Cell& cell = board.at(c, r);
      if (cell.taskGroup != item) continue;
      if (cell.hasFloor) return false;
      covers = true;
    }
  }
  // The range test still refuses an item number such as 0 when cells carry that number.
  return covers && item >= 1 && item <= kTaskItems;
}

// A lower row wins over a lower column: with cells (0,1) and (2,0) the result is (2,0). `out` is
// written only on success.
bool firstTaskCell(const Board& board, int item, CellRef& out) {
  if (item < 1) return false;
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.cols; ++c) {
      if (board.at(c, r).taskGroup != item) continue;
      out = CellRef{c, r};
      return true;
    }
  }
  return false;
}

int taskFlightPicture(int taskType) { return taskType % 2 == 0 ? taskType : taskType + 1; }

// Integer division gives one code per ten pictures: 21 and 22 both count as kTaskItemFirst + 2.
int taskItemCode(int taskType) { return TargetCode::kTaskItemFirst + taskType / 10; }

TaskFlightTurn taskFlightTurn(int taskType) {
  if (taskType == 21 || taskType == 22) return TaskFlightTurn{90.0f, 24};
  if (taskType == 33 || taskType == 34) return TaskFlightTurn{-90.0f, 32};
  return TaskFlightTurn{};
}

std::vector<int> doubledTargets(const std::array<CollectTarget, kMaxLevelTargets>& targets, int targetCount,
                                const std::array<int, kMaxLevelTargets>& remaining, int type) {
  std::vector<int> out;
  // The clamp keeps the index inside both arrays, whatever count the caller passes.
  const int count = std::clamp(targetCount, 0, kMaxLevelTargets);
  for (int i = 0; i < count; ++i) {
    const std::size_t n = static_cast<std::size_t>(i);
    const int code = targets[n].id;
    // The last digit of a colour code is its colour, so 13 matches type 3. The result holds target
    // indices, not codes.
    if (code >= TargetCode::kColourFirst && code < TargetCode::kLevelledFirst && code % 10 == type &&
        remaining[n] > 0) {
      out.push_back(i);
    }
  }
  return out;
}

}  // namespace board
