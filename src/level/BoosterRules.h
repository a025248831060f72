// Rules of the in-level booster bar: which level unlocks each booster, the bar's look, where its slots stand and
// how large they are on a screen of a given width, and which booster the tip at four moves left points at.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace flow {

// The in-level booster slots: 0 one cell, 1 row and column, 2 one colour.
constexpr int kToolSlots = 3;

// The level that unlocks in-level booster 0, 1 and 2 (with a gift of three).
constexpr std::array<int, kToolSlots> kToolUnlockLevels = {7, 14, 34};
// The stored flag that says in-level booster 0, 1 or 2 is unlocked.
constexpr std::array<const char*, kToolSlots> kToolUnlockKeys = {"grade_tool_0", "grade_tool_1", "grade_tool_2"};

// The bar's look, which the unlock shares: the button picture of a slot and the badge
// of a stocked slot, which sits this many points right of and below its button.
constexpr const char* kToolCountBadge = "game/tool_yuan.png";
constexpr float kToolBadgeOffset = 35.0f;
// "box/tool_%d.png" with slot + 1.
std::string toolButtonPicture(int slot);

// The bar is laid out for the design width (design::kWidth); narrower screens shrink it.

// The scale of the bar's backgrounds, buttons and badges on a screen `screenWidth` points wide:
// board::widthFactor, width / 720 below 720, else 1. A selected button grows to 1.1 times this.
float toolBarScale(float screenWidth);

// The distance between two slots of the bar, points, for backgrounds `backgroundWidth` points wide:
// backgroundWidth + 20, scaled by toolBarScale(screenWidth). The bar also moves aside by it for the rainbow button.
float toolBarStep(float screenWidth, float backgroundWidth);

// The x of slot `slot`'s background (and button) in points, for a background `backgroundWidth` points wide:
// width - (2.5 - slot) x toolBarStep.
float toolBarX(int slot, float screenWidth, float backgroundWidth);

// The booster the tip points at when four moves are left, by level and the bar's counts (-1 locked), or -1 for
// no tip: from level 35 any unlocked booster, drawn random() % 3 until an unlocked one comes; 15 to 34 booster 0
// or 1, drawn random() % 2 until an unlocked one comes, but only when one of them holds at least one; 8 to 14
// booster 0 when it is unlocked; none below 8. A source that keeps drawing locked boosters is given up after a
// bounded number of draws, and the first unlocked candidate is taken.
int toolTipBooster(int level, const std::array<int, kToolSlots>& counts, const std::function<int()>& random);

}  // namespace flow
