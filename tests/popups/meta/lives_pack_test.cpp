// The lives pack through real taps on the virtual clock: bought (5 lives and 500 coins in one store write at the
// answer, the lives and the coins shown 1.5 s apart, then closed with nothing after it), failed, asked twice,
// answered twice, answered for another product, paid for after it closed; closed without a purchase it hands over
// to the lives popup (tag 10002 on the map, none in a level scene) once; a kill in the middle of its display. The
// store is reopened after each grant.
#include "LivesWorld.h"

#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"

namespace economytest {
namespace {

// From the purchase's answer to the pack's close (the second icon's pop and rest).
constexpr double kDisplay = 2.8;

class LivesPack : public LivesWorld {
 protected:
  static engine::Node* packButton(const LibaoLayer* pack, const char* name) { return button(pack, "bg_1", name); }
  static void tapButton(const LibaoLayer* pack, const char* name) { ASSERT_TRUE(tap(packButton(pack, name))); }
};

TEST_F(LivesPack, ABoughtPackLeavesFiveLivesAndFiveHundredMoreCoinsInOneWriteShowsThemAndClosesWithNothingAfter) {
  for (int lives : {0, 3, 5}) {
    SCOPED_TRACE(lives);
    setLives(lives);
    setCoins(40);
    LibaoLayer* pack = openPack(Where::Map);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->getTag(), PopupTag::kLives);
    tapButton(pack, "Button_1");
    EXPECT_EQ(times(testjvm::takeCalls(), "buyGoods(12)"), 1);

    StoreWrites writes(save.path());
    answerBuy(1, 12);
    EXPECT_EQ(writes.take(), 1) << "the lives and the coins in one write";
    EXPECT_EQ(LifeSystem::lives(), 5);
    EXPECT_EQ(wallet().coin, 540);
    const std::string calls = testjvm::takeCalls();
    EXPECT_EQ(times(calls, "UMUserAgent(bonus,libao_pay_4)"), 1) << calls;
    EXPECT_EQ(times(calls, "FirebaselogEvent(earn_virtual_currency,coin,500,)"), 1) << calls;
    EXPECT_EQ(calls.find("firebaseSaveDate("), std::string::npos) << "no cloud copy";
    EXPECT_TRUE(pack->bought);
    EXPECT_TRUE(pack->isSettled());
    EXPECT_TRUE(LevelScene::rewarding);

    play(0.5);
    EXPECT_EQ(shown(pack), "super/aixin5.png");
    tapButton(pack, "Button_close");
    play(1.5);
    EXPECT_EQ(shown(pack), "super/jinbi500.png");
    EXPECT_TRUE(LevelScene::rewarding);
    play(kDisplay - 2.0 + kPackClosing);
    EXPECT_EQ(only<LibaoLayer>(map), nullptr);
    EXPECT_EQ(map->getChildByTag(PopupTag::kLives), nullptr) << "no lives popup after a purchase";
    EXPECT_FALSE(LevelScene::rewarding);
    const Saved saved = savedAfterRestart();
    EXPECT_EQ(saved.lives, 5);
    EXPECT_EQ(saved.coins, 540);
  }
}

TEST_F(LivesPack, AFailedSecondOrOtherProductsAnswerGrantsNothingAndLeavesTheOfferUsable) {
  setLives(1);
  setCoins(40);
  LibaoLayer* pack = openPack(Where::Level);
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->getTag(), engine::kInvalidTag);
  tapButton(pack, "Button_1");
  play(0.5);
  tapButton(pack, "Button_1");
  EXPECT_EQ(times(testjvm::takeCalls(), "buyGoods(12)"), 1) << "one request at a time";
  StoreWrites writes(save.path());
  answerBuy(0, 12);
  answerBuy(1, 7);
  EXPECT_EQ(writes.take(), 0);
  EXPECT_EQ(LifeSystem::lives(), 1);
  EXPECT_EQ(wallet().coin, 40);
  EXPECT_FALSE(pack->isSettled());
  EXPECT_FALSE(LevelScene::rewarding);

  tapButton(pack, "Button_1");
  EXPECT_EQ(times(testjvm::takeCalls(), "buyGoods(12)"), 1) << "usable after a failed purchase";
  answerBuy(1, 12);
  answerBuy(1, 12);
  EXPECT_EQ(LifeSystem::lives(), 5);
  EXPECT_EQ(wallet().coin, 540);
  play(kDisplay + kPackClosing);
  EXPECT_EQ(only<LibaoLayer>(GameScene::vorpleScene), nullptr);
  EXPECT_EQ(only<LifeLayer>(GameScene::vorpleScene), nullptr);
  EXPECT_FALSE(LevelScene::rewarding);
  const Saved saved = savedAfterRestart();
  EXPECT_EQ(saved.lives, 5);
  EXPECT_EQ(saved.coins, 540);
}

TEST_F(LivesPack, ClosedWithoutAPurchaseItHandsOverToTheLivesPopupOnceOnTheMapWithItsTagInALevelWithout) {
  for (Where where : {Where::Map, Where::Level}) {
    SCOPED_TRACE(where == Where::Map ? "map" : "level");
    setLives(0);
    LibaoLayer* pack = openPack(where);
    ASSERT_NE(pack, nullptr);
    engine::Node* scene = pack->getParent();
    tapButton(pack, "Button_close");
    tapButton(pack, "Button_close");
    play(kPackClosing);
    EXPECT_EQ(only<LibaoLayer>(scene), nullptr);
    EXPECT_EQ(countOf<LifeLayer>(scene), 1);
    LifeLayer* lives = only<LifeLayer>(scene);
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->getTag(), tagIn(where));
    EXPECT_EQ(lives->getLocalZOrder(), 500);
    EXPECT_EQ(levelpopups::lastOpened(), "lives");
    EXPECT_FALSE(LevelScene::rewarding);
  }
}

TEST_F(LivesPack, APackPaidForAfterItsCloseIsCreditedOnceWithoutADisplay) {
  // Answered during the closing range (the pack still there: no hand-over then) and after the pack has gone.
  for (double wait : {0.1, 1.0}) {
    SCOPED_TRACE(wait);
    setLives(0);
    setCoins(40);
    LibaoLayer* pack = openPack(Where::Map);
    ASSERT_NE(pack, nullptr);
    tapButton(pack, "Button_1");
    play(kOverlayEnd);
    tapButton(pack, "Button_close");
    play(wait);
    const bool gone = only<LibaoLayer>(map) == nullptr;
    EXPECT_EQ(gone, wait > kPackClosing);
    StoreWrites writes(save.path());
    answerBuy(1, 12);
    EXPECT_EQ(writes.take(), 1);
    EXPECT_EQ(LifeSystem::lives(), 5);
    EXPECT_EQ(wallet().coin, 540);
    if (!gone) {
      EXPECT_EQ(shown(pack), "");
    }
    EXPECT_FALSE(LevelScene::rewarding);
    answerBuy(1, 12);
    play(1);
    EXPECT_EQ(wallet().coin, 540);
    EXPECT_EQ(only<LibaoLayer>(map), nullptr);
    EXPECT_EQ(countOf<LifeLayer>(map), gone ? 1 : 0) << "the hand-over only when nothing was bought by its end";
    EXPECT_FALSE(LevelScene::rewarding);
    const Saved saved = savedAfterRestart();
    EXPECT_EQ(saved.lives, 5);
    EXPECT_EQ(saved.coins, 540);
  }
}

TEST_F(LivesPack, AKillInTheMiddleOfItsDisplayKeepsTheGrantOnceAndGivesTheRewardingFlagBack) {
  setLives(0);
  setCoins(40);
  LibaoLayer* pack = openPack(Where::Level);
  ASSERT_NE(pack, nullptr);
  tapButton(pack, "Button_1");
  answerBuy(1, 12);
  play(1);
  EXPECT_TRUE(LevelScene::rewarding);
  showNewScene();
  play(kFrame);
  EXPECT_FALSE(LevelScene::rewarding) << "the pack gone in the middle of its display gives the flag back";
  kill();
  const Saved saved = savedAfterRestart();
  EXPECT_EQ(saved.lives, 5);
  EXPECT_EQ(saved.coins, 540);
}

}  // namespace
}  // namespace economytest
