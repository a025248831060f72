// The continue offer and the moves grants on the controller, on boards given as text and on the virtual clock:
// the panel's look after a loss, the price ladder with its video discount on the buy button, the coin shop when
// the coins are too few, the close to the loss popup (or the event map), the panel settling at its first action
// that ends or pays it, the moves' fly-in with the end step's input or shuffle, the colour ball from the second
// continue on, the easing from the third, the level start's two moves, and grants that land after the level has
// gone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "../board/BoardFixture.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "app/SpinAnimation.h"
#include "board/BaseBox.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/glview.h"
#include "engine/kvstore.h"
#include "engine/layer_color.h"
#include "engine/layout.h"
#include "engine/scene.h"
#include "engine/particle.h"
#include "engine/skeleton.h"
#include "popups/level/LevelPopups.h"
#include "scenes/GameScene.h"

namespace {


// Fifteen plain tiles without a run; swapping (2,1) with (2,0) makes one.
const char* const kBoard =
    ".3 .4 .5 .1 .2\n"
    ".2 .3 .1 .4 .5\n"
    ".1 .1 .2 .3 .4\n";
// No swap on it, ever: every tile is walled in by voids.
const char* const kWalledIn =
    ".1 #- .2\n"
    "#- .3 #-\n"
    ".4 #- .5\n";
// Nothing but specials: no tile a colour ball could take.
const char* const kAllSpecial =
    ".1r .2c .3b\n"
    ".4c .5b .1r\n";

// Seconds from a press of the buy button to the fly-in's start (the panel's exit), and of the +5 and +3 fly-ins
// from their start to their last move.
constexpr double kBuyExit = 0.2;
constexpr double kFiveLand = 2.0;
constexpr double kThreeLand = 1.88;
// The panel has popped in.
constexpr double kPoppedIn = 0.3;

class Continue : public boardtest::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    coinBar = engine::ui::Button::create("level/top_tiao.png");
    coinBar->setTouchEnabled(false);
    scene.coinBar = coinBar.get();
    GameScene::vorpleScene = &scene;
  }
  void TearDown() override {
    GameScene::vorpleScene = nullptr;
    BoardFixture::TearDown();
  }

  // The controller of `text` as the loss step leaves it before its offers (no moves, input off, lost and handed
  // on), with `coins` saved in the wallet.
  GameKernel* lost(const char* text = kBoard, int coins = 1000, int level = 980) {
    if (k != nullptr) k->removeFromParent();
    k = openText(text, level);
    if (k == nullptr) return nullptr;
    PropSystem* props = PropSystem::getInstance();
    props->coin = coins;
    props->SaveData();
    k->movesLeft = 0;
    k->setMove(0);
    k->inputEnabled = false;
    k->outcome = GameKernel::Outcome::Lost;
    k->outcomeHandedOn = true;
    levelpopups::forget();
    engine::AudioEngine::clearCalls();
    clearLog();
    return k;
  }
  // The continue panel after the loss, popped in, with `continuesUsed` continues bought before.
  engine::Node* offer(int videoReady = 1, int continuesUsed = 0) {
    k->continuesUsed = continuesUsed;
    k->showVideoOutofMove(videoReady);
    play(kPoppedIn);
    return panel();
  }
  engine::Node* panel() const { return k->getChildByName("fuhuo_layer"); }
  // The continue panel is open and has not been settled.
  bool offerOpen() const { return k->offer.kind == GameKernel::OfferPanel::Kind::Continue && !k->offer.settled; }
  engine::ui::Button* button(const char* name) const {
    engine::Node* p = panel();
    return p != nullptr ? p->getChildByName<engine::ui::Button>(name) : nullptr;
  }
  // A finger's tap on the panel's button, as it stands now (the button kept from an earlier look when given).
  static void tap(const engine::ui::Button* b) {
    ASSERT_NE(b, nullptr);
    tapAt(b->getParent()->convertToWorldSpace(b->getPosition()));
  }
  int balls() const {
    int n = 0;
    for (int c = 0; c < k->cols; ++c) {
      for (int r = 0; r < k->rows; ++r) n += tile(c, r) != nullptr && tile(c, r)->special == 4 ? 1 : 0;
    }
    return n;
  }
  BaseBox* tile(int c, int r) const { return k->pieces[cellAt(c, r)]; }
  // The tile the continue's colour ball holds, or null.
  BaseBox* heldTile() const {
    for (int c = 0; c < k->cols; ++c) {
      for (int r = 0; r < k->rows; ++r) {
        if (tile(c, r) != nullptr && tile(c, r)->reserved) return tile(c, r);
      }
    }
    return nullptr;
  }
  // The spend events sent (the bridge logs each call it cannot make without the Java side).
  int spendEvents() const { return timesLogged("TolvaneSdk.FirebaselogEvent skipped"); }
  engine::Sprite* picture(const std::string& name) const {
    for (engine::Node* child : k->getChildren()) {
      auto* s = dynamic_cast<engine::Sprite*>(child);
      if (s != nullptr && s->pictureName() == name) return s;
    }
    return nullptr;
  }
  engine::ParticleSystem* particle(const std::string& file) const {
    for (engine::Node* child : k->getChildren()) {
      auto* p = dynamic_cast<engine::ParticleSystem*>(child);
      if (p != nullptr && p->descriptionFile() == file) return p;
    }
    return nullptr;
  }

  GameScene scene;
  engine::RefPtr<engine::ui::Button> coinBar;
  GameKernel* k = nullptr;
};

TEST_F(Continue, ThePanelOpensOverTheLostLevel) {
  ASSERT_NE(lost(), nullptr);
  // The first loss of a level reaches the continue offer (with a video ready: no Java side answers otherwise).
  k->outcome = GameKernel::Outcome::None;
  k->outcomeHandedOn = false;
  ASSERT_TRUE(k->checkGame());
  play(0.48);
  ASSERT_EQ(panel(), nullptr);
  play(0.04);
  EXPECT_EQ(coinBar->getLocalZOrder(), 200) << "the coin bar is raised above the panel";
  EXPECT_TRUE(coinBar->isTouchEnabled());
  EXPECT_EQ(played("music/outofmove.mp3"), 1);
  EXPECT_EQ(played("music/fuhuo_1.mp3"), 1);
  auto* dim = dynamic_cast<engine::LayerColor*>(k->getChildByName("out_of_layer"));
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->getLocalZOrder(), 120);
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(panel()->getLocalZOrder(), 121);
  EXPECT_EQ(panel()->getPosition(), engine::Vec2(360, 440));
  EXPECT_TRUE(offerOpen());
  ASSERT_NE(k->mascot, nullptr);
  EXPECT_EQ(k->mascot->currentAnimation(0), "shibai");
  EXPECT_FLOAT_EQ(k->mascot->mixFor("pingchang", "shibai"), 0.1f);
  EXPECT_FLOAT_EQ(k->mascot->mixFor("shibai", "shibai2"), 0.1f);
  play(0.3);
  EXPECT_EQ(dim->getOpacity(), 180);
  EXPECT_FLOAT_EQ(panel()->getScale(), 1.0f) << "popped in";
  // The timeline plays frames 0 to 75 once: the plus picture peaks at frame 30 and rests at 1 from frame 75 on.
  engine::Node* plus = panel()->getChildByName("jia5");
  ASSERT_NE(plus, nullptr);
  play(0.2);
  EXPECT_NEAR(plus->getScale(), 1.2f, 0.05f);
  play(2);
  EXPECT_FLOAT_EQ(plus->getScale(), 1.0f);
  EXPECT_EQ(k->mascot->currentAnimation(0), "shibai2") << "the sad loop follows";
  EXPECT_FALSE(k->inputEnabled);
}

TEST_F(Continue, TheVideoButtonAndTheBuyButtonsLookFollowTheOffer) {
  struct Case {
    int videoReady;
    int continuesUsed;
    bool videoShown;
    const char* buyPicture;
  };
  const Case cases[] = {
      {1, 0, true, "fuhuo/btn_buy.png"},
      {0, 0, false, "fuhuo/btn_buy.png"},
      {1, 1, true, "fuhuo/450.png"},
      {0, 2, false, "fuhuo/btn_buy.png"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(lost(), nullptr);
    ASSERT_NE(offer(c.videoReady, c.continuesUsed), nullptr);
    ASSERT_NE(button("Button_2"), nullptr);
    EXPECT_EQ(button("Button_2")->isVisible(), c.videoShown) << c.videoReady << "/" << c.continuesUsed;
    EXPECT_EQ(button("Button_3")->normalPicture(), c.buyPicture) << c.continuesUsed;
    EXPECT_EQ(button("Button_3")->pressedPicture(), c.buyPicture) << c.continuesUsed;
  }
}

TEST_F(Continue, TheBuyTakesThePriceOfTheLadderAndGrantsItsMoves) {
  struct Case {
    int continuesUsed;
    bool discount;
    int coinsLeft;
    int moves;
    int balls;
    double land;
  };
  const Case cases[] = {
      {0, false, 650, 5, 0, kFiveLand},  // 350
      {0, true, 1000, 5, 0, kFiveLand},  // free after the video: no coins, no spend event
      {1, false, 550, 5, 1, kFiveLand},  // 450, and the ball of the second continue
      {1, true, 850, 5, 1, kFiveLand},   // 150 after the video
      {2, true, 550, 3, 0, kThreeLand},  // 450 whatever the video; 3 moves
  };
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.continuesUsed) + (c.discount ? " with the video" : "");
    ASSERT_NE(lost(), nullptr);
    ASSERT_NE(offer(1, c.continuesUsed), nullptr);
    k->continueDiscount = c.discount;
    tap(button("Button_3"));
    EXPECT_EQ(k->continuesUsed, c.continuesUsed + 1) << name;
    EXPECT_FALSE(k->continueDiscount) << name << ": the buy uses the discount up";
    EXPECT_EQ(PropSystem::getInstance()->coin, c.coinsLeft) << name;
    EXPECT_EQ(engine::KeyValueStore::instance().getInt("coin", -1), c.coinsLeft) << name << ": saved";
    EXPECT_EQ(spendEvents(), c.coinsLeft == 1000 ? 0 : 1) << name;
    EXPECT_FALSE(offerOpen()) << name << ": settled at once";
    EXPECT_EQ(k->mascot->currentAnimation(0), "pingchang") << name;
    play(kBuyExit + 0.02);
    EXPECT_EQ(panel(), nullptr) << name << ": the panel has gone";
    EXPECT_EQ(k->getChildByName("out_of_layer"), nullptr) << name;
    EXPECT_EQ(coinBar->getLocalZOrder(), 0) << name;
    EXPECT_FALSE(coinBar->isTouchEnabled()) << name;
    play(c.land - 0.04);
    EXPECT_EQ(k->movesLeft, c.moves - 1) << name << ": the last move is still on its way";
    EXPECT_FALSE(k->inputEnabled) << name;
    play(0.04);
    EXPECT_EQ(k->movesLeft, c.moves) << name;
    EXPECT_TRUE(k->inputEnabled) << name << ": a swap is left";
    EXPECT_EQ(k->outcome, GameKernel::Outcome::None) << name << ": the level goes on";
    EXPECT_FALSE(k->outcomeHandedOn) << name;
    EXPECT_EQ(balls(), c.balls) << name;
  }
}

TEST_F(Continue, TooFewCoinsOpenTheShopAndLeaveThePanelUsable) {
  struct Case {
    int continuesUsed;
    bool discount;
    int coins;
  };
  const Case cases[] = {{0, false, 349}, {1, true, 149}, {2, true, 449}};
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.coins) + " coins";
    ASSERT_NE(lost(kBoard, c.coins), nullptr);
    ASSERT_NE(offer(1, c.continuesUsed), nullptr);
    k->continueDiscount = c.discount;
    tap(button("Button_3"));
    EXPECT_EQ(levelpopups::lastOpened(), "shop") << name;
    EXPECT_FALSE(coinBar->isTouchEnabled()) << name << ": the shop takes over from the coin bar";
    EXPECT_FALSE(k->continueDiscount) << name << ": a watched discount is lost";
    EXPECT_EQ(k->continuesUsed, c.continuesUsed) << name;
    EXPECT_EQ(PropSystem::getInstance()->coin, c.coins) << name;
    EXPECT_EQ(spendEvents(), 0) << name;
    EXPECT_TRUE(offerOpen()) << name;
    play(3);
    ASSERT_NE(panel(), nullptr) << name << ": the panel stays";
    EXPECT_EQ(k->movesLeft, 0) << name;
    EXPECT_TRUE(button("Button_3")->isTouchEnabled()) << name;
  }
  // Coins bought in the shop: the same panel sells the continue.
  PropSystem::getInstance()->coin = 1000;
  tap(button("Button_3"));
  EXPECT_EQ(k->continuesUsed, 3);
  EXPECT_EQ(PropSystem::getInstance()->coin, 550);
  play(kBuyExit + kThreeLand + 0.05);
  EXPECT_EQ(k->movesLeft, 3);
}

TEST_F(Continue, TheCloseLeadsToTheLossPopupOrBackToTheEventMap) {
  for (const bool eventLevel : {false, true}) {
    const std::string name = eventLevel ? "event level" : "level";
    ASSERT_NE(lost(), nullptr);
    // The event map replaces the scene that holds the controller.
    const engine::RefPtr<GameKernel> kept(k);
    ASSERT_NE(offer(), nullptr);
    engine::AudioEngine::clearCalls();
    GameScene::g_sceneType = eventLevel ? 1 : 0;
    tap(button("Button_1"));
    EXPECT_EQ(coinBar->getLocalZOrder(), 0) << name;
    EXPECT_FALSE(coinBar->isTouchEnabled()) << name;
    EXPECT_FALSE(offerOpen()) << name;
    play(0.38);
    EXPECT_NE(panel(), nullptr) << name << ": the panel shrinks away for 0.4 s";
    EXPECT_EQ(k->getChildByName("out_of_layer"), nullptr) << name << ": the dim has faded out";
    EXPECT_EQ(levelpopups::lastOpened(), "") << name;
    play(0.04);
    EXPECT_EQ(panel(), nullptr) << name;
    EXPECT_EQ(k->offer.kind, GameKernel::OfferPanel::Kind::None) << name;
    if (eventLevel) {
      EXPECT_EQ(k->getChildByTag(800), nullptr) << name << ": no loss popup";
      engine::Node* curtain = engine::Director::instance().getRunningScene()->getChildByName("jump_scene");
      ASSERT_NE(curtain, nullptr) << name << ": the curtain covers the level";
      EXPECT_EQ(curtain->getLocalZOrder(), 1000) << name;
      EXPECT_EQ(played("music/guochang.mp3"), 1) << name;
      play(1.05);
      EXPECT_EQ(levelpopups::lastOpened(), "") << name << ": the curtain covers the level first";
      play(0.1);
      EXPECT_EQ(levelpopups::lastOpened(), "carnival") << name;
      play(1.0 / 48);
      const engine::Scene* running = engine::Director::instance().getRunningScene();
      ASSERT_FALSE(running->getChildren().empty());
      EXPECT_EQ(running->getChildren().front()->typeName(), "Carnival") << name;
    } else {
      EXPECT_EQ(levelpopups::lastOpened(), "lose") << name;
      engine::Node* dim = k->getChildByTag(800);
      ASSERT_NE(dim, nullptr) << name;
      EXPECT_EQ(dim->getLocalZOrder(), 99);
      EXPECT_EQ(played("music/outofmove.mp3"), 1) << name;
    }
    EXPECT_EQ(k->movesLeft, 0) << name;
    EXPECT_EQ(k->continuesUsed, 0) << name;
    EXPECT_EQ(k->outcome, GameKernel::Outcome::Lost) << name;
    GameScene::g_sceneType = 0;
  }
}

// The panel's first action that ends or pays it switches every button of it off: the close and the buy never both
// run, and nothing on the panel reacts once its exit has begun.
TEST_F(Continue, TheFirstActionThatEndsOrPaysThePanelSwitchesItOff) {
  for (const char* first : {"Button_1", "Button_3"}) {
    ASSERT_NE(lost(), nullptr);
    ASSERT_NE(offer(), nullptr);
    engine::RefPtr<engine::ui::Button> close(button("Button_1"));
    engine::RefPtr<engine::ui::Button> video(button("Button_2"));
    engine::RefPtr<engine::ui::Button> buy(button("Button_3"));
    tap(first == std::string("Button_1") ? close.get() : buy.get());
    for (const engine::ui::Button* b : {close.get(), video.get(), buy.get()}) {
      EXPECT_FALSE(b->isTouchEnabled()) << first << " first: " << b->getName();
    }
    tap(close.get());
    tap(buy.get());
    tap(video.get());
    play(0.1);
    tap(close.get());
    tap(buy.get());
    EXPECT_NE(SDKUtil::getInstance()->videoType, videoContinueDiscount) << first << ": no video asked for";
    play(3);
    const bool bought = first == std::string("Button_3");
    EXPECT_EQ(k->continuesUsed, bought ? 1 : 0) << first;
    EXPECT_EQ(PropSystem::getInstance()->coin, bought ? 650 : 1000) << first;
    EXPECT_EQ(k->movesLeft, bought ? 5 : 0) << first;
    EXPECT_EQ(levelpopups::lastOpened(), bought ? "" : "lose") << first;
    EXPECT_EQ(timesLogged("continue 1 bought"), bought ? 1 : 0) << first;
  }
}

TEST_F(Continue, AVideoRequestLeavesThePanelUsable) {
  ASSERT_NE(lost(), nullptr);
  ASSERT_NE(offer(1, 1), nullptr);
  tap(button("Button_2"));
  SDKUtil* sdk = SDKUtil::getInstance();
  EXPECT_EQ(sdk->videoType, videoContinueDiscount);
  EXPECT_NE(sdk->loadingOverlay(), nullptr);
  EXPECT_TRUE(offerOpen());
  sdk->getVideoResult(0);  // not watched: nothing changes
  EXPECT_EQ(sdk->loadingOverlay(), nullptr);
  play(1);
  ASSERT_NE(panel(), nullptr);
  for (const char* name : {"Button_1", "Button_2", "Button_3"}) EXPECT_TRUE(button(name)->isTouchEnabled()) << name;
  EXPECT_EQ(k->continuesUsed, 1);
  EXPECT_FALSE(k->continueDiscount);
  // Watched this time: the discount, and the buy of the second continue costs 150.
  tap(button("Button_2"));
  sdk->getVideoResult(1);
  play(1);
  EXPECT_TRUE(k->continueDiscount);
  EXPECT_FALSE(button("Button_2")->isVisible()) << "one video a panel";
  EXPECT_TRUE(offerOpen());
  tap(button("Button_3"));
  EXPECT_EQ(PropSystem::getInstance()->coin, 850);
  EXPECT_EQ(k->continuesUsed, 2);
  EXPECT_FALSE(k->continueDiscount);
  play(kBuyExit + kFiveLand + 0.05);
  EXPECT_EQ(k->movesLeft, 5);
  EXPECT_EQ(balls(), 1);
}

TEST_F(Continue, TheMovesFlyInAndLandOneByOne) {
  struct Case {
    const char* name;
    void (*grant)(GameKernel&);
    const char* picture;
    int moves;
    double land;
    float jumpScale;
  };
  const Case cases[] = {
      {"+5", [](GameKernel& g) { g.add5Step(); }, "fuhuo/jia5.png", 5, kFiveLand, 0.5f},
      {"+3", [](GameKernel& g) { g.add3Step(); }, "game/jia3.png", 3, kThreeLand, 0.6f},
  };
  for (const Case& c : cases) {
    ASSERT_NE(lost(), nullptr);
    c.grant(*k);
    EXPECT_EQ(played("music/add5move.mp3"), 1) << c.name;
    engine::Sprite* banner = picture("game/add5fly.png");
    engine::Sprite* flying = picture(c.picture);
    ASSERT_NE(banner, nullptr) << c.name;
    ASSERT_NE(flying, nullptr) << c.name;
    EXPECT_EQ(banner->getLocalZOrder(), 20) << c.name;
    EXPECT_EQ(banner->getPosition(), engine::Vec2(-260, 800)) << c.name;
    EXPECT_EQ(flying->getLocalZOrder(), 25) << c.name;
    EXPECT_EQ(flying->getPosition(), engine::Vec2(-260, 800)) << c.name;
    EXPECT_FLOAT_EQ(flying->getScale(), 1.25f) << c.name;
    play(0.5);
    EXPECT_NEAR(flying->getPositionX(), 360, 1) << c.name;
    EXPECT_NEAR(flying->getPositionY(), 800, 1) << c.name;
    play(0.9);
    EXPECT_EQ(picture("game/add5fly.png"), nullptr) << c.name << ": the banner has crossed";
    EXPECT_NEAR(flying->getPositionX(), 80, 1) << c.name << ": on the moves counter";
    EXPECT_NEAR(flying->getPositionY(), 1210, 1) << c.name;
    EXPECT_NEAR(flying->getScale(), c.jumpScale, 0.02f) << c.name;
    EXPECT_EQ(k->movesLeft, 0) << c.name;
    EXPECT_EQ(k->outcome, GameKernel::Outcome::Lost) << c.name << ": still lost until a move lands";
    // One move every 0.06 s once the picture has vanished.
    play(c.land - 0.06 * (c.moves - 1) + 0.03 - 1.4);
    for (int n = 1; n <= c.moves; ++n) {
      EXPECT_EQ(k->movesLeft, n) << c.name;
      EXPECT_EQ(k->screen.movesLabel->getString(), std::to_string(n)) << c.name;
      EXPECT_EQ(k->outcome, GameKernel::Outcome::None) << c.name;
      EXPECT_EQ(k->inputEnabled, n == c.moves) << c.name << ": input with the last move";
      play(0.06);
    }
    EXPECT_EQ(picture(c.picture), nullptr) << c.name << ": the picture has gone";
  }
}

TEST_F(Continue, MovesOnABoardWithoutASwapStartTheShuffle) {
  ASSERT_NE(lost(kWalledIn), nullptr);
  k->add5Step();
  play(kFiveLand + 0.02);
  EXPECT_EQ(k->movesLeft, 5);
  EXPECT_FALSE(k->inputEnabled);
  EXPECT_EQ(timesLogged("has no valid swap left: shuffle 1"), 1);
}

TEST_F(Continue, TheColourBallComesByCometFromTheSecondContinueOn) {
  ASSERT_NE(lost(), nullptr);
  k->continuesUsed = 2;
  k->add5Step();
  BaseBox* held = heldTile();
  ASSERT_NE(held, nullptr) << "the ball's tile is held at once";
  EXPECT_EQ(held->getLocalZOrder(), 6);
  const engine::Vec2 cell = k->getActualPoint(k->getPoint(held->column, held->row));
  play(0.34);
  EXPECT_EQ(particle("lizi/FX_Hero_Comet2.plist"), nullptr);
  play(0.02);
  engine::ParticleSystem* comet = particle("lizi/FX_Hero_Comet2.plist");
  ASSERT_NE(comet, nullptr);
  EXPECT_EQ(comet->getLocalZOrder(), 20);
  EXPECT_GT(comet->getPositionY(), 1280) << "it comes from above the screen";
  play(0.36);
  EXPECT_EQ(balls(), 0) << "the comet is still on its way";
  play(0.08);
  EXPECT_EQ(held->special, 4) << "the held tile is the ball";
  EXPECT_EQ(held->getLocalZOrder(), 5);
  EXPECT_FALSE(held->reserved);
  EXPECT_EQ(balls(), 1);
  EXPECT_NEAR(comet->getPositionX(), cell.x, 0.5f);
  EXPECT_NEAR(comet->getPositionY(), cell.y, 0.5f);
  ASSERT_NE(particle("lizi/change.plist"), nullptr);
  EXPECT_EQ(particle("lizi/change.plist")->getPosition(), cell);
  ASSERT_NE(picture("lizi/r.png"), nullptr);
  EXPECT_EQ(picture("lizi/r.png")->getOpacity(), 200);
  play(0.25);
  EXPECT_NE(particle("lizi/FX_Hero_Comet2.plist"), nullptr);
  play(0.08);
  EXPECT_EQ(particle("lizi/FX_Hero_Comet2.plist"), nullptr) << "the comet goes 0.3 s after its arrival";
  play(kFiveLand);
  EXPECT_EQ(k->movesLeft, 5);
  EXPECT_EQ(balls(), 1);
}

TEST_F(Continue, NoBallWithoutAPlainTileAndTheEasingFromTheThirdContinue) {
  ASSERT_NE(lost(kAllSpecial), nullptr);
  k->continuesUsed = 3;
  const int before = GameKernel::ProbType[1];
  k->add5Step();
  EXPECT_EQ(heldTile(), nullptr);
  EXPECT_EQ(timesLogged("the continue's colour ball finds no plain tile"), 1);
  EXPECT_EQ(GameKernel::ProbType[1], before) << "no easing without a ball";
  play(kFiveLand + 0.02);
  EXPECT_EQ(k->movesLeft, 5) << "the moves come all the same";
  EXPECT_EQ(particle("lizi/FX_Hero_Comet2.plist"), nullptr);

  // Colours 1..5 spawn; the target wants colour 1, so the easing stops colour 2 from spawning.
  for (const int used : {2, 3}) {
    ASSERT_NE(lost(), nullptr);
    ASSERT_EQ(GameKernel::ProbType[1], 10);
    k->continuesUsed = used;
    k->add5Step();
    EXPECT_NE(heldTile(), nullptr) << used;
    EXPECT_EQ(GameKernel::ProbType[0], 10) << used;
    EXPECT_EQ(GameKernel::ProbType[1], used == 3 ? 0 : 10) << used;
  }
}

// The ball's tile may be cleared while the comet flies: the comet then turns nothing, and nothing else.
TEST_F(Continue, TheBallsTileGoneWhileTheCometFliesTurnsNothing) {
  ASSERT_NE(lost(), nullptr);
  k->continuesUsed = 2;
  k->add5Step();
  engine::RefPtr<BaseBox> held(heldTile());
  ASSERT_TRUE(held);
  const int column = held->column;
  const int row = held->row;
  // A cascade clears it and another tile falls into its cell.
  k->pieces[cellAt(column, row)] = nullptr;
  held->removeFromParent();
  BaseBox* other = tile(column, row == 0 ? 1 : 0);
  ASSERT_NE(other, nullptr);
  k->pieces[cellAt(column, row == 0 ? 1 : 0)] = nullptr;
  k->pieces[cellAt(column, row)] = other;
  play(1);
  EXPECT_EQ(balls(), 0);
  EXPECT_EQ(held->special, 0);
  EXPECT_EQ(other->special, 0);
  EXPECT_EQ(timesLogged("the continue's colour ball finds its tile at " + std::to_string(column) + "," + std::to_string(row) +
                  " gone"),
            1);
}

// Actions on the controller stop with it: moves that would land on a level that has gone do nothing.
TEST_F(Continue, AGrantOnALevelThatHasGoneDoesNothing) {
  ASSERT_NE(lost(), nullptr);
  engine::RefPtr<GameKernel> kept(k);
  k->continuesUsed = 2;
  k->add5Step();
  play(0.1);
  k->removeFromParent();
  play(3);
  EXPECT_EQ(kept->movesLeft, 0);
  EXPECT_FALSE(kept->inputEnabled);
  EXPECT_EQ(kept->outcome, GameKernel::Outcome::Lost);
  EXPECT_FALSE(logged("colour ball"));
  kept.reset();
  k = nullptr;

  // A buy whose panel is still leaving when the controller goes: no grant, and no crash.
  ASSERT_NE(lost(), nullptr);
  ASSERT_NE(offer(), nullptr);
  tap(button("Button_3"));
  k->removeFromParent();
  k = nullptr;
  play(3);
  EXPECT_EQ(coinBar->getLocalZOrder(), 200) << "the grant step never ran";
}

TEST_F(Continue, TheLevelStartsTwoMovesLeaveInputToTheStart) {
  ASSERT_NE(lost(kBoard, 1000, 981), nullptr);
  k->inputEnabled = false;
  k->outcome = GameKernel::Outcome::None;
  k->outcomeHandedOn = false;
  k->levelStart.startBonusWait = 0;
  k->add2Step();
  EXPECT_FLOAT_EQ(k->levelStart.startBonusWait, 1.5f);
  ASSERT_NE(picture("fuhuo/jia2.png"), nullptr);
  play(1.62);
  EXPECT_EQ(k->movesLeft, 0);
  play(0.06);
  EXPECT_EQ(k->movesLeft, 1);
  EXPECT_FLOAT_EQ(k->mascot->mixFor("shibai", "pingchang"), 0.2f);
  EXPECT_EQ(k->mascot->currentAnimation(0), "pingchang");
  play(0.06);
  EXPECT_EQ(k->movesLeft, 2);
  play(1);
  EXPECT_FALSE(k->inputEnabled) << "the start switches input on, not the grant";

  ASSERT_NE(lost(kWalledIn, 1000, 982), nullptr);
  k->add2Step();
  play(1.8);
  EXPECT_EQ(k->movesLeft, 2);
  EXPECT_EQ(timesLogged("has no valid swap left: shuffle 1"), 1) << "a board without a swap is shuffled";
}

TEST_F(Continue, TheStartVideosMovesComeBeforeInput) {
  startLevels = false;
  k = openText(kBoard, 983);
  ASSERT_NE(k, nullptr);
  k->levelStart.startMovesVideo = true;
  const int moves = k->movesLeft;
  // The bonus step at 4.2 s adds them; input waits the 1.5 s they set.
  play(4.25);
  EXPECT_FLOAT_EQ(k->levelStart.startBonusWait, 1.5f);
  EXPECT_FALSE(k->inputEnabled);
  play(1.4);
  EXPECT_FALSE(k->inputEnabled);
  play(0.1);
  EXPECT_TRUE(k->inputEnabled);
  play(0.3);
  EXPECT_EQ(k->movesLeft, moves + 2);
}

TEST_F(Continue, WithoutItsPanelTheOfferGoesOnAsDeclined) {
  ASSERT_NE(lost(), nullptr);
  // A broken panel file, searched before the sample assets.
  mkdir((folder() + "/csb").c_str(), 0700);
  std::ofstream(folder() + "/csb/fuhuo_layer_0.csb") << "not a layout";
  engine::LayoutLoader::clearCache();
  k->showVideoOutofMove(1);
  engine::LayoutLoader::clearCache();
  EXPECT_TRUE(logged("no continue panel"));
  EXPECT_EQ(k->getChildByName("out_of_layer"), nullptr);
  EXPECT_EQ(coinBar->getLocalZOrder(), 0);
  EXPECT_FALSE(coinBar->isTouchEnabled());
  EXPECT_EQ(k->offer.kind, GameKernel::OfferPanel::Kind::None);
  EXPECT_EQ(levelpopups::lastOpened(), "lose");
  ASSERT_NE(k->getChildByTag(800), nullptr);
}

TEST_F(Continue, ASecondOpeningLeavesTheOpenPanelAlone) {
  ASSERT_NE(lost(), nullptr);
  engine::Node* first = offer();
  ASSERT_NE(first, nullptr);
  k->showVideoOutofMove(1);
  EXPECT_TRUE(logged("an offer is open"));
  int panels = 0;
  for (engine::Node* child : k->getChildren()) panels += child->getName() == "fuhuo_layer" ? 1 : 0;
  EXPECT_EQ(panels, 1);
  EXPECT_EQ(k->offer.layout.get(), first);
  tap(button("Button_1"));
  play(0.5);
  EXPECT_EQ(panel(), nullptr);
  EXPECT_EQ(k->getChildByName("out_of_layer"), nullptr);
}

TEST_F(Continue, ANarrowScreenScalesThePanelAndCentresTheFlyIn) {
  engine::Director::instance().getOpenGLView()->setFrameSize(640, 1280);
  ASSERT_NE(lost(), nullptr);
  const float w = k->visibleSize.width;
  ASSERT_LT(w, 720);
  ASSERT_NE(offer(), nullptr);
  EXPECT_FLOAT_EQ(panel()->getPositionX(), w / 2);
  EXPECT_NEAR(panel()->getScale(), w / 720, 1e-4);
  tap(button("Button_3"));
  EXPECT_EQ(k->continuesUsed, 1) << "the scaled panel's buy button takes the tap";
  play(kBuyExit + 0.5 + 0.02);
  engine::Sprite* flying = picture("fuhuo/jia5.png");
  ASSERT_NE(flying, nullptr);
  EXPECT_NEAR(flying->getPositionX(), w / 2, 1);
  play(kFiveLand);
  EXPECT_EQ(k->movesLeft, 5);
}

TEST_F(Continue, WithoutAMascotThePanelAndTheGrantsStillWork) {
  SpinAnimation::destroy();  // an empty skeleton cache: no "girl"
  ASSERT_NE(lost(kBoard, 1000, 984), nullptr);
  ASSERT_EQ(k->mascot, nullptr);
  ASSERT_NE(offer(), nullptr);
  tap(button("Button_3"));
  play(kBuyExit + kFiveLand + 0.05);
  EXPECT_EQ(k->movesLeft, 5);
  EXPECT_TRUE(k->inputEnabled);
  k->add2Step();
  play(2);
  EXPECT_EQ(k->movesLeft, 7);
}

}  // namespace
