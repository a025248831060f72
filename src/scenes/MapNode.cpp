// A map chunk: its background, its three level buttons with their looks, stars and taps, the current-level
// marker's moves, and the rank slot of the last chunk; see MapNode.h.
#include "scenes/MapNode.h"

#include <string>

#include "app/AudioUtils.h"
#include "app/DataManager.h"
#include "app/Fonts.h"
#include "app/MyUtils.h"
#include "board/TargetUtils.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/particle.h"
#include "engine/ref.h"
#include "engine/widgets.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/LevelScene.h"
#include "scenes/LevelScroll.h"
#include "scenes/MapRules.h"

namespace {

constexpr int kTypes = 12;
constexpr int kButtons = 3;

// The buttons' places by chunk type (1..12), in chunk units.
constexpr float kPlaces[kTypes][kButtons][2] = {
    {{500, 150}, {680, 260}, {550, 390}}, {{520, 140}, {300, 270}, {480, 400}},
    {{540, 250}, {750, 350}, {630, 450}}, {{650, 150}, {520, 280}, {680, 400}},
    {{550, 150}, {660, 280}, {550, 380}}, {{520, 150}, {360, 260}, {460, 380}},
    {{550, 150}, {600, 320}, {500, 420}}, {{570, 130}, {420, 260}, {530, 400}},
    {{520, 160}, {660, 280}, {540, 380}}, {{560, 160}, {350, 250}, {460, 400}},
    {{660, 220}, {750, 350}, {550, 410}}, {{570, 120}, {430, 240}, {550, 380}},
};

const engine::Color4B kOutline{126, 37, 122, 255};

// Button pictures: locked, open, open and hard (or current and hard), current (or just unlocked).
constexpr const char* kLocked = "level/bt00.png";
constexpr const char* kOpen = "level/bt01.png";
constexpr const char* kHard = "level/bt02.png";
constexpr const char* kCurrent = "level/bt03.png";
constexpr const char* kMarker = "level/map_tip.png";
constexpr int kMarkerZ = 10000;
// The two z-orders belong to different parents. The marker is a child of the chunk and must stay
// above the background, the burst at 20 and the ring at 10; the buttons are ordered among the
// background's children.
constexpr int kButtonZ = 1000;
// The marker hovers this far above its button's place, and hops by kHopHeight once every kHopTime seconds.
constexpr float kMarkerRise = 110;
constexpr float kHopHeight = 10;
constexpr float kHopTime = 0.6f;

// Null when the font cannot be loaded, so callers test the result before placing it.
engine::Label* outlinedLabel(const std::string& text, float size) {
  engine::Label* label = engine::Label::createWithTTF(text, fonts::kMikado, size);
  if (label != nullptr) label->enableOutline(kOutline, 2);
  return label;
}

// Adds the star picture at (x, y) of button `button`.
void addStar(engine::Node* button, const char* picture, float x, float y) {
  engine::Sprite* star = engine::Sprite::create(picture);
  if (star == nullptr) return;
  star->setPosition(x, y);
  button->addChild(star);
}

}  // namespace

MapNode* MapNode::create(int chunkType, int firstLevel) { return engine::createWith<MapNode>(chunkType, firstLevel); }

// Chunk types count from 1 and buttons from 0: type 3 with button 1 gives (750, 350). On false,
// the output is left as it was.
bool MapNode::buttonPlace(int chunkType, int b, engine::Vec2* place) {
  if (chunkType < 1 || chunkType > kTypes || b < 0 || b >= kButtons) return false;
  *place = engine::Vec2(kPlaces[chunkType - 1][b][0], kPlaces[chunkType - 1][b][1]);
  return true;
}

bool MapNode::init(int chunkType, int first) {
  if (!Node::init()) return false;
  // The factor, the first level and the highest open level must be set before initLevel, which
  // reads them while it places and hides the buttons.
  scaleFactor = kScaleFactor;
  firstLevel = first;
  maxLevel = maprules::readMaxLevel();

  background = engine::ui::ImageView::create("level/" + std::to_string(chunkType) + ".png");
  background->setCascadeOpacityEnabled(true);
  addChild(background);
  const engine::Size picture = background->getContentSize();
  // The chunk's size is in chunk units, the picture's size divided by the factor. The background
  // is shrunk or enlarged by the same division, so its children live in picture units.
  setContentSize(engine::Size(picture.width / scaleFactor, picture.height / scaleFactor));
  background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  // The middle of the chunk is picture.width / (2 * scaleFactor), which equals picture.width only
  // at a factor of 0.5; another factor needs another position here.
  background->setPosition(picture.width, picture.height);
  background->setScale(1 / scaleFactor);

  marker = engine::Sprite::create(kMarker);
  // An empty sprite stands in for a missing picture, so the marker's later moves need no null
  // test.
  if (marker == nullptr) marker = engine::Sprite::create();
  marker->setVisible(false);
  addChild(marker, kMarkerZ);

  initLevel(first, chunkType);
  return true;
}

void MapNode::initLevel(int first, int chunkType) {
  for (int b = 0; b < kButtons; ++b) {
    engine::ui::Button* made = engine::ui::Button::create(kLocked);
    const int level = first + b;
    made->setName("level_" + std::to_string(level));
    made->setScale(scaleFactor);
    // Buttons start locked and deaf to touches; setLevelOpen gives them a number and a handler,
    // and setBtnTouchabled alone turns their touches on.
    made->setTouchEnabled(false);
    background->addChild(made, kButtonZ);
    buttons[b] = made;
    if (level == maprules::kRankButtonLevel) {
      made->setVisible(false);
      if (maxLevel >= maprules::kRankSlot) rankSlot_ = true;
    } else if (level >= maprules::kRankSlot) {
      made->setVisible(false);
    }
    engine::Vec2 place;
    // Chunk units become picture units here, and placeInChunk undoes it: at a factor of 0.5, (500,
    // 150) is stored as (250, 75) and read back as (500, 150).
    if (buttonPlace(chunkType, b, &place)) made->setPosition(place * scaleFactor);
  }
  if (rankSlot_) initRankSlot();
}

// Builds the trophy that takes the place of the hidden level button. The rank button, champion and
// glow are the trophy's children and are placed by its size, so they move and scale with it. The
// label shows the stored "rank_level", whereas a tap opens the popup for maxLevel.
void MapNode::initRankSlot() {
  const int rankLevel = engine::KeyValueStore::instance().getInt("rank_level", 1);
  const engine::Size picture = background->getContentSize();
  engine::Sprite* trophy = engine::Sprite::create("level/jiangbei.png");
  if (trophy == nullptr) trophy = engine::Sprite::create();
  trophy->setPosition(picture.width / 2, picture.height / 2 + 130);
  trophy->setScale(scaleFactor);
  background->addChild(trophy);
  const engine::Size cup = trophy->getContentSize();

  engine::ui::Button* rank = engine::ui::Button::create("level/rank.png");
  rank->setName("rankButton");
  rank->setAnchorPoint(engine::Vec2(0.5f, 0));
  rank->setPosition(cup.width / 2, -20);
  trophy->addChild(rank);

  if (engine::Sprite* champion = engine::Sprite::create("level/champion.png")) {
    champion->setPosition(cup.width / 2, cup.height - 30);
    trophy->addChild(champion);
    // A jump by (0, 0) goes nowhere sideways, so the picture bounces 20 units on the spot once a
    // second.
    champion->runAction(engine::RepeatForever::create(engine::JumpBy::create(1, engine::Vec2(0, 0), 20, 1)));
  }
  if (engine::Label* label = outlinedLabel("Level " + std::to_string(rankLevel), 48)) {
    label->setPosition(rank->getContentSize().width / 2, rank->getContentSize().height / 2 + 5);
    rank->addChild(label);
  }
  if (engine::Sprite* glow = engine::Sprite::create("level/beiguang.png")) {
    glow->setPosition(cup.width / 2, cup.height / 2);
    trophy->addChild(glow, -1);
    glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(4, 360)));
  }
  // The handler gets a copy of the number, so it does not depend on the chunk's pointer.
  const int slot = maxLevel;
  MyUtils::onRelease(rank, [slot] {
    LevelScene::propshow = true;
    AudioUtils::playClickSound();
    LevelScene::curLevel = slot;
    metapopups::openPreLevel(LevelScene::myLevelScene);
  });
  marker->setVisible(false);
}

// Null for a number outside 0..2, which lets the methods that open, star or mark a button ignore a
// bad number.
engine::ui::Button* MapNode::button(int b) const { return b >= 0 && b < kButtons ? buttons[b] : nullptr; }

// Needs levelTableRead to be set beforehand; until then, and for levels past the last or without a
// record, the answer is false and the ordinary picture is used.
bool MapNode::isHard(int b) const {
  const int level = firstLevel + b;
  if (!levelTableRead || level > maprules::kLastLevel) return false;
  const TargetUtils* record = TargetUtils::record(level);
  return record != nullptr && record->hard;
}

engine::Vec2 MapNode::placeInChunk(int b) const { return buttons[b]->getPosition() / scaleFactor; }

// Call it once per button, as each call adds another number label. Touches stay as they were, so
// setBtnTouchabled must still follow.
void MapNode::setLevelOpen(int b) {
  engine::ui::Button* open = button(b);
  if (open == nullptr) return;
  const int level = firstLevel + b;
  levelLabel = outlinedLabel(std::to_string(level), 36);
  if (levelLabel != nullptr) {
    levelLabel->setPosition(54, 60);
    open->addChild(levelLabel);
  }
  open->loadTextureNormal(isHard(b) ? kHard : kOpen);
  open->addClickEventListener([level](engine::Ref*) {
    // While the map is leading on to the next level, a tap must not change curLevel or open a
    // second popup.
    if (LevelScene::playNext) return;
    LevelScene::propshow = true;
    AudioUtils::playClickSound();
    LevelScene::curLevel = level;
    if (level <= maprules::kLastLevel) metapopups::openPreLevel(LevelScene::myLevelScene);
  });
}

// The level selects the stored stars and b the button, so the caller must pass a matching pair.
// Stars fill from the left: 2 stars draw the left and middle ones, and anything above 3 still
// draws three.
void MapNode::setStar(int level, int b) {
  engine::ui::Button* shown = button(b);
  if (shown == nullptr) return;
  const int stars = DataManager::getInstance()->getStarLv(level);
  if (stars <= 0) return;
  addStar(shown, "level/star_l.png", 15, 95);
  if (stars >= 2) addStar(shown, "level/star.png", 55, 105);
  if (stars >= 3) addStar(shown, "level/star_r.png", 95, 95);
}

// Jumping to the place where the marker already stands makes it hop on the spot, hence the
// position is set first. The action never ends, so callers stop the marker's earlier actions
// before they get here.
void MapNode::hopAt(const engine::Vec2& at) {
  marker->setPosition(at);
  marker->runAction(engine::RepeatForever::create(engine::JumpTo::create(kHopTime, at, kHopHeight, 1)));
}

void MapNode::setTip(int b) {
  engine::ui::Button* current = button(b);
  if (current == nullptr) return;
  marker->setVisible(maxLevel <= maprules::kLastLevel);
  const engine::Vec2 place = placeInChunk(b);
  marker->stopAllActions();
  // For type 1 and button 0, the place (500, 150) gives a marker hovering at (500, 260).
  hopAt(engine::Vec2(place.x, place.y + kMarkerRise));
  current->loadTextureNormal(isHard(b) ? kHard : kCurrent);
}

void MapNode::hideTip(int b) {
  engine::ui::Button* left = button(b);
  if (left == nullptr) return;
  marker->stopAllActions();
  // The reference keeps the button alive until the last step of the sequence has used it.
  engine::RefPtr<engine::ui::Button> held(left);
  // The marker swells and rises, then shrinks to nothing, 0.5 s in all, which ends before
  // LevelScroll opens the new level 1 s later.
  marker->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.1f),
      engine::Spawn::create(engine::ScaleTo::create(0.2f, 1.25f), engine::MoveBy::create(0.2f, engine::Vec2(0, 20))),
      engine::Spawn::create(engine::ScaleTo::create(0.2f, 0), engine::MoveBy::create(0.2f, engine::Vec2(0, -60))),
      engine::CallFunc::create([held] { held->loadTextureNormal(kOpen); })));
}

void MapNode::showTip(int b) {
  engine::ui::Button* unlocked = button(b);
  if (unlocked == nullptr) return;
  AudioUtils::playSound("music/map_tip.mp3");
  unlocked->loadTextureNormal(kCurrent);
  // Once the rank slot is reached, the marker stays hidden and neither burst nor ring is played;
  // just the sound and the button's picture remain.
  if (maxLevel >= maprules::kRankSlot) {
    marker->setVisible(false);
    return;
  }
  const engine::Vec2 place = placeInChunk(b);
  const engine::Vec2 hover(place.x, place.y + kMarkerRise);
  marker->stopAllActions();
  // The start height and the two moves must add up to kMarkerRise: 50 + 80 - 20 = 110. Otherwise
  // the marker would jerk when hopAt sets its hover position.
  marker->setPosition(place.x, place.y + 50);
  marker->setScale(0);
  marker->setVisible(true);
  // LevelScroll drops chunks far from the view, so the closing step holds its own reference to
  // this one.
  engine::RefPtr<MapNode> self(this);
  marker->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.2f),
      engine::Spawn::create(engine::ScaleTo::create(0.2f, 1.25f), engine::MoveBy::create(0.2f, engine::Vec2(0, 80))),
      engine::Spawn::create(engine::ScaleTo::create(0.2f, 1), engine::MoveBy::create(0.2f, engine::Vec2(0, -20))),
      engine::CallFunc::create([self, hover] { self->hopAt(hover); })));

  if (engine::ParticleSystem* burst = engine::ParticleSystem::create("lizi/effect_FW01_0.plist")) {
    burst->setPosition(place);
    burst->setScale(1.5f);
    burst->setAutoRemoveOnFinish(true);
    addChild(burst, 20);
  }
  if (engine::Sprite* ring = engine::Sprite::create("level/quan.png")) {
    ring->setPosition(place.x - 10, place.y + 50);
    ring->setScale(0);
    addChild(ring, 10);
    // The ring grows, fades and removes itself after 1.1 s; the burst also removes itself, so
    // neither piles up in the chunk.
    ring->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.2f), engine::ScaleTo::create(0.3f, 1), engine::ScaleTo::create(0.3f, 1.5f),
        engine::Spawn::create(engine::ScaleTo::create(0.3f, 1.8f), engine::FadeTo::create(0.3f, 0)),
        engine::RemoveSelf::create()));
  }
}

// The levels come from LevelScroll::index_level and not from firstLevel, so the caller must write
// this chunk's index there right before the call. With index 4 and maxLevel 14, the buttons are
// levels 13 to 15, and passing true enables 13 and 14 and disables 15.
void MapNode::setBtnTouchabled(bool touchable) {
  const int first = LevelScroll::index_level * maprules::kLevelsPerChunk + 1;
  for (int b = 0; b < kButtons; ++b) {
    const int level = first + b;
    // Levels past the rank slot are skipped, so their hidden buttons keep the disabled touch set
    // in initLevel.
    if (level > maprules::kRankSlot || buttons[b] == nullptr) continue;
    buttons[b]->setTouchEnabled(touchable && level <= maxLevel);
  }
}
