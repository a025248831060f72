// The level screen on the controller, on the virtual clock: the screen's build, the shown score with the ring and
// the star marks (stars only from the real score, thresholds of no width), a versus level's score bar, the
// booster counts rising to the inventory, the moves label with its banner and offer, the pause button, the
// mascot's idle and a missing mascot, and the daily-task board with and without a usable goal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../board/BoardFixture.h"
#include "app/DataManager.h"
#include "app/PropSystem.h"
#include "app/SpinAnimation.h"
#include "engine/armature.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/files.h"
#include "engine/kvstore.h"
#include "engine/particle.h"
#include "engine/skeleton.h"
#include "level/ScreenRules.h"
#include "scenes/GameScene.h"
#include "scenes/PopupTags.h"

namespace boardtest {
namespace {

// A board without a match, before and after the start.
const char* const kCalm =
    ".1 .2 .3\n"
    ".2 .3 .1\n"
    ".3 .1 .2\n";

// Each test opens the calm board as a level, sets fields on the controller directly and steps the
// clock to see what the screen makes of them. Records, stored values and the skeleton cache have
// to be prepared before level(), because the screen is built from them as the level opens. A test
// that opens several levels removes the current one first.
class Screen : public BoardFixture {
 protected:
  // Returns null when the board does not open, which is why callers assert on it. The sound log is
  // emptied after the opening, so played() counts only what the test itself causes.
  GameKernel* level(int n = 990) {
    k = openText(kCalm, n);
    engine::AudioEngine::clearCalls();
    return k;
  }
  // The screen's counters advance once per frame, so tests that count steps play exactly one at a
  // time.
  static void frame() { play(1.0 / 48); }
  // Plays until the shown score has caught up with the score.
  void settleScore() const {
    // The test is >= because the shown score climbs in steps of 20 and can stop above the score:
    // 50 settles at 60, and an equality would not be met.
    playUntil([this] { return k->shownScore >= k->score; }, 30);
  }
  // A mark's tag is its lit state, 1 for lit. The null check covers levels that build no marks,
  // such as a versus level.
  int litMarks() const {
    int n = 0;
    for (const engine::Sprite* mark : k->screen.starMarks) n += mark != nullptr && mark->getTag() == 1 ? 1 : 0;
    return n;
  }
  // A node's position is in its parent's space, so the parent does the conversion; the node must
  // therefore be attached.
  static engine::Vec2 worldOf(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
  }
  // Writes the record of level 990, the default of level(), so it only affects a level opened
  // afterwards.
  void setStars(const std::string& star) {
    RecordText record;
    record.star = star;
    setRecord(990, record);
  }

  // Not owned: once the controller is removed from its parent this pointer must not be used until
  // level() sets it again.
  GameKernel* k = nullptr;
};

// Positions are for the 720 x 1280 screen. The panel hangs from the top left corner by its anchor
// (0, 1), and the ring, the marks and the moves label are placed inside it.
TEST_F(Screen, BuildPlacesThePanelPlankMascotPlaceBoardAndLabels) {
  ASSERT_NE(level(), nullptr);
  const GameKernel::LevelScreen& s = k->screen;
  ASSERT_NE(s.movesPanel, nullptr);
  EXPECT_EQ(s.movesPanel->getPosition(), engine::Vec2(0, 1280));
  EXPECT_EQ(s.movesPanel->getAnchorPoint(), engine::Vec2(0, 1));
  ASSERT_NE(s.scoreRing, nullptr);
  EXPECT_EQ(s.scoreRing->getParent(), s.movesPanel);
  // The build sets 32 itself; it is not the 30 that ringPercent gives for a score of 0, so the two
  // must not be taken for the same value.
  EXPECT_FLOAT_EQ(s.scoreRing->getPercentage(), 32) << "the ring's start until the score first rises";
  EXPECT_TRUE(s.scoreRing->isReverseDirection());
  // The upper background is 300 high, the food marker 100 wide at 0.6, the dog marker 150 wide.
  EXPECT_EQ(s.topBarBottom, 980);
  // The upper background's lower edge, 1280 - 300 = 980, is the line from which the plank, the
  // lower background and later the mascot take their height.
  EXPECT_EQ(s.targetPlank->getPosition(), engine::Vec2(360, 980));
  EXPECT_EQ(s.lowerBackground->getPosition(), engine::Vec2(360, 980));
  EXPECT_FLOAT_EQ(s.mascotX, 690 - 90);
  EXPECT_EQ(k->dailyTask.taskIndicator->getPosition(), engine::Vec2(400, 1180));

  const auto* levelLabel = k->getChildByName<engine::Label>("label_level");
  ASSERT_NE(levelLabel, nullptr);
  EXPECT_EQ(levelLabel->getString(), "Lv:990");
  EXPECT_EQ(levelLabel->getPosition(), engine::Vec2(715, 1005));
  ASSERT_NE(s.scoreLabel, nullptr);
  EXPECT_EQ(s.scoreLabel->getName(), "m_scoreLabel");
  EXPECT_EQ(s.scoreLabel->getString(), "Score:0");
  EXPECT_EQ(s.scoreLabel->getOutlineWidth(), 3);
  ASSERT_NE(s.movesLabel, nullptr);
  EXPECT_EQ(s.movesLabel->getString(), "20");
  EXPECT_EQ(s.movesLabel->getParent(), s.movesPanel);

  // The heights are written as distances down from 170 and come to 32, 60 and 135 in the panel's
  // space. Tag 0 matters as much as the picture, since the lit count is read from the tags.
  const engine::Vec2 marks[] = {{40, 170 - 138}, {112, 170 - 110}, {142, 170 - 35}};
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_NE(s.starMarks[i], nullptr);
    EXPECT_EQ(s.starMarks[i]->getPosition(), marks[i]) << i;
    EXPECT_EQ(s.starMarks[i]->getTag(), 0) << i;
    EXPECT_EQ(s.starMarks[i]->pictureName(), flow::kStarMarks[i].unlit) << i;
  }
}

TEST_F(Screen, TheShownScoreCountsUpTwentyAFrameAndMayStayAbove) {
  ASSERT_NE(level(), nullptr);
  k->score = 50;
  // The fourth frame repeats 60: the shown score is not pulled back to the real 50, and it does
  // not climb further either.
  for (const char* shown : {"Score:20", "Score:40", "Score:60", "Score:60"}) {
    frame();
    EXPECT_EQ(k->screen.scoreLabel->getString(), shown);
  }
}

TEST_F(Screen, RingAndStarMarksFollowTheScore) {
  setStars("1000:2000:3000");
  ASSERT_NE(level(), nullptr);
  struct Step {
    int score;
    float ring;
    int stars;
  };
  // The scores only rise, since neither the shown score nor the lit marks are reset between steps.
  // All are multiples of 20, so the shown score lands on them exactly and the ring can be compared
  // without overshoot. At 4000 the rule alone would give 106, but the ring reads 100.
  const Step steps[] = {{500, 35, 0}, {1000, 40, 1}, {1500, 51, 1}, {2500, 73, 2}, {3000, 84, 3}, {4000, 100, 3}};
  for (const Step& step : steps) {
    k->score = step.score;
    settleScore();
    EXPECT_FLOAT_EQ(k->screen.scoreRing->getPercentage(), step.ring) << step.score;
    EXPECT_EQ(k->stars, step.stars) << step.score;
    EXPECT_EQ(litMarks(), step.stars) << step.score;
  }
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(k->screen.starMarks[i]->pictureName(), flow::kStarMarks[i].lit);
  EXPECT_EQ(played("music/ballon.mp3"), 3) << "level 990 with a video to offer";

  // Two thresholds passed in one frame light both marks in that frame.
  k->removeFromParent();
  ASSERT_NE(level(), nullptr);
  // The fields are set past the record's thresholds to place the shown score one step below the
  // goal: 1990 + 20 = 2010 passes 2000 and reaches 2010 together. The first mark is still dark as
  // well, because the shown score was moved without playing frames, so this single frame lights
  // all three and makes three sparkles.
  k->starScores = {1000, 2000, 2010};
  k->shownScore = 1990;
  k->score = 2010;
  frame();
  EXPECT_EQ(litMarks(), 3);
  EXPECT_EQ(k->stars, 3);
  int sparkles = 0;
  for (engine::Node* child : k->screen.movesPanel->getChildren()) {
    const auto* burst = dynamic_cast<engine::ParticleSystem*>(child);
    sparkles += burst != nullptr && burst->descriptionFile() == "lizi/stat1.plist" ? 1 : 0;
  }
  EXPECT_EQ(sparkles, 3) << "a sparkle at each mark lit";
}

TEST_F(Screen, AStarLightsOnlyWhenTheRealScoreHasReachedIt) {
  // The shown score runs up to 19 above the score (99 shows as 100): no mark and no star for that overshoot.
  for (int score : {90, 99, 100, 199, 290, 299, 300, 1000}) {
    ASSERT_NE(level(), nullptr);
    k->score = score;
    settleScore();
    // The expected stars come from the real score and the level's own thresholds. A screen that
    // used the shown score would fail at 99, 199 and 299, which settle at 100, 200 and 300.
    const int expected = flow::starsForScore(score, k->starScores);
    EXPECT_EQ(k->stars, expected) << score;
    EXPECT_EQ(litMarks(), expected) << score;
    k->removeFromParent();
  }
  ASSERT_NE(level(), nullptr);
  // Once 99 has settled, the shown score already stands at 100, so raising the score to 100 causes
  // no further climb. The mark must therefore be checked in frames where the shown score does not
  // move, or it would stay dark.
  k->score = 99;
  settleScore();
  EXPECT_EQ(k->stars, 0);
  k->score = 100;
  frame();
  EXPECT_EQ(k->stars, 1) << "the mark lights once the score itself gets there, though the shown score stood there";
  EXPECT_EQ(litMarks(), 1);
}

// Equal thresholds leave stretches of zero width, where a plain division would give infinity or
// NaN. Six frames bring the shown score to 120, passing 100 exactly on the fifth, and the last two
// frames check the ring at rest.
TEST_F(Screen, ThresholdsOfNoWidthKeepTheRingFinite) {
  for (const char* star : {"0:0:0", "100:100:100"}) {
    setStars(star);
    ASSERT_NE(level(), nullptr);
    k->score = 120;
    for (int f = 0; f < 8; ++f) {
      frame();
      ASSERT_TRUE(std::isfinite(k->screen.scoreRing->getPercentage())) << star << " at " << k->shownScore;
    }
    EXPECT_EQ(k->stars, 3) << star;
    k->removeFromParent();
  }
}

// The versus record builds neither a moves label nor star marks, so the frame update must cope
// with both being null while it still counts the score label up.
TEST_F(Screen, AVersusLevelCountsTheLabelButNotTheRingMarksOrBoosters) {
  RecordText versus;
  versus.mode = "2";
  versus.condition = "1:10";
  setRecord(990, versus);
  ASSERT_NE(level(), nullptr);
  EXPECT_EQ(k->screen.movesLabel, nullptr);
  EXPECT_EQ(k->screen.starMarks[0], nullptr);
  // Slot 0 shows 0 while the inventory holds 2, so a rise is due from the start and only the
  // climbing score can hold it back.
  k->boosterCounts = {0, -1, -1};
  PropSystem::getInstance()->tool0 = 2;
  k->score = 500;
  frame();
  EXPECT_EQ(k->screen.scoreLabel->getString(), "Score:20");
  EXPECT_FLOAT_EQ(k->screen.scoreRing->getPercentage(), 32);
  EXPECT_EQ(k->stars, 0);
  EXPECT_EQ(k->boosterCounts[0], 0) << "a frame where the score rises does nothing more";
  // settleScore stops right after the last climbing frame, so the next one is the first that is
  // free to raise a booster count.
  settleScore();
  frame();
  EXPECT_EQ(k->boosterCounts[0], 1) << "the other frames raise the counts";
}

TEST_F(Screen, BoosterCountsRiseOneAFrameAndSelectTheFirst) {
  ASSERT_NE(level(), nullptr);
  auto* label = engine::Label::createWithTTF("2", "fonts/MIKADO.TTF", 26);
  engine::Sprite* badge = engine::Sprite::create("box/box1.png");
  k->addChild(label);
  k->addChild(badge);
  // The label and badge are put into slot 0 by hand so that the rise has something to redraw; the
  // checks after the loop read the new count and picture from them.
  k->boosterBar.toolCountLabels[0] = label;
  k->boosterBar.toolBadges[0] = badge;
  // Slot 0 shows 2 of 4, slot 1 shows 0 of 1, and slot 2 is locked although the inventory holds 3.
  // The rows below follow from that: two rises for slot 0, one for slot 1, then nothing.
  k->boosterCounts = {2, 0, -1};
  PropSystem* props = PropSystem::getInstance();
  props->tool0 = 4;
  props->tool1 = 1;
  props->tool2 = 3;
  const std::array<int, 3> after[] = {{3, 0, -1}, {4, 0, -1}, {4, 1, -1}, {4, 1, -1}};
  for (const auto& counts : after) {
    frame();
    EXPECT_EQ(k->boosterCounts, counts);
  }
  EXPECT_EQ(label->getString(), "4");
  EXPECT_EQ(badge->pictureName(), "game/tool_yuan.png");
  // Slot 1 rose after slot 0 and did not take the selection over.
  EXPECT_EQ(k->selectedBooster, 0) << "the first count that rose selects its booster";
  // Owning 2 makes slot 1 due again, so with no move left the unchanged count shows that the moves
  // hold it back.
  props->tool1 = 2;
  k->movesLeft = 0;
  frame();
  EXPECT_EQ(k->boosterCounts[1], 1) << "no rise without a move left";
}

TEST_F(Screen, MovesLabelFiveMovesBannerAndSixMovesOffer) {
  ASSERT_NE(level(), nullptr);
  k->movesLeft = 7;
  // The argument and the field differ on purpose. The label prints the field, 7, while the banner
  // and the offer below go by the argument.
  k->setMove(3);
  EXPECT_EQ(k->screen.movesLabel->getString(), "7") << "the label shows the field";

  // Looks the banner up by its picture among the board's children, so a null result means either
  // that it was not made or that it has already removed itself.
  auto banner = [this]() -> engine::Node* {
    for (engine::Node* child : k->boardNode->getChildren()) {
      const auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite != nullptr && sprite->pictureName() == "game/5moves.png") return child;
    }
    return nullptr;
  };
  k->bonusMode = true;
  k->setMove(5);
  EXPECT_EQ(banner(), nullptr) << "no banner during the end bonus";
  k->bonusMode = false;
  k->movesLeft = 5;
  k->setMove(5);
  engine::Node* fiveMoves = banner();
  ASSERT_NE(fiveMoves, nullptr);
  EXPECT_EQ(played("music/5left.mp3"), 1);
  EXPECT_EQ(fiveMoves->getLocalZOrder(), 200);
  EXPECT_EQ(fiveMoves->getPosition(), engine::Vec2(820, 900));
  // The banner moves 200 to the left in 0.5 s. The extra millisecond carries the clock past the
  // end of the move, and the tight tolerance shows that it then holds its place at 620.
  play(0.5 + 1e-3);
  EXPECT_NEAR(fiveMoves->getPositionX(), 620, 1e-3);
  play(2.5);
  EXPECT_EQ(banner(), nullptr) << "it leaves and removes itself";

  struct Case {
    int level;
    bool rank, event, versus, bonus;
    bool offered;
  };
  // The first two rows mark the level limit, 12 against 13. Rank and event pass below that limit,
  // while versus and the end bonus refuse at level 40, where a plain level would get the offer.
  const Case cases[] = {{12, false, false, false, false, false}, {13, false, false, false, false, true},
                        {12, true, false, false, false, true},   {3, false, true, false, false, true},
                        {40, false, false, true, false, false},  {40, false, false, false, true, false}};
  for (const Case& c : cases) {
    // The offer is recognised by its log line, so the line of an earlier row must be cleared or it
    // would count for this one.
    clearLog();
    k->level = c.level;
    k->versus = c.versus;
    k->bonusMode = c.bonus;
    engine::KeyValueStore::instance().setBool("is_rank_model", c.rank);
    GameScene::g_sceneType = c.event ? 1 : 0;
    // movesLeft is still 5 from the banner part, so an offer here shows that the rule takes the
    // count passed in.
    k->setMove(6);
    EXPECT_EQ(logged("video offer at"), c.offered) << "level " << c.level;
  }
  // The scene type is static and outlives the controller; left at 1 it would turn later levels
  // into event levels.
  GameScene::g_sceneType = 0;
}

TEST_F(Screen, PauseButtonTakesTouchesOnlyWithInputOn) {
  ASSERT_NE(level(), nullptr);
  engine::ui::Button* pause = k->screen.pauseButton;
  ASSERT_NE(pause, nullptr);
  play(0.5);
  EXPECT_TRUE(pause->isVisible());
  EXPECT_EQ(pause->getPosition(), engine::Vec2(55, 55));
  // Both taps hit the same spot and only inputEnabled changes between them, so it alone decides
  // whether the settings popup opens.
  k->inputEnabled = false;
  tapAt(worldOf(pause));
  EXPECT_EQ(k->getChildByTag(PopupTag::kSettings), nullptr);
  k->inputEnabled = true;
  tapAt(worldOf(pause));
  EXPECT_NE(k->getChildByTag(PopupTag::kSettings), nullptr);
}

TEST_F(Screen, AMissingMascotLeavesTheScreenWithoutIt) {
  // This has to come before level(), since the mascot is looked up in the cache while the screen
  // is built.
  SpinAnimation::destroy();  // an empty skeleton cache: no "girl"
  ASSERT_NE(level(), nullptr);
  EXPECT_EQ(k->mascot, nullptr);
  EXPECT_TRUE(logged("no skeleton \"girl\" cached"));
  EXPECT_FLOAT_EQ(k->screen.mascotX, 600) << "the plates still find the mascot's place";
  // The draws are not seeded here, so many calls are made to give the idle a chance to be picked;
  // with a null mascot each of them must end without a sound and without setting the busy flag.
  for (int i = 0; i < 20; ++i) k->updatedog(0);
  play(6);
  EXPECT_EQ(played("music/dog_scratch.mp3") + played("music/dog_sniff.mp3"), 0);
  EXPECT_FALSE(k->mascotBusy);
}

// Adds a skeleton "girl" with known animation lengths to the cache before the level opens, so that
// the idles can be timed and chosen by seeding the draw.
class ScreenWithMascot : public Screen {
 protected:
  // The base set-up runs first because the manifest is written into the test's folder.
  void SetUp() override {
    Screen::SetUp();
    // A manifest of the test's folder (searched first) gives the mascot its animations.
    std::filesystem::create_directories(folder() + "/manifest");
    std::ofstream(folder() + "/manifest/mascot.json")
        << R"({"skeletons": {"girl": {"skeleton": "ani/girl/chaichai.json", "atlas": "ani/girl/chaichai.atlas",
             "animations": {"pingchang": 2.0, "kaixin": 1.0, "naoyangyang": 0.5, "dongyixia": 0.8}}}})";
    engine::FileUtils& files = engine::FileUtils::instance();
    // The paths are set to what they already are, so it is the call itself that counts: it stands
    // after the manifest is written and before the skeleton is added.
    files.setSearchPaths(files.searchPaths());
    SpinAnimation::getInstance()->addSkeletonData("girl", "ani/girl/chaichai.atlas", "ani/girl/chaichai.json");
  }
  // Seeds rand() so that its next draw modulo 10 is `draw`.
  static void nextDraw(int draw) {
    // The trial draw uses up the value it finds, so the same seed is set again to make it the next
    // one. Any other rand() call before updatedog would take that value, which is why the tests
    // call this right before it.
    for (unsigned seed = 1;; ++seed) {
      std::srand(seed);
      if (std::rand() % flow::kMascotIdleDraws == draw) {
        std::srand(seed);
        return;
      }
    }
  }
};

TEST_F(ScreenWithMascot, TheMascotStandsBesideThePlankAndIdles) {
  ASSERT_NE(level(), nullptr);
  engine::SkeletonAnimation* dog = k->mascot;
  ASSERT_NE(dog, nullptr);
  // Without the scheduled calls only the direct ones below can start an idle or use up a seeded
  // draw.
  k->unschedule("updatedog");
  // The height is taken from the upper background's edge at 980, and the scale is the 0.45 that
  // screenScales gives for a width of 720.
  EXPECT_EQ(dog->getPosition(), engine::Vec2(600, 980 + 80 + 2));
  EXPECT_FLOAT_EQ(dog->getScale(), 0.45f);
  EXPECT_EQ(dog->currentAnimation(), "pingchang");
  EXPECT_FLOAT_EQ(dog->mixFor("pingchang", "kaixin"), 0.1f);

  nextDraw(2);
  k->updatedog(0);
  EXPECT_EQ(dog->currentAnimation(), "naoyangyang");
  EXPECT_TRUE(k->mascotBusy);
  EXPECT_EQ(played("music/dog_scratch.mp3"), 1);
  // The scratch animation is 0.5 s long, yet the mascot is still busy after 1.0 s, so the second
  // draw of 2 is refused. By 1.5 s it is free again.
  play(1.0 + 1e-3);
  EXPECT_FLOAT_EQ(dog->mixFor("naoyangyang", "pingchang"), 0.1f);
  nextDraw(2);
  k->updatedog(0);
  EXPECT_EQ(played("music/dog_scratch.mp3"), 1) << "busy: no second idle";
  play(0.5);
  EXPECT_FALSE(k->mascotBusy);

  nextDraw(0);
  k->updatedog(0);
  EXPECT_EQ(dog->currentAnimation(), "dongyixia");
  EXPECT_EQ(played("music/dog_sniff.mp3"), 1);
  // 1.5 s is well past the sniff's 0.8 s, so the resting animation must have taken over by then.
  play(1.5);
  EXPECT_EQ(dog->currentAnimation(), "pingchang") << "the sniff plays once, then the rest loops";

  // A draw of 2 would scratch, so only the move count can stop it; after that the moves go back to
  // 20, so that only the draw of 5 can be the reason for doing nothing.
  k->movesLeft = 4;
  nextDraw(2);
  k->updatedog(0);
  EXPECT_FALSE(k->mascotBusy) << "no idle with four moves left";
  k->movesLeft = 20;
  nextDraw(5);
  k->updatedog(0);
  EXPECT_FALSE(k->mascotBusy) << "a draw of 5 plays nothing";
}

TEST_F(Screen, TheTaskBoardShowsGoalAndProgressAndHidesWithoutAUsableGoal) {
  // The list holds one good entry and the ways a goal can be unusable: task_2 has a goal of 0,
  // task_3 is absent and task_4 has its number under another key.
  std::ofstream(folder() + "/renwu.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                           "<key>task_1</key><dict><key>r_target</key><integer>10</integer></dict>"
                                           "<key>task_2</key><dict><key>r_target</key><integer>0</integer></dict>"
                                           "<key>task_4</key><dict><key>goal</key><integer>10</integer></dict>"
                                           "</dict></plist>\n";
  struct Case {
    int task, stored, level, levelStars;
    const char* label;  // nullptr: nothing built
    float percent;
    bool tick, visible;
    const char* log;
  };
  // Rows two to four share the same progress: the board is built in each, but level 5 and a level
  // with stars hide it. Task 9 builds nothing and expects no particular log line, unlike the three
  // broken entries above it.
  const Case cases[] = {
      {1, 12, 990, 0, "10/10", 100, true, true, nullptr},
      {1, 4, 990, 0, "4/10", 40, false, true, nullptr},
      {1, 4, 5, 0, "4/10", 40, false, false, nullptr},
      {1, 4, 990, 2, "4/10", 40, false, false, nullptr},
      {2, 4, 990, 0, nullptr, 0, false, false, "task_2 \"r_target\" 0 is below 1"},
      {3, 4, 990, 0, nullptr, 0, false, false, "has no entry task_3"},
      {4, 4, 990, 0, nullptr, 0, false, false, "task_4 has no \"r_target\""},
      {9, 4, 990, 0, nullptr, 0, false, false, nullptr},
  };
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  for (const Case& c : cases) {
    const std::string progressKey = "task_" + std::to_string(c.task) + "_target";
    const std::string oldKey = "old_" + progressKey;
    store.setInt("task_target_index", c.task);
    store.setInt(progressKey, c.stored);
    // Shown progress is clamped to 0 or more, so -1 can only mean that the build wrote nothing
    // under this key.
    store.setInt(oldKey, -1);
    DataManager::getInstance()->setStarLv(c.level, c.levelStars);
    // The complaints about a bad entry are logged while the level opens, so the log is emptied
    // just before that.
    clearLog();
    ASSERT_NE(level(c.level), nullptr);
    const GameKernel::DailyTask& task = k->dailyTask;
    ASSERT_NE(task.taskIndicator, nullptr);
    EXPECT_EQ(task.taskIndicator->isVisible(), c.visible) << c.task << " on " << c.level;
    engine::Node* icon = task.taskIndicator->getChildByName("task_game_yuansu");
    if (c.label == nullptr) {
      EXPECT_EQ(task.taskIndicator->getChildrenCount(), 0u) << c.task;
      EXPECT_EQ(task.taskLabel, nullptr) << c.task;
      EXPECT_EQ(task.taskBar, nullptr) << c.task;
      EXPECT_EQ(store.getInt(oldKey, 0), -1) << c.task << ": nothing shown, nothing stored";
    } else {
      ASSERT_NE(icon, nullptr) << c.task;
      ASSERT_NE(task.taskLabel, nullptr) << c.task;
      EXPECT_EQ(task.taskLabel->getString(), c.label);
      ASSERT_NE(task.taskBar, nullptr);
      EXPECT_FLOAT_EQ(task.taskBar->getPercentage(), c.percent) << c.label;
      // The tick is an armature and the icon's only child; when the goal is not reached this whole
      // condition must be false.
      EXPECT_EQ(icon->getChildrenCount() == 1 && dynamic_cast<engine::Armature*>(icon->getChildren()[0]) != nullptr,
                c.tick)
          << c.label << ": the tick";
      EXPECT_EQ(store.getInt(oldKey, 0), task.taskProgress) << "the map animates from what was shown";
    }
    if (c.log != nullptr) {
      EXPECT_TRUE(logged(c.log)) << c.log;
    }
    k->removeFromParent();
  }

  // A task list that does not read is a list without the entry.
  std::ofstream(folder() + "/renwu.xml") << "<plist><dict><key>task_1</key>";
  // Task 1 had a usable goal in the earlier list, so the empty board here can only come from the
  // truncated file.
  store.setInt("task_target_index", 1);
  ASSERT_NE(level(), nullptr);
  EXPECT_EQ(k->dailyTask.taskLabel, nullptr);
  EXPECT_FALSE(k->dailyTask.taskIndicator->isVisible());
}

}  // namespace
}  // namespace boardtest
