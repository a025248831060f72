// The bars of the map's and the level scene's top bar: a bar button with an icon at its left end, a plus sign at
// its right end and a count in its middle. The coin bar's icon is "dia_sp", where the coin flights land.
#pragma once

#include <string>

#include "engine/types.h"

namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

namespace topbar {

// The z-order of the map's bars (popups that raise the coin bar above themselves put it back here).
constexpr int kBarZ = 100;
constexpr const char* kCoinIcon = "level/jinbi.png";
constexpr const char* kCoinIconName = "dia_sp";
constexpr const char* kGreyAdd = "level/add_hui.png";
// The map's and the level scene's count colour.
constexpr engine::Color4B kCountColour{152, 76, 2, 255};

// A bar button ("level/top_tiao.png", also when pressed) named `name`; the caller places and adds it.
engine::ui::Button* makeBar(const char* name);
// The icon `picture` placed at the bar's left end and scaled to the bar's height, for the caller to add; null when
// its picture is missing.
engine::Sprite* barIcon(engine::ui::Button* bar, const char* picture);
// The coin icon, added to the bar at z 1 as "dia_sp"; null when missing.
engine::Sprite* addCoinIcon(engine::ui::Button* bar);
// The plus sign "add" (`picture`: the plain plus by default, or the grey one) at the bar's right end, `dy` points
// off its middle (up when positive, down when negative), at z 2; null when missing.
engine::Sprite* addSign(engine::ui::Button* bar, float dy, const char* picture = nullptr);
// A label in the bars' font.
engine::Label* label(const std::string& text);
// The count `text` in the bar's middle, in `colour`, at z 10; null when it cannot be made.
engine::Label* addCount(engine::ui::Button* bar, const std::string& text,
                        const engine::Color4B& colour = kCountColour);

}  // namespace topbar
