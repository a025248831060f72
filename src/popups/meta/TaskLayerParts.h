// What the task popup's own files share: the names of the assets both its chests use and the spot where a chest
// lands. Private to TaskLayer*.cpp. Main thread only.
#pragma once

#include "engine/types.h"

namespace taskparts {

// The flash on a task icon hit in the tutorial, at the task chest's close and by the final chest's comets.
constexpr const char* kHitArmature = "dorsk5mubiao";
// The claim button of the task chest and of the final chest's card screen (a sheet frame).
constexpr const char* kClaimPicture = "task/open/claimbtn.png";
constexpr const char* kChestAppearSound = "music/chest_appear.mp3";
constexpr const char* kChestOpenSound = "music/chest_open.mp3";
// Points below the window's centre where a chest lands.
constexpr float kChestBelowCentre = 50;

// Where a chest lands in a window of `window`, in the popup's space (which covers the window from its origin).
inline engine::Vec2 chestSpot(const engine::Size& window) {
  return engine::Vec2(window.width / 2, window.height / 2 - kChestBelowCentre);
}

}  // namespace taskparts
