// The event map's level marks and marker; see Carnival.h. At the set-up the won levels show their marks and the
// marker stands on the level to play, bobbing; right after a win the level just won is celebrated first (its mark
// comes 0.2 s into the celebration), then either the box of that count opens and its popup follows, or the marker
// jumps on to the next level. The touch blocker holds every touch off until the sequence hands over.
#include "app/AudioUtils.h"
#include "carnival/Carnival.h"
#include "carnival/MarkerMoves.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "engine/particle.h"
#include "engine/sprite.h"
#include "engine/widgets.h"

namespace {

constexpr const char* kMarkerPicture = "level/map_tip.png";
constexpr const char* kReturnSound = "music/return_jnh.mp3";
constexpr const char* kCelebrationSound = "music/map_tip.mp3";
constexpr const char* kStars = "lizi/stat1.plist";
constexpr const char* kRing = "level/quan.png";  // a sheet frame

// z-orders in "bg2".
constexpr int kMarkerZ = 100;
constexpr int kStarsZ = 20;
constexpr int kRingZ = 10;

// Seconds of the after-win sequence: to the celebration, then to the box popup or to the marker's jump on.
constexpr float kToCelebration = 1.2f;
constexpr float kToBoxPopup = 1.2f;
constexpr float kToMarkerJump = 1.3f;

// The celebration's ring: the mark after 0.2 s, then scales 0 -> 1 -> 1.5 -> 1.8 (fading out), 0.3 s each.
constexpr float kStarsScale = 1.3f;
constexpr float kRingMarkDelay = 0.2f;
constexpr float kRingStep = 0.3f;

// The middle of a level node's upper half, where the celebration plays.
engine::Vec2 celebrationAt(const engine::Node* level) {
  return engine::Vec2(level->getPositionX(), level->getPositionY() + level->getContentSize().height / 2);
}

}  // namespace

void Carnival::markLevel(int level) {
  if (level < 1 || level > kLevels) return;
  if (auto* node = dynamic_cast<engine::ui::ImageView*>(ui.levels[level])) {
    node->loadTexture(carnivalrules::markPicture(level));
  }
}

engine::Sprite* Carnival::putMarker(int level) {
  if (level < 1 || level > kLevels || ui.levels[level] == nullptr || ui.bg2 == nullptr) return nullptr;
  if (marker == nullptr) {
    marker = engine::Sprite::create(kMarkerPicture);
    if (marker == nullptr) return nullptr;
    ui.bg2->addChild(marker, kMarkerZ);
  }
  marker->setPosition(markermoves::levelTop(*ui.levels[level]));
  return marker;
}

void Carnival::initMarks() {
  for (int level = 1; level < view.markedBelow && level <= kLevels; ++level) markLevel(level);
  if (view.box1Opened) {
    if (auto* box = dynamic_cast<engine::ui::ImageView*>(boxNode(*boxrules::box(1)))) box->loadTexture(boxrules::box(1)->opened);
  }

  if (view.afterWin) {
    touchBlocker->setTouchEnabled(true);
    AudioUtils::playSound(kReturnSound);
    putMarker(view.markerLevel);
    playAfterWin();
    return;
  }
  if (view.markerLevel == 0) return;
  g_curLevel = progress.count;
  if (engine::Sprite* on = putMarker(view.markerLevel)) markermoves::bobForever(on);
}

void Carnival::playAfterWin() {
  if (view.boxOpens) {
    runAction(engine::Sequence::create({engine::DelayTime::create(kToCelebration), engine::CallFunc::create([this] {
                                          jump();
                                          openGift();
                                        }),
                                        engine::DelayTime::create(kToBoxPopup), engine::CallFunc::create([this] {
                                          touchBlocker->setTouchEnabled(false);
                                          getReward();
                                        })}));
    return;
  }
  const int next = view.jumpToLevel;
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(kToCelebration), engine::CallFunc::create([this] { jump(); }),
       engine::DelayTime::create(kToMarkerJump), engine::CallFunc::create([this, next] {
         engine::Node* level = next >= 1 && next <= kLevels ? ui.levels[next] : nullptr;
         if (marker == nullptr || level == nullptr) {
           touchBlocker->setTouchEnabled(false);
           return;
         }
         markermoves::markerJumpTo(marker, markermoves::levelTop(*level),
                                   [this] { touchBlocker->setTouchEnabled(false); });
       })}));
}

void Carnival::jump() {
  AudioUtils::playSound(kCelebrationSound);
  const int level = g_curLevel;
  // The mark, and the celebrated level handing over to the level to play.
  auto mark = [this, level] {
    markLevel(level);
    g_curLevel = progress.count;
  };
  engine::Node* node = level >= 1 && level <= kLevels ? ui.levels[level] : nullptr;
  if (node == nullptr || ui.bg2 == nullptr) {
    engine::log("Carnival: no level %d to celebrate", level);
    mark();
    return;
  }
  const engine::Vec2 at = celebrationAt(node);
  if (engine::ParticleSystem* stars = engine::ParticleSystem::create(kStars)) {
    stars->setPosition(at);
    stars->setScale(kStarsScale);
    stars->setAutoRemoveOnFinish(true);
    ui.bg2->addChild(stars, kStarsZ);
  }
  engine::Sprite* ring = engine::Sprite::createWithSpriteFrameName(kRing);
  if (ring == nullptr) {
    mark();
    return;
  }
  ring->setPosition(at);
  ring->setScale(0);
  ui.bg2->addChild(ring, kRingZ);
  ring->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kRingMarkDelay), engine::CallFunc::create(mark),
       engine::ScaleTo::create(kRingStep, 1.0f), engine::ScaleTo::create(kRingStep, 1.5f),
       engine::Spawn::create({engine::ScaleTo::create(kRingStep, 1.8f), engine::FadeTo::create(kRingStep, 0)}),
       engine::RemoveSelf::create()}));
}
