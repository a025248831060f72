// The scrolling road of levels on the map: a vertical scroll view over 585 map chunks that turn over a drum as the
// content moves. Chunks exist only near the view; the scroll creates and drops them as the player scrolls, plays
// the unlocking of a newly won level behind the map's touch shield and, after a win, leads on to the next level's
// pre-level popup 1 s after the map is shown. The chunks are children of this layer, under the scroll view, so
// that the view's touches (it does not swallow them) reach their buttons.
#pragma once

#include <array>
#include <string>

#include "engine/scene.h"
#include "scenes/MapRules.h"

namespace engine {
class Node;
class Ref;
namespace ui {
class Panel;
class ScrollView;
}  // namespace ui
}  // namespace engine

class LevelScene;
class MapNode;

class LevelScroll : public engine::Layer {
 public:
  static int index_level;  // the chunk MapNode::setBtnTouchabled works on, written right before each call

  // A new level map layer, or null. Autoreleased.
  static LevelScroll* create();

  bool init();
  // Builds the scroll view and the chunks near the highest open level, starts the unlocking when due, places the
  // marker and sets the first scroll position.
  void initUi();
  // The scroll view's events: on a move of the content, places the existing chunks on the drum, creates the
  // missing ones near the view and drops those far from it.
  void scrollViewMoveCallback(engine::Ref* sender, int eventType);
  // The unlocking, 1 s after the set-up: the marker leaves the level just won, and 1 s later the new level opens.
  void openNextlevel(float dt);

  // The chunks that exist now.
  int liveChunks() const;
  // The chunk of `level` when it exists, else null (also for a level outside the map).
  MapNode* chunkForLevel(int level) const;

  std::string typeName() const override { return "LevelScroll"; }

  engine::Node* anchorNode = nullptr;           // in the scroll content at (W/2, 0); owned by the tree
  std::array<MapNode*, maprules::kChunkCount> chunks{};  // chunk j holds levels 3j + 1 .. 3j + 3; null where none exists
  engine::ui::ScrollView* scrollView = nullptr; // owned by the tree
  int maxLevel = 1;                             // "maxlevel" at the set-up, within 1..1751
  bool levelTableRead = false;                  // "target.xml" could be read at the set-up; handed to each chunk

 private:
  // Creates chunk j at its place in the layer (no level opened yet); null when it cannot be made.
  MapNode* makeChunk(int j);
  // The after-win step: the pre-level popup of LevelScene::curLevel unless the level or the task says otherwise.
  void leadOnToNextLevel(int progress, int goal);
  // The map scene this map is on (its parent, or the live map while it is being built), or null.
  LevelScene* mapScene() const;
};
