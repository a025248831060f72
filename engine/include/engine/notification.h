// The notification centre: observers register a callback under a name for a target; a post calls them.
// A post calls a snapshot of the observers taken when it starts, in registration order; an observer removed
// during the post is not called afterwards, and one that removes itself (even deleting its target) inside its
// own callback is safe. Observers added during a post are called from the next post on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"

namespace engine {

class NotificationCenter {
 public:
  using Callback = std::function<void(Ref* object)>;

  // The one centre (main thread only).
  static NotificationCenter& instance();

  // Registers fn for `name` on `target` (not retained; its observers go when it is deleted). A second
  // registration of the same (target, name) is ignored with a log line.
  void addObserver(Ref* target, const std::string& name, Callback fn);
  void removeObserver(Ref* target, const std::string& name);
  // Removes every observer of the target; returns how many.
  size_t removeAllObservers(Ref* target);
  // Calls the observers of `name` with `object` (may be null).
  void post(const std::string& name, Ref* object = nullptr);
  // Drops every observer (teardown).
  void clear();
  size_t observerCount() const { return observers_.size(); }

 private:
  struct Observer {
    Ref* target;
    std::string name;
    Callback fn;
    bool removed;
  };

  NotificationCenter() = default;
  std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
