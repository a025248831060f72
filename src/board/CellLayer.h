// Cell layers: what lies in a board cell besides its tile — a floor under it, a cage that locks it, a bubble
// that covers it. Each is a small node with a kind, the hits it has left and one sprite whose picture shows
// both; the three classes differ only in their picture pattern (and the cage's fixed kind and touch feedback).
#pragma once

#include "board/BoardLooks.h"
#include "engine/sprite.h"

class CellLayer : public engine::Node {
 public:
  // Shows the current `kind` and `level` on the existing sprite (the caller changed them first).
  void setLevel();

  int level = 0;
  int kind = 0;
  engine::Sprite* sprite = nullptr;  // child of the layer at (0, 0), centred

  void describe(engine::DumpLine& line) const override;

 protected:
  explicit CellLayer(const char* pattern) : pattern_(pattern) {}
  // The initialiser of the three classes: builds the node and its sprite; false when the node cannot initialise.
  bool init();
  // Two-phase creation of a layer class: fields set, initialiser run, autoreleased; null on failure.
  template <typename T>
  static T* make(int kind, int level) {
    T* layer = new T();
    layer->kind = kind;
    layer->level = level;
    return board::initialised(layer, layer->init());
  }

 private:
  const char* pattern_;
};

// A floor under the tile ("box/floor_%d%d.png").
class Floor : public CellLayer {
 public:
  // A floor of kind and level (hits left); autoreleased, null on failure.
  static Floor* create(int kind, int level);
  std::string typeName() const override { return "Floor"; }

 protected:
  friend class CellLayer;
  Floor() : CellLayer("box/floor_%d%d.png") {}
};

// A cage that holds its tile in place ("box/cage_%d%d.png"); its kind is always 1.
class Cage : public CellLayer {
 public:
  // A cage of level (hits left); the kind argument is not used. Autoreleased, null on failure.
  static Cage* create(int kind, int level);
  // The 78 x 78 touch rectangle centred on the cage (parent space).
  engine::Rect getBoxRect() const;
  // Press feedback: a short shake.
  void click();
  std::string typeName() const override { return "Cage"; }

 protected:
  friend class CellLayer;
  Cage() : CellLayer("box/cage_%d%d.png") {}
};

// A bubble over the tile ("box/paopao_%d%d.png").
class PaoPao : public CellLayer {
 public:
  // A bubble of kind and level (hits left); autoreleased, null on failure.
  static PaoPao* create(int kind, int level);
  std::string typeName() const override { return "PaoPao"; }

 protected:
  friend class CellLayer;
  PaoPao() : CellLayer("box/paopao_%d%d.png") {}
};

