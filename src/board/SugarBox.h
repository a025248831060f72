// The sugar family's own tiles: the swaying sugar box (kind 1) and popcorn (kind 2), both of type 9.
#pragma once

#include "board/BaseBox.h"

class SugarBox : public BaseBox {
 public:
  // A sugar box (kind 1) or popcorn (kind 2) at (column, row); other kinds get no picture. Autoreleased.
  static SugarBox* create(int kind, int column, int row);
  std::string typeName() const override { return "SugarBox"; }

 protected:
  SugarBox() = default;
  bool initSugar();
};
