// The scenes' plain rules: how the transition curtain, laid out for the 720 x 1280 design, fits a window, and the
// steps by which a shown coin count catches up with the wallet (the last ten at once, or by ones). Pure functions
// over values.
#pragma once

namespace scenes {

// The curtain's scale and position (points) on a window; the layout's root stands at the origin.
struct CurtainFit {
  float scale = 1.0f;
  float x = 0.0f;
  float y = 0.0f;
};

// The fit on a window `width` points wide: wider than 720, scale width / 720 and y (720 / width - 1) x 1280;
// otherwise scale 1 and x (width - 720) / 2, which centres the layout.
CurtainFit curtainFit(float width);

// The next count a coin counter shows, from `shown` towards `coins`: down to `coins` at once; up by 5000, 500, 50
// or 5 while the gap is above 10000, 1000, 100 or 10, else onto `coins`. Equal counts stay.
int coinStep(int shown, int coins);
// The next count of a counter that only rises and ends by ones: up by 5000, 500, 50 or 5 while the gap to `coins`
// is above 10000, 1000, 100 or 10, else by 1, so that it never passes `coins`. A count at or above `coins` stays.
int coinStepByOnes(int shown, int coins);
// The next count of the map's coin counter: down by 5 while `coins` is below it (a fall of 100 a second at its
// 0.05 s tick; a step below `coins` is made good by the rises that follow), up as coinStepByOnes.
int mapCoinStep(int shown, int coins);

}  // namespace scenes
