// Plain tiles: creation, the random draw, and the look changes (special, colour, level, sugar).
#include "board/BoardGrid.h"
#include "board/BaseBox.h"

#include <cstdlib>

#include "board/BoardLooks.h"
#include "engine/assert.h"
#include "board/GameKernel.h"
#include "board/SpawnWeights.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/armature.h"
#include "engine/dump.h"

namespace {

// A tile is a node whose picture is a child sprite, which the setters redraw as its state changes.
// Both create functions fill in the fields and then call initTile, which makes the sprite the
// setters depend on. type, special, level and sugared choose the look between them, and special
// looks may add an armature as a named child, which setType later finds by that name to recolour
// it.
constexpr const char* kPlainPicture = "box/box%d.png";
constexpr const char* kFallbackPicture = "box/box1.png";

std::string basePicture(int type, int level) {
  // Type and level are written side by side: type 12 at level 3 gives "box/box123.png", while
  // level 0 falls through to "box/box12.png".
  if (type >= 10 && level >= 1) return board::pictureName("box/box%d%d.png", type, level);
  return board::pictureName(kPlainPicture, type);
}

}  // namespace

BaseBox* BaseBox::create(int type, int column, int row) {
  auto* box = new BaseBox();
  box->type = type;
  box->column = column;
  box->row = row;
  box->special = 0;
  box->level = 1;
  // The 1 in the second pattern is the level set just above, so type 10 starts with
  // "box/box101.png".
  const std::string picture =
      type < 10 ? board::pictureName(kPlainPicture, type) : board::pictureName("box/box%d1.png", type);
  return board::initialised(box, box->initTile(picture, kFallbackPicture));
}

BaseBox* BaseBox::createRandomBox(int column, int row) {
  // One random number settles both type and level, using the weights held by GameKernel.
  const board::SpawnDraw draw = board::drawSpawn(GameKernel::spawnWeights(), std::rand());
  auto* box = new BaseBox();
  box->type = draw.type;
  box->level = draw.level;
  box->special = 0;
  box->column = column;
  box->row = row;
  return board::initialised(box, box->initTile(basePicture(draw.type, draw.level), kFallbackPicture));
}

bool BaseBox::initTile(const std::string& picture, const std::string& fallback) {
  if (!Node::init()) return false;
  // Lets a fade run on the tile reach its sprite, which is a separate child node.
  setCascadeOpacityEnabled(true);
  // Keeps the name that was asked for, even if the fallback picture is the one shown.
  imageName = picture;
  sprite = board::spriteOrEmpty(picture, fallback);
  addChild(sprite);
  placeSprite();
  return true;
}

void BaseBox::placeSprite() {
  if (!ENGINE_ASSERT(sprite != nullptr)) return;
  // Anchored at the middle of its bottom edge, the sprite squashes and stretches from its base.
  // The scale chains run on it later end at 0.98, the resting scale set here.
  sprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
  sprite->setPosition(0.0f, -39.0f);
  sprite->setScale(0.98f);
}

int BaseBox::getRandomType() {
  const int colour = board::drawColour(GameKernel::spawnWeights(), std::rand());
  // A draw of 0 answers 1 and leaves the tile's type alone; any other draw is stored in type as
  // well as returned, without redrawing the sprite.
  if (colour == 0) return 1;
  type = colour;
  return type;
}

void BaseBox::flash(float grow) {
  engine::Sprite* light = engine::Sprite::create("lizi/r.png");
  if (light == nullptr) return;
  addChild(light, 20);
  light->setOpacity(200);
  auto* whole = engine::Sequence::create(
      {engine::ScaleTo::create(0.2f, grow),
       engine::Spawn::create({engine::ScaleTo::create(0.3f, 0.0f), engine::FadeOut::create(0.3f)})});
  // The light grows for 0.2 s, then shrinks and fades together for 0.3 s. RemoveSelf stands
  // outside the eased part, so the node goes only once the whole fade has run.
  light->runAction(engine::Sequence::create({engine::EaseIn::create(whole, 1.5f), engine::RemoveSelf::create()}));
}

void BaseBox::setSpecial(int value) {
  if (!ENGINE_ASSERT(sprite != nullptr)) return;
  sprite->removeAllChildren();
  special = value;
  if (value == 0) return;
  // The sugar look is dropped while type still holds the colour; case 4 below overwrites type with
  // -1, after which no plain picture could be named from it.
  if (sugared) {
    board::showPicture(sprite, board::pictureName(kPlainPicture, type));
    sugared = false;
  }
  // An earlier armature is taken away first, so that at most one child answers to "boom" when
  // setType looks it up.
  if (getChildByName("boom") != nullptr) removeChildByName("boom");
  switch (value) {
    case 1:
    case 2:
      board::showPicture(sprite, board::pictureName(value == 1 ? "box/box_heng%d.png" : "box/box_shu%d.png", type));
      // The sprite may have been hidden by an earlier value 3 or 4, whose armatures stand in for
      // it.
      sprite->setVisible(true);
      flash(2.0f);
      break;
    case 3:
      sprite->setVisible(false);
      if (board::isColour(type)) {
        if (engine::Armature* boom = engine::Armature::create("candyzhadanbboom")) {
          addChild(boom, 20, "boom");
          boom->setPosition(0.0f, 0.0f);
          // Colours count from 1 and the animations from 0, so colour 3 plays index 2; setType
          // uses the same offset.
          boom->getAnimation()->playWithIndex(type - 1, -1, 1);
          boom->runAction(board::scaleChain({{1.5f, 1.5f, 0.3f}, {0.85f, 1.2f, 0.2f}, {0.98f, 0.98f, 0.2f}}));
        }
      }
      flash(3.0f);
      break;
    case 4:
      sprite->setVisible(false);
      if (engine::Armature* ball = engine::Armature::create("candycaiseqiu")) {
        addChild(ball, 0, "qiu");
        ball->setPosition(0.0f, 0.0f);
        ball->getAnimation()->playWithIndex(1, -1, 1);
        ball->runAction(board::scaleChain({{1.3f, 1.3f, 0.2f}, {0.9f, 1.1f, 0.2f}, {0.95f, 0.95f, 0.2f}}));
      }
      flash(3.5f);
      // Takes the tile out of the colours: with -1, setSugar and setLevel return before changing
      // anything.
      type = -1;
      break;
    default:
      // Other values are stored only: no look belongs to them.
      break;
  }
  sprite->runAction(board::scaleChain({{1.3f, 1.3f, 0.2f}, {0.9f, 1.1f, 0.2f}, {0.98f, 0.98f, 0.2f}}));
}

void BaseBox::setType(int value) {
  if (!ENGINE_ASSERT(sprite != nullptr)) return;
  type = value;
  // Sugar outranks the special looks: a sugared tile gets the sugar picture of its new colour and
  // the checks below are skipped.
  if (sugared) {
    imageName = board::pictureName("box/sugar_%d.png", value);
    board::showPicture(sprite, imageName);
    return;
  }
  imageName = board::pictureName(kPlainPicture, value);
  board::showPicture(sprite, imageName);
  // The armature is looked for before special is tested, so a tile that has one is recoloured by
  // switching its animation, and the plain picture set above stays on the sprite.
  if (auto* boom = dynamic_cast<engine::Armature*>(getChildByName("boom"))) {
    boom->getAnimation()->playWithIndex(value - 1, -1, 1);
  } else if (special == 2) {
    imageName = board::pictureName("box/box_shu%d.png", value);
    board::showPicture(sprite, imageName);
  } else if (special == 1) {
    imageName = board::pictureName("box/box_heng%d.png", value);
    board::showPicture(sprite, imageName);
  }
}

void BaseBox::setLevel() {
  // Only types from 10 up have pictures by level. The level comes from the field, so it must be
  // set before the call: type 11 with level 2 shows "box/box112.png".
  if (type <= 9 || sprite == nullptr) return;
  board::showPicture(sprite, board::pictureName("box/box%d%d.png", type, level));
}

void BaseBox::setSugar(bool /*sugar*/) {
  // The range test comes first, so a tile without one of the colours 1 to 8 is left as it is and
  // never reaches the assertion.
  if (type < 1 || type > 8 || !ENGINE_ASSERT(sprite != nullptr)) return;
  sugared = true;
  imageName = board::pictureName("box/sugar_%d.png", type);
  board::showPicture(sprite, imageName);
  sprite->runAction(board::scaleChain({{1.2f, 0.8f, 0.15f}, {0.9f, 1.1f, 0.15f}, {0.98f, 0.98f, 0.1f}}));
}

engine::Rect BaseBox::getBoxRect() {
  // A full cell centred on the tile's position, in its parent's coordinates; the sprite's own
  // size, offset and scale play no part.
  return engine::Rect(getPositionX() - board::kCellSize / 2, getPositionY() - board::kCellSize / 2, board::kCellSize, board::kCellSize);
}

void BaseBox::describe(engine::DumpLine& line) const {
  // The base node's entries come first, then the tile's own, with the cell written column before
  // row.
  Node::describe(line);
  line.add("cell", board::pictureName("%d,%d", column, row));
  line.add("type", type);
  line.add("special", special);
  line.add("level", level);
}
