// Touch and key delivery: topmost first, swallowing read at claim time, fingers kept apart, listeners of hidden
// nodes or nodes outside the running scene left out, fixed priorities, removal during delivery, the back key.
#include "engine/event.h"

#include <gtest/gtest.h>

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
