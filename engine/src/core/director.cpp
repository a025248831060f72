// The director and the frame. The order of a frame is fixed here and nowhere else (see director.h): the queue,
// the scene change, timers, actions, the pool.
#include "engine/director.h"

#include <algorithm>

#include "engine/assert.h"
#include "engine/dump.h"
#include "engine/glview.h"
#include "engine/log.h"
#include "engine/main_queue.h"
#include "engine/notification.h"
#include "engine/scene.h"

namespace engine {
namespace {

constexpr double kDefaultInterval = 1.0 / 60;

}  // namespace

Director& Director::instance() {
  // Never destroyed: nodes still alive at exit call back into the director from their destructors.
  static Director* director = new Director();
  return *director;
}

void Director::setOpenGLView(GLView* view) {
  if (view == view_) return;
  if (view != nullptr) view->retain();
  if (view_ != nullptr) view_->release();
  view_ = view;
}

void Director::setAnimationInterval(double seconds) {
  if (seconds <= 0) {
    log("setAnimationInterval(%f) refused", seconds);
    return;
  }
  animationInterval_ = seconds;
}

void Director::runWithScene(Scene* scene) {
  if (running_ != nullptr || pending_ != nullptr) log("runWithScene: a scene is already set; replacing it");
  replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!ENGINE_ASSERT(scene != nullptr)) return;
  if (scene == pending_) return;
  scene->retain();
  // Two changes in one frame: the later one wins and the earlier new scene is let go.
  if (pending_ != nullptr) pending_->release();
  pending_ = scene;
}

void Director::applyPendingScene() {
  if (pending_ == nullptr) return;
  Scene* next = pending_;
  pending_ = nullptr;
  if (next == running_) {
    next->release();
    return;
  }
  if (Scene* old = running_) {
    running_ = nullptr;
    if (old->isRunning()) old->onExit();
    old->cleanup();
    old->release();
  }
  running_ = next;
  running_->onEnter();
}

Size Director::getVisibleSize() const { return view_ != nullptr ? view_->getVisibleSize() : Size::ZERO; }

Vec2 Director::getVisibleOrigin() const { return view_ != nullptr ? view_->getVisibleOrigin() : Vec2::ZERO; }

Size Director::getWinSize() const { return view_ != nullptr ? view_->getDesignResolutionSize() : Size::ZERO; }

void Director::step(double dt) {
  if (!ENGINE_ASSERT(dt >= 0)) dt = 0;
  ++frame_;
  scheduler_.beginFrame(frame_);
  actionManager_.beginFrame(frame_);
  MainQueue::instance().drain();
  if (animating_) {
    applyPendingScene();
    scheduler_.update(static_cast<float>(dt));
    actionManager_.update(static_cast<float>(dt));
    elapsed_ += dt;
  }
  drainAutoreleasePool();
}

void Director::advance(double seconds, double dt) {
  if (!ENGINE_ASSERT(dt > 0)) return;
  // Whole frames; a remainder under a millionth of a frame is rounding, not time.
  double left = seconds;
  while (left > dt * 1e-6) {
    const double frame = std::min(dt, left);
    step(frame);
    left -= frame;
  }
}

bool Director::isIdle() const {
  if (pending_ != nullptr || MainQueue::instance().pending() != 0 || scheduler_.hasFiniteWork() ||
      actionManager_.hasFiniteWork()) {
    return false;
  }
  for (const auto& check : busyChecks_) {
    if (check.second()) return false;
  }
  return true;
}

void Director::setBusyCheck(const std::string& key, std::function<bool()> busy) {
  if (key.empty() || !busy) {
    log("setBusyCheck: %s", key.empty() ? "empty key" : "empty check");
    return;
  }
  busyChecks_[key] = std::move(busy);
}

void Director::removeBusyCheck(const std::string& key) { busyChecks_.erase(key); }

bool Director::runUntilIdle(double maxSeconds, double dt) {
  if (!ENGINE_ASSERT(dt > 0)) return isIdle();
  double passed = 0;
  while (!isIdle()) {
    if (passed >= maxSeconds - dt * 1e-6) return false;
    step(dt);
    passed += dt;
  }
  return true;
}

void Director::drainPool() { drainAutoreleasePool(); }

void Director::reset() {
  if (pending_ != nullptr) {
    Scene* pending = pending_;
    pending_ = nullptr;
    pending->release();
  }
  if (Scene* old = running_) {
    running_ = nullptr;
    if (old->isRunning()) old->onExit();
    old->cleanup();
    old->release();
  }
  MainQueue::instance().clear();
  actionManager_.removeAllActions();
  scheduler_.unscheduleEverything();
  eventDispatcher_.removeAllEventListeners();
  NotificationCenter::instance().clear();
  setOpenGLView(nullptr);
  animationInterval_ = kDefaultInterval;
  displayStats_ = false;
  animating_ = true;
  elapsed_ = 0;
  // Releasing can free objects that autorelease others in their destructors; drain until nothing is left.
  while (autoreleasePoolSize() != 0) drainAutoreleasePool();
}

std::string Director::dumpRunningScene() const { return dumpScene(running_); }

}  // namespace engine
