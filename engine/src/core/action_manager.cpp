// The action manager keeps, per target, the actions running on it. Targets and actions are retained while an
// action runs. Removal during the frame's pass only clears a slot; the pass sweeps empty slots and targets
// afterwards, so an action can stop itself or its whole target from inside its own step.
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
    entries_.push_back(entry);
    byTarget_[target] = entry;
  }
  entry->paused = paused;
  action->retain();
  entry->slots.push_back({action, frame_});
  action->startWithTarget(target);
}

void ActionManager::clearSlot(Entry& entry, size_t index) {
  Action* action = entry.slots[index].action;
  if (action == nullptr) return;
  entry.slots[index].action = nullptr;
  action->stop();
  action->release();
}

void ActionManager::sweep() {
  std::vector<Node*> released;
  auto kept = entries_.begin();
  for (Entry* entry : entries_) {
    auto& slots = entry->slots;
    slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return s.action == nullptr; }),
                slots.end());
    if (slots.empty()) {
      byTarget_.erase(entry->target);
      released.push_back(entry->target);
      delete entry;
    } else {
      *kept++ = entry;
    }
  }
  entries_.erase(kept, entries_.end());
  // Last: a released target may be deleted, and its destructor may come back here.
  for (Node* target : released) target->release();
}

void ActionManager::removeAction(Action* action) {
  if (action == nullptr) return;
  Entry* entry = find(action->getTarget());
  if (entry == nullptr) return;
  for (size_t i = 0; i < entry->slots.size(); ++i) {
    if (entry->slots[i].action == action) {
      clearSlot(*entry, i);
      break;
    }
  }
  if (!updating_) sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* entry = find(target);
  if (entry == nullptr) return;
  for (size_t i = 0; i < entry->slots.size(); ++i) clearSlot(*entry, i);
  if (!updating_) sweep();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  Entry* entry = find(target);
  if (entry == nullptr) return;
  for (size_t i = 0; i < entry->slots.size(); ++i) {
    if (entry->slots[i].action != nullptr && entry->slots[i].action->getTag() == tag) {
      clearSlot(*entry, i);
      break;
    }
  }
  if (!updating_) sweep();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  Entry* entry = find(target);
  if (entry == nullptr) return;
  for (size_t i = 0; i < entry->slots.size(); ++i) {
    if (entry->slots[i].action != nullptr && entry->slots[i].action->getTag() == tag) clearSlot(*entry, i);
  }
  if (!updating_) sweep();
}

void ActionManager::removeAllActions() {
  for (size_t e = 0; e < entries_.size(); ++e) {
    Entry* entry = entries_[e];
    for (size_t i = 0; i < entry->slots.size(); ++i) clearSlot(*entry, i);
  }
  if (!updating_) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  const Entry* entry = find(target);
  if (entry == nullptr) return nullptr;
  for (const Slot& slot : entry->slots) {
    if (slot.action != nullptr && slot.action->getTag() == tag) return slot.action;
  }
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const Entry* entry = find(target);
  if (entry == nullptr) return 0;
  return static_cast<size_t>(std::count_if(entry->slots.begin(), entry->slots.end(),
                                           [](const Slot& s) { return s.action != nullptr; }));
}

std::vector<const Action*> ActionManager::actionsOf(const Node* target) const {
  std::vector<const Action*> out;
  const Entry* entry = find(target);
  if (entry == nullptr) return out;
  for (const Slot& slot : entry->slots) {
    if (slot.action != nullptr) out.push_back(slot.action);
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
  for (const Entry* entry : entries_) {
    if (entry->paused) continue;
    for (const Slot& slot : entry->slots) {
      if (slot.action != nullptr && !slot.action->isEndless()) return true;
    }
  }
  return false;
}

void ActionManager::update(float dt) {
  if (!ENGINE_ASSERT(!updating_)) return;
  updating_ = true;
  // Work added during the pass (new targets, new actions) is beyond these counts and waits for the next frame.
  const size_t targetCount = entries_.size();
  for (size_t e = 0; e < targetCount; ++e) {
    Entry* entry = entries_[e];
    const size_t slotCount = entry->slots.size();
    for (size_t i = 0; i < slotCount && !entry->paused; ++i) {
      Action* action = entry->slots[i].action;
      if (action == nullptr) continue;
      // Begun earlier in this frame: no time has passed for it yet.
      const float stepDt = entry->slots[i].startFrame == frame_ ? 0.0f : dt;
      action->retain();
      action->step(stepDt);
      if (entry->slots[i].action == action && action->isDone()) clearSlot(*entry, i);
      action->release();
    }
  }
  updating_ = false;
  sweep();
}

}  // namespace engine
