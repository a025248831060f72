// The world of the event's tests: the economy world (the running game world with the save folder, the generated
// levels and event maps and the sample assets searched in that order, real taps on the virtual clock, the recording
// SDK class of a real JVM), the event map shown as the running scene, and the sounds played.
#pragma once

#include <string>

#include "EconomyWorld.h"
#include "carnival/Carnival.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/scene.h"

namespace carnivaltest {

class CarnivalWorld : public economytest::EconomyWorld {
 protected:
  static constexpr double kCurtain = 1.15;  // the curtain's 1.1 s and the frame of the scene change

  void SetUp() override {
    EconomyWorld::SetUp();
    resetStatics();
  }
  void TearDown() override {
    resetStatics();
    EconomyWorld::TearDown();
  }

  // The event's statics at their start values.
  static void resetStatics() {
    Carnival::g_curLevel = 1;
    Carnival::m_isPlay = false;
    Carnival::m_playNext = false;
    Carnival::m_isfree = false;
  }

  // A new event map (Carnival::createScene) made the running scene, after one frame; its layer, or null when it
  // could not be set up.
  static Carnival* showEventMap() {
    engine::Scene* scene = Carnival::createScene();
    if (scene == nullptr) return nullptr;
    engine::Director::instance().replaceScene(scene);
    play(kFrame);
    return eventMap();
  }

  // How often `path` was played since the audio record was last cleared.
  static int played(const std::string& path) {
    int count = 0;
    for (const engine::AudioCall& call : engine::AudioEngine::calls()) {
      if (call.op == "play2d" && call.path == path) ++count;
    }
    return count;
  }

  // The running scene's event map layer, or null.
  static Carnival* eventMap() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (scene == nullptr) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
      if (auto* layer = dynamic_cast<Carnival*>(child)) return layer;
    }
    return nullptr;
  }
};

}  // namespace carnivaltest
