// Two debugging entries the host program calls by name: the running board as text, and opening a level the
// way the level scene will, with the game-flow statics at their starting values. They hold no game rule.
#include "board/DebugBoard.h"

#include <string>

#include "app/SpinAnimation.h"
#include "board/GameKernel.h"
#include "carnival/Carnival.h"
#include "engine/director.h"
#include "engine/armature.h"
#include "engine/log.h"
#include "engine/manifest.h"
#include "engine/scene.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"

namespace {

// The level controller of the running scene (a direct child, as the level scene adds it), or null.
GameKernel* runningKernel() {
  engine::Scene* scene = engine::Director::instance().getRunningScene();
  if (scene == nullptr) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* kernel = dynamic_cast<GameKernel*>(child)) return kernel;
  }
  return nullptr;
}

void resetGameFlow(int level) {
  LevelScene::curLevel = level;
  for (bool& boot : LevelScene::g_bringBoots) boot = false;
  LevelScene::freeBoots = 0;
  LevelScene::playNext = false;
  LevelScene::unlockNew = false;
  LevelScene::gameLose = false;
  LevelScene::rewarding = false;
  LevelScene::propshow = false;
  LevelScene::g_gameRate = false;
  LevelScene::managelayer = 0;
  LevelScene::cur_task_num = 0;
  GameScene::g_sceneType = 0;
  Carnival::g_curLevel = 1;
  Carnival::m_isPlay = false;
  Carnival::m_playNext = false;
  Carnival::m_isfree = false;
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
  for (const char* name : {"yunzhongzi", "kala", "boliqiu", "banbanji", "pizza", "paopaodiban", "boom", "chuizi", "shaozi"}) {
    engine::SkeletonInfo info;
    if (skeletons->getSkeletonData(name) == nullptr && manifest.skeleton(name, info)) skeletons->addSkeletonData(name, info.atlas, info.skeleton);
  }
}

}  // namespace board

// The running board as text (one line a row, top row first), or a line saying there is none. The text stays
// valid until the next call.
extern "C" __attribute__((visibility("default"))) const char* tolvane_debug_board() {
  static std::string text;
  GameKernel* kernel = runningKernel();
  text = kernel != nullptr ? kernel->boardText() : std::string("no board\n");
  return text.c_str();
}

// Opens level `level` on a new scene as the level scene would; 1 when a controller was built, 0 otherwise
// (the scene is still shown, without a controller, and the log says why).
extern "C" __attribute__((visibility("default"))) int tolvane_debug_open_level(int level) {
  resetGameFlow(level);
  board::registerLevelAnimations();
  engine::Scene* scene = engine::Scene::create();
  if (scene == nullptr) return 0;
  GameKernel* kernel = GameKernel::create();
  if (kernel != nullptr) scene->addChild(kernel);
  engine::Director::instance().replaceScene(scene);
  return kernel != nullptr ? 1 : 0;
}
