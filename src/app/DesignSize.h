// The design resolution the game is laid out for, in points: the screens scale from it to the visible width
// (the height is always 1280, fixed-height policy).
#pragma once

namespace design {

constexpr float kWidth = 720.0f;
constexpr float kHeight = 1280.0f;

}  // namespace design
