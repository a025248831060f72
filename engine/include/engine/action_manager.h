// The action manager: runs every action once a frame in the order the actions were started, whatever node
// they run on. Actions started during the pass run from the next frame on; an action started earlier in the same
// frame takes its first step with no time passed.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager() = default;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;
  ~ActionManager();

  // Starts `action` on `target` (both retained until the action ends or is stopped).
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeAllActionsFromTarget(Node* target);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  // Every action of every target (teardown).
  void removeAllActions();
  // Drops the actions of a node being deleted against the rules (its actions held it), without touching it again.
  void forgetDeletedTarget(const Node* target);
  // The first running action of the target with the tag, or null.
  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  // The target's running actions in start order (for the dump).
  std::vector<const Action*> actionsOf(const Node* target) const;
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  // True when an unpaused action that ends by itself is running.
  bool hasFiniteWork() const;

  // Marks the start of a frame (so actions begun in it take their first step without time).
  void beginFrame(unsigned long frame) { frame_ = frame; }
  // Steps every action by dt seconds.
  void update(float dt);

 private:
  struct Entry;
  struct Slot {
    Action* action;  // null once removed; swept after the pass
    Entry* owner;
    unsigned long startFrame;
  };
  struct Entry {
    Node* target;
    std::vector<Slot*> slots;  // in start order
    bool paused;
  };

  Entry* find(const Node* target) const;
  void clearSlot(Slot& slot);
  void sweepIfIdle();
  void sweep();

  std::vector<Slot*> order_;  // every action in start order
  std::unordered_map<const Node*, Entry*> byTarget_;
  unsigned long frame_ = 0;
  bool updating_ = false;
};

}  // namespace engine
