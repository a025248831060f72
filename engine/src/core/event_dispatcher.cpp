// The event dispatcher. Service order is computed when an event arrives: fixed priorities below 0, then the
// scene-graph listeners by a walk of the running scene in draw order, reversed (topmost first), then fixed
// priorities above 0. Listeners are retained by the dispatcher and by each delivery's snapshot; one removed
// during a delivery is skipped from then on, and a freed node's listeners are unregistered by its destructor.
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

// Gives each wanted node its draw-order rank in the running scene. Hidden subtrees are skipped: their nodes keep
// no rank and so receive nothing. `counter` counts every node visited in draw order.
void rankInDrawOrder(const Node* node, std::unordered_map<const Node*, size_t>& wanted, size_t& counter) {
  if (!node->isVisible()) return;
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

class Snapshot {
 public:
  explicit Snapshot(std::vector<EventListener*> listeners) : listeners_(std::move(listeners)) {
    for (EventListener* l : listeners_) l->retain();
  }
  ~Snapshot() {
    for (EventListener* l : listeners_) l->release();
  }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  const std::vector<EventListener*>& listeners() const { return listeners_; }

 private:
  std::vector<EventListener*> listeners_;
};

}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return createWith<EventListenerTouchOneByOne>();
}

EventListenerKeyboard* EventListenerKeyboard::create() { return createWith<EventListenerKeyboard>(); }

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!ENGINE_ASSERT(listener != nullptr && node != nullptr)) return;
  if (!ENGINE_ASSERT(!listener->registered_)) return;
  listener->retain();
  listener->node_ = node;
  listener->fixedPriority_ = 0;
  listener->order_ = nextOrder_++;
  listener->registered_ = true;
  listeners_.push_back(listener);
}

void EventDispatcher::addListenerWithFixedPriority(EventListener* listener, int priority) {
  if (!ENGINE_ASSERT(listener != nullptr && priority != 0)) return;
  if (!ENGINE_ASSERT(!listener->registered_)) return;
  listener->retain();
  listener->node_ = nullptr;
  listener->fixedPriority_ = priority;
  listener->order_ = nextOrder_++;
  listener->registered_ = true;
  listeners_.push_back(listener);
}

void EventDispatcher::unregister(EventListener* listener) {
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it == listeners_.end()) return;
  listeners_.erase(it);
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
  for (auto& entry : touches_) {
    for (EventListenerTouchOneByOne* l : entry.second->claimers) l->release();
  }
  touches_.clear();
}

std::vector<EventListener*> EventDispatcher::serviceOrder(EventListener::Kind kind) const {
  std::vector<EventListener*> fixedLow, graph, fixedHigh;
  std::unordered_map<const Node*, size_t> rank;
  Scene* scene = Director::instance().getRunningScene();
  for (EventListener* l : listeners_) {
    if (l->kind_ != kind || !l->enabled_) continue;
    if (l->node_ == nullptr) {
      (l->fixedPriority_ < 0 ? fixedLow : fixedHigh).push_back(l);
    } else if (scene != nullptr && l->node_->isRunning()) {
      graph.push_back(l);
      rank.emplace(l->node_, kUnranked);
    }
  }
  if (!graph.empty()) {
    size_t counter = 0;
    rankInDrawOrder(scene, rank, counter);
    // Hidden nodes and nodes outside the running scene got no rank.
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
  std::vector<EventListener*> out;
  out.reserve(fixedLow.size() + graph.size() + fixedHigh.size());
  out.insert(out.end(), fixedLow.begin(), fixedLow.end());
  out.insert(out.end(), graph.begin(), graph.end());
  out.insert(out.end(), fixedHigh.begin(), fixedHigh.end());
  return out;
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

void EventDispatcher::touchBegan(int id, const Vec2& point) {
  if (touches_.count(id) != 0) {
    // A finger cannot go down twice: the old touch was lost somewhere, so its claimers hear it cancelled.
    log("touch %d began again while down; cancelling the earlier one", id);
    touchFollowUp(TouchPhase::Cancelled, id, point);
  }
  auto active = std::make_unique<ActiveTouch>();
  active->touch.begin(id, point);
  ActiveTouch* touch = active.get();
  touches_[id] = std::move(active);

  Snapshot snapshot(serviceOrder(EventListener::Kind::TouchOneByOne));
  Event event(Event::Type::Touch);
  for (EventListener* base : snapshot.listeners()) {
    if (!base->registered_ || !base->enabled_) continue;
    auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
    if (!listener->onTouchBegan) continue;
    event.setCurrentTarget(listener->node_);
    const bool claimed = listener->onTouchBegan(&touch->touch, &event);
    // The touch may have ended inside began (a nested dispatch); then nothing more to do.
    auto it = touches_.find(id);
    if (it == touches_.end() || it->second.get() != touch) return;
    if (claimed && listener->registered_) {
      listener->retain();
      touch->claimers.push_back(listener);
      if (listener->isSwallowTouches()) break;
    }
    if (event.isStopped()) break;
  }
}

void EventDispatcher::touchFollowUp(TouchPhase phase, int id, const Vec2& point) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;  // a finger nobody saw go down
  std::unique_ptr<ActiveTouch> owned;
  ActiveTouch* touch = it->second.get();
  if (phase == TouchPhase::Moved) {
    touch->touch.moveTo(point);
  } else {
    // The touch ends here; take it out first so a handler starting a new touch with this id is not confused.
    touch->touch.moveTo(point);
    owned = std::move(it->second);
    touches_.erase(it);
  }
  // Claimers are retained by the touch; copy them so a handler may add or drop claims.
  std::vector<EventListener*> claimers;
  claimers.reserve(touch->claimers.size());
  for (EventListenerTouchOneByOne* l : touch->claimers) claimers.push_back(l);
  Snapshot snapshot(std::move(claimers));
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
    // A moved touch lives in the table; a teardown inside the handler may have dropped it.
    if (!owned) {
      auto again = touches_.find(id);
      if (again == touches_.end() || again->second.get() != touch) return;
    }
    if (event.isStopped()) break;
  }
  if (owned) {
    for (EventListenerTouchOneByOne* l : owned->claimers) l->release();
  }
}

// ---- Keys ----------------------------------------------------------------------------------------------------

void EventDispatcher::dispatchBackKey() {
  dispatchKey(KeyCode::Back, true);
  dispatchKey(KeyCode::Back, false);
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
  Snapshot snapshot(serviceOrder(EventListener::Kind::Keyboard));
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
