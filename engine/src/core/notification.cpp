// The notification centre. Observers are shared records: a post walks a copy of the list, so a callback may
// add or remove observers (itself included) freely, and a removed record is marked so the rest of the post
// skips it. The record stays alive until the post that is calling it returns.
#include "engine/notification.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {

NotificationCenter& NotificationCenter::instance() {
  static NotificationCenter* centre = new NotificationCenter();  // outlives static destruction
  return *centre;
}

void NotificationCenter::addObserver(Ref* target, const std::string& name, Callback fn) {
  if (target == nullptr || !fn) {
    log("addObserver \"%s\": %s", name.c_str(), target == nullptr ? "no target" : "no callback");
    return;
  }
  for (const auto& observer : observers_) {
    if (!observer->removed && observer->target == target && observer->name == name) {
      log("addObserver \"%s\": already observed by this target", name.c_str());
      return;
    }
  }
  target->registered_ = true;
  observers_.push_back(std::make_shared<Observer>(Observer{target, name, std::move(fn), false}));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
  auto it = std::find_if(observers_.begin(), observers_.end(), [&](const std::shared_ptr<Observer>& o) {
    return o->target == target && o->name == name;
  });
  if (it == observers_.end()) return;
  (*it)->removed = true;
  observers_.erase(it);
}

size_t NotificationCenter::removeAllObservers(Ref* target) {
  size_t removed = 0;
  for (auto& observer : observers_) {
    if (observer->target == target) {
      observer->removed = true;
      ++removed;
    }
  }
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [](const std::shared_ptr<Observer>& o) { return o->removed; }),
                   observers_.end());
  return removed;
}

void NotificationCenter::post(const std::string& name, Ref* object) {
  std::vector<std::shared_ptr<Observer>> snapshot;
  for (const auto& observer : observers_) {
    if (observer->name == name) snapshot.push_back(observer);
  }
  for (const auto& observer : snapshot) {
    if (observer->removed) continue;
    observer->fn(object);
  }
}

void NotificationCenter::clear() {
  for (auto& observer : observers_) observer->removed = true;
  observers_.clear();
}

}  // namespace engine
