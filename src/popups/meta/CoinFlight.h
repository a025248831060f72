// The coin flight of the map's reward displays: ten coins leave a showcase picture 0.1 s apart and fly into the
// map's coin bar, while the picture's amount counts down to "x0". The flight only shows coins that were granted
// before it started; the map's coin bar follows the wallet by its own timer. Main thread only.
#pragma once

#include "engine/ref.h"

#include <functional>

class LevelScene;

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace coinflight {

constexpr int kCoins = 10;

// The amount label's count once coin `k` (0-based) of a flight of `amount` has left: amount - (k + 1) * amount / 10
// in whole numbers, so that the tenth coin leaves "x0".
int countLeft(int amount, int k);

struct Flight {
  engine::Node* from = nullptr;    // the showcase picture the coins leave; hidden as the last leaves, then removed
  engine::Label* label = nullptr;  // the picture's amount, counted down; may be null
  int amount = 0;                  // what the label counts down from
  std::function<void()> landed;    // after the tenth coin has landed and the target and `from` have gone
};

// Flies `flight` into `map`'s coin bar: a hidden target on the bar's coin icon "dia_sp" at z 501, scaled to the
// bar's height, and ten coins "win/zuan.png" with the trail "lizi/candyjinbi.plist" at z 511, each 1 s from
// `from` to the target with a back-out easing while it grows to the target's width. Without a map, its coin bar
// or `from`, nothing flies: `from` is removed and `landed` runs at once. `landed` may run after the popup that
// started the flight has gone; a popup's step holds the popup's link (BaseLayer::link).
void fly(LevelScene* map, Flight flight);

}  // namespace coinflight
