// Sugar boxes and popcorn: their pictures; the sugar box sways for ever.
#include "board/SugarBox.h"

#include "board/BoardLooks.h"

// Builds a tile of type 9 in two steps: create sets the fields first because initSugar chooses the
// picture, anchor and motion from kind, and the init result then goes to board::initialised with
// the box.
SugarBox* SugarBox::create(int kind, int column, int row) {
  auto* box = new SugarBox();
  box->type = 9;
  box->special = 0;
  box->level = 1;
  box->kind = kind;
  box->column = column;
  box->row = row;
  return board::initialised(box, box->initSugar());
}

bool SugarBox::initSugar() {
  if (!Node::init()) return false;
  // The picture is a child node, so without this a fade of the box would not reach it.
  setCascadeOpacityEnabled(true);
  if (kind == 1) {
    imageName = "box/sugar_box.png";
    sprite = board::spriteOrEmpty(imageName);
    sprite->setRotation(-3.63f);
    addChild(sprite);
    auto sway = [](float seconds, float degrees, float sx, float sy) {
      return engine::Spawn::create({engine::RotateTo::create(seconds, degrees), engine::ScaleTo::create(seconds, sx, sy)});
    };
    // One cycle lasts 2/3 + 1/2 + 1/2 + 2/3 = 2 1/3 seconds and ends at -3.63 degrees and scale 1,
    // the pose set above, so the repeat starts without a jump.
    sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create({sway(2.0f / 3.0f, 3.89f, 0.89f, 0.85f), sway(0.5f, -3.63f, 1.0f, 1.0f),
                                  sway(0.5f, 4.12f, 0.87f, 0.84f), sway(2.0f / 3.0f, -3.63f, 1.0f, 1.0f)})));
  } else if (kind == 2) {
    imageName = "box/popcorn.png";
    sprite = board::spriteOrEmpty(imageName);
    // With the anchor at the bottom centre, the position below places the picture's base, not its
    // middle, 39 units under the tile's origin.
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    sprite->setPosition(0.0f, -39.0f);
    addChild(sprite);
  } else {
    // Unknown kinds carry an empty sprite so that every tile has one.
    sprite = engine::Sprite::create();
    addChild(sprite);
  }
  return true;
}
