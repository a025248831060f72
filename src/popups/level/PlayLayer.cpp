// The pre-level popup's frame: its building (the layout, the level's number and targets, the win-streak badge),
// the play and close buttons, the free-boosters video with its one-time tip, and the ways it closes. The booster
// slots are in PlayLayer_Boosters.cpp, the unlock tutorial in PlayLayer_Tutorial.cpp.
#include "popups/level/PlayLayer.h"

#include <string>

#include "app/Fonts.h"
#include "app/LifeSystem.h"
#include "app/MyLabel.h"
#include "app/SDKUtil.h"
#include "app/SpinAnimation.h"
#include "board/TargetUtils.h"
#include "app/MyUtils.h"
#include "app/Spotlight.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/skeleton.h"
#include "popups/level/PlayLayerTips.h"
#include "scenes/GameScene.h"
#include "scenes/JumpScene.h"
#include "scenes/LevelScene.h"

namespace {

// Builds the popup shown before a level and turns its taps into a single ending. init fixes the
// level's flags, loads the layout, chooses between the plain and the video form, then adds the
// targets and the video observer. Play, close and a watched video each check the popup's settled
// state first, so a late tap or answer cannot start a second ending. What the player takes along
// travels in LevelScene's static fields, which must be set before startLevel leaves the scene. The
// video tip holds the close button back while it runs, and its last step has to release that hold.
constexpr const char* kLayout = "csb/play_layer.csb";
constexpr const char* kHardPanel = "play/hardlevel.png";

// The target icons: their z in the panel, their row's y, the count's font size, and the pop-in (each icon 0.1 s
// after the one before, up to 1.3 k, then to 1.2 k: about 94 points on the longer side).
constexpr int kTargetZ = 52;
constexpr float kTargetY = 445.0f;
constexpr float kCountFontSize = 20.0f;
constexpr float kCountScale = 1.2f;
const engine::Color4B kCountOutline = fonts::kTextOutline;

// The video form: where the play button goes (panel space), and the preview of the two free boosters.
constexpr float kPlayXWithVideo = 206.0f;
// Grow and stay are seconds; start is the scale at which each swapped-in picture begins before it
// springs up to 1.
constexpr float kPreviewGrow = 0.8f;
constexpr float kPreviewStay = 0.8f;
constexpr float kPreviewStart = 0.7f;

// The win-streak badge: its scale and tilt, and its place from the button's top corner.
constexpr float kBadgeScale = 0.8f;
constexpr float kBadgeTilt = 15.0f;

// The video tip: its dim and ring reach this alpha, the hole's scales, its times, and the bubble.
constexpr std::uint8_t kTipAlpha = 120;
constexpr float kTipFade = 0.1f;
constexpr float kTipWideX = 50.0f, kTipWideY = 20.0f;
constexpr float kTipNarrowX = 5.0f, kTipNarrowY = 2.0f;
constexpr float kTipShrink = 0.5f;
constexpr float kTipHold = 2.2f;
// The ring and the bubble share the upper z, so the dim at 100 never covers them.
constexpr int kTipClipZ = 100;
constexpr int kTipTopZ = 200;
constexpr float kBubbleDrop = 600.0f;
// Seconds. With the 0.1 wait and the 0.2 fade-in the bubble leaves at 3.3 s, just when the ring's
// 0.1 + 0.5 + 2.2 + 0.5 ends; change these times together.
constexpr float kBubbleShown = 3.0f;
constexpr const char* kTipText = "Too hard? Take free boosters to begin this level.";

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

void bonusEvent(const char* value) { SDKUtil::getInstance()->addUserEvent("bonus", value); }

}  // namespace

PlayLayer* PlayLayer::create() { return engine::createWith<PlayLayer>(); }

// The order matters: initUi reads hardLevel to pick the panel picture, and initTarget places its
// icons on the panel that initUi finds. A level past the table skips the lookup and keeps both
// flags at their false defaults. The banner, the event and the observer come last, so a failed
// build leaves none of them behind.
bool PlayLayer::init() {
  if (!BaseLayer::init()) return false;
  if (LevelScene::curLevel <= TargetUtils::kLevelCount) {
    unlockingNow = false;
    const TargetUtils* record = TargetUtils::record(LevelScene::curLevel);
    hardLevel = record != nullptr && record->hard;
  }
  // These are static and outlive the popup: without this, boosters chosen on an earlier opening
  // would still be set for this level.
  for (bool& boots : LevelScene::g_bringBoots) boots = false;
  if (!initUi()) return false;
  initTarget();
  SDKUtil::getInstance()->addBannerEvent(bannerPreLevel);
  bonusEvent("play_show");
  observeVideo([this](engine::Ref* sender) { videoResult(sender); });
  return true;
}

// Only the layout and its panel are required. The other widgets may be null, which is why later
// code checks the buttons before it uses them.
bool PlayLayer::initUi() {
  if (!loadLayout(kLayout, Fit::PopIn)) return false;
  panel = rootNode->getChildByName<engine::Sprite>("bg_1");
  if (panel == nullptr) {
    engine::log("PlayLayer: the layout \"%s\" has no panel \"bg_1\"", kLayout);
    return false;
  }
  if (hardLevel) {
    panel->setTexture(kHardPanel);
  } else if (engine::Node* hard = panel->getChildByName("hard")) {
    hard->setVisible(false);
  }
  if (auto* number = panel->getChildByName<engine::ui::Text>("Text_2_0")) {
    number->setString(std::to_string(prelevel::shownNumber(LevelScene::curLevel, store().getInt("rank_level", 1))));
  }
  playButton = panel->getChildByName<engine::ui::Button>("Button_1");
  closeButton = panel->getChildByName<engine::ui::Button>("Button_2");
  videoButton = panel->getChildByName<engine::ui::Button>("Button_1_0");
  onTap(playButton, Feedback::Popup, [this] { onPlay(); });
  onTap(closeButton, Feedback::Popup, [this] { onClose(); });

  // The slots are set up before the video offer is decided, because the offer depends on
  // unlockingNow, which init has only cleared up to here.
  initTool();

  if (prelevel::offersFreeBoosters(store().getInt("maxlevel", 1), unlockingNow, LifeSystem::canPlay(),
                                   SDKUtil::getInstance()->hasVideo())) {
    // The video form puts the streak badge on its own button, so this path returns before the play
    // button would get one.
    hasVideo(1);
    return true;
  }
  hasVideo(0);
  addStreakBadge(playButton, false);
  return true;
}

// A level without a record simply gets no icons; the popup stays usable.
void PlayLayer::initTarget() {
  const TargetUtils* record =
      TargetUtils::record(prelevel::recordLevel(LevelScene::curLevel, store().getInt("rank_map", -1)));
  if (record == nullptr) return;  // logged by the table
  const int shown = prelevel::shownTargets(static_cast<int>(record->targets.size()));
  const float centre = panel->getContentSize().width / 2;
  for (int i = 0; i < shown; ++i) {
    const CollectTarget& target = record->targets[static_cast<std::size_t>(i)];
    const std::string picture = prelevel::targetPicture(target.id);
    // A skipped target keeps its place in the row: the offsets come from `shown` and `i`, so the
    // remaining icons do not close up over the gap.
    if (picture.empty()) {
      engine::log("PlayLayer: target code %d of level %d has no picture", target.id, LevelScene::curLevel);
      continue;
    }
    engine::Sprite* icon = engine::Sprite::create(picture);
    if (icon == nullptr) continue;  // logged by the sprite
    const engine::Size size = icon->getContentSize();
    const float k = prelevel::iconScale(size.width, size.height);
    // Also guards the division by k in the count's scale below.
    if (k <= 0) {
      engine::log("PlayLayer: target picture \"%s\" has no size", picture.c_str());
      continue;
    }
    icon->setPosition(centre + prelevel::iconOffsetX(shown, i), kTargetY);
    icon->setCascadeOpacityEnabled(true);
    panel->addChild(icon, kTargetZ);
    if (engine::Label* count =
            engine::Label::createWithTTF(std::to_string(target.count), fonts::kMikado, kCountFontSize)) {
      count->setAlignment(engine::TextHAlignment::Left);
      count->enableOutline(kCountOutline, 2);
      // The count is the icon's child and is scaled with it, so dividing by k cancels the
      // picture's own size. With k = 0.5 the label gets 2.4, the icon settles at 0.6, and the
      // count shows at 1.44, as it does for any other k.
      count->setScale(kCountScale / k);
      count->setPosition(size.width - 10, 8);
      icon->addChild(count);
    }
    icon->setScale(0);
    icon->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.2f + 0.1f * static_cast<float>(i)),
                                  engine::ScaleTo::create(0.1f, 1.3f * k), engine::ScaleTo::create(0.1f, 1.2f * k)}));
  }
}

// The badge is a child of the button, so it moves and hides with it. It sits 10 points under the
// top edge, 20 points in from the left side in the video form and from the right side otherwise.
// No animation name or no skeleton means no badge.
void PlayLayer::addStreakBadge(engine::ui::Button* button, bool videoForm) {
  if (button == nullptr) return;
  const std::string animation = prelevel::streakAnimation(store().getInt("liansheng_level", 0), GameScene::g_sceneType);
  if (animation.empty()) return;
  engine::SkeletonData* data = SpinAnimation::getInstance()->getSkeletonData("jiangpai");
  if (data == nullptr) return;
  engine::SkeletonAnimation* badge = engine::SkeletonAnimation::createWithData(data);
  if (badge == nullptr) return;
  const engine::Size size = button->getContentSize();
  badge->setScale(kBadgeScale);
  badge->setRotation(kBadgeTilt);
  badge->setPosition(videoForm ? 20.0f : size.width - 20, size.height - 10);
  button->addChild(badge);
  badge->setAnimation(0, animation, true);
}

// Both forms end by playing the opening range, so initUi does not play it itself.
void PlayLayer::hasVideo(int ready) {
  if (ready != 1 || videoButton == nullptr) {
    if (videoButton != nullptr) {
      videoButton->setTouchEnabled(false);
      videoButton->setVisible(false);
    }
    playRange(playlayer::kOpenFrom, playlayer::kOpenTo);
    return;
  }
  bonusEvent("pre_tool_show");
  if (playButton != nullptr) {
    playButton->setPositionX(kPlayXWithVideo);
    playButton->setVisible(true);
    playButton->loadTextures(playlayer::kPlayTwo, playlayer::kPlayTwo);
  }
  videoButton->setVisible(true);
  videoButton->setTouchEnabled(true);
  onTap(videoButton, Feedback::Popup, [this] {
    bonusEvent("pre_tool_click");
    askVideo(videoFreeBoosters);
  });

  if (auto* preview = videoButton->getChildByName<engine::Sprite>("zhanshi")) {
    engine::RefPtr<engine::Sprite> shows(preview);
    const auto showFrame = [shows](const char* frame) {
      return engine::CallFunc::create([shows, frame] {
        shows->setSpriteFrame(frame);
        shows->setScale(kPreviewStart);
      });
    };
    const auto grow = [] { return engine::EaseElasticOut::create(engine::ScaleTo::create(kPreviewGrow, 1.0f), 0.3f); };
    // Each picture lasts 1.6 s, 0.8 growing and 0.8 still. The layout's own picture is seen only
    // in the first round; later rounds begin with the frame the last step set.
    preview->runAction(engine::RepeatForever::create(
        engine::Sequence::create({grow(), engine::DelayTime::create(kPreviewStay), showFrame("play/shenshuxiao.png"),
                                  grow(), engine::DelayTime::create(kPreviewStay), showFrame("play/zhadan.png")})));
  }

  const int maxLevel = store().getInt("maxlevel", 1);
  if (prelevel::showsVideoTip(maxLevel, store().getBool("first-grade-video", true))) {
    // Taken before the 0.3 s wait, so the close button is already blocked when the tip appears.
    // gradeVideo gives it back, at once if it cannot run or else in its end step. The stored flag
    // is cleared here too, so the tip is not offered again even if the popup goes before it shows.
    holdRewarding(true);
    store().setBool("first-grade-video", false);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.3f), engine::CallFunc::create([this] { gradeVideo(); })}));
  }
  addStreakBadge(videoButton, true);
  playRange(playlayer::kOpenFrom, playlayer::kOpenTo);
}

void PlayLayer::gradeVideo() {
  if (videoButton == nullptr || panel == nullptr) {
    holdRewarding(false);
    return;
  }
  const engine::Size panelSize = panel->getContentSize();
  // Carries the button's place from panel space to this layer's: less half the panel's size, plus
  // the panel's and the root's positions, then up half the button's height. With a 600-wide panel
  // at x 0 in a root at x 320, a button at x 400 gives 400 + 320 - 300 = 420. Scales of the panel
  // and the root are not taken into account.
  const engine::Vec2 at = videoButton->getPosition() + rootNode->getPosition() -
                          engine::Vec2(panelSize.width / 2, panelSize.height / 2) + panel->getPosition() +
                          engine::Vec2(0, videoButton->getContentSize().height / 2);
  const float narrow = MyUtils::widthFactor();
  // Makes a fresh sequence on each call, since the hole and the ring each run their own; the equal
  // times keep them shrinking and widening together.
  const auto pulse = [] {
    return engine::Sequence::create(
        {engine::DelayTime::create(kTipFade), engine::ScaleTo::create(kTipShrink, kTipNarrowX, kTipNarrowY),
         engine::DelayTime::create(kTipHold), engine::ScaleTo::create(kTipShrink, kTipWideX, kTipWideY)});
  };

  const spotlight::Spot spot = spotlight::makeSpot(at);
  if (spot.clip != nullptr) {
    spot.shade->runAction(engine::FadeTo::create(kTipFade, kTipAlpha));
    spot.stencil->setScale(kTipWideX, kTipWideY);
    spot.stencil->runAction(pulse());
    spot.clip->setScale(narrow);
    addChild(spot.clip, kTipClipZ, flow::kLessonVeil);
  }
  engine::Node* ringHolder = engine::Node::create();
  ringHolder->setScale(narrow);
  addChild(ringHolder, kTipTopZ, flow::kLessonRing);
  if (engine::Sprite* ring = spotlight::makeRing(at)) {
    ring->setScale(kTipWideX, kTipWideY);
    ring->runAction(engine::Spawn::create({engine::FadeTo::create(kTipFade, kTipAlpha), pulse()}));
    ringHolder->addChild(ring);
  }
  // The end step runs on the ring's holder, so that it comes on time with or without the ring's picture.
  engine::RefPtr<engine::Node> clip(spot.clip);
  engine::RefPtr<engine::Node> holder(ringHolder);
  ringHolder->runAction(
      engine::Sequence::create({engine::DelayTime::create(kTipFade + kTipShrink + kTipHold + kTipShrink),
                                engine::CallFunc::create([this, clip, holder] {
                                  if (videoButton != nullptr) {
                                    // One rocking round takes 1.85 s, its last second at rest, and
                                    // repeats to keep drawing the eye after the tip.
                                    videoButton->runAction(engine::RepeatForever::create(engine::Sequence::create(
                                        {engine::ScaleTo::create(0.2f, 1.05f), engine::RotateTo::create(0.15f, 4.0f),
                                         engine::RotateTo::create(0.15f, -3.0f), engine::RotateTo::create(0.15f, 0.0f),
                                         engine::ScaleTo::create(0.2f, 1.0f), engine::DelayTime::create(1.0f)})));
                                  }
                                  // The held reference keeps the dim valid to ask, even if it has
                                  // already left its parent.
                                  if (clip && clip->getParent() != nullptr) clip->removeFromParent();
                                  holdRewarding(false);
                                  // Comes last because this very step runs on the holder, and
                                  // removing it can end the action that is still executing.
                                  holder->removeFromParent();
                                })}));

  const engine::Size window = engine::Director::instance().getVisibleSize();
  engine::Sprite* bubble = engine::Sprite::create("grade/grade_bg2.png");
  if (bubble == nullptr) return;
  bubble->setPosition(window.width / 2 - 10, window.height - kBubbleDrop);
  bubble->setOpacity(0);
  bubble->setCascadeOpacityEnabled(true);
  addChild(bubble, kTipTopZ);
  engine::RefPtr<MyLabel> label(MyLabel::create(kTipText));
  if (label) {
    const engine::Size size = bubble->getContentSize();
    label->setPosition(size.width / 2 + 50, size.height / 2);
    // Hidden until the bubble has faded in, so that the text starts typing on a visible bubble.
    label->setVisible(false);
    bubble->addChild(label.get(), 2);
  }
  bubble->runAction(engine::Sequence::create({engine::DelayTime::create(kTipFade), engine::FadeIn::create(0.2f),
                                              engine::CallFunc::create([label] {
                                                if (!label) return;
                                                label->setVisible(true);
                                                label->typeType();
                                              }),
                                              engine::DelayTime::create(kBubbleShown), engine::RemoveSelf::create()}));
}

void PlayLayer::videoResult(engine::Ref* /*sender*/) {
  if (takeVideoAnswer(videoFreeBoosters)) videoResult();
}

// freeBoots has to be set before startLevel, because the level controller reads it when the level
// scene starts. Settling first makes a repeated answer do nothing.
void PlayLayer::videoResult() {
  if (!settle()) return;
  if (videoButton != nullptr) videoButton->setVisible(false);
  holdRewarding(false);
  if (playButton != nullptr) playButton->setPositionX(panel->getContentSize().width / 2);
  LevelScene::freeBoots = 1;
  startLevel();
  bonusEvent("pre_tool_video");
}

void PlayLayer::onPlay() {
  if (isSettled()) return;
  holdRewarding(false);
  bonusEvent("play_play");
  // With no life left, play acts as close. settle() is not called on this path, since close()
  // calls it itself and would return at once if the popup were already settled.
  if (!LifeSystem::canPlay()) {
    LevelScene::propshow = false;
    close();
    return;
  }
  settle();
  startLevel();
}

// Takes down the banner that init added, as close does on its own way out.
void PlayLayer::startLevel() {
  SDKUtil::getInstance()->hideBanner(bannerPreLevel);
  JumpScene::leaveTo(&GameScene::createScene);
}

void PlayLayer::onClose() {
  // Blocks only the close button. Play and the video's answer still go through, and release the
  // hold themselves.
  if (LevelScene::rewarding) return;
  close();
}

// Only stores the step; close looks at it just while GameScene::vorpleScene is set, so on the map
// it has no effect.
void PlayLayer::returnOnClose(std::function<void()> back) { back_ = std::move(back); }

// Three ways out: over a level scene without a step back, straight to the map with no closing
// range; over a level scene with one, the closing range and then the step; on the map, the closing
// range and removal alone.
void PlayLayer::close() {
  if (!settle()) return;
  SDKUtil::getInstance()->hideBanner(bannerPreLevel);
  if (GameScene::vorpleScene != nullptr) {
    if (!back_) {
      // Over a won level nothing is left beneath the popup to go back to: the map.
      JumpScene::leaveTo(&LevelScene::createScene);
      return;
    }
    playClosing(playlayer::kCloseFrom, playlayer::kCloseTo, [this] {
      holdRewarding(false);
      // The popup may be gone once removed: the step back runs from a copy.
      const std::function<void()> back = back_;
      removeFromParent();
      back();
    });
    return;
  }
  // With a life left the hold covers the closing range and is dropped just before removal; with
  // none it is not taken.
  if (LifeSystem::lives() >= 1) holdRewarding(true);
  playClosing(playlayer::kCloseFrom, playlayer::kCloseTo, [this] {
    holdRewarding(false);
    removeFromParent();
  });
}
