// The game world's reset; see GameWorld.h.
#include "scenes/GameWorld.h"

#include <algorithm>

#include "app/AudioUtils.h"
#include "app/DataManager.h"
#include "app/LifeSystem.h"
#include "app/ParticalPool.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "app/SpinAnimation.h"
#include "board/GameKernel.h"
#include "board/TargetUtils.h"
#include "carnival/Carnival.h"
#include "popups/level/LevelPopups.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/StartScene.h"

namespace gameworld {

// Puts the process-wide state back by plain assignment first, then drops the singletons and
// caches. It touches no scene node, so a scene still running stays in the tree.
void reset(int level) {
  // Lasts only if a level scene is built next: LevelScene::init overwrites curLevel from the
  // stored "maxlevel".
  LevelScene::curLevel = level;
  for (bool& boot : LevelScene::g_bringBoots) boot = false;
  LevelScene::freeBoots = 0;
  LevelScene::playNext = false;
  LevelScene::unlockNew = false;
  LevelScene::gameLose = false;
  LevelScene::rewarding = false;
  LevelScene::propshow = false;
  LevelScene::g_gameRate = false;
  // LevelScene::init adds one, so the next map visit counts as 1.
  LevelScene::managelayer = 0;
  LevelScene::cur_task_num = 0;
  LevelScene::myLevelScene = nullptr;
  // Zero makes GameScene::initUi build a GameKernel, not a CarnivalGame.
  GameScene::g_sceneType = 0;
  // Not owned, so clearing the pointer frees nothing.
  GameScene::vorpleScene = nullptr;
  StartScene::mystartScene = nullptr;
  Carnival::g_curLevel = 1;
  Carnival::m_isPlay = false;
  Carnival::m_playNext = false;
  Carnival::m_isfree = false;
  AudioUtils::isBuzy = false;
  std::fill(std::begin(GameKernel::ProbType), std::end(GameKernel::ProbType), 0);
  // GameScene::updataCoin calls getInstance on each tick and so keeps no pointer across this.
  PropSystem::purgeInstance();
  DataManager::purgeInstance();
  LifeSystem::purgeInstance();
  SDKUtil::purgeInstance();
  SpinAnimation::destroy();
  ParticalPool::getInstance()->destroy();
  TargetUtils::destroy();
  levelpopups::forget();
}

}  // namespace gameworld
