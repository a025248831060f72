// Scenes and layers: plain nodes that cover the visible area, positioned by their bottom-left corner.
#pragma once

#include "engine/node.h"

namespace engine {

// The root of what the director shows.
class Scene : public Node {
 public:
  // A scene of the visible size (autoreleased), or null.
  static Scene* create();
  bool init();
  std::string typeName() const override { return "Scene"; }
};

// A full-screen grouping node (popups, boards, HUDs).
class Layer : public Node {
 public:
  // A layer of the visible size (autoreleased), or null.
  static Layer* create();
  bool init();
  std::string typeName() const override { return "Layer"; }
};

}  // namespace engine
