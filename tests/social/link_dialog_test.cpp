// The account link dialog on the economy world, opened on a bare title by its opener and answered through the
// social manager, on the virtual clock: the waiting state (the cloud request, the arrow, no way out, every touch
// blocked); the answer (the tick, the close button, the copy applied in one store write); the cloud copy as a table
// of texts merged onto a store and read again after a restart, each twice; a second answer to one dialog; the
// first-link reward paid once ever in one write at the answer, kept by a kill during its celebration, whose dim holds
// the close button until it has gone; hostile copies (the fuzz corpus's refused files) that change no key; events
// the dialog does not act on; the close button and the observer list; the dialog without its skeleton, and none
// without its close button.
#include "EconomyWorld.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "StoreWrites.h"
#include "app/DataManager.h"
#include "app/SpinAnimation.h"
#include "app/StarRules.h"
#include "engine/armature.h"
#include "engine/layout.h"
#include "engine/manifest.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "popups/level/LevelPopups.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/PopupTags.h"
#include "social/FBLoginLink.h"
#include "social/FacebookMgr.h"

namespace economytest {
namespace {

// The keys the merge may set to true, in the order of the unlock table.
const std::vector<std::string> kUnlockKeys = {"out_tool_grade_1", "out_tool_grade_2", "out_tool_grade_3",
                                              "grade_tool_0",     "grade_9",          "grade_tool_1",
                                              "grade_12",         "grade_tool_2",     "grade_34"};
// The counters the merge writes: "maxlevel", the coins, then the six boosters.
const std::vector<std::string> kCounterKeys = {"maxlevel", "coin",       "out_tool_1", "out_tool_2",
                                               "out_tool_3", "tool_0",   "tool_1",     "tool_2"};
constexpr const char* kStoreFile = "UserDefault.json";

// What a device holds before an answer.
struct Device {
  int maxLevel = 20;
  const char* userId = "B";
  const char* oldUserId = "";
  std::vector<int> counts = {500, 1, 0, 2, 3, -1, -1};  // coins, out_tool_1..3, tool_0..2
  char stars = '2';                                    // every level below maxLevel
};

class LinkDialog : public EconomyWorld {
 protected:
  void SetUp() override {
    EconomyWorld::SetUp();
    levelpopups::forget();
    registerSkeleton();
    DataManager::getInstance()->init();
  }

  static void registerSkeleton() {
    engine::SkeletonInfo info;
    ASSERT_TRUE(engine::AssetManifest::instance().skeleton("facebooklink", info));
    SpinAnimation::getInstance()->addSkeletonData("facebooklink", info.atlas, info.skeleton);
  }

  // Writes the device's progress (nothing unlocked) and starts anew from it, as a new launch would.
  void prepare(const Device& device) {
    for (const std::string& key : kUnlockKeys) store().remove(key);
    store().setInt("maxlevel", device.maxLevel);
    store().setString("user-id", device.userId);
    store().setString("old-user-id", device.oldUserId);
    for (std::size_t i = 0; i < device.counts.size(); ++i) store().setInt(kCounterKeys[i + 1], device.counts[i]);
    save.write("data.dat", stars::fileText(std::string(static_cast<std::size_t>(device.maxLevel - 1), device.stars)));
    save.restart();
    registerSkeleton();
    DataManager::getInstance()->init();
  }

  // A bare title made the running scene with the dialog opened on it by its opener, after one frame; null when
  // none opened.
  static FBLoginLink* open() {
    engine::Scene* title = showNewScene();
    metapopups::openAccountLink(title);
    play(kFrame);
    return dialogOn(title);
  }
  static FBLoginLink* dialogOn(engine::Node* title) {
    for (engine::Node* child : title->getChildren()) {
      if (auto* dialog = dynamic_cast<FBLoginLink*>(child)) return dialog;
    }
    return nullptr;
  }
  static FBLoginLink* runningDialog() { return dialogOn(engine::Director::instance().getRunningScene()); }

  // A device at level 20 with 100 coins that never linked, its dialog opened and answered as a first link with
  // `copy`, after one frame; null when no dialog opened.
  FBLoginLink* answeredFirstLink(const char* copy) {
    store().remove("FacebookFirstLogin");
    prepare(Device{20, "B", "", {100, 0, 0, 0, -1, -1, -1}});
    FBLoginLink* dialog = open();
    if (dialog != nullptr) answer(Observer::cloudDataFirst, copy);
    return dialog;
  }

  // The social manager passes on an event of the plug-in; a frame follows.
  static void answer(int event, const char* text) {
    FacebookMgr::GetInstance()->OnGetResponse(event, text);
    play(kFrame);
  }

  // The stars of levels 1 to `last` as the star store holds them now.
  static std::string starsThrough(int last) {
    std::string digits;
    for (int level = 1; level <= last; ++level) {
      digits += static_cast<char>('0' + DataManager::getInstance()->getStarLv(level));
    }
    return digits;
  }

  // The counters and unlock keys of the store as a new launch reads them.
  std::vector<int> storedCounters() {
    std::vector<int> values;
    for (const std::string& key : kCounterKeys) values.push_back(store().getInt(key, -99));
    return values;
  }
  std::vector<std::string> storedUnlocks() {
    std::vector<std::string> set;
    for (const std::string& key : kUnlockKeys) {
      if (store().getBool(key, false)) set.push_back(key);
    }
    return set;
  }

  static int showPictures(engine::Node* dialog) { return static_cast<int>(amountPictures(dialog).size()); }
  // The celebration's parts on the dialog: the "200" pictures, the shines and the dims, in child order.
  static std::vector<engine::Sprite*> amountPictures(engine::Node* dialog) {
    return childrenOf<engine::Sprite>(dialog,
                                      [](const engine::Sprite& s) { return s.pictureName() == "facebook/x200.png"; });
  }
  static std::vector<engine::Armature*> shines(engine::Node* dialog) {
    return childrenOf<engine::Armature>(
        dialog, [](const engine::Armature& a) { return a.armatureName() == "jiangpingzhanshi02"; });
  }
  static std::vector<engine::ui::Panel*> dims(engine::Node* dialog) {
    return childrenOf<engine::ui::Panel>(dialog, [](const engine::ui::Panel&) { return true; });
  }
  // The children of `parent` of type T that `is` takes, in child order.
  template <typename T, typename Is>
  static std::vector<T*> childrenOf(engine::Node* parent, Is is) {
    std::vector<T*> found;
    for (engine::Node* child : parent->getChildren()) {
      auto* typed = dynamic_cast<T*>(child);
      if (typed != nullptr && is(*typed)) found.push_back(typed);
    }
    return found;
  }

  // The fuzz corpus's refused cloud copies ("bad_*"), by file name.
  static std::vector<std::string> refusedCorpusTexts() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TOLVANE_CLOUD_CORPUS)) {
      if (entry.is_regular_file() && entry.path().filename().string().rfind("bad_", 0) == 0) {
        files.push_back(entry.path());
      }
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> texts;
    for (const std::filesystem::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      texts.push_back(bytes.str());
    }
    return texts;
  }
};

TEST_F(LinkDialog, OpensOnTheTitleWaitingWithNoWayOutAndAsksForTheCopyOnce) {
  engine::Scene* title = showNewScene();
  engine::ui::Button* beneath = engine::ui::Button::create();
  beneath->setContentSize(engine::Size(720, 1280));
  beneath->setPosition(engine::Vec2(360, 640));
  beneath->setTouchEnabled(true);
  int clicks = 0;
  beneath->addClickEventListener([&clicks](engine::Ref*) { ++clicks; });
  title->addChild(beneath, 1);
  testjvm::takeCalls();

  metapopups::openAccountLink(title);
  play(kFrame);
  FBLoginLink* dialog = dialogOn(title);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getLocalZOrder(), PopupZ::kPopup);
  EXPECT_EQ(dialog->getTag(), engine::kInvalidTag);
  EXPECT_EQ(levelpopups::lastOpened(), "account_link");
  EXPECT_EQ(dialog->fillColor(), (engine::Color4B{0, 0, 0, 160}));
  EXPECT_EQ(dialog->getContentSize(), engine::Director::instance().getVisibleSize());
  EXPECT_EQ(times(testjvm::takeCalls(), "firebaseGetDate()"), 1);
  ASSERT_NE(dialog->linkAnimation, nullptr);
  EXPECT_EQ(dialog->linkAnimation->currentAnimation(), "1_jiantou");
  EXPECT_TRUE(dialog->linkAnimation->getCurrent()->loop);
  EXPECT_EQ(dialog->linkAnimation->getLocalZOrder(), 3);
  EXPECT_EQ(dialog->linkAnimation->getPosition(), engine::Vec2(0, 100));
  ASSERT_NE(dialog->closeButton, nullptr);
  EXPECT_EQ(dialog->closeButton->getName(), "Button_1");

  play(60);
  EXPECT_FALSE(dialog->closeButton->isVisible());
  tap(dialog->closeButton);
  tap(beneath);
  EXPECT_EQ(clicks, 0) << "the dialog takes every touch";
  EXPECT_EQ(dialogOn(title), dialog) << "no way out while no answer has come";
  EXPECT_EQ(times(testjvm::takeCalls(), "firebaseGetDate()"), 0);
}

TEST_F(LinkDialog, AnAnswerTicksShowsTheCloseButtonAndAppliesTheCopyInOneWrite) {
  prepare(Device{10, "B", "", {100, 0, 0, 0, -1, -1, -1}, '1'});
  FBLoginLink* dialog = open();
  ASSERT_NE(dialog, nullptr);
  StoreWrites writes(save.path());
  writes.take();

  testsupport::LogCapture log;
  const std::string copy = R"({"level":36,"coin":900,"starlist":"3333","proplist":{"prop3":2}})";
  answer(Observer::cloudDataAgain, copy.c_str());
  EXPECT_EQ(writes.take(), 1);
  const std::vector<std::string>& lines = log.lines();
  const auto heard = std::find(lines.begin(), lines.end(), "FBLoginLink: nEvent: 10087 , nParam: " + copy);
  ASSERT_NE(heard, lines.end()) << "the dialog logs what it heard";
  EXPECT_NE(std::find(heard, lines.end(), "FBLoginLink!!!!!!"), lines.end()) << "then that it read the copy";
  EXPECT_EQ(dialog->linkAnimation->currentAnimation(), "2_gou");
  EXPECT_FALSE(dialog->linkAnimation->getCurrent()->loop);
  EXPECT_TRUE(dialog->closeButton->isVisible());
  EXPECT_EQ(showPictures(dialog), 0) << "no reward on a later link";
  EXPECT_EQ(starsThrough(6), "333300");

  save.restart();
  EXPECT_EQ(storedCounters(), (std::vector<int>{36, 900, 0, 0, 0, 0, 0, 2}));
  EXPECT_EQ(storedUnlocks(), (std::vector<std::string>{"out_tool_grade_1", "out_tool_grade_2", "out_tool_grade_3",
                                                       "grade_tool_0", "grade_9", "grade_tool_1", "grade_12",
                                                       "grade_tool_2"}));
  EXPECT_FALSE(store().has("FacebookFirstLogin"));
}

TEST_F(LinkDialog, TheCloudCopyMergedOntoTheStoreTwice) {
  const std::string list24 = std::string(23, '3') + "1";
  std::string all(1750, '1');
  all[1749] = '3';
  struct Case {
    const char* what;
    Device device;
    std::string text;
    bool adopted;
    std::vector<int> counters;  // as kCounterKeys
    std::vector<std::string> unlocks;
    std::string stars;  // levels 1 to 40
    int lastLevelStars;  // level 1750
  };
  const Case cases[] = {
      {"first login on a device further on: nothing merged",
       Device{40, "B", ""},
       R"({"level":25,"coin":9000,"starlist":")" + list24 + R"(","proplist":{"prop1":9}})",
       false,
       {40, 500, 1, 0, 2, 3, -1, -1},
       {},
       std::string(39, '2') + "0",
       0},
      {"from account A to B: B's stars below its level, none from there",
       Device{40, "B", "A"},
       R"({"level":25,"coin":9000,"starlist":")" + list24 + R"(","proplist":{"outprop2":4,"prop2":5}})",
       true,
       {40, 9000, 1, 4, 2, 3, 5, 0},  // "prop3" missing from the proplist counts 0
       {"out_tool_grade_1", "out_tool_grade_2", "grade_tool_0", "grade_9", "grade_tool_1", "grade_12"},
       list24 + std::string(16, '0'),
       0},
      {"a copy at level 36 on a device at 10: everything unlocked, a locked booster 0 before the counts",
       Device{10, "B", "", {100, 0, 0, 0, -1, -1, -1}},
       R"({"level":36,"coin":50,"starlist":"33","proplist":{"outprop1":2,"prop1":-1,"prop2":3}})",
       true,
       {36, 100, 2, 0, 0, 0, 3, 0},
       {"out_tool_grade_1", "out_tool_grade_2", "out_tool_grade_3", "grade_tool_0", "grade_9", "grade_tool_1",
        "grade_12", "grade_tool_2"},
       "33" + std::string(38, '0'),
       0},
      {"a rank-mode copy: every level takes its digit", Device{5, "B", ""},
       R"({"level":1751,"starlist":")" + all + R"("})", true, {1751, 500, 1, 0, 2, 3, 0, 0},
       {"out_tool_grade_1", "out_tool_grade_2", "out_tool_grade_3", "grade_tool_0", "grade_9", "grade_tool_1",
        "grade_12", "grade_tool_2"},
       std::string(40, '1'), 3},
      {"no proplist: the counts stay, an unlock raises its own", Device{12, "B", ""},
       R"({"level":12,"coin":7})", true, {12, 500, 1, 0, 2, 3, -1, -1}, {"grade_tool_0", "grade_9"},
       std::string(40, '0'), 0},
  };
  for (const Case& c : cases) {
    prepare(c.device);
    StoreWrites writes(save.path());
    for (int round = 1; round <= 2; ++round) {
      const std::string before = save.read(kStoreFile);
      std::remove((save.path() + "data.dat").c_str());
      writes.take();
      ASSERT_NE(open(), nullptr) << c.what;
      answer(Observer::cloudDataAgain, c.text.c_str());
      EXPECT_EQ(writes.take(), c.adopted ? 1 : 0) << c.what << " round " << round;
      EXPECT_EQ(starsThrough(40), c.stars) << c.what << " round " << round;
      EXPECT_EQ(DataManager::getInstance()->getStarLv(1750), c.lastLevelStars) << c.what;
      // A kept progress writes the star file again as it stands; an adopted one writes the merged stars.
      const std::string starFile = save.read("data.dat");
      if (!c.adopted) {
        EXPECT_EQ(starFile, stars::fileText(std::string(39, '2'))) << c.what;
      }
      if (round == 2) {
        EXPECT_EQ(save.read(kStoreFile), before) << c.what << ": the second merge changes nothing";
      }
      kill();
      registerSkeleton();
      EXPECT_EQ(storedCounters(), c.counters) << c.what << " round " << round;
      EXPECT_EQ(storedUnlocks(), c.unlocks) << c.what << " round " << round;
      // The next launch reads the stars the merge left: an adopted copy's stars are not lost with the game.
      DataManager::getInstance()->init();
      EXPECT_EQ(starsThrough(40), c.stars) << c.what << " round " << round << " after a new launch";
      EXPECT_EQ(DataManager::getInstance()->getStarLv(1750), c.lastLevelStars) << c.what << " after a new launch";
    }
  }
}

TEST_F(LinkDialog, TheFirstLinkPaysTwoHundredCoinsOnceEverInOneWriteAtTheAnswer) {
  prepare(Device{20, "B", "", {100, 0, 0, 0, -1, -1, -1}});
  const char* copy = R"({"level":25,"coin":40})";
  FBLoginLink* dialog = open();
  ASSERT_NE(dialog, nullptr);
  StoreWrites writes(save.path());
  writes.take();
  testsupport::LogCapture log;
  answer(Observer::cloudDataFirst, copy);
  EXPECT_EQ(writes.take(), 2) << "the merge, then the reward with its key";
  EXPECT_TRUE(log.has("get 200 coin!"));
  EXPECT_EQ(wallet().coin, 300);
  EXPECT_FALSE(store().getBool("FacebookFirstLogin", true));
  EXPECT_EQ(showPictures(dialog), 1);
  EXPECT_TRUE(dialog->closeButton->isVisible());

  play(4.5);
  EXPECT_EQ(showPictures(dialog), 0) << "the celebration has gone";
  EXPECT_EQ(dialog->getChildrenCount(), 1u) << "only the layout is left";
  EXPECT_EQ(wallet().coin, 300) << "the picture only animates";
  EXPECT_EQ(writes.take(), 0);

  // After a kill, another first-link answer on a new dialog pays and celebrates nothing: the key went with the coins.
  kill();
  EXPECT_EQ(store().getInt("coin", 0), 300);
  registerSkeleton();
  dialog = open();
  ASSERT_NE(dialog, nullptr);
  writes.take();
  answer(Observer::cloudDataFirst, copy);
  EXPECT_EQ(writes.take(), 1) << "only the merge";
  EXPECT_EQ(showPictures(dialog), 0);
  kill();
  EXPECT_EQ(store().getInt("coin", 0), 300);
  EXPECT_FALSE(store().getBool("FacebookFirstLogin", true));
}

// A dialog stays open after its answer, so a second answer may come to it: the copy is applied again and changes
// nothing more, and the first-link reward of the first answer is neither paid nor shown again.
TEST_F(LinkDialog, ASecondAnswerToOneDialogAppliesTheCopyAgainAndPaysNothingMore) {
  const char* copy = R"({"level":25,"coin":40,"starlist":"3333","proplist":{"prop1":4}})";
  for (const int second : {Observer::cloudDataFirst, Observer::cloudDataAgain}) {
    SCOPED_TRACE(second);
    FBLoginLink* dialog = answeredFirstLink(copy);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(wallet().coin, 300);
    ASSERT_EQ(showPictures(dialog), 1);
    const std::string afterFirst = save.read(kStoreFile);

    testsupport::LogCapture log;
    answer(second, copy);
    EXPECT_TRUE(log.has("FBLoginLink!!!!!!")) << "the copy is read again";
    EXPECT_FALSE(log.has("get 200 coin!"));
    EXPECT_EQ(save.read(kStoreFile), afterFirst) << "the same merge, the same store";
    EXPECT_EQ(wallet().coin, 300);
    EXPECT_EQ(wallet().tool(0), 4);
    EXPECT_EQ(starsThrough(6), "333300");
    EXPECT_EQ(showPictures(dialog), 1) << "one celebration";
    EXPECT_EQ(shines(dialog).size(), 1u);
    EXPECT_EQ(dims(dialog).size(), 1u);
    EXPECT_TRUE(dialog->closeButton->isVisible());
    EXPECT_EQ(dialog->linkAnimation->currentAnimation(), "2_gou");

    play(4.5);
    EXPECT_EQ(dialog->getChildrenCount(), 1u) << "only the layout is left";
    kill();
    EXPECT_EQ(store().getInt("coin", 0), 300);
    EXPECT_FALSE(store().getBool("FacebookFirstLogin", true));
    registerSkeleton();
  }
}

// The celebration of the first link: its dim lies over the dialog's layout and takes every touch, so the close
// button shown with the answer cannot close the dialog until the dim has faded and gone (2.1 s, then 0.2 s).
TEST_F(LinkDialog, TheCelebrationsDimHoldsTheCloseButtonUntilItHasGone) {
  prepare(Device{20, "B", "", {100, 0, 0, 0, -1, -1, -1}});
  FBLoginLink* dialog = open();
  ASSERT_NE(dialog, nullptr);
  const engine::Vec2 centre(360, 640);
  FacebookMgr::GetInstance()->OnGetResponse(Observer::cloudDataFirst, R"({"level":25})");

  const std::vector<engine::ui::Panel*> dim = dims(dialog);
  ASSERT_EQ(dim.size(), 1u);
  EXPECT_EQ(dim[0]->getLocalZOrder(), 20);
  EXPECT_EQ(dim[0]->getBackGroundColorOpacity(), 100);
  EXPECT_EQ(dim[0]->getBackGroundColor(), (engine::Color3B{0, 0, 0}));
  EXPECT_EQ(dim[0]->getContentSize(), engine::Director::instance().getVisibleSize());
  EXPECT_TRUE(dim[0]->isTouchEnabled());
  const std::vector<engine::Armature*> shine = shines(dialog);
  ASSERT_EQ(shine.size(), 1u);
  EXPECT_EQ(shine[0]->getLocalZOrder(), 21);
  EXPECT_EQ(shine[0]->getPosition(), centre);
  EXPECT_FLOAT_EQ(shine[0]->getScale(), 0.4f);
  const std::vector<engine::Sprite*> amount = amountPictures(dialog);
  ASSERT_EQ(amount.size(), 1u);
  EXPECT_EQ(amount[0]->getLocalZOrder(), 21);
  EXPECT_EQ(amount[0]->getPosition(), centre);
  ASSERT_TRUE(dialog->closeButton->isVisible());

  play(0.35);
  EXPECT_FLOAT_EQ(shine[0]->getScale(), 1.0f) << "the shine has grown to full size in 0.3 s";
  tap(dialog->closeButton);
  EXPECT_EQ(runningDialog(), dialog) << "the dim takes the tap";
  play(2.2 - 0.35 - 2 * kFrame);
  ASSERT_EQ(dims(dialog).size(), 1u) << "fading";
  tap(dialog->closeButton);
  EXPECT_EQ(runningDialog(), dialog) << "the fading dim still takes the tap";
  play(0.15);
  EXPECT_TRUE(dims(dialog).empty()) << "the dim has gone after 2.3 s";
  tap(dialog->closeButton);
  EXPECT_EQ(runningDialog(), nullptr) << "the close button closes the dialog";
}

// The first link's coins and the key that says they are paid are stored at the answer: a game ended at any moment
// of the celebration keeps both, and pays nothing more afterwards.
TEST_F(LinkDialog, AKillDuringTheCelebrationKeepsTheCoinsAndTheirKey) {
  const char* copy = R"({"level":25,"coin":40})";
  for (const double killedAfter : {0.0, 2.0}) {
    SCOPED_TRACE(killedAfter);
    FBLoginLink* dialog = answeredFirstLink(copy);
    ASSERT_NE(dialog, nullptr);
    play(killedAfter);
    ASSERT_EQ(showPictures(dialog), 1) << "the celebration runs";
    kill();
    EXPECT_EQ(store().getInt("coin", 0), 300);
    EXPECT_FALSE(store().getBool("FacebookFirstLogin", true));
    EXPECT_EQ(wallet().coin, 300);

    registerSkeleton();
    ASSERT_NE(open(), nullptr);
    answer(Observer::cloudDataFirst, copy);
    play(4.5);
    kill();
    EXPECT_EQ(store().getInt("coin", 0), 300) << "paid once";
    registerSkeleton();
  }
}

// The dialog hears every event of the social manager and logs it; only the two cloud answers move it on.
TEST_F(LinkDialog, AnEventOtherThanTheCloudAnswersIsLoggedAndChangesNothing) {
  prepare(Device{20, "B", ""});
  FBLoginLink* dialog = open();
  ASSERT_NE(dialog, nullptr);
  struct Heard {
    int event;
    const char* text;
    const char* logged;
  };
  const Heard events[] = {
      {Observer::fbEventLogin, "success10001", "FBLoginLink: nEvent: 0 , nParam: success10001"},
      {Observer::fbEventLogout, nullptr, "FBLoginLink: nEvent: 2 , nParam: (null)"},
      {10088, R"({"level":40})", R"(FBLoginLink: nEvent: 10088 , nParam: {"level":40})"},
  };
  const std::string before = save.read(kStoreFile);
  for (const Heard& heard : events) {
    testsupport::LogCapture log;
    answer(heard.event, heard.text);
    EXPECT_TRUE(log.has(heard.logged)) << heard.event;
    EXPECT_FALSE(log.has("FBLoginLink!!!!!!")) << heard.event << ": no copy is read";
    EXPECT_FALSE(dialog->closeButton->isVisible()) << heard.event;
    EXPECT_EQ(dialog->linkAnimation->currentAnimation(), "1_jiantou") << heard.event;
    EXPECT_EQ(save.read(kStoreFile), before) << heard.event;
  }
  answer(Observer::cloudDataAgain, R"({"level":40})");
  EXPECT_TRUE(dialog->closeButton->isVisible()) << "a cloud answer after them still moves the dialog on";
  EXPECT_EQ(store().getInt("maxlevel", 1), 40);
}

TEST_F(LinkDialog, AHostileCopyChangesNoKeyYetTheDialogAnswersAndAFirstLinkStillPaysOnce) {
  // Every copy the cloud fuzz target's corpus refuses, then what it holds no file of: no text at all, and a
  // "proplist" that is an array. The device switched accounts, so a copy taken by mistake would be applied.
  const std::vector<std::string> refused = refusedCorpusTexts();
  ASSERT_GE(refused.size(), 20u);
  std::vector<const char*> texts;
  for (const std::string& text : refused) texts.push_back(text.c_str());
  texts.push_back(nullptr);
  texts.push_back(R"({"level":36,"proplist":[1,2,3]})");
  prepare(Device{30, "B", "A"});
  for (const char* text : texts) {
    const std::string what = text != nullptr ? text : "(null)";
    const std::string before = save.read(kStoreFile);
    std::remove((save.path() + "data.dat").c_str());
    FBLoginLink* dialog = open();
    ASSERT_NE(dialog, nullptr);
    answer(Observer::cloudDataAgain, text);
    EXPECT_EQ(save.read(kStoreFile), before) << what;
    EXPECT_EQ(save.read("data.dat"), "") << what;
    EXPECT_EQ(starsThrough(30), std::string(29, '2') + "0") << what;
    EXPECT_TRUE(dialog->closeButton->isVisible()) << what;
    EXPECT_EQ(dialog->linkAnimation->currentAnimation(), "2_gou") << what;
  }

  // A first-link answer with a hostile copy pays its reward, and only that, once.
  for (int answers = 1; answers <= 2; ++answers) {
    ASSERT_NE(open(), nullptr);
    answer(Observer::cloudDataFirst, R"({"level":36,"coin":9000,"starlist":"9"})");
    kill();
    registerSkeleton();
    DataManager::getInstance()->init();
    EXPECT_EQ(storedCounters(), (std::vector<int>{30, 700, 1, 0, 2, 3, -1, -1}));
    EXPECT_TRUE(storedUnlocks().empty());
    EXPECT_FALSE(store().getBool("FacebookFirstLogin", true));
  }
}

TEST_F(LinkDialog, ButtonOneClosesTheDialogWhichThenLeavesTheObserverList) {
  // Another observer stays in the list beside the dialog and keeps hearing the manager.
  struct Listener final : Observer {
    void OnNotify(int nEvent, const char*) override { heard.push_back(nEvent); }
    std::vector<int> heard;
  } listener;
  FacebookMgr::GetInstance()->AddObserver(&listener);

  engine::Scene* title = showNewScene();
  metapopups::openAccountLink(title);
  play(kFrame);
  FBLoginLink* dialog = dialogOn(title);
  ASSERT_NE(dialog, nullptr);
  answer(Observer::cloudDataAgain, R"({"level":25})");
  ASSERT_TRUE(dialog->closeButton->isVisible());
  tap(dialog->closeButton);
  EXPECT_EQ(dialogOn(title), nullptr);
  play(kFrame);

  testsupport::LogCapture log;
  const std::string before = save.read(kStoreFile);
  answer(Observer::cloudDataAgain, R"({"level":40,"coin":9000})");
  EXPECT_FALSE(log.has("FBLoginLink")) << "the closed dialog hears nothing";
  EXPECT_EQ(save.read(kStoreFile), before);
  EXPECT_EQ(listener.heard, (std::vector<int>{Observer::cloudDataAgain, Observer::cloudDataAgain}));
  FacebookMgr::GetInstance()->DelObserver(&listener);
}

TEST_F(LinkDialog, WithoutItsSkeletonTheDialogSkipsTheAnimationAndStillWorks) {
  SpinAnimation::destroy();
  testsupport::LogCapture log;
  FBLoginLink* dialog = open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->linkAnimation, nullptr);
  EXPECT_TRUE(log.has("FBLoginLink: no skeleton \"facebooklink\""));
  answer(Observer::cloudDataAgain, R"({"level":30})");
  EXPECT_TRUE(dialog->closeButton->isVisible());
  EXPECT_EQ(store().getInt("maxlevel", 1), 30);
  tap(dialog->closeButton);
  EXPECT_EQ(runningDialog(), nullptr);
}

TEST_F(LinkDialog, NoDialogOpensWithoutItsCloseButtonSoNothingBlocksTheTitle) {
  for (const char* layout : {R"({"root":{"type":"Node","children":[{"type":"Button","name":"Button_2"}]}})",
                             "not a layout"}) {
    std::filesystem::create_directories(save.path() + "csb");
    save.write("csb/facebook_link.csb", layout);
    engine::LayoutLoader::clearCache();
    levelpopups::forget();
    testsupport::LogCapture log;
    EXPECT_EQ(open(), nullptr) << layout;
    EXPECT_EQ(levelpopups::lastOpened(), "") << layout;
    EXPECT_TRUE(log.has("the account_link cannot be opened")) << layout;
    answer(Observer::cloudDataAgain, R"({"level":30})");
    EXPECT_EQ(store().getInt("maxlevel", 1), 20) << "no dialog is left in the list";
  }
  engine::LayoutLoader::clearCache();
}

}  // namespace
}  // namespace economytest
