// Nuts and jellies: their pictures and the nut's level look.
#include "board/NutBox.h"

#include <cstdlib>

#include "board/BoardLooks.h"
#include "engine/action_instant.h"
#include "engine/armature.h"

// Builds levelled tiles and plays their level change. create stores kind before calling initNut,
// which reads it to choose the look: kind 1 is a still picture, and any other kind is an armature
// hung under an empty sprite. setLevel works from the level already stored, so the caller changes
// level first and then calls it to swap the picture on that same sprite.
NutBox* NutBox::create(int kind, int column, int row) {
  auto* nut = new NutBox();
  nut->type = 10;
  nut->special = 0;
  nut->level = 3;
  nut->kind = kind;
  nut->column = column;
  nut->row = row;
  return board::initialised(nut, nut->initNut());
}

bool NutBox::initNut() {
  if (!Node::init()) return false;
  setCascadeOpacityEnabled(true);
  if (kind == 1) {
    imageName = "box/dan1.png";
    sprite = board::spriteOrEmpty(imageName);
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    sprite->setPosition(0.0f, -41.0f);
    addChild(sprite);
    return true;
  }
  imageName = "box/jelly_1.png";
  // The sprite has no picture and only carries the armature. If the armature cannot be made, the
  // tile still initialises, with nothing to show.
  sprite = engine::Sprite::create();
  sprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
  addChild(sprite);
  if (engine::Armature* jelly = engine::Armature::create("jelly")) {
    jelly->setPosition(-3.0f, -12.0f);
    sprite->addChild(jelly, 20);
    // Jellies on one board start out of step with each other.
    const float delay = static_cast<float>(std::rand() % 10) * 0.03f;
    // rand() % 10 gives 0 to 9, so the start is held back by 0 to 0.27 seconds.
    jelly->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay),
         engine::CallFuncN::create([](engine::Node* n) {
           static_cast<engine::Armature*>(n)->getAnimation()->playWithIndex(0, -1, 1);
         })}));
  }
  return true;
}

void NutBox::setLevel() {
  // Kinds other than 1 leave here, so their level can change without any effect on the look.
  if (type < 10 || level < 0 || kind != 1 || sprite == nullptr) return;
  // The picture number runs against the level: level 3 shows dan1 and level 0 shows dan4.
  board::showPicture(sprite, board::pictureName("box/dan%d.png", 4 - level));
  auto* shake = engine::Sequence::create(
      {engine::Spawn::create({engine::RotateTo::create(0.12f, -4.0f), engine::ScaleTo::create(0.12f, 1.06f)}),
       engine::Repeat::create(
           engine::Sequence::create({engine::RotateTo::create(0.12f, 5.0f), engine::RotateTo::create(0.12f, -4.0f)}), 2),
       engine::Spawn::create({engine::RotateTo::create(0.12f, 0.0f), engine::ScaleTo::create(0.1f, 1.0f)})});
  sprite->runAction(shake);
  if (level != 0) return;
  if (engine::Sprite* crack = engine::Sprite::create("box/box_zha.png")) {
    crack->setPosition(33.0f, 39.0f);
    sprite->addChild(crack, 100);
    crack->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeTo::create(0.5f, 100), engine::FadeTo::create(0.5f, 230)})));
  }
  sprite->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::FadeTo::create(0.5f, 220), engine::FadeTo::create(0.5f, 255)})));
  sprite->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::ScaleTo::create(0.5f, 1.05f), engine::ScaleTo::create(0.5f, 1.0f)})));
}
