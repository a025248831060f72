// The offer popups, the Super Sale and the Special Sale, on the economy world with real taps on the virtual clock:
// their two configurations; closing without buying; the purchase answered with success (granted at the answer in
// one store write with the offer's key, kept by a restart, shown icon by icon, closed once), failed, for another
// product, twice, after the popup closed, and killed mid-display; the map's offer button after each order of
// purchases; LevelScene::rewarding given back however the popup leaves; the loss popup brought back over a lost
// level without a second life; no popup without its layout or panel, and a display without its pictures that
// still closes.
#include "EconomyWorld.h"

#include "StoreWrites.h"
#include "app/LifeSystem.h"
#include "engine/audio.h"
#include "engine/plist.h"
#include "popups/level/LevelPopups.h"
#include "popups/level/LoseLayer.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/OfferLayer.h"
#include "popups/meta/OfferRules.h"
#include "popups/meta/RewardTable.h"
#include "scenes/PopupTags.h"

#include <array>
#include <string>
#include <vector>

namespace economytest {
namespace {

using offers::OfferConfig;

// The closing frames 65 to 85 at 60 frames a second, with a frame to spare.
constexpr double kClosing = 20.0 / 60 + 2 * (1.0 / 48);

// Most tests take a snapshot of the store, open an offer on a map, tap and answer, and then
// compare the store as a restart reads it with the snapshot or with boughtOnce of it.
class OfferPopups : public EconomyWorld {
 protected:
  static const OfferConfig& super() { return offers::superSale(); }
  static const OfferConfig& special() { return offers::specialSale(); }

  // A new live map on which neither offer is bought.
  LevelScene* freshMap() {
    // Both keys are cleared before the map is made. Purchases of an earlier case stay in the store
    // and would otherwise decide how the new map's offer button looks.
    store().setBool("super_offer", false);
    store().setBool("easter_offer", false);
    return showMap();
  }
  // The buy button tapped and the purchase answered with success.
  static void buyNow(OfferLayer* popup) {
    // A failed assertion here ends only this helper and not the calling test; the answer is then
    // not sent.
    ASSERT_TRUE(tap(button(popup, "Button_1")));
    // The first argument is the result, 1 for success and 0 for failure; the second is the product
    // the answer is for.
    answerBuy(1, popup->offer().product);
  }

  // The offer's popup opened on `parent` by its opener, its opening played out.
  static OfferLayer* open(const OfferConfig& offer, engine::Node* parent) {
    // Anything but the Super Sale's product goes to the Special Sale's opener, so a further offer
    // would need its own branch here.
    const bool opened = offer.product == offers::kSuperSaleProduct ? metapopups::openSuperSale(parent)
                                                                     : metapopups::openSpecialSale(parent);
    if (!opened) return nullptr;
    // The cast gives null when the tag holds no child or one of another type, so callers assert on
    // the result before they use it.
    auto* popup = dynamic_cast<OfferLayer*>(parent->getChildByTag(PopupTag::kOffer));
    // The longer opening runs to frame 50, which is 0.83 s at 60 frames a second, so one second
    // covers both offers.
    play(1);
    return popup;
  }
  static engine::Node* button(OfferLayer* popup, const char* name) { return popup->panel->getChildByName(name); }
  static engine::Node* popupOn(engine::Node* parent) { return parent->getChildByTag(PopupTag::kOffer); }
  // The picture of the map's offer button, "-" once it is removed.
  static std::string lookOf(LevelScene* map) {
    // Casting a missing child gives null too, so a removed button and a child that is no button
    // both read "-".
    auto* offerButton = dynamic_cast<engine::ui::Button*>(map->getChildByName("super_btn"));
    return offerButton != nullptr ? offerButton->normalPicture() : "-";
  }

  // The icon pictures the popup shows now.
  static std::vector<std::string> iconsShown(engine::Node* popup) {
    std::vector<std::string> shown;
    for (engine::Node* child : popup->getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      // Z-order 21, one above the dim at 20, tells the icons from the popup's other sprites. The
      // display test reads the last entry as the newest icon.
      if (sprite != nullptr && child->getLocalZOrder() == 21) shown.push_back(sprite->pictureName());
    }
    return shown;
  }

  // What the store holds of a purchase, read anew as a new process would.
  struct Stored {
    int coins;
    // Held in the order tool0, tool1, tool2. A value of -1 means locked, which differs from owning
    // none.
    std::array<int, 3> boosters;
    bool super, easter;
    bool unlimited;   // an unlimited-lives period runs
    int periodSeconds;
    // All six fields are compared, so a purchase that touches another booster or the other offer's
    // key fails as well.
    bool operator==(const Stored& o) const {
      return coins == o.coins && boosters == o.boosters && super == o.super && easter == o.easter &&
             unlimited == o.unlimited && periodSeconds == o.periodSeconds;
    }
  };
  // The scene on the screen stays: its live pointers, which the restart forgets with the game world, are put back.
  Stored storedAfterRestart() {
    // openFresh opens its popup on this same map right after the restart, so the static pointers
    // have to lead to it again.
    LevelScene* liveMap = LevelScene::myLevelScene;
    GameScene* liveLevel = GameScene::vorpleScene;
    save.restart();
    LevelScene::myLevelScene = liveMap;
    GameScene::vorpleScene = liveLevel;
    // Wallet and lives are fetched only after the restart, so the values come from the store and
    // not from what memory still held.
    PropSystem& w = wallet();
    LifeSystem* lives = LifeSystem::getInstance();
    // isTimeOne is true while no unlimited-lives period runs, hence the negation.
    return {w.coin, {w.tool0, w.tool1, w.tool2}, store().getBool("super_offer", false),
            store().getBool("easter_offer", false), !lives->isTimeOne, lives->timeOver};
  }
  // The offer's popup on a fresh map, with what the store held before it opened.
  struct Opened {
    LevelScene* map;
    Stored before;
    OfferLayer* popup;
  };
  Opened openFresh(const OfferConfig& offer) {
    LevelScene* parent = freshMap();
    // The snapshot comes after the map's set-up and before the opening, so a store change made by
    // merely opening the popup shows up as a difference.
    const Stored before = storedAfterRestart();
    return {parent, before, open(offer, parent)};
  }
  // The expected store after one purchase. The Super Sale on 40 coins, boosters {3, 0, 4} and a
  // running period of 1000 s gives 340 coins, {5, 1, 4} and 8200 s.
  static Stored boughtOnce(const OfferConfig& offer, Stored before) {
    Stored after = before;
    after.coins += offer.coins;
    for (size_t i = 0; i < 3; ++i) {
      // A locked booster counts from 0 and not from -1: with 2 granted it becomes 2, not 1. A
      // booster the offer does not contain is skipped and stays locked.
      if (offer.boosters[i] > 0) after.boosters[i] = before.boosters[i] < 0 ? offer.boosters[i] : before.boosters[i] + offer.boosters[i];
    }
    (offer.product == offers::kSuperSaleProduct ? after.super : after.easter) = true;
    // A running period is extended. Without one the stored seconds are ignored and the offer's
    // length stands alone.
    after.periodSeconds = before.unlimited ? before.periodSeconds + offer.livesSeconds : offer.livesSeconds;
    after.unlimited = true;
    return after;
  }

  static std::string buyCall(const OfferConfig& offer) { return "buyGoods(" + std::to_string(offer.product) + ")"; }
  static std::string earnCall(const OfferConfig& offer) {
    // The empty field after the coins belongs to the logged call, so the comma before the bracket
    // is needed for the match.
    return "FirebaselogEvent(earn_virtual_currency,coin," + std::to_string(offer.coins) + ",)";
  }
  static std::string buyEventCall(const OfferConfig& offer) {
    return std::string("UMUserAgent(bonus,") + offer.buyEvent + ")";
  }
  static int soundsPlayed(const std::string& path) {
    int n = 0;
    // The comparison adds 0 or 1. Other audio operations on the same path are not counted.
    for (const engine::AudioCall& call : engine::AudioEngine::calls()) n += call.op == "play2d" && call.path == path;
    return n;
  }
};

TEST_F(OfferPopups, TheTwoConfigurationsHoldTheirTableAndTheBundlesAreTheRewardTablesEntries) {
  // The expected values are written out here and not taken from the configuration, so a number
  // changed there has to be changed here on purpose.
  struct Row {
    const OfferConfig& offer;
    const char* type;
    const char* layout;
    const char* panel;
    int openTo;
    int product;
    const char* dataPoint;
    const char* buyEvent;
    int lives;
    std::array<int, 3> boosters;
    int coins;
    const char* key;
    std::vector<std::string> icons;
    bool closeClears;
    const char* tableEntry;
  };
  const Row rows[] = {
      {super(), "SuperLayer", "csb/super_layer.csb", "bg_1", 50, 7, nullptr, "super_buy_success", 7200, {2, 1, 0},
       300, "super_offer", {"super/chuzi1.png", "super/shaozi2.png", "super/300.png", "super/tili2.png"}, false,
       "Super_Sale"},
      {special(), "SpecialOffer", "csb/special_layer.csb", "bg2_1", 45, 8, "Special_Tap", "spring_buy_success",
       10800, {2, 2, 1}, 3000, "easter_offer",
       {"super/zshaozi2.png", "super/zchuizi2.png", "super/zcaiqiu1.png", "super/1000.png", "super/3tili.png"}, true,
       "Special_Sale"},
  };
  engine::Value table;
  ASSERT_TRUE(engine::readPlist(rewards::kRewardTable, table));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    const OfferConfig& o = r.offer;
    EXPECT_STREQ(o.typeName, r.type);
    EXPECT_STREQ(o.layout, r.layout);
    EXPECT_STREQ(o.panel, r.panel);
    EXPECT_EQ(o.openFrom, 0);
    EXPECT_EQ(o.openTo, r.openTo);
    EXPECT_EQ(o.closeFrom, 65);
    EXPECT_EQ(o.closeTo, 85);
    EXPECT_EQ(o.product, r.product);
    // A null data point is a valid configuration, the Super Sale's, so it is compared as a pointer
    // and not as text.
    if (r.dataPoint == nullptr) {
      EXPECT_EQ(o.dataPoint, nullptr);
    } else {
      EXPECT_STREQ(o.dataPoint, r.dataPoint);
    }
    EXPECT_STREQ(o.buyEvent, r.buyEvent);
    EXPECT_EQ(o.livesSeconds, r.lives);
    EXPECT_EQ(o.boosters, r.boosters);
    EXPECT_EQ(o.coins, r.coins);
    EXPECT_STREQ(o.key, r.key);
    EXPECT_EQ(o.icons, r.icons);
    EXPECT_EQ(o.closeClearsRewarding, r.closeClears);
    // The coin shop sells the same product with the table's contents: both grant alike.
    rewards::RewardValues values{};
    ASSERT_TRUE(rewards::readRewards(table, r.tableEntry, &values));
    // Slot 0 is the coins, slot 1 the seconds of unlimited lives, then come the three boosters.
    // The Super Sale gives {300, 7200, 2, 1, 0, 0, 0, 0}; the last three must be 0 because the
    // bundle has no part for them.
    EXPECT_EQ(values, (rewards::RewardValues{r.coins, r.lives, r.boosters[0], r.boosters[1], r.boosters[2], 0, 0, 0}));
  }
}

TEST_F(OfferPopups, EachOpensItsLayoutWithItsSoundAndClosingWithoutBuyingGrantsNothingAndClosesOnce) {
  for (const OfferConfig* offer : {&super(), &special()}) {
    SCOPED_TRACE(offer->typeName);
    // Cleared before the opening, so the single opening sound counted below belongs to this popup.
    engine::AudioEngine::clearCalls();
    const auto [parent, before, popup] = openFresh(*offer);
    ASSERT_NE(popup, nullptr);
    const std::string look = lookOf(parent);
    EXPECT_EQ(popup->typeName(), offer->typeName);
    EXPECT_EQ(popup->panel->getName(), offer->panel);
    EXPECT_EQ(soundsPlayed("music/pack_open.mp3"), 1);
    ASSERT_NE(button(popup, "Button_close"), nullptr);
    ASSERT_NE(button(popup, "Button_1"), nullptr);

    testjvm::takeCalls();
    // Counting starts once the restart and the opening are over, so only writes made by the
    // closing are seen.
    StoreWrites writes(save.path());
    ASSERT_TRUE(tap(button(popup, "Button_close")));
    EXPECT_TRUE(popup->isSettled()) << "both buttons go off at the close tap";
    EXPECT_EQ(popupOn(parent), popup) << "the closing frames play";
    // What these two taps return is not checked. What matters is that neither a purchase call nor
    // a store write follows from them and that the popup still leaves in time.
    tap(button(popup, "Button_close"));
    tap(button(popup, "Button_1"));
    play(kClosing);
    EXPECT_EQ(popupOn(parent), nullptr);
    EXPECT_EQ(writes.take(), 0);
    const std::string calls = testjvm::takeCalls();
    EXPECT_EQ(times(calls, buyCall(*offer)), 0) << calls;
    EXPECT_EQ(parent->getChildByName("super_btn"), parent->offerButton) << "the same offer button";
    EXPECT_EQ(dynamic_cast<engine::ui::Button*>(parent->offerButton)->normalPicture(), look);
    EXPECT_TRUE(storedAfterRestart() == before);
  }
}

TEST_F(OfferPopups, ASuccessGrantsTheBundleAndTheKeyInOneWriteAtTheAnswerThenShowsTheIconsAndClosesOnce) {
  struct Case {
    const OfferConfig& offer;
    std::array<int, 3> boosters;  // before: -1 locked
    int periodBefore;             // an unlimited-lives period already running (0: none)
    double closesAt;              // seconds after the answer
  };
  // The closing starts 1.3 s after the last icon appears, and the icons are 1.5 s apart. Four
  // icons give 3 * 1.5 + 1.3 = 5.8, five give 4 * 1.5 + 1.3 = 7.3.
  const Case cases[] = {{super(), {-1, -1, -1}, 0, 5.8},
                        {super(), {3, 0, 4}, 1000, 5.8},
                        {special(), {-1, 5, -1}, 0, 7.3},
                        {special(), {1, -1, 0}, 600, 7.3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.offer.typeName) + " period " + std::to_string(c.periodBefore));
    LevelScene* parent = freshMap();
    wallet().coin = 40;
    wallet().tool0 = c.boosters[0];
    wallet().tool1 = c.boosters[1];
    wallet().tool2 = c.boosters[2];
    // Saved before the snapshot, which rereads the store and would not see values held only in
    // memory.
    wallet().SaveData();
    // The argument is the period's length, whatever the method's name suggests: the rows pass 1000
    // and 600.
    if (c.periodBefore > 0) LifeSystem::getInstance()->setTwoHour(c.periodBefore);
    // Read from the store and not built from the row, because a period bought in an earlier row
    // may still run and the new one is added to it.
    const Stored before = storedAfterRestart();
    OfferLayer* popup = open(c.offer, parent);
    ASSERT_NE(popup, nullptr);

    // takeCalls hands over the log and empties it, so this call drops what the opening logged and
    // each later one covers only the step before it.
    testjvm::takeCalls();
    ASSERT_TRUE(tap(button(popup, "Button_1")));
    EXPECT_EQ(times(testjvm::takeCalls(), buyCall(c.offer)), 1);
    tap(button(popup, "Button_1"));
    EXPECT_EQ(times(testjvm::takeCalls(), buyCall(c.offer)), 0) << "one purchase at a time (the overlay's)";
    EXPECT_FALSE(popup->isSettled());

    engine::AudioEngine::clearCalls();
    // take() counts from the previous take, so the 1 at the answer and the 0 at the end are
    // separate counts.
    StoreWrites writes(save.path());
    answerBuy(1, c.offer.product);
    // With two writes, a kill between them could leave the bundle without its key, and the
    // one-time offer would be for sale again.
    EXPECT_EQ(writes.take(), 1) << "the bundle and the key in one write, at the answer";
    const std::string calls = testjvm::takeCalls();
    EXPECT_EQ(times(calls, buyEventCall(c.offer)), 1) << calls;
    EXPECT_EQ(times(calls, earnCall(c.offer)), 1) << calls;
    if (c.offer.dataPoint != nullptr) {
      EXPECT_NE(calls.find(c.offer.dataPoint), std::string::npos) << calls;
    }
    EXPECT_TRUE(popup->isSettled()) << "the buttons go off at the answer";
    EXPECT_TRUE(LevelScene::rewarding);
    // The first icon appears at the answer itself, without waiting, which is why the loop below
    // starts at 1.
    EXPECT_EQ(iconsShown(popup), std::vector<std::string>{c.offer.icons[0]});
    bool dimmed = false;
    for (engine::Node* child : popup->getChildren()) {
      auto* dim = dynamic_cast<engine::ui::Panel*>(child);
      if (dim != nullptr && child->getLocalZOrder() == 20) dimmed = dim->getBackGroundColorOpacity() == 150;
    }
    EXPECT_TRUE(dimmed) << "the dim at z 20, opacity 150";

    // The icons 1.5 s apart; buying again during the display asks for nothing.
    for (size_t i = 1; i < c.offer.icons.size(); ++i) {
      play(1.5);
      const std::vector<std::string> shown = iconsShown(popup);
      ASSERT_FALSE(shown.empty());
      EXPECT_EQ(shown.back(), c.offer.icons[i]) << i;
    }
    EXPECT_EQ(soundsPlayed("music/get_prop.mp3"), static_cast<int>(c.offer.icons.size()));
    tap(button(popup, "Button_1"));
    tap(button(popup, "Button_close"));
    EXPECT_EQ(times(testjvm::takeCalls(), buyCall(c.offer)), 0);
    // A second success arrives during the display. Its effect is checked after the closing, by the
    // write count and by the store holding one bundle.
    answerBuy(1, c.offer.product);
    // The time played since the answer: 1.5 s for each icon after the first, plus an allowance of
    // four steps of 1/48 s. For the Super Sale that is 4.5 + 0.083 = 4.583 s.
    const double shownFor = 1.5 * static_cast<double>(c.offer.icons.size() - 1) + 4 * (1.0 / 48);
    // Stops about 0.1 s before the closing is due, so a popup that leaves too early is caught.
    play(c.closesAt - shownFor - 0.1);
    EXPECT_EQ(popupOn(parent), popup);
    EXPECT_TRUE(LevelScene::rewarding) << "held until the last icon";
    // Crosses the due time and then plays the closing frames, so a popup that leaves too late is
    // caught as well.
    play(0.1 + kClosing);
    EXPECT_EQ(popupOn(parent), nullptr);
    EXPECT_FALSE(LevelScene::rewarding);
    EXPECT_EQ(writes.take(), 0) << "a second answer grants nothing";
    EXPECT_EQ(times(testjvm::takeCalls(), earnCall(c.offer)), 0);
    EXPECT_TRUE(storedAfterRestart() == boughtOnce(c.offer, before));
  }
}

TEST_F(OfferPopups, AFailedAnswerOrAnotherProductsGrantsNothingAndLeavesTheBuyButtonUsable) {
  for (const OfferConfig* offer : {&super(), &special()}) {
    SCOPED_TRACE(offer->typeName);
    const auto [parent, before, popup] = openFresh(*offer);
    ASSERT_NE(popup, nullptr);
    // The other offer's real product, so the popup has to match the answer's product and cannot
    // rely on the success alone.
    const int other = offer->product == 7 ? 8 : 7;
    StoreWrites writes(save.path());
    for (const std::array<int, 2>& answer : {std::array<int, 2>{0, offer->product}, std::array<int, 2>{1, other}}) {
      testjvm::takeCalls();
      // In the second round this tap also shows that the failure before it ended the waiting
      // purchase; while one still waits, a tap asks for nothing.
      ASSERT_TRUE(tap(button(popup, "Button_1")));
      ASSERT_EQ(times(testjvm::takeCalls(), buyCall(*offer)), 1) << "the button is usable";
      answerBuy(answer[0], answer[1]);
      EXPECT_EQ(writes.take(), 0) << answer[0] << " " << answer[1];
      EXPECT_FALSE(popup->isSettled());
      EXPECT_FALSE(LevelScene::rewarding);
      EXPECT_TRUE(iconsShown(popup).empty());
    }
    EXPECT_EQ(times(testjvm::takeCalls(), earnCall(*offer)), 0);
    EXPECT_TRUE(storedAfterRestart() == before);
    // Neither answer closes the popup, so the test takes it away itself before the next offer.
    popup->removeFromParent();
  }
}

TEST_F(OfferPopups, AOneTimeOfferIsNotAskedForAgainWhileItsPurchaseWaitsNorOnceBought) {
  for (const OfferConfig* offer : {&super(), &special()}) {
    SCOPED_TRACE(offer->typeName);
    const auto [parent, before, popup] = openFresh(*offer);
    ASSERT_NE(popup, nullptr);
    testjvm::takeCalls();
    ASSERT_TRUE(tap(button(popup, "Button_1")));
    play(3.1);  // the bridge's overlay is over; the purchase still waits for its answer
    ASSERT_TRUE(tap(button(popup, "Button_1")));
    // Both taps are counted together: the first asks for the purchase and the second must add
    // nothing.
    EXPECT_EQ(times(testjvm::takeCalls(), buyCall(*offer)), 1) << "a second purchase would pay the bundle twice";
    answerBuy(1, offer->product);
    // The repeated success must change nothing, since the store is compared with exactly one
    // bundle below.
    answerBuy(1, offer->product);
    // Ten seconds outlast the longer display, 7.3 s, and its closing frames, so the popup has left
    // before the offer is opened again.
    play(10);
    EXPECT_TRUE(storedAfterRestart() == boughtOnce(*offer, before));

    // Bought: a new popup of the offer (as the win popup may still open it) does not sell it again.
    OfferLayer* again = open(*offer, parent);
    ASSERT_NE(again, nullptr);
    testjvm::takeCalls();
    // A bought offer may still open and its button still takes the tap; only the purchase call is
    // held back.
    ASSERT_TRUE(tap(button(again, "Button_1")));
    EXPECT_EQ(times(testjvm::takeCalls(), buyCall(*offer)), 0);
    again->removeFromParent();
  }
}

TEST_F(OfferPopups, ASuccessAfterTheCloseTapIsStillCreditedOnceWithoutTheDisplay) {
  struct Case {
    const OfferConfig& offer;
    bool popupGone;  // the answer after the closing frames, else during them
  };
  const Case cases[] = {{super(), false}, {super(), true}, {special(), false}, {special(), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.offer.typeName) + (c.popupGone ? " gone" : " closing"));
    const auto [parent, before, popup] = openFresh(c.offer);
    ASSERT_NE(popup, nullptr);
    const std::string look = lookOf(parent);
    ASSERT_TRUE(tap(button(popup, "Button_1")));
    play(3.1);  // the bridge's overlay takes every tap until it gives up waiting
    // Closes the popup while the purchase still waits, so the answer below meets a popup that is
    // already settled.
    ASSERT_TRUE(tap(button(popup, "Button_close")));
    ASSERT_TRUE(popup->isSettled());
    if (c.popupGone) {
      play(kClosing);
      ASSERT_EQ(popupOn(parent), nullptr);
    }
    testjvm::takeCalls();
    StoreWrites writes(save.path());
    answerBuy(1, c.offer.product);
    answerBuy(1, c.offer.product);
    // Two answers share this count, so it shows both that the late one is credited and that the
    // repeated one is not.
    EXPECT_EQ(writes.take(), 1) << "paid for: credited once";
    EXPECT_EQ(times(testjvm::takeCalls(), earnCall(c.offer)), 1);
    // The flag belongs to the display. Set here, it would have no running display to give it back.
    EXPECT_FALSE(LevelScene::rewarding) << "no display";
    // The popup may be read only in the closing case; in the other one it has left its parent and
    // the pointer must not be used.
    if (!c.popupGone) {
      EXPECT_TRUE(iconsShown(popup).empty());
    }
    play(kClosing);
    EXPECT_EQ(popupOn(parent), nullptr);
    const bool superBought = c.offer.product == offers::kSuperSaleProduct;
    EXPECT_NE(parent->getChildByName("super_btn"), nullptr);
    // With both keys cleared at the start, the Super Sale turns the button to the Special Sale's
    // picture, while the Special Sale alone leaves it as it was.
    EXPECT_EQ(lookOf(parent), superBought ? "super/special_btn.png" : look)
        << "the map's offer button follows the purchase";
    EXPECT_TRUE(storedAfterRestart() == boughtOnce(c.offer, before));
  }
}

TEST_F(OfferPopups, AKillMidDisplayKeepsTheWholeBundleAndARemovedPopupGivesRewardingBack) {
  for (const OfferConfig* offer : {&super(), &special()}) {
    SCOPED_TRACE(offer->typeName);
    const auto [parent, before, popup] = openFresh(*offer);
    ASSERT_NE(popup, nullptr);
    buyNow(popup);
    play(2);
    ASSERT_TRUE(LevelScene::rewarding);
    // Removal skips the closing frames, so the flag has to be given back by the popup's leaving
    // and not only by the end of its display.
    popup->removeFromParent();
    EXPECT_FALSE(LevelScene::rewarding) << "a popup removed mid-display gives the flag back";

    // showMap and not freshMap: the first offer's key must stay in the store, because the expected
    // state below puts the second bundle on top of the first.
    OfferLayer* next = open(offer == &super() ? special() : super(), showMap());
    ASSERT_NE(next, nullptr);
    const OfferConfig& second = next->offer();
    buyNow(next);
    play(1);
    kill();
    // The bundles are applied in turn. Starting with no running period, the two add 3300 coins and
    // 7200 + 10800 = 18000 s, whichever comes first.
    Stored after = boughtOnce(*offer, before);
    after = boughtOnce(second, after);
    EXPECT_TRUE(storedAfterRestart() == after) << "granted at the answer, not at the end of the display";
  }
}

TEST_F(OfferPopups, TheMapsOfferButtonAfterEachOrderOfPurchases) {
  using offers::MapButton;
  struct Case {
    std::vector<const OfferConfig*> order;
    std::vector<MapButton> after;  // the button after each purchase
  };
  // The picture changes only when the Super Sale goes first. Once both are bought, in either
  // order, nothing is left to sell and the button goes.
  const Case cases[] = {
      {{&super()}, {MapButton::SpecialLook}},
      {{&special()}, {MapButton::Keep}},
      {{&super(), &special()}, {MapButton::SpecialLook, MapButton::Remove}},
      {{&special(), &super()}, {MapButton::Keep, MapButton::Remove}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.order.front()->typeName) + " first of " + std::to_string(c.order.size()));
    LevelScene* parent = freshMap();
    const std::string look = lookOf(parent);
    for (size_t i = 0; i < c.order.size(); ++i) {
      OfferLayer* popup = open(*c.order[i], parent);
      ASSERT_NE(popup, nullptr);
      buyNow(popup);
      // Eight seconds cover the longer display, 7.3 s, and the 0.375 s of kClosing.
      play(8);
      ASSERT_EQ(popupOn(parent), nullptr);
      switch (c.after[i]) {
        case MapButton::Keep: EXPECT_EQ(lookOf(parent), look) << i; break;
        case MapButton::SpecialLook: EXPECT_EQ(lookOf(parent), "super/special_btn.png") << i; break;
        case MapButton::Remove:
          EXPECT_EQ(lookOf(parent), "-") << i;
          // The map's pointer has to be cleared along with the child, or later code would reach a
          // button that is gone.
          EXPECT_EQ(parent->offerButton, nullptr);
          break;
      }
    }
  }
}

TEST_F(OfferPopups, WithoutItsLayoutOrPanelThereIsNoPopupAndWithoutItsPicturesTheDisplayStillCloses) {
  // These are copies, so the changes do not reach the shared configurations that the other tests
  // use.
  OfferConfig noLayout = super();
  noLayout.layout = "csb/no_such_layer.csb";
  OfferConfig noPanel = super();
  noPanel.panel = "no_such_panel";
  EXPECT_EQ(OfferLayer::create(noLayout), nullptr);
  EXPECT_EQ(OfferLayer::create(noPanel), nullptr);

  OfferConfig noPictures = special();
  noPictures.icons = {"super/no_such_icon.png", "super/no_such_icon2.png"};
  LevelScene* parent = freshMap();
  // Created and opened by hand, because the two openers take only a parent and cannot be given a
  // changed configuration.
  OfferLayer* popup = OfferLayer::create(noPictures);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->openOn(parent, PopupZ::kPopup, PopupTag::kOffer));
  play(1);
  buyNow(popup);
  EXPECT_TRUE(LevelScene::rewarding);
  EXPECT_TRUE(iconsShown(popup).empty());
  // The missing pictures keep their time: 1.5 s to the second icon, 1.3 s after it, then the
  // closing frames.
  play(1.5 + 1.3 + kClosing);
  EXPECT_EQ(popupOn(parent), nullptr) << "closed after the last icon's time";
  EXPECT_FALSE(LevelScene::rewarding);
  // The grant does not depend on the display, so the key is stored although no icon could be
  // shown.
  EXPECT_TRUE(store().getBool("easter_offer", false));
}

TEST_F(OfferPopups, OnlyTheSpecialSalesCloseClearsARewardingItDidNotSet) {
  for (const OfferConfig* offer : {&super(), &special()}) {
    SCOPED_TRACE(offer->typeName);
    LevelScene* parent = showMap();
    OfferLayer* popup = open(*offer, parent);
    ASSERT_NE(popup, nullptr);
    // Set after the opening and with nothing bought, so the flag stands for one that somebody
    // other than this popup holds.
    LevelScene::rewarding = true;
    ASSERT_TRUE(tap(button(popup, "Button_close")));
    play(kClosing);
    EXPECT_EQ(popupOn(parent), nullptr);
    // The Super Sale's closeClearsRewarding is false, so the flag stays true; the Special Sale's
    // is true, so the flag is cleared.
    EXPECT_EQ(LevelScene::rewarding, !offer->closeClearsRewarding);
    // The flag is static and outlives the map, so it is reset for the next round and for later
    // tests.
    LevelScene::rewarding = false;
  }
}

TEST_F(OfferPopups, ClosedOverALostLevelTheLossPopupComesBackWithoutASecondLifeAndOnTheMapNothingMore) {
  struct Case {
    const OfferConfig& offer;
    bool bought;  // the display's close, else the close tap
  };
  const Case cases[] = {{super(), false}, {super(), true}, {special(), false}, {special(), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.offer.typeName) + (c.bought ? " bought" : " closed"));
    // The values are stored first and the restart makes the game read them. The fail-level equals
    // curLevel, 8, so the loss below raises fail-count from 1 to 2 and takes the lives from 3 to
    // 2.
    store().setInt("life", 3);
    store().setBool("istimeone", true);  // no unlimited-lives period left by an earlier case
    store().setInt("fail-level", 8);
    store().setInt("fail-count", 1);
    save.restart();
    LevelScene::curLevel = 8;
    GameScene* level = showLevelScene();
    levelpopups::openLose(level);
    ASSERT_EQ(levelpopups::lastOpened(), "lose");
    ASSERT_EQ(LifeSystem::lives(), 2) << "the loss took its life";
    ASSERT_EQ(store().getInt("fail-count", 0), 2);
    // With this flag set, a close over a level brings the loss popup back and clears the flag;
    // over the map, at the end of this test, the flag stays.
    LevelScene::gameLose = true;

    OfferLayer* popup = open(c.offer, level);
    ASSERT_NE(popup, nullptr);
    if (c.bought) {
      buyNow(popup);
    } else {
      ASSERT_TRUE(tap(button(popup, "Button_close")));
    }
    // Drops the record of the offer's own opening, so the "lose" expected below can come only from
    // the close.
    levelpopups::forget();
    StoreWrites writes(save.path());
    play(c.bought ? 8 : kClosing);
    ASSERT_EQ(popupOn(level), nullptr);
    EXPECT_FALSE(LevelScene::gameLose);
    EXPECT_EQ(levelpopups::lastOpened(), "lose");
    // The dim at 99 lies right under the loss popup at 100 and takes touches, so taps beside the
    // popup do not reach the level.
    engine::Node* dim = level->getChildByTag(PopupTag::kResultDim);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getLocalZOrder(), 99);
    EXPECT_EQ(dynamic_cast<engine::ui::Panel*>(dim)->getBackGroundColorOpacity(), 100);
    EXPECT_TRUE(dynamic_cast<engine::ui::Panel*>(dim)->isTouchEnabled());
    // The first loss popup is still on the level, so the old and the new one are counted together.
    int losses = 0;
    for (engine::Node* child : level->getChildren()) {
      if (dynamic_cast<LoseLayer*>(child) != nullptr && child->getLocalZOrder() == 100) ++losses;
    }
    EXPECT_EQ(losses, 2) << "a new loss popup at z 100";
    EXPECT_EQ(writes.take(), 0) << "the loss is not recorded again";
    // The restart makes the lives and the count come from the store, where a second loss would
    // show.
    save.restart();
    EXPECT_EQ(LifeSystem::lives(), 2) << "no second life";
    EXPECT_EQ(store().getInt("fail-count", 0), 2);
  }

  // On the map the flag stays for the map's own set-up; the popup only closes.
  LevelScene* parent = showMap();
  LevelScene::gameLose = true;
  OfferLayer* popup = open(super(), parent);
  ASSERT_NE(popup, nullptr);
  // Called after the opening, which records an entry of its own; an empty record at the end then
  // shows that the close opened nothing.
  levelpopups::forget();
  ASSERT_TRUE(tap(button(popup, "Button_close")));
  play(kClosing);
  EXPECT_EQ(popupOn(parent), nullptr);
  EXPECT_TRUE(LevelScene::gameLose);
  EXPECT_EQ(levelpopups::lastOpened(), "");
  EXPECT_EQ(parent->getChildByTag(PopupTag::kResultDim), nullptr);
}

}  // namespace
}  // namespace economytest
