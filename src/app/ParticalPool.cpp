// The particle pool; see ParticalPool.h.
#include "app/ParticalPool.h"

#include "engine/log.h"

#include <algorithm>
#include <memory>

namespace {

// Lends out particle systems and takes them back for reuse. Each known system sits in exactly one
// of the two lists: getPartical puts it in the used list and recoverPartical moves it to the free
// one. The reference taken at creation stays with the pool through these moves until destroy.
constexpr const char* kDescription = "lizi/jichuxiaolizi02.plist";
constexpr int kInitial = 10;
// Systems made before returned ones are reused.
constexpr int kCreateUntil = 31;

bool removeFrom(std::vector<engine::ParticleSystem*>& list, engine::ParticleSystem* system) {
  auto it = std::find(list.begin(), list.end(), system);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

ParticalPool* ParticalPool::getInstance() {
  static std::unique_ptr<ParticalPool> pool(new ParticalPool());
  return pool.get();
}

engine::ParticleSystem* ParticalPool::createSystem() {
  engine::ParticleSystem* system = engine::ParticleSystem::create(kDescription);
  if (system == nullptr) {
    engine::log("particle pool: no \"%s\"", kDescription);
    return nullptr;
  }
  system->retain();
  ++createdCount_;
  return system;
}

void ParticalPool::initPool() {
  for (int i = 0; i < kInitial; ++i) {
    engine::ParticleSystem* system = createSystem();
    // Every system uses the same description, so after one failure the rest are not tried.
    if (system == nullptr) return;
    freeList_.push_back(system);
  }
}

engine::ParticleSystem* ParticalPool::getPartical() {
  engine::ParticleSystem* system = nullptr;
  // After initPool the next 21 requests still create, taking the count from 10 to 31 while the
  // first ten wait. An empty free list creates beyond 31 too.
  if (freeList_.empty() || createdCount_ < kCreateUntil) {
    system = createSystem();
    if (system == nullptr) return nullptr;
  } else {
    system = freeList_.back();
    freeList_.pop_back();
  }
  usedList_.push_back(system);
  return system;
}

void ParticalPool::recoverPartical(engine::ParticleSystem* system) {
  if (system == nullptr) return;
  if (!removeFrom(usedList_, system)) {
    engine::log("particle pool: a system that is not handed out was given back");
    return;
  }
  // The parent drops its reference here; the pool's own keeps the system alive for the free list.
  system->removeFromParent();
  freeList_.push_back(system);
}

void ParticalPool::destroy() {
  for (engine::ParticleSystem* system : freeList_) system->release();
  for (engine::ParticleSystem* system : usedList_) system->release();
  createdCount_ -= static_cast<int>(freeList_.size() + usedList_.size());
  freeList_.clear();
  usedList_.clear();
}
