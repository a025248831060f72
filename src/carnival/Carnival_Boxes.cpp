// The event map's reward boxes: the opening of the box that the level just won leads to, the box popup that
// shows what it holds, and the claim that grants it, shows the box opened and moves the marker on. The popup's
// nodes are children of the event map; the claim button is its only way out and goes at its first tap, so a
// box pays once.
#include "carnival/Carnival.h"

#include "app/AudioUtils.h"
#include "app/LifeSystem.h"
#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "app/RewardShow.h"
#include "app/SDKUtil.h"
#include "app/SaturatingAdd.h"
#include "carnival/BoxRules.h"
#include "carnival/MarkerMoves.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/widgets.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr const char* kOpening = "candyhezidakai";
constexpr const char* kShine = "jiangpingzhanshi02";
constexpr const char* kClaimButton = "bonus/Claim111.png";
constexpr const char* kClaimName = "box_claim";  // the name the host presses it by
constexpr const char* kPopupSound = "music/get_prop.mp3";

// The popup over the event map: the dim, the shine, the contents and the claim button, bottom to top.
constexpr int kDimZ = 520;
constexpr std::uint8_t kDimOpacity = 150;
constexpr int kShineZ = 522;
constexpr int kContentsZ = 523;
constexpr int kClaimZ = 525;
// The shine and the contents stand this far above the window's centre; the claim button at (centre x - 2, 428).
constexpr float kPopupRise = 50;
constexpr float kClaimShiftX = -2;
constexpr float kClaimY = 428;

constexpr float kShineStartScale = 0.2f;
constexpr float kShineGrowSeconds = 0.3f;
constexpr std::uint8_t kShineOpacity = 255;
constexpr float kContentsStartScale = 0.4f;
constexpr float kContentsPeak = 1.2f;
constexpr float kContentsStepSeconds = 0.2f;

// Grants `box` in one store write (boosters, coins and the unlimited lives), then sends the cloud copy of what was
// saved.
void grantBox(const boxrules::Box& box) {
  const boxrules::Grant grant = boxrules::grantOf(box);
  PropSystem* wallet = PropSystem::getInstance();
  {
    engine::KeyValueStore::WriteScope oneWrite;
    for (int slot = 0; slot < boxrules::kBoosterSlots; ++slot) {
      const std::size_t k = static_cast<std::size_t>(slot);
      if (grant.tools[k] > 0) wallet->addTool(slot, grant.tools[k]);
      if (grant.outTools[k] > 0) wallet->addOutTool(slot, grant.outTools[k]);
    }
    wallet->coin = counters::saturatingAdd(wallet->coin, grant.coins);
    wallet->SaveData();
    if (grant.livesSeconds > 0) {
      if (LifeSystem* lives = LifeSystem::getInstance()) {
        lives->setTwoHour(grant.livesSeconds);
      } else {
        engine::log("Carnival: no lives to lengthen by %d s", grant.livesSeconds);
      }
    }
  }
  SDKUtil::getInstance()->firebaseSaveDate();
}

// After the claim: the run is complete at count 9 and the marker goes; otherwise it hops to the level to play.
void moveMarkerOn(Carnival& map) {
  if (map.marker == nullptr) return;
  const int count = map.progress.count;
  if (count > Carnival::kLevels) {
    map.marker->setVisible(false);
    return;
  }
  const engine::Node* level = count >= 1 ? map.ui.levels[static_cast<std::size_t>(count)] : nullptr;
  if (level == nullptr) {
    engine::log("Carnival: no level node %d for the marker", count);
    return;
  }
  markermoves::markerJumpTo(map.marker, markermoves::levelTop(*level));
}

// The popup's nodes, held by the claim button's listener until the button goes.
struct Popup {
  engine::RefPtr<engine::Node> shine;
  engine::RefPtr<engine::Node> dim;
  engine::RefPtr<engine::Node> contents;
};

void claim(Carnival& map, const Popup& popup, engine::Node* button) {
  for (engine::Node* node : {popup.shine.get(), popup.dim.get(), popup.contents.get(), button}) {
    if (node != nullptr) node->removeFromParent();
  }
  if (const boxrules::Box* box = boxrules::boxAt(map.progress.count)) {
    if (engine::Node* node = map.boxNode(*box)) {
      if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) image->loadTexture(box->opened);
      node->setVisible(true);
    }
    grantBox(*box);
  }
  if (map.boxOpening != nullptr) {
    map.boxOpening->removeFromParent();
    map.boxOpening = nullptr;
  }
  moveMarkerOn(map);
}

}  // namespace

void Carnival::openGift() {
  const boxrules::Box* box = boxrules::boxAt(progress.count);
  if (box == nullptr) return;
  engine::Node* node = boxNode(*box);
  if (node == nullptr || ui.bg2 == nullptr) {
    engine::log("Carnival: no box node \"%s\" to open", box->node);
    return;
  }
  if (engine::Armature* opening = engine::Armature::create(kOpening)) {
    opening->setPosition(node->getPosition());
    ui.bg2->addChild(opening, node->getLocalZOrder());
    opening->getAnimation()->playWithIndex(box->animation);
    boxOpening = opening;
  }
  node->setVisible(false);
}

void Carnival::getReward() {
  const engine::Size window = engine::Director::instance().getWinSize();
  const engine::Vec2 centre(window.width / 2, window.height / 2 + kPopupRise);
  Popup popup;

  engine::ui::Panel* dim = MyUtils::dimPanel(window, kDimOpacity);
  addChild(dim, kDimZ);
  popup.dim = dim;
  AudioUtils::playSound(kPopupSound);

  if (engine::Armature* shine = engine::Armature::create(kShine)) {
    shine->setPosition(centre);
    shine->setScale(kShineStartScale);
    shine->setOpacity(kShineOpacity);
    addChild(shine, kShineZ);
    shine->getAnimation()->playWithIndex(0, -1, 1);
    shine->runAction(engine::ScaleTo::create(kShineGrowSeconds, 1));
    popup.shine = shine;
  }

  engine::Node* contents = engine::Node::create();
  contents->setPosition(centre);
  contents->setScale(kContentsStartScale);
  contents->setCascadeOpacityEnabled(true);
  addChild(contents, kContentsZ);
  contents->runAction(engine::Sequence::create({engine::ScaleTo::create(kContentsStepSeconds, kContentsPeak),
                                                engine::ScaleTo::create(kContentsStepSeconds, 1)}));
  getReward1(contents);
  popup.contents = contents;

  engine::ui::Button* claimButton = engine::ui::Button::create(kClaimButton);
  claimButton->setName(kClaimName);
  claimButton->setPosition(window.width / 2 + kClaimShiftX, kClaimY);
  addChild(claimButton, kClaimZ);
  // The button is a child of this layer: while it can be tapped, the layer is there.
  claimButton->addClickEventListener([this, popup, claimButton](engine::Ref*) { claim(*this, popup, claimButton); });
}

void Carnival::getReward1(engine::Node* contents) {
  const boxrules::Box* box = boxrules::boxAt(progress.count);
  if (box == nullptr || contents == nullptr) return;
  for (const boxrules::Item& item : box->items) {
    if (rewardshow::addPicture(contents, item.icon, rewardshow::amountLabel(boxrules::itemLabel(item)), 0,
                               engine::Vec2(item.x, 0), 0, 1) == nullptr) {
      engine::log("Carnival: no icon \"%s\" for box %d", item.icon, box->number);
    }
  }
}
