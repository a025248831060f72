// The quit panel of the settings popup in a normal level: back to the settings, or out of the level at the cost
// of the win streak and a life. With a streak to lose, the first tap on quit only plays the warning (the heart
// shrinks away and the glow turns into the streak medal); the next one quits. The streak's reset and the life are
// stored in one write.
#include "popups/meta/SetLayer.h"

#include "app/LifeSystem.h"
#include "app/MyUtils.h"
#include "app/SDKUtil.h"
#include "app/SdkTypes.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/QuitLayout.h"
#include "popups/meta/WinStreak.h"
#include "scenes/JumpScene.h"
#include "scenes/LevelScene.h"

namespace {

constexpr const char* kQuitName = "fuhuo_layer";

constexpr float kWarningTime = 0.5f;      // seconds of the streak warning
constexpr float kWarningSpin = 1080;      // degrees each kWarningTime while it plays
constexpr float kWarningGlowScale = 0.5f;
constexpr float kMedalScale = 1.2f;       // the glow as the streak medal
constexpr const char* kMedalFrame = "quit/liansheng.png";

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

}  // namespace

void SetLayer::openQuitPanel() {
  engine::Node* panel = engine::LayoutLoader::createNode(quitlayout::kFile);
  engine::Timeline* line = panel != nullptr ? engine::LayoutLoader::createTimeline(quitlayout::kFile) : nullptr;
  if (panel == nullptr || line == nullptr) {
    engine::log("SetLayer: no quit panel \"%s\"; the settings stay", quitlayout::kFile);
    if (exitButton != nullptr) exitButton->setTouchEnabled(true);
    return;
  }
  if (rootNode != nullptr) rootNode->setVisible(false);
  const engine::Size window = engine::Director::instance().getVisibleSize();
  panel->setPosition(engine::Vec2{window.width / 2, window.height / 2});
  addChild(panel, quitlayout::kZ, kQuitName);
  panel->runAction(line);
  line->gotoFrameAndPlay(quitlayout::kOpenFrom, quitlayout::kOpenTo, false);
  quitPanel_ = panel;

  engine::Node* board = panel->getChildByName(quitlayout::kPanel);
  quitHeart_ = board != nullptr ? board->getChildByName<engine::Armature>("ArmatureNode_1") : nullptr;
  quitGlow_ = board != nullptr ? board->getChildByName("guang") : nullptr;
  quitButton_ = board != nullptr ? board->getChildByName<engine::ui::Button>("Button_2") : nullptr;
  quitBack_ = board != nullptr ? board->getChildByName<engine::ui::Widget>("Button_1") : nullptr;
  if (quitGlow_ != nullptr) quitGlow_->runAction(engine::RepeatForever::create(engine::RotateBy::create(quitlayout::kGlowTurn, 360)));
  onTap(quitBack_, Feedback::Plain, [this] { quitPanelBack(); });
  onTap(quitButton_, Feedback::Plain, [this] { quitPressed(); });
  SDKUtil::getInstance()->addUserEvent("bonus", "game_exit");
}

void SetLayer::quitPanelBack() {
  engine::Node* panel = quitPanel_;
  if (panel == nullptr) return;
  // Both panel buttons go off at once: a quit tapped while the panel hides must not leave the level.
  for (engine::ui::Widget* button : {static_cast<engine::ui::Widget*>(quitButton_), quitBack_}) {
    if (button != nullptr) button->setTouchEnabled(false);
  }
  if (exitButton != nullptr) exitButton->setTouchEnabled(true);
  quitPanel_ = nullptr;
  quitHeart_ = nullptr;
  quitGlow_ = nullptr;
  quitButton_ = nullptr;
  quitBack_ = nullptr;
  auto* hide = dynamic_cast<engine::FiniteTimeAction*>(MyUtils::hideLayer(quitlayout::kHideDelay));
  const float seconds = hide != nullptr ? hide->getDuration() : 0.0f;
  // The hide ends by removing the panel; the settings come back as it goes.
  if (hide != nullptr) {
    panel->runAction(hide);
  } else {
    panel->removeFromParent();
  }
  runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([this] {
    if (rootNode != nullptr) rootNode->setVisible(true);
  })));
}

void SetLayer::quitPressed() {
  // The panel is hiding (its back was pressed): nothing to quit from.
  if (quitPanel_ == nullptr) return;
  if (quitButton_ != nullptr) quitButton_->setTouchEnabled(false);
  if (quitHeart_ != nullptr && quitHeart_->isVisible() && store().getInt(winstreak::kStreakKey, 0) > 0) {
    showStreakWarning();
    return;
  }
  leaveLevel();
}

void SetLayer::showStreakWarning() {
  if (engine::Node* glow = quitGlow_) {
    glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(kWarningTime, kWarningSpin)));
    glow->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::ScaleTo::create(kWarningTime, kWarningGlowScale)),
        engine::CallFunc::create([glow] {
          glow->stopAllActions();
          glow->setRotation(0);
          if (auto* sprite = dynamic_cast<engine::Sprite*>(glow)) sprite->setSpriteFrame(kMedalFrame);
          glow->setScale(kMedalScale);
        })));
  }
  engine::ui::Button* quit = quitButton_;
  quitHeart_->runAction(engine::Sequence::create(
      engine::EaseBackIn::create(engine::ScaleTo::create(kWarningTime, 0)), engine::Hide::create(),
      engine::CallFunc::create([quit] {
        if (quit != nullptr) quit->setTouchEnabled(true);
      })));
}

void SetLayer::leaveLevel() {
  if (!settle()) return;
  {
    engine::KeyValueStore::WriteScope oneWrite;
    winstreak::reset();
    LifeSystem::takeLife();
  }
  JumpScene::leaveTo(&LevelScene::createScene);
  SDKUtil::getInstance()->addInterstitialEvent(interLeaveLevel);
}
