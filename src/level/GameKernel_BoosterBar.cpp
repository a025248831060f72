// The in-level booster bar: three buttons with their count badges at the bottom right of the level screen,
// sliding in as the level starts. A tap on a stocked booster selects it: the board is dimmed around its
// playable cells and the selected button rises over the dimming with its particles until the selection ends
// (GameKernel::toolOver). The tip points at a booster when four moves are left.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/AudioUtils.h"
#include "board/BoardLooks.h"
#include "board/GameKernel.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "engine/particle.h"
#include "level/BoosterRules.h"
#include "level/ScreenRules.h"
#include "level/TutorialRules.h"
#include "popups/level/LevelPopups.h"

namespace {

const engine::Color4B kCountOutline(0, 0, 255, 255);

constexpr const char* kBackground = "box/tool_bg.png";
constexpr const char* kLockBadge = "game/tool_suo.png";
constexpr const char* kPlusBadge = "game/tool_add.png";

// The bar waits under the screen's lower edge until the level start's end step brings it in.
constexpr float kBarStartY = -100.0f;
constexpr int kBarZ = -1;

// The selection: the overlay, the selected slot's nodes over the board's dimming, and its particles.
constexpr int kOverlayZ = 900;
constexpr int kSelectedBackgroundZ = 102;
constexpr int kSelectedButtonZ = 103;
constexpr int kSelectedBadgeZ = 104;
constexpr int kSnowZ = 105;
constexpr int kSparkleZ = 106;
constexpr float kSelectedGrowth = 1.1f;
constexpr int kDimZ = 99;
constexpr std::uint8_t kDimOpacity = 120;

bool validSlot(int slot) { return slot >= 0 && slot < flow::kToolSlots; }
std::size_t slotIndex(int slot) { return static_cast<std::size_t>(slot); }

// Every node of the bar comes in the same way: up by 200 in 0.3 s and back by 20 in 0.1 s.
void slideIn(engine::Node* node) {
  node->runAction(engine::Sequence::create({engine::DelayTime::create(flow::kStartEnd),
                                            engine::MoveBy::create(0.3f, engine::Vec2(0, 200)),
                                            engine::MoveBy::create(0.1f, engine::Vec2(0, -20))}));
}

std::string countText(int count) { return count > 0 ? std::to_string(count) : std::string(); }

// A particle system named `name` on the controller at z and `at`; an earlier one of that name goes first.
engine::Node* addNamedParticles(engine::Node* owner, const char* file, const char* name, int z,
                                const engine::Vec2& at) {
  if (owner->getChildByName(name) != nullptr) owner->removeChildByName(name);
  engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
  if (particles == nullptr) return nullptr;
  particles->setPosition(at);
  owner->addChild(particles, z, name);
  return particles;
}

}  // namespace

engine::Sprite* GameKernel::makeToolBadge(int slot, const std::string& picture, const engine::Vec2& at, int z,
                                          const std::string& text) {
  if (!validSlot(slot)) return nullptr;
  const std::size_t s = slotIndex(slot);
  // The count label is the old badge's child and goes with it.
  if (boosterBar.toolBadges[s] != nullptr) boosterBar.toolBadges[s]->removeFromParent();
  boosterBar.toolBadges[s] = nullptr;
  boosterBar.toolCountLabels[s] = nullptr;
  engine::Sprite* badge = engine::Sprite::create(picture);
  if (badge == nullptr) return nullptr;
  badge->setPosition(at);
  addChild(badge, z);
  boosterBar.toolBadges[s] = badge;
  if (engine::Label* label = screenLabel(text, 26, 2, kCountOutline)) {
    const engine::Size size = badge->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    badge->addChild(label);
    boosterBar.toolCountLabels[s] = label;
  }
  return badge;
}

void GameKernel::initTool() {
  const float width = visibleSize.width;
  const float scale = flow::toolBarScale(width);
  for (int i = 0; i < flow::kToolSlots; ++i) {
    const std::size_t s = slotIndex(i);
    const int count = boosterCounts[s];
    engine::Sprite* background = engine::Sprite::create(kBackground);
    const float backgroundWidth = background != nullptr ? background->getContentSize().width : 0.0f;
    const engine::Vec2 at(flow::toolBarX(i, width, backgroundWidth), kBarStartY);
    if (background != nullptr) {
      background->setPosition(at);
      background->setScale(scale);
      addChild(background, kBarZ);
      slideIn(background);
    }
    boosterBar.toolBackgrounds[s] = background;

    engine::ui::Button* button = engine::ui::Button::create(flow::toolButtonPicture(i));
    boosterBar.toolButtons[s] = button;
    if (button != nullptr) {
      button->setPosition(at);
      button->setScale(scale);
      addChild(button, kBarZ);
      slideIn(button);
      button->addTouchEventListener([this, i, button](engine::Ref* /*sender*/, engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Began) return;
        // The board, above the bar in touch order, has claimed this finger too: the press is the bar's, so the
        // board lets it go and its lifting does not end the selection the press makes.
        if (touch.fingerId == button->heldTouchId()) touch.fingerId = -1;
        onToolButton(i);
      });
    }

    const bool locked = count < 0;
    const char* picture = locked ? kLockBadge : (count > 0 ? flow::kToolCountBadge : kPlusBadge);
    const engine::Vec2 badgeAt = locked ? at : at + engine::Vec2(flow::kToolBadgeOffset, -flow::kToolBadgeOffset);
    if (engine::Sprite* badge = makeToolBadge(i, picture, badgeAt, kBarZ, countText(count))) {
      badge->setScale(scale);
      slideIn(badge);
      if (locked) {
        if (engine::Label* unlockLevel =
                screenLabel("Lv." + std::to_string(flow::kToolUnlockLevels[s]), 20, 2)) {
          unlockLevel->setPosition(badge->getContentSize().width / 2, 3);
          badge->addChild(unlockLevel);
        }
        if (engine::Label* label = boosterBar.toolCountLabels[s]) label->setVisible(false);
      }
    }
    if (locked && button != nullptr) {
      button->setVisible(false);
      button->setTouchEnabled(false);
    }
  }
}

void GameKernel::onToolButton(int booster) {
  if (!inputEnabled || !validSlot(booster)) return;
  if (selectedBooster != -1) {
    toolOver();
    return;
  }
  AudioUtils::playClickSound();
  if (tutorialPending && getChildByName(flow::kLessonVeil) != nullptr) {
    tutorialPending = false;
    removeChildByName(flow::kLessonVeil);
    if (getChildByName(flow::kLessonHand) != nullptr) {
      if (boardNode != nullptr) boardNode->setLocalZOrder(0);
      removeChildByName(flow::kLessonHand);
    }
    if (getChildByName(flow::kLessonRing) != nullptr) removeChildByName(flow::kLessonRing);
    showGrade();
  }
  const int count = boosterCounts[slotIndex(booster)];
  // A locked booster's button is hidden and takes no touches; nothing selects it.
  if (count < 0) return;
  if (count == 0) {
    engine::log("go to buy tools");
    levelpopups::openBoosterPurchase(this, booster);
    return;
  }
  selectedBooster = booster;
  perpareTool();
}

void GameKernel::perpareTool() {
  const int slot = selectedBooster;
  if (!validSlot(slot)) return;
  const std::size_t s = slotIndex(slot);
  const float width = visibleSize.width;
  // A second entry (a count rise while selecting) must not leave the first overlay behind for ever.
  if (boosterBar.selectionOverlay != nullptr) boosterBar.selectionOverlay->removeFromParent();
  boosterBar.selectionOverlay = nullptr;
  if (engine::Sprite* overlay = engine::Sprite::create()) {
    overlay->setContentSize(visibleSize);
    overlay->setPosition(width / 2, visibleSize.height / 2);
    overlay->setOpacity(0);
    addChild(overlay, kOverlayZ);
    overlay->runAction(engine::FadeTo::create(0.05f, 150));
    overlay->setVisible(false);
    boosterBar.selectionOverlay = overlay;
  }
  engine::ui::Button* button = boosterBar.toolButtons[s];
  if (button != nullptr) {
    button->runAction(engine::ScaleTo::create(0.1f, kSelectedGrowth * flow::toolBarScale(width)));
    button->setLocalZOrder(kSelectedButtonZ);
  }
  if (engine::Sprite* background = boosterBar.toolBackgrounds[s]) background->setLocalZOrder(kSelectedBackgroundZ);
  if (engine::Sprite* badge = boosterBar.toolBadges[s]) badge->setLocalZOrder(kSelectedBadgeZ);
  addNamedParticles(this, "lizi/snow.plist", "tool_snow", kSnowZ, engine::Vec2(width / 2, 800));
  if (button != nullptr) {
    if (engine::Node* sparkle = addNamedParticles(this, "lizi/particle_selected.plist", "tool_selected", kSparkleZ,
                                                  button->getPosition())) {
      sparkle->setScale(0.8f);
    }
  }
  stopHintTimer();
  initToolBg();
  if (screen.pauseButton != nullptr) screen.pauseButton->setTouchEnabled(false);
}

void GameKernel::initToolBg() {
  if (boosterBar.boardDim != nullptr) {
    boosterBar.boardDim->runAction(engine::FadeTo::create(0.1f, kDimOpacity));
    return;
  }
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
  engine::Layer* stencil = engine::Layer::create();
  if (dim == nullptr || stencil == nullptr) return;
  dim->setScale(2.0f);
  // Holes over the cells a booster may be used on: plain cells and conveyor cells.
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      if (!board::inGrid(c, r)) continue;
      const std::size_t i = cellAt(c, r);
      if (cellKind[i] != 0 && conveyorStep[i] == 0) continue;
      engine::Sprite* hole = engine::Sprite::create("grade/bai.png");
      if (hole == nullptr) continue;
      hole->setScale(95.0f / 78.0f);
      hole->setPosition(getPoint(c, r));
      stencil->addChild(hole);
    }
  }
  engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
  if (clip == nullptr || boardNode == nullptr) return;
  clip->setInverted(true);
  clip->setAlphaThreshold(0.5f);
  clip->addChild(dim);
  boardNode->addChild(clip, kDimZ);
  boosterBar.boardDim = dim;
  dim->runAction(engine::FadeTo::create(0.1f, kDimOpacity));
}

void GameKernel::showToolTip() {
  if (movesLeft != 4 || bonusMode) return;
  const int slot = flow::toolTipBooster(level, boosterCounts, [] { return std::rand(); });
  if (!validSlot(slot)) return;
  engine::ui::Button* button = boosterBar.toolButtons[slotIndex(slot)];
  if (button == nullptr) return;
  gradeTip(button->getPosition(), engine::Vec2(visibleSize.width / 2, visibleSize.height / 2), 1.6f, 1.6f);
  // The wobble returns to the bar's own scale, which is below 1 on narrow screens.
  const float scale = flow::toolBarScale(visibleSize.width);
  button->runAction(engine::Repeat::create(
      engine::Sequence::create({engine::DelayTime::create(1.0f), engine::ScaleTo::create(0.2f, 1.25f * scale),
                                engine::RotateTo::create(0.15f, 15.0f), engine::RotateTo::create(0.15f, -10.0f),
                                engine::RotateTo::create(0.15f, 0.0f), engine::ScaleTo::create(0.2f, scale)}),
      5));
}

void GameKernel::showToolCount(int slot) {
  if (!validSlot(slot)) return;
  const std::size_t s = slotIndex(slot);
  const int count = boosterCounts[s];
  if (count < 0) return;
  if (engine::Label* label = boosterBar.toolCountLabels[s]) label->setString(countText(count));
  if (engine::Sprite* badge = boosterBar.toolBadges[s])
    board::showPicture(badge, count > 0 ? flow::kToolCountBadge : kPlusBadge);
}

void GameKernel::enableToolTouches() {
  for (int i = 0; i < flow::kToolSlots; ++i) {
    engine::ui::Button* button = boosterBar.toolButtons[slotIndex(i)];
    if (button != nullptr && boosterCounts[slotIndex(i)] >= 0) button->setTouchEnabled(true);
  }
  if (screen.pauseButton != nullptr) screen.pauseButton->setTouchEnabled(true);
}

void GameKernel::restoreToolSlot(int slot) {
  if (!validSlot(slot)) return;
  const std::size_t s = slotIndex(slot);
  if (engine::ui::Button* button = boosterBar.toolButtons[s]) {
    button->setLocalZOrder(kBarZ);
    button->runAction(engine::ScaleTo::create(0.1f, flow::toolBarScale(visibleSize.width)));
  }
  if (engine::Sprite* badge = boosterBar.toolBadges[s]) badge->setLocalZOrder(kBarZ);
  if (engine::Sprite* background = boosterBar.toolBackgrounds[s]) background->setLocalZOrder(kBarZ);
  // A selection begun since (it has its own overlay) is not ended by the old one's fade.
  if (selectedBooster == slot && boosterBar.selectionOverlay == nullptr) selectedBooster = -1;
}
