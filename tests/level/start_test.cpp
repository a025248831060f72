// The level start on the controller, on the virtual clock from the screen's build: the banner's timeline with
// the dim layout, input and the end step; the video offer from level 36; a hard level's banner and the targets on
// it; the booster lessons' stop; a versus level's start, also when the computer moves first; the dye step at the
// end; and a start whose pictures are missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../board/BoardFixture.h"
#include "app/SDKUtil.h"
#include "board/BaseBox.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/kvstore.h"
#include "engine/texture_cache.h"

namespace boardtest {
namespace {

using Phase = engine::EventDispatcher::TouchPhase;

// A small board without a match.
const char* const kStill =
    ".5 .6 .5\n"
    ".6 .5 .6\n";

// Fixture that steps a level through its start on a clock of its own: level() builds the screen
// and sets the clock to zero, until() moves to a moment counted from that build. Within one level
// the moments must rise, since an earlier one would hand play() a negative time. The look-ups
// below search afresh at each call, so a node that has left the screen gives null.
class Start : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    startLevels = false;
  }
  void TearDown() override {
    // The texture cache is one shared instance, so a load failure switched on by a test would last
    // into the next one. It is undone here and not in the test, because a failed ASSERT leaves the
    // test body early but TearDown still runs.
    for (const char* picture : {"game/target.png", "game/moves.png", "grade/diban.png"}) {
      engine::TextureCache::instance().setLoadFailure(picture, false);
    }
    BoardFixture::TearDown();
  }
  // Builds the level; the clock of the start begins here.
  GameKernel* level(int n = 990, const char* text = kStill) {
    // Cleared before the build, so that sounds played while the screen is built, such as the bark
    // expected right after it, are counted.
    engine::AudioEngine::clearCalls();
    k = openText(text, n);
    elapsed = 0;
    return k;
  }
  // Plays on to `seconds` after the build.
  void until(double seconds) {
    // After until(0.78), until(0.82) plays 0.04 s. Calling play() or playUntil() directly does not
    // move `elapsed`, so a test that does so has to stop using until().
    play(seconds - elapsed);
    elapsed = seconds;
  }
  engine::Node* banner() const { return k->getChildByName("taget_bg_l"); }
  engine::ui::Panel* dim() const {
    for (engine::Node* child : k->getChildren()) {
      if (auto* panel = dynamic_cast<engine::ui::Panel*>(child)) return panel;
    }
    return nullptr;
  }
  // The pictures of the target list on the banner, in their order.
  std::vector<engine::Sprite*> bannerTargets() const {
    std::vector<engine::Sprite*> found;
    for (engine::Node* child : banner()->getChildren()) {
      if (child->getLocalZOrder() == 52) found.push_back(dynamic_cast<engine::Sprite*>(child));
    }
    return found;
  }
  void setRecordOf(int n, const std::string& mode, const std::string& targets, const std::string& hard = "0") {
    RecordText record;
    record.mode = mode;
    record.condition = targets;
    // One more than the commas: "11:5,12:6,83:2,14:8" has three and gives 4. An empty list would
    // still give 1.
    record.conditionNumber = std::to_string(std::count(targets.begin(), targets.end(), ',') + 1);
    record.hard = hard;
    setRecord(n, record);
  }

  GameKernel* k = nullptr;
  double elapsed = 0;
};

TEST_F(Start, TheBannerDropsInAndLeavesThenInputComesAndTheEndStepRuns) {
  ASSERT_NE(level(), nullptr);
  ASSERT_NE(banner(), nullptr);
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(banner())->pictureName(), "game/target.png");
  EXPECT_EQ(banner()->getPosition(), engine::Vec2(360, 1480));
  EXPECT_EQ(banner()->getLocalZOrder(), 51);
  ASSERT_NE(dim(), nullptr);
  EXPECT_EQ(dim()->getLocalZOrder(), 50);
  EXPECT_TRUE(dim()->isTouchEnabled());
  EXPECT_EQ(dim()->getBackGroundColorOpacity(), 99);
  EXPECT_EQ(played("music/dog_bark.mp3"), 1);
  EXPECT_FALSE(k->inputEnabled);
  ASSERT_NE(k->screen.pauseButton, nullptr);
  EXPECT_FALSE(k->screen.pauseButton->isVisible());

  // Each step of the timeline is checked just before and just after it is due: the sound at 0.8 s,
  // input at 4.2 s, the end step at 4.5 s. One late check alone would also pass a step that came
  // far too early.
  until(0.78);
  EXPECT_EQ(played("music/popup.mp3"), 0);
  until(0.82);
  EXPECT_EQ(played("music/popup.mp3"), 1);
  until(2.1);
  EXPECT_EQ(banner()->getPosition(), engine::Vec2(360, 640));
  until(4.18);
  EXPECT_FALSE(k->inputEnabled);
  EXPECT_FALSE(k->isScheduled("showTip"));
  until(4.22);
  EXPECT_TRUE(k->inputEnabled) << "no start bonus: no wait";
  EXPECT_TRUE(k->startInputOn);
  EXPECT_EQ(played("music/popup.mp3"), 2);
  EXPECT_LT(banner()->getPositionY(), 640.0f) << "the banner leaves";
  until(4.48);
  EXPECT_NE(banner(), nullptr);
  EXPECT_FALSE(k->levelStart.startDone);
  until(4.52);
  EXPECT_EQ(banner(), nullptr);
  EXPECT_EQ(dim(), nullptr);
  EXPECT_TRUE(k->screen.pauseButton->isVisible());
  EXPECT_TRUE(k->isScheduled("showTip"));
  EXPECT_TRUE(k->levelStart.startDone);
  until(4.92);
  EXPECT_EQ(k->screen.pauseButton->getPosition(), engine::Vec2(55, 55));
}

TEST_F(Start, TheDimLayoutSwallowsBoardTouchesUntilTheEndStep) {
  ASSERT_NE(level(), nullptr);
  const engine::Vec2 cell = k->convertToWorldSpace(k->getActualPoint(k->getPoint(1, 1)));
  auto& events = engine::Director::instance().eventDispatcher();
  until(4.3);
  // Input is already on at 4.3 s, so if the touch fails to reach the board it is the dim layout
  // that stopped it and not the input switch.
  ASSERT_TRUE(k->inputEnabled);
  events.dispatchTouch(Phase::Began, 0, cell);
  EXPECT_EQ(k->touch.fingerId, -1) << "the dim layout took it";
  events.dispatchTouch(Phase::Ended, 0, cell);
  until(4.6);
  events.dispatchTouch(Phase::Began, 0, cell);
  EXPECT_EQ(k->touch.fingerId, 0) << "the board takes it";
  events.dispatchTouch(Phase::Ended, 0, cell);
}

TEST_F(Start, TheVideoOfferComesFromLevel36AndAWatchedVideoAddsTwoMoves) {
  // 35 is the last level without the offer. The node is built there as well and stays hidden; 2.3
  // s is the moment at which level 40 shows it, so the level and not the time keeps it out of
  // sight.
  for (int n : {20, 35}) {
    ASSERT_NE(level(n), nullptr);
    until(2.3);
    ASSERT_NE(banner()->getChildByName("see_ad_bg"), nullptr);
    EXPECT_FALSE(banner()->getChildByName("see_ad_bg")->isVisible()) << n;
    k->removeFromParent();
  }
  ASSERT_NE(level(40), nullptr);
  engine::Node* offer = banner()->getChildByName("see_ad_bg");
  ASSERT_NE(offer, nullptr);
  until(1.98);
  EXPECT_FALSE(offer->isVisible());
  until(2.3);
  EXPECT_TRUE(offer->isVisible());
  EXPECT_FLOAT_EQ(offer->getScale(), 0.75f);
  engine::ui::Button* watch = nullptr;
  for (engine::Node* child : offer->getChildren()) {
    if (auto* button = dynamic_cast<engine::ui::Button*>(child)) watch = button;
  }
  ASSERT_NE(watch, nullptr);
  EXPECT_TRUE(watch->isTouchEnabled());
  // The button's position is relative to the offer, and the offer's own place and scale go into
  // the result, so it is worked out only once the offer has opened.
  const engine::Vec2 at = offer->convertToWorldSpace(watch->getPosition());
  auto& events = engine::Director::instance().eventDispatcher();
  events.dispatchTouch(Phase::Began, 0, at);
  events.dispatchTouch(Phase::Ended, 0, at);
  EXPECT_EQ(SDKUtil::getInstance()->videoType, videoStartMoves);

  // The video's answer (another part of the game) marks it watched before the bonus step.
  k->levelStart.startMovesVideo = true;
  const int moves = k->movesLeft;
  until(4.25);
  EXPECT_FLOAT_EQ(k->levelStart.startBonusWait, 1.5f);
  EXPECT_FALSE(k->inputEnabled) << "the two moves make the start wait 1.5 s";
  until(4.2 + 1.5 + 0.05);
  EXPECT_TRUE(k->inputEnabled);
  until(4.2 + 1.8);
  EXPECT_EQ(k->movesLeft, moves + 2) << "the two moves have flown in";
}

TEST_F(Start, AHardLevelShowsItsBannerAndAtMostFourTargetsStandOnIt) {
  setRecordOf(990, "1", "11:5,12:6,83:2,14:8", "1");
  setRecordOf(991, "1", "11:1,12:1,13:1,14:1,15:1");
  setRecordOf(992, "1", "11:4");
  ASSERT_NE(level(), nullptr);
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(banner())->pictureName(), "game/target2.png");
  const std::vector<engine::Sprite*> targets = bannerTargets();
  ASSERT_EQ(targets.size(), 4u);
  // The row is centred on x 589 with 120 between neighbours: four start at 589 - 180 = 409, and a
  // single one stands at 589 itself.
  const float xs[] = {409, 529, 649, 769};
  const char* counts[] = {"5", "6", "2", "8"};
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_NE(targets[i], nullptr);
    EXPECT_EQ(targets[i]->getPosition(), engine::Vec2(xs[i], 110)) << i;
    ASSERT_EQ(targets[i]->getChildrenCount(), 1u) << i;
    const auto* label = dynamic_cast<engine::Label*>(targets[i]->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), counts[i]);
    // The label is a child of the picture and shrinks with it. The picture of code 83 is drawn at
    // 0.6, so its label gets 2.0: 0.6 * 2.0 = 1.2, the size the others have.
    EXPECT_FLOAT_EQ(label->getScale(), i == 2 ? 2.0f : 1.2f) << i;
    EXPECT_FLOAT_EQ(targets[i]->getScale(), i == 2 ? 0.6f : 1.0f) << i;
    EXPECT_EQ(k->targetPanel.remainingTargets[i], std::stoi(counts[i]));
    EXPECT_EQ(k->targetPanel.targetShown[i], std::stoi(counts[i]));
  }
  EXPECT_EQ(targets[2]->pictureName(), "box/bigobs_0.png");

  k->removeFromParent();
  ASSERT_NE(level(991), nullptr);
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(banner())->pictureName(), "game/target.png");
  EXPECT_EQ(bannerTargets().size(), 4u) << "a record naming five targets shows four";
  k->removeFromParent();
  ASSERT_NE(level(992), nullptr);
  ASSERT_EQ(bannerTargets().size(), 1u);
  EXPECT_EQ(bannerTargets()[0]->getPositionX(), 589);
}

TEST_F(Start, BoosterLessonLevelsStopAtTheBonusStepWhileTheBoosterIsLocked) {
  struct Case {
    int level;
    const char* key;
    bool unlocked;
  };
  const Case cases[] = {{7, "grade_tool_0", false},
                        {14, "grade_tool_1", false},
                        {34, "grade_tool_2", false},
                        {7, "grade_tool_0", true},
                        {34, "grade_tool_2", true}};
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  for (const Case& c : cases) {
    // The store keeps its values from case to case, so the three keys are reset before the one
    // under test is set. Both come before the build.
    for (const char* key : {"grade_tool_0", "grade_tool_1", "grade_tool_2"}) store.setBool(key, false);
    store.setBool(c.key, c.unlocked);
    ASSERT_NE(level(c.level), nullptr);
    // Watched start videos show whether the start bonuses ran.
    k->levelStart.startMovesVideo = true;
    const int moves = k->movesLeft;
    until(4.3);
    // The watched video would bring the 1.5 s wait. A wait of 0 after the 4.2 s step therefore
    // shows that the bonuses were skipped, not that there were none to give.
    EXPECT_FLOAT_EQ(k->levelStart.startBonusWait, c.unlocked ? 1.5f : 0.0f) << c.level << " " << c.unlocked;
    until(4.55);
    EXPECT_TRUE(store.getBool(c.key, false)) << c.level << ": the tutorial step ran and unlocked the booster";
    EXPECT_TRUE(k->levelStart.startDone);
    // The unlocked levels are left out: their input is off at 4.55 s too, but because of the bonus
    // wait, which lasts until 5.7 s.
    if (!c.unlocked) {
      EXPECT_FALSE(k->inputEnabled) << c.level << ": input waits for the unlock";
    }
    until(10);
    EXPECT_TRUE(k->inputEnabled) << c.level << ": the unlock gives input back";
    EXPECT_EQ(k->movesLeft, c.unlocked ? moves + 2 : moves) << c.level << ": the unlock brings no start video";
    k->removeFromParent();
  }
}

class VersusStart : public Start {
 protected:
  void SetUp() override {
    Start::SetUp();
    // The record goes in before any level() call, and for 990, the level that level() opens by
    // default. Mode "2" is what makes it a versus level.
    setRecordOf(990, "2", "1:10");
  }
  int turnBanners(const char* picture) const {
    int n = 0;
    for (engine::Node* child : k->getChildren()) {
      const auto* sprite = dynamic_cast<engine::Sprite*>(child);
      n += sprite != nullptr && sprite->pictureName() == picture ? 1 : 0;
    }
    return n;
  }
};

TEST_F(VersusStart, NoBannerButTheTimelineAndTheAnnouncedFirstTurn) {
  ASSERT_NE(level(), nullptr);
  ASSERT_TRUE(k->versus);
  EXPECT_EQ(banner(), nullptr);
  EXPECT_EQ(dim(), nullptr);
  EXPECT_EQ(played("music/dog_bark.mp3"), 0);
  until(4.3);
  EXPECT_FALSE(k->inputEnabled) << "input comes with the announcement of the player's turn";
  EXPECT_EQ(turnBanners("game/pk2_turn.png"), 0);
  until(4.55);
  EXPECT_EQ(turnBanners("game/pk2_turn.png"), 1);
  EXPECT_TRUE(k->levelStart.startDone);
  EXPECT_TRUE(k->isScheduled("showTip"));
  EXPECT_TRUE(k->screen.pauseButton->isVisible());
  ASSERT_TRUE(playUntil([this] { return k->inputEnabled; }, 2));
  EXPECT_FALSE(k->computerTurn);
}

TEST_F(VersusStart, AStartWaitDelaysTheAnnouncement) {
  ASSERT_NE(level(), nullptr);
  k->levelStart.startMovesVideo = true;
  // Without the wait the announcement would come at the 4.5 s end step. Here it is due at 4.2 +
  // 1.5 = 5.7 s, and the two checks stand on either side of that.
  until(5.6);
  EXPECT_EQ(turnBanners("game/pk2_turn.png"), 0) << "the announcement waits for the start bonuses' 1.5 s";
  until(5.75);
  EXPECT_EQ(turnBanners("game/pk2_turn.png"), 1);
  EXPECT_FALSE(k->inputEnabled);
  ASSERT_TRUE(playUntil([this] { return k->inputEnabled; }, 2));
}

TEST_F(VersusStart, InputNeverComesOnInTheComputersFirstTurn) {
  ASSERT_NE(level(990, ".2 .3 .4 .5\n.3 .4 .1 .2\n.1 .1 .3 .4\n"), nullptr);
  k->computerTurn = true;
  bool onInComputerTurn = false;
  bool handedBack = false;
  // Played in steps of 1/48 s with a look after each one, since input that comes on for a moment
  // and goes off again would be missed by one long play(). The 30 s limit ends the loop if the
  // turn never comes back.
  for (double t = 0; t < 30 && !handedBack; t += 1.0 / 48) {
    play(1.0 / 48);
    onInComputerTurn = onInComputerTurn || (k->inputEnabled && k->computerTurn);
    handedBack = k->inputEnabled && !k->computerTurn;
  }
  EXPECT_FALSE(onInComputerTurn);
  EXPECT_TRUE(handedBack) << "the player gets the turn after the computer's move";
  EXPECT_EQ(played("music/tuzi_002.mp3"), 1) << "the computer moved first";
}

// Cell (0, 0) is dyed from 3 to 4; the swap of (2, 0) and (2, 1) is left after it.
const char* const kDyeBoard =
    ".1 .2 .3 .4\n"
    ".3 .4 .1 .3\n"
    ".3 .1 .2 .1\n";

TEST_F(Start, DyeCellsActAtTheEndStepAndNotAgainBeforeAMove) {
  ASSERT_NE(level(990, kDyeBoard), nullptr);
  k->dyeColour[cellAt(0, 0)] = 4;
  k->hasDye = true;
  until(4.48);
  ASSERT_NE(k->pieces[cellAt(0, 0)], nullptr);
  EXPECT_EQ(k->pieces[cellAt(0, 0)]->type, 3);
  until(4.52);
  EXPECT_EQ(k->pieces[cellAt(0, 0)]->type, 4);
  EXPECT_TRUE(k->moveFlags.dyeDone);
  // No move is made in this time. One sound for the whole of it shows that the step did not run a
  // second time while the board stood idle.
  until(12);
  EXPECT_TRUE(k->inputEnabled) << "the dye step's end hands the board back";
  EXPECT_EQ(played("music/shuichao.mp3"), 1);
}

TEST_F(Start, AfterAStartBonusTheDyeStepWaitsForItsWaitAndHandsTheBoardBack) {
  ASSERT_NE(level(990, kDyeBoard), nullptr);
  k->dyeColour[cellAt(0, 0)] = 4;
  k->hasDye = true;
  k->levelStart.startMovesVideo = true;  // a start bonus: input waits 1.5 s
  until(5.68);
  EXPECT_EQ(k->pieces[cellAt(0, 0)]->type, 3) << "no dye step while the start bonuses' wait runs";
  until(5.72);
  EXPECT_EQ(k->pieces[cellAt(0, 0)]->type, 4);
  EXPECT_FALSE(k->inputEnabled) << "the dye step's own end gives the board back";
  EXPECT_TRUE(k->startInputOn);
  ASSERT_TRUE(playUntil([this] { return k->inputEnabled; }, 2));
  EXPECT_EQ(played("music/shuichao.mp3"), 1);
}

TEST_F(Start, MissingPicturesLeaveEmptyNodesAndTheLevelStarts) {
  for (const char* picture : {"game/target.png", "game/moves.png", "grade/diban.png"}) {
    engine::TextureCache::instance().setLoadFailure(picture, true);
  }
  ASSERT_NE(level(40), nullptr);
  ASSERT_NE(banner(), nullptr);
  // The banner is a node without a picture and not null, so the steps that move and remove it
  // still have something to work on.
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(banner())->pictureName(), "");
  ASSERT_NE(k->screen.movesLabel, nullptr);
  until(6);
  EXPECT_TRUE(k->inputEnabled);
  EXPECT_TRUE(k->levelStart.startDone);
}

}  // namespace
}  // namespace boardtest
