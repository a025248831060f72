// The map's buttons on real map scenes built from a prepared store, with real touches on the virtual clock: the
// gates and the column moves, the one-time glows, the task button's states (with a goal from the reward table,
// a stored index out of range and missing nodes), the prize wheel's clock, the event icon and its tickets, the
// VIP toast and what each button opens.
#include <gtest/gtest.h>

#include <string>

#include "MapWorld.h"
#include "app/GlobalSchedule.h"
#include "app/SDKUtil.h"
#include "app/TimeRecorder.h"
#include "board/DebugBoard.h"
#include "engine/armature.h"
#include "engine/label.h"
#include "engine/particle.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"
#include "scenes/PopupTags.h"

namespace {

// Prepares stored values and static state, builds a LevelScene from them, then reads its nodes or
// taps them and looks at what changed. The order matters: level, dates, tickets and play seconds
// are read while the map is set up, so they are written before mapAt or openMap. Some openers only
// leave a record, read through levelpopups::wanted(); others put their popup on the map, where it
// is found by tag. The store and the statics outlive a single map, so table rows write again the
// values they depend on.
class MapButtons : public MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    // The full task button carries an animated chest, which needs its armature data loaded before
    // a map is built.
    board::registerLevelAnimations();
    // The play-time counter as the app runs it, but held still: the tests set its seconds.
    GlobalSchedule::start(1, 1e6f);
    // The daily reward is taken today, so that it does not open by itself while a test taps.
    TimeRecorder::recordCurrentDate("Daily_Reward_Last_Date");
    // The record of wanted popups is not part of the fixture. One left by an earlier test would
    // fail the tests that expect an empty string.
    levelpopups::forget();
  }

  // Needs the schedule started in SetUp. Call it before building a map to choose the wheel's first
  // state, or afterwards to let the running clock find the new value at its next update. The
  // assertion leaves only this helper, so the calling test goes on after a failure.
  static void setPlaySeconds(int seconds) {
    ASSERT_NE(GlobalSchedule::m_pSchedule, nullptr);
    GlobalSchedule::m_pSchedule->playTimes = seconds;
  }

  // The level goes into the store first because the map decides which buttons to show during its
  // set-up. The result can be null, which the tests check before using it.
  static LevelScene* mapAt(int level) {
    store().setInt("maxlevel", level);
    return openMap();
  }

  // A node that was never built counts as hidden, so a gate may either leave a button out or make
  // it invisible. Only the node's own flag is read, not its parent's.
  static bool shown(const LevelScene* map, const char* name) {
    const engine::Node* node = map->getChildByName(name);
    return node != nullptr && node->isVisible();
  }

  static std::string labelText(const engine::Node* parent, const char* name) {
    const auto* label = parent != nullptr ? parent->getChildByName<engine::Label>(name) : nullptr;
    return label != nullptr ? label->getString() : "<none>";
  }
};

// One step of the column is 1.2 x 120 = 144, so place 0 lies at 1220 - 144 = 1076 and place 2 at
// 788. With both offers bought the daily button moves up from 788 to 932 and the streak button
// from 644 to 788.
TEST_F(MapButtons, EachButtonShowsFromItsLevelAndTheLeftColumnClosesUp) {
  // The column's places under the lives bar (1280 - 60): 1.2 button heights (120) apart.
  const float places[] = {1076, 932, 788, 644};
  struct Case {
    int level;
    bool superOffer, easterOffer;
    bool offer, daily, streak, task, spin, event;
    // Indexes into places. They are checked for hidden buttons too: at level 5 both buttons are
    // expected at 932 though neither shows.
    int dailyPlace, streakPlace;
  };
  const Case cases[] = {
      {5, false, false, false, false, false, false, false, false, 1, 1},
      {9, false, false, false, true, false, true, false, false, 1, 2},
      {10, false, false, true, true, false, true, false, false, 2, 3},
      {13, false, false, true, true, false, true, true, false, 2, 3},
      {34, false, false, true, true, false, true, true, true, 2, 3},
      {35, false, false, true, true, true, true, true, true, 2, 3},
      {35, true, true, false, true, true, true, true, true, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.superOffer << c.easterOffer);
    // Both flags are written for each row, false included, or a purchase from an earlier row would
    // stay in the store.
    store().setBool("super_offer", c.superOffer);
    store().setBool("easter_offer", c.easterOffer);
    LevelScene* map = mapAt(c.level);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(shown(map, "vipButton"));
    EXPECT_TRUE(shown(map, "settings"));
    EXPECT_EQ(shown(map, "super_btn"), c.offer);
    EXPECT_EQ(shown(map, "dailyButton"), c.daily);
    EXPECT_EQ(shown(map, "streakButton"), c.streak);
    EXPECT_EQ(shown(map, "task_btn"), c.task);
    EXPECT_EQ(shown(map, "spinBtn"), c.spin);
    EXPECT_EQ(shown(map, "jiannianhua"), c.event);
    EXPECT_FLOAT_EQ(map->vipButton->getPositionY(), places[0]);
    EXPECT_FLOAT_EQ(map->dailyButton->getPositionY(), places[c.dailyPlace]);
    EXPECT_FLOAT_EQ(map->streakButton->getPositionY(), places[c.streakPlace]);
    // The offer button loses its stars when hidden.
    bool stars = false;
    // The stars are recognised by their type, so other children of the button do not count.
    for (const engine::Node* child : map->offerButton->getChildren()) {
      stars = stars || dynamic_cast<const engine::ParticleSystem*>(child) != nullptr;
    }
    EXPECT_EQ(stars, c.offer);
    // The right column hangs under the coin bar, the wheel under the task button when it shows.
    EXPECT_FLOAT_EQ(map->taskButton->getPositionX(), 720);
    EXPECT_FLOAT_EQ(map->taskButton->getPositionY(), 1220 - 1.2f * 110);
    // The task button lies at 1220 - 132 = 1088. With it showing, the wheel hangs 144 lower at
    // 944; without it, the wheel takes 1088 itself.
    EXPECT_FLOAT_EQ(map->spinButton->getPositionY(),
                    c.task ? map->taskButton->getPositionY() - 1.2f * 120 : 1220 - 1.2f * 110);
  }
  EXPECT_FALSE(LevelScene::gameLose);
}

// A glow is spent by the first map that shows its button: set-up adds the glow child and writes
// false under its key, and the next map finds that and adds none.
TEST_F(MapButtons, TheDailyAndWheelGlowOnceAndTheOfferShowsWhatIsLeftToBuy) {
  store().setBool("super_offer", true);
  LevelScene* map = mapAt(20);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->offerButton->normalPicture(), "super/special_btn.png");
  EXPECT_NE(map->dailyButton->getChildByName("first-show-daily"), nullptr);
  EXPECT_NE(map->spinButton->getChildByName("first-show-spin"), nullptr);
  // The default passed is true, so reading false proves that the map wrote the key.
  EXPECT_FALSE(store().getBool("first-show-daily", true));
  EXPECT_FALSE(store().getBool("first-show-spin", true));
  map = openMap();
  EXPECT_EQ(map->dailyButton->getChildByName("first-show-daily"), nullptr);
  EXPECT_EQ(map->spinButton->getChildByName("first-show-spin"), nullptr);

  // Below their levels the keys stay for later.
  store().setBool("first-show-daily", true);
  store().setBool("first-show-spin", true);
  // At level 6 neither button shows yet. Spending the key here would mean the player never sees
  // the glow.
  mapAt(6);
  EXPECT_TRUE(store().getBool("first-show-daily", true));
  EXPECT_TRUE(store().getBool("first-show-spin", true));
}

// The button either shows a progress bar or the full look with chest and particles. When units
// were just gained it starts from the progress before them, even if the goal is already reached.
TEST_F(MapButtons, TheTaskButtonShowsTheProgressOrTheFullLook) {
  struct Case {
    const char* what;
    int level, stored;
    int progress;  // stored under the shown task
    int gained;    // LevelScene::cur_task_num
    bool visible, full;
    // The label shows progress minus gained: 30 - 12 = 18 of 30, a bar of 60 percent. With 45
    // gained the label goes down to -15 while the bar stops at 0.
    const char* label;
    float percent;
  };
  // Goals of the sample table: task 2 30, task 3 40, task 8 120.
  const Case cases[] = {
      {"level 5", 5, 3, 10, 0, false, false, "<none>", 0},
      {"in progress", 20, 3, 10, 0, true, false, "10/40", 25},
      {"index 0 reads 1", 20, 0, 5, 0, true, false, "5/20", 25},
      {"reached", 20, 2, 30, 0, true, true, "30/30", 100},
      {"index 9", 20, 9, 0, 0, true, true, "120/120", 100},
      {"index 10", 20, 10, 0, 0, false, false, "<none>", 0},
      {"just completed", 20, 2, 30, 12, true, false, "18/30", 60},
      {"gained beyond the goal", 20, 2, 30, 45, true, false, "-15/30", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store().setInt("task_target_index", c.stored);
    // The same correction the map makes for these rows: 9 shows task 8 and 0 shows task 1. The
    // progress has to be stored under the shown task's key to be found. Index 10 needs none, as
    // its row ends at the hidden button.
    const int task = c.stored == 9 ? 8 : (c.stored < 1 ? 1 : c.stored);
    store().setInt("task_" + std::to_string(task) + "_target", c.progress);
    // No row has a progress of -1, so this value still being there after set-up means the map did
    // not write the key.
    store().setInt("old_task_" + std::to_string(task) + "_target", -1);
    // Static and read during set-up, so it must be set before the map is built.
    LevelScene::cur_task_num = c.gained;
    LevelScene* map = mapAt(c.level);
    ASSERT_NE(map, nullptr);
    engine::ui::Button* button = map->taskButton;
    EXPECT_EQ(button->isVisible(), c.visible);
    EXPECT_EQ(labelText(button, "m_task_jindu_btn"), c.label);
    // A hidden button may lack the bar and its label, which the checks below use without a null
    // test.
    if (!c.visible) continue;
    EXPECT_EQ(map->taskIndex, task);
    EXPECT_EQ(button->normalPicture(), c.full ? "level/keyikaixiangzi.png" : "level/bunengkaixiangzi.png");
    // Chest and particles exist only in the full look, whereas the bar's nodes stay in place and
    // are merely made invisible.
    EXPECT_EQ(button->getChildByName("level_xiangzi") != nullptr, c.full);
    EXPECT_EQ(button->getChildByName("task_lizi") != nullptr, c.full);
    EXPECT_EQ(button->getChildByName("sp_lodingbar")->isVisible(), !c.full);
    EXPECT_EQ(button->getChildByName("sp_yuansu")->isVisible(), !c.full);
    EXPECT_FLOAT_EQ(button->getChildByName<engine::ui::LoadingBar>("sp_lodingbar")->getPercent(), c.percent);
    // Neither full nor freshly gained. The glow shows in the other two states: the row with 12
    // gained is not full yet but already glows.
    const bool inProgress = !c.full && c.gained == 0;
    EXPECT_EQ(button->getChildByName("task_guang")->isVisible(), !inProgress);
    // Only the progress shown in progress is remembered as shown.
    EXPECT_EQ(store().getInt("old_task_" + std::to_string(task) + "_target", 0), inProgress ? c.progress : -1);
  }
  // The last row leaves 45 here, and the next test's map would start with that gain.
  LevelScene::cur_task_num = 0;
}

// The full look has to cope with each part it uses being absent: the chest's armature data, the
// bar's nodes and finally the button itself.
TEST_F(MapButtons, TheFullLookLeavesOutWhatIsMissing) {
  engine::ArmatureDataManager::instance().removeArmatureData("candykaibaoxiang");
  store().setInt("task_target_index", 9);
  LevelScene* map = mapAt(20);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->taskButton->normalPicture(), "level/keyikaixiangzi.png");
  EXPECT_EQ(map->taskButton->getChildByName("level_xiangzi"), nullptr);
  EXPECT_NE(map->taskButton->getChildByName("task_lizi"), nullptr);

  // The bar's nodes gone (as the reward animation may leave them): the look still turns full.
  store().setInt("task_target_index", 3);
  map = openMap();
  for (const char* name : {"sp_jindutiao", "sp_lodingbar", "m_task_jindu_btn", "sp_yuansu"}) {
    map->taskButton->removeChildByName(name);
  }
  // Called directly, because index 3 without enough progress does not give the full look at
  // set-up.
  map->taskFullLook();
  EXPECT_EQ(map->taskButton->normalPicture(), "level/keyikaixiangzi.png");
  // Only the map's pointer is cleared; the call must return without using it. Playing a second
  // more lets the map's running updates meet the null pointer as well.
  map->taskButton = nullptr;
  map->taskFullLook();
  play(1);
}

// Readiness is settled at set-up from the date of the last spin and the play seconds. If the wheel
// is not ready, a scheduled update keeps the clock going until it is, then stops itself.
TEST_F(MapButtons, TheWheelClockRunsDownToTheReadyBadge) {
  struct Case {
    const char* what;
    bool spunToday;
    int play;
    bool ready;
    const char* clock;
  };
  const Case cases[] = {
      {"a new day", false, 2999, true, ""},
      {"same day, 2999 s", true, 2999, false, "00:01"},
      {"same day, 10 s", true, 10, false, "49:50"},
      {"same day, 3000 s", true, 3000, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.spunToday) {
      TimeRecorder::recordCurrentDate("Spin_Reward_Last_Date");
    } else {
      // Dates are stored as day numbers, so one less than today is yesterday.
      store().setInt("Spin_Reward_Last_Date", TimeRecorder::today() - 1);
    }
    setPlaySeconds(c.play);
    LevelScene* map = mapAt(13);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->spinReady, c.ready);
    EXPECT_EQ(map->spinButton->getChildByName("spin_tishi")->isVisible(), c.ready);
    EXPECT_EQ(map->spinTimeLabel->getParent()->isVisible(), !c.ready);
    // The update runs only while there is time left to count.
    EXPECT_EQ(map->isScheduled("updataSpinTime"), !c.ready);
    if (!c.ready) {
      // 3000 - 10 leaves 2990 seconds, shown as "49:50".
      EXPECT_EQ(map->spinTimeLabel->getString(), c.clock);
    }
    if (!c.spunToday) {  // a new day starts the counter again
      // Both the live counter, which stood at 2999, and its stored copy go back to 0. The default
      // of -1 shows that the copy was really written.
      EXPECT_EQ(GlobalSchedule::getPlayTimes(), 0);
      EXPECT_EQ(store().getInt("Spin_Times", -1), 0);
    }
  }

  // One second later the clock has run out.
  TimeRecorder::recordCurrentDate("Spin_Reward_Last_Date");
  // The counter does not move by itself here, so it is set by hand between two stretches of play.
  // The first ends at 0.5 s, before the one-second update; the second passes 1 s, and that update
  // finds 3000 and switches to the badge.
  setPlaySeconds(2999);
  LevelScene* map = mapAt(13);
  play(0.5);
  EXPECT_EQ(map->spinTimeLabel->getString(), "00:01");
  setPlaySeconds(3000);
  play(0.6);
  EXPECT_TRUE(map->spinReady);
  EXPECT_EQ(map->spinTimeLabel->getString(), "");
  EXPECT_FALSE(map->spinTimeLabel->getParent()->isVisible());
  EXPECT_TRUE(map->spinButton->getChildByName("spin_tishi")->isVisible());
  EXPECT_FALSE(map->isScheduled("updataSpinTime"));
}

// Set-up refills the tickets on a new day, but only from level 46: at level 30 with yesterday's
// date the count stays 0, at 46 it becomes 3.
TEST_F(MapButtons, TheEventIconShowsItsTicketsOfTheDay) {
  struct Case {
    const char* what;
    int level;
    bool sameDay;
    int stored;  // "carnival-ticket"
    bool built, visible;
    const char* normal;
    const char* tickets;  // the ticket picture, "" for none
    // The picture is limited to 0 to 3 but the stored number is not corrected: 9 stays 9 and -2
    // stays -2.
    int after;            // "carnival-ticket" after the set-up
  };
  const Case cases[] = {
      {"level 21", 21, true, 2, false, false, "", "", 2},
      {"locked", 30, false, 0, true, true, "jiannianhua/icon2.png", "", 0},
      {"none left today", 46, true, 0, true, false, "jiannianhua/icon1.png", "jiannianhua/tickets0.png", 0},
      {"a new day refills", 46, false, 0, true, true, "jiannianhua/icon1.png", "jiannianhua/tickets3.png", 3},
      {"two left", 60, true, 2, true, true, "jiannianhua/icon1.png", "jiannianhua/tickets2.png", 2},
      {"too many stored", 60, true, 9, true, true, "jiannianhua/icon1.png", "jiannianhua/tickets3.png", 9},
      {"fewer than none", 60, true, -2, true, false, "jiannianhua/icon1.png", "jiannianhua/tickets0.png", -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.sameDay) {
      TimeRecorder::recordCurrentDate("JiaNianHua_Last_Date");
    } else {
      store().setInt("JiaNianHua_Last_Date", TimeRecorder::today() - 1);
    }
    store().setInt("carnival-ticket", c.stored);
    LevelScene* map = mapAt(c.level);
    ASSERT_NE(map, nullptr);
    auto* icon = map->getChildByName<engine::ui::Button>("jiannianhua");
    EXPECT_EQ(icon != nullptr, c.built);
    EXPECT_EQ(store().getInt("carnival-ticket", 0), c.after);
    // Below the first level there is no icon to look at, and the stored tickets have been checked
    // already.
    if (icon == nullptr) continue;
    EXPECT_EQ(icon->isVisible(), c.visible);
    EXPECT_EQ(icon->normalPicture(), c.normal);
    const auto* tickets = icon->getChildByName<engine::Sprite>("tickets");
    // The locked icon has no ticket child at all, which counts as an empty picture name.
    EXPECT_EQ(tickets != nullptr ? tickets->pictureName() : "", c.tickets);
    // From level 46 set-up also stamps today's date, so a second visit on the same day does not
    // refill again.
    EXPECT_TRUE(TimeRecorder::isSameDate("JiaNianHua_Last_Date") || c.level < 46);
  }
}

// A network date of 0 counts as none: the tap then shows a toast instead of the reward, yet still
// sets propshow.
TEST_F(MapButtons, TheVipButtonWithoutANetworkDateShowsTheToastFor1Point9Seconds) {
  SDKUtil::getInstance()->networkDate = 0;
  LevelScene* map = mapAt(20);
  ASSERT_NE(map, nullptr);
  tap(map->vipButton);
  EXPECT_TRUE(LevelScene::propshow);
  EXPECT_EQ(levelpopups::wanted(), "");
  // The reference keeps the first toast alive after the map drops it. Its parent can then still be
  // read, and the second toast cannot get the same address, which the comparison below relies on.
  engine::RefPtr<engine::Sprite> first(map->tipSprite);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getParent(), map);
  EXPECT_EQ(first->getLocalZOrder(), 10);
  ASSERT_EQ(first->getChildren().size(), 1u);

  // A second tap replaces it; the new one lasts its own 1.9 s.
  play(1.0);
  tap(map->vipButton);
  engine::Sprite* second = map->tipSprite;
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first.get());
  EXPECT_EQ(first->getParent(), nullptr);
  // Counted by hand, since a lookup by name would not reveal a second toast.
  int toasts = 0;
  for (const engine::Node* child : map->getChildren()) toasts += child->getName() == "tipSprite" ? 1 : 0;
  EXPECT_EQ(toasts, 1);
  // About 2.8 s after the first tap, past the 1.9 s of the first toast: its end must not take the
  // second one away. The next 0.15 s bring the second to 1.95 s, past its own end.
  play(1.8);
  EXPECT_EQ(map->tipSprite, second);
  EXPECT_EQ(second->getParent(), map);
  play(0.15);
  EXPECT_EQ(map->tipSprite, nullptr);
  EXPECT_EQ(map->getChildByName("tipSprite"), nullptr);

  // With the date the VIP reward would open.
  SDKUtil::getInstance()->networkDate = TimeRecorder::today();
  tap(map->vipButton);
  EXPECT_EQ(levelpopups::wanted(), "vip:10005");
  EXPECT_EQ(map->tipSprite, nullptr);
}

// Each row builds a fresh map and taps one button. The super_btn rows differ only in the stored
// purchase, which decides between the two sales.
TEST_F(MapButtons, EachButtonOpensItsPopupOnTheMap) {
  struct Case {
    const char* button;
    int level;
    bool superOffer;
    const char* wanted;  // what its opener records with the tag, "" for an opener that records none
    int tag;             // the tag looked for on the map when nothing is recorded
  };
  // clang-format off
  const Case cases[] = {
      {"super_btn", 20, false, "super_sale:10005", 0},
      {"super_btn", 20, true, "special_sale:10005", 0},
      {"dailyButton", 20, false, "daily:10003", 0},
      {"spinBtn", 20, false, "wheel:10004", 0},
      {"video_free", 16, false, "video_coins:10011", 0},
      {"streakButton", 40, false, "", PopupTag::kDailyReward},
      {"task_btn", 20, false, "", PopupTag::kTasks},
      {"settings", 5, false, "", PopupTag::kSettings},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    store().setBool("super_offer", c.superOffer);
    // Clears the previous row's record, as the rows that expect "" would otherwise read it.
    levelpopups::forget();
    LevelScene* map = mapAt(c.level);
    ASSERT_NE(map, nullptr);
    // The flag is static and the previous row's tap set it. It must be false on the new map for
    // the check after the tap to mean anything.
    ASSERT_FALSE(LevelScene::propshow);
    engine::Node* button = map->getChildByName(c.button);
    ASSERT_NE(button, nullptr);
    tap(button);
    EXPECT_TRUE(LevelScene::propshow);
    EXPECT_EQ(levelpopups::wanted(), c.wanted);
    // A tag of 0 marks the openers that only leave a record; there is no popup on the map to find
    // for them.
    if (c.tag != 0) {
      const engine::Node* popup = map->getChildByTag(c.tag);
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(popup->getLocalZOrder(), 500);
    }
  }
}

// While the tutorial runs the button is lifted to 501, one above the 500 at which popups lie. The
// tap has to put it back to 2 and remove the tutorial's nodes, or the button would cover the task
// popup.
TEST_F(MapButtons, TheTaskButtonEndsItsTutorialBeforeTheTaskPopupOpens) {
  store().setBool("task_frist_tip", false);
  LevelScene* map = mapAt(8);
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->getChildByName("grade_hand"), nullptr);
  EXPECT_EQ(map->taskButton->getLocalZOrder(), 501);
  tap(map->taskButton);
  EXPECT_EQ(map->getChildByName("grade_hand"), nullptr);
  EXPECT_EQ(map->getChildByName("task_layout"), nullptr);
  EXPECT_EQ(map->getChildByName("sp_gradeBg"), nullptr);
  EXPECT_EQ(map->taskButton->getLocalZOrder(), 2);
  EXPECT_NE(map->getChildByTag(PopupTag::kTasks), nullptr);
}

// The same icon does two things: at level 30 it is locked and asks for the unlock popup, at 50 it
// leads to the event map. The "-" in the record stands where other openers have a tag.
TEST_F(MapButtons, TheEventIconOpensTheUnlockPopupOrLeavesForTheEventMap) {
  struct Case {
    int level;
    const char* wanted;
    bool usable;  // the icon takes touches again
  };
  for (const Case& c : {Case{30, "event_unlock:-", true}, Case{50, "carnival:-", false}}) {
    SCOPED_TRACE(c.level);
    store().setInt("carnival-ticket", 3);
    TimeRecorder::recordCurrentDate("JiaNianHua_Last_Date");
    // An odd visit with the VIP reward taken today and the event intro seen: nothing opens by itself.
    store().setBool("first-jiannianhua", false);
    store().setInt("Vip_Reward_Last_Date", TimeRecorder::today());
    SDKUtil::getInstance()->networkDate = TimeRecorder::today();
    // Set-up counts the visit, so starting from 0 makes this one odd in each row, as the assertion
    // below confirms.
    LevelScene::managelayer = 0;
    levelpopups::forget();
    LevelScene* map = mapAt(c.level);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(LevelScene::managelayer % 2, 1);
    auto* icon = map->getChildByName<engine::ui::Button>("jiannianhua");
    ASSERT_NE(icon, nullptr);
    // The icon starts small, so tapping or measuring its scale earlier would meet it in the middle
    // of its growth.
    play(1.0);  // the icon has grown in
    ASSERT_FALSE(LevelScene::propshow);
    ASSERT_EQ(levelpopups::wanted(), "");
    tap(icon);
    EXPECT_EQ(levelpopups::wanted(), c.wanted);
    EXPECT_FALSE(LevelScene::propshow) << "the event icon sets no popup of the visit";
    EXPECT_EQ(icon->isTouchEnabled(), c.usable) << "off while the map leaves for the event map";
    EXPECT_FLOAT_EQ(icon->getScale(), 1);  // no press feedback
  }
}

}  // namespace
