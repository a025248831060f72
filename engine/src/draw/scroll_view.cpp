// The scroll view. Its inner container moves inside the view's rectangle: from the view's bottom-left corner
// (position (0, 0): the bottom and left of the content show) down to (view - inner) on each axis (the top and the
// right show). A touch is watched from whoever reports it first, the view's own listener or a widget inside that
// shows it up the tree; once it travels past the drag threshold it becomes a scroll and every other widget that
// holds that touch is cancelled, so a drag never ends in a button's click.
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/dump.h"
#include "factory.h"
#include "widget_touches.h"

namespace engine {
namespace ui {

ScrollView* ScrollView::create() {
  auto* view = new ScrollView();
  return draw::finish(view, view->initView());
}

bool ScrollView::initView() {
  if (!Widget::init()) return false;
  inner_ = Panel::create();
  if (inner_ == nullptr) return false;
  inner_->setName("InnerContainer");
  // This calls Node::addChild because the view's own addChild overloads forward to inner_, which
  // would ask the container to become its own child.
  Node::addChild(inner_);
  setClippingEnabled(true);
  setSwallowTouches(false);
  setTouchEnabled(true);
  return true;
}

// Children go into the inner container, so they move with the scroll offset. All four overloads
// need inner_, which exists only once initView() has made it.
void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int localZOrder) { inner_->addChild(child, localZOrder); }
void ScrollView::addChild(Node* child, int localZOrder, int tag) { inner_->addChild(child, localZOrder, tag); }
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
  inner_->addChild(child, localZOrder, name);
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

Vec2 ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

void ScrollView::setContentSize(const Size& size) {
  Panel::setContentSize(size);
  // Until initView() has made the container there is nothing to fit, so only the panel takes the
  // size.
  if (inner_ == nullptr) return;
  const Size inner = inner_->getContentSize();
  // Passing the container its own size again repeats the fitting: a view that outgrew its content
  // stretches the container, and the position is clamped to the new range.
  setInnerContainerSize(inner);
}

void ScrollView::setInnerContainerSize(const Size& size) {
  const Size view = getContentSize();
  const Size old = inner_->getContentSize();
  const Size fitted(std::max(size.width, view.width), std::max(size.height, view.height));
  // The content's top edge stays where it is, so growing or shrinking the content does not jump the view.
  const float top = inner_->getPositionY() + old.height;
  // The new size must be in place before clampPosition() runs, because the lower limit is computed
  // from it.
  inner_->setContentSize(fitted);
  // In a view 100 high, a container 300 high at y -200 has its top at 100; growing it to 500 gives
  // 100 - 500 = -400, so the top still shows. A container that had no height yet is aligned with
  // the view's top instead.
  const Vec2 wanted(inner_->getPositionX(), old.height > 0 ? top - fitted.height : view.height - fitted.height);
  inner_->setPosition(clampPosition(wanted));
}

// The lowest position allowed on each axis; the highest is 0. A view of 100 over content of 300
// gives -200. The min with 0 keeps the range from turning inside out when the content is smaller
// than the view.
Vec2 ScrollView::minPosition() const {
  const Size view = getContentSize();
  const Size inner = inner_->getContentSize();
  return Vec2(std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height));
}

Vec2 ScrollView::clampPosition(const Vec2& position) const {
  const Vec2 low = minPosition();
  // A NaN or infinite coordinate falls to the low end, which shows the top or the right of the
  // content.
  const auto fix = [](float v, float lo) { return std::isfinite(v) ? clampf(v, lo, 0.0f) : lo; };
  return Vec2(fix(position.x, low.x), fix(position.y, low.y));
}

void ScrollView::setInnerContainerPosition(const Vec2& position) { moveInner(clampPosition(position)); }

// The position is taken as given, so keeping it in range is the caller's part. ContainerMoved is
// sent even if the position did not change.
void ScrollView::moveInner(const Vec2& position) {
  inner_->setPosition(position);
  send(EventType::ContainerMoved);
}

// Vertical percentages count from the top while y counts from the bottom, hence the 1 - unit. With
// a low of -200, 0 gives -200, 25 gives -150 and 100 gives 0. An axis that is not asked for keeps
// its present position.
Vec2 ScrollView::positionForPercent(const Vec2& percent, bool vertical, bool horizontal) const {
  const Vec2 low = minPosition();
  Vec2 at = inner_->getPosition();
  const auto unit = [](float p) { return std::isfinite(p) ? clampf(p, 0.0f, 100.0f) / 100.0f : 0.0f; };
  if (horizontal) at.x = low.x * unit(percent.x);
  if (vertical) at.y = low.y * (1.0f - unit(percent.y));
  return at;
}

void ScrollView::jumpToTop() { jumpToPercentVertical(0); }
void ScrollView::jumpToBottom() { jumpToPercentVertical(100); }
void ScrollView::jumpToLeft() { jumpToPercentHorizontal(0); }
void ScrollView::jumpToRight() { jumpToPercentHorizontal(100); }

void ScrollView::jumpToPercentVertical(float percent) {
  stopAutoScroll();
  moveInner(positionForPercent(Vec2(0, percent), true, false));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
  stopAutoScroll();
  moveInner(positionForPercent(Vec2(percent, 0), false, true));
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
  stopAutoScroll();
  moveInner(positionForPercent(percent, true, true));
}

void ScrollView::scrollToTop(float time, bool attenuated) { scrollToPercentVertical(0, time, attenuated); }
void ScrollView::scrollToBottom(float time, bool attenuated) { scrollToPercentVertical(100, time, attenuated); }

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
  startAutoScroll(positionForPercent(Vec2(0, percent), true, false), time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
  startAutoScroll(positionForPercent(Vec2(percent, 0), false, true), time, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated) {
  startAutoScroll(positionForPercent(percent, true, true), time, attenuated);
}

void ScrollView::startAutoScroll(const Vec2& target, float time, bool attenuated) {
  // A zero, negative or NaN time jumps straight to the target but still sends AutoscrollEnded, so
  // a listener waiting for the end gets it either way. It also keeps update() from dividing by
  // such a time.
  if (!(time > 0)) {
    stopAutoScroll();
    moveInner(target);
    send(EventType::AutoscrollEnded);
    return;
  }
  // A scroll that is already running is simply overwritten: the new one starts from where the
  // container stands now, and the old one sends no AutoscrollEnded.
  autoScrolling_ = true;
  attenuated_ = attenuated;
  autoTime_ = time;
  autoElapsed_ = 0;
  autoFrom_ = inner_->getPosition();
  autoTo_ = target;
  // Only while scrolling, so that a resting view leaves the frame loop idle.
  scheduleUpdate();
}

// Stops without any event, so a scroll cut short by a touch or a jump does not report
// AutoscrollEnded.
void ScrollView::stopAutoScroll() {
  if (!autoScrolling_) return;
  autoScrolling_ = false;
  unscheduleUpdate();
}

void ScrollView::update(float dt) {
  if (!autoScrolling_) return;
  autoElapsed_ += dt;
  const float t = std::min(1.0f, autoElapsed_ / autoTime_);
  // The attenuated curve starts fast and slows towards the end: at half the time, 1 - 0.5 * 0.5 *
  // 0.5 = 0.875 of the way is done.
  const float eased = attenuated_ ? 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t) : t;
  // Clamped again because the sizes, and with them the allowed range, may have changed since the
  // target was computed.
  moveInner(clampPosition(lerpExact(autoFrom_, autoTo_, eased)));
  if (t >= 1.0f) {
    // The scroll is stopped before the event goes out, so a listener can start the next scroll
    // from it without having that one stopped here.
    stopAutoScroll();
    send(EventType::AutoscrollEnded);
  }
}

// The inverse of positionForPercent(): with a low of -200, y -150 gives (1 - 0.75) * 100 = 25.
// Content that fits the view has no range to divide by and reads as 0.
float ScrollView::getScrolledPercentVertical() const {
  const float low = minPosition().y;
  return low < 0 ? (1.0f - inner_->getPositionY() / low) * 100.0f : 0.0f;
}

float ScrollView::getScrolledPercentHorizontal() const {
  const float low = minPosition().x;
  return low < 0 ? inner_->getPositionX() / low * 100.0f : 0.0f;
}

bool ScrollView::claimsTouchAt(const Vec2& worldPoint) const { return hitTest(worldPoint); }

void ScrollView::ownTouch(TouchEventType type, Touch* touch) { handle(type, this, touch); }

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
  handle(type, sender, touch);
  Widget::interceptTouchEvent(type, sender, touch);
}

void ScrollView::handle(TouchEventType type, Widget* sender, Touch* touch) {
  if (type == TouchEventType::Began) {
    // One touch is followed at a time; further touches that begin meanwhile are ignored until the
    // first one ends.
    if (tracking_ || !isTouchEnabled() || !isEnabled()) return;
    tracking_ = true;
    dragging_ = false;
    trackId_ = touch->id();
    source_ = sender;
    trackStart_ = lastPoint_ = touch->location();
    stopAutoScroll();
    return;
  }
  // The same touch can arrive from several senders. Only the one that reported its beginning
  // counts, so a single movement is not handled twice.
  if (!tracking_ || touch->id() != trackId_ || sender != source_) return;
  if (type == TouchEventType::Moved) {
    const Vec2 point = touch->location();
    if (!dragging_ && point.distance(trackStart_) > kDragThreshold) {
      dragging_ = true;
      send(EventType::ScrollingBegan);
      cancelTouchHolders(trackId_, this);
    }
    if (dragging_) {
      Vec2 delta = point - lastPoint_;
      if (direction_ == Direction::Vertical) delta.x = 0;
      if (direction_ == Direction::Horizontal) delta.y = 0;
      if (direction_ == Direction::None) delta = Vec2();
      moveInner(clampPosition(inner_->getPosition() + delta));
      send(EventType::Scrolling);
    }
    // This also follows moves below the threshold, so when a drag starts the content moves by the
    // latest step only instead of jumping by the whole distance travelled so far.
    lastPoint_ = point;
    return;
  }
  // Ended or cancelled.
  const bool wasDragging = dragging_;
  // All tracking state is cleared before ScrollingEnded goes out, so the listener already sees a
  // view at rest. A touch that never became a drag ends without an event.
  tracking_ = false;
  dragging_ = false;
  trackId_ = -1;
  source_ = nullptr;
  if (wasDragging) send(EventType::ScrollingEnded);
}

void ScrollView::send(EventType type) {
  if (!eventCallback_) return;
  // The callback may drop the last outside reference to the view; this one keeps it alive until
  // the callback has returned.
  RefPtr<ScrollView> keep(this);
  eventCallback_(this, type);
}

void ScrollView::describe(DumpLine& line) const {
  Panel::describe(line);
  const Vec2 at = inner_->getPosition();
  line.addRaw("inner", "(" + formatNumber(static_cast<double>(at.x)) + "," + formatNumber(static_cast<double>(at.y)) +
                           ")");
  if (isScrolling()) line.add("scrolling", true);
}

}  // namespace ui
}  // namespace engine
