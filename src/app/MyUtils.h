// Helpers shared by the screens: the press feedback of buttons outside popups, the pop-in and pop-out of dialogs
// and the pop-and-fade of floating texts, the parsers of the colon- and comma-separated texts of a level record
// (the event mode reads its levels from map properties with them), and the star sum of the main game.
//
// The parsers fill caller-sized arrays; they take the capacity and never write past it: values beyond it are
// ignored, so a longer text than the caller expected cannot overrun the caller's memory.
#pragma once

#include "engine/action.h"
#include "engine/widgets.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The scale TouchCallBack returns a button to; 1.0 from every touch start.
extern float sc_btn;

class MyUtils {
 public:
  // Press feedback A on a button (a node): held, tint and pulse to 0.85, 0.92, 0.85 of sc_btn; released, the
  // click, sc_btn and white; cancelled, sc_btn and white, then a dip to 0.85 and back.
  static void TouchCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
  // Press feedback B: held, opacity 230 and tint (240, 245, 255); released, the click, opacity 255 and white;
  // cancelled, opacity 255 and white.
  static void TouchCallBack2(engine::Ref* sender, engine::ui::TouchEventType type);
  // Gives `button` press feedback A at every touch stage and runs `act` when a touch ends on it; nothing for a
  // null button.
  static void onRelease(engine::ui::Widget* button, std::function<void()> act);
  // The same with press feedback B.
  static void onRelease2(engine::ui::Widget* button, std::function<void()> act);

  // Runs the pop-in on `node` (opacity 0 and half size, then up past the width factor and back to it).
  static void popLayer(engine::Node* node);
  // The pop-out for a dialog: grow, shrink while fading, wait `delay` seconds, remove it (autoreleased).
  static engine::Action* hideLayer(float delay);
  // The pop-and-fade for a floating text; the node stays in its parent, invisible (autoreleased).
  static engine::Action* showAction();
  // The dialog width factor: the window width / 720 on windows narrower than 720 design units, else 1.
  static float widthFactor();
  // A dim that swallows every touch on it: a panel of `size`, solid black at `opacity` (autoreleased, never null).
  static engine::ui::Panel* dimPanel(const engine::Size& size, std::uint8_t opacity);

  // The pieces of `text` between occurrences of `separator`; empty pieces between separators are kept, a trailing
  // separator adds none, and an empty text or separator gives no pieces.
  static std::vector<std::string> split(const std::string& text, const std::string& separator);

  // The number of comma-separated pieces of a target text ("10:3," has 1).
  static int getTargetNum(const std::string& text);

  // Fills targets[0 .. capacity) from the pieces "code:count" of `text`, in order; returns how many were written.
  // A piece without a colon is logged and gives its leading number as the code with a count of 0; an empty piece
  // gives (0, 0). `Target` is any type with int members `id` and `count` (CollectTarget).
  template <typename Target>
  static int getTarget(const std::string& text, Target* targets, int capacity);
  template <typename Target, std::size_t N>
  static int getTarget(const std::string& text, Target (&targets)[N]) {
    return getTarget(text, targets, static_cast<int>(N));
  }

  // Fills numbers[0 .. capacity) with the integers of the colon-separated `text`; returns how many were written.
  static int getShow(const std::string& text, int* numbers, int capacity);
  template <std::size_t N>
  static int getShow(const std::string& text, int (&numbers)[N]) {
    return getShow(text, numbers, static_cast<int>(N));
  }

  // The same as getShow, for the star thresholds.
  static int getStar(const std::string& text, int* numbers, int capacity);
  template <std::size_t N>
  static int getStar(const std::string& text, int (&numbers)[N]) {
    return getStar(text, numbers, static_cast<int>(N));
  }

  // The sum of the stars of levels 1 to "maxlevel" - 1.
  static int getAllStars();

 private:
  // One "code:count" piece as its two integers; false for a piece without a colon.
  static bool targetPiece(const std::string& piece, int& code, int& count);
};

template <typename Target>
int MyUtils::getTarget(const std::string& text, Target* targets, int capacity) {
  const std::vector<std::string> pieces = split(text, ",");
  int written = 0;
  for (const std::string& piece : pieces) {
    if (written >= capacity) break;
    int code = 0;
    int count = 0;
    targetPiece(piece, code, count);
    targets[written].id = code;
    targets[written].count = count;
    ++written;
  }
  return written;
}
