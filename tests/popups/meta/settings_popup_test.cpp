// The settings popup on the map, the title and a level of the sample levels, through the real touch dispatch on
// the virtual clock, with the recording SDK class in a real JVM: the banner and the stored switches at opening;
// music and sound by scene; the closing (banner, rewarding, interstitial) and its rewarding test; each exit; the
// quit panel with and without a streak, its back button (which switches the panel's buttons off at once),
// quitting with a fresh store, unlimited lives and no life (one store write); the back keys that remove the popup
// at once; a layout without its panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AppWorld.h"
#include "JavaVm.h"
#include "LayoutCopy.h"
#include "LogCapture.h"
#include "../level/PopupTestWorld.h"
#include "StoreWrites.h"
#include "app/AudioUtils.h"
#include "app/LifeSystem.h"
#include "board/GameKernel.h"
#include "engine/armature.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_frames.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/SetLayer.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"
#include "scenes/StartScene.h"

namespace {

constexpr int kPlainLevel = 8;  // a sample level without a lesson at its start
constexpr double kFrame = 1.0 / 48;

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
engine::Director& director() { return engine::Director::instance(); }

// Wraps both texts in line breaks so that a call matches as a whole line, also when it is the
// first or last one recorded. A longer call that merely ends in the same text does not count.
bool hasCall(const std::string& calls, const std::string& call) {
  return ("\n" + calls + "\n").find("\n" + call + "\n") != std::string::npos;
}

// The name of the first layer of the running scene ("StartScene", "LevelScene", "GameScene").
std::string runningLayer() {
  engine::Scene* scene = director().getRunningScene();
  if (scene == nullptr || scene->getChildren().empty()) return "";
  // Relies on the scene's own layer being its first child; a node placed before it would change
  // the name returned.
  return scene->getChildren().at(0)->typeName();
}

// A test usually calls openOn, which builds the scene with show, opens the popup with open and
// keeps the bridge calls made meanwhile. It then taps real nodes and lets the virtual clock run
// with play. The scene, sound and level flags are static and outlast a test, so SetUp and TearDown
// reset them.
class SettingsPopup : public AppWorld {
 protected:
  void SetUp() override {
    AppWorld::SetUp();
    // The banner and interstitial checks read calls recorded in the JVM; without it they would
    // have nothing to read, so the set-up stops here.
    ASSERT_NE(testjvm::env(), nullptr);
    // The save folder is searched before the generated assets, which lets a test put a changed
    // layout there that hides the real one.
    popuptest::useAssets({save.path(), popuptest::folderOf("TOLVANE_GENERATED_ASSETS")});
    for (const char* sheet : {"plist/game.plist", "plist/quit.plist"}) {
      engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    }
    // Level 30 lies well above 15, the lowest level here at which the settings banner appears, so
    // a test that sets no other level gets the banner.
    store().setInt("maxlevel", 30);
    store().setBool("vision-2.9.6", false);
    store().setBool("task_frist_tip", true);
    AudioUtils::music = true;
    AudioUtils::sound = true;
    LevelScene::rewarding = false;
    GameScene::g_sceneType = 0;
    // Clears the record of opened popups, so that lastOpened() cannot still answer "settings" from
    // an earlier test.
    levelpopups::forget();
  }
  void TearDown() override {
    GameScene::g_sceneType = 0;
    AudioUtils::music = true;
    AudioUtils::sound = true;
    AppWorld::TearDown();
  }

  enum class Where { Map, Title, Level, EventLevel };

  // The scene `where` made the running one, its start played out; the node the popup opens on.
  static engine::Node* show(Where where) {
    // The level number and scene type are static and are set before the scene is created, so its
    // creation already sees them. The type is written in both cases, as a loop may have left the
    // other one behind.
    LevelScene::curLevel = kPlainLevel;
    GameScene::g_sceneType = where == Where::EventLevel ? GameScene::kEventLevel : 0;
    engine::Scene* scene = where == Where::Map     ? LevelScene::createScene()
                           : where == Where::Title ? StartScene::createScene()
                                                   : GameScene::createScene();
    director().replaceScene(scene);
    // A step of zero seconds lets the director take over the new scene before any of its start-up
    // time is played.
    director().step(0);
    play(where == Where::Map || where == Where::Title ? 1.5 : 5);
    if (where == Where::Map) return LevelScene::myLevelScene;
    if (where == Where::Title) return StartScene::mystartScene;
    GameScene* level = GameScene::vorpleScene;
    if (level == nullptr) return nullptr;
    // A normal level opens it on its controller; the event's controller is not built, so the scene stands in.
    for (engine::Node* child : level->getChildren()) {
      // Found by type among the scene's children, so its position does not matter.
      if (auto* kernel = dynamic_cast<GameKernel*>(child)) return kernel;
    }
    return level;
  }

  // The settings popup opened on `parent` by its opener, its pop-in played; null when none opened.
  static SetLayer* open(engine::Node* parent) {
    // A null parent or a refused opening ends here, before a second is spent on a pop-in that does
    // not exist.
    if (parent == nullptr || !metapopups::openSettings(parent)) return nullptr;
    // Looked up by tag under the given parent, since the opener reports only whether it succeeded;
    // the tag also shows that the popup was attached to the right node.
    auto* popup = dynamic_cast<SetLayer*>(parent->getChildByTag(PopupTag::kSettings));
    play(1.0);
    return popup;
  }
  SetLayer* openOn(Where where) {
    engine::Node* parent = show(where);
    // These checks do not stop the test, because a fatal assertion cannot be used in a function
    // that returns a value. A null is passed on, and the caller asserts on the result.
    EXPECT_NE(parent, nullptr);
    // Throws away the calls made while the scene started, so openingCalls holds just those of the
    // opening. The take after it empties the record again, and a test's next take begins after the
    // pop-in.
    testjvm::takeCalls();
    SetLayer* popup = open(parent);
    EXPECT_NE(popup, nullptr);
    openingCalls = testjvm::takeCalls();
    return popup;
  }

  // Null when the popup has no root or the layout no panel; button and quitPart pass a null on in
  // the same way, so a missing node shows up as a failed check.
  static engine::Node* panelOf(const SetLayer* popup) {
    return popup->rootNode != nullptr ? popup->rootNode->getChildByName("shezhijiem_1") : nullptr;
  }
  static engine::ui::Button* button(const SetLayer* popup, const char* name) {
    engine::Node* panel = panelOf(popup);
    return panel != nullptr ? panel->getChildByName<engine::ui::Button>(name) : nullptr;
  }
  // The quit panel is a child of the popup itself and not of rootNode, which is why it stays
  // visible while rootNode is hidden behind it.
  static engine::Node* quitPanel(const SetLayer* popup) { return popup->getChildByName("fuhuo_layer"); }
  static engine::Node* quitPart(const SetLayer* popup, const char* name) {
    engine::Node* panel = quitPanel(popup);
    engine::Node* board = panel != nullptr ? panel->getChildByName("quitbg") : nullptr;
    return board != nullptr ? board->getChildByName(name) : nullptr;
  }
  static void tap(const engine::Node* node) { popuptest::tapCentre(node, popuptest::TapFrames::AfterEach); }

  // The music playing now ("" for none).
  static std::string musicPlaying() {
    // A remembered id is not enough: the music may have been stopped while its id was kept, so the
    // engine's state decides too.
    if (AudioUtils::nowid < 0 || engine::AudioEngine::state(AudioUtils::nowid) != engine::AudioState::Playing) {
      return "";
    }
    return engine::AudioEngine::pathOf(AudioUtils::nowid);
  }

  std::string openingCalls;  // the bridge calls of the last openOn's opening
};

TEST_F(SettingsPopup, OpensWithTheSettingsBannerAndTheStoredSwitches) {
  struct Case {
    int maxLevel;
    bool music, sound;
    const char* musicPicture;
    const char* soundPicture;
    bool banner;
  };
  // The levels 14 and 15 sit on either side of the banner's limit. The four cases also cover each
  // combination of the two switches; picture 1 stands for on and picture 2 for off.
  const Case cases[] = {
      {30, true, true, "game/yingyue1.png", "game/yinxiao1.png", true},
      {30, false, true, "game/yingyue2.png", "game/yinxiao1.png", true},
      {14, true, false, "game/yingyue1.png", "game/yinxiao2.png", false},
      {15, false, false, "game/yingyue2.png", "game/yinxiao2.png", true},
  };
  for (const Case& c : cases) {
    store().setInt("maxlevel", c.maxLevel);
    // Only the stored switches are changed here, not the flags in AudioUtils, so what the popup
    // shows has to follow from the store.
    store().setBool("music", c.music);
    store().setBool("sound", c.sound);
    SetLayer* popup = openOn(Where::Map);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(hasCall(openingCalls, "showBanner(1)"), c.banner) << c.maxLevel << ": " << openingCalls;
    EXPECT_EQ(popup->getLocalZOrder(), 500);
    EXPECT_EQ(popup->musicOn, c.music);
    EXPECT_EQ(popup->soundOn, c.sound);
    EXPECT_EQ(popup->musicButton->normalPicture(), c.musicPicture);
    EXPECT_EQ(popup->soundButton->normalPicture(), c.soundPicture);
    EXPECT_EQ(levelpopups::lastOpened(), "settings");
  }
}

// Music off stops the scene's music at once and on again restarts it; sound off leaves the music playing.
TEST_F(SettingsPopup, TheSwitchesFlipStoreAndRestartTheMusicOfTheSceneUnderThePopup) {
  struct Case {
    Where where;
    const char* music;
  };
  const Case cases[] = {
      {Where::Map, "music/level_bg.mp3"}, {Where::Title, "music/level_bg.mp3"}, {Where::Level, "music/game_bg.mp3"}};
  for (const Case& c : cases) {
    // The switches are stored as on before each scene is built, so the music is playing when the
    // first tap turns it off.
    store().setBool("music", true);
    store().setBool("sound", true);
    SetLayer* popup = openOn(c.where);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(musicPlaying(), c.music);

    tap(popup->musicButton);
    EXPECT_FALSE(AudioUtils::music);
    // The default is the opposite of the expected value, here and in the checks below, so a switch
    // that was never stored would fail.
    EXPECT_FALSE(store().getBool("music", true));
    EXPECT_EQ(popup->musicButton->normalPicture(), "game/yingyue2.png");
    // The pressed picture has to change with the normal one, or the old state would show under the
    // finger at the next touch.
    EXPECT_EQ(popup->musicButton->pressedPicture(), "game/yingyue2.png");
    EXPECT_EQ(musicPlaying(), "");

    tap(popup->musicButton);
    EXPECT_TRUE(AudioUtils::music);
    EXPECT_TRUE(store().getBool("music", false));
    EXPECT_EQ(popup->musicButton->normalPicture(), "game/yingyue1.png");
    EXPECT_EQ(musicPlaying(), c.music);
    // Taken after the restart. If the sound switch stopped the music and started it again, the
    // path would be the same but the id would differ, so the check below compares ids.
    const int playing = AudioUtils::nowid;

    tap(popup->soundButton);
    EXPECT_FALSE(AudioUtils::sound);
    EXPECT_FALSE(store().getBool("sound", true));
    EXPECT_EQ(popup->soundButton->normalPicture(), "game/yinxiao2.png");
    EXPECT_EQ(AudioUtils::nowid, playing) << "sound leaves the music alone";
    EXPECT_EQ(musicPlaying(), c.music);
    // Cleared just before the effect, because the taps and the music restart may have left calls
    // of their own.
    engine::AudioEngine::clearCalls();
    AudioUtils::playClickSound();
    EXPECT_TRUE(engine::AudioEngine::calls().empty()) << "later effects are silent";

    tap(popup->soundButton);
    EXPECT_TRUE(AudioUtils::sound);
    EXPECT_TRUE(store().getBool("sound", false));
    EXPECT_EQ(popup->soundButton->normalPicture(), "game/yinxiao1.png");
  }
}

TEST_F(SettingsPopup, CloseHidesTheBannerHoldsRewardingAndEndsWithTheInterstitial) {
  // The closing has three parts that must keep their order: the banner goes at the tap, rewarding
  // is held while the popup animates out, and the interstitial follows once the popup is gone.
  SetLayer* popup = openOn(Where::Map);
  ASSERT_NE(popup, nullptr);
  engine::ui::Button* close = button(popup, "Button_5");
  ASSERT_NE(close, nullptr);

  // Ignored while another animation holds the screen.
  LevelScene::rewarding = true;
  tap(close);
  play(1.0);
  EXPECT_EQ(LevelScene::myLevelScene->getChildByTag(PopupTag::kSettings), popup);
  // An ignored tap must leave no half-started closing, such as a hidden banner over a popup that
  // stays.
  EXPECT_EQ(testjvm::takeCalls(), "");
  LevelScene::rewarding = false;

  tap(close);
  // Switched off at the tap, so a second tap during the animation cannot start another closing.
  EXPECT_FALSE(close->isTouchEnabled());
  EXPECT_TRUE(LevelScene::rewarding);
  // Taking the calls here also empties the record, which lets the last check demand that the
  // interstitial is the single call made at the end.
  EXPECT_TRUE(hasCall(testjvm::takeCalls(), "hideBanner(1)"));
  // At 0.2 seconds the popup is still closing and holds the flag; by 0.5 seconds it is removed and
  // the flag is free again.
  play(0.2);
  EXPECT_TRUE(LevelScene::rewarding);
  EXPECT_NE(LevelScene::myLevelScene->getChildByTag(PopupTag::kSettings), nullptr);
  play(0.3);
  EXPECT_EQ(LevelScene::myLevelScene->getChildByTag(PopupTag::kSettings), nullptr);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(testjvm::takeCalls(), "showInters(4)");
}

TEST_F(SettingsPopup, ExitLeavesTheMapForTheTitleAtOnceAndShowsTheExitAdOnTheTitle) {
  SetLayer* popup = openOn(Where::Map);
  ASSERT_NE(popup, nullptr);
  engine::Scene* map = director().getRunningScene();
  // The map is replaced during the tap itself, with no time played afterwards. From here on the
  // old popup pointer must not be used, as the popup belonged to the scene that was left; it is
  // set anew for the title.
  tap(button(popup, "Button_x"));
  EXPECT_NE(director().getRunningScene(), map);
  EXPECT_EQ(runningLayer(), "StartScene");
  EXPECT_EQ(director().getRunningScene()->getChildByName("jump_scene"), nullptr) << "no curtain";
  // Leaving by this button is not a closing, so neither the banner call nor the interstitial of
  // the close button may appear.
  const std::string calls = testjvm::takeCalls();
  EXPECT_FALSE(hasCall(calls, "hideBanner(1)")) << calls;
  EXPECT_EQ(calls.find("showInters"), std::string::npos) << calls;

  popup = openOn(Where::Title);
  ASSERT_NE(popup, nullptr);
  tap(button(popup, "Button_x"));
  // An exact match: on the title the button asks for the exit ad and does nothing else. The button
  // stays enabled, so it can be pressed again.
  EXPECT_EQ(testjvm::takeCalls(), "showNative(5)");
  EXPECT_EQ(StartScene::mystartScene->getChildByTag(PopupTag::kSettings), popup) << "the popup stays open";
  EXPECT_TRUE(button(popup, "Button_x")->isTouchEnabled());
}

TEST_F(SettingsPopup, ExitInAnEventLevelLeavesForTheEventMapWithoutTakingALifeOrTheStreak) {
  store().setInt("life", 3);
  store().setInt("liansheng_level", 2);
  SetLayer* popup = openOn(Where::EventLevel);
  ASSERT_NE(popup, nullptr);
  engine::ui::Button* exit = button(popup, "Button_x");
  tap(exit);
  EXPECT_FALSE(exit->isTouchEnabled());
  EXPECT_EQ(quitPanel(popup), nullptr) << "no quit panel in an event level";
  // The request is left for the map scene that comes next, so it can be read here without waiting
  // for the scene to change.
  EXPECT_EQ(levelpopups::wanted(), "carnival:-");
  const std::string calls = testjvm::takeCalls();
  EXPECT_TRUE(hasCall(calls, "hideBanner(1)")) << calls;
  EXPECT_TRUE(hasCall(calls, "showInters(3)")) << calls;
  // The default -1 differs from the stored 3, so a life entry that was lost would not pass as an
  // untouched one.
  EXPECT_EQ(store().getInt("life", -1), 3);
  EXPECT_EQ(store().getInt("liansheng_level", -1), 2);
}

// Without a streak the first tap on the quit button quits. With one, that tap swaps the heart for
// the streak picture and the next tap quits, so the case with streak 3 needs two taps.
TEST_F(SettingsPopup, TheQuitPanelWarnsOnceAboutAStreakThenQuitsWithTheStreakAndALifeInOneWrite) {
  for (const int streak : {0, 3}) {
    store().setInt("life", 3);
    store().setInt("liansheng_level", streak);
    store().setInt("liansheng_now_level", streak);
    SetLayer* popup = openOn(Where::Level);
    ASSERT_NE(popup, nullptr);
    tap(button(popup, "Button_x"));
    engine::Node* panel = quitPanel(popup);
    ASSERT_NE(panel, nullptr) << streak;
    EXPECT_EQ(panel->getLocalZOrder(), 121);
    // The settings are only hidden, not removed, so the back button can bring them back. The exit
    // button is switched off as well, which keeps a second panel from being opened.
    EXPECT_FALSE(popup->rootNode->isVisible());
    EXPECT_FALSE(popup->exitButton->isTouchEnabled());
    EXPECT_TRUE(hasCall(testjvm::takeCalls(), "UMUserAgent(bonus,game_exit)"));
    auto* heart = dynamic_cast<engine::Armature*>(quitPart(popup, "ArmatureNode_1"));
    auto* glow = dynamic_cast<engine::Sprite*>(quitPart(popup, "guang"));
    auto* quit = dynamic_cast<engine::ui::Button*>(quitPart(popup, "Button_2"));
    ASSERT_NE(heart, nullptr);
    ASSERT_NE(glow, nullptr);
    ASSERT_NE(quit, nullptr);
    play(0.5);

    if (streak > 0) {
      tap(quit);
      // The button is off while the warning plays, so a quick double tap cannot run through the
      // warning and lose the streak unseen.
      EXPECT_FALSE(quit->isTouchEnabled());
      play(0.6);
      EXPECT_FALSE(heart->isVisible());
      EXPECT_EQ(glow->pictureName(), "quit/liansheng.png");
      EXPECT_FLOAT_EQ(glow->getScale(), 1.2f);
      // The warning picture stands still and upright: the glow's running actions must be stopped
      // and its rotation reset, or the text would go on turning.
      EXPECT_FLOAT_EQ(glow->getRotation(), 0);
      EXPECT_EQ(glow->getNumberOfRunningActions(), 0u);
      EXPECT_TRUE(quit->isTouchEnabled());
      EXPECT_EQ(store().getInt("liansheng_level", -1), streak) << "the warning only warns";
      EXPECT_EQ(store().getInt("life", -1), 3);
      EXPECT_EQ(runningLayer(), "GameScene");
    }

    // Kept from before the quit, as the curtain is looked for in the level's scene and that scene
    // is replaced later on.
    engine::Scene* level = director().getRunningScene();
    // Starts counting right before the tap, so writes from the set-up and the warning are left
    // out. The two streak values and the life must reach the file together; with separate writes,
    // a stop in between could keep the streak reset but not the lost life.
    StoreWrites writes(save.path());
    tap(quit);
    EXPECT_EQ(writes.take(), 1) << streak;
    EXPECT_EQ(store().getInt("liansheng_level", -1), 0);
    EXPECT_EQ(store().getInt("liansheng_now_level", -1), 0);
    EXPECT_EQ(store().getInt("life", -1), 2);
    EXPECT_NE(level->getChildByName("jump_scene"), nullptr) << "the curtain";
    EXPECT_TRUE(hasCall(testjvm::takeCalls(), "showInters(3)"));
    // The second tap falls while the curtain is closing. Were it accepted, the lives would drop
    // from 2 to 1.
    tap(quit);  // once only
    EXPECT_EQ(store().getInt("life", -1), 2);
    play(1.2);
    EXPECT_EQ(runningLayer(), "LevelScene");
    // The values are read once more after a restart, which shows that they reached the file and
    // not just the store in memory.
    save.restart();
    EXPECT_EQ(store().getInt("life", -1), 2);
    EXPECT_EQ(store().getInt("liansheng_level", -1), 0);
  }
}

// No streak is set in these cases, so the first tap on the quit button already quits.
TEST_F(SettingsPopup, QuittingTakesALifeOnlyWhileLivesAreCountedAndNeverBelowZero) {
  struct Case {
    const char* what;
    int life;  // -1: nothing stored
    bool unlimited;
    int after;
  };
  // A store without a life entry counts as five lives, so quitting leaves 4. With no life left the
  // count stays at 0 instead of going to -1, and during an unlimited period the 3 lives are not
  // touched.
  const Case cases[] = {
      {"a fresh store", -1, false, 4},
      {"one life", 1, false, 0},
      {"no life", 0, false, 0},
      {"unlimited lives", 3, true, 3},
  };
  for (const Case& c : cases) {
    // The fresh store comes first, while nothing is stored.
    if (c.life < 0) {
      // Guards the order of the cases: once an earlier case has stored a life, this one would no
      // longer test an empty store.
      ASSERT_FALSE(store().has("life"));
    } else {
      store().setInt("life", c.life);
    }
    // Purged after the store is written, so the next use builds the lives from the stored count.
    // The unlimited period is set after that, since a purge would drop the instance it was set on.
    LifeSystem::purgeInstance();
    if (c.unlimited) LifeSystem::getInstance()->setTwoHour(3600);
    SetLayer* popup = openOn(Where::Level);
    ASSERT_NE(popup, nullptr) << c.what;
    tap(button(popup, "Button_x"));
    tap(quitPart(popup, "Button_2"));
    // The running count and the stored one are both checked, as a life taken in just one of them
    // would come back or vanish at the next start.
    EXPECT_EQ(LifeSystem::lives(), c.after) << c.what;
    EXPECT_EQ(store().getInt("life", -1), c.after) << c.what;
    play(1.2);
    if (c.unlimited) LifeSystem::purgeInstance();
  }
}

TEST_F(SettingsPopup, BackInTheQuitPanelReturnsToTheSettingsWithAWorkingExit) {
  store().setInt("life", 3);
  SetLayer* popup = openOn(Where::Level);
  ASSERT_NE(popup, nullptr);
  tap(button(popup, "Button_x"));
  ASSERT_NE(quitPanel(popup), nullptr);
  play(0.5);
  tap(quitPart(popup, "Button_1"));
  // The exit button works again from the moment of the tap, although the panel needs about 0.2
  // seconds more to hide.
  EXPECT_TRUE(popup->exitButton->isTouchEnabled());
  play(0.3);
  EXPECT_EQ(quitPanel(popup), nullptr);
  EXPECT_TRUE(popup->rootNode->isVisible());
  EXPECT_EQ(store().getInt("life", -1), 3);

  // Opening the panel a second time shows that going back left no old panel or disabled button
  // behind.
  tap(popup->exitButton);
  ASSERT_NE(quitPanel(popup), nullptr) << "the exit opens the panel again";
  EXPECT_FALSE(popup->rootNode->isVisible());
}

// A quit tapped while the panel hides after its back button (0.21 s) finds both panel buttons off: the level
// stays, with its streak and life; also once the streak warning has played.
TEST_F(SettingsPopup, AQuitTappedWhileThePanelHidesKeepsTheStreakAndTheLife) {
  struct Case {
    int streak;
    bool warned;  // the warning played before the back button
  };
  // The second case is the sharper one: after the warning has played, one more tap on the quit
  // button would end the level and clear the streak.
  for (const Case& c : {Case{0, false}, Case{2, true}}) {
    SCOPED_TRACE(c.streak);
    store().setInt("life", 3);
    store().setInt("liansheng_level", c.streak);
    store().setInt("liansheng_now_level", c.streak);
    SetLayer* popup = openOn(Where::Level);
    ASSERT_NE(popup, nullptr);
    tap(popup->exitButton);
    // Fetched before the panel starts to hide, so that both buttons can be tapped and checked
    // during the animation.
    auto* quit = dynamic_cast<engine::ui::Widget*>(quitPart(popup, "Button_2"));
    auto* back = dynamic_cast<engine::ui::Widget*>(quitPart(popup, "Button_1"));
    ASSERT_NE(quit, nullptr);
    ASSERT_NE(back, nullptr);
    play(0.5);
    if (c.warned) {
      tap(quit);
      play(0.6);
      ASSERT_TRUE(quit->isTouchEnabled());
    }

    engine::Scene* level = director().getRunningScene();
    tap(back);
    EXPECT_FALSE(quit->isTouchEnabled());
    EXPECT_FALSE(back->isTouchEnabled());
    // About half of the 0.21 seconds: late enough for the hiding to be under way and early enough
    // for the panel to exist still, which the next line makes sure of.
    play(0.1);
    ASSERT_NE(quitPanel(popup), nullptr) << "still hiding";
    tap(quit);
    EXPECT_EQ(store().getInt("life", -1), 3);
    EXPECT_EQ(store().getInt("liansheng_level", -1), c.streak);
    EXPECT_EQ(store().getInt("liansheng_now_level", -1), c.streak);
    EXPECT_EQ(level->getChildByName("jump_scene"), nullptr) << "no curtain";
    play(0.3);
    EXPECT_EQ(quitPanel(popup), nullptr);
    EXPECT_TRUE(popup->rootNode->isVisible());
    EXPECT_TRUE(popup->exitButton->isTouchEnabled());
    // As long as the wait in which a real quit brings up the map, so a quit that had been started
    // unnoticed would show up by now.
    play(1.2);
    EXPECT_EQ(runningLayer(), "GameScene");
    EXPECT_EQ(store().getInt("life", -1), 3);
  }
}

// The map's and the title's back keys remove the popup at once: no closing range, so no interstitial and no
// hidden banner (the map's key shows the settings banner again, as it does for every settings popup it closes);
// removed while its closing holds rewarding, it gives the flag back.
TEST_F(SettingsPopup, ABackKeyRemovesThePopupAtOnceAndLeavesRewardingClear) {
  SetLayer* popup = openOn(Where::Map);
  ASSERT_NE(popup, nullptr);
  // The key goes through the dispatcher and no time is played before the check, so the popup has
  // to be gone when the dispatch returns.
  director().eventDispatcher().dispatchBackKey();
  EXPECT_EQ(LevelScene::myLevelScene->getChildByTag(PopupTag::kSettings), nullptr);
  play(1.0);
  EXPECT_NE(LevelScene::myLevelScene, nullptr) << "the map stays";
  // Searched for the two unwanted calls instead of compared with an empty text, because the map
  // may show its banner again here.
  const std::string mapCalls = testjvm::takeCalls();
  EXPECT_EQ(mapCalls.find("hideBanner"), std::string::npos) << mapCalls;
  EXPECT_EQ(mapCalls.find("showInters"), std::string::npos) << mapCalls;
  EXPECT_FALSE(LevelScene::rewarding);

  popup = openOn(Where::Title);
  ASSERT_NE(popup, nullptr);
  // Starts the closing first, so the back key arrives while the popup's animation still holds
  // rewarding. If the removal did not release the flag, later taps on close buttons would be
  // ignored.
  tap(button(popup, "Button_5"));
  ASSERT_TRUE(LevelScene::rewarding);
  // Drops the banner call of the closing that has just begun, so the check further down can expect
  // no calls at all.
  testjvm::takeCalls();
  director().eventDispatcher().dispatchBackKey();
  EXPECT_EQ(StartScene::mystartScene->getChildByTag(PopupTag::kSettings), nullptr);
  // One frame is enough for the flag to be given back; the second played after it covers the time
  // in which the closing would have ended with its interstitial.
  play(kFrame);
  EXPECT_FALSE(LevelScene::rewarding);
  play(1.0);
  EXPECT_EQ(testjvm::takeCalls(), "") << "the closing never ends: no interstitial";
  // The back key was used up by the popup and did not also count as a wish to leave the title.
  EXPECT_FALSE(StartScene::mystartScene->exitAdShown);
}

// A layout that cannot be read (here: one in the save folder, searched first, that is not JSON) makes no popup, and
// a quit panel that cannot be read leaves the settings as they were.
TEST_F(SettingsPopup, ALayoutThatCannotBeReadMakesNoPopupOrNoQuitPanel) {
  std::filesystem::create_directories(save.path() + "csb");
  // The stream is a temporary, so it is closed and the text written by the end of the statement,
  // before any layout is read.
  const auto spoil = [this](const char* file) { std::ofstream(save.path() + file) << "not a layout"; };
  testsupport::LogCapture log;
  // The quit layout is spoiled alone at first, since the settings popup must still open in order
  // to reach the panel. The settings layout follows in the second half.
  spoil("csb/quit_layer.csb");
  SetLayer* popup = openOn(Where::Level);
  ASSERT_NE(popup, nullptr);
  tap(popup->exitButton);
  EXPECT_EQ(quitPanel(popup), nullptr);
  EXPECT_TRUE(popup->rootNode->isVisible());
  // The exit stays usable and the settings visible; otherwise a failed panel would leave the
  // player with a hidden popup and no way on.
  EXPECT_TRUE(popup->exitButton->isTouchEnabled());
  EXPECT_TRUE(log.has("no quit panel"));

  spoil("csb/set_layer.csb");
  // Uses show and calls the opener directly, because openOn would report the missing popup as a
  // failure.
  engine::Node* map = show(Where::Map);
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(metapopups::openSettings(map));
  EXPECT_EQ(map->getChildByTag(PopupTag::kSettings), nullptr);
}

TEST_F(SettingsPopup, ALayoutWithoutItsPanelMakesNoPopup) {
  engine::Node* map = show(Where::Map);
  ASSERT_NE(map, nullptr);
  // Unlike a spoiled file, this layout can be read and merely lacks one node, so the refusal has
  // to come from the check for the panel.
  ASSERT_TRUE(popuptest::copyLayoutWithout(save.path(), "csb/set_layer.csb", "shezhijiem_1"));
  testsupport::LogCapture log;
  testjvm::takeCalls();
  EXPECT_FALSE(metapopups::openSettings(map));
  EXPECT_EQ(map->getChildByTag(PopupTag::kSettings), nullptr);
  EXPECT_TRUE(log.has("has no \"shezhijiem_1\""));
  EXPECT_TRUE(log.has("the settings cannot be opened"));
  // The banner may be asked for only once the popup exists, as no popup would be there to hide it
  // again.
  EXPECT_EQ(testjvm::takeCalls().find("showBanner"), std::string::npos) << "no banner for a popup not made";
  // Holds because SetUp cleared the record; the opener must not note a popup that it failed to
  // make.
  EXPECT_NE(levelpopups::lastOpened(), "settings");
}

// The other tests call the opener themselves; here the tap on the level's own button has to reach
// it and attach the popup to the controller with the same order of 500.
TEST_F(SettingsPopup, ThePauseButtonOpensItOnTheLevelController) {
  engine::Node* controller = show(Where::Level);
  auto* kernel = dynamic_cast<GameKernel*>(controller);
  ASSERT_NE(kernel, nullptr);
  tap(kernel->getChildByName("pauseButton"));
  auto* popup = dynamic_cast<SetLayer*>(kernel->getChildByTag(PopupTag::kSettings));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getLocalZOrder(), 500);
}

}  // namespace
