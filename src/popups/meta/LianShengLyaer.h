// The win-streak popup: the three medal steps of one, two and three wins in a row, a bar with a marker at the step
// reached, and a medal on it; when the streak has grown since it was last seen, the popup shows the step before and
// then grows one step. It only shows: both buttons close it. Opened on the map at z 500 with tag 10003. Main thread
// only.
#pragma once

#include <cstdint>

#include "app/BaseLayer.h"
#include "engine/types.h"

namespace engine {
class Node;
class SkeletonAnimation;
namespace ui {
class LoadingBar;
}
}  // namespace engine

class LianShengLyaer : public BaseLayer {
 public:
  // A new popup, or null when it cannot be set up. Autoreleased.
  static LianShengLyaer* create();

  // The base's initialiser, the streak keys, the layout and the display decision; false (logged) without the
  // layout or its panel "bg".
  bool init();
  void initUi();
  // The first step's animation (the first win of a streak), 1 s after opening.
  void showone();
  // The bar timer, every 0.05 s while the bar grows.
  void updata(float dt);
  // The closing range, then the popup removed.
  void close();

  engine::Node* panel = nullptr;                   // "bg", or null (then the popup is not made)
  engine::SkeletonAnimation* medal = nullptr;      // the "jiangpai" medal, or null without the skeleton
  std::int32_t shownStep = 0;                      // "liansheng_now_level" as read, then adjusted
  engine::ui::LoadingBar* bar = nullptr;           // "LoadingBar"
  engine::Node* marker = nullptr;                  // "jiantou", or null (the growth runs without it)
  engine::Node* barFrame = nullptr;                // "jindu"
  engine::Node* highlight = nullptr;               // "jiaodian"
  engine::Node* stepMedals[3] = {nullptr, nullptr, nullptr};  // "jiangpai1".."jiangpai3"
  std::int32_t streak = 0;                         // "liansheng_level" as read
  std::int32_t barPercent[3] = {0, 0, 0};          // filled by create: {0, 50, 100}
  std::int32_t markerLift[3] = {0, 0, 0};          // filled by create: {0, 150, 300}
  std::int32_t barValue = 0;
  std::int32_t barTarget = 0;

  std::string typeName() const override { return "LianShengLyaer"; }

 private:
  // The display decision played on the built popup.
  void showStatic(int step);
  void startGrowth(int from, int to, const engine::Vec2& markerOrigin);
  // The step change at the end of the growth: the medal moves from step `from` up to step `to`.
  void changeStep(int from, int to);
  // The medal, shown on `step` with its looping animation, grows back to full size with a burst of stars.
  void medalArrives(int step);
  // Step m's static medal ("jiangpai<m>"), or null.
  engine::Node* stepMedal(int step) const;
};
