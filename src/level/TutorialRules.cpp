// The tutorials' rules; see TutorialRules.h.
#include "level/TutorialRules.h"

#include <array>

#include "level/BoosterRules.h"

namespace flow {

namespace {

using L = LessonLook;

// A step shown once, whose key is stored with it: the swipe lessons of levels 2 to 5 and the panels.
constexpr LessonStep only(LessonLook look, const char* text, bool pending) {
  // The step sits at 0 and leads to 1. No entry has 1, so lessonStep finds nothing more after it.
  // The values are positional and must follow the field order of LessonStep.
  return LessonStep{0, 1, pending, look, text, true, false};
}

// The first entry shows nothing, neither look nor text; the picture comes with step 1. Only that
// second entry stores the key.
constexpr std::array<LessonStep, 2> kLevel1 = {{
    // Level 1 uses the map's tutorial cells of step 2.
    {0, 1, false, L::None, "", false, true},
    {1, 2, true, L::Picture, "", true, false},
}};
// One table serves levels 2 to 5; what tells them apart is the key in kScripts and the picture
// name built from the level in lessonPicture.
constexpr std::array<LessonStep, 1> kSwipePicture = {{only(L::Picture, "", true)}};

// The one-step panels pass false for `pending`, unlike the swipe pictures above.
constexpr std::array<LessonStep, 1> kLevel11 = {
    {only(L::Panel, "Many sugar candies are under the ice block! Try to free them!", false)}};
constexpr std::array<LessonStep, 1> kLevel17 = {{only(L::Panel, "We can get milk by matching those bottles!", false)}};
constexpr std::array<LessonStep, 1> kLevel21 = {
    {only(L::Panel, "Those candies are trapped! They can't move ,but matchable!", false)}};
constexpr std::array<LessonStep, 1> kLevel30 = {{only(L::Panel, "Knock Jam Jar over to collect Jam!", false)}};
// Ends with a full-width exclamation mark (U+FF01).
constexpr std::array<LessonStep, 1> kLevel51 = {
    {only(L::Panel, "Oh no! Clouds are spreading. Try to stop them\xEF\xBC\x81", false)}};
constexpr std::array<LessonStep, 1> kLevel61 = {
    {only(L::Panel, "The Meat Can is empty, hit the tin to collect meat.", false)}};
constexpr std::array<LessonStep, 1> kLevel151 = {
    {only(L::Panel, "Oh,Rainbow Blocks. They can change candies into another one.", false)}};
constexpr std::array<LessonStep, 1> kLevel152 = {
    {only(L::Panel, "It's Rainbow Candy. Match them and other candies will change into CC candies!", false)}};
constexpr std::array<LessonStep, 1> kLevel153 = {
    {only(L::Panel, "The bubbles can be cleared by matching the other candies.", false)}};
constexpr std::array<LessonStep, 1> kLevel191 = {
    {only(L::Panel, "The purple sink can change the candies into the target item.", false)}};
constexpr std::array<LessonStep, 1> kLevel311 = {
    {only(L::Panel, "So many beautiful eggs! Try to make some matches next to it.", false)}};

// The lessons of several steps: a swipe step moves on when the next move has settled, a panel on its tap.
constexpr std::array<LessonStep, 3> kLevel251 = {{
    {0, 1, true, L::SwipeText, "See what will happen!", false, false},
    {1, 2, true, L::Panel, "It's a Cookie! We need to find all Cookies before they can be collected!", false, false},
    {2, 3, true, L::SwipeText, "Reveal this one!", true, false},
}};
// In the lessons of several steps the second value is the `at` of the step that follows, and the
// last one names a step that does not exist, which ends the lesson. Only the last step stores the
// key, so a lesson broken off earlier has not stored it.
constexpr std::array<LessonStep, 2> kLevel431 = {{
    {0, 1, false, L::Panel, "Match next to these Sugar Jars to fill them!", false, false},
    {1, 2, false, L::Panel, "Fill them with 3 Sugar Cubes to transform 3 normal candies into frosting candies.", true,
     false},
}};
// Panels enclose two swipe steps here, so the look and `pending` change from step to step and have
// to be kept in line with the text.
constexpr std::array<LessonStep, 4> kLevel471 = {{
    {0, 1, false, L::Panel, "Jelly!YUM!", false, false},
    {1, 2, true, L::SwipeText, "Lets's match this Special Candy to remove them!", false, false},
    {2, 3, true, L::SwipeText, "Hmm! That didn't work, let's try matching next to them!", false, false},
    {3, 4, false, L::Panel, "Only matches next to Jellys collects them!", true, false},
}};
constexpr std::array<LessonStep, 3> kLevel622 = {{
    {0, 1, true, L::SwipeText, "Lollipop machine!Let's collect sugar candy for now!", false, false},
    {1, 2, true, L::SwipeText, "The Machine is filling up. Let's try matching next to them.", false, false},
    {2, 3, true, L::SwipeText, "Let's try matching next to the other ones as well.", true, false},
}};

// N is deduced from the table, so the count cannot drift from the steps. The script keeps only a
// pointer into the array: pass tables that live as long as the program, such as those above, never
// a temporary.
template <std::size_t N>
constexpr LessonScript script(int level, const char* key, const std::array<LessonStep, N>& steps) {
  return LessonScript{level, key, steps.data(), N};
}

// The key cannot be derived from the level: level 11 has "grade_13" and level 30 "grade_31". Give
// a level one row only, since lessonScript stops at the first match.
const LessonScript kScripts[] = {
    script(1, "grade_1", kLevel1),       script(2, "grade_2", kSwipePicture), script(3, "grade_3", kSwipePicture),
    script(4, "grade_4", kSwipePicture), script(5, "grade_5", kSwipePicture), script(11, "grade_13", kLevel11),
    script(17, "grade_17", kLevel17),    script(21, "grade_21", kLevel21),    script(30, "grade_31", kLevel30),
    script(51, "grade_51", kLevel51),    script(61, "grade_61", kLevel61),    script(151, "grade_151", kLevel151),
    script(152, "grade_152", kLevel152), script(153, "grade_153", kLevel153), script(191, "grade_191", kLevel191),
    script(251, "grade_251", kLevel251), script(311, "grade_311", kLevel311), script(431, "grade_431", kLevel431),
    script(471, "grade_471", kLevel471), script(622, "grade_622", kLevel622),
};

// The row's position is the booster's number, because boosterLesson indexes by it. The size is
// kToolSlots, so a larger count without a new row here would leave an entry with null texts.
constexpr std::array<BoosterLesson, kToolSlots> kBoosterLessons = {{
    {0, "grade_9", "We've got a spoon! Let's tap it!", "We can tap any candy on the board to remove it.", nullptr},
    {1, "grade_12", "Another new magic Hammer!", "This removes an entire row and column of candies!", "14"},
    {2, "grade_34", "Magic Candy!Another new Booster!", "This can remove all candies with certain color!", nullptr},
}};

// The picture lesson's picture is shown at most this many points high.
constexpr float kPictureHeight = 200.0f;

}  // namespace

// The pointer leads into the static table, so it stays valid and must not be freed; null means the
// level has no script.
const LessonScript* lessonScript(int level) {
  for (const LessonScript& s : kScripts) {
    if (s.level == level) return &s;
  }
  return nullptr;
}

// Searches by the step's `at`, not by its position. For level 251, step 2 finds the last entry and
// step 3 gives null, which is how the end of a lesson shows.
const LessonStep* lessonStep(const LessonScript& script, int step) {
  for (std::size_t i = 0; i < script.count; ++i) {
    if (script.steps[i].at == step) return &script.steps[i];
  }
  return nullptr;
}

// The range test also covers the -1 of boosterLessonAt, so the result of that call can be passed
// on unchecked and gives null.
const BoosterLesson* boosterLesson(int booster) {
  if (booster < 0 || booster >= kToolSlots) return nullptr;
  return &kBoosterLessons[static_cast<std::size_t>(booster)];
}

// The index in kToolUnlockLevels is taken as the booster's number, so that list must have the same
// order as kBoosterLessons.
int boosterLessonAt(int level) {
  for (std::size_t b = 0; b < kToolUnlockLevels.size(); ++b) {
    if (kToolUnlockLevels[b] == level) return static_cast<int>(b);
  }
  return -1;
}

// The order of the tests decides: a locked booster gives Unlock even when `done` is set, and
// `step` counts only once the booster is unlocked, its lesson is not done and the unlock happened
// just now.
BoosterLessonAct boosterLessonAct(bool unlocked, bool done, bool unlockedNow, int step) {
  if (!unlocked) return BoosterLessonAct::Unlock;
  if (done) return BoosterLessonAct::Nothing;
  // A booster unlocked earlier whose lesson is not marked done gets only its key stored, with
  // neither spotlight nor tap lesson.
  if (!unlockedNow) return BoosterLessonAct::StoreKey;
  if (step == 0) return BoosterLessonAct::Spotlight;
  if (step == kSpotlightStep) return BoosterLessonAct::TapLesson;
  return BoosterLessonAct::Nothing;
}

// The step matters only for levels 3, 5, 13 and 622; elsewhere the level alone decides, and
// unlisted levels swipe left.
HandMotion handMotion(int level, int step) {
  switch (level) {
    case 7:
    case 14:
    case 34:
      return HandMotion::Tap;
    case 1:
    case 6:
    case 251:
    case 471:
      return HandMotion::SwipeDown;
    case 3:
      // Level 3 swipes left up to step 2 and down from step 3.
      return step > 2 ? HandMotion::SwipeDown : HandMotion::SwipeLeft;
    case 5:
      // Level 5 swipes down at steps 1 and 2, and left at step 0 and from step 3.
      return step == 1 || step == 2 ? HandMotion::SwipeDown : HandMotion::SwipeLeft;
    case 13:
    case 622:
      return step == 2 ? HandMotion::SwipeDown : HandMotion::SwipeLeft;
    default:
      return HandMotion::SwipeLeft;
  }
}

// A conveyor step other than 0 makes a cell of any kind plain: kind 4 with step 1 is plain, kind 4
// with step 0 is not.
bool plainCell(int cellKind, int conveyorStep) { return cellKind == 0 || conveyorStep != 0; }

// The level's own rules come first, then the general one. A mark of 0 or less counts as unmarked.
PanelHole panelHole(int level, int step, int mark, bool plain) {
  const bool shown = mark >= 1;
  // These two levels ignore `plain`: only marked cells are opened.
  if (level == 17 || level == 251) return shown ? PanelHole::Cell : PanelHole::None;
  if (level == 471) {
    // At step 1 a plain cell needs a mark to be opened; at the other steps of level 471 either one
    // is enough.
    if (step == 1) return shown ? PanelHole::Shape : PanelHole::None;
    return plain || shown ? PanelHole::Shape : PanelHole::None;
  }
  if (level < 5) return PanelHole::None;
  // From level 5 on, apart from the levels above, plain wins over the mark: a plain cell gets
  // Shape even with mark 0, while any other cell needs a mark and gets Cell.
  if (plain) return PanelHole::Shape;
  return shown ? PanelHole::Cell : PanelHole::None;
}

const char* panelHolePicture(PanelHole hole) {
  switch (hole) {
    case PanelHole::Shape:
      return "grade/aa.png";
    case PanelHole::Cell:
      return "box/bgdi.png";
    case PanelHole::None:
      break;
  }
  // None ends here, so callers must test for null before they make a sprite.
  return nullptr;
}

std::string lessonPicture(int level) { return "grade/yindao_l" + std::to_string(level) + ".png"; }

// A picture 400 points high gets 0.5, one of 200 or less keeps 1. Height 0 takes the second
// branch, so nothing is divided by zero.
float lessonPictureScale(float height) { return height > kPictureHeight ? kPictureHeight / height : 1.0f; }

}  // namespace flow
