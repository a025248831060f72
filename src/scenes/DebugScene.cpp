// The debugging entries of the scenes that the host program calls: whether the launch is still loading, and, to
// press a node by its name, where the topmost visible node of that name lies on the running scene. They hold no
// game rule: they only walk the scene the way it is drawn.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "scenes/DebugEntry.h"
#include "scenes/LoadingScene.h"

namespace {

// The names of a path "A/B/C": C under B under A (at any depth).
std::vector<std::string> pathNames(const std::string& path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::size_t end = slash == std::string::npos ? path.size() : slash;
    names.push_back(path.substr(start, end - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return names;
}

// Walks the visible subtree of `node` in the engine's draw order (the children below z 0, the node, then the
// others; siblings by z and then arrival, as touches are dispatched) and keeps in `found` the last node whose name
// ends the path, the one drawn on top. `matched` counts the path's leading names already met on the way down.
void walk(engine::Node* node, const std::vector<std::string>& names, std::size_t matched, engine::Node*& found) {
  if (node == nullptr || !node->isVisible()) return;
  const bool last = matched + 1 == names.size();
  const bool hit = node->getName() == names[matched];
  const std::size_t below = hit && !last ? matched + 1 : matched;
  const std::vector<engine::Node*> children = node->getChildrenInDrawOrder();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) walk(children[i], names, below, found);
  if (hit && last) found = node;
  for (; i < children.size(); ++i) walk(children[i], names, below, found);
}

}  // namespace

// The centre of the topmost visible node named by `path` ("NAME", or "A/B" for B under a node named A) in the
// running scene, world design points into *x and *y (neither may be null): 1 found, 0 none.
TOLVANE_DEBUG_ENTRY int tolvane_debug_find(const char* path, float* x, float* y) {
  engine::Scene* scene = engine::Director::instance().getRunningScene();
  if (scene == nullptr || path == nullptr || x == nullptr || y == nullptr || *path == '\0') return 0;
  const std::vector<std::string> names = pathNames(path);
  for (const std::string& name : names) {
    if (name.empty()) return 0;
  }
  engine::Node* found = nullptr;
  walk(scene, names, 0, found);
  if (found == nullptr) return 0;
  const engine::Size size = found->getContentSize();
  const engine::Vec2 centre = found->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  *x = centre.x;
  *y = centre.y;
  return 1;
}

// 1 while the running scene holds a loading scene layer (the launch is still loading), else 0.
TOLVANE_DEBUG_ENTRY int tolvane_debug_loading() {
  engine::Scene* scene = engine::Director::instance().getRunningScene();
  if (scene == nullptr) return 0;
  for (engine::Node* child : scene->getChildren()) {
    if (dynamic_cast<LoadingScene*>(child) != nullptr) return 1;
  }
  return 0;
}
