// The event level controller on the carnival world, on the virtual clock: which event map it loads (one of the
// level's three variants, drawn anew at every build) and what it takes from it, the levels it refuses to build
// (and the question the event map asks before it charges), the event's screen, its win with the stars of the
// final score, and the level scene that builds it in the event mode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "EventLevelWorld.h"
#include "LogCapture.h"
#include "app/PropSystem.h"
#include "carnival/CarnivalWinLayer.h"
#include "carnival/EventLevels.h"
#include "engine/files.h"
#include "engine/glview.h"
#include "engine/label.h"
#include "engine/skeleton.h"
#include "popups/level/LevelPopups.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"

namespace carnivaltest {
namespace {

// Builds event levels either as a controller alone, with build(), or inside a whole level scene,
// with openLevelScene(), and then reads the controller's fields and child nodes. The map variant
// is drawn with std::rand, so a test that needs a certain one seeds the generator, tries several
// seeds or gives all three variants the same record. Maps made with writeEventMap take the place
// of the sample maps of the same name and have to be written before the build that reads them.
// Store values, wallet and window size are likewise set before building.
class EventGame : public EventLevelWorld {};

// The name of the map node the controller put on its board: the map file it loaded.
std::string loadedMap(const GameKernel& k) { return k.levelMap != nullptr ? k.levelMap->getName() : ""; }

// The controller's last child sprite of `picture`, or null.
const engine::Sprite* spriteOf(const GameKernel& k, const std::string& picture) {
  // The loop runs to the end, so the last of several sprites with one picture is returned. Only
  // direct children are searched, not the sprites inside the moves panel.
  const engine::Sprite* found = nullptr;
  for (engine::Node* child : k.getChildren()) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
    if (sprite != nullptr && sprite->pictureName() == picture) found = sprite;
  }
  return found;
}

TEST_F(EventGame, EachBuildDrawsOneOfTheLevelsThreeVariants) {
  // A fixed seed makes the sequence of draws the same on every run with the same library.
  std::srand(11);
  std::set<std::string> seen;
  // Stops once all three variants have turned up; the cap of 30 turns a variant that is never
  // drawn into a failed comparison instead of an endless loop.
  for (int build = 0; build < 30 && seen.size() < 3; ++build) {
    CarnivalGame* k = this->build(4);
    ASSERT_NE(k, nullptr) << build;
    seen.insert(loadedMap(*k));
  }
  EXPECT_EQ(seen, (std::set<std::string>{"jiannianhua/map/map4_1.tmx", "jiannianhua/map/map4_2.tmx",
                                         "jiannianhua/map/map4_3.tmx"}))
      << "a retry of the same level may load another variant";
}

TEST_F(EventGame, TheRecordComesFromTheMapsPropertiesAndNothingElseOfALevelRecord) {
  // Each value is distinctive, so a property read into the wrong field shows up in the checks
  // below.
  writeEventMap("map2_1.tmx", 6, 7,
                {{"move", "17"},
                 {"condition", "12:9,14:3"},
                 {"sugar", "4"},
                 {"egg", "6"},
                 {"star", "50:150:450"},
                 {"grow", "1"},
                 {"show", "30:30:30:0:0:0:0:0:0:5"}});
  // The other two variants only need to be playable, since the search below builds whichever one
  // is drawn.
  writeEventMap("map2_2.tmx", 6, 7, usableRecord());
  writeEventMap("map2_3.tmx", 6, 7, usableRecord());
  // This and the two store values describe a normal level in trouble and in rank mode; the level
  // number and the moves checked below show that they have no say here.
  LevelScene::curLevel = 40;
  store().setInt("fail-count", 9);  // no spawn easing after losses in the event
  store().setBool("is_rank_model", true);
  CarnivalGame* k = nullptr;
  // Tries seeds until variant 1 is drawn. The null test comes first because loadedMap dereferences
  // the controller, and the assertion after the loop fails if no seed drew it.
  for (int seed = 1; seed < 60 && (k == nullptr || loadedMap(*k) != "jiannianhua/map/map2_1.tmx"); ++seed) {
    std::srand(static_cast<unsigned>(seed));
    k = build(2);
    ASSERT_NE(k, nullptr);
  }
  ASSERT_EQ(loadedMap(*k), "jiannianhua/map/map2_1.tmx");
  EXPECT_EQ(k->level, 2);
  EXPECT_EQ(k->cols, 6);
  EXPECT_EQ(k->rows, 7);
  EXPECT_EQ(k->levelMode, 1);
  EXPECT_FALSE(k->versus);
  EXPECT_EQ(k->movesLeft, 17) << "no rank-mode cut";
  // Asserted before the two entries are read. "12:9,14:3" splits at the comma into two targets,
  // each keeping its numbers in the written order.
  ASSERT_EQ(k->targetCount, 2);
  EXPECT_EQ(k->levelTargets[0], (CollectTarget{12, 9}));
  EXPECT_EQ(k->levelTargets[1], (CollectTarget{14, 3}));
  EXPECT_EQ(k->sugarSpawnPercent, 4);
  // Filled from the map's "egg" property; 4 for sugar and 6 for egg differ, so a swap would be
  // seen.
  EXPECT_EQ(k->nutSpawnPercent, 6);
  EXPECT_EQ(k->starScores, (std::array<float, 3>{50, 150, 450}));
  EXPECT_TRUE(k->hasSpreading);
  const int expectedShow[] = {30, 30, 30, 0, 0, 0, 0, 0, 0, 5};
  // ProbType belongs to the class and not to one controller, so this reads what the latest build
  // left there.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(GameKernel::ProbType[i], expectedShow[i]) << "show " << i;
  EXPECT_FALSE(k->hardLevel);
  EXPECT_EQ(k->dailyTask.taskIndex, 0) << "no collection task in an event level";
  EXPECT_EQ(k->levelMap->getPosition(), engine::Vec2(360, 640 - 115));
  EXPECT_EQ(k->levelMap->getParent(), k->boardNode);
}

TEST_F(EventGame, ABoosterIsLockedInTheEventUnlessItsLessonKeyIsSetWhateverTheStock) {
  struct Row {
    bool unlocked[3];
    std::array<int, 3> shown;
  };
  // With 2, 3 and 4 in stock, the first row shows 2, -1 and 4: the middle booster is locked
  // although three are owned.
  const Row rows[] = {
      {{true, false, true}, {2, -1, 4}},
      {{false, false, false}, {-1, -1, -1}},
      {{true, true, true}, {2, 3, 4}},
  };
  for (const Row& row : rows) {
    for (int k = 0; k < 3; ++k) store().setBool("grade_tool_" + std::to_string(k), row.unlocked[k]);
    // The stock is never empty, so a -1 can come only from the missing lesson key. Keys and stock
    // are set before the build whose counts are compared.
    for (int k = 0; k < 3; ++k) wallet().tool(k) = 2 + k;  // in stock, whether unlocked or not
    CarnivalGame* game = build(1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->boosterCounts, row.shown) << row.unlocked[0] << row.unlocked[1] << row.unlocked[2];
  }
}

TEST_F(EventGame, ALevelThatCannotBeBuiltIsRefusedBeforeAndWhenItIsBuilt) {
  // Level 2 is spoiled in its third variant only, by two star thresholds instead of three. One bad
  // variant is enough to refuse the level beforehand, as the draw comes only when it is built.
  writeEventMap("map2_3.tmx", 6, 7, [] {
    auto record = usableRecord();
    record["star"] = "1:2";
    return record;
  }());
  writeEventMap("map3_2.tmx", 10, 7, usableRecord());  // a board wider than 9 columns
  writeEventMap("map6_1.tmx", 6, 7, [] {
    auto record = usableRecord();
    record.erase("condition");
    return record;
  }());
  struct Row {
    int level;
    const char* logged;
  };
  // The log speaks of tiles, not board fields: the board written as 10 x 7 is reported as 12 x 9,
  // two more in each direction.
  const Row rows[] = {
      {0, "outside 1..8"},
      {9, "outside 1..8"},
      {2, "map \"jiannianhua/map/map2_3.tmx\": \"star\" does not hold three thresholds"},
      {3, "map \"jiannianhua/map/map3_2.tmx\" is 12 x 9 tiles"},
      {6, "\"condition\" names no target"},
  };
  for (const Row& row : rows) {
    // A new capture for each row, so a message logged for an earlier level cannot satisfy this
    // one.
    testsupport::LogCapture log;
    EXPECT_FALSE(eventlevels::buildable(row.level)) << row.level;
    EXPECT_TRUE(log.has(row.logged)) << row.level;
  }
  // None of these levels had a map replaced above, so refusing one would mean the check is too
  // strict.
  for (int level : {1, 4, 5, 7, 8}) EXPECT_TRUE(eventlevels::buildable(level)) << level;

  // Built: every variant that cannot be played gives no controller.
  for (int level : {0, 9}) {
    testsupport::LogCapture log;
    EXPECT_EQ(build(level), nullptr) << level;
    EXPECT_TRUE(log.has("CarnivalGame: event level " + std::to_string(level) + " could not be set up")) << level;
  }
  int refused = 0;
  for (int seed = 1; seed <= 12; ++seed) {
    std::srand(static_cast<unsigned>(seed));
    // Rehearses the draw: the same seed is set again before the build, which then picks the same
    // variant. This holds only while the build's first std::rand call is the one choosing the
    // variant, by the same formula.
    const int variant = std::rand() % 3 + 1;
    std::srand(static_cast<unsigned>(seed));
    CarnivalGame* game = build(2);
    EXPECT_EQ(game == nullptr, variant == 3) << "variant " << variant;
    refused += game == nullptr ? 1 : 0;
  }
  // Had no seed drawn variant 3, the comparison in the loop would never have tested a refusal.
  EXPECT_GT(refused, 0);
}

TEST_F(EventGame, AMissingMapFileMakesTheLevelUnbuildable) {
  for (int variant = 1; variant <= 2; ++variant)
    writeEventMap("map5_" + std::to_string(variant) + ".tmx", 6, 7, usableRecord());
  // Narrows the search to two folders, so the third variant is found nowhere, while the two just
  // written still are.
  engine::FileUtils::instance().setSearchPaths({save.path(), popuptest::folderOf("TOLVANE_ASSETS")});
  testsupport::LogCapture log;
  EXPECT_FALSE(eventlevels::buildable(5));
  EXPECT_TRUE(log.has("map \"jiannianhua/map/map5_3.tmx\" missing or unreadable"));
  std::srand(1);
  int built = 0;
  // Counts successful builds over twelve draws. The exact number depends on the random sequence,
  // so only its bounds are checked: at least one success and at least one failure.
  for (int n = 0; n < 12; ++n) built += build(5) != nullptr ? 1 : 0;
  EXPECT_GT(built, 0) << "the variants that exist still build";
  EXPECT_LT(built, 12) << "the missing one builds nothing";
}

TEST_F(EventGame, TheEventScreenHasItsOwnPicturesAndLabels) {
  LevelScene::curLevel = 40;
  // Together with the normal level set above, this gives a daily task something to show, so the
  // absence of its board and counter below is due to the event screen.
  store().setInt("task_target_index", 1);
  CarnivalGame* k = build(3);
  ASSERT_NE(k, nullptr);
  const GameKernel::LevelScreen& s = k->screen;
  // "jiannianhua/shangbg.png" is 280 high: the bars meet at 1000.
  struct Picture {
    const char* picture;
    engine::Vec2 at;
    engine::Vec2 anchor;
    int z;
  };
  // The upper bar is anchored at its bottom edge and the lower one at its top, so both start at
  // 1000, which is 1280 - 280, and the plank is centred on the seam.
  const Picture pictures[] = {
      {"jiannianhua/shangbg.png", {360, 1000}, {0.5f, 0}, -20},
      {"jiannianhua/xiabg.png", {360, 1000}, {0.5f, 1}, -20},
      {"jiannianhua/banzi.png", {360, 1000}, {0.5f, 0.5f}, -1},
      {"game/moves.png", {0, 1280}, {0, 1}, -1},
      {"game/gouliang.png", {720 - 100 * 0.3f, 1010}, {0.5f, 0}, -1},
      {"game/xiaogou.png", {690 - 150 * 0.6f, 1012}, {0.5f, 0}, -1},
  };
  for (const Picture& p : pictures) {
    const engine::Sprite* found = spriteOf(*k, p.picture);
    ASSERT_NE(found, nullptr) << p.picture;
    EXPECT_EQ(found->getPosition(), p.at) << p.picture;
    EXPECT_EQ(found->getAnchorPoint(), p.anchor) << p.picture;
    EXPECT_EQ(found->getLocalZOrder(), p.z) << p.picture;
  }
  // Goes through all children, because a normal picture could lie hidden beneath an event one.
  // Children that are not sprites give an empty name and pass.
  for (engine::Node* child : k->getChildren()) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
    const std::string picture = sprite != nullptr ? sprite->pictureName() : "";
    EXPECT_TRUE(picture != "game/banzi.png" && picture != "game/shangbg4.png" && picture != "game/xiabg.png" &&
                picture != "game/banzi22.png")
        << picture << ": a picture of the normal screen";
  }
  EXPECT_EQ(k->dailyTask.taskIndicator, nullptr) << "no daily-task board";
  EXPECT_EQ(k->dailyTask.taskLabel, nullptr) << "no task counter";

  ASSERT_NE(k->mascot, nullptr);
  EXPECT_EQ(k->mascot->currentAnimation(), "pingchang");
  EXPECT_TRUE(k->mascot->getCurrent()->loop);
  EXPECT_FLOAT_EQ(k->mascot->getScale(), 0.45f);
  EXPECT_EQ(k->mascot->getLocalZOrder(), -1);
  // The x is that of "game/xiaogou.png": 720 - 30 - 90 = 600.
  EXPECT_EQ(k->mascot->getPosition(), engine::Vec2(600, 1000 + 80 + 2));
  EXPECT_FLOAT_EQ(k->mascot->mixFor("pingchang", "kaixin"), 0) << "no mix of its own";

  struct Text {
    const char* name;
    const char* text;
    engine::Vec2 at;
  };
  // Both labels are anchored at their right edge, 5 short of the 720 width, so a longer score
  // grows to the left and stays on the screen.
  const Text texts[] = {{"label_level", "Lv:3", {715, 1025}}, {"m_scoreLabel", "Score:0", {715, 1250}}};
  for (const Text& t : texts) {
    const auto* label = k->getChildByName<engine::Label>(t.name);
    ASSERT_NE(label, nullptr) << t.name;
    EXPECT_EQ(label->getString(), t.text) << t.name;
    EXPECT_EQ(label->getPosition(), t.at) << t.name;
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(1, 0.5f)) << t.name;
    EXPECT_EQ(label->getLocalZOrder(), -1) << t.name;
    EXPECT_EQ(label->getOutlineWidth(), 3) << t.name;
    EXPECT_EQ(label->getOutlineColor(), (engine::Color4B{165, 42, 42, 255})) << t.name;
  }
  ASSERT_NE(s.movesLabel, nullptr);
  EXPECT_EQ(s.movesLabel->getParent(), s.movesPanel);
  // 200 * 0.41 puts the label at x 82, measured within the moves panel and so moving and scaling
  // with it.
  EXPECT_EQ(s.movesLabel->getPosition(), engine::Vec2(200 * 0.41f, 85));
  ASSERT_NE(s.scoreRing, nullptr);
  EXPECT_EQ(s.scoreRing->getParent(), s.movesPanel);
  for (const engine::Sprite* mark : s.starMarks) EXPECT_NE(mark, nullptr);
}

// The screen follows the window's width: narrower than the design the moves panel shrinks by width / 720, the bars
// grow by 720 / width and the character takes 0.45 x width / 720; wider the bars grow by width / 720 and the panel
// shrinks by 720 / width. The event's plank never stretches, not even past 1024 where the normal level's does.
TEST_F(EventGame, TheEventScreenFitsWindowsNarrowerAndWiderThanTheDesign) {
  struct Case {
    float width;
    float bars;  // both backgrounds
    float panel;
    float character;
  };
  // At 540 the bars grow to about 1.33, the panel shrinks to 0.75 and the character to 0.3375. At
  // 1200 the bars grow to about 1.67 and the panel shrinks to 0.6, but the character keeps 0.45.
  const Case cases[] = {
      {540, 720.0f / 540, 540.0f / 720, 0.45f * 540 / 720},
      {640, 720.0f / 640, 640.0f / 720, 0.45f * 640 / 720},
      {720, 1, 1, 0.45f},
      {900, 900.0f / 720, 720.0f / 900, 0.45f},
      {1200, 1200.0f / 720, 720.0f / 1200, 0.45f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // Set before the build, which lays the screen out for the window it finds; the assertion on
    // visibleSize confirms that the new width was taken over.
    engine::Director::instance().getOpenGLView()->setFrameSize(c.width, 1280);
    CarnivalGame* k = build(3);
    ASSERT_NE(k, nullptr);
    ASSERT_FLOAT_EQ(k->visibleSize.width, c.width);
    const float w = c.width;
    for (const char* bar : {"jiannianhua/shangbg.png", "jiannianhua/xiabg.png"}) {
      const engine::Sprite* sprite = spriteOf(*k, bar);
      ASSERT_NE(sprite, nullptr) << bar;
      EXPECT_FLOAT_EQ(sprite->getScaleX(), c.bars) << bar;
      // The height follows the same factor as the width, although only the window's width changes.
      EXPECT_FLOAT_EQ(sprite->getScaleY(), c.bars) << bar;
      EXPECT_EQ(sprite->getPosition(), engine::Vec2(w / 2, 1000)) << bar;
    }
    const engine::Sprite* plank = spriteOf(*k, "jiannianhua/banzi.png");
    ASSERT_NE(plank, nullptr);
    EXPECT_FLOAT_EQ(plank->getScaleX(), 1);
    EXPECT_FLOAT_EQ(plank->getScaleY(), 1);
    EXPECT_EQ(plank->getPosition(), engine::Vec2(w / 2, 1000));

    const engine::Node* panel = k->screen.movesPanel;
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->getScaleX(), c.panel);
    EXPECT_FLOAT_EQ(panel->getScaleY(), c.panel);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(0, 1280));

    ASSERT_NE(k->mascot, nullptr);
    EXPECT_FLOAT_EQ(k->mascot->getScaleX(), c.character);
    EXPECT_FLOAT_EQ(k->mascot->getScaleY(), c.character);
    // Only x follows the window: at 900 it is 900 - 30 - 90 = 780, while y stays 1082 because
    // every row keeps the height of 1280.
    EXPECT_EQ(k->mascot->getPosition(), engine::Vec2(w - 100 * 0.3f - 150 * 0.6f, 1000 + 80 + 2));
    const engine::Sprite* food = spriteOf(*k, "game/gouliang.png");
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->getPosition(), engine::Vec2(w - 100 * 0.3f, 1010));

    for (const char* name : {"label_level", "m_scoreLabel"}) {
      const engine::Node* label = k->getChildByName(name);
      ASSERT_NE(label, nullptr) << name;
      EXPECT_FLOAT_EQ(label->getPositionX(), w - 5) << name;
      EXPECT_FLOAT_EQ(label->getScale(), 1) << name;
    }
    EXPECT_EQ(k->levelMap->getPosition(), engine::Vec2(w / 2, 640 - 115));
  }
}

TEST_F(EventGame, TheWinPassesTheStarsTheFinalScoreReached) {
  struct Row {
    int score;
    int starCount;  // what the screen's star count says meanwhile
    int stars;
  };
  // A threshold counts as soon as it is reached: 99 gives no star and 100 gives one, 299 gives two
  // and 300 three. The preset star count is mostly wrong on purpose, so the result has to be
  // worked out from the score.
  const Row rows[] = {{99, 1, 0}, {0, 0, 0}, {100, 0, 1}, {299, 3, 2}, {300, 2, 3}, {5000, 3, 3}};
  // All three variants get the same record, so the thresholds do not depend on which one is drawn.
  for (int variant = 1; variant <= 3; ++variant) {
    writeEventMap("map1_" + std::to_string(variant) + ".tmx", 6, 7, usableRecord());
  }
  testjvm::takeCalls();
  for (const Row& row : rows) {
    CarnivalGame* k = build(1);
    ASSERT_NE(k, nullptr);
    // Clears the last opened popup, so that one left by the previous row cannot pass for this
    // row's; the audio calls are cleared for the same reason.
    levelpopups::forget();
    engine::AudioEngine::clearCalls();
    k->score = row.score;
    k->stars = row.starCount;
    k->showWin();
    // For the row with score 299 this is "carnival_win(2,299)", whatever star count was set
    // before.
    const std::string what = "carnival_win(" + std::to_string(row.stars) + "," + std::to_string(row.score) + ")";
    EXPECT_EQ(levelpopups::lastOpened(), what);
    EXPECT_EQ(k->stars, row.stars) << row.score;
    EXPECT_EQ(boardtest::BoardWorld::played("music/win_bg.mp3"), 1) << row.score;

    const engine::Node* dim = k->getChildByTag(PopupTag::kResultDim);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getLocalZOrder(), PopupZ::kResultDim);
    EXPECT_EQ(dim->getContentSize(), engine::Size(720, 1280));
    // The popups are counted rather than looked up, so a second one laid over the first would fail
    // the test.
    int popups = 0;
    for (engine::Node* child : k->getChildren()) {
      if (dynamic_cast<CarnivalWinLayer*>(child) == nullptr) continue;
      ++popups;
      EXPECT_EQ(child->getLocalZOrder(), PopupZ::kResult);
    }
    EXPECT_EQ(popups, 1);
  }
  // The record was emptied before the loop, so this covers the wins of all the rows at once.
  EXPECT_EQ(testjvm::takeCalls().find("post_score"), std::string::npos) << "no score event";
}

// Without the event win popup the level's dim would hold the player for ever: the win goes back to the event map.
TEST_F(EventGame, AWinWithoutItsPopupGoesBackToTheEventMap) {
  for (int variant = 1; variant <= 3; ++variant) {
    writeEventMap("map1_" + std::to_string(variant) + ".tmx", 6, 7, usableRecord());
  }
  // The folder has to exist first: an ofstream cannot create it and would fail silently, leaving
  // the real layout in use.
  std::filesystem::create_directories(save.path() + "csb");
  std::ofstream(save.path() + "csb/win_layer.csb") << "not a layout";
  // Opens the whole level scene, because this win has to end in a scene change.
  GameKernel* k = openLevelScene(1);
  ASSERT_NE(k, nullptr);
  testsupport::LogCapture log;
  k->showWin();
  EXPECT_TRUE(log.has("CarnivalGame: the event win popup cannot be made (carnival_win(0,0)); back to the event map"));
  // No dim may stay behind, as it would go on covering the level with no popup to close.
  EXPECT_EQ(k->getChildByTag(PopupTag::kResultDim), nullptr);
  play(2.0);
  EXPECT_NE(eventMap(), nullptr);
}

TEST_F(EventGame, TheLevelSceneBuildsTheEventControllerInTheEventMode) {
  // A normal level far from 3, so the controller's level can only come from the event level asked
  // for.
  LevelScene::curLevel = 40;
  GameKernel* k = openLevelScene(3);
  ASSERT_NE(k, nullptr);
  EXPECT_NE(dynamic_cast<CarnivalGame*>(k), nullptr);
  EXPECT_EQ(k->getLocalZOrder(), 2);
  EXPECT_EQ(k->level, 3);
  EXPECT_EQ(boardtest::BoardWorld::played("music/bg_jnh.mp3"), 1);

  testsupport::LogCapture log;
  EXPECT_EQ(openLevelScene(9), nullptr) << "an event level that cannot be built gets no controller";
  EXPECT_TRUE(log.has("could not be set up"));
  play(3.0);  // the curtain closes over the empty scene and opens on the event map
  EXPECT_NE(eventMap(), nullptr) << "it goes back to the event map";
  EXPECT_EQ(GameScene::vorpleScene, nullptr);

  // Leaves the event mode. It comes last because the openings above depend on that mode, and the
  // same number 3 then has to give a controller that is not the event's.
  GameScene::g_sceneType = 0;
  LevelScene::curLevel = 1;
  k = openLevelScene(3);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(dynamic_cast<CarnivalGame*>(k), nullptr) << "a normal level";
}

}  // namespace
}  // namespace carnivaltest
