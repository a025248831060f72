// The popup base: the dim, the layout and its ranges, the place under the parent, the buttons and the back key.
// The video and purchase requests are in BaseLayer_Requests.cpp.
#include "app/BaseLayer.h"

#include "app/MyUtils.h"
#include "app/PressFeedback.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/log.h"
#include "engine/notification.h"
#include "scenes/LevelScene.h"

namespace {


}  // namespace

// Gives popups their shared life: init lays the dim and blocks touches, loadLayout adds the
// animated layout, openOn attaches the popup to a parent, and closing plays a last range or hides
// the layout. Buttons registered with onTap are kept in buttons_ so that settle can switch them
// off together. rootNode and timeline are set as a pair and cleared as a pair, and the methods
// that use them accept null. The destructor undoes what outlives the popup: the link, the video
// observer and the rewarding flag it holds.
BaseLayer::~BaseLayer() {
  if (link_) link_->cut();
  if (observesVideo_) engine::NotificationCenter::instance().removeObserver(this, "VideoCallback");
  if (holdsRewarding_) LevelScene::rewarding = false;
}

bool BaseLayer::init() {
  if (!Layer::init()) return false;
  link_ = PopupLink::create(this);
  dimLayer = engine::LayerColor::create(engine::Color4B{0, 0, 0, 160});
  addChild(dimLayer, 0);
  engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
  // Claiming every touch, together with swallowing, keeps taps from reaching what lies behind the
  // popup.
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  listener->setSwallowTouches(true);
  engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, this);
  return true;
}

void BaseLayer::TouchCallBack(engine::Ref* sender, engine::ui::TouchEventType type) {
  pressfeedback::pulse(sender, type, pressfeedback::Pulse{1.0f, 0.8f, 0.9f, 0.85f});
}

void BaseLayer::TouchCallBack2(engine::Ref* sender, engine::ui::TouchEventType type) {
  pressfeedback::hold(sender, type, pressfeedback::Hold{engine::Color3B{250, 250, 255}, 1.08f, -1});
}

bool BaseLayer::loadLayout(const std::string& file, Fit fit) {
  engine::Node* root = engine::LayoutLoader::createNode(file);
  engine::Timeline* line = root != nullptr ? engine::LayoutLoader::createTimeline(file) : nullptr;
  // Both parts must load before any member is set, so a failure leaves the popup without a
  // half-made layout.
  if (root == nullptr || line == nullptr) {
    engine::log("popup: no layout \"%s\"", file.c_str());
    return false;
  }
  rootNode = root;
  timeline = line;
  const engine::Size window = engine::Director::instance().getVisibleSize();
  root->setPosition(engine::Vec2{window.width / 2, window.height / 2});
  addChild(root);
  root->runAction(line);
  if (fit == Fit::PopIn) {
    MyUtils::popLayer(root);
  } else {
    root->setScale(MyUtils::widthFactor());
  }
  return true;
}

void BaseLayer::playRange(int from, int to) {
  if (timeline != nullptr) timeline->gotoFrameAndPlay(from, to, false);
}

void BaseLayer::playClosing(int from, int to, std::function<void()> then) {
  // Without a callback of its own, closing removes the popup from its parent.
  if (!then) then = [this] { removeFromParent(); };
  // With no timeline there is no last frame to wait for, so the callback runs at once.
  if (timeline == nullptr) {
    then();
    return;
  }
  timeline->addFrameEndCallFunc(to, kCloseKey, std::move(then));
  timeline->gotoFrameAndPlay(from, to, false);
}

float BaseLayer::hideLayout(float delay) {
  auto* hide = dynamic_cast<engine::FiniteTimeAction*>(MyUtils::hideLayer(delay));
  if (hide == nullptr) return 0.0f;
  if (rootNode != nullptr) {
    rootNode->runAction(hide);
    // The layout is given up once it starts hiding: a later playRange does nothing, and a later
    // playClosing finishes immediately.
    rootNode = nullptr;
    timeline = nullptr;
  }
  return hide->getDuration();
}

bool BaseLayer::openOn(engine::Node* parent, int z, int tag) {
  if (parent == nullptr) {
    engine::log("popup: no parent to open on");
    return false;
  }
  parent->addChild(this, z, tag);
  return true;
}

void BaseLayer::onTap(engine::ui::Widget* button, Feedback feedback, std::function<void()> act) {
  if (button == nullptr) return;
  buttons_.emplace_back(button);
  button->addTouchEventListener([feedback, act = std::move(act)](engine::Ref* sender, engine::ui::TouchEventType type) {
    switch (feedback) {
      case Feedback::Popup: TouchCallBack(sender, type); break;
      case Feedback::Popup2: TouchCallBack2(sender, type); break;
      case Feedback::Plain: MyUtils::TouchCallBack(sender, type); break;
      case Feedback::Plain2: MyUtils::TouchCallBack2(sender, type); break;
    }
    // The action runs last, after the press feedback, and only when the touch ends on the button.
    if (type == engine::ui::TouchEventType::Ended && act) act();
  });
}

// True only for the first caller, which lets competing ways out of the popup agree on a single
// outcome. It also disables the buttons and drops the pending request.
bool BaseLayer::settle() {
  if (settled_) return false;
  settled_ = true;
  for (const auto& button : buttons_) button->setTouchEnabled(false);
  request_ = Request{};
  return true;
}

void BaseLayer::holdRewarding(bool on) {
  LevelScene::rewarding = on;
  // Remembers that this popup set the shared flag, so that the destructor clears it only for the
  // popup that holds it.
  holdsRewarding_ = on;
}

void BaseLayer::closeByBackKey() {
  // The result is ignored, so the back key closes a popup that is already settled as well.
  settle();
  removeFromParent();
}
