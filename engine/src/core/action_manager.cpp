// The action manager keeps every running action in start order, and per target the actions running on it.
// Targets and actions are retained while an action runs. Removal during the frame's pass only clears a slot;
// the pass sweeps cleared slots and targets afterwards, so an action can stop itself or its whole target from
// inside its own step.
#include "engine/action_manager.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/assert.h"
#include "engine/node.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
  auto it = byTarget_.find(target);
  return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!ENGINE_ASSERT(action != nullptr && target != nullptr)) return;
  // An action runs on one target at a time.
  if (!ENGINE_ASSERT(action->getTarget() == nullptr)) return;
  Entry* entry = find(target);
  if (entry == nullptr) {
    entry = new Entry{target, {}, paused};
    target->retain();
    byTarget_[target] = entry;
  }
  entry->paused = paused;
  action->retain();
  Slot* slot = new Slot{action, entry, frame_};
  entry->slots.push_back(slot);
  order_.push_back(slot);
  action->startWithTarget(target);
}

void ActionManager::clearSlot(Slot& slot) {
  Action* action = slot.action;
  if (action == nullptr) return;
  slot.action = nullptr;
  action->stop();
  action->release();
}

void ActionManager::sweepIfIdle() {
  if (!updating_) sweep();
}

void ActionManager::sweep() {
  std::vector<Node*> released;
  auto kept = order_.begin();
  for (Slot* slot : order_) {
    if (slot->action != nullptr) {
      *kept++ = slot;
      continue;
    }
    Entry* entry = slot->owner;
    entry->slots.erase(std::find(entry->slots.begin(), entry->slots.end(), slot));
    delete slot;
    if (entry->slots.empty()) {
      if (entry->target != nullptr) {
        byTarget_.erase(entry->target);
        released.push_back(entry->target);
      }
      delete entry;
    }
  }
  order_.erase(kept, order_.end());
  // Last: a released target may be deleted, and its destructor may come back here.
  for (Node* target : released) target->release();
}

void ActionManager::removeAction(Action* action) {
  if (action == nullptr) return;
  Entry* entry = find(action->getTarget());
  if (entry == nullptr) return;
  for (Slot* slot : entry->slots) {
    if (slot->action == action) {
      clearSlot(*slot);
      break;
    }
  }
  sweepIfIdle();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* entry = find(target);
  if (entry == nullptr) return;
  for (Slot* slot : entry->slots) clearSlot(*slot);
  sweepIfIdle();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  Entry* entry = find(target);
  if (entry == nullptr) return;
  for (Slot* slot : entry->slots) {
    if (slot->action != nullptr && slot->action->getTag() == tag) {
      clearSlot(*slot);
      break;
    }
  }
  sweepIfIdle();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  Entry* entry = find(target);
  if (entry == nullptr) return;
  for (Slot* slot : entry->slots) {
    if (slot->action != nullptr && slot->action->getTag() == tag) clearSlot(*slot);
  }
  sweepIfIdle();
}

void ActionManager::removeAllActions() {
  // By index: stopping an action can free nodes, but never starts new actions here.
  for (size_t i = 0; i < order_.size(); ++i) clearSlot(*order_[i]);
  sweepIfIdle();
}

void ActionManager::forgetDeletedTarget(const Node* target) {
  Entry* entry = find(target);
  if (entry == nullptr) return;
  byTarget_.erase(target);
  // The entry no longer names a target: the sweep deletes it without releasing anything.
  entry->target = nullptr;
  for (Slot* slot : entry->slots) {
    if (Action* action = slot->action) {
      slot->action = nullptr;
      action->release();  // not stop(): the target is half destroyed
    }
  }
  sweepIfIdle();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  const Entry* entry = find(target);
  if (entry == nullptr) return nullptr;
  for (const Slot* slot : entry->slots) {
    if (slot->action != nullptr && slot->action->getTag() == tag) return slot->action;
  }
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const Entry* entry = find(target);
  if (entry == nullptr) return 0;
  return static_cast<size_t>(std::count_if(entry->slots.begin(), entry->slots.end(),
                                           [](const Slot* s) { return s->action != nullptr; }));
}

std::vector<const Action*> ActionManager::actionsOf(const Node* target) const {
  std::vector<const Action*> out;
  const Entry* entry = find(target);
  if (entry == nullptr) return out;
  for (const Slot* slot : entry->slots) {
    if (slot->action != nullptr) out.push_back(slot->action);
  }
  return out;
}

void ActionManager::pauseTarget(Node* target) {
  if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Entry* entry = find(target)) entry->paused = false;
}

bool ActionManager::hasFiniteWork() const {
  return std::any_of(order_.begin(), order_.end(), [](const Slot* slot) {
    return slot->action != nullptr && !slot->owner->paused && !slot->action->isEndless();
  });
}

void ActionManager::update(float dt) {
  if (!ENGINE_ASSERT(!updating_)) return;
  updating_ = true;
  // Actions started during the pass are beyond this count and wait for the next frame.
  const size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    Slot& slot = *order_[i];
    Action* action = slot.action;
    if (action == nullptr || slot.owner->paused) continue;
    // Begun earlier in this frame: no time has passed for it yet.
    const float stepDt = slot.startFrame == frame_ ? 0.0f : dt;
    action->retain();
    action->step(stepDt);
    if (slot.action == action && action->isDone()) clearSlot(slot);
    action->release();
  }
  updating_ = false;
  sweep();
}

}  // namespace engine
