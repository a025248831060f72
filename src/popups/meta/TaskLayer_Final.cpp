// The final chest: the big chest with the comets of the eight tasks, and the card screen with its two deals (three
// free cards, three more for a rewarded video). Each deal is granted in one store write together with the index
// 10 when flykapai starts it, 0.6 s before its cards fly out: a close or a kill in those 0.6 s or during the
// cards' flight loses no earned card and pays nothing twice. The steps of the sequence run on the popup or on its
// own nodes that stay until the step is done (never on a comet, which may end first), so a popup that goes takes
// them along.
#include "popups/meta/TaskLayer.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/AudioUtils.h"
#include "app/MyUtils.h"
#include "app/SDKUtil.h"
#include "app/SpinAnimation.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "engine/particle.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/TaskCards.h"
#include "popups/meta/TaskLayerParts.h"
#include "popups/meta/TaskModel.h"
#include "scenes/LevelScene.h"

namespace {

// The big chest and its comets.
constexpr const char* kBigChest = "task/bigbaoxiang.png";
constexpr int kBigChestZ = 99;
constexpr float kChestWait = 0.5f;
constexpr float kChestDrop = 0.6f;       // seconds of the jump to the middle
constexpr float kChestDropHeight = 200;
// Shorter than one comet's whole run of 0.3 + 0.5 s after its hit, so neighbouring comets overlap.
constexpr float kCometGap = 0.4f;        // seconds between two tasks' comets
constexpr float kHitStay = 0.5f;         // seconds the icon's hit plays
constexpr float kCometAfterHit = 0.3f;
constexpr float kCometFlight = 0.5f;
constexpr float kCometHeight = 100;
constexpr float kHitBelowIcon = 30;
constexpr int kCometZ = 20;
constexpr const char* kComet = "lizi/FX_Hero_Comet.plist";
constexpr engine::Color3B kCometColour{164, 25, 64};
constexpr float kChestOpen = 0.5f;       // seconds of the last growth and jump
constexpr float kChestOpenHeight = 100;

// The card screen.
constexpr int kCardScreenTag = 800;
// Far below the big chest's z of 99, so the chest still covers the new screen in the moment before
// it removes itself.
constexpr int kCardScreenZ = 20;
constexpr std::uint8_t kCardScreenOpacity = 130;
constexpr const char* kCongratulations = "task/open/Congratulations.png";
constexpr float kTitleAbove = 200;
constexpr float kTitleBelowTop = 100;
constexpr float kTitleDrop = 0.4f;
constexpr const char* kSkeleton = "candyxiangzi2";
constexpr const char* kChestIdle = "animation";
constexpr const char* kChestShake = "animation2";
constexpr const char* kChestThrow = "animation3";
// Seconds of blending between two animations, so the skeleton does not jump from one pose to the
// next.
constexpr float kChestMix = 0.1f;
constexpr float kSkeletonScale = 0.8f;
constexpr int kButtonZ = 10;
constexpr const char* kClosePicture = "play/close.png";
constexpr const char* kVideoPicture = "task/open/claimshiping.png";
constexpr float kCloseFromRight = 80;
constexpr float kCloseBelowTop = 100;
constexpr float kClaimY = 200;
constexpr float kButtonFade = 0.3f;

// The cards.
constexpr const char* kCardBack = "task/open/kabeimian.png";
constexpr int kCardZ = 1;
constexpr float kDealWait = 0.6f;
constexpr float kCardAboveChest = 30;
constexpr float kCardStartScale = 0.3f;
constexpr float kCardBackTurn = 180;     // degrees: the card starts turned over, its back to the player
// Two of these turn a card over: it starts at 180, stands edge-on at 270, where the picture is
// swapped unseen, and faces the player at 360.
constexpr float kHalfTurn = 90;
constexpr float kTurnSeconds = 0.15f;
constexpr float kOutSeconds = 0.3f;
constexpr float kOutScale = 1.5f;
constexpr float kOutHeight = 20;
constexpr float kNudge = 100;            // points: card k is nudged by 100 - 100 k before settling
constexpr float kNudgeSeconds = 0.1f;
constexpr float kSettleWait = 0.15f;
constexpr float kSettleSeconds = 0.25f;
constexpr const char* kSparkle = "lizi/fanpaitexiao.plist";
constexpr const char* kCardSound = "music/sfx_chest_card%d.mp3";

// The claim.
constexpr float kCardLeaveWait = 0.2f;   // card k leaves after 0.2 + 0.1 k s
constexpr float kCardLeaveGap = 0.1f;
constexpr float kShrink = 0.3f;
constexpr float kSkeletonShrinkWait = 0.5f;
constexpr float kSkeletonSmall = 0.4f;
constexpr float kClaimShrinkWait = 0.6f;
constexpr float kVideoGrowWait = 0.3f;
constexpr float kGrow = 0.5f;

// The map after the chest: "video_free" takes the task button's place, this much to the left.
constexpr float kVideoFreeShift = 75;

// Card positions count from 0 and the sound files from 1, so k = 0 gives
// "music/sfx_chest_card1.mp3". snprintf would cut a longer name and not run past the buffer.
std::string cardSound(int k) {
  char sound[64];
  std::snprintf(sound, sizeof sound, kCardSound, k + 1);
  return sound;
}

// A sprite of a sheet frame, or an empty sprite that still carries the steps when the frame is missing.
engine::Sprite* frameOrEmpty(const char* frame) {
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
  return sprite != nullptr ? sprite : engine::Sprite::create();
}

}  // namespace

// Reached from startDueChest when the popup opens with all tasks paid, or from closeChest right
// after the last task's chest.
void TaskLayer::initdabaoxiang() {
  holdRewarding(true);
  engine::Vec2 from(winSize.width / 2, winSize.height / 2);
  if (previewButton != nullptr) {
    previewButton->setVisible(false);
    from = inPopup(previewButton);
  }
  engine::Sprite* chest = frameOrEmpty(kBigChest);
  // The size before the first comet. Each arriving comet sets the size for its own task number, so
  // the chest changes step by step.
  chest->setScale(taskcards::chestScale(0));
  chest->setPosition(from);
  addChild(chest, kBigChestZ);
  AudioUtils::playSound(taskparts::kChestAppearSound);

  // The comets are timed on the popup and touch the chest seconds later, so a counted reference
  // goes with them and keeps it alive.
  engine::RefPtr<engine::Node> held(chest);
  chest->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kChestWait),
       engine::JumpTo::create(kChestDrop, taskparts::chestSpot(winSize), kChestDropHeight, 1),
       engine::CallFunc::create([this, held] {
         // All the comets are set up at once; each waits for its turn inside shootComet.
         for (int task = 1; task <= tasks::kTaskCount; ++task) shootComet(task, held.get());
       })}));
}

// Task n is hit 0.4 n s after the start, its comet leaves 0.3 s later and arrives 0.5 s after
// that. Task 1 is hit at 0.4 s and arrives at 1.2 s; task 8 is hit at 3.2 s and arrives at 4.0 s.
void TaskLayer::shootComet(int task, engine::Node* chest) {
  // The popup stands in for a missing row, and a missing icon gives the origin as the start, so
  // the timing and the chest's opening do not depend on the layout.
  engine::Node* row = iconRow != nullptr ? iconRow : this;
  const engine::Sprite* icon = taskIconSprite(task);
  const engine::Vec2 at = icon != nullptr ? icon->getPosition() : engine::Vec2();
  const engine::Size rowSize = row->getContentSize();
  // The comet flies in the row's own space, so its target is the middle of the row and not the
  // chest's position.
  const engine::Vec2 centre(rowSize.width / 2, rowSize.height / 2);
  engine::RefPtr<engine::Node> held(chest);
  // Held for the same reason as the chest: the comet is added to the row well after this method
  // has returned.
  engine::RefPtr<engine::Node> heldRow(row);

  auto hit = [this, task] { flashIcon(task, engine::Vec2(0, -kHitBelowIcon), 1.0f, kHitStay); };
  // The trail only shows the flight: it goes when it arrives (or sooner, when its particles end first).
  auto comet = [heldRow, at, centre] {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(kComet);
    // Without the effect there is no trail, but the chest still grows, because arrive is timed
    // apart from the comet.
    if (particles == nullptr) return;
    particles->setAutoRemoveOnFinish(true);
    particles->setColor(kCometColour);
    particles->setPosition(at);
    heldRow->addChild(particles, kCometZ);
    particles->runAction(engine::Sequence::create(
        {engine::JumpTo::create(kCometFlight, centre, kCometHeight, 1), engine::RemoveSelf::create()}));
  };
  auto arrive = [this, held, task] {
    held->setScale(taskcards::chestScale(task));
    // The eighth comet has the longest wait, so by now the others have arrived and the chest can
    // open.
    if (task == tasks::kTaskCount) openBigChest(held.get());
  };
  // The flight time is waited out here and not taken from the comet, whose particles may end
  // before it lands.
  runAction(engine::Sequence::create({engine::DelayTime::create(kCometGap * static_cast<float>(task)),
                                      engine::CallFunc::create(hit), engine::DelayTime::create(kCometAfterHit),
                                      engine::CallFunc::create(comet), engine::DelayTime::create(kCometFlight),
                                      engine::CallFunc::create(arrive)}));
}

void TaskLayer::openBigChest(engine::Node* chest) {
  AudioUtils::playSound(taskparts::kChestOpenSound);
  // The card screen is built while the chest is still there, and the chest removes itself as the
  // next step, so no empty frame shows between them.
  chest->runAction(engine::Sequence::create(
      {engine::Spawn::create(
           engine::ScaleTo::create(kChestOpen, 1.0f),
           engine::JumpTo::create(kChestOpen, engine::Vec2(winSize.width / 2, winSize.height / 4), kChestOpenHeight, 1)),
       engine::CallFunc::create([this] { initclaimui(); }), engine::RemoveSelf::create()}));
}

// Looked up by its tag each time and not kept in a member, so it gives null once close2 has
// removed the screen.
engine::Node* TaskLayer::cardScreen() const { return getChildByTag(kCardScreenTag); }

engine::Vec2 TaskLayer::chestSpot() const {
  if (chestSkeleton != nullptr) return chestSkeleton->getPosition();
  // The same point where initclaimui puts the skeleton, so the cards start from the same place
  // with or without it.
  return engine::Vec2(winSize.width / 2, winSize.height / 3);
}

void TaskLayer::initclaimui() {
  engine::ui::Panel* screen = MyUtils::dimPanel(winSize, kCardScreenOpacity);
  // Added before flykapai is called, which finds the screen by this tag and deals nothing when it
  // is not there.
  addChild(screen, kCardScreenZ, kCardScreenTag);

  if (engine::Sprite* title = engine::Sprite::createWithSpriteFrameName(kCongratulations)) {
    title->setPosition(winSize.width / 2, winSize.height + kTitleAbove);
    screen->addChild(title);
    title->runAction(engine::MoveTo::create(kTitleDrop, engine::Vec2(winSize.width / 2, winSize.height - kTitleBelowTop)));
  }
  // Hidden but not removed: dealCard still reads the width of taskPanel, and leave hides and
  // removes the layout later.
  if (rootNode != nullptr) rootNode->setVisible(false);
  // From now on the popup's own touch listener declines touches.
  cardScreenUp = 1;

  engine::SkeletonData* data = SpinAnimation::getInstance()->getSkeletonData(kSkeleton);
  chestSkeleton = data != nullptr ? engine::SkeletonAnimation::createWithData(data) : nullptr;
  if (chestSkeleton != nullptr) {
    chestSkeleton->setAnimation(0, kChestIdle, true);
    chestSkeleton->setScale(kSkeletonScale);
    chestSkeleton->setPosition(winSize.width / 2, winSize.height / 3);
    // The three pairs follow the order of a deal: idle to shake, shake to throw, and throw back to
    // idle.
    chestSkeleton->setMix(kChestIdle, kChestShake, kChestMix);
    chestSkeleton->setMix(kChestShake, kChestThrow, kChestMix);
    chestSkeleton->setMix(kChestThrow, kChestIdle, kChestMix);
    screen->addChild(chestSkeleton);
  } else {
    engine::log("TaskLayer: no skeleton \"%s\"; the cards are dealt without the chest", kSkeleton);
  }

  // The cards are granted here, before the buttons exist. That works because offerNext needs the
  // claim button only after the last card has turned, seconds later.
  flykapai(taskcards::kFreeDeal);

  // Stays hidden through the free deal; claimCards shows it together with the video offer.
  cardCloseButton = cardButton(screen, kClosePicture, "cardCloseButton",
                               engine::Vec2(winSize.width - kCloseFromRight, winSize.height - kCloseBelowTop), [this] {
                                 cardCloseButton->setTouchEnabled(false);
                                 close2();
                               });
  // The claim and video buttons share this place, so one has to be gone before the other comes.
  const engine::Vec2 claimAt(winSize.width / 2, kClaimY);
  claimButton = cardButton(screen, taskparts::kClaimPicture, "claimButton", claimAt, [this] { claimCards(); });
  // Transparent because offerNext brings this button in with a fade. The video button keeps its
  // opacity, as claimCards first brings it in by growing.
  claimButton->setOpacity(0);
  claimButton->setTouchEnabled(false);
  videoButton = cardButton(screen, kVideoPicture, "videoButton", claimAt, [this] { videoCards(); });
  videoButton->setTouchEnabled(false);
}

engine::ui::Button* TaskLayer::cardButton(engine::Node* screen, const char* picture, const char* name,
                                          const engine::Vec2& at, std::function<void()> act) {
  engine::ui::Button* button = engine::ui::Button::create(picture, picture);
  button->setName(name);
  button->setPosition(at);
  // Every button starts hidden, so whoever offers it must show it as well as enable its touch.
  button->setVisible(false);
  screen->addChild(button, kButtonZ);
  onTap(button, Feedback::Popup, std::move(act));
  return button;
}

void TaskLayer::flykapai(int first) {
  // The grant comes before the wait and before the test for the screen, so the cards are paid even
  // if nothing can be shown.
  taskcards::grantCards(first);
  if (chestSkeleton != nullptr) chestSkeleton->setAnimation(0, kChestShake, false);
  engine::Node* screen = cardScreen();
  if (screen == nullptr) return;
  // The wait runs on the card screen, so when close2 removes the screen the flight is dropped with
  // it; the cards are already granted.
  screen->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kDealWait), engine::CallFunc::create([this, first] { dealCards(first); })}));
}

void TaskLayer::dealCards(int first) {
  // The video deal starts at card 3, so its places 0, 1 and 2 show cards 3, 4 and 5.
  for (int k = 0; k < taskcards::kDealSize; ++k) dealCard(k, first + k);
}

void TaskLayer::dealCard(int k, int card) {
  engine::Node* screen = cardScreen();
  const taskcards::TaskCard* shown = taskcards::cardAt(card);
  // Without the screen or an entry for this card the place is skipped. offerNext then does not run
  // if it is the third one, since that card's sequence is what calls it.
  if (screen == nullptr || shown == nullptr) return;
  engine::Sprite* sprite = frameOrEmpty(kCardBack);
  sprite->setPosition(chestSpot() + engine::Vec2(0, kCardAboveChest));
  sprite->setScale(kCardStartScale);
  sprite->setSkewY(kCardBackTurn);
  // Kept out of sight at the chest until its turn comes, k seconds after the deal starts.
  sprite->setVisible(false);
  screen->addChild(sprite, kCardZ);
  // claimCards finds the cards of the free deal here and sends them away.
  cards[k] = sprite;

  const engine::Vec2 place = taskcards::rowPlace(k, winSize, sprite->getContentSize());
  // The layout is hidden but still there, so its panel's width can set where the cards come out;
  // without a panel it is the middle of the window.
  const float outX = taskPanel != nullptr ? taskPanel->getContentSize().width / 2 : winSize.width / 2;
  const char* face = shown->face;
  const std::string sound = cardSound(k);
  const bool last = k == taskcards::kDealSize - 1;
  // Card k waits k s, flies out in 0.3 s, turns to its edge in 0.15 s and is done 0.4 s later, the
  // settling (0.15 + 0.25 s) being the longest part of the last group. Card 2 therefore ends 2.85
  // s after the deal starts, when cards 0 and 1 have been finished for a while.
  sprite->runAction(engine::Sequence::create(
      {engine::DelayTime::create(static_cast<float>(k)), engine::CallFunc::create([this, sprite] {
         AudioUtils::playSound("music/sfx_chest_open.mp3");
         // Played once for each card, so the chest seems to throw every one of them.
         if (chestSkeleton != nullptr) chestSkeleton->setAnimation(0, kChestThrow, false);
         sprite->setVisible(true);
       }),
       engine::Spawn::create(engine::ScaleTo::create(kOutSeconds, kOutScale),
                             engine::EaseBackOut::create(
                                 engine::JumpTo::create(kOutSeconds, engine::Vec2(outX, place.y), kOutHeight, 1))),
       engine::SkewBy::create(kTurnSeconds, 0, kHalfTurn),
       engine::CallFunc::create([sprite, face] { sprite->setSpriteFrame(face); }),
       engine::Spawn::create(
           {engine::SkewBy::create(kTurnSeconds, 0, kHalfTurn),
            engine::CallFunc::create([sound] { AudioUtils::playSound(sound); }),
            engine::Sequence::create({engine::MoveBy::create(kNudgeSeconds, engine::Vec2(kNudge - kNudge * k, 0)),
                                      engine::MoveTo::create(kNudgeSeconds, place),
                                      engine::CallFunc::create([sprite] { sparkle(sprite); })}),
            engine::Sequence::create(engine::DelayTime::create(kSettleWait),
                                     engine::EaseBackOut::create(engine::ScaleTo::create(kSettleSeconds, 1.0f)))}),
       engine::CallFunc::create([this, last] {
         if (last) offerNext();
       })}));
}

void TaskLayer::sparkle(engine::Node* card) {
  const engine::Size size = card->getContentSize();
  // Fractions of the card's size, one in the middle of each quarter: on a card of 200 by 300 the
  // first burst is at (50, 225).
  const engine::Vec2 spots[] = {{0.25f, 0.75f}, {0.75f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.25f}};
  for (const engine::Vec2& spot : spots) {
    engine::ParticleSystem* burst = engine::ParticleSystem::create(kSparkle);
    // All four bursts use the same effect, so if the first cannot be made there is no point in
    // trying the others.
    if (burst == nullptr) return;
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(size.width * spot.x, size.height * spot.y);
    // As children of the card the bursts move and shrink with it, and the negative z draws them
    // behind its face.
    card->addChild(burst, -1);
  }
}

void TaskLayer::offerNext() {
  // getReward counts the video deal before dealing, so 0 here means that the free cards have just
  // turned and the claim comes next.
  engine::ui::Button* next = videoDeals == 0 ? claimButton : videoButton;
  if (next == nullptr) return;
  if (next == videoButton) videoButton->loadTextures(kVideoPicture, kVideoPicture);
  next->setVisible(true);
  // Works for both buttons because each is transparent by now: the claim button since it was made,
  // the video button since getReward faded it out. Taps count only once the fade is over.
  next->runAction(engine::Sequence::create(
      {engine::FadeIn::create(kButtonFade), engine::CallFunc::create([next] { next->setTouchEnabled(true); })}));
}

// Cards leave first, then the skeleton shrinks out of sight, and at 0.9 s the claim button is gone
// and the video offer begins. The waits are tuned to each other, so changing one can break the
// order.
void TaskLayer::claimCards() {
  claimButton->setTouchEnabled(false);
  for (int k = 0; k < taskcards::kDealSize; ++k) {
    engine::Sprite* card = cards[k];
    if (card == nullptr) continue;
    // The cards start to leave at 0.2, 0.3 and 0.4 s and take 0.3 s each, so the row is empty
    // after 0.7 s.
    card->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kCardLeaveWait + kCardLeaveGap * static_cast<float>(k)),
         engine::EaseBackIn::create(engine::ScaleTo::create(kShrink, 0.0f)), engine::CallFunc::create([this, k, card] {
           // The slot is cleared only if it still holds this card, so that a card put there by a
           // later deal is not forgotten.
           if (cards[k] == card) cards[k] = nullptr;
         }),
         engine::RemoveSelf::create()}));
  }
  if (chestSkeleton != nullptr) {
    // Finished and hidden at 0.8 s, before the callback at 0.9 s shows the skeleton again. If this
    // ended later, its Hide would undo that.
    chestSkeleton->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kSkeletonShrinkWait),
         engine::EaseBackIn::create(engine::ScaleTo::create(kShrink, kSkeletonSmall)), engine::Hide::create()}));
  }
  claimButton->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kClaimShrinkWait), engine::EaseBackIn::create(engine::ScaleTo::create(kShrink, 0.0f)),
       engine::CallFunc::create([this] {
         // Queued and not set, so an animation that still plays can finish before the idle one
         // takes over.
         if (chestSkeleton != nullptr) chestSkeleton->addAnimation(0, kChestIdle, true);
         claimButton->setVisible(false);
         videoButton->setVisible(true);
         // Starts from nothing in the place the claim button has just left, and takes taps 0.3 +
         // 0.5 = 0.8 s later, when it is fully grown.
         videoButton->setScale(0.0f);
         videoButton->setTouchEnabled(false);
         videoButton->runAction(engine::Sequence::create(
             {engine::DelayTime::create(kVideoGrowWait), engine::EaseBackOut::create(engine::ScaleTo::create(kGrow, 1.0f)),
              engine::CallFunc::create([this] { videoButton->setTouchEnabled(true); })}));
         if (chestSkeleton != nullptr) {
           chestSkeleton->setVisible(true);
           chestSkeleton->runAction(engine::EaseBackIn::create(engine::ScaleTo::create(kGrow, kSkeletonScale)));
         }
         cardCloseButton->setVisible(true);
       })}));
}

void TaskLayer::videoCards() {
  // The same button has two meanings. Before the video deal it asks for the video, and the cards
  // come through getReward when the answer arrives; after the deal it ends the chest.
  if (videoDeals == 0) {
    SDKUtil::getInstance()->addUserEvent("bonus", "box_9_click");
    askVideo(videoTaskCards);
    return;
  }
  cardCloseButton->setTouchEnabled(false);
  close2();
}

// The base takes an answer once, only for the popup's own request, and none once close2 has settled the popup.
void TaskLayer::getReward(engine::Ref* /*sender*/) {
  // The observer's overload only checks the answer; the overload without an argument does the
  // deal.
  if (takeVideoAnswer(videoTaskCards)) getReward();
}

void TaskLayer::getReward() {
  // Raised before the deal, so that offerNext picks the video button when the new cards have
  // turned and videoCards then closes instead of asking again.
  ++videoDeals;
  SDKUtil::getInstance()->addUserEvent("bonus", "box_9_success");
  flykapai(taskcards::kVideoDeal);
  if (videoButton == nullptr) return;
  // Disabled at once so that it cannot be tapped during the deal, then faded out from 0.6 to 0.9 s
  // as the cards start to fly. offerNext brings it back as the button that ends the chest.
  videoButton->setTouchEnabled(false);
  videoButton->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kDealWait), engine::FadeOut::create(kButtonFade), engine::Hide::create()}));
}

void TaskLayer::close2() {
  // Closing settles the popup, so a second call, say from the other button, stops here and does
  // not give back the hold or change the map twice.
  if (isSettled()) return;
  holdRewarding(false);
  cardScreenUp = 0;
  // Takes the waiting deal, the cards and their sequences along, so none of their steps can run
  // against the pointers cleared below.
  if (engine::Node* screen = cardScreen()) screen->removeFromParent();
  // The card screen took these along; the buttons stay held by the popup until it goes.
  chestSkeleton = nullptr;
  for (engine::Sprite*& card : cards) card = nullptr;
  claimButton = nullptr;
  videoButton = nullptr;
  cardCloseButton = nullptr;
  // The popup stays for the length of the hide, while the map is already changed below.
  close();

  LevelScene* map = LevelScene::myLevelScene;
  if (map == nullptr) return;
  engine::Node* taskButton = map->getChildByName("task_btn");
  if (taskButton == nullptr) return;
  taskButton->setVisible(false);
  if (engine::Node* videoFree = map->getChildByName("video_free")) {
    // A hidden button keeps its position, so it can still be used as the reference: with the task
    // button at (600, 300), "video_free" goes to (525, 300).
    videoFree->setPosition(taskButton->getPositionX() - kVideoFreeShift, taskButton->getPositionY());
  }
}
