// Nuts and jellies: levelled tiles with their own looks. A nut shows its level as a cracking shell and is
// about to hatch at level 0; a jelly is an armature and shows no level.
#pragma once

#include "board/BaseBox.h"

class NutBox : public BaseBox {
 public:
  // A nut (kind 1) or jelly (kind 2) at (column, row), level 3; autoreleased, null on failure.
  static NutBox* create(int kind, int column, int row);
  // Nuts show their level ("box/dan%d.png" with 4 - level) with a shake; level 0 blinks, about to hatch.
  void setLevel() override;
  std::string typeName() const override { return "NutBox"; }

 protected:
  NutBox() = default;
  bool initNut();
};
