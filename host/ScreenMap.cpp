// Design points to screen pixels: scale each axis by frame / design and flip y.
#include "ScreenMap.h"

namespace host {

ScreenPoint designToScreen(double x, double y, double designWidth, double designHeight, int frameWidth,
                           int frameHeight) {
  if (!(designWidth > 0) || !(designHeight > 0)) return ScreenPoint{};
  const double scaleX = frameWidth / designWidth;
  const double scaleY = frameHeight / designHeight;
  return ScreenPoint{static_cast<float>(x * scaleX), static_cast<float>(frameHeight - y * scaleY)};
}

}  // namespace host
