// The win layout "csb/win_layer.csb" that the win popup and the event win popup both show: its opening and closing
// ranges, the dim's opacity under it, the places of its particle and of the star armature, and the rate of the
// popups' per-frame update. Main thread only.
#pragma once

#include <cstdint>

namespace winlayout {

constexpr const char* kFile = "csb/win_layer.csb";
constexpr int kOpenFrom = 0;  // the opening range's frames
constexpr int kOpenTo = 75;
constexpr int kCloseFrom = 95;  // the closing range's frames
constexpr int kCloseTo = 125;
constexpr std::uint8_t kDimOpacity = 100;  // the popup's dim under the layout
constexpr int kParticleZ = 100;            // "Particle_5" above the panel
constexpr int kStarZ = -2;                 // the star armature "winstar" below the panel, at (0, kStarY)
constexpr float kStarY = 240;
constexpr float kTickSeconds = 1.0f / 60;  // the per-frame update of the coin label

}  // namespace winlayout
