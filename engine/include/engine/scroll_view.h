// The scroll view: a clipped window onto a larger inner container that the player drags. It claims touches
// without swallowing them, and it watches the touches of the widgets inside it: a drag past kDragThreshold
// becomes a scroll and the pressed widget is cancelled. Every change of the container's position, also a jump
// made in code, sends ContainerMoved.
#pragma once

#include <functional>

#include "engine/widgets.h"

namespace engine {
namespace ui {

class ScrollView : public Panel {
 public:
  enum class Direction { None, Vertical, Horizontal, Both };
  enum class EventType {
    ScrollToTop, ScrollToBottom, ScrollToLeft, ScrollToRight,
    Scrolling, ContainerMoved, ScrollingBegan, ScrollingEnded, AutoscrollEnded
  };
  using EventCallback = std::function<void(Ref* sender, EventType type)>;

  // Distance a touch must move, points, before it counts as a drag.
  static constexpr float kDragThreshold = 10.0f;

  // A vertical, touch-enabled, non-swallowing scroll view of size zero. Autoreleased, never null.
  static ScrollView* create();

  // The inner container (owned by the scroll view); children added to the scroll view go into it.
  Panel* getInnerContainer() const { return inner_; }
  // Size of the inner container, points; never smaller than the view.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const;
  // Position of the inner container in the view, points; clamped to the scroll range. Sends ContainerMoved.
  void setInnerContainerPosition(const Vec2& position);
  Vec2 getInnerContainerPosition() const;

  // The axes a drag scrolls along (None: drags never scroll).
  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  // The event callback (replaces the previous one).
  void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

  // Jumps at once. Vertical percent: 0 shows the top of the container, 100 its bottom. Horizontal: 0 the left.
  void jumpToTop();
  void jumpToBottom();
  void jumpToLeft();
  void jumpToRight();
  void jumpToPercentVertical(float percent);
  void jumpToPercentHorizontal(float percent);
  void jumpToPercentBothDirection(const Vec2& percent);
  // Scrolls over time seconds (linear; attenuated eases out), on the view's own frame updates.
  void scrollToTop(float time, bool attenuated);
  void scrollToBottom(float time, bool attenuated);
  void scrollToPercentVertical(float percent, float time, bool attenuated);
  void scrollToPercentHorizontal(float percent, float time, bool attenuated);
  void scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated);
  // Stops a scroll made by scrollTo...; the container stays where it is.
  void stopAutoScroll();
  // Whether a drag or a scrollTo... is in progress.
  bool isScrolling() const { return dragging_ || autoScrolling_; }
  // Where the container is in its vertical range, percent (0 top, 100 bottom); 0 when it cannot move.
  float getScrolledPercentVertical() const;
  float getScrolledPercentHorizontal() const;

  // Children go into the inner container, also when added through a Node pointer.
  void addChild(Node* child) override;
  void addChild(Node* child, int localZOrder) override;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;

  void setContentSize(const Size& size) override;
  void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
  void update(float dt) override;
  std::string typeName() const override { return "ScrollView"; }
  void describe(DumpLine& line) const override;

 protected:
  ScrollView() = default;
  bool initView();
  bool claimsTouchAt(const Vec2& worldPoint) const override;
  void ownTouch(TouchEventType type, Touch* touch) override;

 private:
  void handle(TouchEventType type, Widget* sender, Touch* touch);
  Vec2 minPosition() const;
  Vec2 clampPosition(const Vec2& position) const;
  Vec2 positionForPercent(const Vec2& percent, bool vertical, bool horizontal) const;
  void moveInner(const Vec2& position);
  void startAutoScroll(const Vec2& target, float time, bool attenuated);
  void send(EventType type);

  Panel* inner_ = nullptr;  // a child of this view
  EventCallback eventCallback_;
  Direction direction_ = Direction::Vertical;
  bool dragging_ = false;
  bool tracking_ = false;  // a touch is being watched (may still become a drag)
  int trackId_ = -1;
  Vec2 trackStart_, lastPoint_;
  const Widget* source_ = nullptr;  // who reports the watched touch (this view or a widget inside); only compared
  bool autoScrolling_ = false;
  bool attenuated_ = false;
  float autoTime_ = 0;
  float autoElapsed_ = 0;
  Vec2 autoFrom_, autoTo_;
};

}  // namespace ui
}  // namespace engine
