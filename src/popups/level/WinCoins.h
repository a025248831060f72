// The two coin flights of the win popups (a normal level's and an event level's): collecting, ten coins leaving
// the reward panel 0.1 s apart for the coin bar's coin icon while the reward text counts down; and doubling, ten
// coins jumping from the window's left into the reward panel while the text counts up to the doubled reward. The
// flights only show coins: the popup credits the reward itself, once, before collecting starts. Main thread only.
#pragma once

#include <functional>

#include "engine/types.h"

class BaseLayer;

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace wincoins {

// Where a win popup shows its reward: the panel "zuanbg_17" of its layout with the text "Text_1_0".
struct Panel {
  engine::Node* root = nullptr;      // the layout root (owned by the popup), or null
  engine::Node* node = nullptr;      // "zuanbg_17" (owned by the layout), or null
  engine::ui::Text* text = nullptr;  // its "Text_1_0": the reward as "x%d", or null
};

// The reward panel of the layout `root` (may be null); members are null where the layout lacks them.
Panel findPanel(engine::Node* root);
// The panel's place on the popup: the layout root's position plus the panel's (the origin for a missing one).
engine::Vec2 panelPoint(const Panel& panel);
// The coin icon "sp_jinbi" of `coinBar` on the popup: the bar's position minus half its size plus the icon's
// position; `fallback` without a bar.
engine::Vec2 coinIconPoint(const engine::ui::Button* coinBar, const engine::Vec2& fallback);

// Collecting `reward` on `popup`: plays "music/fly_coin.mp3" and sends ten hidden coins "win/zuan.png" (each with
// the trail "lizi/candyjinbi.plist") from the panel at z 10. Coin i (0..9) waits i x 0.1 s, shows, sets the text to
// the reward left (winrules::coinsLeft; the tenth hides the panel too), moves in 1 s with a back-out easing to
// `target` while it shrinks to 0.632, then runs `landed(i)` and removes itself. The coins go with the popup.
void flyToBar(engine::Node* popup, const Panel& panel, int reward, const engine::Vec2& target,
              std::function<void(int coin)> landed);

// Doubling `reward` on `popup`: plays "music/fly_coin.mp3" and sends ten coins from (-100, window height - 300).
// Coin i (0..9) waits i x 0.1 s, jumps in 1 s (one jump of 200 points, back-out easing) to the panel, sets the
// text to the reward so far (winrules::coinsDoubled) and removes itself; `done` runs after the tenth.
void flyToPanel(engine::Node* popup, const Panel& panel, int reward, std::function<void()> done);

// The doubling of a reward of `reward` on `popup` once its video was watched: the double button goes (hidden, no
// touches), the next button takes no touches while the coins fly (flyToPanel) and takes them again after the tenth
// unless the popup has settled meanwhile; then `arrived` runs. Either button may be null.
void startDoubling(BaseLayer* popup, const Panel& panel, engine::ui::Button* doubleButton,
                   engine::ui::Button* nextButton, int reward, std::function<void()> arrived);

}  // namespace wincoins
