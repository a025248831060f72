// The UI helpers of MyUtils: press feedback outside popups and the dialog and floating-text actions.
#include "app/MyUtils.h"

#include "app/PressFeedback.h"
#include "board/CellGeometry.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"

#include <utility>

// Connects buttons to the shared press feedback and builds the scale and fade actions of dialogs
// and floating texts. onRelease and onRelease2 differ only in the feedback they hand to
// releaseWith. The actions multiply their target scales by widthFactor, so they settle at a size
// that fits narrow windows.
float sc_btn = 1.0f;

void MyUtils::TouchCallBack(engine::Ref* sender, engine::ui::TouchEventType type) {
  // Reset only when a touch starts, so a scale written to sc_btn during the press is the one the
  // button returns to.
  if (type == engine::ui::TouchEventType::Began) sc_btn = 1.0f;
  pressfeedback::pulse(sender, type, pressfeedback::Pulse{sc_btn, 0.85f, 0.92f, 0.85f});
}

namespace {

// Gives `button` the press feedback `feedback` at every touch stage and runs `act` when a touch ends on it.
void releaseWith(engine::ui::Widget* button, void (*feedback)(engine::Ref*, engine::ui::TouchEventType),
                 std::function<void()> act) {
  if (button == nullptr) return;
  button->addTouchEventListener([feedback, act = std::move(act)](engine::Ref* sender, engine::ui::TouchEventType type) {
    // Feedback comes first, so the button is back at rest before `act` runs and possibly removes
    // it.
    feedback(sender, type);
    if (type == engine::ui::TouchEventType::Ended) act();
  });
}

}  // namespace

void MyUtils::onRelease(engine::ui::Widget* button, std::function<void()> act) {
  releaseWith(button, &TouchCallBack, std::move(act));
}

void MyUtils::onRelease2(engine::ui::Widget* button, std::function<void()> act) {
  releaseWith(button, &TouchCallBack2, std::move(act));
}

void MyUtils::TouchCallBack2(engine::Ref* sender, engine::ui::TouchEventType type) {
  // The scale of 0 tells hold to leave the button's size alone.
  pressfeedback::hold(sender, type, pressfeedback::Hold{engine::Color3B{240, 245, 255}, 0.0f, 230});
}

engine::ui::Panel* MyUtils::dimPanel(const engine::Size& size, std::uint8_t opacity) {
  engine::ui::Panel* dim = engine::ui::Panel::create();
  dim->setContentSize(size);
  dim->setBackGroundColorType(engine::ui::Panel::BackgroundType::Solid);
  dim->setBackGroundColor(engine::Color3B{0, 0, 0});
  dim->setBackGroundColorOpacity(opacity);
  // A panel that takes no touches would let them through to what lies beneath.
  dim->setTouchEnabled(true);
  return dim;
}

float MyUtils::widthFactor() { return board::widthFactor(engine::Director::instance().getWinSize().width); }

void MyUtils::popLayer(engine::Node* node) {
  if (node == nullptr) return;
  const float k = widthFactor();
  node->setOpacity(0);
  node->setScale(0.5f);
  // The easing wraps the whole sequence, so the 0.25 seconds speed up as one movement. In a window
  // 360 wide the factor is 0.5: the node grows to 0.55 and settles at 0.5.
  node->runAction(engine::EaseIn::create(
      engine::Sequence::create(engine::Spawn::create(engine::ScaleTo::create(0.15f, 1.1f * k),
                                                     engine::FadeIn::create(0.08f)),
                               engine::ScaleTo::create(0.1f, k)),
      1.5f));
}

engine::Action* MyUtils::hideLayer(float delay) {
  const float k = widthFactor();
  return engine::Sequence::create(
      engine::ScaleTo::create(0.1f, 1.1f * k),
      engine::Spawn::create(engine::ScaleTo::create(0.1f, 0.7f * k), engine::FadeOut::create(0.1f * k)),
      engine::DelayTime::create(delay), engine::RemoveSelf::create(true));
}

engine::Action* MyUtils::showAction() {
  const float k = widthFactor();
  return engine::Sequence::create(
      engine::ScaleTo::create(0.2f, 1.25f * k, 0.95f * k), engine::ScaleTo::create(0.2f, 0.95f * k, 1.2f * k),
      engine::ScaleTo::create(0.2f, k), engine::DelayTime::create(0.3f * k), engine::ScaleTo::create(0.2f, 1.1f * k),
      engine::Spawn::create(engine::FadeOut::create(0.2f), engine::ScaleTo::create(0.2f, 0.5f * k)));
}
