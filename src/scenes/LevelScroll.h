// The scrolling road of levels on the map: a vertical scroll view over 585 map chunks that turn over a drum as the
// content moves. Chunks exist only near the view; the scroll creates and drops them as the player scrolls, plays
// the unlocking of a newly won level and, after a win, leads on to the next level's pre-level popup.
#pragma once

#include <array>
#include <string>

#include "engine/scene.h"

namespace engine {
class Node;
class Ref;
namespace ui {
class ScrollView;
}
}  // namespace engine

class MapNode;

class LevelScroll : public engine::Layer {
 public:
  static constexpr int kChunkCount = 585;
  static int index_level;  // the chunk MapNode::setBtnTouchabled works on, written right before each call

  // A new level map layer, or null. Autoreleased.
  static LevelScroll* create();

  bool init();
  void initUi();
  void openNextlevel(float dt);

  std::string typeName() const override { return "LevelScroll"; }

  engine::Node* anchorNode = nullptr;
  std::array<MapNode*, kChunkCount> chunks{};
  engine::ui::ScrollView* scrollView = nullptr;
  int maxLevel = 1;
};
