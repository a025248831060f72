// The pre-level popup's booster slots: their looks by count and lock, choosing and un-choosing a slot for the
// coming level (LevelScene::g_bringBoots follows), the purchase popup of an empty slot and its way back, and the
// unlock of a booster on the opening that reaches its level, with its grant of three and its animation on the
// running scene.
#include <string>

#include "app/AudioUtils.h"
#include "app/Fonts.h"
#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/log.h"
#include "popups/level/PlayLayer.h"
#include "popups/level/PlayLayerTips.h"
#include "popups/level/PropLayer.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"

namespace {

// Names of the number nodes inside the badges "lan_1" to "lan_3", by slot. The layout numbers
// these from no suffix, so they cannot be built from the slot index as the other node names are.
constexpr std::array<const char*, prelevel::kSlots> kCountTexts = {"Text_1", "Text_1_0", "Text_1_1"};

constexpr const char* kFreeBack = "play/tool_bg1.png";
constexpr const char* kChosenBack = "play/tool_bg2.png";
constexpr const char* kLockedBack = "play/suo.png";
constexpr const char* kCountBadge = "play/blue.png";
constexpr const char* kChosenBadge = "play/gouqi.png";
constexpr const char* kAddBadge = "play/add.png";
constexpr const char* kLockedButton = "play/tool_suo.png";
// initTool names the "Lv." label with this and slotReady looks it up by the same name to hide it.
constexpr const char* kLevelLabel = "label_level";

// A locked slot's button: smaller and 5 points higher, until its unlock moves it back.
constexpr float kLockedScale = 0.8f;
constexpr float kLockedLift = 5.0f;
constexpr float kPressedScale = 1.1f;
const engine::Color4B kBlueOutline(31, 76, 192, 255);

// The unlock on the running scene: the dim (1.6 s, then a 0.2 s fade), the shine and the booster with "x3" over
// it; the slot is ready 1.8 s after the start.
constexpr int kUnlockDimZ = 1200;
// The shine and the booster share this z, above the dim's 1200; the booster is added last and so
// stands over the shine.
constexpr int kUnlockShowZ = 1221;
constexpr int kAmountZ = 25;
constexpr std::uint8_t kUnlockDimOpacity = 100;
constexpr float kUnlockDimStay = 1.6f;
constexpr float kUnlockFade = 0.2f;
// Must equal the booster's steps before its callback in unlockTool: 0.2 + 0.1 + 1.5 = 1.8 s. It
// times the path without a picture, so both paths ready the slot at the same moment.
constexpr float kSlotReadyAt = 1.8f;

// Slot 0 gives "Lv.18", slot 2 "Lv.25". The slot is not checked here, so it must be 0..2.
std::string levelText(int slot) {
  return "Lv." + std::to_string(prelevel::boosterUnlockLevels[static_cast<std::size_t>(slot)]);
}

// Returns null when the label cannot be made; callers test for that before they place it.
engine::Label* outlined(const std::string& text, float size) {
  engine::Label* label = engine::Label::createWithTTF(text, fonts::kMikado, size);
  if (label != nullptr) label->enableOutline(kBlueOutline, 2);
  return label;
}

// The count's look: no number hides the text and shows the plus badge; two digits and more narrow the number.
void lookByCount(engine::ui::Text* text, engine::Sprite* badge, int count) {
  // A count of 7 changes nothing, 12 narrows the number to 0.94, 120 to 0.83, and 0 takes the plus
  // badge. It only hides or restyles and never shows a node, so it may run on a locked slot as
  // well.
  const prelevel::CountLook look = prelevel::countLook(count);
  if (!look.number) {
    if (text != nullptr) text->setVisible(false);
    if (badge != nullptr) badge->setSpriteFrame(kAddBadge);
  } else if (look.narrowed && text != nullptr) {
    text->setScale(look.scaleX, 1.0f);
  }
}

}  // namespace

// Reads the store on each call, and a missing key counts as locked. unlockTool writes the key, so
// the answer can change while the popup is open.
bool PlayLayer::slotUnlocked(int slot) const {
  return engine::KeyValueStore::instance().getBool(prelevel::unlockKey(slot), false);
}

void PlayLayer::initTool() {
  const int maxLevel = engine::KeyValueStore::instance().getInt("maxlevel", 1);
  chosen = {};
  PropSystem* props = PropSystem::getInstance();
  // Collected in the loop for boosterToUnlock below, which has to see the state of all the slots
  // before this opening unlocks one.
  std::array<bool, prelevel::kSlots> unlocked{};
  for (int i = 0; i < prelevel::kSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    toolCounts[s] = props->outTool(i);
    // Node names in the layout count from 1: slot 0 is "diban_1", "Button_tool1" and "lan_1".
    const std::string n = std::to_string(i + 1);
    slotBack[s] = panel->getChildByName<engine::Sprite>("diban_" + n);
    toolButton[s] = panel->getChildByName<engine::ui::Button>("Button_tool" + n);
    countBadge[s] = panel->getChildByName<engine::Sprite>("lan_" + n);
    // The number is a child of the badge, so without the badge there is no number either. Each of
    // these nodes may be null, and every later use tests for it.
    countText[s] = countBadge[s] != nullptr ? countBadge[s]->getChildByName<engine::ui::Text>(kCountTexts[s]) : nullptr;
    if (countText[s] != nullptr) countText[s]->setString(std::to_string(toolCounts[s]));
    unlocked[s] = slotUnlocked(i);
    if (!unlocked[s]) {
      if (slotBack[s] != nullptr) {
        slotBack[s]->setSpriteFrame(kLockedBack);
        if (engine::Label* label = outlined(levelText(i), 22)) {
          label->setAlignment(engine::TextHAlignment::Left);
          label->setPosition(slotBack[s]->getContentSize().width / 2, 22);
          slotBack[s]->addChild(label, 0, kLevelLabel);
        }
      }
      if (engine::ui::Button* button = toolButton[s]) {
        // Only the button is switched off here; the panel's own listener keeps locked slots out by
        // asking slotUnlocked.
        button->setTouchEnabled(false);
        button->setScale(kLockedScale);
        button->loadTextures(kLockedButton, kLockedButton);
        // The lift is relative to the layout's position, and slotReady takes the same amount off
        // again. The two must stay a pair.
        button->setPositionY(button->getPositionY() + kLockedLift);
      }
      if (countBadge[s] != nullptr) countBadge[s]->setVisible(false);
      if (countText[s] != nullptr) countText[s]->setVisible(false);
    }
    lookByCount(countText[s], countBadge[s], toolCounts[s]);
    // Locked slots get their handler too: slotReady then only has to enable touches for the button
    // to work.
    onTap(toolButton[s], Feedback::Popup2, [this, i] { slotTapped(i, false); });
  }

  // With "maxlevel" 20 and only slot 0 unlocked this gives slot 1. With 25 and nothing unlocked it
  // gives slot 0, and the others wait for later openings.
  const int slot = prelevel::boosterToUnlock(maxLevel, unlocked);
  if (slot >= 0) {
    unlockingNow = true;
    // Close and play stay off through the animation and the first tutorial step. slotTapped turns
    // them on again when it removes the hand, or gradeTip does when it has no slot picture to
    // point at.
    if (closeButton != nullptr) closeButton->setTouchEnabled(false);
    if (playButton != nullptr) playButton->setTouchEnabled(false);
    unlockTool(slot);
  }
  listenOnPanel();
}

// Returns the lowest slot from `first` on whose back or badge holds the point, or -1. Passing the
// last hit + 1 as `first` continues the search where areas overlap.
int PlayLayer::slotAt(const engine::Vec2& world, int first) const {
  // Bounding boxes are in the parent's space, and the backs and badges are children of the panel,
  // so the touch is taken into the panel's space first.
  const engine::Vec2 at = panel->convertToNodeSpace(world);
  for (int i = first; i < prelevel::kSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const bool onBack = slotBack[s] != nullptr && slotBack[s]->getBoundingBox().containsPoint(at);
    const bool onBadge = countBadge[s] != nullptr && countBadge[s]->getBoundingBox().containsPoint(at);
    if (onBack || onBadge) return i;
  }
  return -1;
}

// Makes a slot's back and badge tappable besides its button. Both ways end in slotTapped, this one
// with onPanel true.
void PlayLayer::listenOnPanel() {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    // Returning false leaves the touch unclaimed, so no onTouchEnded follows for it; a settled
    // popup, a miss and a locked slot all end here.
    if (isSettled()) return false;
    const int slot = slotAt(touch->getLocation(), 0);
    if (slot < 0 || !slotUnlocked(slot)) return false;
    AudioUtils::playClickSound();
    if (engine::ui::Button* button = toolButton[static_cast<std::size_t>(slot)]) button->setScale(kPressedScale);
    return true;
  };
  listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    // The finger may have moved to another slot since the press, so all the buttons are reset and
    // not just the one under the touch.
    for (engine::ui::Button* button : toolButton) {
      if (button != nullptr) button->setScale(1.0f);
    }
    if (isSettled()) return;
    // The slot is looked up again where the finger lifts, so a drag from slot 0 to slot 1 taps
    // slot 1. A point on two slots taps both in turn.
    for (int slot = slotAt(touch->getLocation(), 0); slot >= 0; slot = slotAt(touch->getLocation(), slot + 1)) {
      if (!slotUnlocked(slot)) continue;
      const bool buys = toolCounts[static_cast<std::size_t>(slot)] <= 0;
      slotTapped(slot, true);
      // An empty slot opens the purchase popup; stopping here keeps one touch from opening a
      // second one for an overlapping slot.
      if (buys) break;
    }
  };
  engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, panel);
}

// Keeps `chosen`, LevelScene::g_bringBoots and the slot's look in step. Choosing spends nothing:
// toolCounts stays as it is, and un-choosing shows the same number again.
void PlayLayer::setChosen(int slot, bool on) {
  const auto s = static_cast<std::size_t>(slot);
  chosen[s] = on;
  LevelScene::g_bringBoots[s] = on;
  if (countText[s] != nullptr) countText[s]->setVisible(!on);
  if (countBadge[s] != nullptr) countBadge[s]->setSpriteFrame(on ? kChosenBadge : kCountBadge);
  if (slotBack[s] != nullptr) slotBack[s]->setSpriteFrame(on ? kChosenBack : kFreeBack);
}

void PlayLayer::slotTapped(int slot, bool onPanel) {
  const auto s = static_cast<std::size_t>(slot);
  // The hand exists only during the unlock tutorial, so this tap is the one it asked for; close
  // and play, held since initTool, work again.
  if (engine::Node* hand = panel->getChildByName(flow::kLessonHand)) {
    hand->removeFromParent();
    if (playButton != nullptr) playButton->setTouchEnabled(true);
    if (closeButton != nullptr) closeButton->setTouchEnabled(true);
  }
  // Removing the tip also removes its spotlight, and gradeTip2 then puts up the step for the play
  // button. The tap itself still counts below, so the newly granted booster gets chosen.
  if (engine::Node* tip = getChildByName(playlayer::kTipNodeName)) {
    tip->removeFromParent();
    gradeTip2();
  }
  if (toolCounts[s] > 0) {
    setChosen(slot, !chosen[s]);
    return;
  }
  openPurchase(slot, onPanel);
}

// Picks the popup's parent: the running level if there is one, else the map for a tap on the
// button. A tap on the panel, or no map, puts it on this popup.
void PlayLayer::openPurchase(int slot, bool onPanel) {
  engine::log("tan kuang!!");
  PropLayer* purchase = PropLayer::create();
  if (purchase == nullptr) {
    engine::log("PlayLayer: the booster purchase popup cannot be made");
    return;
  }
  // The purchase popup may outlive this one (the map keeps it): its way back goes through the link.
  engine::RefPtr<PopupLink> link = this->link();
  // PropLayer hands back the slot given here, after it has added the boosters and saved them, so
  // the counts read in the callback are already the new ones.
  purchase->setTools(slot, [link](int bought) {
    if (auto* popup = static_cast<PlayLayer*>(link->popup())) popup->buyToolCallback(bought);
  });
  if (LevelScene::myLevelScene != nullptr) {
    LevelScene::propshow = true;
    purchase->openOn(LevelScene::myLevelScene, PopupZ::kPopup, PopupTag::kBoosterPurchase);
  } else if (!onPanel && GameScene::vorpleScene != nullptr) {
    purchase->openOn(GameScene::vorpleScene, PopupZ::kPopup, PopupTag::kBoosterPurchase);
  } else {
    purchase->openOn(this, PopupZ::kPopup);
  }
}

// Runs after a coin purchase: refreshes the counts, brings back the number that the empty look had
// hidden, and flips the slot's choice. A slot that was empty and not chosen thus ends up chosen.
void PlayLayer::buyToolCallback(int slot) {
  if (slot < 0 || slot >= prelevel::kSlots) {
    engine::log("PlayLayer: no slot %d for a bought booster", slot);
    return;
  }
  engine::log("buy tool success : %d", slot);
  const auto s = static_cast<std::size_t>(slot);
  PropSystem* props = PropSystem::getInstance();
  // All counts are read again, but only the bought slot is redrawn.
  for (int i = 0; i < prelevel::kSlots; ++i) toolCounts[static_cast<std::size_t>(i)] = props->outTool(i);
  if (countText[s] != nullptr) {
    countText[s]->setString(std::to_string(toolCounts[s]));
    countText[s]->setVisible(true);
  }
  if (countBadge[s] != nullptr) countBadge[s]->setSpriteFrame(kCountBadge);
  // Flipped at once, while the chosen look and g_bringBoots wait for setChosen at the end of the
  // pop, 0.4 s later.
  chosen[s] = !chosen[s];
  if (!chosen[s]) {
    LevelScene::g_bringBoots[s] = false;
    return;
  }
  engine::ui::Button* button = toolButton[s];
  if (button == nullptr) {
    setChosen(slot, true);
    return;
  }
  // A tap while the button pops may un-choose the slot again: the end shows the slot as it is by then.
  button->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(0.2f, 1.3f), engine::ScaleTo::create(0.2f, 1.0f),
       engine::CallFunc::create([this, slot] { setChosen(slot, chosen[static_cast<std::size_t>(slot)]); })}));
}

// Grants and saves first, then plays the animation, which only leads to slotReady. If the popup
// goes away midway, the next opening finds the slot unlocked with its boosters.
void PlayLayer::unlockTool(int slot) {
  if (slot < 0 || slot >= prelevel::kSlots) {
    engine::log("PlayLayer: no slot %d to unlock", slot);
    return;
  }
  const auto s = static_cast<std::size_t>(slot);
  {
    // The grant and its key are one write: a restart midway keeps both or neither.
    engine::KeyValueStore::WriteScope scope;
    PropSystem* props = PropSystem::getInstance();
    props->addOutTool(slot, prelevel::kUnlockGift);
    // Read back instead of set to 3, so boosters already owned are counted in; slotReady shows
    // this number.
    toolCounts[s] = props->outTool(slot);
    props->SaveData();
    engine::KeyValueStore::instance().setBool(prelevel::unlockKey(slot), true);
  }
  AudioUtils::playSound("music/daoju_1.mp3");
  // Held past this method: gradeTip2 lets go when it sets up the play button, or gradeTip does if
  // the slot has no picture.
  holdRewarding(true);

  engine::Scene* running = engine::Director::instance().getRunningScene();
  const engine::Size window = engine::Director::instance().getVisibleSize();
  const engine::Vec2 centre(window.width / 2, window.height / 2);
  engine::ui::Panel* dim = MyUtils::dimPanel(window, kUnlockDimOpacity);
  dim->setScale(2.0f);
  dim->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kUnlockDimStay), engine::FadeOut::create(kUnlockFade), engine::RemoveSelf::create()}));
  running->addChild(dim, kUnlockDimZ);

  if (engine::Armature* shine = engine::Armature::create("jiangpingzhanshi02")) {
    shine->getAnimation()->playWithIndex(0, -1, 1);
    shine->setPosition(centre);
    shine->setScale(0.2f);
    // The shine lasts 0.3 + 1.5 + 0.3 = 2.1 s, so it is still fading when the slot becomes ready
    // at 1.8 s.
    shine->runAction(engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.0f), engine::DelayTime::create(1.5f),
                                               engine::FadeOut::create(0.3f), engine::RemoveSelf::create()}));
    running->addChild(shine, kUnlockShowZ);
  }

  engine::Sprite* booster = engine::Sprite::create(playlayer::boosterFrame(slot));
  if (booster == nullptr) {
    // Without the picture the slot is still ready on time, on the popup's own clock.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kSlotReadyAt), engine::CallFunc::create([this, slot] { slotReady(slot); })}));
    return;
  }
  booster->setPosition(centre);
  booster->setCascadeOpacityEnabled(true);
  if (engine::Label* amount = outlined("x" + std::to_string(prelevel::kUnlockGift), 36)) {
    amount->setPosition(booster->getContentSize().width / 2, 0);
    booster->addChild(amount, kAmountZ);
  }
  // The picture stands on the running scene: its step finds the popup through the link, or does nothing.
  engine::RefPtr<PopupLink> link = this->link();
  engine::RefPtr<engine::Sprite> shown(booster);
  booster->runAction(
      engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.45f), engine::ScaleTo::create(0.1f, 1.25f),
                                engine::DelayTime::create(1.5f), engine::CallFunc::create([link, shown, slot] {
                                  // Takes the "x3" off just before the picture starts its 0.2 s
                                  // fade.
                                  shown->removeAllChildren();
                                  if (auto* popup = static_cast<PlayLayer*>(link->popup())) popup->slotReady(slot);
                                }),
                                engine::FadeOut::create(kUnlockFade), engine::RemoveSelf::create()}));
  running->addChild(booster, kUnlockShowZ);
}

// Undoes initTool's locked look and starts the tutorial. It must run once for each lift, since the
// button's position is moved relative to where it stands.
void PlayLayer::slotReady(int slot) {
  const auto s = static_cast<std::size_t>(slot);
  if (slotBack[s] != nullptr) {
    slotBack[s]->setSpriteFrame(kFreeBack);
    if (engine::Node* label = slotBack[s]->getChildByName(kLevelLabel)) label->setVisible(false);
  }
  if (engine::ui::Button* button = toolButton[s]) {
    // Has to come before gradeTip, whose spotlight asks for a tap on this slot.
    button->setTouchEnabled(true);
    button->setScale(1.0f);
    const std::string frame = playlayer::boosterFrame(slot);
    button->loadTextures(frame, frame);
    button->setPositionY(button->getPositionY() - kLockedLift);
  }
  if (countBadge[s] != nullptr) {
    countBadge[s]->setVisible(true);
    countBadge[s]->setSpriteFrame(kCountBadge);
  }
  // initTool hid the number and wrote the count from before the grant, so both text and visibility
  // are set anew.
  if (countText[s] != nullptr) {
    countText[s]->setString(std::to_string(toolCounts[s]));
    countText[s]->setVisible(true);
  }
  AudioUtils::playSound("music/daoju_2.mp3");
  // Comes last: the spotlight is placed over the slot's back, and the next tap on a slot goes on
  // to gradeTip2 through slotTapped.
  gradeTip(slot);
}
