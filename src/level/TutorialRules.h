// The rules of the level tutorials and their presenters, as plain functions over values: each tutorial level's
// script as data (the step it runs at, the step it leads to, whether the next swap is limited to the step's
// swipe cells, what it shows and its text), the booster lessons of the unlock levels and what they do next, the
// pointing hand's motion and pictures, the information panel's holes, and the scale of a lesson's picture.
#pragma once

#include <cstddef>
#include <string>

namespace flow {

// ---- Scripts --------------------------------------------------------------------------------------------------

// What a tutorial step shows (the level controller's presenters).
enum class LessonLook {
  None,       // nothing: the step only moves the script on
  Picture,    // the swipe lesson with the level's picture (gradeTempSprite)
  SwipeText,  // the swipe lesson with a text bubble (gradeTemp2)
  Panel,      // the information panel that waits for a tap (gradeTemp3)
};

// One step of a tutorial level's script; it runs while the controller's tutorialStep is `at`.
struct LessonStep {
  int at;
  int next;      // the new tutorialStep
  bool pending;  // the next swap is limited to the swipe cells of step `next`
  LessonLook look;
  const char* text;  // the bubble's text; "" for the picture and for none
  bool last;         // the level's key is stored: the tutorial never runs again
  bool runsOn;       // the script runs again at once (a step that shows nothing)
};

// A tutorial level's script (the booster lessons have their own, below).
struct LessonScript {
  int level;
  const char* key;  // stored true when the last step is shown (bool, default false)
  const LessonStep* steps;
  std::size_t count;
};

// The script of `level`, or null when the level has none (the booster lessons' levels included).
const LessonScript* lessonScript(int level);

// The script's step that runs at tutorialStep `step`, or null when that step does nothing.
const LessonStep* lessonStep(const LessonScript& script, int step);

// ---- Booster lessons ------------------------------------------------------------------------------------------

// The lesson of in-level booster `booster`, taught at its unlock level (kToolUnlockLevels) once its unlock key
// (kToolUnlockKeys) has been stored: a spotlight on its button, then a tap lesson on the board.
struct BoosterLesson {
  int booster;
  const char* key;            // "grade_9", "grade_12", "grade_34"
  const char* spotlightText;  // the spotlight's bubble
  const char* tapText;        // the tap lesson's bubble
  const char* reportedStep;   // the tutorial events' step, or null: only one lesson is reported
};

// The lesson of booster 0..2, or null.
const BoosterLesson* boosterLesson(int booster);
// The booster whose lesson `level` teaches, or -1.
int boosterLessonAt(int level);

// The steps a booster lesson leads to: the spotlight, then the tap lesson.
constexpr int kSpotlightStep = 1;
constexpr int kTapLessonStep = 2;
// The spotlight's final scale; its bubble stands at the screen's centre.
constexpr float kSpotlightScale = 1.6f;

// What a booster lesson does when its level's script runs.
enum class BoosterLessonAct {
  Nothing,    // its key is stored, or its step does nothing
  Unlock,     // store the unlock key, remember the unlock and unlock the booster
  Spotlight,  // the spotlight on the booster's button
  TapLesson,  // the tap lesson on the board; the key is stored
  StoreKey,   // unlocked on an earlier visit: the key is stored without a lesson
};

// `unlocked`: the unlock key is stored; `done`: the lesson's key is stored; `unlockedNow`: this run unlocked
// the booster (toolTutorialPending); `step`: tutorialStep.
BoosterLessonAct boosterLessonAct(bool unlocked, bool done, bool unlockedNow, int step);

// ---- Presenters -----------------------------------------------------------------------------------------------

// How the pointing hand of a lesson moves, over and over.
enum class HandMotion {
  Tap,        // wait 0.2 s, play the frames
  SwipeDown,  // play the frames, 70 points down in 0.4 s, back in 0.2 s
  SwipeLeft,  // the same to the left
};

// The hand's motion on `level` at tutorialStep `step`.
HandMotion handMotion(int level, int step);
// The names other code finds the presenters' nodes by: the veil (on the board node or the controller), the
// pointing hand, the ring of a spotlight or a booster tip, and the spotlight's bubble.
constexpr const char* kLessonVeil = "grade_clip";
constexpr const char* kLessonHand = "grade_hand";
constexpr const char* kLessonRing = "grade_cicle";
constexpr const char* kLessonBubble = "grade_bg";
// The pointing hand's pictures kHandFrame (1..kHandFrames), kHandFrameSeconds each, the first of them, and the
// wait of a tapping hand before each pass of them (seconds). The continue panel's hand on its buy button taps too.
constexpr const char* kHandFrame = "ani/hand/hand00%d.png";
constexpr const char* kHandFirstFrame = "ani/hand/hand001.png";
constexpr int kHandFrames = 3;
constexpr float kHandFrameSeconds = 0.1f;
constexpr float kHandTapWait = 0.2f;

// A cell that the information panel shows whatever its mark: a plain cell (cellKind 0) or a conveyor cell.
bool plainCell(int cellKind, int conveyorStep);

// The information panel's hole at a cell.
enum class PanelHole {
  None,   // the cell stays dark
  Shape,  // "grade/aa.png"
  Cell,   // "box/bgdi.png"
};

// The hole of a cell with mark `mark` (its tutorialCells entry of the step), on `level` at tutorialStep `step`.
PanelHole panelHole(int level, int step, int mark, bool plain);

// The picture of a hole (null for none).
const char* panelHolePicture(PanelHole hole);

// The lesson picture of `level`: "grade/yindao_l%d.png".
std::string lessonPicture(int level);

// The lesson picture's final scale for a picture `height` points high: 200 / height when taller than 200, else 1.
float lessonPictureScale(float height);

}  // namespace flow
