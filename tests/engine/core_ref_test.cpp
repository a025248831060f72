// Reference counting, the autorelease pool and the two-phase factory.
#include "engine/ref.h"

#include <gtest/gtest.h>

#include "core_test_support.h"

namespace {

using coretest::CoreTest;

class Probe : public engine::Ref {
 public:
  // The check covers a probe destroyed before init has handed it a counter.
  ~Probe() override {
    if (deaths_ != nullptr) ++*deaths_;
  }
  Probe() = default;
  bool init(bool succeed, int* deaths) {
    // Stored before the result is returned, so a probe whose init fails is still counted when the
    // factory deletes it.
    deaths_ = deaths;
    return succeed;
  }

 private:
  int* deaths_ = nullptr;
};

using RefTest = CoreTest;

TEST_F(RefTest, PoolReleasesAtFrameEndUnlessRetained) {
  int deaths = 0;
  Probe* kept = engine::createWith<Probe>(true, &deaths);
  Probe* dropped = engine::createWith<Probe>(true, &deaths);
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(dropped, nullptr);
  kept->retain();
  // One reference belongs to the pool and one to retain; the end of the frame takes away the
  // pool's.
  EXPECT_EQ(kept->referenceCount(), 2u);
  frame();
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(kept->referenceCount(), 1u);
  kept->release();
  EXPECT_EQ(deaths, 2);
}

TEST_F(RefTest, FailedInitDeletesAndReturnsNull) {
  int deaths = 0;
  EXPECT_EQ(engine::createWith<Probe>(false, &deaths), nullptr);
  EXPECT_EQ(deaths, 1);
  // A failed object must not be left in the pool, which would release it a second time.
  EXPECT_EQ(engine::autoreleasePoolSize(), 0u);
}

TEST_F(RefTest, RefPtrHoldsAndLetsGo) {
  int deaths = 0;
  {
    engine::RefPtr<Probe> a = engine::createWith<Probe>(true, &deaths);
    engine::RefPtr<Probe> b = a;
    // Drops the pool's reference, leaving only those of a and b.
    director().drainPool();
    EXPECT_EQ(a->referenceCount(), 2u);
    a.reset();
    // b holds the last reference here, so releasing the old pointer before retaining the new one
    // would delete the probe.
    b = b.get();  // self-assignment keeps it alive
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(b->referenceCount(), 1u);
  }
  EXPECT_EQ(deaths, 1);
}

TEST_F(RefTest, DeletedTimerTargetDropsItsTimers) {
  // A service in no scene: its timers must not outlive it.
  int deaths = 0;
  int calls = 0;
  Probe* service = engine::createWith<Probe>(true, &deaths);
  service->retain();
  director().scheduler().schedule([&](float) { ++calls; }, service, "tick", 0, engine::kRepeatForever, 0);
  frames(2);
  EXPECT_EQ(calls, 2);
  // The frames have already drained the pool's reference, so this release deletes the service at
  // once.
  service->release();
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(director().scheduler().isScheduled("tick", service));
  frames(2);
  EXPECT_EQ(calls, 2);
}

}  // namespace
