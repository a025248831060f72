// The reward boxes on a bare event layer, on the virtual clock: the opening of the box the level just won leads to,
// the box popup with its items, and the claim (one store write of the grant, the cloud copy after it, the box's
// opened picture, the popup and the opening gone, the marker on to the next level or hidden after the last), paid
// once however often the claim is tapped.
#include "BareEventMap.h"
#include "StoreWrites.h"

#include <string>

#include "app/LifeSystem.h"
#include "engine/armature.h"
#include "engine/label.h"

namespace carnivaltest {
namespace {

// Checks the reward boxes by calling the event layer's steps by hand, openGift and then getReward,
// and moving the clock between them. The popup's pieces hang directly on the layer and are found
// by local z, so the constants below have to match the z values the layer gives them. The claim
// tests save a known wallet first, then start counting store writes and SDK calls, tap the claim,
// and read the wallet again after a restart. Expected items come partly from literals and partly
// from boxrules.
constexpr int kDimZ = 520;
constexpr int kShineZ = 522;
constexpr int kContentsZ = 523;
constexpr int kClaimZ = 525;

class Boxes : public BareEventMap {
 protected:
  // The first child of `parent` at local z `z`, or null.
  static engine::Node* childAtZ(const engine::Node* parent, int z) {
    // The first match in child order wins, so a second node at the same z would go unnoticed here.
    for (engine::Node* child : parent->getChildren()) {
      if (child->getLocalZOrder() == z) return child;
    }
    return nullptr;
  }
  static engine::ui::Button* claimButton(const Carnival* layer) {
    // Null means either that nothing stands at the claim's z or that the node there is no button;
    // the double-tap test relies on it to see the button gone.
    return dynamic_cast<engine::ui::Button*>(childAtZ(layer, kClaimZ));
  }
  // The box of `count` opened and its popup shown, as the event layer does after a win: the popup 1.2 s later.
  Carnival* openedWithPopup(int count) {
    Carnival* layer = bareMap(count);
    // A missing layer is handed back as null so that the calling test stops at its own ASSERT_NE.
    if (layer == nullptr) return nullptr;
    layer->openGift();
    play(1.2);
    layer->getReward();
    // Half a second outlasts the pop-in (0.4 s for the contents, 0.3 s for the shine), so tests
    // tap a popup that has come to rest.
    play(0.5);
    return layer;
  }
  // The cloud copies sent among the recorded SDK calls.
  static int cloudCopies(const std::string& calls) {
    int count = 0;
    // The search resumes one character after each match; from the match itself it would find the
    // same call for ever. The parenthesis in the pattern keeps longer names with the same
    // beginning out of the count.
    for (std::size_t at = calls.find("firebaseSaveDate("); at != std::string::npos;
         at = calls.find("firebaseSaveDate(", at + 1)) {
      ++count;
    }
    return count;
  }
};

TEST_F(Boxes, TheBoxOfTheLevelJustWonHidesWhileItsOpeningPlaysAtItsPlace) {
  // The count is the level to play next, so the box belongs to the level before it: 4 opens box 1
  // for level 3, 6 opens box 2 for level 5, 9 opens box 3 for level 8.
  const struct {
    int count;
    int box;  // 0: no box opens
  } cases[] = {{4, 1}, {6, 2}, {9, 3}, {5, 0}, {8, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Carnival* layer = bareMap(c.count);
    ASSERT_NE(layer, nullptr);
    layer->openGift();
    play(kFrame);
    // With box 0 no k matches, so all boxes have to stay visible.
    for (int k = 1; k <= boxrules::kBoxes; ++k) EXPECT_EQ(boxNode(layer, k)->isVisible(), k != c.box) << "box " << k;
    if (c.box == 0) {
      EXPECT_EQ(layer->boxOpening, nullptr);
      continue;
    }
    engine::Armature* opening = layer->boxOpening;
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->data().name, "candyhezidakai");
    EXPECT_EQ(opening->getParent(), layer->ui.bg2);
    EXPECT_EQ(opening->getPosition(), boxNode(layer, c.box)->getPosition());
    // Boxes count from 1 and animations from 0, so box 3 plays animations[2]; the ASSERT_LT keeps
    // the index below within range.
    const int animation = c.box - 1;
    ASSERT_LT(animation, opening->getAnimation()->getMovementCount());
    EXPECT_EQ(opening->getAnimation()->getCurrentMovementID(),
              opening->data().animations[static_cast<std::size_t>(animation)].name);
  }
}

TEST_F(Boxes, AfterLevelFiveThePopupShowsBoxTwoItemsOverADimWithTheShineAndTheClaimButton) {
  Carnival* layer = bareMap(6);
  ASSERT_NE(layer, nullptr);
  engine::AudioEngine::clearCalls();
  // Called without openGift before it: the popup does not need an opening to be playing.
  layer->getReward();
  EXPECT_EQ(played("music/get_prop.mp3"), 1);

  auto* dim = dynamic_cast<engine::ui::Panel*>(childAtZ(layer, kDimZ));
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->getBackGroundColorOpacity(), 150);
  EXPECT_TRUE(dim->isTouchEnabled());
  EXPECT_EQ(dim->getContentSize().width, 720);
  EXPECT_EQ(dim->getContentSize().height, 1280);

  auto* shine = dynamic_cast<engine::Armature*>(childAtZ(layer, kShineZ));
  ASSERT_NE(shine, nullptr);
  EXPECT_EQ(shine->data().name, "jiangpingzhanshi02");
  EXPECT_EQ(shine->getPosition(), engine::Vec2(360, 690));
  // No time has passed since getReward, so this and the contents' 0.4 are the sizes the pop-in
  // starts from; a play() before them would change both.
  EXPECT_FLOAT_EQ(shine->getScale(), 0.2f);
  EXPECT_EQ(shine->getOpacity(), 255);
  EXPECT_EQ(shine->getAnimation()->getCurrentMovementID(), shine->data().animations[0].name);

  engine::Node* contents = childAtZ(layer, kContentsZ);
  ASSERT_NE(contents, nullptr);
  EXPECT_EQ(contents->getPosition(), engine::Vec2(360, 690));
  EXPECT_FLOAT_EQ(contents->getScale(), 0.4f);
  const struct {
    std::string icon;
    float x;
    std::string label;
  } items[] = {{"play/out_tool3.png", -120, "x1"}, {"box/tool_1.png", 0, "x1"}, {"level/jinbi.png", 120, "x100"}};
  // The size is asserted first because the loop indexes the children directly, and child order has
  // to be the items' order from left to right.
  ASSERT_EQ(contents->getChildren().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(items[i].icon);
    auto* icon = dynamic_cast<engine::Sprite*>(contents->getChildren()[i]);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pictureName(), items[i].icon);
    EXPECT_EQ(icon->getPosition(), engine::Vec2(items[i].x, 0));
    ASSERT_EQ(icon->getChildren().size(), 1u);
    auto* label = dynamic_cast<engine::Label*>(icon->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), items[i].label);
    EXPECT_EQ(label->getPosition(), engine::Vec2(icon->getContentSize().width / 2, 0));
  }

  engine::ui::Button* claim = claimButton(layer);
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->normalPicture(), "bonus/Claim111.png");
  EXPECT_EQ(claim->getPosition(), engine::Vec2(358, 428));

  play(0.2);
  EXPECT_NEAR(contents->getScale(), 1.2f, 0.01f) << "up to 1.2 in 0.2 s";
  // Now 0.4 s in, the contents have gone from 0.4 over 1.2 to 1 and the shine's growth has ended,
  // so final sizes are compared.
  play(0.2);
  EXPECT_FLOAT_EQ(contents->getScale(), 1.0f) << "and back to 1";
  EXPECT_FLOAT_EQ(shine->getScale(), 1.0f) << "the shine has grown to full size in 0.3 s";
  // Comparing the pointer also catches a popup that was taken down and built again.
  EXPECT_EQ(childAtZ(layer, kDimZ), dim) << "the popup stays until its claim";
}

TEST_F(Boxes, ThePopupOfEachBoxShowsItsItemsAndOtherCountsShowNone) {
  for (int count : {4, 6, 9, 1, 5, 8}) {
    SCOPED_TRACE(count);
    Carnival* layer = bareMap(count);
    ASSERT_NE(layer, nullptr);
    // A loose node stands in for the popup's contents, since getReward1 fills whatever node it is
    // given.
    engine::Node* contents = engine::Node::create();
    layer->getReward1(contents);
    // Expectations come from the rules table here, so this test ties the popup to that table,
    // while the one above pins box 2 to literal values.
    const boxrules::Box* box = boxrules::boxAt(count);
    if (box == nullptr) {
      EXPECT_TRUE(contents->getChildren().empty());
      continue;
    }
    ASSERT_EQ(contents->getChildren().size(), box->items.size());
    for (std::size_t i = 0; i < box->items.size(); ++i) {
      auto* icon = dynamic_cast<engine::Sprite*>(contents->getChildren()[i]);
      ASSERT_NE(icon, nullptr) << i;
      EXPECT_EQ(icon->pictureName(), box->items[i].icon);
      EXPECT_EQ(icon->getPosition(), engine::Vec2(box->items[i].x, 0));
      auto* label = dynamic_cast<engine::Label*>(icon->getChildren().at(0));
      ASSERT_NE(label, nullptr) << i;
      EXPECT_EQ(label->getString(), boxrules::itemLabel(box->items[i]));
    }
  }
}

TEST_F(Boxes, TheClaimGrantsTheBoxInOneWriteShowsItOpenedAndMovesTheMarkerOn) {
  // Every row starts from the wallet set in the loop. With 100 coins, box 1 pays 50, box 2 pays
  // 100 and box 3 pays 150.
  const struct {
    const char* name;
    int count;
    int running;  // seconds of an unlimited-lives period already running, 0 for none
    int coins;
    int tool0, tool2, outTool1, outTool2, outTool3;
    int period;  // the unlimited-lives period after the claim, 0 for none
  } cases[] = {
      {"box 1: a locked booster becomes one", 4, 0, 150, 1, 0, 0, 1, 2, 0},
      {"box 2", 6, 0, 200, 1, 0, 0, 1, 3, 0},
      {"box 3: the lives period starts", 9, 0, 250, -1, 1, 1, 2, 2, 1800},
      {"box 3: the running period lengthens", 9, 600, 250, -1, 1, 1, 2, 2, 2400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wallet().coin = 100;
    // -1 is a locked booster. The first grant has to make it 1, where simply adding one would
    // leave 0.
    wallet().tool0 = -1;
    wallet().tool2 = 0;
    // The three start at 0, 1 and 2, so a grant that lands on the wrong one shows in the final
    // amounts.
    wallet().outTool1 = 0;
    wallet().outTool2 = 1;
    wallet().outTool3 = 2;
    wallet().SaveData();
    store().setBool("istimeone", true);
    // Dropped before the row's own period is set, so that no period of an earlier row is carried
    // over: the last row expects 600 + 1800 = 2400.
    LifeSystem::purgeInstance();
    if (c.running > 0) LifeSystem::getInstance()->setTwoHour(c.running);
    Carnival* layer = openedWithPopup(c.count);
    ASSERT_NE(layer, nullptr);
    const boxrules::Box* box = boxrules::boxAt(c.count);
    ASSERT_NE(box, nullptr);
    engine::ui::ImageView* image = boxImage(layer, box->number);
    ASSERT_NE(image, nullptr);
    // The set-up's own calls are thrown away here and the write counter starts only after
    // SaveData, so both see the claim alone.
    testjvm::takeCalls();
    StoreWrites writes(save.path());

    ASSERT_TRUE(tap(claimButton(layer)));
    EXPECT_EQ(writes.take(), 1) << "the grant is one store write";
    const std::string calls = testjvm::takeCalls();
    EXPECT_EQ(cloudCopies(calls), 1);
    // The comma after the coins keeps 150 from matching a longer number such as 1500.
    EXPECT_NE(calls.find("firebaseSaveDate(20," + std::to_string(c.coins) + ","), std::string::npos)
        << "the cloud copy carries what was saved: " << calls;
    for (int z : {kDimZ, kShineZ, kContentsZ, kClaimZ}) EXPECT_EQ(childAtZ(layer, z), nullptr) << "z " << z;
    EXPECT_EQ(layer->boxOpening, nullptr);
    // A cleared pointer does not show that the node left the tree, so the children are searched as
    // well.
    for (engine::Node* child : layer->ui.bg2->getChildren()) {
      EXPECT_EQ(dynamic_cast<engine::Armature*>(child), nullptr) << "the opening is gone";
    }
    EXPECT_EQ(image->pictureName(), box->opened);
    EXPECT_TRUE(image->isVisible());

    play(0.45);
    // After count 9 there is no level left to mark; the branch also keeps 9 from being used as an
    // index into the levels.
    if (c.count > Carnival::kLevels) {
      EXPECT_FALSE(layer->marker->isVisible()) << "the run is complete";
    } else {
      const engine::Vec2 top = markermoves::levelTop(*layer->ui.levels[static_cast<std::size_t>(c.count)]);
      EXPECT_TRUE(layer->marker->isVisible());
      EXPECT_NEAR(layer->marker->getPositionX(), top.x, 0.01f) << "on the level to play";
      EXPECT_GE(layer->marker->getPositionY(), top.y - 0.01f);
      EXPECT_LE(layer->marker->getPositionY(), top.y + 20.01f) << "bobbing over it";
    }
    EXPECT_EQ(writes.take(), 0) << "nothing more is saved";

    // Reading after a restart makes the amounts come from what the claim saved.
    save.restart();
    EXPECT_EQ(wallet().coin, c.coins);
    EXPECT_EQ(wallet().tool0, c.tool0);
    EXPECT_EQ(wallet().tool1, -1) << "untouched";
    EXPECT_EQ(wallet().tool2, c.tool2);
    EXPECT_EQ(wallet().outTool1, c.outTool1);
    EXPECT_EQ(wallet().outTool2, c.outTool2);
    EXPECT_EQ(wallet().outTool3, c.outTool3);
    EXPECT_EQ(store().getBool("istimeone", true), c.period == 0);
    if (c.period > 0) {
      EXPECT_EQ(store().getInt("timeOver", 0), c.period);
    }
  }
}

TEST_F(Boxes, TheClaimTappedTwicePaysOnce) {
  wallet().coin = 100;
  wallet().SaveData();
  Carnival* layer = openedWithPopup(4);
  ASSERT_NE(layer, nullptr);
  engine::ui::Button* claim = claimButton(layer);
  ASSERT_NE(claim, nullptr);
  // Taken before the first tap, because the button is gone by the second, which must still land on
  // the same spot.
  const engine::Vec2 at = popuptest::centreOf(claim);
  testjvm::takeCalls();
  StoreWrites writes(save.path());

  popuptest::tapAt(at, popuptest::TapFrames::AfterEach);
  popuptest::tapAt(at, popuptest::TapFrames::AfterEach);
  // A second payment of box 1 would make it 200.
  EXPECT_EQ(wallet().coin, 150);
  EXPECT_EQ(writes.take(), 1);
  EXPECT_EQ(cloudCopies(testjvm::takeCalls()), 1);
  EXPECT_EQ(claimButton(layer), nullptr) << "the button went at the first tap";
  save.restart();
  EXPECT_EQ(wallet().coin, 150);
}

TEST_F(Boxes, WhileThePopupStandsItsDimTakesEveryTouchBelowIt) {
  Carnival* layer = openedWithPopup(6);
  ASSERT_NE(layer, nullptr);
  // The map has to be listening for touches, or the absence of a tip below would prove nothing
  // about the dim.
  layer->addTouchListen();
  listenBelow();
  tapInMap(layer, layer->ui.levels[1]->getPosition());
  tapInMap(layer, layer->ui.boxes[1]->getPosition());
  EXPECT_EQ(layer->tips.touched, nullptr) << "no tip under the popup";
  EXPECT_EQ(touchesBelow, 0);
}

}  // namespace
}  // namespace carnivaltest
