// Reference counting and the autorelease pool. The pool is a plain list: one entry per autorelease() call,
// released in order when the frame ends. Objects named by a timer or an observer drop those on deletion, so a
// freed service or node never gets called back.
#include "engine/ref.h"

#include <vector>

#include "engine/assert.h"
#include "engine/director.h"
#include "engine/notification.h"

namespace engine {
namespace {

std::vector<Ref*>& pool() {
  static std::vector<Ref*>* objects = new std::vector<Ref*>();  // outlives static destruction
  return *objects;
}

}  // namespace

Ref::~Ref() {
  // Deleting with references left means someone else still points here.
  ENGINE_ASSERT(refs_ <= 1);
  if (registered_) {
    Director::instance().scheduler().unscheduleAll(this);
    NotificationCenter::instance().removeAllObservers(this);
  }
}

void Ref::retain() {
  if (!ENGINE_ASSERT(refs_ > 0)) return;
  ++refs_;
}

void Ref::release() {
  if (!ENGINE_ASSERT(refs_ > 0)) return;
  if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
  pool().push_back(this);
  return this;
}

void drainAutoreleasePool() {
  // Releasing may free objects whose destructors autorelease others: those wait for the next drain.
  std::vector<Ref*> objects;
  objects.swap(pool());
  for (Ref* object : objects) object->release();
}

size_t autoreleasePoolSize() { return pool().size(); }

}  // namespace engine
