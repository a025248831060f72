// The home picture that the loading and the title scenes both open with: "home.png" filling the window, grown to
// its width on windows wider than the 720-point design. Main thread only.
#pragma once

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace splash {

// The width factor of the home picture on a window `width` points wide: width / 720 above 720, else 1.
float homeScale(float width);

// Adds "home.png" at the window's centre to `layer` at z-order 0; the sprite (owned by `layer`), or null when the
// picture is missing.
engine::Sprite* addHome(engine::Node* layer);

}  // namespace splash
