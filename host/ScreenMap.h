// Where a design point lands on the phone's screen. Scripts speak in design points with the origin at the
// bottom-left (as the scene dump shows world positions); a phone reports touches in pixels from the top-left.
#pragma once

namespace host {

struct ScreenPoint {
  float x = 0, y = 0;  // pixels, origin top-left
};

// Maps a design point to screen pixels for a view whose design area (designWidth x designHeight points) fills
// the whole frame (frameWidth x frameHeight pixels), as the fixed-height policy does. A degenerate design size
// maps everything to the top-left corner.
ScreenPoint designToScreen(double x, double y, double designWidth, double designHeight, int frameWidth,
                           int frameHeight);

}  // namespace host
