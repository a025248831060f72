// Shared set-up of the engine core tests: a fresh director with a 720 x 1280 view and a running scene, the
// assert handler and log captured, and a check at the end that the scene's teardown left no node or action.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/assert.h"
#include "engine/director.h"
#include "engine/glview.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace coretest {

inline std::vector<std::string>& assertsSeen() {
  static std::vector<std::string> seen;
  return seen;
}

inline void recordAssert(const char* expression, const char*, int) { assertsSeen().emplace_back(expression); }

// Frames of 1/48 s, as the game runs.
constexpr double kFrame = 1.0 / 48;

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assertsSeen().clear();
    previousAssert_ = engine::setAssertHandler(recordAssert);
    previousSink_ = engine::setLogSink([this](const std::string&, const std::string& line) { logs_.push_back(line); });
    engine::Director& director = engine::Director::instance();
    director.reset();
    engine::GLView* view = engine::GLView::create("test");
    view->setFrameSize(720, 1280);
    view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
    director.setOpenGLView(view);
    scene_ = engine::Scene::create();
    director.runWithScene(scene_);
    director.step(0);
  }

  void TearDown() override {
    engine::Director::instance().reset();
    EXPECT_EQ(engine::Node::liveCount(), 0) << "nodes left after teardown";
    EXPECT_EQ(engine::Action::liveCount(), 0) << "actions left after teardown";
    EXPECT_EQ(assertsSeen(), expectedAsserts_);
    engine::setAssertHandler(previousAssert_);
    engine::setLogSink(previousSink_);
  }

  engine::Director& director() { return engine::Director::instance(); }
  // One frame of the game's length.
  void frame() { director().step(kFrame); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  // A new node added to the running scene.
  engine::Node* addNode(engine::Node* parent = nullptr, int z = 0) {
    engine::Node* node = engine::Node::create();
    (parent != nullptr ? parent : scene_)->addChild(node, z);
    return node;
  }
  bool logged(const std::string& part) const {
    for (const std::string& line : logs_) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  engine::Scene* scene_ = nullptr;
  std::vector<std::string> logs_;
  // Asserts a test provokes on purpose.
  std::vector<std::string> expectedAsserts_;

 private:
  engine::AssertHandler previousAssert_ = nullptr;
  engine::LogSink previousSink_;
};

}  // namespace coretest
