// The per-move cell features decided over the board value: what a dye cell does to the candy on it, which
// candies a sugar background sugars, when a task item is collected and which of its cells names its picture,
// and which colour targets a double tile counts twice. The controller plays the decisions with nodes.
#pragma once

#include <array>
#include <vector>

#include "board/BoardModel.h"
#include "board/TargetUtils.h"

namespace board {

// Dye values (`dyeColour`): 1..9 a colour, 10 a levelled tile, 11 and more a special of kind value - 10.
namespace dye {
constexpr int kLevelled = 10;
constexpr int kFirstSpecial = 11;
// The effect texture "lizi/%d.png" of every special-making dye value.
constexpr int kSpecialTexture = 11;
}  // namespace dye

// What the dye step does with one cell's tile.
enum class DyeOutcome {
  Skipped,   // no dye, no tile, a tile the dye does not take, or a special that already is the dye's
  Recolour,  // the tile takes colour `value`
  Levelled,  // the tile becomes a levelled tile of level 1
  PopOnly,   // a special on a levelling cell keeps its look; the pop and the effect still play
  Special,   // the tile becomes special `value`
};

struct DyeChange {
  DyeOutcome outcome = DyeOutcome::Skipped;
  int value = 0;    // Recolour: the colour; Special: the special kind
  int texture = 0;  // the effect's particle texture number ("lizi/%d.png"); 0: the levelling cell's armature
};

// The dye step's decision for one cell: a dye of 1 or more takes a tile whose type differs from the dye,
// is at most 8 and is no colour ball.
DyeChange dyeChange(const Cell& cell);

// True when the sugar background of the cell sugars its tile: a candy of colour 1..8, not yet sugared and no
// special (so never a sugar box, popcorn, a levelled tile or a special tile).
bool sugarBackgroundSugars(const Cell& cell);

// Task item `item` (1..kTaskItems) is collected when it covers some cell of the board and none of its cells
// has a floor left. An item that covers no cell (its number skipped by the map) is never collected.
bool taskItemCollectable(const Board& board, int item);

// The first cell of task item `item`: rows from 0 upwards, columns from the left. False when it covers none.
bool firstTaskCell(const Board& board, int item, CellRef& out);

// The picture a collected task item of picture `taskType` flies as: the even number of its pair (T, or T + 1
// when T is odd).
int taskFlightPicture(int taskType);

// The target code a collected task item of picture `taskType` counts as.
int taskItemCode(int taskType);

// A turned task item's flight: it shows `picture` ("box/task_%d.png") and turns by `degrees` while it flies;
// degrees 0 (and picture 0) for an item that does not turn.
struct TaskFlightTurn {
  float degrees = 0;
  int picture = 0;
};
TaskFlightTurn taskFlightTurn(int taskType);

// The colour targets a candy of `type` collected on a double tile counts for, in target order: the first
// `targetCount` targets whose code is a colour code (10..19) of colour `type` and that still need some.
std::vector<int> doubledTargets(const std::array<CollectTarget, kMaxLevelTargets>& targets, int targetCount,
                                const std::array<int, kMaxLevelTargets>& remaining, int type);

}  // namespace board
