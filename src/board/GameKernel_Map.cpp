// The level's record and map: which level is played, its settings, the spawn easing, and the map's objects
// applied to the grids (one dispatch on the object's reading), then the big blockers and the start fill; also a
// whole board value put on the grids (fixture boards).
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/PropSystem.h"
#include "board/BaseBox.h"
#include "board/BoardLooks.h"
#include "board/CellGeometry.h"
#include "board/CellLayer.h"
#include "board/GameKernel.h"
#include "board/LevelStartRules.h"
#include "board/NutBox.h"
#include "board/Obstacle.h"
#include "board/StartFill.h"
#include "board/SugarBox.h"
#include "engine/assert.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "level/BoosterRules.h"
#include "popups/meta/TaskModel.h"
#include "engine/particle.h"
#include "scenes/LevelScene.h"

namespace {

// Where the map's centre stands below the screen's centre, points.
constexpr float kMapBelowCentre = 115.0f;

std::string mapFile(int level) { return "map/map" + std::to_string(level) + ".tmx"; }

}  // namespace

// Picks the level, loads its map, then copies its record. `level` must be settled first, since the
// map file, the record lookup and the easing test in copyRecord all read it. A false return can
// come after the map node was already added to boardNode, when only the record is missing.
bool GameKernel::initData() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  const int rankMap = store.getInt("rank_map", 1);
  level = board::resolvePlayedLevel(LevelScene::curLevel, rankMap);
  // The number that would be played without correction: rank_map once curLevel is past the last
  // level, otherwise curLevel. Comparing with it keeps the log quiet for an ordinary play of
  // rank_map and reports only a number that resolvePlayedLevel had to change.
  const int asked = LevelScene::curLevel > board::kLastLevel ? rankMap : LevelScene::curLevel;
  if (level != asked) {
    engine::log("GameKernel: level %d (rank_map %d) outside 1..1750; playing level %d", LevelScene::curLevel, rankMap,
                level);
  }

  if (!loadLevelMap(mapFile(level))) return false;

  const TargetUtils* record = TargetUtils::record(level);
  if (record == nullptr) {
    engine::log("GameKernel: no level record for level %d", level);
    return false;
  }
  copyRecord(*record);
  return true;
}

// Loads and size-checks a map without touching the board. Null stands for both an unreadable file
// and a bad size; the log, prefixed with `who`, tells them apart. The caller owns the returned
// map.
std::unique_ptr<engine::TileMap> GameKernel::readBoardMap(const std::string& file, const char* who) {
  std::unique_ptr<engine::TileMap> map = engine::TileMap::load(file);
  if (!map) {
    engine::log("%s: map \"%s\" missing or unreadable", who, file.c_str());
    return nullptr;
  }
  const int width = map->widthInTiles();
  const int height = map->heightInTiles();
  // The size is that of the whole map, which is two tiles wider and higher than the board, hence
  // the + 2 on each limit in the message.
  if (!board::mapFits(width, height)) {
    engine::log("%s: map \"%s\" is %d x %d tiles; a board map is %d x %d to %d x %d", who, file.c_str(), width, height,
                board::kMinCols + 2, board::kMinRows + 2, board::kMaxCols + 2, board::kMaxRows + 2);
    return nullptr;
  }
  return map;
}

// Keeps the map data for initMap and hangs an empty node of the map's pixel size under boardNode.
// On failure levelMapData is null and levelMap, rows and cols keep their former values.
bool GameKernel::loadLevelMap(const std::string& file) {
  levelMapData = readBoardMap(file, "GameKernel");
  if (!levelMapData) return false;
  const int width = levelMapData->widthInTiles();
  const int height = levelMapData->heightInTiles();
  levelMap = engine::Node::create();
  levelMap->setContentSize(engine::Size(static_cast<float>(levelMapData->pixelWidth()),
                                        static_cast<float>(levelMapData->pixelHeight())));
  // With the anchor in the middle, the position below is the map's centre: a visible height of
  // 1136 puts it at 568 - 115 = 453.
  levelMap->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  levelMap->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f - kMapBelowCentre);
  levelMap->setName(file);
  boardNode->addChild(levelMap, 0);
  // Two tiles of each dimension are not board cells, so a map 11 tiles wide gives 9 columns. Every
  // later bounds check on map objects uses these two values.
  rows = height - 2;
  cols = width - 2;
  return true;
}

// A locked booster gets -1, which keeps it apart from an unlocked one with a stock of 0. The index
// k serves the unlock keys, the PropSystem tools and boosterCounts alike, so the three must stay
// in the same order.
void GameKernel::copyBoosterCounts() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  PropSystem* props = PropSystem::getInstance();
  for (std::size_t k = 0; k < boosterCounts.size(); ++k) {
    boosterCounts[k] = store.getBool(flow::kToolUnlockKeys[k], false) ? props->tool(static_cast<int>(k)) : -1;
  }
}

// Turns the level record into the controller's own state. The order matters at the end: targets
// and spawn weights must be in place before the easing, because reduceProbType reads both.
void GameKernel::copyRecord(const TargetUtils& record) {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  levelMode = record.mode;
  movesLeft = record.move;
  goal = record.move;
  // Only a first value: it is replaced below once the number of copied targets is known. aiLevel
  // takes the same record field and keeps it unclamped.
  targetCount = record.conditionNumber;
  aiLevel = record.conditionNumber;
  // The controller holds four targets whatever the count says, and the list may be shorter than the count:
  // targetCount never indexes past what was copied.
  const std::size_t copied = std::min<std::size_t>(record.targets.size(), board::kMaxLevelTargets);
  for (std::size_t i = 0; i < copied; ++i) levelTargets[i] = record.targets[i];
  // With a target list the count is what was copied: a conditionNumber of 3 with two listed
  // targets gives 2. Without one, conditionNumber itself is used, held between 0 and the maximum.
  targetCount = record.hasTargets ? static_cast<int>(copied)
                                  : std::clamp(record.conditionNumber, 0, board::kMaxLevelTargets);
  sugarSpawnPercent = record.sugar;
  nutSpawnPercent = record.egg;
  hardLevel = record.hard;
  // Ranked play takes three moves off movesLeft but not off goal: a record of 25 moves starts with
  // movesLeft 22 and goal 25.
  if (store.getBool("is_rank_model", false)) {
    movesLeft -= 3;
    hardLevel = false;
  }
  for (std::size_t i = 0; i < starScores.size(); ++i) starScores[i] = static_cast<float>(record.star[i]);
  versus = record.mode == 2;
  hasSpreading = record.grow;

  // The task index is read once a level, here, and kept for the task board and the count.
  dailyTask.taskIndex = tasks::storedIndex();
  // Task elements count from 1 and spawn entries from 0, so element 3 matches ProbType[2]. The
  // test below sees the record's weights, before the easing may set one to zero.
  const int taskColour = tasks::taskElement(dailyTask.taskIndex);
  for (int i = 0; i < board::kSpawnEntries; ++i) {
    ProbType[i] = record.show[static_cast<std::size_t>(i)];
    if (ProbType[i] != 0 && taskColour == i + 1) taskColourSpawns = true;
  }

  copyBoosterCounts();

  // The stored flag starts as true and is set to false once the easing is granted, so later levels
  // pass false to easingDue.
  if (board::easingDue(store.getInt("fail-count", 0), level, store.getBool("first-fail-count", true))) {
    store.setBool("first-fail-count", false);
    reduceProbType();
  }
}

// Takes at most one entry out of the spawn table. easingEntry chooses it from the current weights
// and the ids of the level's targets; a negative answer means that no entry is dropped.
void GameKernel::reduceProbType() {
  std::vector<int> codes;
  for (int i = 0; i < targetCount && i < board::kMaxLevelTargets; ++i) {
    codes.push_back(levelTargets[static_cast<std::size_t>(i)].id);
  }
  const int entry = board::easingEntry(spawnWeights(), codes);
  if (entry >= 0) ProbType[entry] = 0;
}

// Puts a tile in its slot and on the layer. A null tile empties the slot and still sets clearMark
// to 1, so a cell whose tile could not be created remains open to startFill.
void GameKernel::placeTile(BaseBox* tile, int column, int row) {
  const std::size_t i = cellAt(column, row);
  // A later object for the same cell replaces the earlier tile on the layer too, not only in the slot.
  if (pieces[i] != nullptr && pieces[i] != tile) pieces[i]->removeFromParent();
  pieces[i] = tile;
  clearMark[i] = 1;
  if (tile == nullptr) return;
  tile->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  tile->setPosition(getPoint(column, row));
  tileLayer->addChild(tile, board::layer::kTile);
}

// The counterpart of placeTile for the other node grids: the newcomer replaces the earlier node in
// both slot and layer, and null just empties the slot. It leaves clearMark alone.
template <typename T>
void GameKernel::placeInSlot(Grid<T*>& grid, T* node, int column, int row, int z) {
  T*& slot = grid[cellAt(column, row)];
  if (slot != nullptr && slot != node) slot->removeFromParent();
  slot = node;
  if (node == nullptr) return;
  node->setPosition(getPoint(column, row));
  tileLayer->addChild(node, z);
}

// Writes one map object into the grids. What o.a, o.b and o.c mean depends on o.kind. The cell
// must lie on the board, which initMap checks before calling, since no case checks it again.
void GameKernel::applyMapObject(const board::MapObject& o, int column, int row) {
  using K = board::MapObjectKind;
  const std::size_t i = cellAt(column, row);
  switch (o.kind) {
    case K::Ignored:
    case K::Count:
      break;
    case K::Refused:
      engine::log("GameKernel: level %d cell (%d, %d): %s", level, column, row, o.reason);
      break;
    case K::EmptyCell:
      placeTile(nullptr, column, row);
      // Must follow placeTile, which sets the mark to 1. The 0 tells startFill to leave this cell
      // empty.
      clearMark[i] = 0;
      break;
    case K::CellKind:
      cellKind[i] = o.a;
      break;
    case K::Tile: {
      BaseBox* tile = BaseBox::create(o.a, column, row);
      if (tile != nullptr && o.b != 0) tile->setSpecial(o.b);
      // kKeepLevel leaves the level that create gave the tile; any other value is stored first and
      // then shown by setLevel.
      if (tile != nullptr && o.c != board::kKeepLevel) {
        tile->level = o.c;
        tile->setLevel();
      }
      placeTile(tile, column, row);
      break;
    }
    case K::SugarBox:
      placeTile(SugarBox::create(1, column, row), column, row);
      break;
    case K::Nut:
    case K::Jelly: {
      // Nut and jelly share one class: 1 creates the nut, 2 the jelly, and o.a is the level of
      // either.
      NutBox* nut = NutBox::create(o.kind == K::Nut ? 1 : 2, column, row);
      if (nut != nullptr) {
        nut->level = o.a;
        nut->setLevel();
      }
      placeTile(nut, column, row);
      break;
    }
    case K::Floor:
      placeInSlot(floors, Floor::create(o.a, o.b), column, row, board::layer::kFloor);
      break;
    case K::Cage:
      placeInSlot(cages, Cage::create(o.a, o.b), column, row, board::layer::kCage);
      break;
    case K::Bubble:
      placeInSlot(bubbles, PaoPao::create(o.a, o.b), column, row, board::layer::kBubble);
      break;
    case K::Obstacle:
      placeInSlot(obstacles, Obstacle::create(o.a, o.b, o.c), column, row, board::layer::kBlocker);
      break;
    case K::Conveyor: {
      // Path and step count from 1 in the map and from 0 in the arrays: path 2, step 3 lands in
      // conveyorPaths[1][2], while conveyorStep keeps the 3. Length and path count are running
      // maxima, so the steps may come in any order.
      const std::size_t path = static_cast<std::size_t>(o.a - 1);
      conveyorStep[i] = o.b;
      conveyorPaths[path][static_cast<std::size_t>(o.b - 1)] =
          CellPair(static_cast<float>(column), static_cast<float>(row));
      conveyorPathLength[path] = std::max(conveyorPathLength[path], o.b);
      conveyorPathCount = std::max(conveyorPathCount, o.a);
      break;
    }
    case K::Task:
      taskType[i] = o.a;
      taskGroup[i] = o.b;
      break;
    case K::Versus: {
      // A later owner object for the same cell takes the cell over: the counts are of cells, not objects.
      if (const engine::Sprite* earlier = versusTiles[i]) (earlier->getName() == "pk1" ? pk1Cells : pk2Cells) -= 1;
      const bool computer = o.a == 2;
      engine::Sprite* owner = engine::Sprite::create(computer ? "box/bgfen.png" : "box/bgdi.png");
      if (owner != nullptr) {
        // The name is what a later owner object reads to know which of the two counts to lower, so
        // names and counters must change together.
        owner->setName(computer ? "pk1" : "pk2");
        if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create("lizi/pk_bgxinxin.plist")) {
          sparkle->setPosition(39.0f, 39.0f);
          owner->addChild(sparkle);
        }
      }
      // The earlier owner's name has to be read before this call, which takes that sprite off the
      // layer.
      placeInSlot(versusTiles, owner, column, row, board::layer::kFeature);
      (computer ? pk1Cells : pk2Cells) += 1;
      break;
    }
    case K::Tutorial:
      tutorialCells[i][static_cast<std::size_t>(o.a)] = o.b;
      break;
    case K::TeleportOut:
      teleportOut[i] = o.a;
      // Indexed by the teleport's number, so the exit cell is found without a search. If two exits
      // carry the same number, the later object wins here.
      teleportExits[static_cast<std::size_t>(o.a)] = CellPair(static_cast<float>(column), static_cast<float>(row));
      break;
    case K::TeleportIn:
      teleportIn[i] = o.a;
      break;
    case K::BigObstacle:
      bigObstacleId[i] = o.a;
      break;
    case K::SugarBackground:
      sugarBackground[i] = true;
      break;
    case K::Dye:
      dyeColour[i] = o.a;
      break;
    case K::BubbleFloor: {
      bubbleFloor[i] = 1;
      const std::string name = board::bubbleFloorName(column, row);
      // The name is built from the cell, so a repeated object finds the look already there and
      // adds no second one. The cell stays flagged even if the skeleton cannot be had.
      if (tileLayer->getChildByName(name) == nullptr) {
        if (engine::SkeletonAnimation* floorLook = board::cachedSkeleton("paopaodiban")) {
          floorLook->setName(name);
          floorLook->setPosition(getPoint(column, row));
          tileLayer->addChild(floorLook, board::layer::kBubbleFloor);
        }
      }
      break;
    }
    case K::SpawnTable:
      spawnTable[i] = o.a;
      break;
    case K::DoubleTile:
      // A second "double_bg" on the cell would stack a second marker over the first.
      if (doubleTile[i] == 1) break;
      doubleTile[i] = 1;
      initDoubleBg(column, row);
      break;
  }
}

// Applies the objects in file order, then the big blockers, then the fill. The fill comes last
// because it skips cells that hold a tile or blocker. A map without an "obj" group still gets both
// final steps.
void GameKernel::initMap() {
  const engine::TileObjectGroup* group = levelMapData ? levelMapData->objectGroup("obj") : nullptr;
  if (group != nullptr) {
    for (const engine::TileObject& object : group->objects) {
      int column = -1;
      int row = -1;
      if (!board::objectCell(object.x, object.y, column, row) || column < 0 || row < 0 || column >= cols ||
          row >= rows) {
        engine::log("GameKernel: level %d object \"%s\" at (%g, %g) lies outside the %d x %d board", level,
                    object.name.c_str(), static_cast<double>(object.x), static_cast<double>(object.y), cols, rows);
        continue;
      }
      applyMapObject(board::readMapObjectName(object.name), column, row);
    }
  }
  initBigObs();
  startFill();
}

// Fills the free cells with drawn tiles. A cell is free when its kind is not negative, its mark is
// not 0 and it holds neither tile nor blocker; the mask must be read before the 0 marks are reset.
void GameKernel::startFill() {
  board::Board grid = snapshot();
  board::CellMask fillable{};
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      const std::size_t i = cellAt(c, r);
      fillable[i] = cellKind[i] >= 0 && clearMark[i] != 0 && obstacles[i] == nullptr && pieces[i] == nullptr;
      // Cells named "0" stay empty; their mark returns to "untouched".
      if (cellKind[i] >= 0 && clearMark[i] == 0) clearMark[i] = 1;
    }
  }
  // The rules only decide the placements, from the snapshot, the mask, the weights and the random
  // source passed in; the nodes are made in the loop below.
  const std::vector<board::FillPlacement> placed =
      board::startFill(grid, fillable, spawnWeights(), [] { return std::rand(); });
  for (const board::FillPlacement& p : placed) {
    BaseBox* tile = BaseBox::create(p.draw.type, p.column, p.row);
    if (tile == nullptr) continue;
    tile->level = p.draw.level;
    // The level is stored for every drawn type, but only types from 10 up have their look
    // refreshed for it.
    if (p.draw.type >= 10) tile->setLevel();
    placeTile(tile, p.column, p.row);
  }
}

// Replaces the board with the given value and runs no fill, so cells without a tile stay empty. A
// board outside the size limits is refused before anything changes.
void GameKernel::setBoard(const board::Board& b) {
  if (!ENGINE_ASSERT(b.cols >= 1 && b.rows >= 1 && b.cols <= board::kMaxCols && b.rows <= board::kMaxRows)) return;
  // Runs over the whole storage, not just the old cols by rows, so no node of a larger earlier
  // board stays on the layer.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i] != nullptr) pieces[i]->removeFromParent();
    if (floors[i] != nullptr) floors[i]->removeFromParent();
    if (cages[i] != nullptr) cages[i]->removeFromParent();
    if (bubbles[i] != nullptr) bubbles[i]->removeFromParent();
    // A big blocker's four cells share one node.
    if (obstacles[i] != nullptr && obstacles[i]->getParent() != nullptr) obstacles[i]->removeFromParent();
    pieces[i] = nullptr;
    floors[i] = nullptr;
    cages[i] = nullptr;
    bubbles[i] = nullptr;
    obstacles[i] = nullptr;
  }
  cols = b.cols;
  rows = b.rows;
  for (std::size_t n = 0; n < teleportExits.size(); ++n) {
    const board::CellRef out = b.teleportExits[n];
    teleportExits[n] = CellPair(static_cast<float>(out.column), static_cast<float>(out.row));
  }
  // Covers the largest possible board: cells beyond the new one take the values of a default Cell,
  // so nothing from an earlier, larger board lingers in the grids.
  for (int c = 0; c < board::kMaxCols; ++c) {
    for (int r = 0; r < board::kMaxRows; ++r) {
      const std::size_t i = cellAt(c, r);
      const board::Cell outside;
      const board::Cell& v = b.inside(c, r) ? b.at(c, r) : outside;
      cellKind[i] = v.kind;
      // Reset before the tile is placed, because placeTile then writes its own clearMark for the
      // cell.
      clearMark[i] = board::mark::kNone;
      hitMark[i] = board::mark::kNone;
      tipMark[i] = 0;
      teleportIn[i] = v.teleportIn;
      teleportOut[i] = v.teleportOut;
      spawnTable[i] = v.spawnTable;
      conveyorStep[i] = v.conveyorStep;
      taskGroup[i] = v.taskGroup;
      bigObstacleId[i] = v.bigObstacleId;
      dyeColour[i] = v.dyeColour;
      doubleTile[i] = v.doubleTile ? 1 : 0;
      sugarBackground[i] = v.sugarBackground;
      bubbleFloor[i] = v.bubbleFloor ? 1 : -1;
      if (!b.inside(c, r)) continue;
      if (v.hasTile) placeTile(tileFrom(v.tile, c, r), c, r);
      if (v.hasBlocker) {
        placeInSlot(obstacles, Obstacle::create(v.blocker.kind, v.blocker.level, v.blocker.category), c, r,
                    board::layer::kBlocker);
      }
      if (v.hasFloor) placeInSlot(floors, Floor::create(v.floor.kind, v.floor.level), c, r, board::layer::kFloor);
      if (v.hasCage) placeInSlot(cages, Cage::create(v.cage.kind, v.cage.level), c, r, board::layer::kCage);
      if (v.hasBubble) placeInSlot(bubbles, PaoPao::create(v.bubble.kind, v.bubble.level), c, r, board::layer::kBubble);
    }
  }
}

// Builds a tile node from a board value, or returns null if none could be created. Sugar, special
// and armed state are put on afterwards, in that order.
BaseBox* GameKernel::tileFrom(const board::Tile& t, int column, int row) {
  board::Tile base = t;
  // A ball is created as a plain type 1 tile. Only the copy is changed; the special is still read
  // from `t` below.
  if (base.type == board::kBallType) base.type = 1;
  BaseBox* tile = createSpawned(base, column, row);
  if (tile == nullptr) return nullptr;
  if (t.sugared) tile->setSugar(true);
  if (t.special != board::special::kNone) tile->setSpecial(t.special);
  if (t.armed) tile->willBomb();
  return tile;
}
