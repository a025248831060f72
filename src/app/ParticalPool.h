// A pool of the particle systems of the small burst that accompanies some board clears, so a busy cascade does
// not build a new system from its description each time. The pool holds one reference on every system it knows;
// a caller adds a handed-out system to its own node and gives it back when the burst is over. Main thread only.
#pragma once

#include "engine/particle.h"

#include <vector>

class ParticalPool {
 public:
  // The pool, empty until initPool; never null.
  static ParticalPool* getInstance();

  // Creates the first 10 systems, ready to be handed out.
  void initPool();
  // A system for a burst (the caller adds it to its node, restarts and places it); new ones are made until 31
  // exist, then returned ones are reused, the most recent first. Null with a log line when the description is
  // missing. Not owned by the caller beyond the reference its node takes.
  engine::ParticleSystem* getPartical();
  // Takes a handed-out system back, detaching it from its parent first. Giving back a system twice, or one the
  // pool never handed out, changes nothing (logged).
  void recoverPartical(engine::ParticleSystem* system);
  // At exit: drops every reference the pool holds (systems still in a node tree live on there) and empties it.
  void destroy();

  // Systems ready to be handed out, and handed out (tests and the dump).
  const std::vector<engine::ParticleSystem*>& freeList() const { return freeList_; }
  const std::vector<engine::ParticleSystem*>& usedList() const { return usedList_; }
  // Systems the pool made and still knows.
  int createdCount() const { return createdCount_; }

 private:
  ParticalPool() = default;
  engine::ParticleSystem* createSystem();

  std::vector<engine::ParticleSystem*> freeList_;  // each holds one pool reference
  std::vector<engine::ParticleSystem*> usedList_;  // each holds one pool reference
  int createdCount_ = 0;
};
