// The main-thread queue: any thread may post work (Java callbacks, worker threads, injected input); the
// director runs it at the start of each frame, in posting order. Work posted while the queue is being run
// waits for the next frame.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainQueue {
 public:
  // The one queue.
  static MainQueue& instance();

  // Adds work; safe from any thread. Empty work is ignored.
  void post(std::function<void()> work);
  // Runs what was posted before this call (main thread). Returns how many items ran.
  size_t drain();
  // Forgets what is waiting (teardown).
  void clear();
  // Items waiting now.
  size_t pending() const;

 private:
  MainQueue() = default;
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> work_;
};

}  // namespace engine
