// What the daily reward's own files share: the layout's names, the places of the payout's nodes and the showcase
// both the day's payout and the video bonus show. Private to DailyLayer*.cpp. Main thread only.
#pragma once

#include "engine/types.h"

#include <string>

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace dailyparts {

constexpr const char* kPanel = "daily_bang";
constexpr const char* kLid = "lihegaizi";
// The dims of the payout and of the video bonus, and the showcases above them.
constexpr int kDimZ = 20;
constexpr int kShowcaseZ = 21;
constexpr float kShineStartScale = 0.4f;
constexpr const char* kCoinSound = "music/get_coin.mp3";

// Day `day`'s box "Button_<day>" on the panel, and its lid; null when missing.
engine::Node* boxOf(engine::Node* panel, int day);
engine::Node* lidOf(engine::Node* panel, int day);

// The window's size, in the popup's space (which covers the window from its origin).
engine::Size window();

// A showcase on the popup: the shine behind (it waits `shineWait` s, grows, stays `shineStay` s and fades out in
// `shineFade` s) and the reward's picture carrying `label` at scale 1, both at `at` and z 21. The picture is null
// when it is missing; then nothing is left to fly from.
struct Showcase {
  engine::Node* shine = nullptr;
  engine::Sprite* icon = nullptr;
  engine::Label* label = nullptr;
};
Showcase addShowcase(engine::Node* popup, const engine::Vec2& at, const std::string& icon, engine::Label* label,
                     float shineWait, float shineStay, float shineFade);

}  // namespace dailyparts
