// The world of the shop's and the rewards' popup tests: the running game world with the save folder searched first
// (a test may put its own "renwu.xml" or layout there), then the generated levels and the sample assets; a bare
// map layer made the live map with the top bar's coin bar (its coin icon "dia_sp") at z 100 and the offer button
// "super_btn", or a bare level scene made the live one; real taps on the virtual clock; the recording SDK class of
// a real JVM, which answers videos and purchases when told; and a kill that ends the game at once.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "AppWorld.h"
#include "JavaVm.h"
#include "PopupTestWorld.h"
#include "app/PropSystem.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/kvstore.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/TopBar.h"

namespace economytest {

class EconomyWorld : public AppWorld {
 protected:
  static constexpr double kFrame = 1.0 / 48;

  void SetUp() override {
    AppWorld::SetUp();
    ASSERT_NE(testjvm::env(), nullptr);
    useEconomyAssets();
    setVideoReady(false);
    store().setInt("maxlevel", 20);
    LevelScene::rewarding = false;
    LevelScene::propshow = false;
    LevelScene::gameLose = false;
    testjvm::takeCalls();
  }
  void TearDown() override {
    setVideoReady(false);
    LevelScene::rewarding = false;
    LevelScene::myLevelScene = nullptr;
    GameScene::vorpleScene = nullptr;
    AppWorld::TearDown();
  }

  static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
  static PropSystem& wallet() { return *PropSystem::getInstance(); }

  // The search path (the save folder, the generated levels, the sample assets) with the manifest's armatures and
  // skeletons registered and the sheets of the popups loaded.
  void useEconomyAssets() const {
    popuptest::useAssets({save.path(), popuptest::folderOf("TOLVANE_GENERATED_ASSETS")});
  }

  // A bare map layer in a new running scene, made the live map (and the level scene pointer cleared), with the
  // coin bar "coinBar" (holding "dia_sp") at z 100 and the offer button "super_btn".
  LevelScene* showMap() {
    engine::Scene* scene = showNewScene();
    auto* layer = new LevelScene();
    layer->engine::Layer::init();
    layer->autorelease();
    scene->addChild(layer);
    LevelScene::myLevelScene = layer;
    GameScene::vorpleScene = nullptr;
    map = layer;

    engine::ui::Button* bar = engine::ui::Button::create("level/top_tiao.png");
    if (bar == nullptr) bar = engine::ui::Button::create();
    bar->setName("coinBar");
    bar->setPosition(engine::Vec2(600, 1240));
    engine::Sprite* icon = engine::Sprite::create("level/jinbi.png");
    if (icon == nullptr) icon = engine::Sprite::create();
    icon->setName("dia_sp");
    icon->setPosition(engine::Vec2(20, 20));
    bar->addChild(icon);
    bar->setTouchEnabled(true);
    layer->addChild(bar, topbar::kBarZ);
    layer->coinBar = bar;

    engine::ui::Button* offer = engine::ui::Button::create("level/btn_super.png");
    if (offer == nullptr) offer = engine::ui::Button::create();
    offer->setName("super_btn");
    layer->addChild(offer, 2);
    layer->offerButton = offer;
    return layer;
  }

  // A bare level scene layer in a new running scene, made the live level scene (and the map pointer cleared).
  GameScene* showLevelScene() {
    engine::Scene* scene = showNewScene();
    auto* layer = new GameScene();
    layer->engine::Layer::init();
    layer->autorelease();
    scene->addChild(layer);
    GameScene::vorpleScene = layer;
    LevelScene::myLevelScene = nullptr;
    map = nullptr;
    return layer;
  }

  // A finger's tap on the centre of `node`: down, a frame, up, a frame. False for a null node.
  static bool tap(const engine::Node* node) {
    if (node == nullptr) return false;
    const engine::Vec2 at = popuptest::centreOf(node);
    engine::EventDispatcher& events = engine::Director::instance().eventDispatcher();
    events.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, at);
    play(kFrame);
    events.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, at);
    play(kFrame);
    return true;
  }

  // The Java side: whether a video is ready, and its answer to the latest video or purchase (a frame delivers the
  // answer on the main thread).
  static void setVideoReady(bool ready) { testjvm::callVoid("setVideoReady", "(Z)V", ready ? JNI_TRUE : JNI_FALSE); }
  static void answerVideo(int result) {
    testjvm::answerVideo(result);
    play(kFrame);
  }
  static void answerBuy(int result, int product) {
    testjvm::answerBuy(result, product);
    play(kFrame);
  }

  // How often the SDK class recorded `call` (a whole line) in `calls` (testjvm::takeCalls).
  static int times(const std::string& calls, const std::string& call) { return testjvm::times(calls, call); }

  // Ends the game at once, as a kill would: the scene goes with every pending step, and the store and the
  // singletons are read anew from the save folder.
  void kill() {
    map = nullptr;
    LevelScene::myLevelScene = nullptr;
    GameScene::vorpleScene = nullptr;
    showNewScene();
    play(kFrame);
    LevelScene::rewarding = false;
    save.restart();
  }

  LevelScene* map = nullptr;  // the live map of showMap, or null
};

}  // namespace economytest
