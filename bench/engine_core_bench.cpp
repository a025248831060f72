// One frame of a level-sized scene: 2,000 nodes (a board of layers of tiles) with 500 running actions, and a
// touch delivered through that scene to a hundred listeners, with the allocations a touch makes counted by this
// program's operator new.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstddef>
#include <new>

#include "engine/action_ease.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/glview.h"
#include "engine/scene.h"

// Every allocation of the program, counted. Out of line, so that the compiler does not pair a new it cannot
// see with the free inside.
std::atomic<long long> g_allocations{0};

__attribute__((noinline)) void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) std::abort();
  return memory;
}
__attribute__((noinline)) void operator delete(void* memory) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

constexpr int kNodes = 2000;
constexpr int kActions = 500;
constexpr int kListeners = 100;

void buildScene() {
  engine::Director& director = engine::Director::instance();
  director.reset();
  engine::GLView* view = engine::GLView::create("bench");
  view->setFrameSize(720, 1280);
  view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
  director.setOpenGLView(view);
  engine::Scene* scene = engine::Scene::create();
  director.runWithScene(scene);
  director.step(0);
  int made = 0;
  int actions = 0;
  int listeners = 0;
  while (made < kNodes) {
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer, made % 7);
    ++made;
    for (int i = 0; i < 99 && made < kNodes; ++i, ++made) {
      engine::Node* tile = engine::Node::create();
      tile->setContentSize({78, 78});
      tile->setPosition(static_cast<float>(i % 9) * 78, static_cast<float>(i / 9) * 78);
      layer->addChild(tile, i % 3);
      if (actions < kActions && made % 4 == 0) {
        auto* bob = engine::Sequence::create(engine::MoveBy::create(0.4f, {0, 10}),
                                             engine::EaseSineOut::create(engine::MoveBy::create(0.4f, {0, -10})));
        tile->runAction(engine::RepeatForever::create(bob));
        ++actions;
      }
      if (listeners < kListeners && made % 20 == 0) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
        director.eventDispatcher().addListenerWithSceneGraphPriority(listener, tile);
        ++listeners;
      }
    }
  }
  director.step(1.0 / 48);
}

void BM_FrameOfBusyScene(benchmark::State& state) {
  buildScene();
  engine::Director& director = engine::Director::instance();
  for (auto _ : state) director.step(1.0 / 48);
  state.counters["nodes"] = engine::Node::liveCount();
  state.counters["actions"] = static_cast<double>(kActions);
  director.reset();
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

// A tap (down and up) through the scene; the counter gives the allocations of one tap.
void BM_TouchThroughBusyScene(benchmark::State& state) {
  buildScene();
  engine::EventDispatcher& dispatcher = engine::Director::instance().eventDispatcher();
  const long long before = g_allocations.load();
  for (auto _ : state) {
    dispatcher.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, {100, 100});
    dispatcher.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, {100, 100});
  }
  state.counters["allocations_per_touch"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
  engine::Director::instance().reset();
}
BENCHMARK(BM_TouchThroughBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
