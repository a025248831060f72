// The quit layout "csb/quit_layer.csb" that the settings popup's quit panel and the event's exit confirmation both
// show: its panel, its place above the popup, its opening range and the glow's turn. Main thread only.
#pragma once

namespace quitlayout {

constexpr const char* kFile = "csb/quit_layer.csb";
constexpr const char* kPanel = "quitbg";
constexpr int kZ = 121;            // above the popup's own layout
constexpr int kOpenFrom = 0;       // the opening range's frames
constexpr int kOpenTo = 30;
constexpr float kGlowTurn = 4.0f;  // seconds a full turn of "guang"
constexpr float kHideDelay = 0.01f;  // seconds the hiding waits before the layout goes

}  // namespace quitlayout
