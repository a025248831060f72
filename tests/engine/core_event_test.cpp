// Touch and key delivery: topmost first, swallowing read at claim time, fingers kept apart, listeners of hidden
// nodes or nodes outside the running scene left out, fixed priorities, removal during delivery, the back key, and
// the kept service order following every change of the tree and of the listeners.
#include "engine/event.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core_test_support.h"

namespace {

using coretest::CoreTest;
using engine::Event;
using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::Touch;
using engine::Vec2;

class EventTest : public CoreTest {
 protected:
  // A listener on `node` that records "<name><phase>" into trace_ and claims when `claims` says so.
  EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claims, bool swallows) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallows);
    listener->onTouchBegan = [this, name, claims](Touch* t, Event*) {
      trace_ += name + "b" + std::to_string(t->getId()) + " ";
      return claims;
    };
    listener->onTouchMoved = [this, name](Touch* t, Event*) { trace_ += name + "m" + std::to_string(t->getId()) + " "; };
    listener->onTouchEnded = [this, name](Touch* t, Event*) { trace_ += name + "e" + std::to_string(t->getId()) + " "; };
    listener->onTouchCancelled = [this, name](Touch*, Event*) { trace_ += name + "c "; };
    if (node != nullptr) {
      dispatcher().addListenerWithSceneGraphPriority(listener, node);
    }
    return listener;
  }
  engine::EventDispatcher& dispatcher() { return director().eventDispatcher(); }
  void tap(int id, Vec2 design) {
    dispatcher().dispatchTouch(engine::EventDispatcher::TouchPhase::Began, id, design);
    dispatcher().dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, id, design);
  }

  std::string trace_;
};

TEST_F(EventTest, PopupAboveTheBoardSwallowsAndTheBoardGetsNothing) {
  Node* board = addNode(nullptr, 0);
  Node* popup = addNode(nullptr, 500);
  listen(board, "board", true, false);
  listen(popup, "popup", true, true);
  tap(0, {100, 100});
  EXPECT_EQ(trace_, "popupb0 popupe0 ");
  popup->removeFromParent();
  trace_.clear();
  tap(0, {100, 100});
  EXPECT_EQ(trace_, "boardb0 boarde0 ");
}

TEST_F(EventTest, SwallowFlagIsReadWhenClaimedSoBeganMayChangeIt) {
  Node* board = addNode();
  Node* popup = addNode(nullptr, 500);
  listen(board, "board", true, false);
  auto* top = listen(popup, "popup", true, true);
  // Began decides per touch: this touch is let through to the board.
  top->onTouchBegan = [this, top](Touch*, Event*) {
    trace_ += "popupb ";
    top->setSwallowTouches(false);
    return true;
  };
  tap(0, {10, 10});
  EXPECT_EQ(trace_, "popupb boardb0 popupe0 boarde0 ");
}

TEST_F(EventTest, DeclinedTouchGoesOnDownAndOrderFollowsDrawOrder) {
  Node* parent = addNode();
  Node* under = addNode(parent, -1);  // drawn before its parent
  Node* over = addNode(parent, 1);
  listen(parent, "p", false, true);
  listen(under, "u", true, true);
  listen(over, "o", false, true);
  tap(0, {0, 0});
  EXPECT_EQ(trace_, "ob0 pb0 ub0 ue0 ");
}

TEST_F(EventTest, FingersAreKeptApart) {
  Node* board = addNode();
  Node* button = addNode(nullptr, 10);
  listen(board, "board", true, true);
  auto* b = listen(button, "button", true, true);
  b->onTouchBegan = [this](Touch* t, Event*) {
    trace_ += "buttonb" + std::to_string(t->getId()) + " ";
    return t->getId() == 1;  // the button only wants the second finger
  };
  using Phase = engine::EventDispatcher::TouchPhase;
  dispatcher().dispatchTouch(Phase::Began, 0, {1, 1});
  dispatcher().dispatchTouch(Phase::Began, 1, {2, 2});
  dispatcher().dispatchTouch(Phase::Moved, 0, {5, 1});
  dispatcher().dispatchTouch(Phase::Ended, 1, {2, 2});
  dispatcher().dispatchTouch(Phase::Cancelled, 0, {5, 1});
  EXPECT_EQ(trace_, "buttonb0 boardb0 buttonb1 boardm0 buttone1 boardc ");
  EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
}

TEST_F(EventTest, HiddenAndDetachedNodesGetNothing) {
  Node* hiddenParent = addNode();
  Node* child = addNode(hiddenParent);
  hiddenParent->setVisible(false);
  Node* detached = Node::create();
  detached->retain();
  listen(child, "hidden", true, false);
  listen(detached, "detached", true, false);
  Node* otherScene = engine::Scene::create();
  otherScene->retain();
  listen(otherScene, "other", true, false);
  tap(0, {0, 0});
  EXPECT_EQ(trace_, "");
  hiddenParent->setVisible(true);
  tap(0, {0, 0});
  EXPECT_EQ(trace_, "hiddenb0 hiddene0 ");
  detached->release();
  otherScene->release();
}

// The service order is kept between touches: each change of the tree or of the listeners, also one made by a
// handler during a delivery, shows in the next touch and never in the one being delivered.
TEST_F(EventTest, KeptOrderFollowsEveryTreeAndListenerChange) {
  struct Case {
    const char* label;
    std::function<void(Node* low, Node* mid, Node* high)> change;
    const char* during;  // the touch in which the topmost began handler makes the change
    const char* next;    // the touch after it
  };
  const Case cases[] = {
      {"a node added on top", [this](Node*, Node*, Node*) { listen(addNode(nullptr, 9), "new", false, false); },
       "hb0 mb0 lb0 ", "newb0 hb0 mb0 lb0 "},
      {"a node added at an equal z comes after its siblings, so first",
       [this](Node*, Node* mid, Node*) { listen(addNode(nullptr, mid->getLocalZOrder()), "new", false, false); },
       "hb0 mb0 lb0 ", "hb0 newb0 mb0 lb0 "},
      // Removing with clean-up unregisters at once, so the removed listener is skipped from then on.
      {"a node removed", [](Node*, Node* mid, Node*) { mid->removeFromParent(); }, "hb0 lb0 ", "hb0 lb0 "},
      {"a z raised", [](Node* low, Node*, Node*) { low->setLocalZOrder(10); }, "hb0 mb0 lb0 ", "lb0 hb0 mb0 "},
      {"a z lowered below the others", [](Node*, Node*, Node* high) { high->setLocalZOrder(-1); }, "hb0 mb0 lb0 ", "mb0 lb0 hb0 "},
      {"a node moved under another",
       [](Node* low, Node*, Node* high) {
         low->retain();
         low->removeFromParentAndCleanup(false);
         high->addChild(low, -1);
         low->release();
       },
       "hb0 mb0 lb0 ", "hb0 lb0 mb0 "},
      {"a listener added to a node already there", [this](Node*, Node* mid, Node*) { listen(mid, "extra", false, false); },
       "hb0 mb0 lb0 ", "hb0 mb0 extrab0 lb0 "},
      {"a listener removed", [this](Node*, Node* mid, Node*) { dispatcher().removeListenersFor(mid); }, "hb0 lb0 ",
       "hb0 lb0 "},
      // Visibility is read when a touch arrives.
      {"a node hidden", [](Node*, Node* mid, Node*) { mid->setVisible(false); }, "hb0 mb0 lb0 ", "hb0 lb0 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Node* low = addNode(nullptr, 1);
    Node* mid = addNode(nullptr, 2);
    Node* high = addNode(nullptr, 3);
    listen(low, "l", false, false);
    listen(mid, "m", false, false);
    auto* top = listen(high, "h", false, false);
    // A touch first, so that the order is kept before anything changes.
    tap(0, {0, 0});
    EXPECT_EQ(trace_, "hb0 mb0 lb0 ");
    trace_.clear();
    bool changed = false;
    top->onTouchBegan = [&](Touch*, Event*) {
      trace_ += "hb0 ";
      if (!changed) c.change(low, mid, high);
      changed = true;
      return false;
    };
    // The touch under way keeps the order it began with.
    tap(0, {0, 0});
    EXPECT_EQ(trace_, c.during);
    trace_.clear();
    tap(0, {0, 0});
    EXPECT_EQ(trace_, c.next);
    trace_.clear();
    scene_->removeAllChildren();
  }
}

TEST_F(EventTest, KeptOrderFollowsTheRunningScene) {
  Node* first = addNode();
  listen(first, "first", false, false);
  tap(0, {0, 0});
  EXPECT_EQ(trace_, "firstb0 ");
  engine::Scene* next = engine::Scene::create();
  listen(next, "next", false, false);
  director().replaceScene(next);
  director().step(1.0 / 48);
  trace_.clear();
  tap(0, {0, 0});
  EXPECT_EQ(trace_, "nextb0 ");
}

TEST_F(EventTest, FixedPrioritiesWrapTheSceneGraph) {
  Node* node = addNode();
  listen(node, "graph", false, false);
  auto* high = listen(nullptr, "high", false, false);
  auto* low = listen(nullptr, "low", false, false);
  auto* lower = listen(nullptr, "lower", false, false);
  dispatcher().addListenerWithFixedPriority(high, 5);
  dispatcher().addListenerWithFixedPriority(low, -1);
  dispatcher().addListenerWithFixedPriority(lower, -8);
  tap(0, {0, 0});
  EXPECT_EQ(trace_, "lowerb0 lowb0 graphb0 highb0 ");
}

TEST_F(EventTest, RemovingNodesDuringDeliveryIsSafe) {
  Node* board = addNode();
  Node* popup = addNode(nullptr, 500);
  listen(board, "board", true, false);
  auto* top = listen(popup, "popup", true, false);
  // The popup closes itself when touched; the board below still hears the touch, the popup hears nothing more.
  top->onTouchBegan = [this, popup](Touch*, Event*) {
    trace_ += "close ";
    popup->removeFromParent();
    return true;
  };
  tap(0, {0, 0});
  EXPECT_EQ(trace_, "close boardb0 boarde0 ");
}

TEST_F(EventTest, ScreenPointsAreConvertedToDesignPoints) {
  // A 1080 x 2400 phone: design 576 x 1280, screen origin top-left.
  engine::GLView* view = director().getOpenGLView();
  view->setFrameSize(1080, 2400);
  view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
  Node* node = addNode();
  Vec2 seen;
  auto* listener = listen(node, "n", true, true);
  listener->onTouchBegan = [&](Touch* t, Event*) {
    seen = t->getLocation();
    return true;
  };
  dispatcher().dispatchTouchBegan(3, {540, 600});
  dispatcher().dispatchTouchEnded(3, {540, 600});
  EXPECT_FLOAT_EQ(seen.x, 288);
  EXPECT_FLOAT_EQ(seen.y, 960);
}

TEST_F(EventTest, BackKeyReachesKeyboardListenersOfTheRunningScene) {
  int backs = 0;
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [&](engine::KeyCode code, Event*) {
    if (code == engine::KeyCode::Back) ++backs;
  };
  Node* map = addNode();
  dispatcher().addListenerWithSceneGraphPriority(keys, map);
  dispatcher().dispatchBackKey();
  EXPECT_EQ(backs, 1);
  map->removeFromParent();
  dispatcher().dispatchBackKey();
  EXPECT_EQ(backs, 1);
}

}  // namespace
