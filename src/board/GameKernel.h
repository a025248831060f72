// The level controller: one object per level played, a layer that holds the whole state of the level — its
// board of at most 9 x 11 cells with the tiles, blockers and cell layers on it, the counters and the turn
// state — and the nodes that show it. Nothing is passed in: the controller reads the level to play from the
// game-flow statics and the player's state from the store and the player services.
//
// One class, several files by concern: GameKernel.cpp (construction and the set-up order),
// GameKernel_Board.cpp (board node, tile layer, cell geometry, board text), GameKernel_Map.cpp (the level's
// record and map), GameKernel_Blockers.cpp (big blockers, joiners), GameKernel_Features.cpp (listeners and
// the pictures of cell features). Later concerns (touch, matching, the level screen) add their own files.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "board/BoardGrid.h"
#include "board/BoardModel.h"
#include "board/MapObjectName.h"
#include "board/SpawnWeights.h"
#include "board/TargetUtils.h"
#include "engine/clipping.h"
#include "engine/event.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/tilemap.h"

class BaseBox;
class Obstacle;
class Cage;
class Floor;
class PaoPao;
namespace engine {
class SkeletonAnimation;
}

class GameKernel : public engine::Layer {
 public:
  // A set-up controller (autoreleased), or null when the level cannot be built (logged): the scene then gets
  // no controller.
  static GameKernel* create();

  // Cells: column then row, the fixed grid's index.
  template <typename T>
  using Grid = std::array<T, board::kCellCount>;
  // A cell as a pair of floats (column, row), as the path and exit tables keep them.
  using CellPair = std::pair<float, float>;

  // The running level's spawn weights: colours 1..8, the sugar family, level x 100 + weight of levelled tiles.
  static int ProbType[board::kSpawnEntries];
  // ProbType as the draw's table type.
  static board::SpawnTable spawnWeights();

  // ---- Set-up (GameKernel.cpp) ------------------------------------------------------------------------------
  // The set-up in its fixed order; false when the layer cannot initialise or the level's data is unusable
  // (the engine's initialisers are not virtual: create() calls this one).
  bool init();
  // The level's map and record (virtual: the event mode reads its own). False when unusable (logged).
  virtual bool initData();
  // The level screen (score bar, moves, targets); built by the level-screen code.
  virtual void initUi();
  // The win sequence's hand-off.
  virtual void showWin();

  // ---- Board node and geometry (GameKernel_Board.cpp) --------------------------------------------------------
  // Creates the board node (z 0 in the controller) and the tile layer (z 5 in the board node).
  void initClip();
  // Gives the tile layer its stencil and scales the board on screens narrower than 720 points.
  void setClip();
  // The centre of cell (column, row) in the board node's space, points.
  engine::Vec2 getPoint(int column, int row) const;
  // A point of the board node's space in the controller's space.
  engine::Vec2 getActualPoint(const engine::Vec2& p) const;
  // The board as text (see BoardText.h): one line a row, top row first.
  std::string boardText() const;
  // The board as a value: every cell's contents and marks; a tile's id is its cell index + 1.
  board::Board snapshot() const;
  // Copies the clear, hit and tip marks of `b` back into the grids.
  void applyMarks(const board::Board& b);
  // The shape of a tile node, by its class.
  static board::TileShape shapeOf(const BaseBox& tile);

  // ---- Level map (GameKernel_Map.cpp) -----------------------------------------------------------------------
  // Reads the map's objects into the grids, builds the big blockers and runs the start fill.
  void initMap();
  // The spawn easing on its own (the +5 moves continue asks for it).
  void reduceProbType();

  // ---- Blockers (GameKernel_Blockers.cpp) -------------------------------------------------------------------
  // One BigObstacle per distinct id, shared by the blocker slots of its cells and placed at their mean.
  void initBigObs();
  // Joiner pictures between neighbouring linked blockers; adds only the missing ones.
  void obstacleUi();

  // ---- Cell features (GameKernel_Features.cpp) --------------------------------------------------------------
  // The board's touch listener (handlers: onTouchesBegan/Moved/Ended).
  void initListen();
  // Conveyor backgrounds; sets movingBoard when any cell gets one.
  void initMoveBoard();
  // Task item pictures, one per task group.
  void initOrange();
  // Teleport arrows at the entrances' lower and the exits' upper edges.
  void initTpHole();
  // Sugar background and dye pictures, then the first sugar-background step.
  void initSugarBg();
  // The mascot's touch listener (none when the level screen made no mascot).
  void addTouchListen();
  // The double-tile marker of one cell.
  void initDoubleBg(int column, int row);

  // ---- Operations that later parts of the game fill in --------------------------------------------------------
  // Booster bar and pause button.
  void initTool();
  void initPause();
  // Score bar every frame, mascot every 2 s (seconds since the last call).
  void updateScore(float dt);
  void updatedog(float dt);
  // The rewarded-video answer ("VideoCallback").
  void videoResult(engine::Ref* object);
  // The board's touch handlers.
  bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
  void onTouchesMoved(engine::Touch* touch, engine::Event* event);
  void onTouchesEnded(engine::Touch* touch, engine::Event* event);
  // Sugars the plain tiles standing on sugar background cells.
  void doSugarBg();
  // Selects in-level booster `slot` as its button would; false (logged) when it cannot be used
  bool selectBooster(int slot);

  // ---- Grids (column first; see BoardGrid.h) ----------------------------------------------------------------
  Grid<BaseBox*> pieces{};            // the cell's tile, or null
  Grid<int> clearMark{};              // clear code of the pass: 1 none, 3 clear, 4..8 specials; 0 at load: empty
  Grid<int> cellKind{};               // 0 plain, -1 void, -2 spawner, -3 closed
  Grid<int> hitMark{};                // 3: the cell's blocker, bubble or levelled tile takes a hit
  Grid<Floor*> floors{};              // floor slot
  Grid<Obstacle*> obstacles{};        // blocker slot; a big blocker's four cells share one node
  Grid<Cage*> cages{};                // cage slot
  Grid<PaoPao*> bubbles{};            // bubble slot
  Grid<int> conveyorStep{};           // step of the conveyor path through the cell, 0 none
  Grid<int> taskGroup{};              // task item covering the cell (1..20), 0 none
  Grid<int> taskType{};               // picture number of that task item
  Grid<engine::Sprite*> versusTiles{};  // versus owner background
  Grid<std::array<int, board::kTutorialSteps>> tutorialCells{};  // per tutorial step: 2+ = usable
  Grid<int> tipMark{};                // 2: a cell of the hinted match
  Grid<int> teleportIn{};             // teleport entrance id, 0 none
  Grid<int> teleportOut{};            // teleport exit id, 0 none
  Grid<std::array<engine::Sprite*, 3>> joiners{};  // joiner pictures: 0 up, 1 right, 2 up-right
  Grid<int> bigObstacleId{};          // two-digit id of the covering big blocker, 0 none
  Grid<bool> sugarBackground{};       // sugar background cell
  Grid<int> dyeColour{};              // dye value, 0 none
  Grid<int> bubbleFloor{};            // 1 bubble floor, -1 none
  Grid<int> spawnTable{};             // fixed spawn kind: 0 mix, 203 nut, 1..100 a type, >100 levelled
  Grid<int> doubleTile{};             // 1: double-tile cell
  Grid<engine::Sprite*> doubleSprites{};  // the double-tile marker's turning picture

  // ---- Other tables -----------------------------------------------------------------------------------------
  std::array<CellPair, board::kTeleportSlots> teleportExits{};  // exit cell by id, (-1, -1) none
  std::array<std::array<CellPair, board::kConveyorSteps>, board::kConveyorPaths> conveyorPaths{};  // [A-1][B-1]
  std::array<int, board::kConveyorPaths> conveyorPathLength{};  // steps of path A at
  int conveyorPathCount = 0;
  std::array<bool, board::kTaskItems> taskItemFlags{};  // one per task item 1..20
  int taskItemCount = 0;
  std::array<CollectTarget, board::kMaxLevelTargets> levelTargets{};  // first targetCount are used

  // ---- Board geometry and nodes -----------------------------------------------------------------------------
  engine::Size visibleSize;
  engine::Node* levelMap = nullptr;           // the map's node in the board node (its size is the map's)
  std::unique_ptr<engine::TileMap> levelMapData;  // the map's objects and sizes, owned
  int rows = 0;
  int cols = 0;
  engine::Node* boardNode = nullptr;          // child of the controller
  engine::ClippingNode* tileLayer = nullptr;  // child of the board node
  float uiScale = 1.0f;

  // ---- Level settings copied at set-up ----------------------------------------------------------------------
  int level = 0;
  int levelMode = 0;
  bool versus = false;
  int movesLeft = 0;
  int goal = 0;
  int targetCount = 0;
  int aiLevel = 0;
  int sugarSpawnPercent = 0;
  int nutSpawnPercent = 0;
  bool hardLevel = false;
  bool hasSpreading = false;
  std::array<float, 3> starScores{};
  bool taskColourSpawns = false;
  std::array<int, 3> boosterCounts{};

  // ---- Turn state -------------------------------------------------------------------------------------------
  bool inputEnabled = false;
  bool tileHeld = false;
  engine::Vec2 touchStart;
  CellPair heldCell{};
  CellPair targetCell{};
  bool tutorialPending = false;
  int tutorialStep = 0;
  int selectedBooster = -1;
  float superRunTime = 0;
  bool moveBoardDue = false;
  bool spreadArmed = false;
  bool sugarBgDone = false;
  bool dyeDone = false;
  bool bubbleFloorDone = false;
  bool movingBoard = false;
  bool hasDye = false;
  bool clearSoundCooldown = false;
  bool lineSoundCooldown = false;
  bool bombSoundCooldown = false;
  int comboCount = 0;
  std::array<int, board::kMaxCols> spawnCount{};
  bool computerTurn = false;
  int pk1Cells = 0;
  int pk2Cells = 0;
  bool bonusMode = false;
  bool levelEnded = false;

  // ---- Score and screen state (the level screen fills these) ------------------------------------------------
  int score = 0;
  int stars = 0;
  engine::SkeletonAnimation* mascot = nullptr;  // made by the level screen; null until then
  bool mascotBusy = false;

  std::string typeName() const override { return "GameKernel"; }

 protected:
  GameKernel();
  ~GameKernel() override;

 private:
  // The one place a map object's reading is applied to its cell.
  void applyMapObject(const board::MapObject& object, int column, int row);
  // Stores a tile in the cell's slot and on the tile layer; a tile already there leaves the layer first.
  void placeTile(BaseBox* tile, int column, int row);
  // Puts a blocker or cell layer node into a slot on the tile layer at z; an earlier node there leaves first.
  template <typename T>
  void placeInSlot(Grid<T*>& grid, T* node, int column, int row, int z);
  // Copies the level's record into the settings, with the stored keys that adjust them.
  void copyRecord(const TargetUtils& record);
  // The start fill over the cells no object filled.
  void startFill();
  // Handles a touch on the mascot (the mascot's listener).
  bool onMascotTouch(engine::Touch* touch);
};

// Index of a cell of the fixed grid, for the controller's code.
inline std::size_t cellAt(int column, int row) { return static_cast<std::size_t>(board::cellIndex(column, row)); }
