// The typewriter and fail labels; see MyLabel.h.
#include "app/MyLabel.h"

#include "app/AudioUtils.h"
#include "app/Fonts.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/widgets.h"

namespace {

// Builds text nodes in two forms around one wrapped, centred label. Both factories go through
// build, which runs the form's init and deletes the node if that fails. The typewriter form waits
// for typeType and then advances on a frame timer, while the fail form starts its actions during
// init and needs no further call.
constexpr float kFontSize = 32.0f;
constexpr float kWrapWidth = 540.0f;
constexpr float kLineHeight = 40.0f;
constexpr const char* kRevealTimer = "MyLabel.reveal";

engine::Label* makeLabel(const std::string& text) {
  engine::Label* label = engine::Label::createWithTTF(text, fonts::kMikado, kFontSize, engine::Size(kWrapWidth, 0),
                                                      engine::TextHAlignment::Center,
                                                      engine::TextVAlignment::Center);
  if (label == nullptr) return nullptr;
  label->setLineHeight(kLineHeight);
  label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  return label;
}

// The init arrives as a lambda written inside a MyLabel member, which lets this free function
// reach the private init methods.
template <typename Init>
MyLabel* build(Init init) {
  auto* label = new MyLabel();
  if (!init(label)) {
    delete label;
    return nullptr;
  }
  label->autorelease();
  return label;
}

}  // namespace

MyLabel* MyLabel::create(const std::string& text) {
  return build([&text](MyLabel* l) { return l->initTyped(text); });
}

MyLabel* MyLabel::createFail(const std::string& text) {
  return build([&text](MyLabel* l) { return l->initFail(text); });
}

engine::Node* MyLabel::showLoadingNotice(engine::Node* panel, const engine::Node* button, engine::Node* previous) {
  constexpr const char* kText = "ADs is loading......";
  constexpr float kAboveButton = 150;
  constexpr int kZ = 200;
  if (previous != nullptr) previous->removeFromParent();
  engine::Node* holder = engine::ui::Panel::create();
  // The button's y is used directly in the panel's coordinates, so the two must share an origin. A
  // button at y 300 puts the holder at 450.
  const float y = button != nullptr ? button->getPositionY() : 0;
  holder->setPosition(panel->getContentSize().width / 2, y + kAboveButton);
  panel->addChild(holder, kZ);
  // The holder is returned even when the notice could not be made, and it stays on the panel after
  // the text has gone, until a later call receives it as `previous`.
  if (MyLabel* notice = createFail(kText)) holder->addChild(notice);
  return holder;
}

bool MyLabel::initTyped(const std::string& text) {
  if (!Node::init()) return false;
  text_ = text;
  typeLabel = makeLabel(text);
  if (typeLabel == nullptr) return false;
  typeLabel->setTextColor(fonts::kTextOutline);
  typeLabel->setPosition(0, 20);
  addChild(typeLabel);
  return true;
}

bool MyLabel::initFail(const std::string& text) {
  if (!Node::init()) return false;
  text_ = text;
  failLabel = makeLabel(text);
  if (failLabel == nullptr) return false;
  failLabel->setTextColor(engine::Color4B{255, 255, 255, 255});
  failLabel->enableOutline(fonts::kTextOutline, 2);
  addChild(failLabel);
  engine::Label* label = failLabel;
  label->runAction(engine::Sequence::create(
      engine::MoveBy::create(1.0f, engine::Vec2(0, 200)), engine::CallFunc::create([this, label] {
        // Cleared before the fade that ends in removal, so the member never points at a destroyed
        // label. The fade runs beside the last move: 200 up in the first second, 50 more in the
        // next.
        failLabel = nullptr;
        label->runAction(engine::Sequence::create(engine::FadeOut::create(1.0f), engine::RemoveSelf::create(true)));
      }),
      engine::MoveBy::create(1.0f, engine::Vec2(0, 50))));
  return true;
}

void MyLabel::typeType() {
  // position_ blocks a repeat once a byte has been shown, and the timer check covers the gap
  // before the first step.
  if (typeLabel == nullptr || position_ != 0 || isScheduled(kRevealTimer)) return;
  typeLabel->setString("");
  AudioUtils::playSound("music/keyborad.mp3");
  schedule([this](float) { revealStep(); }, kRevealTimer);
}

void MyLabel::revealStep() {
  ++position_;
  // For "Hi" the steps show "H", then "Hi", and the third stops the timer. position_ stays at 3,
  // which keeps typeType from starting again.
  if (position_ > static_cast<int>(text_.size())) {
    unschedule(kRevealTimer);
    return;
  }
  typeLabel->setString(text_.substr(0, static_cast<size_t>(position_)));
}
