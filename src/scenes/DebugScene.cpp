// The debugging entries the host program calls to press a node by its name (where the topmost visible node of that
// name lies on the running scene), to say which scene runs with the player's state beside it, whether the launch
// is still loading, to put a key into the store before the game starts, and where the game clock stands (for the
// host's clock jumps). They hold no game rule: they only walk the scene the way it is drawn, read what the services
// hold and write what the host was told to write.
#include <cstddef>
#include <string>
#include <vector>

#include "app/DataManager.h"
#include "app/LifeSystem.h"
#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "board/GameKernel.h"
#include "carnival/Carnival.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "scenes/DebugEntry.h"
#include "scenes/DebugMapState.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/PopupTags.h"
#include "scenes/StartScene.h"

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

namespace {

// The tags a popup carries on the scene's layer.
constexpr int kPopupTags[] = {PopupTag::kPreLevel,    PopupTag::kCoinShop, PopupTag::kLives,
                              PopupTag::kDailyReward, PopupTag::kPrizeWheel, PopupTag::kOffer,
                              PopupTag::kSettings,    PopupTag::kTasks,    PopupTag::kVideoCoins};

bool isPopupTag(int tag) {
  for (int popup : kPopupTags) {
    if (tag == popup) return true;
  }
  return false;
}

// The kind of a scene's layer: "loading", "title", "map", "level"; null for any other node. A level controller
// standing on a scene by itself, without the level scene around it (the tests' boards are built so), is a level
// too.
const char* sceneKind(engine::Node* node) {
  if (dynamic_cast<LoadingScene*>(node) != nullptr) return "loading";
  if (dynamic_cast<StartScene*>(node) != nullptr) return "title";
  if (dynamic_cast<LevelScene*>(node) != nullptr) return "map";
  if (dynamic_cast<GameScene*>(node) != nullptr || dynamic_cast<GameKernel*>(node) != nullptr) return "level";
  if (dynamic_cast<Carnival*>(node) != nullptr) return "event";
  return nullptr;
}

// Adds to `tags` the tags of the children of `node` that are popups, in child order, comma-separated.
void addPopupTags(const engine::Node* node, std::string& tags) {
  for (const engine::Node* child : node->getChildren()) {
    if (!isPopupTag(child->getTag())) continue;
    if (!tags.empty()) tags += ",";
    tags += std::to_string(child->getTag());
  }
}

// The popups open on the layer, comma-separated; "-" for none. In a level the popups the level controller opens
// on itself (the pause button's settings popup) follow those of the level scene's layer.
std::string openPopups(const engine::Node* layer) {
  std::string tags;
  if (layer != nullptr) {
    addPopupTags(layer, tags);
    if (dynamic_cast<const GameScene*>(layer) != nullptr) {
      for (const engine::Node* child : layer->getChildren()) {
        if (dynamic_cast<const GameKernel*>(child) != nullptr) addPopupTags(child, tags);
      }
    }
  }
  return tags.empty() ? "-" : tags;
}

// The first layer of the running scene whose kind is known, with its kind in *kind (null and null when none).
engine::Node* runningLayer(const char** kind) {
  *kind = nullptr;
  engine::Scene* scene = engine::Director::instance().getRunningScene();
  if (scene == nullptr) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    *kind = sceneKind(child);
    if (*kind != nullptr) return child;
  }
  return nullptr;
}

// The flags of the pre-level boosters chosen for the coming level, "0,1,0".
std::string chosenBoosters() {
  std::string text;
  for (bool chosen : LevelScene::g_bringBoots) text += std::string(text.empty() ? "" : ",") + (chosen ? "1" : "0");
  return text;
}

}  // namespace

// The running scene and the player's state as one line, "scene=loading|title|map|level|event|none level=<curLevel>
// coins=<coins> lives=<lives> maxlevel=<maxlevel> popups=<tags,..>|- level-stars=<stars of "fail-level">
// all-stars=<MyUtils::getAllStars> boosters=<out_tool_1>,<out_tool_2>,<out_tool_3> chosen=<0|1>,<0|1>,<0|1>
// fail-level=<n> fail-count=<n> streak=<"liansheng_level">" and the map's fields (debugmap::fields): the scene by
// the first of its layers of a known kind, the popups open on that layer (and in a level on its controller), the
// stars of the last level that ended in a result popup and of every level below "maxlevel", the pre-level boosters
// owned and chosen for the coming level, the losses in a row and the win streak, then the map's buttons, task,
// settings and statics. The text stays valid until the next call.
TOLVANE_DEBUG_ENTRY const char* tolvane_debug_scene() {
  static std::string text;
  const char* kind = nullptr;
  engine::Node* layer = runningLayer(&kind);
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  const int lives = store.getInt("life", LifeSystem::_instance != nullptr ? LifeSystem::_instance->life : 5);
  const PropSystem* wallet = PropSystem::getInstance();
  const int failLevel = store.getInt("fail-level", 1);
  text = std::string("scene=") + (kind != nullptr ? kind : "none") + " level=" + std::to_string(LevelScene::curLevel) +
         " coins=" + std::to_string(wallet->coin) + " lives=" + std::to_string(lives) +
         " maxlevel=" + std::to_string(store.getInt("maxlevel", 1)) + " popups=" + openPopups(layer) +
         " level-stars=" + std::to_string(DataManager::getInstance()->getStarLv(failLevel)) +
         " all-stars=" + std::to_string(MyUtils::getAllStars()) + " boosters=" + std::to_string(wallet->outTool1) +
         "," + std::to_string(wallet->outTool2) + "," + std::to_string(wallet->outTool3) +
         " chosen=" + chosenBoosters() + " fail-level=" + std::to_string(failLevel) +
         " fail-count=" + std::to_string(store.getInt("fail-count", 0)) +
         " streak=" + std::to_string(store.getInt("liansheng_level", 0)) +
         debugmap::fields(dynamic_cast<LevelScene*>(layer));
  return text.c_str();
}

// 1 while the running scene holds a loading scene layer (the launch is still loading), else 0.
TOLVANE_DEBUG_ENTRY int tolvane_debug_loading() {
  const char* kind = nullptr;
  return runningLayer(&kind) != nullptr && std::string(kind) == "loading" ? 1 : 0;
}

// Stores `value` under `key` in the key-value store (the file in the writable path), as a bool when `isBool` is 1
// (`value` 0 false, else true), else as an integer: 1 written, 0 refused (no key) or not written (the store logs
// why). The host calls it after it gave the writable path and before the game starts, so that the game reads the
// key as if it had always been saved.
TOLVANE_DEBUG_ENTRY int tolvane_debug_set(const char* key, int isBool, int value) {
  if (key == nullptr || *key == '\0') return 0;
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  const bool written = isBool == 1 ? store.setBool(key, value != 0) : store.setInt(key, value);
  return written ? 1 : 0;
}

// The game clock's time now, seconds since the epoch (the clock seam's), so that the host can move it on by so many
// seconds from where the game stands.
TOLVANE_DEBUG_ENTRY long long tolvane_debug_clock() { return static_cast<long long>(engine::clock::now()); }
