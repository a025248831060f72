// Widgets under scripted touches: buttons, panels and the scroll view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw_test_support.h"
#include "engine/scroll_view.h"
#include "engine/widgets.h"

namespace {

using drawtest::DrawTest;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::Panel;
using engine::ui::ScrollView;
using engine::ui::TouchEventType;
using Phase = engine::EventDispatcher::TouchPhase;

// Sends scripted touches through the event dispatcher and checks how buttons, panels and scroll
// views share them. WidgetTest turns a button's callbacks into a list of stage names, with this
// function supplying the words, so a whole gesture can be compared at once. ScrollViewTest builds
// on it with a view whose content is taller than itself, and checks that jumps, timed scrolls and
// drags move the inner container. The two meet where a drag starts on a button: the view must take
// the touch over and the button must end cancelled, not clicked.
const char* stageName(TouchEventType type) {
  switch (type) {
    case TouchEventType::Began: return "began";
    case TouchEventType::Moved: return "moved";
    case TouchEventType::Ended: return "ended";
    case TouchEventType::Cancelled: return "cancelled";
  }
  return "?";
}

class WidgetTest : public DrawTest {
 protected:
  // A 120 x 48 button centred at `at` in the scene, or in a scroll view's content, that records its stages and
  // clicks.
  Button* addButton(Vec2 at, ScrollView* view = nullptr) {
    Button* button = Button::create("ui/ok.png", "ui/ok_down.png");
    // For a button in a scroll view this is a position in the content, not in the scene, so where
    // it appears depends on the scroll offset.
    button->setPosition(at);
    (view != nullptr ? static_cast<engine::Node*>(view) : scene_)->addChild(button);
    button->addTouchEventListener([this](engine::Ref*, TouchEventType type) { stages_.push_back(stageName(type)); });
    // Clicks go into the same list as the stages, which makes their order visible: "click" comes
    // after "ended".
    button->addClickEventListener([this](engine::Ref*) { stages_.push_back("click"); });
    return button;
  }
  std::vector<std::string> stages_;
};

TEST_F(WidgetTest, ButtonEndsOnlyWhenReleasedInside) {
  Button* button = addButton(Vec2(360, 640));
  tap(360, 640);
  EXPECT_EQ(stages_, (std::vector<std::string>{"began", "ended", "click"}));

  stages_.clear();
  touch(Phase::Began, 360, 640);
  EXPECT_TRUE(button->isHighlighted());
  EXPECT_EQ(button->currentPicture(), "ui/ok_down.png");
  // The button covers x 300 to 420, so 600 is outside. The highlight goes, but the button keeps
  // the touch and still hears of its end.
  touch(Phase::Moved, 600, 640);
  EXPECT_FALSE(button->isHighlighted());
  touch(Phase::Ended, 600, 640);
  EXPECT_EQ(stages_, (std::vector<std::string>{"began", "moved", "cancelled"}));
  EXPECT_EQ(button->currentPicture(), "ui/ok.png");

  stages_.clear();
  touch(Phase::Began, 360, 640);
  touch(Phase::Moved, 600, 640);
  touch(Phase::Moved, 365, 645);
  touch(Phase::Ended, 365, 645);
  EXPECT_EQ(stages_.back(), "click") << "back inside before release still counts";
}

TEST_F(WidgetTest, ButtonIgnoresTouchesWhenDisabledHiddenOrOutside) {
  Button* button = addButton(Vec2(360, 640));
  // Four taps that must do nothing: one beside the button, then one each with it disabled, hidden
  // and closed to touch. Each obstacle is lifted before the next, so every one is tested by
  // itself.
  tap(100, 100);
  button->setEnabled(false);
  tap(360, 640);
  button->setEnabled(true);
  button->setVisible(false);
  tap(360, 640);
  button->setVisible(true);
  button->setTouchEnabled(false);
  tap(360, 640);
  EXPECT_TRUE(stages_.empty());
  button->setTouchEnabled(true);
  // Shows that the button still works once all is restored, so the silence above came from the
  // obstacles.
  tap(360, 640);
  EXPECT_EQ(stages_.back(), "click");
}

TEST_F(WidgetTest, DisabledAndGreyedButtonsShowTheDisabledPictureAndOnlyGreyedOnesClick) {
  Button* button = addButton(Vec2(360, 640));
  button->loadTextureDisabled("ui/ok_off.png");
  button->setEnabled(false);
  EXPECT_EQ(button->currentPicture(), "ui/ok_off.png");
  tap(360, 640);
  EXPECT_TRUE(stages_.empty());
  button->setEnabled(true);
  // Greying changes the picture only, whereas setEnabled(false) above changed the picture and
  // blocked the touch as well.
  button->setBright(false);
  EXPECT_EQ(button->currentPicture(), "ui/ok_off.png");
  tap(360, 640);
  EXPECT_EQ(stages_, (std::vector<std::string>{"began", "ended", "click"}));
  button->setBright(true);
  EXPECT_EQ(button->currentPicture(), "ui/ok.png");
}

TEST_F(WidgetTest, ButtonRemovedByItsOwnClickIsSafe) {
  Button* button = addButton(Vec2(360, 640));
  // The button leaves the scene while its own touch is still being handled, so the dispatch must
  // survive losing its target.
  button->addClickEventListener([button](engine::Ref*) { button->removeFromParent(); });
  tap(360, 640);
  // Gives work put off until the next frame a chance to run after the removal.
  frame();
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(WidgetTest, PanelSwallowsOnlyInsideItsBounds) {
  int below = 0;
  // Stands for whatever lies under the panel: it claims each touch it is offered, so the count
  // tells which taps got past.
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) {
    ++below;
    return true;
  };
  director().eventDispatcher().addListenerWithSceneGraphPriority(listener, addNode());
  Panel* panel = Panel::create();
  panel->setContentSize(engine::Size(400, 300));
  panel->setPosition(160, 490);
  panel->setTouchEnabled(true);
  // Order 10 puts the panel above the listener's node, so it is offered the touch first. It
  // reaches from (160, 490) to (560, 790), with the first tap at its centre.
  scene_->addChild(panel, 10);
  tap(360, 640);  // inside
  EXPECT_EQ(below, 0);
  tap(100, 100);  // outside
  EXPECT_EQ(below, 1);
  panel->setTouchEnabled(false);
  tap(360, 640);
  EXPECT_EQ(below, 2) << "a panel without touch takes nothing";
  panel->setTouchEnabled(true);
  // Claiming and swallowing are separate settings: with swallowing off, the touch also goes on to
  // the listener below.
  panel->setSwallowTouches(false);
  tap(360, 640);
  EXPECT_EQ(below, 3) << "claimed inside but passed on";
}

class ScrollViewTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    view_ = ScrollView::create();
    view_->setContentSize(engine::Size(300, 200));
    // The container's y runs from 200 - 1000 = -800, with the top of the content showing, to 0 at
    // the bottom.
    view_->setInnerContainerSize(engine::Size(300, 1000));
    view_->setPosition(100, 100);
    // Added after the sizes are set, so moves made while setting up are not counted.
    view_->addEventListener([this](engine::Ref*, ScrollView::EventType type) {
      if (type == ScrollView::EventType::ContainerMoved) ++moved_;
    });
    scene_->addChild(view_);
  }
  ScrollView* view_ = nullptr;
  int moved_ = 0;
};

// Layout code and the game hold a scroll view as a plain node; its children must still scroll with the content.
TEST_F(ScrollViewTest, ChildrenAddedThroughANodePointerGoIntoTheContainer) {
  engine::Node* asNode = view_;
  engine::Node* child = engine::Node::create();
  // The call goes through the base type on purpose: the view must redirect the child even when the
  // caller does not know it is a scroll view.
  asNode->addChild(child, 3, 7);
  EXPECT_EQ(child->getParent(), view_->getInnerContainer());
  EXPECT_EQ(view_->getInnerContainer()->getChildByTag(7), child);
}

TEST_F(ScrollViewTest, JumpsInCodeMoveTheContainerAndSayWhere) {
  EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -800)) << "starts with the top showing";
  view_->jumpToBottom();
  EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, 0));
  // Percent counts from the top: 25 percent of the 800 range is 200, and -800 + 200 is -600.
  view_->jumpToPercentVertical(25);
  EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -600));
  EXPECT_FLOAT_EQ(view_->getScrolledPercentVertical(), 25);
  view_->jumpToTop();
  EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -800));
  view_->jumpToPercentVertical(250);
  EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, 0)) << "clamped";
  // Four jumps, four events; the one beyond the range is clamped and still reports its move.
  EXPECT_EQ(moved_, 4);
}

TEST_F(ScrollViewTest, ScrollToTakesItsTimeAndEndsExactly) {
  view_->scrollToPercentVertical(100, 0.5f, true);
  frame();
  // After one frame of a half-second scroll the container must be strictly between the two ends,
  // neither still waiting nor already there.
  const float partway = view_->getInnerContainerPosition().y;
  EXPECT_GT(partway, -800);
  EXPECT_LT(partway, 0);
  // With the frame above this runs past the half second, so the scroll must stop on 0 without
  // overshooting.
  director().advance(0.5);
  EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, 0));
  EXPECT_FALSE(view_->isScrolling());
  EXPECT_TRUE(director().isIdle());
}

TEST_F(ScrollViewTest, DragCancelsThePressedButtonInsideOrBelow) {
  // Inside the view's content, and a sibling lying under the view as the level map's buttons do.
  for (bool insideView : {true, false}) {
    SCOPED_TRACE(insideView ? "inside" : "below");
    stages_.clear();
    moved_ = 0;
    // The first round leaves the container at -705, so the second must start from the top again
    // for the same figures to hold.
    view_->jumpToTop();
    // Raises the view above the sibling button, so in the second round the touch reaches both with
    // the view on top.
    view_->setLocalZOrder(5);
    // Both buttons appear at the same place: content (150, 900) plus the container's -800 and the
    // view's (100, 100) is (250, 200) in the scene.
    Button* button = insideView ? addButton(Vec2(150, 900), view_) : addButton(Vec2(250, 200));
    touch(Phase::Began, 250, 200);
    touch(Phase::Moved, 250, 205);  // within the threshold: still a press
    EXPECT_TRUE(button->isHighlighted());
    // Cleared again so that the jump to the top is not counted with the drag.
    moved_ = 0;
    touch(Phase::Moved, 250, 260);
    touch(Phase::Moved, 250, 300);
    touch(Phase::Ended, 250, 300);
    // The finger travels 100, but the first 5 stayed within the threshold and do not count: -800 +
    // 95 is -705.
    EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -705)) << "moved by the drag beyond the threshold";
    EXPECT_EQ(moved_, 2);
    // A button inside sees the move that starts the scroll before its container does; one below does not.
    ASSERT_FALSE(stages_.empty());
    EXPECT_EQ(stages_.front(), "began");
    EXPECT_EQ(stages_.back(), "cancelled");
    // Exactly one cancel, since both the start of the scroll and the release could otherwise
    // report it.
    EXPECT_EQ(std::count(stages_.begin(), stages_.end(), "cancelled"), 1);
    EXPECT_EQ(std::count(stages_.begin(), stages_.end(), "ended"), 0);
    EXPECT_EQ(std::count(stages_.begin(), stages_.end(), "click"), 0);
    // Leaves the spot free, so the second round's touch cannot meet the first round's button.
    button->removeFromParent();
  }
}

TEST_F(ScrollViewTest, ShortTapStillClicksTheButtonInside) {
  addButton(Vec2(150, 900), view_);
  touch(Phase::Began, 250, 200);
  touch(Phase::Moved, 252, 203);
  touch(Phase::Ended, 252, 203);
  EXPECT_EQ(stages_.back(), "click");
  // The small slip of the finger must not move the content either.
  EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -800));
}

TEST_F(ScrollViewTest, ContentOutsideTheViewCannotBeTouched) {
  addButton(Vec2(150, 700), view_);  // at world y 0, under the view's bottom edge (100): clipped away
  // The button spans y -24 to 24, so this tap would hit it if the view did not clip its content at
  // 100.
  tap(250, 10);
  EXPECT_TRUE(stages_.empty());
  view_->jumpToPercentVertical(25);  // container at -600: the button shows at world y 200
  tap(250, 200);
  EXPECT_EQ(stages_.back(), "click");
}

}  // namespace
