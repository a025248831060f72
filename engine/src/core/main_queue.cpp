// The main-thread queue: a locked list swapped out whole when drained, so work runs without the lock held and
// work posted meanwhile waits for the next drain.
#include "engine/main_queue.h"

namespace engine {

MainQueue& MainQueue::instance() {
  static MainQueue* queue = new MainQueue();  // worker threads may post during static destruction
  return *queue;
}

void MainQueue::post(std::function<void()> work) {
  if (!work) return;
  std::lock_guard<std::mutex> lock(mutex_);
  work_.push_back(std::move(work));
}

size_t MainQueue::drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    batch.swap(work_);
  }
  for (auto& work : batch) work();
  return batch.size();
}

void MainQueue::clear() {
  std::vector<std::function<void()>> dropped;
  std::lock_guard<std::mutex> lock(mutex_);
  dropped.swap(work_);
}

size_t MainQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return work_.size();
}

}  // namespace engine
