// The level controller's life: construction with every field's default, the set-up in its fixed order, and
// the operations of the set-up that later parts of the game fill in.
#include "board/GameKernel.h"

#include "engine/director.h"
#include "engine/log.h"
#include "engine/notification.h"
#include "scenes/LevelScene.h"

// One table for the whole program, not one per controller; it starts as all zeros, so spawnWeights
// gives only zero weights until something fills it.
int GameKernel::ProbType[board::kSpawnEntries] = {};

// Returns a copy, so a table already handed out does not follow later writes to ProbType.
board::SpawnTable GameKernel::spawnWeights() {
  board::SpawnTable table{};
  for (int i = 0; i < board::kSpawnEntries; ++i) table[static_cast<std::size_t>(i)] = ProbType[i];
  return table;
}

GameKernel::GameKernel() {
  // 1 is the unmarked clear code: the board effects skip a cell with any other value, so a zero
  // fill would make them pass over it.
  clearMark.fill(1);
  hitMark.fill(1);
  bubbleFloor.fill(-1);
  teleportExits.fill(CellPair(-1.0f, -1.0f));
  taskItemFlags.fill(true);
  LevelScene::cur_task_num = 0;
  link = engine::RefPtr<KernelLink>(KernelLink::create(this));
}

GameKernel::~GameKernel() {
  link->cut();
  // The observer's callback captures this raw pointer, so it must not outlive the controller. This
  // also runs when init failed before registering it.
  engine::NotificationCenter::instance().removeObserver(this, "VideoCallback");
}

GameKernel* GameKernel::create() { return build<GameKernel>("GameKernel: level", LevelScene::curLevel); }

void GameKernel::logNotBuilt(const char* what, int level) {
  engine::log("%s %d could not be set up; no controller", what, level);
}

bool GameKernel::init() {
  if (!Layer::init()) return false;
  visibleSize = engine::Director::instance().getVisibleSize();
  initClip();
  // A failure here ends the set-up before the map, the touch listener, the schedules and the
  // observer exist.
  if (!initData()) return false;
  initMap();
  setClip();
  initUi();
  initListen();
  initMoveBoard();
  initOrange();
  initTool();
  initPause();
  initTpHole();
  obstacleUi();
  initSugarBg();
  addTouchListen();
  schedule([this](float dt) { updateScore(dt); }, "updateScore");
  schedule([this](float dt) { updatedog(dt); }, "updatedog", 2.0f);
  engine::NotificationCenter::instance().addObserver(this, "VideoCallback",
                                                     [this](engine::Ref* object) { videoResult(object); });
  return true;
}
