// The event's exit confirmation and its notice popup through real taps on the virtual clock: leaving a run (the
// progress back to level 1, the ticket spent, the level map behind the curtain, once however often it is tapped,
// and the next visit back at level 1 for a new ticket), staying (nothing changes and the whole popup goes, so the
// screen beneath takes taps again), the ticket's decoration, a layout without its panel; the locked notice from the
// level map's event icon and the invitation from the lives popup's close button, its claim into the event map and
// the close of either mode.
#include <string>
#include <vector>

#include "CarnivalWorld.h"
#include "LayoutCopy.h"
#include "LogCapture.h"
#include "app/LifeSystem.h"
#include "app/SDKUtil.h"
#include "app/TimeRecorder.h"
#include "carnival/CarnivalExitLayer.h"
#include "carnival/CarnivalUnlock.h"
#include "engine/armature.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/sprite_frames.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"

namespace carnivaltest {
namespace {

// The layout's opening (30 frames at 60 a second) and its hide (0.2 s and its 0.01 s wait), with frames to spare.
constexpr double kOpening = 0.6;
constexpr double kHide = 0.25;

class CarnivalExit : public CarnivalWorld {
 protected:
  void SetUp() override {
    CarnivalWorld::SetUp();
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("plist/life.plist");
    levelpopups::forget();
  }

  // A bare event map in a new running scene (its own initialiser is not run) with a probe button near its bottom
  // left corner, away from any popup's panel, that counts the taps reaching it.
  Carnival* showBareEventMap() {
    engine::Scene* scene = showNewScene();
    auto* layer = new Carnival();
    layer->engine::Layer::init();
    layer->autorelease();
    scene->addChild(layer);
    addProbe(layer);
    return layer;
  }

  void addProbe(engine::Node* parent) {
    probeTaps = 0;
    probe = engine::ui::Button::create("jiannianhua/shouye/close.png");
    probe->setPosition(engine::Vec2(60, 60));
    probe->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
      if (type == engine::ui::TouchEventType::Ended) ++probeTaps;
    });
    parent->addChild(probe, 1);
  }

  // The event's run as it stands during play: level `progress` next, `tickets` left, the statics of a run.
  static void inRun(int progress, int tickets) {
    store().setInt("carnival-level", progress);
    store().setInt("carnival-ticket", tickets);
    Carnival::g_curLevel = progress;
    Carnival::m_isPlay = true;
    Carnival::m_playNext = false;
    Carnival::m_isfree = true;
  }

  // The exit popup as the event map's close button adds it (z 100, no tag), its opening played.
  static CarnivalExitLayer* openExit(Carnival* onMap) {
    CarnivalExitLayer* popup = CarnivalExitLayer::create();
    if (popup == nullptr) return nullptr;
    onMap->addChild(popup, 100);
    play(kOpening);
    return popup;
  }

  static engine::ui::Widget* exitButton(const CarnivalExitLayer* popup, const char* name) {
    return popup->board != nullptr ? popup->board->getChildByName<engine::ui::Widget>(name) : nullptr;
  }

  template <typename T>
  static std::vector<T*> childrenOf(const engine::Node* parent) {
    std::vector<T*> found;
    if (parent == nullptr) return found;
    for (engine::Node* child : parent->getChildren()) {
      if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
  }

  template <typename T>
  static T* onlyChild(const engine::Node* parent) {
    const std::vector<T*> found = childrenOf<T>(parent);
    EXPECT_LE(found.size(), 1u);
    return found.empty() ? nullptr : found.front();
  }

  // The transition curtains standing on the running scene.
  static int curtains() {
    int count = 0;
    for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren()) {
      count += child->getLocalZOrder() == PopupZ::kCurtain ? 1 : 0;
    }
    return count;
  }

  static bool runningSceneHolds(const engine::Node* layer) {
    return layer != nullptr && layer->getParent() == engine::Director::instance().getRunningScene();
  }

  // What the notice's panel holds: its buttons' and pictures' names with their places, in child order.
  static std::string panelContents(const CarnivalUnlock* notice) {
    std::string all;
    if (notice == nullptr || notice->panel == nullptr) return "<none>";
    for (engine::Node* child : notice->panel->getChildren()) {
      std::string item;
      if (auto* button = dynamic_cast<engine::ui::Button*>(child)) item = "button " + button->normalPicture();
      if (auto* picture = dynamic_cast<engine::Sprite*>(child)) item = "picture " + picture->pictureName();
      item += " @" + std::to_string(static_cast<int>(child->getPositionX())) + "," +
              std::to_string(static_cast<int>(child->getPositionY()));
      all += (all.empty() ? "" : " | ") + item;
    }
    return all;
  }

  engine::ui::Button* probe = nullptr;
  int probeTaps = 0;
};

TEST_F(CarnivalExit, LeavingResetsTheProgressKeepsTheTicketSpentAndEndsOnTheLevelMapOnce) {
  store().setInt("maxlevel", 50);
  TimeRecorder::recordCurrentDate("JiaNianHua_Last_Date");
  inRun(5, 2);
  Carnival* carnival = showBareEventMap();
  CarnivalExitLayer* popup = openExit(carnival);
  ASSERT_NE(popup, nullptr);
  engine::RefPtr<engine::ui::Widget> leave(exitButton(popup, "Button_2"));
  ASSERT_NE(leave, nullptr);

  ASSERT_TRUE(tap(leave.get()));
  EXPECT_EQ(store().getInt("carnival-level", 0), 1);
  EXPECT_EQ(store().getInt("carnival-ticket", 0), 2) << "the run's ticket is not given back";
  EXPECT_FALSE(leave->isTouchEnabled());
  const engine::ui::Widget* stay = exitButton(popup, "Button_1");
  ASSERT_NE(stay, nullptr);
  EXPECT_FALSE(stay->isTouchEnabled()) << "a stay tapped now changes nothing";
  tap(leave.get());
  EXPECT_EQ(curtains(), 1) << "one leave however often it is tapped";

  play(kCurtain);
  ASSERT_NE(LevelScene::myLevelScene, nullptr);
  EXPECT_TRUE(runningSceneHolds(LevelScene::myLevelScene));
  EXPECT_EQ(eventMap(), nullptr);
  EXPECT_FALSE(Carnival::m_isPlay);
  EXPECT_FALSE(Carnival::m_playNext);
  EXPECT_EQ(store().getInt("carnival-level", 0), 1);
  EXPECT_EQ(store().getInt("carnival-ticket", 0), 2);
  play(kCurtain);
  EXPECT_TRUE(runningSceneHolds(LevelScene::myLevelScene)) << "no second scene change";
}

// Leaving ends the run for good: the level map clears it, so the next visit to the event map starts at level 1 and
// its Play asks a new ticket, as at the start of a day.
TEST_F(CarnivalExit, AfterLeavingAtFiveTheNextVisitStartsAtLevelOneAndPlayTakesANewTicket) {
  store().setInt("maxlevel", 50);
  TimeRecorder::recordCurrentDate("JiaNianHua_Last_Date");
  inRun(5, 2);
  Carnival* event = showEventMap();
  ASSERT_NE(event, nullptr);
  play(1.0);  // the curtain has opened
  ASSERT_EQ(event->progress.count, 5);
  ASSERT_TRUE(tap(event->ui.close));
  CarnivalExitLayer* popup = onlyChild<CarnivalExitLayer>(event);
  ASSERT_NE(popup, nullptr);
  play(kOpening);
  ASSERT_TRUE(tap(exitButton(popup, "Button_2")));
  play(kCurtain);
  ASSERT_NE(LevelScene::myLevelScene, nullptr);
  ASSERT_FALSE(Carnival::m_isPlay);

  Carnival* next = showEventMap();
  ASSERT_NE(next, nullptr);
  play(1.0);
  EXPECT_EQ(next->progress.count, 1);
  EXPECT_EQ(store().getInt("carnival-level", 0), 1);
  EXPECT_EQ(Carnival::g_curLevel, 1);
  EXPECT_EQ(next->ui.tickets->getString(), "x2") << "the day's tickets, the run's one spent";
  EXPECT_EQ(next->ui.play->normalPicture(), "jiannianhua/shouye/play.png") << "no retry";
  EXPECT_TRUE(next->ui.play->getChildByName("menpiao")->isVisible());
  EXPECT_FALSE(next->ui.free->isVisible());
  ASSERT_TRUE(tap(next->ui.play));
  EXPECT_EQ(store().getInt("carnival-ticket", 0), 1) << "a new run, a new ticket";
  EXPECT_TRUE(Carnival::m_isPlay);
  EXPECT_EQ(Carnival::g_curLevel, 1);
  play(kCurtain);
  EXPECT_NE(GameScene::vorpleScene, nullptr) << "event level 1 starts";
  save.restart();
  EXPECT_EQ(store().getInt("carnival-ticket", 0), 1);
}

TEST_F(CarnivalExit, StayingChangesNothingAndTakesTheWholePopupAwaySoTheMapTakesTapsAgain) {
  inRun(5, 2);
  Carnival* carnival = showBareEventMap();
  CarnivalExitLayer* popup = openExit(carnival);
  ASSERT_NE(popup, nullptr);
  tap(probe);
  EXPECT_EQ(probeTaps, 0) << "the open popup swallows the map's taps";

  engine::RefPtr<engine::ui::Widget> leave(exitButton(popup, "Button_2"));
  ASSERT_TRUE(tap(exitButton(popup, "Button_1")));
  tap(leave.get());  // the leave of the hiding layout leaves nothing
  play(kHide);
  EXPECT_TRUE(childrenOf<CarnivalExitLayer>(carnival).empty());
  EXPECT_TRUE(childrenOf<engine::LayerColor>(carnival).empty()) << "no dim is left behind";
  tap(probe);
  EXPECT_EQ(probeTaps, 1) << "a tap beneath reaches the map's button right after";

  EXPECT_EQ(curtains(), 0);
  EXPECT_TRUE(runningSceneHolds(carnival));
  EXPECT_EQ(store().getInt("carnival-level", 0), 5);
  EXPECT_EQ(store().getInt("carnival-ticket", 0), 2);
  EXPECT_EQ(Carnival::g_curLevel, 5);
  EXPECT_TRUE(Carnival::m_isPlay);
  EXPECT_FALSE(Carnival::m_playNext);
  EXPECT_TRUE(Carnival::m_isfree);
}

TEST_F(CarnivalExit, TheTicketTakesTheHeartsPlaceAndTheGlowTurns) {
  Carnival* carnival = showBareEventMap();
  CarnivalExitLayer* popup = CarnivalExitLayer::create();
  ASSERT_NE(popup, nullptr);
  carnival->addChild(popup, 100);
  ASSERT_NE(popup->rootNode, nullptr);
  EXPECT_EQ(popup->rootNode->getLocalZOrder(), 121);
  ASSERT_NE(popup->board, nullptr);
  const engine::Node* heart = popup->board->getChildByName("ArmatureNode_1");
  ASSERT_NE(heart, nullptr);
  EXPECT_FALSE(heart->isVisible());
  ASSERT_NE(popup->ticket, nullptr);
  EXPECT_EQ(popup->ticket->getParent(), popup->board);
  EXPECT_EQ(popup->ticket->pictureName(), "jiannianhua/tuichu/menpiao.png");
  EXPECT_EQ(popup->ticket->getPosition(), heart->getPosition());
  const auto marks = childrenOf<engine::Sprite>(popup->ticket);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0]->pictureName(), "jiannianhua/tuichu/111.png");
  EXPECT_EQ(marks[0]->getPosition(), engine::Vec2(150, 40));
  EXPECT_FLOAT_EQ(popup->ticket->getScale(), 0.1f);

  play(0.2);
  EXPECT_NEAR(popup->ticket->getScale(), 1.1f, 0.05f);
  play(0.25);
  EXPECT_FLOAT_EQ(popup->ticket->getScale(), 1.0f);
  const engine::Node* glow = popup->board->getChildByName("guang");
  ASSERT_NE(glow, nullptr);
  play(2.0 - 0.45);
  EXPECT_NEAR(glow->getRotation(), 180, 5);
  play(4);
  EXPECT_NEAR(glow->getRotation(), 540, 5) << "it keeps turning";
}

TEST_F(CarnivalExit, ALayoutWithoutItsPanelMakesNoPopup) {
  ASSERT_TRUE(popuptest::copyLayoutWithout(save.path(), "csb/quit_layer.csb", "quitbg"));
  testsupport::LogCapture log;
  EXPECT_EQ(CarnivalExitLayer::create(), nullptr);
  EXPECT_TRUE(log.has("has no \"quitbg\""));
}

TEST_F(CarnivalExit, TheEventIconBelowTheEventShowsTheLockedNoticeWithOnlyItsCloseButton) {
  store().setInt("maxlevel", 45);
  store().setBool("vision-2.9.6", false);
  store().setBool("task_frist_tip", true);
  TimeRecorder::recordCurrentDate("Daily_Reward_Last_Date");
  store().setInt("Vip_Reward_Last_Date", TimeRecorder::today());
  SDKUtil::getInstance()->networkDate = TimeRecorder::today();
  SDKUtil::getInstance()->updateShown = true;  // nothing of its own opens over the map at its set-up
  LevelScene::managelayer = 0;
  engine::Director::instance().replaceScene(LevelScene::createScene());
  play(kFrame);
  LevelScene* levelMap = LevelScene::myLevelScene;
  ASSERT_NE(levelMap, nullptr);
  auto* icon = levelMap->getChildByName<engine::ui::Button>("jiannianhua");
  ASSERT_NE(icon, nullptr);
  play(1.0);  // the icon has grown in

  ASSERT_TRUE(tap(icon));
  CarnivalUnlock* notice = onlyChild<CarnivalUnlock>(levelMap);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->getLocalZOrder(), 500);
  EXPECT_EQ(notice->getTag(), engine::kInvalidTag);
  EXPECT_EQ(levelpopups::wanted(), "event_unlock:-");
  ASSERT_NE(notice->panel, nullptr);
  EXPECT_EQ(notice->panel->pictureName(), "jiannianhua/guanbi.png");
  EXPECT_EQ(notice->panel->getPosition(), engine::Vec2(360, 640 + 50));
  EXPECT_EQ(panelContents(notice), "button play/close.png @620,620 | picture jiannianhua/zi.png @360,-70");

  play(1.0);  // the pop-in
  const auto buttons = childrenOf<engine::ui::Button>(notice->panel);
  ASSERT_EQ(buttons.size(), 1u);
  ASSERT_TRUE(tap(buttons[0]));
  EXPECT_EQ(onlyChild<CarnivalUnlock>(levelMap), nullptr);
  EXPECT_EQ(curtains(), 0);
  EXPECT_TRUE(runningSceneHolds(levelMap));
}

TEST_F(CarnivalExit, TheInvitationAfterTheLivesPopupClaimsTheEventWithTheFreeRetryOfferedAgain) {
  LifeSystem::setLives(0);
  ASSERT_TRUE(LifeSystem::livesCounted());
  store().setInt("maxlevel", 46);
  store().setInt("carnival-ticket", 1);
  TimeRecorder::recordCurrentDate("JiaNianHua_Last_Date");  // the ticket is today's
  Carnival::m_isfree = true;  // the last run used its free retry
  GameScene* level = showLevelScene();
  ASSERT_TRUE(metapopups::openLivesPopup(level, engine::kInvalidTag));
  play(1);
  auto* lives = dynamic_cast<BaseLayer*>(level->getChildren().back());
  ASSERT_NE(lives, nullptr);
  ASSERT_NE(lives->rootNode, nullptr);
  const engine::Node* panel = lives->rootNode->getChildByName("bg");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(tap(panel->getChildByName("Button_3")));
  play(kHide);

  CarnivalUnlock* invitation = onlyChild<CarnivalUnlock>(level);
  ASSERT_NE(invitation, nullptr);
  EXPECT_EQ(invitation->getLocalZOrder(), 5000);
  EXPECT_EQ(invitation->getTag(), engine::kInvalidTag);
  EXPECT_EQ(levelpopups::lastOpened(), "event_invite");
  EXPECT_EQ(panelContents(invitation), "button play/close.png @620,620 | button jiannianhua/claim22.png @360,-70");
  play(1.0);  // the pop-in

  engine::RefPtr<engine::Node> claim(childrenOf<engine::ui::Button>(invitation->panel).back());
  ASSERT_TRUE(tap(claim.get()));
  EXPECT_FALSE(Carnival::m_isfree);
  tap(claim.get());
  EXPECT_EQ(curtains(), 1) << "one claim however often it is tapped";
  play(kCurtain);
  Carnival* eventMapShown = eventMap();
  ASSERT_NE(eventMapShown, nullptr);
  EXPECT_TRUE(runningSceneHolds(eventMapShown));
  EXPECT_FALSE(Carnival::m_isfree);
  EXPECT_EQ(store().getInt("carnival-ticket", 0), 1) << "the claim takes no ticket";
}

TEST_F(CarnivalExit, EitherNoticeClosesWithItsCloseButtonAndLeavesTheScreenBeneathUsable) {
  const struct {
    const char* name;
    bool inLevel;
  } cases[] = {{"locked notice on the map", false}, {"invitation in a level", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Carnival::m_isfree = true;
    engine::Node* scene = c.inLevel ? static_cast<engine::Node*>(showLevelScene()) : showMap();
    addProbe(scene);
    if (c.inLevel) {
      metapopups::openEventInvitation(scene);
    } else {
      metapopups::openEventUnlock(scene);
    }
    CarnivalUnlock* notice = onlyChild<CarnivalUnlock>(scene);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getLocalZOrder(), c.inLevel ? 5000 : 500);
    play(1.0);
    tap(probe);
    EXPECT_EQ(probeTaps, 0) << "the notice swallows the taps beneath";

    ASSERT_TRUE(tap(childrenOf<engine::ui::Button>(notice->panel).front()));
    EXPECT_EQ(onlyChild<CarnivalUnlock>(scene), nullptr);
    tap(probe);
    EXPECT_EQ(probeTaps, 1);
    EXPECT_EQ(curtains(), 0);
    EXPECT_TRUE(Carnival::m_isfree) << "only the claim clears the free retry";
  }
}

TEST_F(CarnivalExit, TheOpenersMakeNothingWithoutAScene) {
  testsupport::LogCapture log;
  metapopups::openEventUnlock(nullptr);
  metapopups::openEventInvitation(nullptr);
  EXPECT_EQ(levelpopups::lastOpened(), "");
  EXPECT_TRUE(log.has("cannot be opened"));
}

}  // namespace
}  // namespace carnivaltest
