// The single-cell booster's copy, by the content on top of the cell.
#include "board/BoosterCopy.h"

#include "board/BoardLooks.h"
#include "board/MapObjectName.h"

namespace board {

namespace {

// Every look built here has the state kFliesOff and keepState false; callers choose only the
// picture, the hiding and the scale.
CopyLook flies(std::string name, bool hide, float scale = 1.0f) {
  CopyLook look;
  look.picture = std::move(name);
  look.copyState = copystate::kFliesOff;
  look.hideContent = hide;
  look.scale = scale;
  return look;
}

}  // namespace

// Each layer returns before the next is looked at, so covered content never picks the picture. A
// default CopyLook means no copy: empty picture, state kStays.
CopyLook boosterCopyLook(const Cell& cell) {
  if (cell.hasBubble) {
    // A level 1 bubble of kind 2 gives "box/paopao_21.png"; at another level there is no copy,
    // even with a blocker or tile below.
    if (cell.bubble.level == 1) return flies(pictureName("box/paopao_%d%d.png", cell.bubble.kind, 1), true);
    return CopyLook{};
  }
  if (cell.hasBlocker) {
    const Blocker& o = cell.blocker;
    switch (o.category) {
      case kCategoryGeneric:
        if (o.level != 1) return CopyLook{};
        if (o.kind == 1) return flies("box/obstacle_10.png", true, 1.1f);
        if (o.kind == 2) return flies("box/obstacle_21.png", true);
        return flies(pictureName("box/obstacle_%d%d.png", o.kind, 1), true);
      case kCategoryCarrot:
        // Both carrot copies leave the content visible. Kind 1 needs level 2 or more to make one.
        if (o.kind != 1) return flies("box/milk_ball.png", false);
        if (o.level >= 2) return flies("box/kala.png", false);
        return CopyLook{};
      default:
        if (o.category == kCategoryBig || o.category > kCategoryCar) {
          CopyLook unchanged;
          unchanged.keepState = true;
          return unchanged;
        }
        return CopyLook{};
    }
  }
  if (cell.hasCage || !cell.hasTile) return CopyLook{};
  const Tile& t = cell.tile;
  // Kind is tested before `sugared`, so a box or popcorn keeps its own picture. Otherwise type 3
  // gives "box/sugar_3.png" when sugared, else "box/box3.png".
  if (t.type <= kSugarType) {
    if (t.kind == 1) return flies("box/sugar_box.png", true);
    if (t.kind == 2) return flies("box/popcorn.png", true);
    return flies(pictureName(t.sugared ? "box/sugar_%d.png" : "box/box%d.png", t.type), true);
  }
  if (t.kind == 0) return t.level == 1 ? flies(pictureName("box/box%d%d.png", t.type, t.level), true) : CopyLook{};
  if (t.kind == 2) return flies("box/jelly_1.png", true);
  return CopyLook{};
}

}  // namespace board
