// The level tutorials: each tutorial level's small script, one step a call, with the key that stops it for good
// once its last step has been shown. The script runs at the end of the level start, after every settled move, on
// the tap of an information panel, at the end of a booster unlock and on the press of a spotlighted booster
// button. The booster lessons of levels 7, 14 and 34 first unlock their booster. The event mode shows none.
#include <cstddef>

#include "app/SDKUtil.h"
#include "board/GameKernel.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "level/BoosterRules.h"
#include "level/TutorialRules.h"
#include "scenes/GameScene.h"

void GameKernel::showGrade() {
  if (GameScene::g_sceneType == 1) return;
  if (const int booster = flow::boosterLessonAt(level); booster >= 0) {
    runToolLesson(booster);
    return;
  }
  const flow::LessonScript* script = flow::lessonScript(level);
  if (script == nullptr) return;
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  if (store.getBool(script->key, false)) return;
  const flow::LessonStep* step = flow::lessonStep(*script, tutorialStep);
  if (step == nullptr) return;
  tutorialStep = step->next;
  if (step->pending) tutorialPending = true;
  switch (step->look) {
    case flow::LessonLook::None:
      break;
    case flow::LessonLook::Picture:
      gradeTempSprite(engine::Vec2(), engine::Vec2(), 0, 0);
      break;
    case flow::LessonLook::SwipeText:
      gradeTemp2(step->text);
      break;
    case flow::LessonLook::Panel:
      gradeTemp3(step->text);
      break;
  }
  if (step->last) store.setBool(script->key, true);
  if (step->runsOn) showGrade();
}

void GameKernel::runToolLesson(int booster) {
  const flow::BoosterLesson* lesson = flow::boosterLesson(booster);
  if (lesson == nullptr) return;
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  const char* unlockKey = flow::kToolUnlockKeys[static_cast<std::size_t>(booster)];
  SDKUtil* sdk = SDKUtil::getInstance();
  switch (flow::boosterLessonAct(store.getBool(unlockKey, false), store.getBool(lesson->key, false),
                                 toolTutorialPending, tutorialStep)) {
    case flow::BoosterLessonAct::Nothing:
      return;
    case flow::BoosterLessonAct::Unlock:
      // The end of the unlock runs the script again, which then shows the spotlight.
      store.setBool(unlockKey, true);
      toolTutorialPending = true;
      openTools(booster);
      return;
    case flow::BoosterLessonAct::Spotlight:
      if (lesson->reportedStep != nullptr) sdk->FireTutorialBegan(lesson->reportedStep);
      showToolSpotlight(booster);
      return;
    case flow::BoosterLessonAct::TapLesson:
      tutorialStep = flow::kTapLessonStep;
      tutorialPending = true;
      gradeTemp2(lesson->tapText);
      toolTutorialPending = false;
      store.setBool(lesson->key, true);
      if (lesson->reportedStep != nullptr) sdk->FireTutorialComplete(lesson->reportedStep);
      return;
    case flow::BoosterLessonAct::StoreKey:
      store.setBool(lesson->key, true);
      return;
  }
}

void GameKernel::showToolSpotlight(int booster) {
  const flow::BoosterLesson* lesson = flow::boosterLesson(booster);
  if (lesson == nullptr) return;
  const engine::ui::Button* button = boosterBar.toolButtons[static_cast<std::size_t>(booster)];
  if (button == nullptr) {
    engine::log("GameKernel: no button of booster %d to show its lesson on", booster);
    return;
  }
  tutorialStep = flow::kSpotlightStep;
  tutorialPending = true;
  gradeTemp4(button->getPosition(), engine::Vec2(visibleSize.width / 2, visibleSize.height / 2), flow::kSpotlightScale,
             flow::kSpotlightScale, lesson->spotlightText);
}

void GameKernel::showGrade9_1() { showToolSpotlight(0); }

void GameKernel::showGrade12_1() { showToolSpotlight(1); }

void GameKernel::showGrade25_1() { showToolSpotlight(2); }
