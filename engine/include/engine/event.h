// Input: touches (several fingers, kept apart by id) and keys, delivered to listeners.
//
// Touch listeners are one-by-one: began returns whether the listener claims the touch; a claimed touch gets
// moved, ended or cancelled. Order of service: fixed-priority listeners below 0 (lowest first), then listeners
// at a node's scene-graph priority in reverse draw order (the topmost node first), then fixed-priority listeners
// above 0. The swallow flag is read when a listener claims, so began may change it; a claim that swallows offers
// the touch to nobody after it. Listeners of nodes that are not visible or not in the running scene get nothing.
// Key listeners are served in the same order under the same rule; every one of them hears the key.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

class Node;

// One finger, in design points.
class Touch {
 public:
  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  // Movement since the previous report.
  Vec2 getDelta() const { return location_ - previous_; }
  // Short forms.
  int id() const { return id_; }
  Vec2 location() const { return location_; }
  Vec2 previousLocation() const { return previous_; }
  Vec2 startLocation() const { return start_; }
  Vec2 delta() const { return getDelta(); }

  // Used by the dispatcher.
  void begin(int id, const Vec2& point) { id_ = id; location_ = previous_ = start_ = point; }
  void moveTo(const Vec2& point) { previous_ = location_; location_ = point; }

 private:
  int id_ = 0;
  Vec2 location_;
  Vec2 previous_;
  Vec2 start_;
};

// What a listener is called with besides the touch or key.
class Event {
 public:
  enum class Type { Touch, Keyboard };
  explicit Event(Type type) : type_(type) {}
  Type getType() const { return type_; }
  // The node of the listener being served (null for fixed priority).
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* node) { currentTarget_ = node; }
  // Stops delivery to the listeners after this one.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }

 private:
  Type type_;
  Node* currentTarget_ = nullptr;
  bool stopped_ = false;
};

// The keys a phone sends to the game: only the back key.
enum class KeyCode { Back };

class EventListener : public Ref {
 public:
  enum class Kind { TouchOneByOne, Keyboard };
  Kind getKind() const { return kind_; }
  // A disabled listener gets nothing.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // True while registered with the dispatcher.
  bool isRegistered() const { return registered_; }
  // The node of a scene-graph listener, else null.
  Node* getNode() const { return node_; }

 protected:
  explicit EventListener(Kind kind) : kind_(kind) {}

 private:
  friend class EventDispatcher;
  Kind kind_;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  unsigned long order_ = 0;
  bool enabled_ = true;
  bool registered_ = false;
};

class EventListenerTouchOneByOne : public EventListener {
 public:
  EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}
  // A new listener with no callbacks (autoreleased).
  static EventListenerTouchOneByOne* create();
  bool init() { return true; }
  // Read when the listener claims a touch.
  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }

  // Began returns true to claim the touch; only a claimer hears its moves, end and cancel. Any may be empty.
  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

 private:
  bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
 public:
  EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
  // A new listener with no callbacks (autoreleased).
  static EventListenerKeyboard* create();
  bool init() { return true; }

  // Called in service order when a key goes down and when it comes up; either may be empty.
  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;
};

class EventDispatcher {
 public:
  enum class TouchPhase { Began, Moved, Ended, Cancelled };

  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  ~EventDispatcher();

  // Registers a listener (retained) at the node's place in the draw order; it goes with the node's clean-up.
  // A listener already registered, or a null one, is refused (assert).
  void addListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // Registers a listener (retained) at a fixed priority (below 0 before the scene graph, above 0 after it); 0 is
  // refused (assert).
  void addListenerWithFixedPriority(EventListener* listener, int priority);
  // Unregisters and releases a listener; safe during dispatch and for unknown listeners.
  void removeEventListener(EventListener* listener);
  // Unregisters every listener of a node (not its children: clean-up walks the subtree).
  void removeListenersFor(Node* node);
  // Unregisters every listener (teardown).
  void removeAllEventListeners();

  // Touch injection in screen pixels (origin top-left), converted through the GLView.
  void dispatchTouchBegan(int id, const Vec2& screenPoint);
  void dispatchTouchMoved(int id, const Vec2& screenPoint);
  void dispatchTouchEnded(int id, const Vec2& screenPoint);
  void dispatchTouchCancelled(int id, const Vec2& screenPoint);
  // Touch injection in design points (origin bottom-left).
  void dispatchTouch(TouchPhase phase, int id, const Vec2& designPoint);
  // The back key: pressed then released, to every keyboard listener in service order.
  void dispatchBackKey();
  void dispatchKey(KeyCode code, bool pressed);
  // Fingers down now.
  size_t activeTouchCount() const;

 private:
  // A finger's touch and its claimers. Kept and reused, so that a touch allocates nothing once the fingers have
  // been seen: Down while the finger is down, Ending while its last phase is delivered, then Free.
  struct ActiveTouch {
    enum class State { Free, Down, Ending };
    Touch touch;
    std::vector<EventListenerTouchOneByOne*> claimers;  // retained
    State state = State::Free;
    unsigned long serial = 0;  // tells a touch from a later one that reuses its place
  };
  // The service order of one kind, worked out again only when a tree, the listeners or the running scene changed.
  struct Order {
    std::vector<EventListener*> listeners;  // not retained: any removal changes listenerGeneration_
    std::uint64_t treeGeneration = 0;
    unsigned long listenerGeneration = 0;
    const Node* scene = nullptr;
    bool known = false;
  };
  class Snapshot;

  const std::vector<EventListener*>& serviceOrder(EventListener::Kind kind);
  void touchBegan(int id, const Vec2& point);
  void touchFollowUp(TouchPhase phase, int id, const Vec2& point);
  void unregister(EventListener* listener);
  void registerListener(EventListener* listener, Node* node, int priority);
  ActiveTouch* downTouch(int id);
  ActiveTouch* freeTouch();

  std::vector<EventListener*> listeners_;  // retained, in registration order
  std::vector<std::unique_ptr<ActiveTouch>> touches_;
  Order orders_[2];  // by EventListener::Kind
  unsigned long listenerGeneration_ = 0;
  unsigned long nextOrder_ = 0;
  unsigned long nextSerial_ = 0;
  // The lists deliveries copy their listeners into, one a nesting level, kept for reuse.
  std::vector<std::unique_ptr<std::vector<EventListener*>>> snapshots_;
  size_t snapshotsInUse_ = 0;
};

}  // namespace engine
