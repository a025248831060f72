// The win popups' coin flights; see WinCoins.h.
#include "popups/level/WinCoins.h"

#include "app/AudioUtils.h"
#include "app/BaseLayer.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/particle.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/level/WinRules.h"

namespace wincoins {

namespace {

// The timing of both flights follows from these numbers: coin i waits i x 0.1 s and then flies for
// 1 s, so the tenth leaves at 0.9 s and arrives at 1.9 s. Whatever a caller hangs on the last coin
// waits that long.
constexpr const char* kCoinPicture = "win/zuan.png";
constexpr const char* kCoinTrail = "lizi/candyjinbi.plist";
constexpr const char* kFlySound = "music/fly_coin.mp3";
constexpr int kCoinZ = 10;
constexpr int kTrailZ = 20;
constexpr float kCoinGap = 0.1f;  // seconds between two coins of a flight
constexpr float kFlightSeconds = 1.0f;
constexpr float kLandedScale = 0.632f;
constexpr float kJumpHeight = 200.0f;
constexpr float kDoubleStartX = -100.0f;
constexpr float kDoubleStartBelowTop = 300.0f;

// A flight's coin on `popup` at `at` with its trail (a plain node when the picture is missing, so that the flight
// still runs).
engine::Node* flyingCoin(engine::Node* popup, const engine::Vec2& at) {
  engine::Node* coin = engine::Sprite::createWithSpriteFrameName(kCoinPicture);
  if (coin == nullptr) coin = engine::Node::create();
  coin->setPosition(at);
  popup->addChild(coin, kCoinZ);
  if (engine::ParticleSystem* trail = engine::ParticleSystem::create(kCoinTrail)) {
    // Half the picture's size puts the trail at the coin's middle; as the coin's child it travels
    // and goes with it.
    const engine::Size size = coin->getContentSize();
    trail->setAutoRemoveOnFinish(true);
    trail->setPosition(size.width / 2, size.height / 2);
    coin->addChild(trail, kTrailZ);
  }
  return coin;
}

void showText(const Panel& panel, int coins) {
  if (panel.text != nullptr) panel.text->setString(winrules::coinText(coins));
}

}  // namespace

// The text is looked up inside the panel, so a missing panel leaves both null. `root` is kept even
// then, because panelPoint still adds its position.
Panel findPanel(engine::Node* root) {
  Panel panel;
  panel.root = root;
  if (root == nullptr) return panel;
  panel.node = root->getChildByName("zuanbg_17");
  if (panel.node != nullptr) panel.text = panel.node->getChildByName<engine::ui::Text>("Text_1_0");
  return panel;
}

engine::Vec2 panelPoint(const Panel& panel) {
  const engine::Vec2 root = panel.root != nullptr ? panel.root->getPosition() : engine::Vec2();
  const engine::Vec2 at = panel.node != nullptr ? panel.node->getPosition() : engine::Vec2();
  return engine::Vec2(at.x + root.x, at.y + root.y);
}

// The icon's position counts from the bar's lower left corner, hence the step back by half the
// size. A bar of 200 x 60 at (600, 1200) with its icon at (20, 30) gives (520, 1200); without the
// icon the result is the corner itself, (500, 1170).
engine::Vec2 coinIconPoint(const engine::ui::Button* coinBar, const engine::Vec2& fallback) {
  if (coinBar == nullptr) return fallback;
  const engine::Size bar = coinBar->getContentSize();
  const engine::Node* icon = coinBar->getChildByName("sp_jinbi");
  const engine::Vec2 iconAt = icon != nullptr ? icon->getPosition() : engine::Vec2();
  return engine::Vec2(coinBar->getPositionX() - bar.width / 2 + iconAt.x,
                      coinBar->getPositionY() - bar.height / 2 + iconAt.y);
}

void flyToBar(engine::Node* popup, const Panel& panel, int reward, const engine::Vec2& target,
              std::function<void(int coin)> landed) {
  AudioUtils::playcoinSound(kFlySound);
  for (int i = 0; i < winrules::kFlyingCoins; ++i) {
    engine::Node* coin = flyingCoin(popup, panelPoint(panel));
    // The coins are all made at once on the same spot, so each stays hidden until its own wait is
    // over.
    coin->setVisible(false);
    const bool last = i == winrules::kFlyingCoins - 1;
    // The text counts down as a coin leaves, while `landed` runs as it arrives. The panel is
    // hidden at the last departure, with coins still in the air; they are children of the popup,
    // not of the panel, so they stay in view.
    coin->runAction(engine::Sequence::create(
        {engine::DelayTime::create(i * kCoinGap), engine::CallFunc::create([coin, panel, reward, i, last] {
           coin->setVisible(true);
           showText(panel, winrules::coinsLeft(reward, i));
           if (last && panel.node != nullptr) panel.node->setVisible(false);
         }),
         engine::Spawn::create(engine::EaseBackOut::create(engine::MoveTo::create(kFlightSeconds, target)),
                               engine::ScaleTo::create(kFlightSeconds, kLandedScale)),
         engine::CallFunc::create([landed, i] {
           if (landed) landed(i);
         }),
         engine::RemoveSelf::create()}));
  }
}

void flyToPanel(engine::Node* popup, const Panel& panel, int reward, std::function<void()> done) {
  AudioUtils::playcoinSound(kFlySound);
  const engine::Size window = engine::Director::instance().getVisibleSize();
  // The start lies beyond the window's left edge, so these coins need no hiding while they wait.
  // In a window 1280 high it is (-100, 980).
  const engine::Vec2 start(kDoubleStartX, window.height - kDoubleStartBelowTop);
  for (int i = 0; i < winrules::kFlyingCoins; ++i) {
    engine::Node* coin = flyingCoin(popup, start);
    const bool last = i == winrules::kFlyingCoins - 1;
    // Here the text changes on landing, not on leaving as in flyToBar. `done` comes after the last
    // text change, so the final amount is already shown when the caller hears of it.
    coin->runAction(engine::Sequence::create(
        {engine::DelayTime::create(i * kCoinGap),
         engine::EaseBackOut::create(engine::JumpTo::create(kFlightSeconds, panelPoint(panel), kJumpHeight, 1)),
         engine::CallFunc::create([panel, reward, i, last, done] {
           showText(panel, winrules::coinsDoubled(reward, i));
           if (last && done) done();
         }),
         engine::RemoveSelf::create()}));
  }
}

void startDoubling(BaseLayer* popup, const Panel& panel, engine::ui::Button* doubleButton,
                   engine::ui::Button* nextButton, int reward, std::function<void()> arrived) {
  if (doubleButton != nullptr) {
    doubleButton->setVisible(false);
    doubleButton->setTouchEnabled(false);
  }
  if (nextButton != nullptr) nextButton->setTouchEnabled(false);
  // The buttons belong to the popup's layout: the flight, on the popup, goes with them.
  flyToPanel(popup, panel, reward, [popup, nextButton, arrived] {
    // Settling switches the popup's buttons off, and giving this one its touches back afterwards
    // would undo that. `arrived` runs in either case, so the caller can clear its own "flight
    // running" state.
    if (nextButton != nullptr && !popup->isSettled()) nextButton->setTouchEnabled(true);
    if (arrived) arrived();
  });
}

}  // namespace wincoins
