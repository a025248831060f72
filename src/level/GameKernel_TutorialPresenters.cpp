// The tutorial presenters: a dark veil over the screen with holes cut at chosen cells or at a booster button, a
// speech bubble with a picture or a typed text, and a pointing hand. A presenter only draws and listens to
// touches: the tutorial script decides when to show one, and the swap, the booster and the booster button remove
// the swipe lessons and the spotlight; the information panel removes itself on its tap and the booster tip after
// its time. The veil and the holes of one presenter are tested in the space their stencil is drawn in, so a board
// scaled on a narrow screen and a button on the controller both take the touches the veil shows them.
#include <cstdint>
#include <string>
#include <vector>

#include "app/AudioUtils.h"
#include "app/MyLabel.h"
#include "app/Spotlight.h"
#include "board/BoardLooks.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "engine/action_ease.h"
#include "engine/director.h"
#include "engine/frame_animation.h"
#include "level/TutorialRules.h"

namespace {

constexpr const char* kCellHole = "grade/bai.png";
constexpr const char* kButtonHole = "grade/fang.png";
constexpr const char* kRing = "grade/circle3.png";
constexpr const char* kBubble = "grade/grade_bg2.png";

// Z-orders: the board node raised over the screen by a swipe lesson, and the veils, hands, rings, bubbles and
// texts in their parents (the board node or the controller).
constexpr int kLessonBoardZ = 201;
constexpr int kSwipeVeilZ = 110;
constexpr int kPanelVeilZ = 100;
constexpr int kSpotlightZ = 201;
constexpr int kTipVeilZ = 100;
constexpr int kBoardHandZ = 200;
constexpr int kSpotlightHandZ = 223;
constexpr int kTipRingZ = 200;
constexpr int kBubbleZ = 200;
constexpr int kContentZ = 2;
constexpr int kTapTextZ = 200;

constexpr std::uint8_t kVeilOpacity = 150;
constexpr std::uint8_t kTipOpacity = 100;
constexpr float kVeilFade = 0.2f;
// A button's spotlight and ring start this many times their final scale.
constexpr float kSpotlightGrowth = 6.0f;
constexpr float kSpotlightShrink = 0.5f;
// The booster tip: in, shown, out (seconds), and the shrink of its hole.
constexpr float kTipIn = 0.1f;
constexpr float kTipShown = 1.2f;
constexpr float kTipOut = 0.1f;
constexpr float kTipShrink = 0.6f;

// How far below the screen's top the bubble stands: the picture lesson's and the panel's; the text lesson's.
constexpr float kPictureBubbleDrop = 300.0f;
constexpr float kTextBubbleDrop = 350.0f;
// The bubble's text and picture stand right of its centre.
const engine::Vec2 kTextOffset(50, 0);
const engine::Vec2 kPictureOffset(80, 0);
// The hand rests below and right of the last swipe cell; the spotlight's below and right of the button.
const engine::Vec2 kHandRest(10, -30);
const engine::Vec2 kSpotlightHandRest(20, -10);
constexpr float kSwipeDistance = 70.0f;

using spotlight::makeVeil;
using spotlight::Veil;

// A hole of `picture` at `at`. A missing picture still gives a hole of a cell's size, so that the veil still lets
// the touches through that its lesson waits for.
engine::Sprite* holeSprite(const std::string& picture, const engine::Vec2& at) {
  engine::Sprite* hole = engine::Sprite::create(picture);
  if (hole == nullptr) {
    hole = engine::Sprite::create();
    hole->setContentSize(engine::Size(board::kCellSize, board::kCellSize));
  }
  hole->setPosition(at);
  return hole;
}

// The veil's touch listener on its black layer, swallowing; the caller gives it its began. It goes with the veil,
// so its callbacks may name the veil and the listener itself.
engine::EventListenerTouchOneByOne* listenOnVeil(const Veil& veil) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, veil.shade);
  return listener;
}

// A touch in the space the veil's stencil is drawn in (the stencil is not a child: it is drawn in the veil's).
engine::Vec2 inStencilSpace(const engine::ClippingNode& clip, const engine::Touch& touch) {
  return clip.convertToNodeSpace(touch.location());
}

// The speech bubble at `at`, hidden (opacity 0, cascading to its content); null when its picture is missing.
engine::Sprite* makeBubble(const engine::Vec2& at) {
  engine::Sprite* bubble = engine::Sprite::create(kBubble);
  if (bubble == nullptr) return nullptr;
  bubble->setPosition(at);
  bubble->setCascadeColorEnabled(true);
  bubble->setCascadeOpacityEnabled(true);
  bubble->setOpacity(0);
  return bubble;
}

engine::Vec2 centreOf(const engine::Node& node) {
  const engine::Size size = node.getContentSize();
  return engine::Vec2(size.width / 2, size.height / 2);
}

// After `wait` s the bubble fades in (0.2 s), and `after` s later `reveal` shows its content.
void fadeInBubble(engine::Sprite* bubble, float wait, float after, std::function<void()> reveal) {
  bubble->runAction(
      engine::Sequence::create({engine::DelayTime::create(wait), engine::FadeIn::create(0.2f),
                                engine::DelayTime::create(after), engine::CallFunc::create(std::move(reveal))}));
}

// The bubble's typed text, hidden at its centre until the bubble has faded in; then it types itself out.
void revealText(engine::Sprite* bubble, const std::string& text, float wait, float after) {
  engine::RefPtr<MyLabel> label(MyLabel::create(text));
  if (label) {
    label->setPosition(centreOf(*bubble) + kTextOffset);
    label->setVisible(false);
    bubble->addChild(label.get(), kContentZ);
  }
  fadeInBubble(bubble, wait, after, [label] {
    if (!label) return;
    label->setVisible(true);
    label->typeType();
  });
}

// One pass of the hand's frames; a wait as long when they are missing, so that its loop still takes time.
engine::FiniteTimeAction* handFrames() {
  if (engine::Animate* play = GameKernel::handTap()) return play;
  return engine::DelayTime::create(flow::kHandFrameSeconds * flow::kHandFrames);
}

// The hand's endless motion from its rest point.
engine::Action* handLoop(flow::HandMotion motion, const engine::Vec2& rest) {
  if (motion == flow::HandMotion::Tap) {
    return engine::RepeatForever::create(
        engine::Sequence::create({engine::DelayTime::create(flow::kHandTapWait), handFrames()}));
  }
  const engine::Vec2 by =
      motion == flow::HandMotion::SwipeDown ? engine::Vec2(0, -kSwipeDistance) : engine::Vec2(-kSwipeDistance, 0);
  return engine::RepeatForever::create(
      engine::Sequence::create({handFrames(), engine::MoveBy::create(0.4f, by), engine::MoveTo::create(0.2f, rest)}));
}

// The pointing hand "grade_hand": an empty sprite at `rest` on `parent` at z, playing the hand's frames.
engine::Sprite* addHand(engine::Node* parent, const engine::Vec2& rest, int z) {
  engine::Sprite* hand = engine::Sprite::create();
  hand->setPosition(rest);
  parent->addChild(hand, z, flow::kLessonHand);
  return hand;
}

// A spotlight on the button at `target`, not yet added: the veil, whose stencil "grade/fang.png" is `stencil`, and
// the ring "grade/circle3.png" (null when missing), transparent; both start at six times (sx, sy) and shrink to
// it in `shrink` seconds. All null when the veil cannot be made.
struct ButtonSpot {
  Veil veil;
  engine::Sprite* stencil = nullptr;
  engine::Sprite* ring = nullptr;
};

ButtonSpot spotOnButton(const engine::Vec2& target, float sx, float sy, float shrink) {
  ButtonSpot spot;
  spot.stencil = holeSprite(kButtonHole, target);
  spot.veil = makeVeil(spot.stencil);
  if (spot.veil.clip == nullptr) return {};
  spot.ring = engine::Sprite::create(kRing);
  if (spot.ring != nullptr) {
    spot.ring->setPosition(target);
    spot.ring->setOpacity(0);
  }
  for (engine::Sprite* grows : {spot.stencil, spot.ring}) {
    if (grows == nullptr) continue;
    grows->setScale(kSpotlightGrowth * sx, kSpotlightGrowth * sy);
    grows->runAction(engine::ScaleTo::create(shrink, sx, sy));
  }
  return spot;
}

// Removes a presenter's node from wherever it stands; nothing when it has gone already.
void removeOwn(engine::Node* node) {
  if (node != nullptr && node->getParent() != nullptr) node->removeFromParent();
}

}  // namespace

engine::Animate* GameKernel::handTap() {
  engine::Animation* frames = engine::Animation::create();
  for (int i = 1; i <= flow::kHandFrames; ++i) frames->addSpriteFrameWithFile(board::pictureName(flow::kHandFrame, i));
  frames->setDelayPerUnit(flow::kHandFrameSeconds);
  return frames->frames().empty() ? nullptr : engine::Animate::create(frames);
}

int GameKernel::lessonMark(int column, int row) const {
  if (column < 0 || row < 0 || column >= cols || row >= rows || !board::inGrid(column, row)) return 0;
  if (tutorialStep < 0 || tutorialStep >= board::kTutorialSteps) return 0;
  return tutorialCells[cellAt(column, row)][static_cast<std::size_t>(tutorialStep)];
}

engine::Layer* GameKernel::lessonStencil(const std::function<const char*(int, int, int)>& picture,
                                         std::vector<engine::RefPtr<engine::Sprite>>* swipeHoles) {
  engine::Layer* stencil = engine::Layer::create();
  if (stencil == nullptr) return nullptr;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const int mark = lessonMark(c, r);
      const char* name = board::inGrid(c, r) ? picture(c, r, mark) : nullptr;
      if (name == nullptr) continue;
      engine::Sprite* hole = holeSprite(name, getPoint(c, r));
      stencil->addChild(hole);
      if (mark >= 2 && swipeHoles != nullptr) swipeHoles->emplace_back(hole);
    }
  }
  return stencil;
}

engine::Sprite* GameKernel::openSwipeLesson(float bubbleY) {
  if (boardNode == nullptr) return nullptr;
  std::vector<engine::RefPtr<engine::Sprite>> swipeHoles;
  engine::RefPtr<engine::Layer> stencil(
      lessonStencil([](int, int, int mark) { return mark >= 1 ? kCellHole : nullptr; }, &swipeHoles));
  const Veil veil = makeVeil(stencil.get());
  if (veil.clip == nullptr) return nullptr;
  boardNode->setLocalZOrder(kLessonBoardZ);
  boardNode->addChild(veil.clip, kSwipeVeilZ, flow::kLessonVeil);

  const engine::Vec2 rest = swipeHoles.empty() ? engine::Vec2() : swipeHoles.back()->getPosition() + kHandRest;
  addHand(boardNode, rest, kBoardHandZ)->runAction(handLoop(flow::handMotion(level, tutorialStep), rest));
  veil.shade->runAction(engine::FadeTo::create(kVeilFade, kVeilOpacity));

  // A touch on a swipe cell reaches the board (its swap gate checks it); every other one stays on the veil.
  engine::EventListenerTouchOneByOne* listener = listenOnVeil(veil);
  engine::ClippingNode* clip = veil.clip;
  listener->onTouchBegan = [listener, clip, stencil, swipeHoles](engine::Touch* t, engine::Event*) {
    engine::Vec2 p = inStencilSpace(*clip, *t);
    if (stencil) p = stencil->getNodeToParentTransform().inverted().apply(p);
    bool through = false;
    for (const engine::RefPtr<engine::Sprite>& hole : swipeHoles) {
      if (hole->getBoundingBox().containsPoint(p)) {
        through = true;
        break;
      }
    }
    listener->setSwallowTouches(!through);
    return true;
  };

  engine::Sprite* bubble = makeBubble(engine::Vec2(visibleSize.width / 2 - 10, bubbleY));
  if (bubble != nullptr) veil.clip->addChild(bubble, kBubbleZ);
  return bubble;
}

void GameKernel::gradeTempSprite(const engine::Vec2& /*unused1*/, const engine::Vec2& /*unused2*/, float /*unused3*/,
                                 float /*unused4*/) {
  AudioUtils::playSound("music/popup.mp3");
  engine::Sprite* bubble = openSwipeLesson(visibleSize.height - kPictureBubbleDrop);
  if (bubble == nullptr) return;
  engine::RefPtr<engine::Sprite> picture(engine::Sprite::create(flow::lessonPicture(level)));
  float scale = 1.0f;
  if (picture) {
    picture->setPosition(centreOf(*bubble) + kPictureOffset);
    picture->setScale(0.0f);
    bubble->addChild(picture.get(), kContentZ);
    scale = flow::lessonPictureScale(picture->getContentSize().height);
  }
  fadeInBubble(bubble, 0, 0, [picture, scale] {
    if (picture) picture->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(1.0f, scale), 0.3f));
  });
}

void GameKernel::gradeTemp2(const std::string& text) {
  if (engine::Sprite* bubble = openSwipeLesson(visibleSize.height - kTextBubbleDrop)) revealText(bubble, text, 0, 0);
}

void GameKernel::gradeTemp3(const std::string& text) {
  if (boardNode == nullptr) return;
  const int shownLevel = level;
  const int step = tutorialStep;
  engine::RefPtr<engine::Layer> stencil(lessonStencil(
      [this, shownLevel, step](int c, int r, int mark) {
        const std::size_t i = cellAt(c, r);
        return flow::panelHolePicture(
            flow::panelHole(shownLevel, step, mark, flow::plainCell(cellKind[i], conveyorStep[i])));
      },
      nullptr));
  const Veil veil = makeVeil(stencil.get());
  if (veil.clip == nullptr) return;
  veil.shade->runAction(engine::FadeTo::create(kVeilFade, kVeilOpacity));
  boardNode->addChild(veil.clip, kPanelVeilZ, flow::kLessonVeil);

  engine::RefPtr<engine::Sprite> bubble(
      makeBubble(engine::Vec2(visibleSize.width / 2 - 10, visibleSize.height - kPictureBubbleDrop)));
  if (bubble) {
    boardNode->addChild(bubble.get(), kBubbleZ);
    revealText(bubble.get(), text, 0.1f, 0.1f);
  }
  engine::RefPtr<engine::Label> tap(screenLabel("Tap to continue", 36, 2));
  if (tap) {
    tap->setPosition(visibleSize.width - 180, 200);
    addChild(tap.get(), kTapTextZ);
  }

  // Any tap ends the panel and runs the next step; the touch goes no further, not even to the board.
  engine::ClippingNode* clip = veil.clip;
  listenOnVeil(veil)->onTouchBegan = [this, clip, bubble, tap](engine::Touch*, engine::Event* event) {
    removeOwn(tap.get());
    removeOwn(bubble.get());
    clip->removeFromParent();
    event->stopPropagation();
    showGrade();
    return true;
  };
}

void GameKernel::gradeTemp4(const engine::Vec2& target, const engine::Vec2& bubble, float scaleX, float scaleY,
                            const std::string& text) {
  const ButtonSpot spot = spotOnButton(target, scaleX, scaleY, kSpotlightShrink);
  if (spot.veil.clip == nullptr) return;
  spot.veil.shade->runAction(engine::FadeTo::create(kVeilFade, kVeilOpacity));
  addChild(spot.veil.clip, kSpotlightZ, flow::kLessonVeil);
  if (spot.ring != nullptr) {
    addChild(spot.ring, kSpotlightZ, flow::kLessonRing);
    spot.ring->runAction(engine::FadeTo::create(kVeilFade, kVeilOpacity));
  }
  if (engine::Sprite* speech = makeBubble(engine::Vec2(bubble.x - 10, bubble.y))) {
    spot.veil.clip->addChild(speech, kBubbleZ, flow::kLessonBubble);
    revealText(speech, text, kSpotlightShrink, 0.1f);
  }
  const engine::Vec2 rest = target + kSpotlightHandRest;
  engine::Sprite* hand = addHand(this, rest, kSpotlightHandZ);
  if (flow::handMotion(level, tutorialStep) == flow::HandMotion::Tap) {
    hand->runAction(handLoop(flow::HandMotion::Tap, rest));
  }

  // A press inside the spotlight reaches the button below; from then on the veil lets every touch through.
  engine::EventListenerTouchOneByOne* listener = listenOnVeil(spot.veil);
  engine::ClippingNode* clip = spot.veil.clip;
  engine::RefPtr<engine::Sprite> stencil(spot.stencil);
  listener->onTouchBegan = [listener, clip, stencil](engine::Touch* t, engine::Event*) {
    if (stencil->getBoundingBox().containsPoint(inStencilSpace(*clip, *t))) listener->setSwallowTouches(false);
    return true;
  };
}

void GameKernel::gradeTip(const engine::Vec2& target, const engine::Vec2& /*unused*/, float scaleX, float scaleY) {
  const ButtonSpot spot = spotOnButton(target, scaleX, scaleY, kTipShrink);
  if (spot.veil.clip == nullptr) return;
  addChild(spot.veil.clip, kTipVeilZ, flow::kLessonVeil);
  const auto inShownOut = [] {
    return engine::Sequence::create({engine::FadeTo::create(kTipIn, kTipOpacity), engine::DelayTime::create(kTipShown),
                                     engine::FadeOut::create(kTipOut)});
  };
  spot.veil.shade->runAction(inShownOut());
  if (spot.ring != nullptr) {
    addChild(spot.ring, kTipRingZ, flow::kLessonRing);
    spot.ring->runAction(inShownOut());
  }
  // The tip takes away its own veil and ring only: a lesson shown since may use the same names.
  engine::RefPtr<engine::Node> ownVeil(spot.veil.clip);
  engine::RefPtr<engine::Node> ownRing(spot.ring);
  kernelplay::after(this, kTipIn + kTipShown + kTipOut, [ownVeil, ownRing] {
    removeOwn(ownVeil.get());
    removeOwn(ownRing.get());
  });
}
