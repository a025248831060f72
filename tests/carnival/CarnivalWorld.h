// The world of the event's tests: the economy world (the running game world with the save folder, the generated
// levels and event maps and the sample assets searched in that order, real taps on the virtual clock, the recording
// SDK class of a real JVM) and the event map shown as the running scene.
#pragma once

#include "EconomyWorld.h"
#include "carnival/Carnival.h"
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
