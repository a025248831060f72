// The event dispatcher. Service order: fixed priorities below 0, then the scene-graph listeners by a walk of the
// running scene in draw order, reversed (topmost first), then fixed priorities above 0. That order is kept per
// kind and worked out again only when a node tree changed (Node::treeGeneration), a listener came or went, or
// the running scene is another; which listeners are enabled, visible and running is read when an event arrives,
// so a delivery copies the kept order into a reused list without sorting or allocating. Listeners are retained
// by the dispatcher and by each delivery's copy; one removed during a delivery is skipped from then on, and a
// freed node's listeners are unregistered by its destructor.
#include "engine/event.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assert.h"
#include "engine/director.h"
#include "engine/glview.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Gives each wanted node its draw-order rank in the tree of `node`. `counter` counts every node visited in draw
// order. Visibility is not looked at here: it is read when an event arrives.
void rankInDrawOrder(const Node* node, std::unordered_map<const Node*, size_t>& wanted, size_t& counter) {
  auto self = [&] {
    auto it = wanted.find(node);
    if (it != wanted.end()) it->second = counter;
    ++counter;
  };
  if (node->getChildren().empty()) {
    self();
    return;
  }
  const std::vector<Node*> children = node->getChildrenInDrawOrder();
  size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) rankInDrawOrder(children[i], wanted, counter);
  self();
  for (; i < children.size(); ++i) rankInDrawOrder(children[i], wanted, counter);
}

constexpr size_t kUnranked = static_cast<size_t>(-1);

// True when a listener hears events now: enabled, and for a scene-graph one, its node running and visible with
// every ancestor in the running scene.
bool hearsNow(const EventListener* listener) {
  if (!listener->isEnabled()) return false;
  const Node* node = listener->getNode();
  return node == nullptr || (node->isRunning() && node->isVisibleInTree());
}

}  // namespace

// The listeners one delivery serves, retained for its length, in a list the dispatcher lends and takes back.
class EventDispatcher::Snapshot {
 public:
  explicit Snapshot(EventDispatcher& dispatcher) : dispatcher_(dispatcher) {
    if (dispatcher_.snapshotsInUse_ == dispatcher_.snapshots_.size()) {
      dispatcher_.snapshots_.push_back(std::make_unique<std::vector<EventListener*>>());
    }
    listeners_ = dispatcher_.snapshots_[dispatcher_.snapshotsInUse_++].get();
  }
  ~Snapshot() {
    for (EventListener* l : *listeners_) l->release();
    listeners_->clear();
    --dispatcher_.snapshotsInUse_;
  }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  void add(EventListener* listener) {
    listener->retain();
    listeners_->push_back(listener);
  }
  // Stable while this snapshot lives: later snapshots take other lists.
  const std::vector<EventListener*>& listeners() const { return *listeners_; }

 private:
  EventDispatcher& dispatcher_;
  std::vector<EventListener*>* listeners_ = nullptr;
};

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return createWith<EventListenerTouchOneByOne>();
}

EventListenerKeyboard* EventListenerKeyboard::create() { return createWith<EventListenerKeyboard>(); }

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::registerListener(EventListener* listener, Node* node, int priority) {
  listener->retain();
  listener->node_ = node;
  listener->fixedPriority_ = priority;
  listener->order_ = nextOrder_++;
  listener->registered_ = true;
  listeners_.push_back(listener);
  ++listenerGeneration_;
}

void EventDispatcher::addListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!ENGINE_ASSERT(listener != nullptr && node != nullptr)) return;
  if (!ENGINE_ASSERT(!listener->registered_)) return;
  registerListener(listener, node, 0);
}

void EventDispatcher::addListenerWithFixedPriority(EventListener* listener, int priority) {
  if (!ENGINE_ASSERT(listener != nullptr && priority != 0)) return;
  if (!ENGINE_ASSERT(!listener->registered_)) return;
  registerListener(listener, nullptr, priority);
}

void EventDispatcher::unregister(EventListener* listener) {
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it == listeners_.end()) return;
  listeners_.erase(it);
  ++listenerGeneration_;
  listener->registered_ = false;
  listener->node_ = nullptr;
  listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (listener != nullptr) unregister(listener);
}

void EventDispatcher::removeListenersFor(Node* node) {
  if (node == nullptr) return;
  std::vector<EventListener*> doomed;
  for (EventListener* l : listeners_) {
    if (l->node_ == node) doomed.push_back(l);
  }
  for (EventListener* l : doomed) unregister(l);
}

void EventDispatcher::removeAllEventListeners() {
  while (!listeners_.empty()) unregister(listeners_.back());
  // A touch whose last phase is being delivered finishes that delivery and lets go of its claimers itself.
  for (auto& touch : touches_) {
    if (touch->state != ActiveTouch::State::Down) continue;
    for (EventListenerTouchOneByOne* l : touch->claimers) l->release();
    touch->claimers.clear();
    touch->state = ActiveTouch::State::Free;
  }
}

const std::vector<EventListener*>& EventDispatcher::serviceOrder(EventListener::Kind kind) {
  Order& order = orders_[kind == EventListener::Kind::TouchOneByOne ? 0 : 1];
  const Scene* scene = Director::instance().getRunningScene();
  if (order.known && order.treeGeneration == Node::treeGeneration() &&
      order.listenerGeneration == listenerGeneration_ && order.scene == scene) {
    return order.listeners;
  }
  std::vector<EventListener*> fixedLow, graph, fixedHigh;
  std::unordered_map<const Node*, size_t> rank;
  for (EventListener* l : listeners_) {
    if (l->kind_ != kind) continue;
    if (l->node_ == nullptr) {
      (l->fixedPriority_ < 0 ? fixedLow : fixedHigh).push_back(l);
    } else if (scene != nullptr) {
      graph.push_back(l);
      rank.emplace(l->node_, kUnranked);
    }
  }
  if (!graph.empty()) {
    size_t counter = 0;
    rankInDrawOrder(scene, rank, counter);
    // Nodes outside the running scene got no rank.
    graph.erase(std::remove_if(graph.begin(), graph.end(),
                               [&rank](const EventListener* l) { return rank.find(l->node_)->second == kUnranked; }),
                graph.end());
  }
  auto byPriority = [](const EventListener* a, const EventListener* b) {
    return a->fixedPriority_ != b->fixedPriority_ ? a->fixedPriority_ < b->fixedPriority_ : a->order_ < b->order_;
  };
  std::stable_sort(fixedLow.begin(), fixedLow.end(), byPriority);
  std::stable_sort(fixedHigh.begin(), fixedHigh.end(), byPriority);
  // Topmost first; two listeners on one node keep their registration order.
  std::stable_sort(graph.begin(), graph.end(), [&rank](const EventListener* a, const EventListener* b) {
    return rank.find(a->node_)->second > rank.find(b->node_)->second;
  });
  order.listeners.clear();
  order.listeners.insert(order.listeners.end(), fixedLow.begin(), fixedLow.end());
  order.listeners.insert(order.listeners.end(), graph.begin(), graph.end());
  order.listeners.insert(order.listeners.end(), fixedHigh.begin(), fixedHigh.end());
  order.treeGeneration = Node::treeGeneration();
  order.listenerGeneration = listenerGeneration_;
  order.scene = scene;
  order.known = true;
  return order.listeners;
}

// ---- Touches ---------------------------------------------------------------------------------------------

namespace {

Vec2 toDesign(const Vec2& screenPoint) {
  GLView* view = Director::instance().getOpenGLView();
  if (view == nullptr) {
    log("touch: no view, screen point used as design point");
    return screenPoint;
  }
  return view->screenToDesign(screenPoint);
}

}  // namespace

void EventDispatcher::dispatchTouchBegan(int id, const Vec2& screenPoint) {
  dispatchTouch(TouchPhase::Began, id, toDesign(screenPoint));
}

void EventDispatcher::dispatchTouchMoved(int id, const Vec2& screenPoint) {
  dispatchTouch(TouchPhase::Moved, id, toDesign(screenPoint));
}

void EventDispatcher::dispatchTouchEnded(int id, const Vec2& screenPoint) {
  dispatchTouch(TouchPhase::Ended, id, toDesign(screenPoint));
}

void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& screenPoint) {
  dispatchTouch(TouchPhase::Cancelled, id, toDesign(screenPoint));
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, const Vec2& designPoint) {
  if (phase == TouchPhase::Began) {
    touchBegan(id, designPoint);
  } else {
    touchFollowUp(phase, id, designPoint);
  }
}

size_t EventDispatcher::activeTouchCount() const {
  return static_cast<size_t>(std::count_if(touches_.begin(), touches_.end(), [](const auto& touch) {
    return touch->state == ActiveTouch::State::Down;
  }));
}

EventDispatcher::ActiveTouch* EventDispatcher::downTouch(int id) {
  for (auto& touch : touches_) {
    if (touch->state == ActiveTouch::State::Down && touch->touch.getId() == id) return touch.get();
  }
  return nullptr;
}

EventDispatcher::ActiveTouch* EventDispatcher::freeTouch() {
  for (auto& touch : touches_) {
    if (touch->state == ActiveTouch::State::Free) return touch.get();
  }
  touches_.push_back(std::make_unique<ActiveTouch>());
  return touches_.back().get();
}

void EventDispatcher::touchBegan(int id, const Vec2& point) {
  if (downTouch(id) != nullptr) {
    // A finger cannot go down twice: the old touch was lost somewhere, so its claimers hear it cancelled.
    log("touch %d began again while down; cancelling the earlier one", id);
    touchFollowUp(TouchPhase::Cancelled, id, point);
  }
  ActiveTouch* touch = freeTouch();
  touch->touch.begin(id, point);
  touch->state = ActiveTouch::State::Down;
  const unsigned long serial = touch->serial = ++nextSerial_;

  Snapshot snapshot(*this);
  for (EventListener* l : serviceOrder(EventListener::Kind::TouchOneByOne)) {
    if (hearsNow(l)) snapshot.add(l);
  }
  Event event(Event::Type::Touch);
  for (EventListener* base : snapshot.listeners()) {
    if (!base->registered_ || !base->enabled_) continue;
    auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
    if (!listener->onTouchBegan) continue;
    event.setCurrentTarget(listener->node_);
    const bool claimed = listener->onTouchBegan(&touch->touch, &event);
    // The touch may have ended inside began (a nested dispatch); then nothing more to do.
    if (touch->state != ActiveTouch::State::Down || touch->serial != serial) return;
    if (claimed && listener->registered_) {
      listener->retain();
      touch->claimers.push_back(listener);
      if (listener->isSwallowTouches()) break;
    }
    if (event.isStopped()) break;
  }
}

void EventDispatcher::touchFollowUp(TouchPhase phase, int id, const Vec2& point) {
  ActiveTouch* touch = downTouch(id);
  if (touch == nullptr) return;  // a finger nobody saw go down
  const unsigned long serial = touch->serial;
  touch->touch.moveTo(point);
  // A touch that ends here is out of reach first, so a handler starting a new touch with this id is not confused.
  const bool ending = phase != TouchPhase::Moved;
  if (ending) touch->state = ActiveTouch::State::Ending;
  // Claimers are retained by the touch; the snapshot lets a handler add or drop claims.
  Snapshot snapshot(*this);
  for (EventListenerTouchOneByOne* l : touch->claimers) snapshot.add(l);
  Event event(Event::Type::Touch);
  for (EventListener* base : snapshot.listeners()) {
    if (!base->registered_ || !base->enabled_) continue;
    auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
    const auto& handler = phase == TouchPhase::Moved   ? listener->onTouchMoved
                          : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                       : listener->onTouchCancelled;
    if (!handler) continue;
    event.setCurrentTarget(listener->node_);
    auto copy = handler;
    copy(&touch->touch, &event);
    // A moved touch stays reachable; a teardown or a nested end inside the handler may have finished it.
    if (!ending && (touch->state != ActiveTouch::State::Down || touch->serial != serial)) return;
    if (event.isStopped()) break;
  }
  if (ending) {
    for (EventListenerTouchOneByOne* l : touch->claimers) l->release();
    touch->claimers.clear();
    touch->state = ActiveTouch::State::Free;
  }
}

// ---- Keys ----------------------------------------------------------------------------------------------------

void EventDispatcher::dispatchBackKey() {
  dispatchKey(KeyCode::Back, true);
  dispatchKey(KeyCode::Back, false);
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
  Snapshot snapshot(*this);
  for (EventListener* l : serviceOrder(EventListener::Kind::Keyboard)) {
    if (hearsNow(l)) snapshot.add(l);
  }
  Event event(Event::Type::Keyboard);
  for (EventListener* base : snapshot.listeners()) {
    if (!base->registered_ || !base->enabled_) continue;
    auto* listener = static_cast<EventListenerKeyboard*>(base);
    const auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
    if (!handler) continue;
    event.setCurrentTarget(listener->node_);
    auto copy = handler;
    copy(code, &event);
    if (event.isStopped()) break;
  }
}

}  // namespace engine
