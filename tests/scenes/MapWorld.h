// The map tests' world: the running game world of AppWorld with the save folder (for a level table written by the
// test) and the map's test pictures searched before the sample assets, store fixtures, the map scene made the
// running one, and taps at a node's centre.
#pragma once

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "AppWorld.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/files.h"
#include "engine/kvstore.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "popups/level/LevelPopups.h"
#include "scenes/LevelScene.h"
#include "scenes/LevelScroll.h"
#include "scenes/MapNode.h"

class MapWorld : public AppWorld {
 protected:
  void SetUp() override {
    AppWorld::SetUp();
    const char* assets = std::getenv("TOLVANE_ASSETS");
    engine::FileUtils::instance().setSearchPaths({save.path(), TOLVANE_MAP_TEST_ASSETS, assets != nullptr ? assets : ""});
    // Neither the version bonus nor the daily reward opens unless a test asks for it.
    store().setBool("vision-2.9.6", false);
    store().setBool("task_frist_tip", true);
  }

  static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

  // Writes "target.xml" into the save folder with `count` level records, the levels of `hard` marked hard.
  void writeTable(const std::set<int>& hard, int count = 1750) {
    std::ofstream out(save.path() + "target.xml");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (int n = 1; n <= count; ++n) {
      out << "<key>" << n << "</key><dict><key>mode</key><string>1</string><key>move</key><string>20</string>"
          << "<key>conditionnumber</key><string>1</string><key>condition</key><string>11:10</string>"
          << "<key>show</key><string>10:10:10:10:10:0:0:0:0:0</string><key>star</key><string>1:2:3</string>"
          << "<key>hard</key><string>" << (hard.count(n) != 0 ? 1 : 0) << "</string></dict>\n";
    }
    out << "</dict></plist>\n";
  }

  // A new map scene made the running one (after its first frame); its layer, or null.
  static LevelScene* openMap() {
    engine::Scene* scene = LevelScene::createScene();
    engine::Director::instance().replaceScene(scene);
    play(1.0 / 48);
    return LevelScene::myLevelScene;
  }

  static LevelScroll* scroll() {
    return LevelScene::myLevelScene != nullptr ? LevelScene::myLevelScene->levelScroll : nullptr;
  }

  // The world point at the centre of `node`.
  static engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }

  // A tap of finger 0 at the centre of `node` (down, a frame, up, a frame).
  static void tap(const engine::Node* node) {
    engine::EventDispatcher& events = engine::Director::instance().eventDispatcher();
    const engine::Vec2 at = centreOf(node);
    events.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, at);
    play(1.0 / 48);
    events.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, at);
    play(1.0 / 48);
  }

  static const std::string& opened() { return levelpopups::lastOpened(); }

  // Replaces the running map with a new empty scene and lets a frame pass: the nodes the map owned are gone then.
  static void leaveMap() {
    showNewScene();
    play(1.0 / 48);
  }
};
