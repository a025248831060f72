// Blockers: their looks by category and kind, built in one place, and the animations the hit and charging
// rules play on them.
#include "board/BoardGrid.h"
#include "board/Obstacle.h"

#include "board/BoardLooks.h"
#include "board/BoardModel.h"
#include "board/MapObjectName.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/assert.h"
#include "engine/clipping.h"
#include "engine/dump.h"
#include "engine/log.h"
#include "engine/particle.h"

namespace {

// Builds and animates blockers. create stores kind, level and category, then init runs buildLook,
// which fills the node pointers that category uses and leaves the rest null. The hit and charge
// methods move the level on first and then animate whichever node exists, so the count stays right
// when a picture or skeleton is missing. readying attaches a glow child named "popcorn_lizi", and
// charge and doBottle take it off again. The car hands carHit from resetCar to the next doCar.
// BigObstacle swaps the look for a single skeleton and steps its stages in collect.
const engine::Vec2 kBottom(0.5f, 0.0f);

// Looks whose animation is chosen by the level: a level beyond the animations the look has (a map's bad value)
// keeps the look as it is, so no animation that does not exist is ever asked for.
bool hasMovement(engine::Armature* armature, int index) {
  // Movement indexes start at 0, so an armature with 3 movements accepts 0 to 2. Callers pass
  // level - 1, which makes level 3 the last valid one there.
  const int count = armature->getAnimation()->getMovementCount();
  if (index >= 0 && index < count) return true;
  engine::log("Obstacle: armature \"%s\" has no movement %d (%d movements)", armature->armatureName().c_str(), index,
              count);
  return false;
}

// The skeleton itself must not be null, so callers test it first. Only its data may be missing,
// and that counts as not having the animation.
bool hasAnimation(const engine::SkeletonAnimation* skeleton, const std::string& name) {
  if (skeleton->data() != nullptr && skeleton->data()->hasAnimation(name)) return true;
  engine::log("Obstacle: skeleton \"%s\" has no animation \"%s\"",
              skeleton->data() != nullptr ? skeleton->data()->name().c_str() : "", name.c_str());
  return false;
}

}  // namespace

Obstacle* Obstacle::create(int kind, int level) { return create(kind, level, board::kCategoryGeneric); }

Obstacle* Obstacle::create(int kind, int level, int category) {
  auto* o = new Obstacle();
  // All three fields must be set before init, because buildLook picks the look from them.
  o->kind = kind;
  o->level = level;
  o->category = category;
  return board::initialised(o, o->init());
}

bool Obstacle::init() {
  if (!Node::init()) return false;
  setCascadeOpacityEnabled(true);
  buildLook();
  return true;
}

// With the anchor at the bottom, later squashes scale the picture about its foot, so it stays
// standing on the same spot.
engine::Sprite* Obstacle::addBottomSprite(const std::string& picture, float y) {
  engine::Sprite* s = board::spriteOrEmpty(picture);
  s->setAnchorPoint(kBottom);
  s->setPosition(0.0f, y);
  addChild(s);
  return s;
}

// Each case sets only the pointers it needs. The other methods test those pointers for null to
// learn what there is to animate, so a new look must fill the pointer its animations use.
void Obstacle::buildLook() {
  switch (category) {
    case board::kCategoryGeneric:
      if (kind == 1) {
        armature = engine::Armature::create("qiaokelitang");
        if (armature != nullptr) {
          armature->setAnchorPoint(kBottom);
          armature->setPosition(0.0f, -42.0f);
          addChild(armature);
          // Level 0 (a chocolate that cannot be destroyed) has no movement of its own: it keeps the first pose.
          if (level >= 1 && hasMovement(armature, level - 1)) armature->getAnimation()->playWithIndex(level - 1);
        }
      } else if (kind == 5) {
        skeleton = board::cachedSkeleton("yunzhongzi");
        if (skeleton != nullptr) {
          addChild(skeleton);
          // Only zero is told apart from the rest, so any other level shows the same loop and
          // needs no range check.
          skeleton->setAnimation(0, level != 0 ? "yun" : "zhongzi", true);
        }
      } else {
        // Kind and level are written side by side: kind 2 at level 1 gives box/obstacle_21.png.
        sprite = board::spriteOrEmpty(board::pictureName("box/obstacle_%d%d.png", kind, level));
        addChild(sprite);
        if (kind == 2) {
          // This overlay is optional and starts fully transparent. One cycle is 7 + 0.5 + 0.3 +
          // 0.5 = 8.3 seconds, and the glow shows only in the last 1.3 of them.
          if (engine::Sprite* glow = engine::Sprite::create("box/obstacle_21.png")) {
            glow->setBlendFunc(engine::BlendFunc::additive());
            glow->setOpacity(0);
            addChild(glow, 1);
            glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::DelayTime::create(7.0f), engine::FadeTo::create(0.5f, 160), engine::DelayTime::create(0.3f),
                 engine::FadeOut::create(0.5f)})));
          }
        }
      }
      break;
    case board::kCategoryCarrot:
      if (kind == 1) {
        skeleton = board::cachedSkeleton("kala");
        if (skeleton != nullptr) {
          addChild(skeleton);
          // The first two blends smooth the chain that collectLuobo plays from level 1 to 2:
          // kala_1, then kala_2_ani, then kala_2.
          skeleton->setMix("kala_1", "kala_2_ani", 0.2f);
          skeleton->setMix("kala_2_ani", "kala_2", 0.2f);
          skeleton->setMix("kala_3_ani", "kala_3", 0.2f);
          skeleton->setMix("kala_3", "kala_1", 0.2f);
          // The level goes into the name unchecked, so hasAnimation must confirm that the stage
          // exists before it is played.
          const std::string stage = board::pictureName("kala_%d", level);
          if (hasAnimation(skeleton, stage)) skeleton->setAnimation(0, stage, true);
        }
      } else {
        sprite = addBottomSprite("box/milk.png", -39.0f);
      }
      break;
    case board::kCategoryPopcorn:
      sprite = addBottomSprite(board::pictureName("box/popcorn_%d.png", level), -40.0f);
      break;
    case board::kCategoryBottle:
      if (board::isColour(kind)) {
        sprite = board::spriteOrEmpty("grade/dizuo_1.png");
        sprite->setPosition(0.0f, -34.0f);
        addChild(sprite);
        contentSprite = board::spriteOrEmpty(board::pictureName("box/box%d.png", kind));
        // The content starts almost invisible so that the elastic action below can make it pop up
        // to 0.75, the scale doBottle also returns it to.
        contentSprite->setScale(0.01f);
        addChild(contentSprite);
        contentSprite->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(0.5f, 0.75f), 0.3f));
        glassSkeleton = board::cachedSkeleton("boliqiu");
        if (glassSkeleton != nullptr) {
          glassSkeleton->setAnchorPoint(kBottom);
          // The glass is added after the content, so it is drawn over it.
          addChild(glassSkeleton);
          glassSkeleton->setAnimation(0, "boliqiu_1", true);
        }
      } else {
        sprite = addBottomSprite(board::pictureName("box/bottle_%d1.png", 9), -34.0f);
      }
      break;
    case board::kCategoryGiftBox:
      // The 3 in the name is fixed and kind is not used here: level 2 gives box/obstacle_32.png.
      // Kind matters only once doGiftBox opens the box.
      sprite = board::spriteOrEmpty(board::pictureName("box/obstacle_3%d.png", level));
      addChild(sprite);
      break;
    case board::kCategorySugarBottle:
      sprite = addBottomSprite(board::pictureName("box/sugar_bottle_%d.png", level), -45.0f);
      break;
    case board::kCategoryCar:
      carSkeleton = board::cachedSkeleton("banbanji");
      if (carSkeleton != nullptr) {
        carSkeleton->setPosition(0.0f, -25.0f);
        addChild(carSkeleton);
        // This blend is for the moment the car fires, when doCar queues "kong" behind "bang3".
        carSkeleton->setMix("bang3", "kong", 0.2f);
        // Charge 0 has no numbered animation and rests on "kong", while charge 2 gives "bang2".
        const std::string charge = level != 0 ? board::pictureName("bang%d", level) : std::string("kong");
        if (hasAnimation(carSkeleton, charge)) carSkeleton->setAnimation(0, charge, false);
      }
      carHit = false;
      break;
    default:
      // Big blockers build their own look; unknown categories show a plain picture so the cell is visible.
      sprite = board::spriteOrEmpty(board::pictureName("box/obstacle_%d%d.png", kind, level));
      addChild(sprite);
      break;
  }
}

engine::Rect Obstacle::getBoxRect() {
  // The position is the centre, so the corner lies half a cell back on both axes. With 78 wide
  // cells, a blocker at (100, 100) gets a rectangle starting at (61, 61).
  return engine::Rect(getPositionX() - board::kCellSize / 2, getPositionY() - board::kCellSize / 2, board::kCellSize, board::kCellSize);
}

void Obstacle::click() {
  runAction(engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f)}));
}

// Shows the level already stored, so the caller must change it first. It looks at kind and not at
// category, and is meant for category 0.
void Obstacle::setLevel() {
  if (kind == 1) {
    if (armature == nullptr || level < 1) return;
    if (hasMovement(armature, level - 1)) armature->getAnimation()->playWithIndex(level - 1);
    // The shake turns the whole node rather than the armature. The angles are absolute and the
    // last is 0, so the blocker ends upright after 0.48 seconds.
    runAction(engine::Sequence::create({engine::RotateTo::create(0.12f, -6.0f), engine::RotateTo::create(0.12f, 3.0f),
                                        engine::RotateTo::create(0.12f, -3.0f), engine::RotateTo::create(0.12f, 0.0f)}));
    board::addBurst(this, "lizi/tangguopaopao.plist", 20, armature->getPosition());
    return;
  }
  // Kind 5 has a skeleton and no sprite, so it leaves here unchanged.
  if (sprite == nullptr) return;
  board::showPicture(sprite, board::pictureName("box/obstacle_%d%d.png", kind, level));
  if (kind == 3) guangxiao2();
}

// Lays a white additive sprite over the blocker, cut to the shape of the stencil picture. Both
// pictures are loaded before anything is attached, so if either is missing nothing is left behind.
void Obstacle::guangxiao2() {
  engine::Sprite* stencil = engine::Sprite::create("box/gift_box1.png");
  engine::Sprite* white = engine::Sprite::create("grade/bai.png");
  if (stencil == nullptr || white == nullptr) return;
  engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
  clip->setAlphaThreshold(0.5f);
  clip->setInverted(false);
  clip->setCascadeOpacityEnabled(true);
  addChild(clip);
  white->setScale(1.1f);
  white->setBlendFunc(engine::BlendFunc::additive());
  white->setOpacity(50);
  clip->addChild(white, 1);
  // After 0.2 + 0.1 + 0.2 = 0.5 seconds the clip removes itself and takes the white sprite, its
  // child, with it. Without that step each glint would leave nodes on the blocker.
  white->runAction(engine::Sequence::create({engine::FadeTo::create(0.2f, 110), engine::DelayTime::create(0.1f),
                                             engine::FadeOut::create(0.2f),
                                             engine::CallFunc::create([clip] { clip->removeFromParent(); })}));
}

void Obstacle::extends(int direction) {
  if (kind == 5) {
    if (skeleton != nullptr) {
      skeleton->setAnimation(0, "yun_shengzhang", false);
      skeleton->setTimeScale(1.5f);
    }
    return;
  }
  if (sprite == nullptr) return;
  // The sprite is pinned at the edge it grows from and moved by half its size, so at full scale it
  // covers the cell as a centred one would. With a width of 80, direction 1 pins the left edge at
  // -40 and the right edge grows to 40.
  const engine::Size size = sprite->getContentSize();
  const bool sideways = direction == 1 || direction == 2;
  switch (direction) {
    case 1: sprite->setScaleX(0); sprite->setAnchorPoint({0.0f, 0.5f}); sprite->setPositionX(-size.width / 2); break;
    case 2: sprite->setScaleX(0); sprite->setAnchorPoint({1.0f, 0.5f}); sprite->setPositionX(size.width / 2); break;
    case 3: sprite->setScaleY(0); sprite->setAnchorPoint({0.5f, 0.0f}); sprite->setPositionY(-size.height / 2); break;
    case 4: sprite->setScaleY(0); sprite->setAnchorPoint({0.5f, 1.0f}); sprite->setPositionY(size.height / 2); break;
    default: return;
  }
  // Only the growing axis overshoots, to 1.2 in 0.4 seconds, and then settles at 1. The other axis
  // stays at 1 throughout.
  auto* grow = board::scaleChain({{sideways ? 1.2f : 1.0f, sideways ? 1.0f : 1.2f, 0.4f}, {1.0f, 1.0f, 0.1f}});
  sprite->runAction(engine::EaseIn::create(grow, 1.5f));
}

void Obstacle::collectLuobo() {
  if (kind != 1) {
    if (sprite != nullptr) sprite->runAction(board::scaleChain({{1.1f, 0.9f, 0.15f}, {1.0f, 1.0f, 0.15f}}));
    return;
  }
  // The stage drives the hit rules, so it advances even when the skeleton is missing and nothing shows.
  const bool growing = level == 1;
  // The level toggles: 1 becomes 2, and anything else goes back to 1.
  level = growing ? 2 : 1;
  if (skeleton == nullptr) return;
  // The change plays once, and the looping stage queued behind it takes over when it ends.
  skeleton->setAnimation(0, growing ? "kala_2_ani" : "kala_3_ani", false);
  skeleton->addAnimation(0, growing ? "kala_2" : "kala_1", true);
}

void Obstacle::charge(const char* pattern) {
  // The level moves first because the picture is named after the new one: from 2, doPopcorn shows
  // box/popcorn_3.png. Levels 3 and 4 both wrap to 1.
  level = level < 3 ? level + 1 : 1;
  if (sprite != nullptr) {
    board::showPicture(sprite, board::pictureName(pattern, level));
    // Stops a wobble still running from readying, which would otherwise set the scale at the same
    // time as this squash.
    sprite->stopAllActions();
    sprite->runAction(board::scaleChain({{1.14f, 0.8f, 0.2f}, {0.9f, 1.15f, 0.2f}, {1.0f, 1.0f, 0.2f}}));
  }
  if (getChildByName("popcorn_lizi") != nullptr) removeChildByName("popcorn_lizi");
}

void Obstacle::doPopcorn() { charge("box/popcorn_%d.png"); }

void Obstacle::doSugarBottle() { charge("box/sugar_bottle_%d.png"); }

void Obstacle::readying() {
  if (level > 3) return;
  // Adds one rather than assigning 4, so the ready level is reached from level 3. A blocker
  // already at 4 has left above.
  level += 1;
  // The ready glow stays until the blocker sprays (doPopcorn, doSugarBottle, doBottle remove it); one at most.
  if (getChildByName("popcorn_lizi") == nullptr) {
    if (engine::ParticleSystem* glow = engine::ParticleSystem::create("lizi/change.plist")) {
      glow->setPosition(0.0f, 0.0f);
      glow->setScale(0.6f);
      addChild(glow, 20, "popcorn_lizi");
    }
  }
  const auto wobble = [](engine::Node* n) {
    n->runAction(board::scaleChain({{1.05f, 0.95f, 0.2f}, {0.98f, 1.02f, 0.2f}, {1.0f, 1.0f, 0.2f}}));
  };
  // Each ready look depends on category and node. A popcorn machine matches no branch, so it gets
  // only the new level and the glow.
  if (category == board::kCategorySugarBottle && sprite != nullptr) {
    board::showPicture(sprite, "box/sugar_bottle_4.png");
    wobble(sprite);
  } else if (category == board::kCategoryBottle && kind == 9 && sprite != nullptr) {
    board::showPicture(sprite, board::pictureName("box/bottle_%d4.png", 9));
    wobble(sprite);
  } else if (category == board::kCategoryBottle && glassSkeleton != nullptr) {
    glassSkeleton->setAnimation(0, "boliqiu_4", true);
    glassSkeleton->runAction(board::scaleChain({{1.05f, 0.95f, 0.2f}, {0.98f, 1.02f, 0.2f}, {1.0f, 1.0f, 0.1f}}));
  }
}

// Levels run 1, 2, 3 and back to 1, and a ready bottle at 4 also returns to 1. Only that wrap
// empties a colour bottle, which sets the wait before the glass reacts.
void Obstacle::doBottle() {
  const int old = level;
  level = old + 1;
  float wait = 0.0f;
  if (old >= 3) {
    level = 1;
    if (board::isColour(kind) && contentSprite != nullptr) {
      contentSprite->setVisible(false);
      // The content shrinks while hidden, so when the last callback shows it again it grows from
      // almost nothing.
      contentSprite->runAction(engine::ScaleTo::create(0.2f, 0.01f));
      wait = 0.5f;
    }
  }
  if (kind == 9 && sprite != nullptr) {
    board::showPicture(sprite, board::pictureName("box/bottle_%d%d.png", 9, level));
    sprite->stopAllActions();
    sprite->runAction(board::scaleChain({{1.14f, 0.8f, 0.2f}, {0.9f, 1.15f, 0.2f}, {1.0f, 1.0f, 0.2f}}));
  } else if (board::isColour(kind) && glassSkeleton != nullptr) {
    // The callbacks run later and use this blocker's fields, so they hold a reference that keeps
    // it alive. The level is copied into now because another hit may change it before they run.
    engine::RefPtr<Obstacle> self(this);
    const int now = level;
    auto* play = engine::CallFunc::create([self, now] {
      engine::SkeletonAnimation* glass = self->glassSkeleton;
      if (glass == nullptr) return;
      glass->setMix(board::pictureName("boliqiu_%d", now), board::pictureName("boliqiu_%dxunhuan", now), 0.3f);
      // The level's animation plays once and its loop follows: at level 2, "boliqiu_2" and then
      // "boliqiu_2xunhuan". The blend between the two is set first so that it applies to this
      // change.
      glass->setAnimation(0, board::pictureName("boliqiu_%d", now), false);
      glass->addAnimation(0, board::pictureName("boliqiu_%dxunhuan", now), true);
    });
    // Runs after the squash. Levels 2 and 3 start a loop here, while level 1 keeps the one queued
    // by play. After a wrap the content returns 0.5 + 0.5 = 1 second after the call.
    auto* after = engine::CallFunc::create([self, now] {
      if (self->glassSkeleton != nullptr && now == 3) self->glassSkeleton->setAnimation(0, "boliqiu_3xunhuan", true);
      if (self->glassSkeleton != nullptr && now == 2) self->glassSkeleton->setAnimation(0, "boliqiu_2xunhuan2", true);
      if (self->contentSprite != nullptr) {
        self->contentSprite->setVisible(true);
        self->contentSprite->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(0.5f, 0.75f), 0.3f));
      }
    });
    glassSkeleton->runAction(engine::Sequence::create(
        {engine::DelayTime::create(wait), play,
         board::scaleChain({{1.14f, 0.8f, 0.2f}, {0.9f, 1.15f, 0.2f}, {1.0f, 1.0f, 0.1f}}), after}));
  }
  if (getChildByName("popcorn_lizi") != nullptr) removeChildByName("popcorn_lizi");
}

void Obstacle::doGiftBox() {
  const int old = level;
  level = old - 1;
  if (sprite != nullptr) {
    // The last hit switches to the opened box, which is named by kind: kind 2 gives
    // box/gift_box2.png. Earlier hits show the level left, so going from 3 to 2 gives
    // box/obstacle_32.png.
    board::showPicture(sprite, old == 1 ? board::pictureName("box/gift_box%d.png", kind)
                                        : board::pictureName("box/obstacle_3%d.png", level));
  }
  guangxiao2();
}

// A call that finds carHit set adds no charge and only clears the flag. Otherwise the charge goes
// 0, 1, 2, and the call that finds it at 2 fires and puts it back to 0.
void Obstacle::doCar() {
  if (!carHit) {
    const int old = level;
    level = old + 1;
    if (old < 2) {
      const std::string charge = board::pictureName("bang%d", old + 1);
      // The level has already moved on, so a missing skeleton or animation costs only the picture
      // and not the charge.
      if (carSkeleton != nullptr && hasAnimation(carSkeleton, charge)) carSkeleton->setAnimation(0, charge, false);
    } else {
      level = 0;
      if (carSkeleton != nullptr) {
        carSkeleton->setAnimation(0, "bang3", false);
        carSkeleton->addAnimation(0, "kong", false);
      }
    }
  }
  // Cleared on every call, so one hit holds back a single charge.
  carHit = false;
}

void Obstacle::resetCar() {
  level = 0;
  if (carSkeleton != nullptr) {
    carSkeleton->setAnimation(0, "kong", false);
    carSkeleton->runAction(board::scaleChain({{1.1f, 0.85f, 0.2f}, {0.9f, 1.1f, 0.2f}, {1.0f, 1.0f, 0.2f}}));
  }
  // Must stay set until the next doCar, which would otherwise charge the car in the same move it
  // was hit.
  carHit = true;
}

void Obstacle::describe(engine::DumpLine& line) const {
  Node::describe(line);
  line.add("category", category);
  line.add("kind", kind);
  line.add("level", level);
}

BigObstacle* BigObstacle::create(int kind, int n, int category) {
  auto* o = new BigObstacle();
  o->kind = kind;
  // The map digit is one above the stage, so n = 1 starts at stage 0 and shows "pizza_0".
  o->level = n - 1;
  o->category = category;
  return board::initialised(o, o->init());
}

bool BigObstacle::init() {
  // The big blocker's look is its own: the generic blocker's initialiser is skipped.
  if (!Node::init()) return false;
  // buildLook is not run, so the inherited sprite, skeleton and armature stay null and
  // pizzaSkeleton carries the whole look.
  setCascadeOpacityEnabled(true);
  canCollect = true;
  pizzaSkeleton = board::cachedSkeleton("pizza");
  if (pizzaSkeleton != nullptr) {
    addChild(pizzaSkeleton);
    const std::string stage = board::pictureName("pizza_%d", level);
    if (hasAnimation(pizzaSkeleton, stage)) pizzaSkeleton->setAnimation(0, stage, false);
    // The time scale belongs to the skeleton, so the stage changes played by collect also run at
    // 1.6 times speed.
    pizzaSkeleton->setTimeScale(1.6f);
  }
  return true;
}

engine::Rect BigObstacle::getBoxRect() {
  // The node sits where its four cells meet, so the rectangle reaches one full cell each way. At
  // (100, 100) with 78 wide cells it starts at (22, 22) and is 156 wide.
  return engine::Rect(getPositionX() - board::kCellSize, getPositionY() - board::kCellSize, 2 * board::kCellSize, 2 * board::kCellSize);
}

void BigObstacle::collect() {
  // A complete big blocker has no stage after its last.
  if (level >= board::kBigBlockerComplete) return;
  canCollect = false;
  const int old = level;
  // The stage advances before the animations are looked up, so the count is right even when
  // nothing can be shown.
  level = old + 1;
  const std::string step = board::pictureName("pizza_%dto%d", old, old + 1);
  const std::string stage = board::pictureName("pizza_%d", old + 1);
  // Both names are checked before either plays, so a change never starts without a stage to end
  // on. From stage 2 that is "pizza_2to3" and then "pizza_3".
  if (pizzaSkeleton != nullptr && hasAnimation(pizzaSkeleton, step) && hasAnimation(pizzaSkeleton, stage)) {
    pizzaSkeleton->setAnimation(0, step, false);
    pizzaSkeleton->addAnimation(0, stage, false);
  }
}
