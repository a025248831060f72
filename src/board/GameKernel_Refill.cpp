// The refill on the controller: the fall plan runs on a snapshot (board/RefillPlan.h), then the controller
// creates the spawned tiles above their cells, moves every tile's slot, plays the recorded falls and runs the
// end of the move once the longest has ended.
#include <algorithm>
#include <cstdlib>

#include "board/BaseBox.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "board/NutBox.h"
#include "board/RefillPlan.h"
#include "board/SugarBox.h"
#include "engine/log.h"

// Turns a planned refill into moving nodes and passes control on to the end of the move. fillBox()
// has the plan worked out on a snapshot, builds nodes for the spawned tiles through
// createSpawned(), then rewrites the slots of the grid. Only after that does it start the falls,
// and the longest one sets when settleBoard() runs. settleBoard() can start another clear, so
// refills may follow each other within one move.
BaseBox* GameKernel::createSpawned(const board::Tile& tile, int column, int row) {
  BaseBox* box = nullptr;
  switch (tile.shape) {
    case board::TileShape::SugarBox:
    case board::TileShape::Popcorn:
      box = SugarBox::create(tile.kind, column, row);
      break;
    case board::TileShape::Nut:
    case board::TileShape::Jelly:
      box = NutBox::create(tile.kind, column, row);
      // The level is stored first because setLevel() takes no argument.
      if (box != nullptr && tile.level != box->level) {
        box->level = tile.level;
        box->setLevel();
      }
      break;
    case board::TileShape::Plain:
      box = BaseBox::create(tile.type, column, row);
      if (box != nullptr) {
        box->level = tile.level;
        box->setLevel();
      }
      break;
  }
  return box;
}

void GameKernel::fillBox() {
  // Returning here also schedules no settleBoard(), so the chain of cascades stops once the level
  // has ended.
  if (levelEnded) return;
  board::Board b = snapshot();
  // A copy of the old slots, needed because pieces is overwritten below while tiles are still
  // looked up by their old place.
  const Grid<BaseBox*> before = pieces;
  board::SpawnRules rules;
  rules.weights = spawnWeights();
  rules.sugarPercent = sugarSpawnPercent;
  rules.nutPercent = nutSpawnPercent;
  rules.bonusMode = bonusMode;
  const board::RefillPlan plan = board::planRefill(b, rules, [] { return std::rand(); });
  if (plan.capped) engine::log("GameKernel: level %d: the refill stopped after %d passes", level, plan.passes);

  Grid<BaseBox*> after{};
  for (const board::TileFall& fall : plan.falls) {
    BaseBox* tile = nullptr;
    if (fall.spawned) {
      // The node is created for its destination cell but positioned at the cell its fall starts
      // from.
      tile = createSpawned(fall.tile, fall.to.column, fall.to.row);
      if (tile == nullptr) continue;
      tile->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
      tile->setPosition(getPoint(fall.from.column, fall.from.row));
      tile->setOpacity(0);
      tileLayer->addChild(tile, board::layer::kTile);
    } else if (fall.tile.id > 0 && fall.tile.id <= board::kCellCount) {
      // Ids count from 1 over the old slots, so id 12 is the node in before[11].
      tile = before[static_cast<std::size_t>(fall.tile.id - 1)];
    }
    if (tile == nullptr) continue;
    tile->column = fall.to.column;
    tile->row = fall.to.row;
    tile->steps = fall.steps;
    after[cellAt(fall.to.column, fall.to.row)] = tile;
  }
  // Tiles that did not move keep their node; every slot follows the plan's board.
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      const std::size_t i = cellAt(c, r);
      const board::Cell& cell = b.at(c, r);
      if (!cell.hasTile) {
        pieces[i] = nullptr;
      } else if (after[i] != nullptr) {
        pieces[i] = after[i];
      } else if (cell.tile.id > 0 && cell.tile.id <= board::kCellCount) {
        pieces[i] = before[static_cast<std::size_t>(cell.tile.id - 1)];
      }
    }
  }
  float longest = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (BaseBox* tile = pieces[cellAt(c, r)]) longest = std::max(longest, tile->move());
    }
  }
  engine::log("max_time: %f", static_cast<double>(longest));
  // The delay is 0.01 s shorter than the longest fall: 0.60 s gives 0.59 s.
  kernelplay::after(this, longest - 0.01f, [this] { settleBoard(); });
}
