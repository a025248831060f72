// The transition curtain; see JumpScene.h. Both calls build a fresh curtain from its layout and drive it with the
// layout's timeline at 60 frames a second: frames 0 to 50 close it, frame 70 shows it closed, 70 to 120 open it.
// Its nodes take no touches, so the scene under it plays on while it moves. Without the layout a bare node stands
// in for it, so that the scene change and the end of the uncovering still come on time.
#include "scenes/JumpScene.h"

#include <vector>

#include "app/AudioUtils.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"
#include "scenes/SceneRules.h"

namespace {

constexpr const char* kLayoutFile = "csb/jump_scene.csb";
constexpr const char* kSound = "music/guochang.mp3";

// The timeline's frames.
constexpr int kCloseStart = 0;
constexpr int kCloseEnd = 50;
constexpr int kClosed = 70;
constexpr int kOpenEnd = 120;

// Seconds: the leaving scene's change runs kCloseHold + kCloseRest after the call (1.1 s); the new scene's
// curtain starts to open kOpenWait after its initialiser and is gone kOpenRest later (1.0 s in all).
constexpr float kCloseHold = 0.2f;
constexpr float kCloseRest = 0.9f;
constexpr float kOpenWait = 0.1f;
constexpr float kOpenRest = 0.9f;

// The curtain node, fitted to the window, added to `parent` at the curtain's z-order, with its timeline running
// on it (null when the layout is missing: the node is then a bare stand-in). Never null.
engine::Node* putUp(engine::Node* parent, engine::Timeline*& timeline) {
  engine::Node* curtain = engine::LayoutLoader::createNode(kLayoutFile);
  timeline = curtain != nullptr ? engine::LayoutLoader::createTimeline(kLayoutFile) : nullptr;
  if (curtain == nullptr) {
    engine::log("JumpScene: no curtain layout \"%s\"; the scene changes behind nothing", kLayoutFile);
    curtain = engine::Node::create();
  }
  parent->addChild(curtain, PopupZ::kCurtain);
  const scenes::CurtainFit fit = scenes::curtainFit(engine::Director::instance().getWinSize().width);
  curtain->setScale(fit.scale);
  curtain->setPosition(fit.x, fit.y);
  if (timeline != nullptr) curtain->runAction(timeline);
  return curtain;
}

}  // namespace

void JumpScene::leaveUi(engine::FiniteTimeAction* step) {
  engine::Scene* running = engine::Director::instance().getRunningScene();
  if (running == nullptr) {
    engine::log("JumpScene: no running scene to close the curtain over; the scene change is dropped");
    return;
  }
  engine::Timeline* timeline = nullptr;
  engine::Node* curtain = putUp(running, timeline);
  if (timeline != nullptr) timeline->gotoFrameAndPlay(kCloseStart, kCloseEnd, false);
  std::vector<engine::FiniteTimeAction*> closing = {engine::DelayTime::create(kCloseHold),
                                                     engine::CallFunc::create([] {}),
                                                     engine::DelayTime::create(kCloseRest)};
  if (step != nullptr) closing.push_back(step);
  curtain->runAction(engine::Sequence::create(closing));
  AudioUtils::playSound(kSound);
}

void JumpScene::leaveTo(engine::Scene* (*make)()) {
  leaveUi(engine::CallFunc::create([make] {
    if (engine::Scene* scene = make()) engine::Director::instance().replaceScene(scene);
  }));
}

void JumpScene::enterUi(engine::Node* scene) {
  if (scene == nullptr) {
    engine::log("JumpScene: no scene to open the curtain on");
    return;
  }
  engine::Timeline* timeline = nullptr;
  engine::Node* curtain = putUp(scene, timeline);
  if (timeline != nullptr) timeline->gotoFrameAndPause(kClosed);
  if (LevelScene::propshow) LevelScene::rewarding = true;
  const engine::RefPtr<engine::Timeline> opening(timeline);
  curtain->runAction(engine::Sequence::create({engine::DelayTime::create(kOpenWait), engine::CallFunc::create([opening] {
                                                 if (opening) opening->gotoFrameAndPlay(kClosed, kOpenEnd, false);
                                               }),
                                               engine::DelayTime::create(kOpenRest),
                                               engine::CallFunc::create([] { LevelScene::rewarding = false; }),
                                               engine::RemoveSelf::create()}));
  AudioUtils::playSound(kSound);
}

void JumpScene::releaseUnuserCache() {}
