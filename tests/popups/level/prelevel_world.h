// The pre-level popup tests' world: the running game world of AppWorld with the sheets, armature and skeleton the
// loading scene would have loaded, the map or a level scene made the running one, the popup opened on it as its
// openers open it, and taps and drags of finger 0 through the real touch dispatch.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "AppWorld.h"
#include "PopupTestWorld.h"
#include "app/LifeSystem.h"
#include "app/PropSystem.h"
#include "app/SpinAnimation.h"
#include "app/TimeRecorder.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/kvstore.h"
#include "engine/manifest.h"
#include "engine/scene.h"
#include "engine/sprite_frames.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"
#include "popups/level/PlayLayer.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"

class PreLevelWorld : public AppWorld {
 protected:
  void SetUp() override {
    AppWorld::SetUp();
    // The save folder first (a test's own level table), then the generated level table and maps.
    popuptest::useAssets({save.path(), popuptest::folderOf("TOLVANE_GENERATED_ASSETS")});
    engine::ArmatureDataManager::instance().addArmatureFileInfo("ani/jiangpingzhanshi02/jiangpingzhanshi02.ExportJson");
    engine::SkeletonInfo info;
    if (engine::AssetManifest::instance().skeleton("jiangpai", info)) {
      SpinAnimation::getInstance()->addSkeletonData("jiangpai", info.atlas, info.skeleton);
    }
    // The map opens none of its first-show popups by itself (the daily reward is taken today).
    store().setBool("vision-2.9.6", false);
    store().setBool("task_frist_tip", true);
    TimeRecorder::recordCurrentDate("Daily_Reward_Last_Date");
  }

  static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
  static engine::Scene* running() { return engine::Director::instance().getRunningScene(); }

  // The map made the running scene, its curtain open; null when it cannot be made.
  static LevelScene* showMap() {
    engine::Director::instance().replaceScene(LevelScene::createScene());
    play(1.1);
    return LevelScene::myLevelScene;
  }
  // A level scene of LevelScene::curLevel made the running scene, its curtain open.
  static GameScene* showLevel() {
    engine::Director::instance().replaceScene(GameScene::createScene());
    play(1.1);
    return GameScene::vorpleScene;
  }
  // The popup of LevelScene::curLevel opened on `parent` as its openers open it, after its first frame.
  static PlayLayer* open(engine::Node* parent) {
    auto* popup = static_cast<PlayLayer*>(levelpopups::openPreLevel(parent));
    play(1.0 / 48);
    return popup;
  }
  // The popup on the map for level `level` with "maxlevel" `maxLevel`, its opening range played (its buttons
  // stand still from then on).
  static PlayLayer* openOnMap(int level, int maxLevel) {
    store().setInt("maxlevel", maxLevel);
    if (showMap() == nullptr) return nullptr;
    LevelScene::curLevel = level;
    PlayLayer* popup = open(LevelScene::myLevelScene);
    play(1.0);
    return popup;
  }
  // Unlocks the boosters of the slots given, with their counts.
  static void ownBoosters(int first, int second, int third) {
    const int counts[] = {first, second, third};
    for (int slot = 0; slot < 3; ++slot) {
      store().setBool("out_tool_grade_" + std::to_string(slot + 1), true);
      store().setInt("out_tool_" + std::to_string(slot + 1), counts[slot]);
    }
    PropSystem::purgeInstance();
  }

  static engine::Vec2 centreOf(const engine::Node* node) { return popuptest::centreOf(node); }
  // A touch of finger 0 that begins at `from` and ends at `to`, then a frame.
  static void touch(const engine::Vec2& from, const engine::Vec2& to) {
    popuptest::touch(from, to);
    play(1.0 / 48);
  }
  // A tap on the centre of `node`, then a frame.
  static void tap(const engine::Node* node) {
    popuptest::tapAt(centreOf(node));
    play(1.0 / 48);
  }

  // True when the running scene is a level scene (the curtain has changed it).
  static bool levelRuns() {
    return GameScene::vorpleScene != nullptr && running() == GameScene::vorpleScene->getParent();
  }
  // The curtains standing on the running scene.
  static int curtains() {
    int n = 0;
    for (engine::Node* child : running()->getChildren()) n += child->getName() == "jump_scene" ? 1 : 0;
    return n;
  }
};
