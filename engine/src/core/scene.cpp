// Scenes and layers cover the visible area and are placed by their bottom-left corner, so a child's position
// reads as a design point whatever the anchor.
#include "engine/scene.h"

#include "engine/director.h"

namespace engine {
namespace {

void coverVisibleArea(Node& node) {
  node.setIgnoreAnchorPointForPosition(true);
  node.setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  node.setContentSize(Director::instance().getVisibleSize());
}

}  // namespace

Scene* Scene::create() { return createWith<Scene>(); }

bool Scene::init() {
  if (!Node::init()) return false;
  coverVisibleArea(*this);
  return true;
}

Layer* Layer::create() { return createWith<Layer>(); }

bool Layer::init() {
  if (!Node::init()) return false;
  coverVisibleArea(*this);
  return true;
}

}  // namespace engine
