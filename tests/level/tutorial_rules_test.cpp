// The tutorials' rules in tables: every tutorial level's script (keys, steps, what each shows, the swap limits),
// the booster lessons' next act, the hand's motion, the information panel's holes and the lesson picture's scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/BoosterRules.h"
#include "level/TutorialRules.h"

namespace {

using flow::LessonLook;

// One step as a line: "at>next pending look last runsOn".
std::string describe(const flow::LessonStep& s) {
  // The names stand in the order of LessonLook's values, because the look is cast to an index
  // below. A reordered or added look needs the same change here.
  const char* looks[] = {"none", "picture", "swipe", "panel"};
  // Flags appear only when set, and runsOn is written as "again". A step at 1 leading to 2,
  // pending, with a picture and last, reads "1>2 pending picture last"; the expected strings must
  // keep this order and spacing.
  return std::to_string(s.at) + ">" + std::to_string(s.next) + (s.pending ? " pending" : "") + " " +
         looks[static_cast<int>(s.look)] + (s.last ? " last" : "") + (s.runsOn ? " again" : "");
}

// Compares each script as a list of short strings, so a missing, extra or altered step shows up
// readably in the failure message.
TEST(TutorialRules, EveryTutorialLevelHasItsKeyAndSteps) {
  struct Case {
    int level;
    const char* key;
    std::vector<std::string> steps;
  };
  const std::string panel = "0>1 panel last";
  // The number in a key is not always the level: 11 stores grade_13 and 30 stores grade_31, so a
  // key cannot be built from the level. In scripts with several steps just the final one is marked
  // last.
  const Case cases[] = {
      {1, "grade_1", {"0>1 none again", "1>2 pending picture last"}},
      {2, "grade_2", {"0>1 pending picture last"}},
      {3, "grade_3", {"0>1 pending picture last"}},
      {4, "grade_4", {"0>1 pending picture last"}},
      {5, "grade_5", {"0>1 pending picture last"}},
      {11, "grade_13", {panel}},
      {17, "grade_17", {panel}},
      {21, "grade_21", {panel}},
      {30, "grade_31", {panel}},
      {51, "grade_51", {panel}},
      {61, "grade_61", {panel}},
      {151, "grade_151", {panel}},
      {152, "grade_152", {panel}},
      {153, "grade_153", {panel}},
      {191, "grade_191", {panel}},
      {311, "grade_311", {panel}},
      {251, "grade_251", {"0>1 pending swipe", "1>2 pending panel", "2>3 pending swipe last"}},
      {431, "grade_431", {"0>1 panel", "1>2 panel last"}},
      {471, "grade_471", {"0>1 panel", "1>2 pending swipe", "2>3 pending swipe", "3>4 panel last"}},
      {622, "grade_622", {"0>1 pending swipe", "1>2 pending swipe", "2>3 pending swipe last"}},
  };
  for (const Case& c : cases) {
    const flow::LessonScript* script = flow::lessonScript(c.level);
    // Stops the test here on a null script, since the following lines dereference it.
    ASSERT_NE(script, nullptr) << c.level;
    EXPECT_STREQ(script->key, c.key) << c.level;
    std::vector<std::string> steps;
    // Looks steps up by number rather than walking the array, as a caller holding a step count
    // would. The longest script ends at step 3, so trying up to 8 also catches a stray later step;
    // numbers without a step return null and are skipped.
    for (int step = 0; step < 9; ++step) {
      if (const flow::LessonStep* s = flow::lessonStep(*script, step)) steps.push_back(describe(*s));
    }
    EXPECT_EQ(steps, c.steps) << c.level;
    // Every step after the first is reached by the one before it.
    for (std::size_t i = 1; i < script->count; ++i) EXPECT_EQ(script->steps[i].at, script->steps[i - 1].next);
  }
  // Levels 7, 14 and 34 have booster lessons and so must have no script here. 250 and 623 are
  // neighbours of scripted levels, and 0 and 1751 try the far ends.
  for (int level : {0, 6, 7, 10, 12, 13, 14, 34, 250, 623, 1751}) {
    EXPECT_EQ(flow::lessonScript(level), nullptr) << level;
  }
}

TEST(TutorialRules, TextsStandAsTheLevelsShowThem) {
  struct Case {
    int level;
    int step;
    const char* text;
  };
  // Texts are compared byte for byte, odd spelling and spacing included, so a tidied string fails.
  // The picture lesson of level 1 has an empty text. The escapes in the level 51 row spell out raw
  // bytes, which keeps the literal independent of the source file's encoding.
  const Case cases[] = {
      {1, 1, ""},
      {11, 0, "Many sugar candies are under the ice block! Try to free them!"},
      {21, 0, "Those candies are trapped! They can't move ,but matchable!"},
      {51, 0, "Oh no! Clouds are spreading. Try to stop them\xEF\xBC\x81"},
      {152, 0, "It's Rainbow Candy. Match them and other candies will change into CC candies!"},
      {251, 1, "It's a Cookie! We need to find all Cookies before they can be collected!"},
      {471, 1, "Lets's match this Special Candy to remove them!"},
      {471, 3, "Only matches next to Jellys collects them!"},
      {622, 0, "Lollipop machine!Let's collect sugar candy for now!"},
  };
  for (const Case& c : cases) {
    // The script is dereferenced without a check, so each row must name a level that has one. The
    // step is the number the lesson starts from, not the one it leads to.
    const flow::LessonStep* step = flow::lessonStep(*flow::lessonScript(c.level), c.step);
    ASSERT_NE(step, nullptr) << c.level;
    EXPECT_STREQ(step->text, c.text) << c.level << " step " << c.step;
  }
}

TEST(TutorialRules, BoosterLessonsBelongToTheUnlockLevels) {
  struct Case {
    int level;
    const char* key;
    const char* spotlight;
    const char* tap;
    const char* reported;
  };
  // Row order matters: the loop uses the row's index as the booster number.
  const Case cases[] = {
      {7, "grade_9", "We've got a spoon! Let's tap it!", "We can tap any candy on the board to remove it.", nullptr},
      {14, "grade_12", "Another new magic Hammer!", "This removes an entire row and column of candies!", "14"},
      {34, "grade_34", "Magic Candy!Another new Booster!", "This can remove all candies with certain color!", nullptr},
  };
  for (int b = 0; b < 3; ++b) {
    const Case& c = cases[b];
    EXPECT_EQ(flow::boosterLessonAt(c.level), b);
    // The unlock levels are kept in a separate table from the lessons, and this holds the two
    // together; changing a level in one place alone fails here.
    EXPECT_EQ(flow::kToolUnlockLevels[static_cast<std::size_t>(b)], c.level);
    const flow::BoosterLesson* lesson = flow::boosterLesson(b);
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->booster, b);
    EXPECT_STREQ(lesson->key, c.key);
    EXPECT_STREQ(lesson->spotlightText, c.spotlight);
    EXPECT_STREQ(lesson->tapText, c.tap);
    if (c.reported == nullptr) {
      EXPECT_EQ(lesson->reportedStep, nullptr) << c.level;
    } else {
      EXPECT_STREQ(lesson->reportedStep, c.reported);
    }
  }
  // One below and one above the valid numbers 0 to 2 must give null, not a neighbouring entry.
  EXPECT_EQ(flow::boosterLesson(-1), nullptr);
  EXPECT_EQ(flow::boosterLesson(3), nullptr);
  // Mostly the levels just beside 7, 14 and 34, so a lesson matched by range instead of by exact
  // level would be caught.
  for (int level : {1, 6, 8, 13, 15, 33, 35}) EXPECT_EQ(flow::boosterLessonAt(level), -1) << level;
}

TEST(TutorialRules, BoosterLessonActsByItsKeysAndStep) {
  using A = flow::BoosterLessonAct;
  struct Case {
    bool unlocked, done, unlockedNow;
    int step;
    A act;
  };
  // The flags are read in turn: a locked booster unlocks whatever the rest say, then a finished
  // lesson does nothing. Otherwise a booster unlocked on this visit goes by step, with 0 for the
  // spotlight, 1 for the tap lesson and 2 for nothing, while one unlocked earlier stores its key
  // at step 0 or 1 alike.
  const Case cases[] = {
      {false, false, false, 0, A::Unlock},  {false, true, false, 0, A::Unlock},  // the unlock key decides first
      {true, false, true, 0, A::Spotlight}, {true, false, true, 1, A::TapLesson}, {true, false, true, 2, A::Nothing},
      {true, false, false, 0, A::StoreKey},  // unlocked on an earlier visit: no lesson
      {true, false, false, 1, A::StoreKey}, {true, true, true, 0, A::Nothing},    {true, true, false, 1, A::Nothing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(flow::boosterLessonAct(c.unlocked, c.done, c.unlockedNow, c.step), c.act)
        << c.unlocked << c.done << c.unlockedNow << " step " << c.step;
  }
}

TEST(TutorialRules, HandMovesByLevelAndStep) {
  using H = flow::HandMotion;
  struct Case {
    int level, step;
    H motion;
  };
  // Swiping left is the fallback, as level 100 and step 0 of level 5 show. Level 5 swipes down at
  // steps 1 and 2 and left at 3, while level 3 goes left at 2 and down at 3, so the step matters
  // as much as the level.
  const Case cases[] = {
      {7, 2, H::Tap},         {14, 1, H::Tap},        {34, 2, H::Tap},        {1, 2, H::SwipeDown},
      {6, 0, H::SwipeDown},   {251, 3, H::SwipeDown}, {471, 2, H::SwipeDown}, {2, 1, H::SwipeLeft},
      {4, 1, H::SwipeLeft},   {3, 2, H::SwipeLeft},   {3, 3, H::SwipeDown},   {5, 1, H::SwipeDown},
      {5, 2, H::SwipeDown},   {5, 3, H::SwipeLeft},   {5, 0, H::SwipeLeft},   {13, 2, H::SwipeDown},
      {13, 1, H::SwipeLeft},  {622, 1, H::SwipeLeft}, {622, 2, H::SwipeDown}, {622, 3, H::SwipeLeft},
      {100, 2, H::SwipeLeft},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(flow::handMotion(c.level, c.step), c.motion) << c.level << " step " << c.step;
  }
}

TEST(TutorialRules, PanelHolesByLevelStepMarkAndCell) {
  using P = flow::PanelHole;
  EXPECT_TRUE(flow::plainCell(0, 0));
  EXPECT_TRUE(flow::plainCell(-3, 2)) << "a conveyor cell counts as plain";
  EXPECT_FALSE(flow::plainCell(-1, 0));
  EXPECT_FALSE(flow::plainCell(-2, 0));
  struct Case {
    int level, step, mark;
    bool plain;
    P hole;
  };
  // Levels 17 and 251 open a cell hole at marked cells and ignore plain ones. Level 471 changes
  // with the step: at 1 only the mark counts, at 4 either a mark or a plain cell gives the shape.
  // Level 11 uses both holes, a shape for a plain cell and a cell hole for a marked one. Level 4
  // opens none even when both hold.
  const Case cases[] = {
      {17, 1, 1, false, P::Cell},  {17, 1, 0, true, P::None},    {251, 2, 2, true, P::Cell},
      {251, 2, 0, true, P::None},  {471, 1, 1, false, P::Shape}, {471, 1, 0, true, P::None},
      {471, 4, 0, true, P::Shape}, {471, 4, 3, false, P::Shape}, {471, 4, 0, false, P::None},
      {11, 1, 0, true, P::Shape},  {11, 1, 1, false, P::Cell},   {11, 1, 0, false, P::None},
      {431, 2, 2, true, P::Shape}, {5, 1, 0, true, P::Shape},    {4, 1, 1, true, P::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(flow::panelHole(c.level, c.step, c.mark, c.plain), c.hole)
        << c.level << " step " << c.step << " mark " << c.mark << " plain " << c.plain;
  }
  EXPECT_STREQ(flow::panelHolePicture(P::Shape), "grade/aa.png");
  EXPECT_STREQ(flow::panelHolePicture(P::Cell), "box/bgdi.png");
  // No hole has no picture, so callers must handle null before using the name.
  EXPECT_EQ(flow::panelHolePicture(P::None), nullptr);
}

TEST(TutorialRules, LessonPictureShowsAtMostTwoHundredPointsHigh) {
  EXPECT_EQ(flow::lessonPicture(3), "grade/yindao_l3.png");
  struct Case {
    float height, scale;
  };
  // The scale is 200 divided by the height, capped at 1: 250 gives 200 / 250 = 0.8, while 150 is
  // not enlarged. A height of 0 must give 1 instead of dividing by zero.
  const Case cases[] = {{400, 0.5f}, {150, 1.0f}, {200, 1.0f}, {250, 0.8f}, {0, 1.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(flow::lessonPictureScale(c.height), c.scale) << c.height;
}

}  // namespace
