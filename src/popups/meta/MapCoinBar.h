// The map's coin bar lifted above a popup of the map: at z 501, one above the popup, and without touch while the
// popup is open, so that the popup's coins land on a counter the player sees. Put back at z 100, taking touches
// again from level 9 on, when the popup lowers it, and at the latest when the lift goes with its popup. Main
// thread only.
#pragma once

#include "engine/ref.h"

namespace engine {
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

class CoinBarLift {
 public:
  CoinBarLift() = default;
  CoinBarLift(const CoinBarLift&) = delete;
  CoinBarLift& operator=(const CoinBarLift&) = delete;
  ~CoinBarLift() { lower(); }

  // Lifts the live map's coin bar; nothing without a map or its bar, or when lifted already.
  void lift();
  // Puts the bar back once; nothing when it is not lifted.
  void lower();
  bool lifted() const { return bar_ != nullptr; }

  static constexpr int kLiftedZ = 501;

 private:
  engine::RefPtr<engine::ui::Button> bar_;
};
