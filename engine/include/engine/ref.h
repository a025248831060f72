// Reference counting: every engine object is a Ref. A new object starts with one reference; autorelease() hands
// that reference to the frame's pool, which releases it at the end of the frame unless someone retained it.
// Factories are two-phase: allocate, run the initialiser, delete and return null when it fails.
// Main thread only: other threads hand work over through the main-thread queue instead of touching Refs.
#pragma once

#include <cstddef>
#include <utility>

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  // Takes one more reference.
  void retain();
  // Drops one reference; the object is deleted when none is left.
  void release();
  // Hands one reference to the current autorelease pool. Returns this.
  Ref* autorelease();
  // The number of references held (the pool's counts as one).
  unsigned referenceCount() const { return refs_; }

 public:
  // Deleting directly is for the factories' failure path and for the last release.
  virtual ~Ref();

 protected:
  Ref() = default;

 private:
  friend class Scheduler;
  friend class NotificationCenter;

  unsigned refs_ = 1;
  // Set when a timer or an observer names this object, so destruction can drop them (no dangling callbacks).
  bool registered_ = false;
};

// Releases everything the autorelease pool holds (the director calls it at the end of each frame).
void drainAutoreleasePool();
// How many objects the pool holds now.
size_t autoreleasePoolSize();

// A holder that keeps one reference to a Ref for as long as it lives. Null is allowed.
template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT(google-explicit-constructor): holder reads like T*
  RefPtr(const RefPtr& o) : p_(o.p_) { if (p_) p_->retain(); }
  RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  ~RefPtr() { if (p_) p_->release(); }

  RefPtr& operator=(const RefPtr& o) { reset(o.p_); return *this; }
  RefPtr& operator=(RefPtr&& o) noexcept {
    if (this != &o) {
      T* old = p_;
      p_ = o.p_;
      o.p_ = nullptr;
      if (old) old->release();
    }
    return *this;
  }
  RefPtr& operator=(T* p) { reset(p); return *this; }

  // Holds `p` instead (retaining it first, so resetting to the same object is safe).
  void reset(T* p = nullptr) {
    if (p) p->retain();
    T* old = p_;
    p_ = p;
    if (old) old->release();
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const T* p) const { return p_ == p; }
  bool operator!=(const T* p) const { return p_ != p; }

 private:
  T* p_ = nullptr;
};

// The two-phase factory in one line: `return createWith<MyNode>(args...);` News a T, calls t->init(args...),
// deletes it and returns null when init fails, else returns it autoreleased. T::init must be reachable here.
template <typename T, typename... Args>
T* createWith(Args&&... args) {
  T* object = new T();
  if (!object->init(std::forward<Args>(args)...)) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine
