// The reward display of the lives popup and the lives pack, on the popup that shows it: the dim (opacity 150) that
// swallows touches for a while, and an item: the shine "jiangpingzhanshi02" from 0.2 growing to full size in
// 0.3 s, and the item's picture from 0.4 up to 1.2 and back to 1 in 0.2 s each, resting, then fading in 0.2 s.
// Everything goes by itself, with the popup at the latest. Main thread only.
#pragma once

#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace livesshow {

// The item picture's fade at the end of its rest.
constexpr float kPictureFade = 0.2f;

// The dim over the whole popup at z 20: it stays `stay` s, fades out in 0.2 s and goes.
void addDim(engine::Node* popup, float stay);

struct Item {
  std::string picture;
  engine::Node* label = nullptr;  // the amount under the picture, or null
  int labelZ = 0;
  int shineZ = 20;
  float shineStay = 0;  // at full size, before its 0.3 s fade
  int pictureZ = 21;
  float rest = 0;       // at size 1, before the fade
};
// Shows `item` at the popup's centre; returns the seconds until the picture's rest ends (its pop plus `rest`).
float showItem(engine::Node* popup, const Item& item);

}  // namespace livesshow
