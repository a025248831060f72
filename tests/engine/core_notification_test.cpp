// The notification centre: snapshot posts, removal during a post, self-removal with deletion, and observers
// that go with their target.
#include "engine/notification.h"

#include <gtest/gtest.h>

#include <string>

#include "core_test_support.h"

namespace {

using coretest::CoreTest;
using engine::NotificationCenter;
using engine::Ref;

class Screen : public Ref {
 public:
  bool init() { return true; }
};

class NotificationTest : public CoreTest {
 protected:
  NotificationCenter& centre() { return NotificationCenter::instance(); }
  Screen* screen() {
    Screen* s = engine::createWith<Screen>();
    s->retain();
    return s;
  }
};

TEST_F(NotificationTest, PostCallsObserversOfThatNameInOrderWithTheObject) {
  Screen* a = screen();
  Screen* b = screen();
  std::string trace;
  Ref* seen = nullptr;
  centre().addObserver(a, "VideoCallback", [&](Ref* o) { trace += "a"; seen = o; });
  centre().addObserver(b, "VideoCallback", [&](Ref*) { trace += "b"; });
  centre().addObserver(b, "Other", [&](Ref*) { trace += "x"; });
  centre().addObserver(b, "VideoCallback", [&](Ref*) { trace += "dup"; });
  EXPECT_TRUE(logged("already observed"));
  centre().post("VideoCallback", b);
  EXPECT_EQ(trace, "ab");
  EXPECT_EQ(seen, b);
  a->release();
  b->release();
  director().drainPool();
  EXPECT_EQ(centre().observerCount(), 0u);  // observers went with their targets
}

TEST_F(NotificationTest, ObserverRemovedDuringAPostIsNotCalledAfterwards) {
  Screen* first = screen();
  Screen* second = screen();
  std::string trace;
  centre().addObserver(first, "n", [&](Ref*) {
    trace += "1";
    centre().removeObserver(second, "n");
  });
  centre().addObserver(second, "n", [&](Ref*) { trace += "2"; });
  centre().post("n");
  EXPECT_EQ(trace, "1");
  first->release();
  second->release();
}

TEST_F(NotificationTest, SelfRemovalAndDeletionInsideItsOwnCallbackIsSafe) {
  Screen* popup = screen();
  Screen* later = screen();
  std::string trace;
  // A popup that grants its reward, stops observing and closes (freeing itself) inside the callback.
  centre().addObserver(popup, "VideoCallback", [&trace, popup](Ref*) {
    trace += "popup";
    NotificationCenter::instance().removeAllObservers(popup);
    popup->release();
  });
  centre().addObserver(later, "VideoCallback", [&](Ref*) { trace += "+later"; });
  // Added during the post: called from the next post on.
  centre().addObserver(later, "Added", [&](Ref*) { trace += "!"; });
  centre().post("VideoCallback");
  EXPECT_EQ(trace, "popup+later");
  centre().post("VideoCallback");
  EXPECT_EQ(trace, "popup+later+later");
  later->release();
}

TEST_F(NotificationTest, ObserversAddedDuringAPostWaitForTheNext) {
  Screen* s = screen();
  int calls = 0;
  centre().addObserver(s, "n", [&](Ref*) {
    ++calls;
    Screen* other = engine::createWith<Screen>();
    centre().addObserver(other, "n", [&](Ref*) { calls += 10; });
  });
  centre().post("n");
  EXPECT_EQ(calls, 1);
  centre().removeAllObservers(s);
  s->release();
  director().drainPool();  // the other screen goes, and its observer with it
  centre().post("n");
  EXPECT_EQ(calls, 1);
}

}  // namespace
