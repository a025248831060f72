// The revive gift on the controller, on the virtual clock: the gift over the lost level, its decline to the loss
// popup or the event map, the purchase of the pack (a failed answer leaves it usable), the pack's credit and
// display up to its 5 moves, the booster slot it stocks or unlocks, and the answers that must credit the pack
// without its follow-up: after a decline, after the level has gone, a second purchase; and a wrong product.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "../board/BoardFixture.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/glview.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/scene.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "level/RevivePurchase.h"
#include "popups/level/LevelPopups.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"

namespace {


// Twelve plain tiles with no match.
const char* const kBoard =
    ".1 .2 .3 .4\n"
    ".3 .4 .1 .2\n"
    ".1 .2 .3 .4\n";

constexpr int kPack = 19;
// From the purchase's answer to the end step of the last display (3.0 + 0.2 + 0.2 + 0.9 s).
constexpr double kMovesAfter = 4.3;

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
SDKUtil* bridge() { return SDKUtil::getInstance(); }

class ReviveGift : public boardtest::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    coinBar = engine::RefPtr<engine::ui::Widget>(engine::ui::Widget::create());
    levelScene.coinBar = coinBar.get();
    GameScene::vorpleScene = &levelScene;
  }

  // The third out-of-moves of `level`: no move left, input off, two continues taken.
  GameKernel* lose(int level) {
    k = openText(kBoard, level);
    if (k == nullptr) return nullptr;
    k->movesLeft = 0;
    k->inputEnabled = false;
    k->continuesUsed = 2;
    engine::AudioEngine::clearCalls();
    return k;
  }
  // The gift opened over that loss, as the offers would open it.
  GameKernel* openGift(int level = 985) {
    if (lose(level) == nullptr) return nullptr;
    k->fuhuogift(1);
    return k;
  }
  engine::Node* gift() const { return k->getChildByName("fuhuo_layer"); }
  engine::ui::Button* button(const char* name) const {
    engine::Node* layout = gift();
    return layout != nullptr ? dynamic_cast<engine::ui::Button*>(layout->findChild(name)) : nullptr;
  }
  // A finger's tap on the gift's button `name` (decline "Button_1", buy "Button_2").
  void press(const char* name) const {
    engine::ui::Button* b = button(name);
    ASSERT_NE(b, nullptr) << name;
    tapAt(b->getParent()->convertToWorldSpace(b->getPosition()));
  }
  // The bridge's answer to the purchase, as the Java side would give it.
  static void answer(int product, int result) { bridge()->getBuyResult(product, result); }
  // Buys the pack and answers with success.
  void buy() {
    press("Button_2");
    ASSERT_TRUE(bridge()->hasPendingPurchase());
    answer(kPack, 1);
  }
  // The wallet as the store holds it (read again from the store).
  static std::array<int, 3> savedPack() {
    PropSystem::purgeInstance();
    const PropSystem* wallet = PropSystem::getInstance();
    return {wallet->outTool1, wallet->tool0, wallet->coin};
  }
  // The controller's children at z.
  std::vector<engine::Node*> childrenAt(int z) const {
    std::vector<engine::Node*> found;
    for (engine::Node* child : k->getChildren()) {
      if (child->getLocalZOrder() == z) found.push_back(child);
    }
    return found;
  }
  // The pictures of the displays shown now, each with its amount: "picture x<amount>".
  std::vector<std::string> itemsShown() const {
    std::vector<std::string> items;
    for (engine::Node* child : childrenAt(124)) {
      const auto* picture = dynamic_cast<const engine::Sprite*>(child);
      if (picture == nullptr) continue;
      std::string amount;
      for (engine::Node* label : child->getChildren()) {
        if (const auto* text = dynamic_cast<const engine::Label*>(label)) amount = text->getString();
      }
      items.push_back(picture->pictureName() + " " + amount);
    }
    return items;
  }
  // The gift is open and not settled: its buttons still act.
  bool giftOpen() const { return k->offer.kind == GameKernel::OfferPanel::Kind::Revive && !k->offer.settled; }
  // Whether the purchase's follow-up ran: its display (the dim that swallows touches, rewarding) has begun.
  bool followUpRan() const { return !childrenAt(122).empty() || LevelScene::rewarding; }

  GameScene levelScene;
  engine::RefPtr<engine::ui::Widget> coinBar;
  GameKernel* k = nullptr;
};

TEST_F(ReviveGift, OpensOverTheLostLevelWithTheCoinBarRaised) {
  ASSERT_NE(lose(985), nullptr);
  // A mascot whose skeleton has both sad animations, in place of the level's own.
  engine::SkeletonAnimation* dog = engine::SkeletonAnimation::createWithData(
      engine::SkeletonData::create("girl", {{"pingchang", 1.0f}, {"shibai", 1.0f}, {"shibai2", 1.0f}}));
  ASSERT_NE(dog, nullptr);
  k->addChild(dog);
  k->mascot = dog;
  k->fuhuogift(0);

  EXPECT_EQ(coinBar->getLocalZOrder(), 200);
  EXPECT_TRUE(coinBar->isTouchEnabled());
  EXPECT_EQ(played("music/outofmove.mp3"), 1);
  engine::Node* dim = k->getChildByName("out_of_layer");
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->getLocalZOrder(), 120);
  ASSERT_NE(gift(), nullptr);
  EXPECT_EQ(gift()->getLocalZOrder(), 121);
  EXPECT_EQ(gift()->getPosition(), engine::Vec2(360, 640));
  EXPECT_FLOAT_EQ(gift()->getScale(), 1.0f);
  EXPECT_TRUE(giftOpen());
  EXPECT_EQ(dog->currentAnimation(), "shibai");
  EXPECT_FLOAT_EQ(dog->mixFor("shibai", "shibai2"), 0.1f);

  play(0.6);  // the opening ends on frame 40, at 0.67 s
  EXPECT_EQ(dim->getOpacity(), 180);
  EXPECT_EQ(dog->currentAnimation(), "shibai");
  play(0.1);
  EXPECT_EQ(dog->currentAnimation(), "shibai2");
  ASSERT_NE(dog->getCurrent(0), nullptr);
  EXPECT_TRUE(dog->getCurrent(0)->loop);
  EXPECT_EQ(levelpopups::lastOpened(), "") << "nothing more until a button is used";
}

TEST_F(ReviveGift, NarrowScreenWithoutMascotShrinksTheGift) {
  engine::Director::instance().getOpenGLView()->setFrameSize(640, 1280);
  ASSERT_NE(lose(986), nullptr);
  k->mascot = nullptr;  // no skeleton "girl" cached
  k->fuhuogift(1);
  ASSERT_NE(gift(), nullptr);
  EXPECT_FLOAT_EQ(gift()->getScale(), 640.0f / 720.0f);
  EXPECT_EQ(gift()->getPosition(), engine::Vec2(320, 640));
  play(1.0);
  EXPECT_TRUE(giftOpen());
}

TEST_F(ReviveGift, AGiftThatCannotBeShownLeadsToTheLoss) {
  mkdir((folder() + "/csb").c_str(), 0700);
  std::ofstream(folder() + "/csb/fuhuo_gift.csb") << "not a layout";
  engine::LayoutLoader::clearCache();
  ASSERT_NE(openGift(), nullptr);
  EXPECT_TRUE(logged("GameKernel: revive gift: no layout csb/fuhuo_gift.csb; the level is lost"));
  EXPECT_EQ(levelpopups::lastOpened(), "lose") << "not a lost level left without a way on";
  EXPECT_EQ(k->getChildByName("out_of_layer"), nullptr);
  EXPECT_EQ(coinBar->getLocalZOrder(), 0);
  EXPECT_EQ(k->offer.kind, GameKernel::OfferPanel::Kind::None);
  engine::LayoutLoader::clearCache();
}

TEST_F(ReviveGift, DeclineSettlesAtOnceAndLeadsToTheLossOrTheEventMap) {
  struct Case {
    int sceneType;
    double leavesAfter;  // seconds from the decline
    const char* opened;
  };
  const Case cases[] = {{0, 0.4, "lose"}, {1, 0.4 + 1.1, "carnival"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opened);
    if (k != nullptr) k->removeFromParent();
    levelpopups::forget();
    GameScene::g_sceneType = c.sceneType;
    ASSERT_NE(openGift(), nullptr);
    // The event map replaces the scene that holds the controller.
    const engine::RefPtr<GameKernel> kept(k);
    play(0.7);
    press("Button_1");
    EXPECT_FALSE(giftOpen()) << "settled at once";
    EXPECT_FALSE(button("Button_1")->isTouchEnabled());
    EXPECT_FALSE(button("Button_2")->isTouchEnabled()) << "a late buy cannot follow a decline";
    EXPECT_EQ(coinBar->getLocalZOrder(), 0);
    EXPECT_FALSE(coinBar->isTouchEnabled());
    play(0.15);
    EXPECT_EQ(k->getChildByName("out_of_layer"), nullptr);
    ASSERT_NE(gift(), nullptr);
    EXPECT_LT(gift()->getScale(), 1.0f);
    play(c.leavesAfter - 0.25);
    EXPECT_EQ(levelpopups::lastOpened(), "") << "not before the gift has shrunk away (and the curtain)";
    const engine::Node* curtain = engine::Director::instance().getRunningScene()->getChildByName("jump_scene");
    EXPECT_EQ(curtain != nullptr, c.sceneType == 1) << "the curtain covers the lost event level";
    if (curtain != nullptr) {
      EXPECT_EQ(curtain->getLocalZOrder(), 1000);
    }
    EXPECT_EQ(played("music/guochang.mp3"), c.sceneType == 1 ? 1 : 0);
    play(0.2);
    EXPECT_EQ(gift(), nullptr);
    EXPECT_EQ(levelpopups::lastOpened(), c.opened);
    EXPECT_EQ(k->getChildByTag(800) != nullptr, c.sceneType == 0) << "the loss popup's dim";
    EXPECT_EQ(played("music/outofmove.mp3"), c.sceneType == 0 ? 2 : 1);
    EXPECT_FALSE(bridge()->hasPendingPurchase());
    EXPECT_EQ(k->offer.kind, GameKernel::OfferPanel::Kind::None) << "forgotten once its layout has gone";
    if (c.sceneType == 1) {
      play(1.0 / 48);
      const engine::Scene* running = engine::Director::instance().getRunningScene();
      ASSERT_FALSE(running->getChildren().empty());
      EXPECT_EQ(running->getChildren().front()->typeName(), "Carnival");
    }
  }
}

TEST_F(ReviveGift, AFailedPurchaseLeavesTheGiftUsable) {
  ASSERT_NE(openGift(), nullptr);
  play(0.7);
  press("Button_2");
  EXPECT_TRUE(bridge()->hasPendingPurchase()) << "the pack is asked for";
  answer(kPack, 0);
  EXPECT_TRUE(giftOpen());
  EXPECT_TRUE(button("Button_1")->isTouchEnabled());
  EXPECT_TRUE(button("Button_2")->isTouchEnabled());
  EXPECT_EQ(savedPack(), (std::array<int, 3>{0, -1, 0})) << "nothing credited";
  EXPECT_FALSE(followUpRan());

  buy();  // the second try succeeds
  EXPECT_EQ(savedPack(), (std::array<int, 3>{1, 2, 300}));
  EXPECT_TRUE(followUpRan());
}

TEST_F(ReviveGift, ThePackIsCreditedShownAndGoesOnWithTheLevel) {
  ASSERT_NE(openGift(), nullptr);
  play(0.7);
  const int events = timesLogged("UMUserAgent");  // user events reach no Java side here: each logs its drop
  buy();
  EXPECT_EQ(timesLogged("UMUserAgent"), events + 1) << "the purchase's user event";
  EXPECT_EQ(savedPack(), (std::array<int, 3>{1, 2, 300})) << "saved: a new wallet reads it back";
  EXPECT_TRUE(store().getBool("grade_tool_0", false));
  EXPECT_FALSE(giftOpen());
  EXPECT_FALSE(button("Button_1")->isTouchEnabled()) << "no decline after the purchase";
  EXPECT_TRUE(LevelScene::rewarding);
  const std::vector<engine::Node*> dims = childrenAt(122);
  ASSERT_EQ(dims.size(), 1u);
  const auto* dim = dynamic_cast<const engine::ui::Panel*>(dims[0]);
  ASSERT_NE(dim, nullptr);
  EXPECT_TRUE(dim->isTouchEnabled()) << "it swallows touches";
  EXPECT_EQ(dim->getContentSize(), k->visibleSize);

  struct Step {
    double at;  // seconds after the answer
    std::vector<std::string> items;
    int shines;
    int sounds;
  };
  const Step steps[] = {
      {0.1, {"play/out_tool1.png x1"}, 1, 1},
      {1.45, {"play/out_tool1.png x1"}, 0, 1},  // its shine has gone after 1.4 s, the item fades until 1.5 s
      {1.6, {"play/tool_1.png x2"}, 1, 2},
      {3.1, {"shop/jinbi2.png x300"}, 1, 3},
      {4.0, {"shop/jinbi2.png x300"}, 1, 3},
  };
  double now = 0;
  for (const Step& s : steps) {
    play(s.at - now);
    now = s.at;
    SCOPED_TRACE(s.at);
    EXPECT_EQ(itemsShown(), s.items);
    int shines = 0;
    for (engine::Node* child : childrenAt(123)) shines += child->typeName() == "Armature" ? 1 : 0;
    EXPECT_EQ(shines, s.shines);
    EXPECT_EQ(played("music/get_prop.mp3"), s.sounds);
    EXPECT_NE(gift(), nullptr);
    EXPECT_TRUE(LevelScene::rewarding);
  }

  play(kMovesAfter - 0.05 - now);
  EXPECT_TRUE(LevelScene::rewarding);
  EXPECT_NE(gift(), nullptr);
  EXPECT_EQ(coinBar->getLocalZOrder(), 200);
  play(0.1);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(gift(), nullptr);
  EXPECT_EQ(k->getChildByName("out_of_layer"), nullptr);
  EXPECT_EQ(coinBar->getLocalZOrder(), 0);
  EXPECT_FALSE(coinBar->isTouchEnabled());
  EXPECT_EQ(k->offer.kind, GameKernel::OfferPanel::Kind::None);
  EXPECT_FALSE(childrenAt(122).empty()) << "the dim stays 4.5 s";
  play(0.5);
  EXPECT_TRUE(childrenAt(122).empty());
  EXPECT_TRUE(itemsShown().empty());
  EXPECT_EQ(timesLogged("not open"), 0);
}

TEST_F(ReviveGift, TheStockedSlotShowsItsNewCountAndALockedOneOpens) {
  struct Case {
    int stored;  // in-level booster 0 in the store, -1 locked (no "grade_tool_0")
    int count;
  };
  const Case cases[] = {{-1, 2}, {0, 2}, {3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    if (k != nullptr) k->removeFromParent();
    store().remove("grade_tool_0");
    store().remove("tool_0");
    if (c.stored >= 0) {
      store().setBool("grade_tool_0", true);
      store().setInt("tool_0", c.stored);
    }
    PropSystem::purgeInstance();
    ASSERT_NE(openGift(), nullptr);
    ASSERT_EQ(k->boosterCounts[0], c.stored);
    engine::ui::Button* slot = k->boosterBar.toolButtons[0];
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->isVisible(), c.stored >= 0);
    play(0.7);
    buy();

    EXPECT_EQ(k->boosterCounts[0], c.count);
    EXPECT_TRUE(store().getBool("grade_tool_0", false));
    EXPECT_TRUE(slot->isVisible());
    EXPECT_TRUE(slot->isTouchEnabled());
    EXPECT_EQ(slot->normalPicture(), "box/tool_1.png");
    const engine::Sprite* badge = k->boosterBar.toolBadges[0];
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->pictureName(), "game/tool_yuan.png");
    EXPECT_EQ(badge->getPosition(), slot->getPosition() + engine::Vec2(35, -35));
    ASSERT_NE(k->boosterBar.toolCountLabels[0], nullptr);
    EXPECT_EQ(k->boosterBar.toolCountLabels[0]->getString(), std::to_string(c.count));
    EXPECT_TRUE(k->boosterBar.toolCountLabels[0]->isVisible());
    int locks = 0;
    for (engine::Node* child : k->getChildren()) {
      const auto* picture = dynamic_cast<const engine::Sprite*>(child);
      locks += picture != nullptr && picture->pictureName() == "game/tool_suo.png" ? 1 : 0;
    }
    EXPECT_EQ(locks, 2) << "only slots 1 and 2 keep their locks";
    play(kMovesAfter + 0.5);
    EXPECT_EQ(k->boosterCounts[0], c.count) << "the bar does not count the new boosters up a second time";
  }
}

TEST_F(ReviveGift, AnAnswerAfterTheDeclineCreditsThePackWithoutItsFollowUp) {
  ASSERT_NE(openGift(), nullptr);
  play(0.7);
  press("Button_2");
  play(3.1);  // the bridge's loading overlay gives way without an answer
  press("Button_1");
  ASSERT_FALSE(giftOpen());
  answer(kPack, 1);
  EXPECT_EQ(savedPack(), (std::array<int, 3>{1, 2, 300})) << "paid for, so delivered";
  EXPECT_FALSE(followUpRan());
  EXPECT_EQ(timesLogged("GameKernel: revive gift is not open; the pack brings no display and no moves"), 1);
  play(2.0);
  EXPECT_EQ(levelpopups::lastOpened(), "lose") << "the decline goes on to the loss";
  EXPECT_EQ(played("music/get_prop.mp3"), 0);
}

TEST_F(ReviveGift, AnAnswerAfterTheLevelHasGoneCreditsThePack) {
  for (bool destroyed : {true, false}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "off the screen");
    LevelScene::rewarding = false;
    store().remove("coin");
    store().remove("tool_0");
    store().remove("out_tool_1");
    PropSystem::purgeInstance();
    ASSERT_NE(openGift(), nullptr);
    play(0.7);
    press("Button_2");
    engine::RefPtr<GameKernel> kept(destroyed ? nullptr : k);
    k->removeFromParent();
    k = nullptr;
    answer(kPack, 1);
    EXPECT_EQ(savedPack(), (std::array<int, 3>{1, 2, 300}));
    EXPECT_FALSE(LevelScene::rewarding);
    EXPECT_EQ(timesLogged("revive gift: the level has gone; the pack is credited without its display and moves"),
              destroyed ? 1 : 2);
  }
}

TEST_F(ReviveGift, AWrongProductGrantsNothingAndASecondPurchaseNoSecondFollowUp) {
  ASSERT_NE(openGift(), nullptr);
  play(0.7);
  press("Button_2");
  answer(7, 1);
  EXPECT_EQ(savedPack(), (std::array<int, 3>{0, -1, 0}));
  EXPECT_FALSE(followUpRan());
  EXPECT_TRUE(giftOpen()) << "still usable";
  EXPECT_EQ(timesLogged("purchase answer for product 7: no purchase waits for it"), 1);
  EXPECT_TRUE(bridge()->hasPendingPurchase()) << "the pack's purchase still waits for its own answer";

  buy();
  ASSERT_TRUE(followUpRan());
  // A new purchase of the pack for the same level while its display runs.
  bridge()->buyCoin(RevivePurchase::create(k->link.get()), &RevivePurchase::delivered, kPack);
  answer(kPack, 1);
  EXPECT_EQ(savedPack(), (std::array<int, 3>{2, 4, 600})) << "a second purchase is credited too";
  EXPECT_EQ(timesLogged("GameKernel: revive gift is not open"), 1);
  play(kMovesAfter + 1);
  EXPECT_EQ(played("music/get_prop.mp3"), 3) << "one display";
  EXPECT_EQ(k->boosterCounts[0], 2) << "the first refresh showed its own count";
}

TEST_F(ReviveGift, ALevelThatGoesDuringTheDisplayReleasesRewarding) {
  ASSERT_NE(openGift(), nullptr);
  play(0.7);
  buy();
  play(2.0);
  ASSERT_TRUE(LevelScene::rewarding);
  k->removeFromParent();
  k = nullptr;
  EXPECT_FALSE(LevelScene::rewarding) << "the buttons that test it must not stay dead";
  play(kMovesAfter);
  EXPECT_FALSE(LevelScene::rewarding);
}

}  // namespace
