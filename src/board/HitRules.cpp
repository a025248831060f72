// The hit rules over plain values.
#include "board/HitRules.h"

#include "board/MapObjectName.h"
#include "board/TargetUtils.h"

namespace board {

namespace {

// `first` + n when that stays within its family of ten codes, else 0: a kind outside 0..9 names no target of
// the family (and must not count for the next family's codes).
int familyCode(int first, int n) { return n >= 0 && n <= 9 ? first + n : 0; }

// Popcorn machines, bottles and sugar bottles: ready after a hit at charge 3 or more (a ready one stays ready),
// else one charge up.
void chargeHit(const Blocker& blocker, BlockerHit& out) {
  out.readies = blocker.level > 2;
  if (!out.readies) {
    out.level = blocker.level + 1;
  } else if (blocker.level < kChargeReady) {
    out.level = kChargeReady;
  }
}

void genericHit(const Blocker& blocker, bool hasSpreading, BlockerHit& out) {
  const bool liveSpreader = blocker.kind >= kSpreadingKind && blocker.level >= 1;
  out.stopsSpreading = hasSpreading && liveSpreader;
  out.takesJoiners = liveSpreader;
  if (blocker.level >= 2) {
    out.level = blocker.level - 1;
    return;
  }
  // Level 0 or less: a blocker that cannot be destroyed.
  if (blocker.level <= 0) return;
  out.removed = true;
  out.level = 0;
  out.targetCode = familyCode(TargetCode::kBlockerFirst, blocker.kind);
  out.boxed = blocker.kind == 3;
  out.flyDelay = out.boxed ? kBoxedWait + kBoxedGrow : kBlockerRemovalWait;
}

}  // namespace

HitReaction reactionOf(const Blocker& blocker) {
  switch (blocker.category) {
    case kCategoryCarrot:
      return blocker.kind == 1 ? HitReaction::Carrot : HitReaction::Milk;
    case kCategoryPopcorn:
      return HitReaction::Popcorn;
    case kCategoryBottle:
      return HitReaction::Bottle;
    case kCategoryGiftBox:
      return HitReaction::GiftBox;
    case kCategoryBig:
      return HitReaction::BigBlocker;
    case kCategorySugarBottle:
      return HitReaction::SugarBottle;
    case kCategoryCar:
      return HitReaction::Car;
    default:
      return HitReaction::Generic;
  }
}

BlockerHit blockerHit(const Blocker& blocker, bool hasSpreading, bool canCollect) {
  BlockerHit out;
  out.reaction = reactionOf(blocker);
  out.level = blocker.level;
  switch (out.reaction) {
    case HitReaction::Carrot:
      // Stages 1 and 2 alternate; the way back to 1 completes a carrot.
      out.level = blocker.level == 1 ? 2 : 1;
      if (out.level == 1) out.targetCode = TargetCode::kCarrot;
      break;
    case HitReaction::Milk:
      out.targetCode = TargetCode::kMilk;
      out.flyDelay = kMilkPourWait;
      break;
    case HitReaction::Popcorn:
    case HitReaction::Bottle:
    case HitReaction::SugarBottle:
      chargeHit(blocker, out);
      break;
    case HitReaction::GiftBox:
      out.inert = blocker.level < 1;
      if (!out.inert) out.level = blocker.level - 1;
      break;
    case HitReaction::BigBlocker:
      out.collects = canCollect && blocker.level < kBigBlockerComplete;
      if (out.collects) out.level = blocker.level + 1;
      break;
    case HitReaction::Car:
      out.level = 0;
      break;
    case HitReaction::Generic:
      genericHit(blocker, hasSpreading, out);
      break;
  }
  return out;
}

LevelledKind levelledKind(const Tile& tile) {
  switch (tile.kind) {
    case kNutKind:
      return LevelledKind::Nut;
    case kJellyKind:
      return LevelledKind::Jelly;
    default:
      return LevelledKind::Levelled;
  }
}

LevelledHit levelledHit(const Tile& tile) {
  LevelledHit out;
  out.kind = levelledKind(tile);
  out.level = tile.level - 1;
  // A nut shows every crack, down to level 0 and below; it bursts at the end of the move, not here.
  out.showsLevel = tile.level >= 2 || out.kind == LevelledKind::Nut;
  if (tile.level >= 2 || out.kind == LevelledKind::Nut) return out;
  out.removed = true;
  out.targetCode = out.kind == LevelledKind::Jelly ? TargetCode::kJelly : TargetCode::kLevelledFirst + 1;
  out.flyDelay = kLevelledWait;
  return out;
}

std::vector<JoinerSlot> joinersTouching(int cols, int rows, int column, int row) {
  const JoinerSlot around[] = {
      {{column, row}, 0},     {{column, row}, 1},     {{column, row}, 2},     {{column, row - 1}, 0},
      {{column, row - 1}, 2}, {{column - 1, row}, 1}, {{column - 1, row}, 2}, {{column - 1, row - 1}, 2},
  };
  std::vector<JoinerSlot> out;
  for (const JoinerSlot& j : around) {
    const int c = j.cell.column;
    const int r = j.cell.row;
    if (c >= 0 && r >= 0 && c < cols && r < rows && inGrid(c, r)) out.push_back(j);
  }
  return out;
}

GiftOpening openGiftBoxes(const Board& board, int kind) {
  GiftOpening out;
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.cols; ++c) {
      if (!board.inside(c, r)) continue;
      const Cell& cell = board.at(c, r);
      if (!cell.hasBlocker || cell.blocker.category != kCategoryGiftBox || cell.blocker.kind != kind) continue;
      if (cell.blocker.level >= 1) {
        out.allOpen = false;
        out.boxes.clear();
        return out;
      }
      out.boxes.push_back(CellRef{c, r});
    }
  }
  out.targetCode = familyCode(TargetCode::kCookieFirst, kind);
  out.flyDelay = kGiftWait + kGiftGrow;
  return out;
}

}  // namespace board
