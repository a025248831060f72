// What every reward display is made of, on the node that shows it: a dim over it that swallows touches for
// a while, then fades out; the shine "jiangpingzhanshi02" behind a reward that grows, waits and fades; a reward's
// picture with its amount under it. Each goes by itself at its end, with its parent at the latest, so a
// display leaves nothing behind on other nodes. Main thread only.
#pragma once

#include "engine/types.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
class Node;
class Sprite;
namespace ui {
class Panel;
}  // namespace ui
}  // namespace engine

namespace rewardshow {

// A reward's amount: "x<amount>".
std::string amountText(int amount);
// The label of a reward's amount: `text` in "fonts/MIKADO.TTF" at size 36 with the brown outline of width 3; null
// when the font cannot be loaded.
engine::Label* amountLabel(const std::string& text);

// The centre of the visible window.
engine::Vec2 windowCentre();

// The dim: `size`, black at `opacity`, swallowing touches, on `parent` at `z`; it stays `stay` s, fades out in 0.2 s,
// goes on swallowing touches, unseen, for `linger` s, and goes.
engine::ui::Panel* addDim(engine::Node* parent, const engine::Size& size, int z, float stay,
                          std::uint8_t opacity = 100, float linger = 0);
// The shine: the armature "jiangpingzhanshi02" on `parent` at `at`, `z`, looping its first movement, at
// `startScale` and full opacity; after `wait` s it grows to 1 in 0.3 s, stays `stay` s, fades out in `fade` s
// and goes. Null when the armature is not registered.
engine::Node* addShine(engine::Node* parent, const engine::Vec2& at, int z, float startScale, float wait, float stay,
                       float fade);
// A reward's picture on `parent` at `at`, `z`, at `scale`, with cascading opacity, carrying `label` (may be null)
// at (half its width, 0) at `labelZ`. Null when the picture is missing (then `label`, unused, is dropped).
engine::Sprite* addPicture(engine::Node* parent, const std::string& picture, engine::Node* label, int labelZ,
                           const engine::Vec2& at, int z, float scale);

// One item of a popup's reward display, at the window's centre: the shine from 0.2 growing to full size in 0.3 s,
// staying `shineStay` s and fading in 0.3 s, and the item's picture from 0.4 up to 1.2 and back to 1 in 0.2 s each,
// resting `rest` s, then fading in 0.2 s. Both go by themselves.
struct Item {
  std::string picture;
  engine::Node* label = nullptr;  // the amount under the picture, or null
  int labelZ = 0;
  int shineZ = 20;
  float shineStay = 0.8f;
  int pictureZ = 21;
  float rest = 0.9f;
};
// The picture's fade at the end of its rest.
constexpr float kItemFade = 0.2f;
// The seconds from an item's start to the end of its picture's rest (its pop and its rest).
float itemSeconds(const Item& item);
// Shows `item` on `popup`; returns itemSeconds(item).
float showItem(engine::Node* popup, const Item& item);

}  // namespace rewardshow
