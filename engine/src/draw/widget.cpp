// The widget base: one one-by-one touch listener per touch-enabled widget, the press state and the touch-event
// and click callbacks. Each stage is also shown to the containers above (interceptTouchEvent), and every widget
// that holds a touch is listed, so that a scroll view that takes a touch over can cancel whoever pressed with it,
// also a button that lies under the view rather than inside it.
#include "engine/widgets.h"

#include <algorithm>
#include <vector>

#include "engine/director.h"
#include "engine/dump.h"
#include "engine/scroll_view.h"
#include "factory.h"
#include "widget_touches.h"

namespace engine {
namespace ui {

namespace {

std::vector<Widget*>& holders() {
  static std::vector<Widget*> list;
  return list;
}

void forget(Widget* widget) {
  auto& list = holders();
  list.erase(std::remove(list.begin(), list.end(), widget), list.end());
}

}  // namespace

void cancelTouchHolders(int touchId, const Widget* except) {
  std::vector<RefPtr<Widget>> victims;
  for (Widget* widget : holders()) {
    if (widget != except && widget->heldTouchId() == touchId) victims.emplace_back(widget);
  }
  for (const RefPtr<Widget>& widget : victims) widget->cancelTouch();
}

Widget* Widget::create() {
  auto* widget = new Widget();
  return draw::finish(widget, widget->init());
}

Widget::Widget() = default;

Widget::~Widget() {
  forget(this);
  if (listener_ != nullptr) {
    if (listener_->isRegistered()) Director::instance().eventDispatcher().removeEventListener(listener_);
    listener_->release();
  }
}

void Widget::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  if (!enabled) dropTouch();
  updateListener();
}

void Widget::updateListener() {
  EventDispatcher& dispatcher = Director::instance().eventDispatcher();
  if (!touchEnabled_) {
    if (listener_ != nullptr && listener_->isRegistered()) dispatcher.removeEventListener(listener_);
    return;
  }
  if (listener_ == nullptr) {
    listener_ = EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return onBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { onMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { onEnded(touch); };
    listener_->onTouchCancelled = [this](Touch* touch, Event*) { onCancelled(touch); };
  }
  listener_->setSwallowTouches(swallow_);
  // A clean-up (removal from the tree) unregisters the listener; it comes back when the widget is used again.
  if (!listener_->isRegistered()) dispatcher.addListenerWithSceneGraphPriority(listener_, this);
}

void Widget::setSwallowTouches(bool swallow) {
  swallow_ = swallow;
  if (listener_ != nullptr) listener_->setSwallowTouches(swallow);
}

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) dropTouch();
  onLookChanged();
}

void Widget::setBright(bool bright) {
  bright_ = bright;
  onLookChanged();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
  const Vec2 local = convertToNodeSpace(worldPoint);
  if (!Rect(Vec2(), getContentSize()).containsPoint(local)) return false;
  // Inside a clipping container only the part that shows can be touched.
  for (const Node* up = getParent(); up != nullptr; up = up->getParent()) {
    const auto* panel = dynamic_cast<const Panel*>(up);
    if (panel != nullptr && panel->isClippingEnabled() &&
        !Rect(Vec2(), panel->getContentSize()).containsPoint(panel->convertToNodeSpace(worldPoint))) {
      return false;
    }
  }
  return true;
}

bool Widget::claimsTouchAt(const Vec2& worldPoint) const { return hitTest(worldPoint); }

bool Widget::onBegan(Touch* touch) {
  if (!enabled_ || !touchEnabled_ || touchId_ >= 0 || !isVisibleInTree() || !claimsTouchAt(touch->location())) {
    return false;
  }
  touchId_ = touch->id();
  forwardId_ = -1;
  holders().push_back(this);
  touchBegan_ = touchMoved_ = touch->location();
  highlighted_ = true;
  listener_->setSwallowTouches(swallow_);
  onLookChanged();
  emit(TouchEventType::Began, touch);
  return true;
}

void Widget::onMoved(Touch* touch) {
  if (touch->id() == forwardId_) {
    propagate(TouchEventType::Moved, touch);
    return;
  }
  if (touch->id() != touchId_) return;
  touchMoved_ = touch->location();
  const bool inside = hitTest(touchMoved_);
  if (inside != highlighted_) {
    highlighted_ = inside;
    onLookChanged();
  }
  emit(TouchEventType::Moved, touch);
}

void Widget::onEnded(Touch* touch) {
  if (forwardTaken(TouchEventType::Ended, touch)) return;
  if (touch->id() != touchId_) return;
  touchEnded_ = touch->location();
  const bool inside = hitTest(touchEnded_);
  dropTouch();
  emit(inside ? TouchEventType::Ended : TouchEventType::Cancelled, touch);
}

void Widget::onCancelled(Touch* touch) {
  if (forwardTaken(TouchEventType::Cancelled, touch)) return;
  if (touch->id() != touchId_) return;
  touchEnded_ = touch->location();
  dropTouch();
  emit(TouchEventType::Cancelled, touch);
}

bool Widget::forwardTaken(TouchEventType type, Touch* touch) {
  if (touch->id() != forwardId_) return false;
  forwardId_ = -1;
  RefPtr<Widget> keep(this);
  propagate(type, touch);
  return true;
}

void Widget::cancelTouch() {
  if (touchId_ < 0) return;
  // The container that took the touch over may be above this widget and still needs the rest of it.
  forwardId_ = touchId_;
  dropTouch();
  RefPtr<Widget> keep(this);
  // The taker already knows: the containers above are not told again.
  if (touchCallback_) touchCallback_(this, TouchEventType::Cancelled);
}

void Widget::dropTouch() {
  if (touchId_ < 0) return;
  touchId_ = -1;
  forget(this);
  if (highlighted_) {
    highlighted_ = false;
    onLookChanged();
  }
}

void Widget::emit(TouchEventType type, Touch* touch) {
  // A callback may remove and release this widget; it must live until the stage is fully delivered.
  RefPtr<Widget> keep(this);
  ownTouch(type, touch);
  if (touchCallback_) touchCallback_(this, type);
  if (type == TouchEventType::Ended && clickCallback_) clickCallback_(this);
  if (propagate_) propagate(type, touch);
}

void Widget::propagate(TouchEventType type, Touch* touch) {
  for (Node* up = getParent(); up != nullptr; up = up->getParent()) {
    if (auto* container = dynamic_cast<Widget*>(up)) {
      container->interceptTouchEvent(type, this, touch);
      return;
    }
  }
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
  if (!propagate_) return;
  for (Node* up = getParent(); up != nullptr; up = up->getParent()) {
    if (auto* container = dynamic_cast<Widget*>(up)) {
      container->interceptTouchEvent(type, sender, touch);
      return;
    }
  }
}

void Widget::onEnter() {
  Node::onEnter();
  if (touchEnabled_) updateListener();
}

void Widget::onExit() {
  dropTouch();
  Node::onExit();
}

void Widget::describe(DumpLine& line) const {
  Node::describe(line);
  if (touchEnabled_) line.add("touch", true);
  if (!enabled_) line.add("enabled", false);
  if (!bright_) line.add("bright", false);
  if (highlighted_) line.add("pressed", true);
}

}  // namespace ui
}  // namespace engine
