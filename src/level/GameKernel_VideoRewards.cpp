// The rewarded videos watched during a level: the answer's dispatch by the placement that asked for it, the
// in-level grant (the rainbow gift, the continue panel's discount, or 3 moves when the moves ran out meanwhile),
// the level start's two moves, and the offers of a video during play or when the moves are used up. Every answer
// is granted once, to the screen part that asked for it, and only while that part still stands: a late or second
// answer grants nothing and touches nothing (one log line says why).
#include <cstddef>
#include <string>

#include "app/AudioUtils.h"
#include "app/MyUtils.h"
#include "app/SDKUtil.h"
#include "board/BoardLooks.h"
#include "board/GameKernel.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/frame_animation.h"
#include "engine/log.h"
#include "engine/skeleton.h"
#include "level/ContinueRules.h"
#include "level/ShuffleRules.h"
#include "level/TutorialRules.h"
#include "level/VideoRewardRules.h"
#include "scenes/GameScene.h"

namespace {

// The bar's moves for the rainbow button carry this tag, so that its return stops one that has not ended.
constexpr int kBarShiftTag = 0x7b01;

// The rainbow button: its size, its place on the screen as fractions of the visible size, and its skeleton.
constexpr float kRainbowSize = 120.0f;
constexpr float kRainbowX = 0.5f;
// A divisor, not a fraction: on a visible height of 1200 the button appears at 1200 / 1.5 = 800,
// two thirds of the way up.
constexpr float kRainbowYDivisor = 1.5f;
constexpr int kRainbowSkeletonZ = 10;
constexpr float kRainbowGrow = 0.3f;
constexpr float kRainbowWait = 0.3f;
constexpr float kRainbowFlight = 0.6f;
constexpr int kRainbowRestZ = -1;

// The level start's video: its particle over the banner.
constexpr int kStartParticleZ = 51;
constexpr float kStartParticleScale = 1.5f;

// The continue discount's star on the buy button, and the sign's jump over it.
constexpr int kStarZ = 2;
constexpr int kSignZ = 10;
constexpr float kSignJumpHeight = 30.0f;
constexpr float kSignJumpSeconds = 0.8f;
constexpr float kSquashScale = 0.75f;

}  // namespace

// Sorts an answer by the type that SDKUtil holds when the answer arrives; the object passed in
// plays no part. Each branch then checks that its own button, panel or offer still stands before
// anything is paid.
void GameKernel::videoResult(engine::Ref* /*object*/) {
  const int type = SDKUtil::getInstance()->videoType;
  const flow::VideoAction action = flow::videoActionFor(type);
  // Comes before the running test, so a type this dispatcher does not handle leaves no log line.
  if (action == flow::VideoAction::Ignore) return;
  if (!isRunning()) {
    engine::log("GameKernel: level %d is not running; the video of type %d grants nothing", level, type);
    return;
  }
  switch (action) {
    case flow::VideoAction::Ignore:
      break;
    case flow::VideoAction::InLevelGrant:
      videoResult();
      break;
    case flow::VideoAction::VideoCoins:
      if (engine::Node* button = getChildByName(HandOff::kCoinVideoButton)) {
        // The button is the token of this reward: once it is removed, a second answer finds no
        // child of that name and takes the log branch. videoResultcoin accepts a button that has
        // already gone and keeps its own granted flag.
        button->removeFromParent();
        videoResultcoin();
      } else {
        engine::log("GameKernel: the coin video's button has gone; its video grants nothing");
      }
      break;
    case flow::VideoAction::ContinueDiscount: {
      // May be null. The open panel and continueDiscount then decide alone, and there is no button
      // to hide.
      engine::ui::Button* video = continueButton(flow::kContinueVideoButton);
      // One video a panel: its button hides when the first answer pays out.
      if (!offerOpen(OfferPanel::Kind::Continue) || continueDiscount || (video != nullptr && !video->isVisible())) {
        engine::log("GameKernel: no continue panel waits for its video; the video grants nothing");
        break;
      }
      // Hidden before the grant runs, so that a repeated answer for the same panel fails the
      // visibility test above.
      if (video != nullptr) video->setVisible(false);
      videoResult();
      break;
    }
    case flow::VideoAction::StartMoves:
      grantStartMoves();
      break;
    case flow::VideoAction::HardGift:
      videohardlevel();
      break;
  }
}

// Takes a snapshot of the level as it stands at the answer, lets grantFor choose from it, and
// carries out the one grant chosen. It reads the type itself because it is reached both from the
// dispatcher and directly as the rainbow video's callback.
void GameKernel::videoResult() {
  flow::GrantView view;
  view.type = SDKUtil::getInstance()->videoType;
  view.movesLeft = movesLeft;
  view.lost = outcome == Outcome::Lost;
  view.continueOpen = offerOpen(OfferPanel::Kind::Continue);
  view.endBonus = bonusMode || endBonus.started;
  // Needs both the tap and the button still on screen. giveRainbowGift clears the one and removes
  // the other, so the next answer no longer counts as the rainbow's.
  view.rainbowAnswer = rainbow.videoAsked && getChildByName("video_free") != nullptr;
  view.discountGiven = continueDiscount;
  switch (flow::grantFor(view)) {
    case flow::VideoGrant::Nothing:
      engine::log("GameKernel: level %d: the video of type %d finds nothing to grant at %d moves left", level,
                  view.type, movesLeft);
      break;
    case flow::VideoGrant::RainbowGift:
      giveRainbowGift();
      break;
    case flow::VideoGrant::ContinueDiscount:
      giveContinueDiscount();
      break;
    case flow::VideoGrant::ThreeMoves:
      closeContinueForMoves();
      break;
  }
}

// Collects the state for offerFor and opens at most one offer. The result is true even when
// nothing was offered, so a caller cannot learn from it whether an offer appeared.
bool GameKernel::hasVideo(int videoReady) {
  engine::log("GameKernel: video offer at %d moves left (video %s)", movesLeft,
              videoReady == 1 ? "ready" : "not ready");
  flow::OfferView view;
  view.movesLeft = movesLeft;
  view.lost = outcome == Outcome::Lost;
  view.continuesUsed = continuesUsed;
  view.level = level;
  view.videoReady = videoReady;
  view.rainbowOffered = rainbowOffered;
  // Either panel counts as a shown offer, so the rule knows of an open one before a second could
  // be put over it.
  view.offerShown = offerOpen(OfferPanel::Kind::Continue) || offerOpen(OfferPanel::Kind::Revive);
  switch (flow::offerFor(view)) {
    case flow::VideoOffer::None:
      break;
    case flow::VideoOffer::Continue:
      showVideoOutofMove(videoReady);
      break;
    case flow::VideoOffer::Revive:
      fuhuogift(videoReady);
      break;
    case flow::VideoOffer::Rainbow:
      showRainbowOffer();
      break;
  }
  return true;
}

// ---- The rainbow offer ------------------------------------------------------------------------------------------

void GameKernel::showRainbowOffer() {
  // Set before anything is built, since hasVideo hands this flag to offerFor as the sign that the
  // rainbow has had its offer.
  rainbowOffered = true;
  SDKUtil::getInstance()->addUserEvent("bonus", "game_rainbow_show");
  const float w = visibleSize.width;
  engine::ui::Panel* button = engine::ui::Panel::create();
  button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  button->setPosition(w * kRainbowX, visibleSize.height / kRainbowYDivisor);
  button->setContentSize(engine::Size(kRainbowSize, kRainbowSize));
  button->setCascadeOpacityEnabled(true);
  button->setTouchEnabled(true);
  button->setScale(0.0f);
  button->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType type) {
    MyUtils::TouchCallBack2(sender, type);
    if (type == engine::ui::TouchEventType::Ended) onRainbowTap();
  });
  // The name is the link to the grant: videoResult looks for it to recognise the rainbow's answer,
  // and giveRainbowGift to remove the button. A change here must be made in both.
  addChild(button, 0, "video_free");
  if (engine::SkeletonAnimation* skeleton = board::cachedSkeleton("daoju_ad")) {
    skeleton->setPosition(kRainbowSize / 2, 0);
    skeleton->setScale(flow::rainbowSkeletonScale(w));
    skeleton->setAnimation(0, "animation2", true);
    button->addChild(skeleton, kRainbowSkeletonZ);
  }
  AudioUtils::playSound("music/spin_1.mp3");
  // The button takes the third slot's place as it stands before the bar makes room.
  const engine::Sprite* slot = boosterBar.toolBackgrounds[2];
  // With no third slot the flight ends where it began, so the button simply stays at its first
  // place.
  const engine::Vec2 rest = slot != nullptr ? slot->getPosition() : button->getPosition();
  // Grows for 0.3 s, rests 0.3 s and flies 0.6 s, so after 1.2 s it drops to z -1, under the
  // siblings at z 0 and above. It is touchable from the start, also in flight.
  button->runAction(
      engine::Sequence::create({engine::ScaleTo::create(kRainbowGrow, 1.0f), engine::DelayTime::create(kRainbowWait),
                                engine::MoveTo::create(kRainbowFlight, rest),
                                engine::CallFunc::create([button] { button->setLocalZOrder(kRainbowRestZ); })}));
  moveBarAside();
}

void GameKernel::onRainbowTap() {
  if (!inputEnabled) return;
  SDKUtil* sdk = SDKUtil::getInstance();
  sdk->addUserEvent("bonus", "game_rainbow_click");
  // Set before the video is requested, so an answer that comes at once already finds it.
  rainbow.videoAsked = true;
  // Two methods are called videoResult, and the cast picks the one without parameters. This answer
  // therefore goes straight to the grant and not through the dispatcher.
  sdk->playVideo(this, static_cast<void (GameKernel::*)()>(&GameKernel::videoResult), videoRainbowGift);
}

// Slides each booster slot to the left to make room. Background, button and badge of a slot share
// one distance, worked out from the background's width, so they stay aligned; a missing background
// counts as width 0.
void GameKernel::moveBarAside() {
  const float w = visibleSize.width;
  std::size_t n = 0;
  for (std::size_t k = 0; k < boosterBar.toolBackgrounds.size(); ++k) {
    engine::Sprite* background = boosterBar.toolBackgrounds[k];
    const float distance = flow::barShiftDistance(background != nullptr ? background->getContentSize().width : 0, w);
    engine::Node* nodes[] = {background, boosterBar.toolButtons[k], boosterBar.toolBadges[k]};
    for (engine::Node* node : nodes) {
      // A node that finds no free place in the record is not moved either, so no node leaves
      // without a way home. Null nodes use up no place.
      if (node == nullptr || n >= rainbow.aside.size()) continue;
      // The x is noted before the shift starts; bringBarBack relies on it being the resting place.
      rainbow.aside[n++] = RainbowOffer::AsideNode{engine::RefPtr<engine::Node>(node), node->getPositionX()};
      engine::Action* shift =
          engine::Sequence::create({engine::DelayTime::create(flow::kBarMakeRoomDelay),
                                    engine::MoveBy::create(flow::kBarMoveSeconds, engine::Vec2(-distance, 0))});
      shift->setTag(kBarShiftTag);
      node->runAction(shift);
    }
  }
}

void GameKernel::bringBarBack() {
  const float delay = flow::barReturnDelay(visibleSize.width);
  for (RainbowOffer::AsideNode& entry : rainbow.aside) {
    engine::Node* node = entry.node.get();
    if (node == nullptr) continue;
    // A move aside that has not ended stops where it is; the way back ends where the node stood before it.
    node->stopAllActionsByTag(kBarShiftTag);
    // A node taken off its parent meanwhile gets no way back; its entry is dropped with the rest
    // below.
    if (node->getParent() == nullptr) continue;
    // The target is absolute because the move aside may have been cut short. A node from x 100,
    // shifted by 80 but stopped at 60, returns to 100; moving it back by 80 would leave it at 140.
    // The y is the present one, so only x is restored.
    engine::Action* back = engine::Sequence::create(
        {engine::DelayTime::create(delay),
         engine::MoveTo::create(flow::kBarMoveSeconds, engine::Vec2(entry.homeX, node->getPositionY()))});
    back->setTag(kBarShiftTag);
    node->runAction(back);
  }
  // Lets go of the held nodes and makes a second call do nothing.
  rainbow.aside = {};
}

// ---- The grants -----------------------------------------------------------------------------------------------

void GameKernel::giveRainbowGift() {
  rainbow.videoAsked = false;
  AudioUtils::playSound("music/spill.mp3");
  if (engine::Node* button = getChildByName("video_free")) button->removeFromParent();
  bringBarBack();
  SDKUtil::getInstance()->addUserEvent("bonus", "game_rainbow_video");
  rewardGift(flow::kRainbowGiftMode);
}

// Marks the discount first, then dresses the panel. Without a buy button the discount still counts
// and the panel still rises; only the new look and the hand are left out.
void GameKernel::giveContinueDiscount() {
  continueDiscount = true;
  const int n = continuesUsed;
  const flow::DiscountLook look = flow::discountLook(n);
  // No event is sent when the rule names none for this number of continues.
  if (const char* event = flow::discountEvent(n, GameScene::g_sceneType == 1)) {
    SDKUtil::getInstance()->addUserEvent("bonus", event);
  }
  engine::ui::Button* buy = continueButton(flow::kContinueBuyButton);
  if (buy != nullptr && look.animated) {
    AudioUtils::playSound("music/btn_zhekou.mp3");
    if (engine::Sprite* star = engine::Sprite::create("game/b014.png")) {
      const engine::Size size = buy->getContentSize();
      star->setPosition(size.width / 2, size.height / 2);
      star->setScale(0.1f);
      buy->addChild(star, kStarZ);
      // One full turn in 0.5 s: 240 degrees while growing to 3, then 120 while growing to 4 and
      // fading. The star then removes itself.
      star->runAction(engine::Sequence::create(
          {engine::Spawn::create({engine::ScaleTo::create(0.3f, 3.0f), engine::RotateBy::create(0.3f, 240.0f)}),
           engine::Spawn::create({engine::ScaleTo::create(0.2f, 4.0f), engine::RotateBy::create(0.2f, 120.0f),
                                  engine::FadeOut::create(0.2f)}),
           engine::RemoveSelf::create()}));
    }
    engine::ActionInterval* back = engine::ScaleTo::create(0.3f, 1.0f);
    // The button shrinks to 0.75, changes its picture at its smallest, and grows back. The
    // callback holds its own copy of look, because it runs 0.2 s later, when this method has
    // returned.
    buy->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, kSquashScale),
         engine::CallFunc::create([this, buy, look] { showDiscountLook(buy, look); }),
         look.easeOut ? static_cast<engine::ActionInterval*>(engine::EaseSineOut::create(back))
                      : static_cast<engine::ActionInterval*>(engine::EaseSineIn::create(back))}));
  } else if (buy != nullptr) {
    showDiscountLook(buy, look);
  }
  engine::Node* panel = offer.layout.get();
  if (panel == nullptr) return;
  // A relative move, applied whether or not the look is animated; the discount flag keeps it from
  // adding up over repeated answers.
  panel->setPositionY(panel->getPositionY() + flow::kDiscountRise);
  if (buy != nullptr) pointAtBuyButton(panel, *buy);
}

// Called at once for a plain look and from the middle of the squash for an animated one. The
// picture is changed even when there is no sign to show.
void GameKernel::showDiscountLook(engine::ui::Button* buy, const flow::DiscountLook& look) {
  buy->loadTextures(look.buttonPicture, look.buttonPicture);
  engine::Node* panel = buy->getParent();
  if (look.sign == nullptr || panel == nullptr) return;
  engine::Sprite* sign = engine::Sprite::create(look.sign);
  if (sign == nullptr) return;
  // The sign is the button's sibling, so the button's position can be used directly and the
  // button's squash does not scale the sign.
  sign->setPosition(buy->getPosition() + engine::Vec2(0, flow::kDiscountRise));
  sign->setScale(look.signScale);
  panel->addChild(sign, kSignZ);
  // An endless action cannot be a step of a sequence, so the callback starts it after the 0.3 s
  // pop. The jump has no offset, so each round lands where it began and the sign does not drift.
  sign->runAction(engine::Sequence::create(
      {engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1.0f)), engine::CallFunc::create([sign] {
         sign->runAction(engine::RepeatForever::create(
             engine::JumpBy::create(kSignJumpSeconds, engine::Vec2(), kSignJumpHeight, 1)));
       })}));
}

void GameKernel::pointAtBuyButton(engine::Node* panel, const engine::ui::Button& buy) {
  engine::Animate* tap = handTap();
  // Without hand frames there is nothing to show, so no empty sprite is added.
  if (tap == nullptr) return;
  engine::Sprite* hand = engine::Sprite::create();
  const engine::Size size = buy.getContentSize();
  // Half a width right of and half a height below the button's position: a button of 200 x 80 at
  // (300, 100) puts the hand at (400, 60).
  hand->setPosition(buy.getPositionX() + size.width / 2, buy.getPositionY() - size.height / 2);
  panel->addChild(hand);
  // Each round ends on the first frame, which then stays through the next round's wait. In the
  // first round the sprite has no picture until that wait is over.
  hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::DelayTime::create(flow::kHandTapWait), tap,
       engine::CallFunc::create([hand] { board::showPicture(hand, flow::kHandFirstFrame); })})));
}

// Adds no moves here: it records that the video was seen, celebrates and hides the offer.
void GameKernel::grantStartMoves() {
  engine::Node* banner = getChildByName("taget_bg_l");
  engine::Node* offerBase = banner != nullptr ? banner->getChildByName("see_ad_bg") : nullptr;
  // The offer hides when its answer pays out and when the start bonuses run: the two moves come then or never.
  if (levelStart.startMovesVideo || offerBase == nullptr || !offerBase->isVisible()) {
    engine::log("GameKernel: the level start's offer has gone; its video grants nothing");
    return;
  }
  levelStart.startMovesVideo = true;
  SDKUtil::getInstance()->addUserEvent("bonus", "pre_2move_video");
  if (engine::Node* particles = board::addBurst(this, "lizi/candywin_2.plist", kStartParticleZ,
                                                engine::Vec2(visibleSize.width / 2, visibleSize.height / 2))) {
    particles->setScale(kStartParticleScale);
  }
  // Hidden, not removed: the test above reads this visibility to turn away a later answer.
  offerBase->setVisible(false);
}
