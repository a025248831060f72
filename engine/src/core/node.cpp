// The node tree: children, order, identity, life in the running scene, and the node's share of the actions,
// timers and listeners (kept by the director's managers, stopped by clean-up).
#include "engine/node.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/assert.h"
#include "engine/director.h"
#include "engine/log.h"

namespace engine {
namespace {

// Holds the node tree together and carries running state through it. A parent retains its
// children, while parent_ is a plain back pointer cleared when the link ends. The addChild forms
// meet in insertChild and the removals in detachChild, which call onEnter and onExit as needed;
// those pass through the subtree and resume or pause each node's actions and timers. The actions,
// timers and listeners themselves live in the director's managers, looked up by node.
int g_liveNodes = 0;
// Shared by every parent: only the relative order among siblings matters.
unsigned g_nextArrival = 0;
// Raised when a child is linked or unlinked, a z order changes or a node dies. The event
// dispatcher compares it with the value it saved to tell whether its kept listener order still
// holds, so a new kind of structural change must raise it too.
std::uint64_t g_treeGeneration = 0;

// Shares the key space of ordinary timers, so unschedule("update") also stops what scheduleUpdate
// started.
const std::string kUpdateKey = "update";

}  // namespace

Node* Node::create() { return createWith<Node>(); }

Node::Node() { ++g_liveNodes; }

Node::~Node() {
  // Running actions hold their node, so none should be left; if one is, forget it rather than leave it dangling.
  if (!ENGINE_ASSERT(getNumberOfRunningActions() == 0)) {
    Director::instance().actionManager().forgetDeletedTarget(this);
  }
  for (Node* child : children_) {
    // A child may outlive its parent through another reference, so its back pointer is cleared
    // first; after release the child may be gone.
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
  Director::instance().eventDispatcher().removeListenersFor(this);
  ++g_treeGeneration;
  --g_liveNodes;
}

bool Node::init() { return true; }

int Node::liveCount() { return g_liveNodes; }

// ---- Children ---------------------------------------------------------------------------------------------

void Node::addChild(Node* child) {
  // Checked here as well as in insertChild, because the next line already reads the child's z
  // order.
  if (!ENGINE_ASSERT(child != nullptr)) return;
  insertChild(child, child->localZOrder_);
}

void Node::addChild(Node* child, int localZOrder) { insertChild(child, localZOrder); }

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!ENGINE_ASSERT(child != nullptr)) return;
  child->tag_ = tag;
  insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (!ENGINE_ASSERT(child != nullptr)) return;
  child->name_ = name;
  insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
  if (!ENGINE_ASSERT(child != nullptr)) return;
  // A child that still has a parent is refused, not moved. To move one, remove it first, with
  // cleanup false if its actions, timers and listeners are to survive.
  if (!ENGINE_ASSERT(child->parent_ == nullptr)) return;
  if (!ENGINE_ASSERT(child != this)) return;
  child->retain();
  child->parent_ = this;
  child->localZOrder_ = localZOrder;
  child->orderOfArrival_ = ++g_nextArrival;
  children_.push_back(child);
  ++g_treeGeneration;
  // Comes last so that onEnter finds the child fully linked. Under a parent that is not running,
  // the child waits for the parent's own onEnter.
  if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (child == nullptr) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  detachChild(static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::detachChild(size_t index, bool cleanup) {
  Node* child = children_[index];
  // Keep the child alive through onExit and clean-up even when they drop the last other reference.
  child->retain();
  // The child exits while still linked, so its onExit can still reach its parent and siblings.
  if (child->running_) child->onExit();
  // Without clean-up the actions and timers stay in their managers, paused by onExit, and resume
  // when the child enters again.
  if (cleanup) child->cleanup();
  // onExit may have rearranged the children; find the child again.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) {
    children_.erase(it);
    ++g_treeGeneration;
    child->parent_ = nullptr;
    // Gives back the reference taken in insertChild; the temporary one from above still keeps the
    // child alive until the last line.
    child->release();
  }
  child->release();
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_ != nullptr) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

// Looks at the list afresh on each round, so children that an onExit handler adds or removes on
// the way are accounted for.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  Node* child = getChildByTag(tag);
  if (child == nullptr) {
    log("removeChildByTag: no child with tag %d", tag);
    return;
  }
  removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  Node* child = getChildByName(name);
  if (child == nullptr) {
    log("removeChildByName: no child named \"%s\"", name.c_str());
    return;
  }
  removeChild(child, cleanup);
}

std::vector<Node*> Node::getChildrenInDrawOrder() const {
  std::vector<Node*> sorted = children_;
  // std::sort is not stable, so the arrival number settles equal z orders: of two children at z 0,
  // the one added later is drawn later and lands on top.
  std::sort(sorted.begin(), sorted.end(), [](const Node* a, const Node* b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  return sorted;
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

// Searches depth first in the order the children were added, not in draw order: everything below
// the first child is tried before the second child.
Node* Node::findChild(const std::string& name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
    if (Node* found = child->findChild(name)) return found;
  }
  return nullptr;
}

Node* Node::getRoot() {
  Node* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return node;
}

void Node::setLocalZOrder(int z) {
  if (z == localZOrder_) return;
  localZOrder_ = z;
  // A node that changes z counts as newly arrived, so it lands above siblings already at that z,
  // even ones added after it. Setting the same z again returns early and keeps its place.
  if (parent_ != nullptr) orderOfArrival_ = ++g_nextArrival;
  ++g_treeGeneration;
}

std::uint64_t Node::treeGeneration() { return g_treeGeneration; }

// ---- Visibility and colour -------------------------------------------------------------------------------

bool Node::isVisibleInTree() const {
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    if (!node->visible_) return false;
  }
  return true;
}

uint8_t Node::getDisplayedOpacity() const {
  if (parent_ == nullptr || !parent_->cascadeOpacity_) return opacity_;
  // The parent's own displayed value already includes its ancestors, as far up as they cascade.
  // Opacity 128 under a displayed 128 gives 16384 / 255, cut to 64.
  return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
  if (parent_ == nullptr || !parent_->cascadeColor_) return color_;
  const Color3B p = parent_->getDisplayedColor();
  return {static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
          static_cast<uint8_t>(color_.b * p.b / 255)};
}

// ---- Life in the running scene -------------------------------------------------------------------------

void Node::onEnter() {
  // Set before the children are walked, so a child added by a handler meanwhile is entered at once
  // by insertChild.
  running_ = true;
  resume();
  // A child's onEnter may add or remove siblings: walk a retained copy.
  std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (const RefPtr<Node>& child : children) {
    // Skips children that an earlier sibling's onEnter removed, and those already entered, so none
    // enters twice.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onExit() {
  std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (const RefPtr<Node>& child : children) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
  // Runs after the children have exited, the reverse of onEnter, where the node resumes before its
  // children enter.
  pause();
  running_ = false;
}

// Drops the actions, timers and listeners of the whole subtree for good, unlike pause. The tree
// links and the running state are left alone.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  Director::instance().eventDispatcher().removeListenersFor(this);
  std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (const RefPtr<Node>& child : children) child->cleanup();
}

void Node::pause() {
  Director& director = Director::instance();
  director.actionManager().pauseTarget(this);
  director.scheduler().pauseTarget(this);
}

void Node::resume() {
  Director& director = Director::instance();
  director.actionManager().resumeTarget(this);
  director.scheduler().resumeTarget(this);
}

// ---- Actions --------------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
  // A failed factory has already said why; the node just does not move.
  if (action == nullptr) {
    log("runAction on \"%s\": no action", name_.c_str());
    return nullptr;
  }
  // The last argument adds the action paused while the node is not running; the resume in onEnter
  // sets it going. schedule treats timers the same way.
  Director::instance().actionManager().addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() { Director::instance().actionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
  if (action != nullptr) Director::instance().actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) { Director::instance().actionManager().removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) {
  Director::instance().actionManager().removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return Director::instance().actionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
  return Director::instance().actionManager().getNumberOfRunningActionsInTarget(this);
}

// ---- Timers ---------------------------------------------------------------------------------------------

void Node::schedule(std::function<void(float)> fn, const std::string& key, float interval, unsigned repeat,
                    float delay) {
  Director::instance().scheduler().schedule(std::move(fn), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
  schedule(std::move(fn), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) { Director::instance().scheduler().unschedule(key, this); }

void Node::unscheduleAllCallbacks() { Director::instance().scheduler().unscheduleAll(this); }

bool Node::isScheduled(const std::string& key) const {
  return Director::instance().scheduler().isScheduled(key, this);
}

void Node::scheduleUpdate() {
  schedule([this](float dt) { update(dt); }, kUpdateKey);
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::update(float) {}

// dumpNode calls this after writing the common fields, so a type that adds nothing shows just
// those.
void Node::describe(DumpLine&) const {}

}  // namespace engine
