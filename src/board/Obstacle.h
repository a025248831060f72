// Blockers: nodes that occupy a cell instead of a tile and must be hit to be removed or to do their work. The
// category (0..7) says what the blocker is, the kind its look and behaviour within it, the level its hits left
// or its stage or charge. This class carries the state and plays the looks; the rules of hits and charging
// live with the turn. A big blocker (2 x 2 cells) is one BigObstacle shared by its four cells' slots.
#pragma once

#include "engine/armature.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

class Obstacle : public engine::Node {
 public:
  // A generic (category 0) blocker; autoreleased, null on failure.
  static Obstacle* create(int kind, int level);
  // A blocker of any category but the big one; autoreleased, null on failure.
  static Obstacle* create(int kind, int level, int category);

  // The 78 x 78 touch rectangle centred on the blocker (parent space).
  virtual engine::Rect getBoxRect();
  // Press pulse.
  virtual void click();

  // Category 0: shows the changed level (chocolate armature, or the picture; boxed blockers glint).
  void setLevel();
  // The glint over a boxed blocker or a gift box.
  void guangxiao2();
  // A blocker just made by spreading grows out of the side it came from: 1 right, 2 left, 3 up, 4 down.
  void extends(int direction);
  // Carrot grows a stage, or milk squashes.
  void collectLuobo();
  // Popcorn machine / sugar bottle: charge 1 -> 2 -> 3 -> 1 (4 -> 1) with its squash.
  void doPopcorn();
  void doSugarBottle();
  // A charging blocker becomes ready (level 4) with its particle; nothing at level 4 already.
  void readying();
  // Bottle hit or sprayed.
  void doBottle();
  // Gift box hit: one level down, opened at 0.
  void doGiftBox();
  // Car, end of move: charge up unless hit this move; fires at 2 and returns to 0.
  void doCar();
  // Car hit: back to charge 0.
  void resetCar();

  int level = 0;
  int kind = 0;
  int category = 0;
  engine::Sprite* sprite = nullptr;                   // main picture, or null
  engine::Sprite* contentSprite = nullptr;            // colour bottle: the tile inside the ball
  engine::SkeletonAnimation* skeleton = nullptr;      // cloud and seed, carrot
  engine::SkeletonAnimation* glassSkeleton = nullptr; // colour bottle: the glass ball
  engine::SkeletonAnimation* carSkeleton = nullptr;   // car
  bool carHit = false;
  engine::Armature* armature = nullptr;               // chocolate

  // The initialiser: cascading opacity and the look of the category and kind; false when the node cannot init.
  bool init();
  std::string typeName() const override { return "Obstacle"; }
  void describe(engine::DumpLine& line) const override;

 protected:
  Obstacle() = default;

 private:
  // The one switch on category and kind that builds a blocker's look.
  void buildLook();
  // Shows a charge picture and squashes (popcorn machine, sugar bottle).
  void charge(const char* pattern);
  // A sprite child with a bottom anchor at (0, y).
  engine::Sprite* addBottomSprite(const std::string& picture, float y);
};

class BigObstacle : public Obstacle {
 public:
  // A big blocker of kind from the map's digits: n is its stage plus one. Autoreleased, null on failure.
  static BigObstacle* create(int kind, int n, int category);
  // The 156 x 156 touch rectangle centred on the node (between its four cells).
  engine::Rect getBoxRect() override;
  // A collected hit: one stage on, played as the stage change; a complete big blocker (stage 8) stays as it is.
  void collect();

  bool canCollect = false;
  engine::SkeletonAnimation* pizzaSkeleton = nullptr;

  // The initialiser: the node's own (not the generic blocker's), collectable, the pizza of its stage.
  bool init();
  std::string typeName() const override { return "BigObstacle"; }

 protected:
  BigObstacle() = default;
};
