// The booster bar on the controller, on the virtual clock: its locked, empty and stocked slots, the selection
// with the board's dimming and its end, the taps that end a selection or lead to the shop, the tip at four
// moves left, the unlock at its level, and a narrow screen.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "../board/BoardFixture.h"
#include "app/PropSystem.h"
#include "engine/clipping.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/glview.h"
#include "engine/kvstore.h"
#include "level/BoosterRules.h"
#include "scenes/LevelScene.h"

namespace {


// Fifteen plain tiles with no match.
const char* const kBoard =
    ".1 .2 .3 .4 .5\n"
    ".3 .4 .5 .1 .2\n"
    ".5 .1 .2 .3 .4\n";

// The bar has come in (it waits 4.5 s and moves for 0.4 s).
constexpr double kBarIn = 4.9;

// Opens a controller over a prepared store and keeps the latest one in k, which is a plain
// pointer: the node tree holds the controller. The accessors read the bar's arrays at every call,
// so they follow a badge that is replaced during a test, or give null while a slot has none.
class BoosterBar : public boardtest::BoardFixture {
 protected:
  // Opens `level` on the board with the boosters' counts in the store (-1: locked).
  // An earlier controller of the test goes first.
  GameKernel* openWith(const std::array<int, 3>& counts, int level = 990) {
    if (k != nullptr) k->removeFromParent();
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    for (int slot = 0; slot < 3; ++slot) {
      const int count = counts[static_cast<std::size_t>(slot)];
      // Both keys go first, so that a slot opened as locked does not inherit the flag or the count
      // of an earlier call; some tests open several levels in a row.
      store.remove("grade_tool_" + std::to_string(slot));
      store.remove("tool_" + std::to_string(slot));
      // A locked slot ends here with neither key in the store. A count of 0 goes on and writes the
      // flag, which is what tells an empty slot from a locked one.
      if (count < 0) continue;
      store.setBool("grade_tool_" + std::to_string(slot), true);
      store.setInt("tool_" + std::to_string(slot), count);
    }
    // Purged after the store is written and before the board opens, so that no instance made under
    // the earlier counts outlives the change.
    PropSystem::purgeInstance();
    k = openText(kBoard, level);
    return k;
  }
  engine::ui::Button* button(int slot) const { return k->boosterBar.toolButtons[static_cast<std::size_t>(slot)]; }
  engine::Sprite* badge(int slot) const { return k->boosterBar.toolBadges[static_cast<std::size_t>(slot)]; }
  engine::Sprite* background(int slot) const { return k->boosterBar.toolBackgrounds[static_cast<std::size_t>(slot)]; }
  engine::Label* countLabel(int slot) const { return k->boosterBar.toolCountLabels[static_cast<std::size_t>(slot)]; }
  // A finger's tap on booster `slot`'s button.
  void tap(int slot) const { tapAt(k->convertToWorldSpace(button(slot)->getPosition())); }
  // A tap on the board's cell.
  void tapCell(int c, int r) const { tapAt(cellCentre(*k, c, r)); }
  // A tap high on the screen, away from every tile and button.
  static void tapAside() { tapAt(engine::Vec2(40, 1150)); }

  GameKernel* k = nullptr;
};

TEST_F(BoosterBar, SlotsShowLockedEmptyAndStockedAndSlideIn) {
  startLevels = false;  // the bar as the set-up leaves it, before it slides in
  ASSERT_NE(openWith({0, 3, -1}), nullptr);
  struct Case {
    const char* badge;
    float badgeX, badgeY;
    const char* count;
    bool countShown;
    bool buttonShown;
  };
  // On a 720 wide screen the backgrounds stand at x 395, 525 and 655. The plus and the count badge
  // sit 35 right of and 35 below their background (395 + 35 = 430, -100 - 35 = -135), while the
  // lock sits exactly on its own.
  const Case cases[] = {
      {"game/tool_add.png", 430, -135, "", true, true},
      {"game/tool_yuan.png", 560, -135, "3", true, true},
      {"game/tool_suo.png", 655, -100, "", false, false},
  };
  for (int slot = 0; slot < 3; ++slot) {
    const Case& c = cases[slot];
    ASSERT_NE(background(slot), nullptr);
    ASSERT_NE(badge(slot), nullptr);
    ASSERT_NE(countLabel(slot), nullptr);
    EXPECT_EQ(background(slot)->pictureName(), "box/tool_bg.png");
    EXPECT_EQ(background(slot)->getPosition(), engine::Vec2(flow::toolBarX(slot, 720, 110), -100)) << slot;
    EXPECT_EQ(button(slot)->getPosition(), background(slot)->getPosition()) << slot;
    EXPECT_EQ(button(slot)->normalPicture(), "box/tool_" + std::to_string(slot + 1) + ".png");
    EXPECT_EQ(badge(slot)->pictureName(), c.badge) << slot;
    EXPECT_EQ(badge(slot)->getPosition(), engine::Vec2(c.badgeX, c.badgeY)) << slot;
    EXPECT_EQ(countLabel(slot)->getString(), c.count) << slot;
    EXPECT_EQ(countLabel(slot)->isVisible(), c.countShown) << slot;
    EXPECT_EQ(button(slot)->isVisible(), c.buttonShown) << slot;
    EXPECT_EQ(button(slot)->isTouchEnabled(), c.buttonShown) << slot;
    for (engine::Node* node : {static_cast<engine::Node*>(background(slot)), static_cast<engine::Node*>(button(slot)),
                               static_cast<engine::Node*>(badge(slot))}) {
      EXPECT_EQ(node->getLocalZOrder(), -1) << slot;
    }
  }
  // The lock's text has no accessor, so it is looked for among the badge's children; the cast
  // gives null for a child that is not a label, and that child is passed over.
  bool named = false;
  for (engine::Node* child : badge(2)->getChildren()) {
    const auto* text = dynamic_cast<const engine::Label*>(child);
    named = named || (text != nullptr && text->getString() == "Lv.34" && text->isVisible());
  }
  EXPECT_TRUE(named) << "the lock names the unlocking level";

  // The slide lifts the parts by the same 180 points: a background or button goes from -100 to 80,
  // a badge from -135 to 45.
  play(kBarIn);
  EXPECT_FLOAT_EQ(background(0)->getPositionY(), 80);
  EXPECT_FLOAT_EQ(button(2)->getPositionY(), 80);
  EXPECT_FLOAT_EQ(badge(1)->getPositionY(), 45);
}

TEST_F(BoosterBar, ATapSelectsOverTheDimmedBoardAndTheEndRestoresIt) {
  ASSERT_NE(openWith({0, 3, -1}), nullptr);
  play(kBarIn);
  tap(1);
  // Gives the button's growth and the board's dimming time to reach the 1.1 and the 120 checked
  // below.
  play(0.2);
  ASSERT_EQ(k->selectedBooster, 1) << "the tap's end on the board does not end the selection it made";
  // The counted reference keeps the overlay alive after the bar has dropped it, so that its parent
  // can still be asked for once the selection has ended.
  engine::RefPtr<engine::Sprite> overlay(k->boosterBar.selectionOverlay);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->getLocalZOrder(), 900);
  EXPECT_FALSE(overlay->isVisible());
  // The chosen slot's parts rise from -1 but keep their order: background, button, badge, then the
  // two effects at 105 and 106.
  EXPECT_EQ(background(1)->getLocalZOrder(), 102);
  EXPECT_EQ(button(1)->getLocalZOrder(), 103);
  EXPECT_EQ(badge(1)->getLocalZOrder(), 104);
  EXPECT_FLOAT_EQ(button(1)->getScale(), 1.1f);
  engine::Node* snow = k->getChildByName("tool_snow");
  engine::Node* sparkle = k->getChildByName("tool_selected");
  ASSERT_NE(snow, nullptr);
  ASSERT_NE(sparkle, nullptr);
  EXPECT_EQ(snow->getLocalZOrder(), 105);
  EXPECT_EQ(snow->getPosition(), engine::Vec2(360, 800));
  EXPECT_EQ(sparkle->getLocalZOrder(), 106);
  EXPECT_FLOAT_EQ(sparkle->getScale(), 0.8f);
  EXPECT_EQ(sparkle->getPosition(), button(1)->getPosition());
  // The tip's schedule stops while a booster is chosen and must be running again after the end, as
  // checked further down.
  EXPECT_FALSE(k->isScheduled("showTip"));

  engine::LayerColor* dim = k->boosterBar.boardDim;
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->getOpacity(), 120);
  auto* clip = dynamic_cast<engine::ClippingNode*>(dim->getParent());
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->getParent(), k->boardNode);
  EXPECT_EQ(clip->getLocalZOrder(), 99);
  // Inverted, the clipping draws the dimming only where the stencil is empty. The stencil has one
  // child for each of the 5 x 3 tiles of kBoard, so the cells stay bright and their surroundings
  // darken; without the inversion it would be the other way round.
  EXPECT_TRUE(clip->isInverted());
  ASSERT_NE(clip->getStencil(), nullptr);
  EXPECT_EQ(clip->getStencil()->getChildrenCount(), 15u) << "a hole over every playable cell";

  tapAside();
  play(0.05);
  EXPECT_EQ(k->selectedBooster, -1);
  EXPECT_EQ(overlay->getParent(), nullptr) << "the overlay fades and goes";
  EXPECT_EQ(k->boosterBar.selectionOverlay, nullptr);
  for (engine::Node* node : {static_cast<engine::Node*>(background(1)), static_cast<engine::Node*>(button(1)),
                             static_cast<engine::Node*>(badge(1))}) {
    EXPECT_EQ(node->getLocalZOrder(), -1);
  }
  EXPECT_EQ(k->getChildByName("tool_snow"), nullptr);
  EXPECT_EQ(k->getChildByName("tool_selected"), nullptr);
  EXPECT_TRUE(k->isScheduled("showTip"));
  // The selection's state and the drawing order are back after 0.05 s, but the button's scale and
  // the dimming are checked after a further 0.1 s, since they change over time.
  play(0.1);
  EXPECT_FLOAT_EQ(button(1)->getScale(), 1.0f);
  EXPECT_EQ(dim->getOpacity(), 0) << "the board's dimming ends with the selection";

  tap(1);
  play(0.15);
  EXPECT_EQ(k->boosterBar.boardDim, dim) << "the dimming is made once";
  EXPECT_EQ(dim->getOpacity(), 120);
}

TEST_F(BoosterBar, ATapWhileSelectedOnlyEndsTheSelection) {
  // Slots 0 and 1 are both stocked, so when the tap on slot 0 selects nothing, the cause is the
  // running selection of slot 1 and not an empty count. The same tap selects slot 0 once that
  // selection is over.
  ASSERT_NE(openWith({2, 3, -1}), nullptr);
  play(kBarIn);
  tap(1);
  tap(0);
  play(0.05);
  EXPECT_EQ(k->selectedBooster, -1);
  tap(0);
  play(0.05);
  EXPECT_EQ(k->selectedBooster, 0);

  tapAside();
  play(0.05);
  k->selectedBooster = 2;  // a selection without the bar's overlay ends at once
  k->toolOver();
  EXPECT_EQ(k->selectedBooster, -1);
}

TEST_F(BoosterBar, SelectBoosterPlaysTheButtonAndSaysWhetherItSelected) {
  ASSERT_NE(openWith({0, 3, -1}), nullptr);
  struct Case {
    int slot;
    bool input;
    bool selects;
    const char* log;
  };
  // The rows share one controller and depend on their order: the fourth selects booster 1, and the
  // fifth presses it again and thereby ends that selection, which is why nothing is selected after
  // the loop.
  const Case cases[] = {
      {2, true, false, "booster 2 cannot be used now (locked)"},
      {0, true, false, "go to buy tools"},
      {1, false, false, "booster 1 cannot be used now (input is off)"},
      {1, true, true, "selected"},
      {1, true, false, "booster 1 cannot be used now (it ends the selection of booster 1)"},
  };
  for (const Case& c : cases) {
    // Cleared for each row, so that a message left by an earlier row cannot satisfy this one.
    clearLog();
    k->inputEnabled = c.input;
    EXPECT_EQ(k->selectBooster(c.slot), c.selects) << c.log;
    // A refused row must log its own message. For the row that selects, the check turns round: the
    // general words "cannot be used" must be missing, and its "selected" serves only as the text
    // of a failure.
    EXPECT_EQ(logged(c.selects ? "cannot be used" : c.log), !c.selects) << c.log;
    // Checked before more time is played: in the last row the bar has already let go of its
    // overlay when the call returns.
    EXPECT_EQ(k->boosterBar.selectionOverlay != nullptr, c.selects) << c.log;
    play(0.05);
  }
  EXPECT_EQ(k->selectedBooster, -1);
}

TEST_F(BoosterBar, UsingTheLastOneShowsThePlusAndWakesTheButtons) {
  // Slot 1 is unlocked and slot 2 locked, so that the waking of the buttons can be seen to reach
  // the one and pass over the other.
  ASSERT_NE(openWith({1, 3, -1}), nullptr);
  play(kBarIn);
  button(1)->setTouchEnabled(false);  // as an unlock leaves it
  tap(0);
  ASSERT_EQ(k->selectedBooster, 0);
  // Using the booster on a cell takes its count from 1 to 0, and the slot then looks like one
  // opened with 0: a plus and no number.
  tapCell(1, 1);
  EXPECT_EQ(k->boosterCounts[0], 0);
  EXPECT_EQ(badge(0)->pictureName(), "game/tool_add.png");
  EXPECT_EQ(countLabel(0)->getString(), "");
  EXPECT_TRUE(button(1)->isTouchEnabled());
  EXPECT_FALSE(button(2)->isTouchEnabled()) << "a locked booster stays without touches";
}

TEST_F(BoosterBar, TheTipWobblesTheChosenButtonAtFourMovesLeft) {
  struct Case {
    int level;
    std::array<int, 3> counts;
    int moves;
    int wobbles;  // the slot whose button wobbles, -1 none
  };
  // The counts are picked so that chance plays no part. At level 10 only booster 0 can be named,
  // even when empty; level 7 is too early for a tip; at level 20 neither booster 0 nor 1 holds
  // one, so the rules give up before drawing.
  const Case cases[] = {
      {10, {0, -1, -1}, 4, 0},
      {10, {0, -1, -1}, 5, -1},
      {7, {0, -1, -1}, 4, -1},
      {20, {0, 0, -1}, 4, -1},
  };
  for (const Case& c : cases) {
    ASSERT_NE(openWith(c.counts, c.level), nullptr);
    // The bar must have come to rest first, as a slide still running on a button would be counted
    // among its actions below.
    play(kBarIn);
    // The moves are set and the tip is called by hand, so the result does not hang on when the
    // schedule would fire.
    k->movesLeft = c.moves;
    k->showToolTip();
    for (int slot = 0; slot < 3; ++slot) {
      EXPECT_EQ(button(slot)->getNumberOfRunningActions(), slot == c.wobbles ? 1u : 0u)
          << "level " << c.level << " slot " << slot;
    }
    play(1.25);
    // Without a wobbling button the slot is -1, which must not be used as an index into the bar's
    // arrays.
    if (c.wobbles >= 0) {
      EXPECT_FLOAT_EQ(button(c.wobbles)->getScale(), 1.25f);
    }
  }
}

TEST_F(BoosterBar, UnlockGivesThreeAndHandsOverToTheStartBonuses) {
  for (int slot = 0; slot < 3; ++slot) {
    const int level = flow::kToolUnlockLevels[static_cast<std::size_t>(slot)];
    std::array<int, 3> counts = {-1, -1, -1};
    if (slot > 0) counts[0] = 2;  // an unlocked booster's button loses its touches
    startLevels = false;
    // The pending bonus marks the order of the start: it must still be 1 at the unlock and 0 once
    // the bonuses have followed. Being static it outlives the controller, and the previous pass
    // leaves it at 0, so it is set again for each slot.
    LevelScene::freeBoots = 1;
    ASSERT_NE(openWith(counts, level), nullptr);
    // The start stops at its bonus step; its tutorial step at 4.5 s unlocks the booster.
    const auto unlocked = [this, slot] { return k->boosterCounts[static_cast<std::size_t>(slot)] >= 0; };
    // The condition holds as soon as the count leaves -1; the limit of 5 leaves half a second
    // beyond the step at 4.5 s.
    ASSERT_TRUE(playUntil(unlocked, 5)) << level;
    EXPECT_EQ(LevelScene::freeBoots, 1) << "no start bonus before the unlock";
    EXPECT_FALSE(k->inputEnabled) << level;
    if (slot > 0) {
      EXPECT_FALSE(button(0)->isTouchEnabled()) << level;
    }
    EXPECT_EQ(k->boosterCounts[static_cast<std::size_t>(slot)], 3) << level;
    // The fallback of -9 differs from both a locked -1 and the gift of 3, so a key that was not
    // written shows up plainly in the failure.
    EXPECT_EQ(engine::KeyValueStore::instance().getInt("tool_" + std::to_string(slot), -9), 3) << "saved";

    // Times from here count from the unlock: the lock has gone by 2.65 s, the button and its new
    // badge are there by 3.25 s, and input comes back between 4.65 and 4.8 s.
    play(2.65);
    EXPECT_EQ(badge(slot), nullptr) << "the lock goes as the gift leaves";
    EXPECT_FALSE(button(slot)->isVisible());
    play(0.6);
    EXPECT_TRUE(button(slot)->isVisible());
    EXPECT_TRUE(button(slot)->isTouchEnabled());
    // The lock's sprite is gone and this is another one in the same slot, so it is checked for
    // null again before use.
    ASSERT_NE(badge(slot), nullptr);
    EXPECT_EQ(badge(slot)->pictureName(), "game/tool_yuan.png");
    EXPECT_EQ(badge(slot)->getLocalZOrder(), 222);
    EXPECT_EQ(badge(slot)->getPosition(), button(slot)->getPosition() + engine::Vec2(35, -35));
    ASSERT_NE(countLabel(slot), nullptr);
    EXPECT_EQ(countLabel(slot)->getString(), "3");
    EXPECT_EQ(LevelScene::freeBoots, 0) << "the start bonuses follow the unlock";
    EXPECT_FALSE(k->inputEnabled);
    play(1.4);
    EXPECT_FALSE(k->inputEnabled) << "input waits for the start bonuses";
    play(0.15);
    EXPECT_TRUE(k->inputEnabled) << level;
    EXPECT_TRUE(k->startInputOn);
    if (slot > 0) {
      EXPECT_FALSE(button(0)->isTouchEnabled()) << "the unlock does not switch it on again";
    }
    // The new badge stays at 222, above the limit of 200, and so has to be left out by hand.
    // Searching backwards from position 0 can match only at the start of a name, which makes the
    // rfind a test for the prefix grade_.
    for (engine::Node* child : k->getChildren()) {
      // The booster's lesson follows its unlock: its spotlight's nodes stay.
      if (child == badge(slot) || child->getName().rfind("grade_", 0) == 0) continue;
      EXPECT_LT(child->getLocalZOrder(), 200) << level << ": the shade and the gift have gone";
    }

    k->showGrade();
    EXPECT_TRUE(k->inputEnabled) << "a second tutorial step unlocks nothing";
    // Read afresh in each pass, because openWith purges the instance and an older pointer would
    // dangle. With the controller's count and the stored one above, this is the third place that
    // must agree on 3.
    const PropSystem* props = PropSystem::getInstance();
    const std::array<int, 3> owned = {props->tool0, props->tool1, props->tool2};
    EXPECT_EQ(owned[static_cast<std::size_t>(slot)], 3) << level;
  }
}

TEST_F(BoosterBar, NarrowScreenShrinksTheBar) {
  // Set before the controller opens, because the places and scales are checked right after the
  // set-up, before any time is played.
  engine::Director::instance().getOpenGLView()->setFrameSize(640, 1280);
  ASSERT_NE(openWith({0, 3, -1}), nullptr);
  // The bar shrinks by 640 / 720, about 0.889, and its places follow: slot 0 lands at 640 - 325 *
  // 0.889, about 351, instead of 395.
  const float scale = 640.0f / 720.0f;
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_NEAR(background(slot)->getPositionX(), flow::toolBarX(slot, 640, 110), 1e-3);
    EXPECT_FLOAT_EQ(background(slot)->getScale(), scale);
    EXPECT_FLOAT_EQ(button(slot)->getScale(), scale);
    EXPECT_FLOAT_EQ(badge(slot)->getScale(), scale);
  }
  play(kBarIn);
  tap(1);
  play(0.15);
  ASSERT_EQ(k->selectedBooster, 1);
  // The selection enlarges the button relative to the bar's scale, to about 0.978, and its end
  // must return it to 0.889 and not to 1.
  EXPECT_FLOAT_EQ(button(1)->getScale(), 1.1f * scale);
  tapAside();
  play(0.2);
  EXPECT_FLOAT_EQ(button(1)->getScale(), scale);
}

}  // namespace
