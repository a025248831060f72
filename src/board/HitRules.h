// What one hit of the clear pass does to what stands on a cell: a blocker by its category and level, a levelled
// tile (levelled tile, nut, jelly) by its kind, what goes with a removal (the joiners around a destroyed
// spreading blocker, the gift boxes of a kind once all are open). Plain functions over values; the controller
// plays their results with nodes, actions and sounds.
// What a hit uses up is counted at the hit itself, so the win and loss test of the same move sees it; only the
// picture that flies to the target waits for the removal animation (the `flyDelay` of each result).
#pragma once

#include <vector>

#include "board/BoardModel.h"

namespace board {

// Points for every cell the clear pass hits (hitMark 3), whatever the cell holds.
constexpr int kHitScore = 50;

// The z-order of hit and clear effects, on the controller and on the board node alike.
constexpr int kEffectZ = 20;

// Removal animations, seconds. A used-up generic blocker waits, then shrinks; a boxed one (kind 3) waits, grows
// and shrinks; an opened gift box waits, grows and shrinks; a used-up levelled tile or jelly waits and shrinks.
// The counted picture waits as long as the removal before its shrink.
constexpr float kBlockerRemovalWait = 0.2f;
constexpr float kRemovalShrink = 0.2f;
constexpr float kBoxedWait = 0.3f;
constexpr float kBoxedGrow = 0.2f;
constexpr float kGiftWait = 0.1f;
constexpr float kGiftGrow = 0.2f;
constexpr float kLevelledWait = 0.1f;
// A hit milk pours after this wait (its sound and splash), when its picture also flies.
constexpr float kMilkPourWait = 0.2f;

// How a blocker reacts to a hit: the one dispatch on its category (and, for category 1, its kind).
enum class HitReaction {
  Carrot,       // category 1, kind 1: grows a stage; counts on every second hit
  Milk,         // category 1, other kinds: squashes and pours; counts on every hit, never leaves
  Popcorn,      // category 2: charges, or becomes ready
  Bottle,       // category 3: charges, or becomes ready
  GiftBox,      // category 4: one level down, opens at 0
  BigBlocker,   // category 5: one stage on when it may collect
  SugarBottle,  // category 6: charges, or becomes ready
  Car,          // category 7: back to charge 0
  Generic,      // category 0 and any other: one hit left less, destroyed at its last
};

// The result of one hit on a blocker.
struct BlockerHit {
  HitReaction reaction = HitReaction::Generic;
  bool inert = false;           // nothing happens at all (an opened gift box)
  int level = 0;                // the blocker's level after the hit
  bool removed = false;         // a generic blocker used up: its slot empties at once
  bool boxed = false;           // removed, and a boxed blocker (kind 3): it shows its box before it goes
  bool readies = false;         // a charging blocker becomes ready (else its charge goes up)
  bool collects = false;        // a big blocker advances one stage
  int targetCode = 0;           // counted at the hit; 0 none
  float flyDelay = 0;           // seconds the counted picture waits before it flies
  bool stopsSpreading = false;  // no blocker spreads at the end of this move
  bool takesJoiners = false;    // the joiners touching the cell go
};

// The reaction of a blocker's category.
HitReaction reactionOf(const Blocker& blocker);

// One hit on `blocker`. `hasSpreading`: the level has spreading blockers; `canCollect`: a big blocker may advance
// at this hit (ignored for the other categories).
BlockerHit blockerHit(const Blocker& blocker, bool hasSpreading, bool canCollect);

// The kinds of levelled tiles (type 10 or more), by the tile's kind.
enum class LevelledKind {
  Levelled,  // kind 0 (and any kind that is neither of the others)
  Nut,       // kind 1: cracks; bursts at the end of the move
  Jelly,     // kind 2
};

LevelledKind levelledKind(const Tile& tile);

// The result of one hit on a levelled tile.
struct LevelledHit {
  LevelledKind kind = LevelledKind::Levelled;
  int level = 0;            // the tile's level after the hit
  bool showsLevel = false;  // the tile shows its new look
  bool removed = false;     // used up: its slot empties at once
  int targetCode = 0;       // counted at the hit; 0 none
  float flyDelay = 0;
};

// One hit on a levelled tile (type 10 or more).
LevelledHit levelledHit(const Tile& tile);

// One joiner picture slot: of the cell, 0 up, 1 right, 2 up-right.
struct JoinerSlot {
  CellRef cell;
  int slot = 0;
  friend bool operator==(const JoinerSlot& a, const JoinerSlot& b) { return a.cell == b.cell && a.slot == b.slot; }
};

// Every joiner slot that touches the cell: the three of the cell, slots 0 and 2 of the cell below, 1 and 2 of the
// cell to the left, 2 of the cell below left; only cells of a board of cols x rows.
std::vector<JoinerSlot> joinersTouching(int cols, int rows, int column, int row);

// The gift boxes (category 4) of one kind, in rows order (row 0 first, columns inner).
struct GiftOpening {
  bool allOpen = true;         // none of the kind has a level of 1 or more (also on a board without rows)
  std::vector<CellRef> boxes;  // when all are open: every box of the kind, to remove
  int targetCode = 0;          // what each removed box counts; 0 none
  float flyDelay = 0;
};

GiftOpening openGiftBoxes(const Board& board, int kind);

}  // namespace board
