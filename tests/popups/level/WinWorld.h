// The win popup tests' world: the board world on the sample assets (armatures registered, the win sheet loaded), a
// level scene made the running one (no level table, so no controller under it), the recording SDK class in a real
// JVM, and taps through the real touch dispatch on the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BoardWorld.h"
#include "JavaVm.h"
#include "PopupTestWorld.h"
#include "app/PropSystem.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/scene.h"
#include "engine/sprite_frames.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"
#include "popups/level/WinLayer.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"

namespace wintest {

class WinWorld : public ::testing::Test, public boardtest::BoardWorld {
 protected:
  void SetUp() override {
    ASSERT_NE(testjvm::env(), nullptr);
    const char* assets = std::getenv("TOLVANE_ASSETS");
    ASSERT_TRUE(start(assets != nullptr ? assets : ""));
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("plist/win.plist");
    engine::Director::instance().replaceScene(GameScene::createScene());
    play(1.1);  // the curtain's uncovering
    ASSERT_NE(GameScene::vorpleScene, nullptr);
    store().setBool("task_frist_tip", true);
    store().setBool("first-show-daily", false);
    engine::AudioEngine::clearCalls();
    testjvm::takeCalls();
    clearLog();
  }
  void TearDown() override { finish(); }

  static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
  static int coins() { return PropSystem::getInstance()->coin; }
  // The store and the wallet read again from disk, as after a restart.
  static void reopen() {
    store().reopen();
    PropSystem::purgeInstance();
  }
  static void videoReady(bool ready) { testjvm::callVoid("setVideoReady", "(Z)V", static_cast<jboolean>(ready)); }

  // The win popup of `level` with `stars`, opened on the level scene as the level opens it, "maxlevel" and the best
  // stars as given beforehand.
  WinLayer* openWin(int level, int stars, int maxLevel) {
    store().setInt("maxlevel", maxLevel);
    LevelScene::curLevel = level;
    levelpopups::openWin(GameScene::vorpleScene, stars, 1000 * stars);
    return win();
  }
  // The topmost win popup on the level scene, or null.
  static WinLayer* win() {
    WinLayer* found = nullptr;
    if (GameScene::vorpleScene == nullptr) return nullptr;
    for (engine::Node* child : GameScene::vorpleScene->getChildren()) {
      if (auto* popup = dynamic_cast<WinLayer*>(child)) found = popup;
    }
    return found;
  }
  static int winPopups() {
    int n = 0;
    if (GameScene::vorpleScene == nullptr) return 0;
    for (engine::Node* child : GameScene::vorpleScene->getChildren()) n += dynamic_cast<WinLayer*>(child) != nullptr;
    return n;
  }

  // A tap of finger 0 at a world point, or at the centre of `node`: down, a frame, up, a frame.
  static void touch(const engine::Vec2& at) { popuptest::tapAt(at, popuptest::TapFrames::AfterEach); }
  static void tap(const engine::Node* node) { popuptest::tapCentre(node, popuptest::TapFrames::AfterEach); }
  // A tap on the popup away from its buttons.
  static void tapAnywhere() { touch(engine::Vec2(60, 560)); }
};

}  // namespace wintest
