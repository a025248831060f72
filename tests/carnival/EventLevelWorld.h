// The world of the event level controller's tests: the carnival world in the event mode (GameScene::g_sceneType
// 1), event levels built on a bare level scene or in a whole level scene, event maps written into the save folder
// (searched first), and a player who takes the game's hint on every move until the level is decided.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "BoardWorld.h"
#include "CarnivalWorld.h"
#include "board/CarnivalGame.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "scenes/GameScene.h"

namespace carnivaltest {

class EventLevelWorld : public CarnivalWorld {
 protected:
  // Seconds of game time a level may take to let the board take a finger, and to hand its outcome on.
  static constexpr double kWaitLimit = 120;

  void SetUp() override {
    CarnivalWorld::SetUp();
    GameScene::g_sceneType = GameScene::kEventLevel;
    engine::AudioEngine::clearCalls();
  }
  void TearDown() override {
    GameScene::g_sceneType = 0;
    engine::clock::clearFixedSeed();
    CarnivalWorld::TearDown();
  }

  // Event level `level` built on a bare level scene at z 2, as the level scene adds it, its start not played; null
  // when it cannot be built.
  CarnivalGame* build(int level) {
    Carnival::g_curLevel = level;
    GameScene* scene = showLevelScene();
    CarnivalGame* game = CarnivalGame::create();
    if (game != nullptr) scene->addChild(game, 2);
    return game;
  }

  // A whole level scene (GameScene::createScene) for event level `level` made the running scene, after one frame;
  // its controller, or null.
  static GameKernel* openLevelScene(int level) {
    Carnival::g_curLevel = level;
    engine::Director::instance().replaceScene(GameScene::createScene());
    play(kFrame);
    return controller();
  }

  // The level controller on the live level scene, or null.
  static GameKernel* controller() {
    if (GameScene::vorpleScene == nullptr) return nullptr;
    for (engine::Node* child : GameScene::vorpleScene->getChildren()) {
      if (auto* kernel = dynamic_cast<GameKernel*>(child)) return kernel;
    }
    return nullptr;
  }

  // Writes an event map of cols x rows cells with `properties` as "jiannianhua/map/<name>" into the save folder.
  void writeEventMap(const std::string& name, int cols, int rows,
                     const std::map<std::string, std::string>& properties) const {
    std::filesystem::create_directories(save.path() + "jiannianhua/map");
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.2\" width=\"" +
                       std::to_string(cols + 2) + "\" height=\"" + std::to_string(rows + 2) +
                       "\" tilewidth=\"78\" tileheight=\"78\">\n <properties>\n";
    for (const auto& [key, value] : properties) {
      text += "  <property name=\"" + key + "\" value=\"" + value + "\"/>\n";
    }
    text += " </properties>\n <objectgroup name=\"obj\"/>\n</map>\n";
    save.write("jiannianhua/map/" + name, text);
  }

  // A usable record: `move` moves, ten pieces of colour 1, four colours.
  static std::map<std::string, std::string> usableRecord(int move = 20) {
    return {{"move", std::to_string(move)},
            {"condition", "11:10"},
            {"star", "100:200:300"},
            {"show", "20:20:20:20:0:0:0:0:0:0"}};
  }

  // How the level ended for a player who plays the game's hint on every move, as the host's autoplay does.
  enum class Played { Won, Lost, Stuck };
  static Played playOut(GameKernel* k) {
    if (k == nullptr) return Played::Stuck;
    for (int move = 0; move < 500; ++move) {
      const bool ready = boardtest::BoardWorld::playUntil(
          [k] { return (k->inputEnabled && k->levelStart.startDone) || k->outcome != GameKernel::Outcome::None; },
          kWaitLimit);
      if (!ready) return Played::Stuck;
      if (k->outcome != GameKernel::Outcome::None) {
        if (!boardtest::BoardWorld::playUntil([k] { return k->outcomeHandedOn; }, kWaitLimit)) return Played::Stuck;
        return k->outcome == GameKernel::Outcome::Won ? Played::Won : Played::Lost;
      }
      if (!boardtest::BoardWorld::playHintSwap(*k)) return Played::Stuck;
      play(kFrame);
    }
    return Played::Stuck;
  }
};

}  // namespace carnivaltest
