// The openers of the shop's and the rewards' popups: each adds its popup to the parent it is given, at its z-order
// with its tag, and records what it opened; without a parent nothing opens.
#include "EconomyWorld.h"

#include "app/LifeSystem.h"
#include "popups/level/LevelPopups.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/PopupTags.h"

#include <functional>

namespace economytest {
namespace {

using Openers = EconomyWorld;

TEST_F(Openers, EachOpensItsPopupOnTheParentAtItsZOrderWithItsTag) {
  struct Case {
    const char* what;
    // Holds the openers that take only a parent as well as the lambdas that fix a z-order or a
    // tag, so one loop can call them all.
    std::function<bool(engine::Node*)> open;
    int z, tag;
    const char* type;
  };
  // Z-orders and tags are written as numbers, so a changed constant fails here. Some popups share
  // a tag: 10005 serves both sales and the VIP popup, 10002 both lives popups, so the type name is
  // what tells them apart.
  const Case cases[] = {
      {"shop", [](engine::Node* p) { return metapopups::openCoinShop(p, PopupZ::kPopup, PopupTag::kCoinShop); },
       500, 10001, "ShopLayer"},
      {"shop", [](engine::Node* p) { return metapopups::openCoinShop(p, PopupZ::kShopOverWheel, PopupTag::kCoinShop); },
       502, 10001, "ShopLayer"},
      {"super_sale", metapopups::openSuperSale, 500, 10005, "SuperLayer"},
      {"special_sale", metapopups::openSpecialSale, 500, 10005, "SpecialOffer"},
      {"lives_pack", [](engine::Node* p) { return metapopups::openLivesPack(p, PopupTag::kLives); }, 500, 10002,
       "LibaoLayer"},
      {"lives", [](engine::Node* p) { return metapopups::openLivesPopup(p, PopupTag::kLives); }, 500, 10002,
       "LifeLayer"},
      {"daily", metapopups::openDaily, 500, 10003, "DailyLayer"},
      {"vip", metapopups::openVip, 500, 10005, "VipLayer"},
      {"wheel", metapopups::openPrizeWheel, 500, 10004, "SpinLayer"},
      {"video_coins", metapopups::openVideoCoins, 500, 10011, "WatchVideo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    LevelScene* parent = showMap();
    // Without this, a row that records nothing could pass on the record of the row before it, as
    // the second shop row would.
    levelpopups::forget();
    ASSERT_TRUE(c.open(parent));
    engine::Node* popup = parent->getChildByTag(c.tag);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->typeName(), c.type);
    EXPECT_EQ(popup->getLocalZOrder(), c.z);
    EXPECT_EQ(levelpopups::lastOpened(), c.what);
    // The name and the tag are joined by a colon, for example "shop:10001".
    EXPECT_EQ(levelpopups::wanted(), std::string(c.what) + ":" + std::to_string(c.tag));
    EXPECT_FALSE(c.open(nullptr)) << "no parent, no popup";
  }
}

TEST_F(Openers, TheHeartOpensTheLivesPackWithNoLifeLeftAndElseTheLivesPopup) {
  for (int lives : {0, 1, 5}) {
    SCOPED_TRACE(lives);
    store().setInt("life", lives);
    // The instance is dropped after the write, so the next one reads the new count from the store.
    LifeSystem::purgeInstance();
    LevelScene* parent = showMap();
    ASSERT_TRUE(metapopups::openLives(parent));
    engine::Node* popup = parent->getChildByTag(PopupTag::kLives);
    ASSERT_NE(popup, nullptr);
    // One life is already enough for the plain lives popup; only 0 leads to the pack.
    EXPECT_EQ(popup->typeName(), lives == 0 ? "LibaoLayer" : "LifeLayer");
  }
}

TEST_F(Openers, TheLevelsCoinShopOpensOnTheLevelSceneWithoutATag) {
  GameScene* level = showLevelScene();
  // The call takes no parent, so the opener finds the level scene itself. The popup being its only
  // child shows that it landed there.
  levelpopups::openCoinShop();
  ASSERT_EQ(level->getChildrenCount(), 1u);
  engine::Node* popup = level->getChildren().front();
  EXPECT_EQ(popup->typeName(), "ShopLayer");
  EXPECT_EQ(popup->getLocalZOrder(), 500);
  // Without a tag getChildByTag cannot find this popup, which is why the test takes it as the
  // first child.
  EXPECT_EQ(popup->getTag(), engine::kInvalidTag);
}

}  // namespace
}  // namespace economytest
