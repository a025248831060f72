// The flying copy that the single-cell booster makes of the content it removes: which picture the copy shows,
// what becomes of it, and whether the content itself is hidden while the copy stands over it.
#pragma once

#include <string>

#include "board/BoardModel.h"

namespace board {

// What becomes of the copy: it is simply removed (the content stays), removed because a special or the target
// count took it over, or it flies off because the content is destroyed.
namespace copystate {
constexpr int kStays = 0;
constexpr int kRemoved = 1;
constexpr int kFliesOff = 2;
}  // namespace copystate

struct CopyLook {
  std::string picture;  // "" when no copy is made
  int copyState = copystate::kStays;
  bool keepState = false;  // the content leaves the copy state as it was
  bool hideContent = false;
  float scale = 1.0f;
};

// The copy of the cell's top content: its bubble, else its blocker, else its (uncaged) tile.
CopyLook boosterCopyLook(const Cell& cell);

}  // namespace board
