// The game-test world; see AppWorld.h.
#include "AppWorld.h"

#include "LocalTime.h"
#include "app/AudioUtils.h"
#include "app/GlobalSchedule.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/glview.h"
#include "engine/main_queue.h"
#include "engine/notification.h"
#include "engine/scene.h"
#include "scenes/GameWorld.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// The game world's reset, and what only these tests change: the play-time counter and the audio switches.
void forgetGame() {
  // Stopped ahead of the reset, so the schedule is no longer running when the game world is
  // cleared.
  GlobalSchedule::stop();
  gameworld::reset();
  AudioUtils::music = true;
  AudioUtils::sound = true;
  AudioUtils::nowid = -1;
  AudioUtils::isBuzy = false;
}

}  // namespace

void AppWorld::SetUp() {
  engine::Director& director = engine::Director::instance();
  director.reset();
  engine::MainQueue::instance().clear();
  forgetGame();
  const char* assets = std::getenv("TOLVANE_ASSETS");
  engine::FileUtils::instance().setSearchPaths({assets != nullptr ? assets : ""});
  engine::AudioEngine::reset();
  // A fixed local morning, 10:00 on 10 May 2024, keeps results independent of the day and hour at
  // which the tests run.
  setLocalTime(2024, 5, 10, 10, 0, 0);
  engine::GLView* view = engine::GLView::create("test");
  view->setFrameSize(720, 1280);
  view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
  director.setOpenGLView(view);
  director.startAnimation();
  showNewScene();
}

// The fixture's `save` member outlives this call, so its folder still exists while the game and
// the director are reset; its destructor runs afterwards and resets the game world once more.
void AppWorld::TearDown() {
  forgetGame();
  engine::Director::instance().reset();
  engine::MainQueue::instance().clear();
  engine::NotificationCenter::instance().clear();
}

void AppWorld::setLocalTime(int year, int month, int day, int hour, int minute, int second) {
  engine::clock::set(testsupport::localSeconds(year, month, day, hour, minute, second));
}

engine::Scene* AppWorld::showNewScene() {
  engine::Scene* scene = engine::Scene::create();
  engine::Director::instance().replaceScene(scene);
  // A frame of zero length lets the replacement take effect without moving game time.
  engine::Director::instance().step(0);
  return scene;
}

// Cuts the time into frames of 1/48 s and a shorter last one: 0.05 s gives two full frames and one
// of about 0.0083 s. Zero or negative time runs no frame.
void AppWorld::play(double seconds) {
  const double dt = 1.0 / 48;
  double left = seconds;
  // The margin absorbs rounding left by the repeated subtraction, which could otherwise add a
  // frame of almost no length.
  while (left > 1e-9) {
    const double frame = left < dt ? left : dt;
    // The clock moves first, so code run by the step already reads the time at the frame's end.
    engine::clock::advance(frame);
    engine::Director::instance().step(frame);
    left -= frame;
  }
}
