// The map's two first-show tutorials: the task tutorial, which dims the map around the task button, and the
// event intro, which dims it around the event icon. Each ends only on a tap of its button, so neither opens while
// that button is not on the map (the first-show choice then goes on to the next candidate).
#include "scenes/LevelScene.h"

#include "app/DesignSize.h"
#include "app/MyLabel.h"
#include "board/GameKernel.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/frame_animation.h"
#include "engine/kvstore.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "level/TutorialRules.h"

namespace {

constexpr std::uint8_t kDimOpacity = 150;

// The dim of a tutorial: black, window-sized, scale 2, swallowing touches, fading in to kDimOpacity.
engine::ui::Panel* tutorialDim(const engine::Size& size) {
  engine::ui::Panel* dim = engine::ui::Panel::create();
  dim->setContentSize(size);
  dim->setBackGroundColorType(engine::ui::Panel::BackgroundType::Solid);
  dim->setBackGroundColor(engine::Color3B{0, 0, 0});
  dim->setOpacity(0);
  dim->setScale(2);
  dim->setTouchEnabled(true);
  dim->runAction(engine::FadeTo::create(0.1f, kDimOpacity));
  return dim;
}

// The tapping hand, an empty sprite named "grade_hand" that plays the hand's frames for ever.
engine::Sprite* tappingHand() {
  engine::Sprite* hand = engine::Sprite::create();
  hand->setName(flow::kLessonHand);
  if (engine::Animate* tap = GameKernel::handTap()) {
    hand->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(flow::kHandTapWait), tap)));
  }
  return hand;
}

// The tutorial's bubble "grade/grade_bg2.png" with its typewriter text.
engine::Sprite* bubbleWith(const char* text, MyLabel** label) {
  engine::Sprite* bubble = engine::Sprite::create("grade/grade_bg2.png");
  if (bubble == nullptr) bubble = engine::Sprite::create();
  *label = MyLabel::create(text);
  if (*label != nullptr) {
    (*label)->setPosition(bubble->getContentSize().width / 2 + 50, bubble->getContentSize().height / 2);
    bubble->addChild(*label, 2);
  }
  return bubble;
}

}  // namespace

void LevelScene::showtask() {
  if (taskButton == nullptr) return;
  engine::ui::Panel* dim = tutorialDim(winSize);
  dim->setName("task_layout");
  addChild(dim, 500);
  taskButton->setLocalZOrder(501);

  engine::Sprite* hand = tappingHand();
  hand->setPosition(taskButton->getPositionX() - taskButton->getContentSize().width / 2,
                    taskButton->getPositionY());
  addChild(hand, 502);

  MyLabel* label = nullptr;
  engine::Sprite* bubble = bubbleWith("Sweet Bracelet is unlocked.", &label);
  bubble->setName("sp_gradeBg");
  bubble->setPosition(winSize.width / 2, winSize.height / 2 + 200);
  bubble->setCascadeColorEnabled(true);
  if (winSize.width < design::kWidth) bubble->setScale(winSize.width / design::kWidth);
  addChild(bubble, 502);
}

void LevelScene::popJnhLayer() {
  engine::Node* icon = getChildByName("jiannianhua");
  if (icon == nullptr) return;
  engine::KeyValueStore::instance().setBool("first-jiannianhua", false);
  icon->setLocalZOrder(2001);
  addChild(tutorialDim(winSize), 1000);

  engine::Sprite* hand = tappingHand();
  hand->setPosition(icon->getContentSize().width / 2, 50);
  icon->addChild(hand, 100);

  MyLabel* label = nullptr;
  engine::Sprite* bubble =
      bubbleWith("The Sweet Journey is coming. More free gifts are here. Here we go!", &label);
  bubble->setPosition(winSize.width / 2 - 10, 550);
  bubble->setOpacity(0);
  bubble->setCascadeOpacityEnabled(true);
  addChild(bubble, 1001);
  if (label != nullptr) label->setVisible(false);
  engine::RefPtr<MyLabel> typed(label);
  bubble->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::FadeIn::create(0.2f),
                                             engine::CallFunc::create([typed] {
                                               if (!typed) return;
                                               typed->setVisible(true);
                                               typed->typeType();
                                             }),
                                             engine::DelayTime::create(2.5f)));
}
