// The booster purchase popup's test world: a live level scene of the sample levels (so the coin shop has a scene
// to open on) with its controller taking input, the recording SDK class in a real JVM answering videos and
// purchases, the wallet set by the test, taps through the real touch dispatch and the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "AppWorld.h"
#include "JavaVm.h"
#include "PopupTestWorld.h"
#include "StoreWrites.h"
#include "app/PropSystem.h"
#include "board/DebugBoard.h"
#include "board/GameKernel.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/files.h"
#include "engine/kvstore.h"
#include "engine/scene.h"
#include "engine/sprite_frames.h"
#include "popups/level/LevelPopups.h"
#include "popups/level/PropLayer.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"

class PurchaseWorld : public AppWorld {
 protected:
  static constexpr double kFrame = 1.0 / 48;
  // A sample level without a lesson at its start, where in-level booster 0 is unlocked.
  static constexpr int kLevel = 8;
  // Long enough for either form's opening range (45 or 50 frames at 60 a second).
  static constexpr double kOpening = 1.0;
  // The level's booster bar has come in (it waits 4.5 s, then moves for 0.4 s).
  static constexpr double kBarIn = 4.9;

  void SetUp() override {
    AppWorld::SetUp();
    ASSERT_NE(testjvm::env(), nullptr);
    // The generated level table and maps, the animations and the sheets whose frames the popup shows.
    popuptest::useAssets({popuptest::folderOf("TOLVANE_GENERATED_ASSETS")});
    setVideoReady(false);
    store().setInt("maxlevel", 20);
    // In-level booster 0 unlocked and empty, the others locked.
    store().setBool("grade_tool_0", true);
    store().setInt("tool_0", 0);
    LevelScene::rewarding = false;
  }
  void TearDown() override {
    setVideoReady(false);
    LevelScene::rewarding = false;
    AppWorld::TearDown();
  }

  static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
  static PropSystem* wallet() { return PropSystem::getInstance(); }
  static void setCoins(int coins) {
    wallet()->coin = coins;
    wallet()->SaveData();
  }
  static void setVideoReady(bool ready) { testjvm::callVoid("setVideoReady", "(Z)V", ready ? JNI_TRUE : JNI_FALSE); }

  // Opens the level scene and plays until its controller takes input; the controller, or null.
  GameKernel* openLevel() {
    kernel_ = nullptr;
    LevelScene::curLevel = kLevel;
    engine::Scene* scene = GameScene::createScene();
    if (scene == nullptr) return nullptr;
    engine::Director::instance().replaceScene(scene);
    engine::Director::instance().step(0);
    GameScene* layer = GameScene::vorpleScene;
    if (layer == nullptr) return nullptr;
    for (engine::Node* child : layer->getChildren()) {
      if (auto* kernel = dynamic_cast<GameKernel*>(child)) kernel_ = kernel;
    }
    for (double t = 0; kernel_ != nullptr && !kernel_->inputEnabled && t < 20; t += kFrame) play(kFrame);
    if (kernel_ == nullptr || !kernel_->inputEnabled) return nullptr;
    play(1.2);  // the curtain's uncovering ends, and with it LevelScene::rewarding
    testjvm::takeCalls();
    return kernel_;
  }

  // The in-level form for `tool`, opened by the controller as the level's empty booster button does, after its
  // opening range; null when it did not open.
  PropLayer* openInLevel(int tool) {
    if (openLevel() == nullptr) return nullptr;
    levelpopups::openBoosterPurchase(kernel_, tool);
    return opened();
  }
  // The in-level form for `tool` as a player opens it: the booster unlocked and empty, a finger's tap on its
  // button in the level's booster bar once the bar has come in; after its opening range, or null.
  PropLayer* openInLevelByTap(int tool) {
    store().setBool("grade_tool_" + std::to_string(tool), true);
    store().setInt("tool_" + std::to_string(tool), 0);
    PropSystem::purgeInstance();
    if (openLevel() == nullptr) return nullptr;
    play(kBarIn);
    engine::ui::Button* slot = kernel_->boosterBar.toolButtons[static_cast<std::size_t>(tool)];
    if (slot == nullptr || !slot->isTouchEnabled()) return nullptr;
    if (!tap(slot)) return nullptr;
    return opened();
  }
  // The pre-level form for `slot` on the level scene (z 500, tag 10002), as a pre-level slot adds it.
  PropLayer* openPreLevel(int slot, std::function<void(int)> purchased) {
    if (openLevel() == nullptr) return nullptr;
    PropLayer* popup = PropLayer::create();
    if (popup == nullptr) return nullptr;
    popup->setTools(slot, std::move(purchased));
    GameScene::vorpleScene->addChild(popup, PopupZ::kPopup, PopupTag::kBoosterPurchase);
    play(kOpening);
    return popup;
  }
  // The in-level popup on the controller after its opening, or null.
  PropLayer* opened() {
    PropLayer* popup = kernel_ != nullptr ? kernel_->getChildByName<PropLayer>(PropLayer::kName) : nullptr;
    if (popup != nullptr) play(kOpening);
    return popup;
  }

  GameKernel* kernel() const { return kernel_; }
  // The level scene has gone: the controller with it.
  void forgetKernel() { kernel_ = nullptr; }
  // The purchase popup on the controller or the level scene now, or null.
  PropLayer* popupNow() const {
    if (kernel_ != nullptr) {
      if (auto* popup = kernel_->getChildByName<PropLayer>(PropLayer::kName)) return popup;
    }
    return GameScene::vorpleScene != nullptr ? GameScene::vorpleScene->getChildByName<PropLayer>(PropLayer::kName)
                                             : nullptr;
  }

  // A tap of finger 0 at the centre of `node` (down, a frame, up, a frame); false for a null node.
  static bool tap(const engine::Node* node) {
    if (node == nullptr) return false;
    const engine::Size size = node->getContentSize();
    const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::EventDispatcher& events = engine::Director::instance().eventDispatcher();
    events.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, at);
    play(kFrame);
    events.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, at);
    play(kFrame);
    return true;
  }
  // A button of the popup's panel ("Button_1", "Button_2", "Button_3"), or null.
  static engine::Node* button(const PropLayer* popup, const char* name) {
    return popup != nullptr && popup->panel != nullptr ? popup->panel->getChildByName(name) : nullptr;
  }

  // The Java side answers the latest video / purchase; a frame delivers the answer on the main thread.
  static void answerVideo(int result) {
    testjvm::answerVideo(result);
    play(kFrame);
  }
  static void answerBuy(int result, int product) {
    testjvm::answerBuy(result, product);
    play(kFrame);
  }

  // How often the SDK class recorded `call` (a whole line) in `calls`.
  static int times(const std::string& calls, const std::string& call) { return testjvm::times(calls, call); }

  // The wallet as a restarted process reads it from the store.
  struct Wallet {
    int coins, tool0, tool1, tool2, outTool1, outTool2, outTool3;
    bool operator==(const Wallet& o) const {
      return coins == o.coins && tool0 == o.tool0 && tool1 == o.tool1 && tool2 == o.tool2 &&
             outTool1 == o.outTool1 && outTool2 == o.outTool2 && outTool3 == o.outTool3;
    }
  };
  static Wallet walletNow() {
    const PropSystem* w = wallet();
    return Wallet{w->coin, w->tool0, w->tool1, w->tool2, w->outTool1, w->outTool2, w->outTool3};
  }
  // The wallet in memory, then the same wallet read again from the store after a restart: both should agree.
  Wallet walletAfterRestart() {
    engine::KeyValueStore::instance().reopen();
    PropSystem::purgeInstance();
    return walletNow();
  }

 private:
  GameKernel* kernel_ = nullptr;
};
