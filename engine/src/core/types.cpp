// Value types: constants and the small amount of arithmetic that is not inline.
#include "engine/types.h"

#include <algorithm>
#include <cmath>

#include "engine/assert.h"

namespace engine {

const Vec2 Vec2::ZERO{0, 0};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};
const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::GRAY{166, 166, 166};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
// Relies on the member defaults of AffineTransform being the identity.
const AffineTransform AffineTransform::IDENTITY{};

float Vec2::length() const { return std::sqrt(x * x + y * y); }

float Vec2::distance(const Vec2& o) const { return (*this - o).length(); }

Color4F::Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

// The result applies inner first, then this transform, so a.concat(b) and b.concat(a) generally
// differ.
AffineTransform AffineTransform::concat(const AffineTransform& inner) const {
  AffineTransform out;
  out.a = a * inner.a + c * inner.b;
  out.b = b * inner.a + d * inner.b;
  out.c = a * inner.c + c * inner.d;
  out.d = b * inner.c + d * inner.d;
  // The inner translation passes through the outer matrix before the outer one is added: scale 2
  // with tx 5 around an inner tx of 3 gives 2 * 3 + 5 = 11.
  out.tx = a * inner.tx + c * inner.ty + tx;
  out.ty = b * inner.tx + d * inner.ty + ty;
  return out;
}

AffineTransform AffineTransform::inverted() const {
  const float det = a * d - b * c;
  // A zero determinant means the transform flattens the plane, so no inverse exists; returning
  // here also avoids the division by zero below.
  if (!ENGINE_ASSERT(det != 0.0f)) return IDENTITY;
  const float inv = 1.0f / det;
  AffineTransform out;
  out.a = d * inv;
  out.b = -b * inv;
  out.c = -c * inv;
  out.d = a * inv;
  // Chosen so that the original translation maps back to the origin: with scale 2 and tx 10, det
  // is 4, out.a is 0.5 and out.tx is -20 / 4 = -5, so 10 goes to 0.
  out.tx = (c * ty - d * tx) * inv;
  out.ty = (b * tx - a * ty) * inv;
  return out;
}

// All four corners are needed because rotation, skew or a negative scale changes which one is
// lowest. Scale -1 on x turns the span 0..10 into -10..0, still with width 10.
Rect AffineTransform::applyToRect(const Rect& r) const {
  const Vec2 corners[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                           apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// A NaN fails both comparisons and comes back unchanged.
float clampf(float value, float lo, float hi) { return value < lo ? lo : (value > hi ? hi : value); }

float degreesToRadians(float degrees) { return degrees * 3.14159265358979323846f / 180.0f; }

float lerpExact(float from, float to, float t) {
  // from + (to - from) can miss to by a rounding error, so the end value is returned as given.
  // Values of t outside 0..1 are not clamped and extrapolate.
  if (t == 1.0f) return to;
  return from + (to - from) * t;
}

Vec2 lerpExact(const Vec2& from, const Vec2& to, float t) {
  return {lerpExact(from.x, to.x, t), lerpExact(from.y, to.y, t)};
}

// Clamping comes before the narrowing cast so that 300 becomes 255 instead of wrapping; halves
// round up, 127.5 to 128.
uint8_t toChannel(float value) { return static_cast<uint8_t>(std::lround(clampf(value, 0.0f, 255.0f))); }

}  // namespace engine
