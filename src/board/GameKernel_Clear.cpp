// The clear pass: fires the marked specials, hits bubbles, floors, blockers and cages, collects task items,
// sugars the neighbours of cleared sugar boxes, gathers the tiles of a run into the special it makes, then
// removes, scores and counts the cleared tiles. While fired specials run it runs again after their run time;
// then, after a short delay, every mark is reset and the refill starts.
#include <algorithm>

#include "app/AudioUtils.h"
#include "board/BaseBox.h"
#include "board/BoardLooks.h"
#include "board/CellLayer.h"
#include "board/ClearRules.h"
#include "board/GameKernel.h"
#include "board/HitRules.h"
#include "board/KernelPlay.h"
#include "board/TargetUtils.h"
#include "engine/log.h"

namespace {

constexpr float kRefillDelay = 0.2f;
constexpr float kGatherDelay = 0.4f;
constexpr float kSquareDelay = 0.1f;

}  // namespace

// One pass over the board in a fixed order, each step relying on marks the earlier ones left or
// erased. A pass that fired specials schedules another with the same refill flag; otherwise it may
// start the refill.
void GameKernel::doClear(bool refill) {
  if (levelEnded) return;

  // Stays negative when no special fires. The longest run time wins, so specials taking 0.5 s and
  // 0.8 s lead to one follow-up pass after 0.8 s.
  float runTime = -1.0f;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const std::size_t i = cellAt(c, r);
      // A caged special does not fire, since the hit is spent on its cage. The test is >= because
      // codes above kClear, for specials to be made, also count as marked.
      if (clearMark[i] >= board::mark::kClear && pieces[i] != nullptr && cages[i] == nullptr) {
        runTime = std::max(runTime, matchSpecial(c, r, pieces[i]->type));
      }
    }
  }
  // Bubbles come first: a hit bubble erases both marks of its cell, so the steps below leave the
  // floor and the tile under it alone.
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) clearPaoPao(c, r);
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) clearFloor(c, r);
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) clearObstacle(c, r);
  }
  // Cages follow the floors on purpose. clearFloor skips caged cells, so the hit that breaks a
  // cage does not also reach the floor beneath it.
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) clearCage(c, r);
  }
  doOrange();
  // Must come before removeCleared, which empties the cells of the cleared sugar boxes. A box just
  // freed from a cage has lost its kClear mark and so sugars nothing.
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      const BaseBox* tile = pieces[cellAt(c, r)];
      if (clearMark[cellAt(c, r)] == board::mark::kClear && tile != nullptr && tile->type == board::kSugarType &&
          tile->kind == 1) {
        doSugar(c, r);
      }
    }
  }
  // Gathering only moves nodes, so its board serves the removal too.
  const board::Board b = snapshot();
  float delay = gatherRuns(b) ? kGatherDelay : kRefillDelay;
  // Each square adds its own delay: a pass with gathered runs and two squares waits 0.4 + 2 x 0.1
  // = 0.6 s.
  delay += removeCleared(b);

  if (runTime > 0) {
    engine::log("run_time : %f", static_cast<double>(runTime));
    // Counts a scheduled pass so that another chain ending earlier cannot start the refill. It is
    // lowered before the new pass runs, which lets that pass start the refill itself.
    chains.pending += 1;
    kernelplay::after(this, runTime, [this, refill] {
      chains.pending -= 1;
      doClear(refill);
    });
    return;
  }
  if (refill) {
    engine::log("delay_time : %f", static_cast<double>(delay));
    chains.refillOwed = true;
    // Overlapping passes share one refill with the longest delay: 0.2 and 0.4 give 0.4 s, counted
    // from the pass that finds nothing pending. That pass may itself have been called without
    // refill.
    chains.refillDelay = std::max(chains.refillDelay, delay);
  }
  // The refill waits for every pass of the move still to run, so no pass clears after it has begun.
  if (chains.refillOwed && chains.pending == 0) {
    const float wait = chains.refillDelay;
    chains.refillOwed = false;
    chains.refillDelay = 0;
    kernelplay::after(this, wait, [this] {
      // Marks of armed tiles and of specials that stayed last until here; left in place, they
      // would count as hits in the next clear pass.
      for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
          clearMark[cellAt(c, r)] = board::mark::kNone;
          hitMark[cellAt(c, r)] = board::mark::kNone;
        }
      }
      fillBox();
    });
  }
}

// Slides the tiles of a run toward the cell of their new special. The cells keep their pointers,
// and the 0.3 s move ends within kGatherDelay.
bool GameKernel::gatherRuns(const board::Board& b) {
  const std::vector<board::Gather> moves = board::gatherMoves(b);
  for (const board::Gather& g : moves) {
    if (BaseBox* tile = pieces[cellAt(g.from.column, g.from.row)]) {
      tile->runAction(engine::MoveTo::create(0.3f, getPoint(g.to.column, g.to.row)));
    }
  }
  return !moves.empty();
}

// Carries out the fate the rules give each cell and returns the extra refill delay. Fates come
// from the snapshot, while pieces and clearMark change as the loop goes, so the live tile pointer
// is checked too.
float GameKernel::removeCleared(const board::Board& b) {
  float extra = 0;
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      const std::size_t i = cellAt(c, r);
      const board::CellClear decision = board::clearFate(b.at(c, r));
      BaseBox* tile = pieces[i];
      if (decision.fate == board::ClearFate::NoTile) {
        // A follow-up pass runs without a reset of the marks, so one left on an empty cell would
        // hit its floor a second time.
        clearMark[i] = board::mark::kNone;
        continue;
      }
      if (decision.fate == board::ClearFate::Untouched || tile == nullptr) continue;
      if (versus) setPkBackguand(c, r);
      if (decision.scored) scoreClearedTile(*tile, c, r);
      switch (decision.fate) {
        case board::ClearFate::Cleared:
          nudgeNeighbours(c, r);
          if (!decision.scored) {
            tile->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::RemoveSelf::create()}));
          } else {
            tile->light();
            tile->runAction(
                engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.15f), engine::ScaleTo::create(0.2f, 0.0f),
                                          engine::RemoveSelf::create()}));
          }
          // The cell is emptied now although the node still shrinks for 0.3 s: the refill can
          // start after 0.2 s and must find it free.
          pieces[i] = nullptr;
          clearMark[i] = board::mark::kNone;
          break;
        case board::ClearFate::ArmedStays:
          clearMark[i] = board::mark::kArmedStays;
          break;
        case board::ClearFate::SquareComet:
          nudgeNeighbours(c, r);
          tile->runAction(engine::Sequence::create(
              {engine::Spawn::create({engine::FadeTo::create(0.2f, 0), engine::ScaleTo::create(0.2f, 0.0f)}),
               engine::RemoveSelf::create()}));
          // Emptied before buildSquare runs; the tile itself lives on until its fade ends, so its
          // type can still be read.
          pieces[i] = nullptr;
          buildSquare(c, r, tile->type);
          extra += kSquareDelay;
          clearMark[i] = board::mark::kNone;
          break;
        case board::ClearFate::BecomesSpecial:
          // The tile stays in its cell and changes into the special; dropping the mark keeps a
          // follow-up pass from firing it at once.
          tile->setSpecial(decision.special);
          if (decision.special == board::special::kBall) moveFlags.ballMade = true;
          AudioUtils::playSound("music/build.mp3");
          clearMark[i] = board::mark::kNone;
          break;
        case board::ClearFate::SpecialStays:
        case board::ClearFate::Untouched:
        case board::ClearFate::NoTile:
          break;
      }
    }
  }
  return extra;
}

// The last argument tells which side the neighbour is on: 1 row above, 2 row below, 3 left, 4
// right. Coordinates are not limited here, so cell (0, 0) passes row -1 and column -1.
void GameKernel::nudgeNeighbours(int column, int row) {
  dongyidong(column, row + 1, 1);
  dongyidong(column, row - 1, 2);
  dongyidong(column - 1, row, 3);
  dongyidong(column + 1, row, 4);
}

void GameKernel::clearPaoPao(int column, int row) {
  const std::size_t i = cellAt(column, row);
  PaoPao* bubble = bubbles[i];
  // Bubbles answer to the hit mark, not the clear mark, and score for each hit, not only the last.
  if (hitMark[i] != board::mark::kClear || bubble == nullptr) return;
  score += board::kHitScore;
  const int kind = bubble->kind;
  if (bubble->level >= 2) {
    bubble->level -= 1;
    bubble->setLevel();
  } else {
    bubble->runAction(engine::Sequence::create({engine::DelayTime::create(0.1f), engine::ScaleTo::create(0.2f, 1.1f),
                                                engine::ScaleTo::create(0.2f, 0.0f), engine::RemoveSelf::create()}));
    bubbles[i] = nullptr;
  }
  hitMark[i] = board::mark::kNone;
  clearMark[i] = board::mark::kNone;
  paopaoAction(kind, column, row);
}

// Takes one level off the floor. A level 2 floor drops to 1 and stays; the next hit counts it as a
// target and removes it. The kind's effect plays on both hits.
void GameKernel::hitFloor(int column, int row) {
  const std::size_t i = cellAt(column, row);
  Floor* floor = floors[i];
  if (floor == nullptr) return;
  floorAction(floor->kind, column, row);
  if (floor->level >= 2) {
    floor->level -= 1;
    floor->setLevel();
    return;
  }
  setTarget(column, row, floor->kind + TargetCode::kFloorFirst);
  floor->runAction(engine::Sequence::create({engine::FadeOut::create(0.3f), engine::RemoveSelf::create()}));
  floors[i] = nullptr;
}

void GameKernel::clearFloor(int column, int row) {
  const std::size_t i = cellAt(column, row);
  if (clearMark[i] < board::mark::kClear || cages[i] != nullptr) return;
  const BaseBox* tile = pieces[i];
  if (tile == nullptr) {
    hitFloor(column, row);
    return;
  }
  const bool plainSugar = tile->type == board::kSugarType && tile->kind == 0;
  // A floor of kind 1 under plain sugar is not worn down: the target is counted, with the same
  // code hitFloor would use, and the floor stays.
  if (plainSugar && floors[i] != nullptr && floors[i]->kind == 1) {
    setTarget(column, row, TargetCode::kFloorFirst + 1);
  } else {
    hitFloor(column, row);
  }
  // A cleared plain sugar tile paints its cell.
  if (plainSugar && floors[i] == nullptr) {
    if (Floor* paint = Floor::create(1, 1)) {
      paint->setPosition(getPoint(column, row));
      paint->setScale(0.0f);
      tileLayer->addChild(paint, board::layer::kFloor);
      paint->runAction(engine::ScaleTo::create(0.3f, 1.0f));
      floors[i] = paint;
    }
  }
}

// Takes one level off the cage and scores it. The tile inside survives even the hit that breaks
// the cage, because the mark is dropped in both cases.
void GameKernel::clearCage(int column, int row) {
  const std::size_t i = cellAt(column, row);
  Cage* cage = cages[i];
  if (cage == nullptr || clearMark[i] < board::mark::kClear) return;
  score += board::kHitScore;
  cageAction(cage->kind, column, row);
  if (cage->level >= 2) {
    cage->level -= 1;
    cage->setLevel();
  } else {
    cage->runAction(engine::Sequence::create({engine::ScaleTo::create(0.2f, 0.0f), engine::RemoveSelf::create()}));
    cages[i] = nullptr;
  }
  // The caged tile is freed, not cleared; codes of specials to make stay.
  if (clearMark[i] == board::mark::kClear) clearMark[i] = board::mark::kNone;
}

void GameKernel::doSugar(int column, int row) {
  const int around[4][2] = {{column + 1, row}, {column - 1, row}, {column, row + 1}, {column, row - 1}};
  for (const auto& n : around) {
    if (n[0] < 0 || n[0] >= cols || n[1] < 0 || n[1] >= rows) continue;
    const std::size_t i = cellAt(n[0], n[1]);
    BaseBox* tile = pieces[i];
    // Only unmarked neighbours qualify, so tiles about to be cleared are not sugared. Specials and
    // tiles already sugared are skipped, which means two boxes beside one tile sugar it once.
    if (clearMark[i] != board::mark::kNone || tile == nullptr || tile->type < 1 || tile->type > 8 ||
        tile->special != board::special::kNone || tile->sugared) {
      continue;
    }
    tile->setSugar(true);
    sugarLizi(n[0], n[1], tile->type);
  }
}

void GameKernel::sugarLizi(int column, int row, int type) {
  // doSugar accepts types 1 to 8, but the burst picture is chosen by colour, so a type that is no
  // colour gets no burst.
  if (!board::isColour(type)) return;
  board::addBurst(this, board::pictureName("lizi/cc%d.plist", type), 20, getActualPoint(getPoint(column, row)));
}
