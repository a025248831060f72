// Fall planning: walk the steps once, keeping the open straight run and the current step time.
#include "board/FallPath.h"

namespace board {

namespace {

bool isWait(const FallStep& s) { return s.first == 0.0f && s.second == 0.0f; }
bool isStraight(const FallStep& s) { return s.first == 0.0f && s.second == -1.0f; }
bool isDiagonal(const FallStep& s) { return (s.first == 1.0f || s.first == -1.0f) && s.second == -1.0f; }

}  // namespace

FallPlan planFall(const std::vector<FallStep>& steps) {
  FallPlan plan;
  if (steps.empty()) return plan;
  float b = kFallStepTime;
  float total = 0;
  FallSegment run;
  auto closeRun = [&plan, &run](float fade) {
    if (run.cells == 0) return;
    run.fadeIn = fade;
    plan.segments.push_back(run);
    run = FallSegment{};
  };
  for (const FallStep& step : steps) {
    if (isWait(step)) {
      plan.delay += b * kFallSpeedUp;
      total += b * kFallSpeedUp;
    } else if (isStraight(step)) {
      run.kind = FallSegment::Kind::Straight;
      run.cells += 1;
      run.duration += b;
      total += b;
      b *= kFallSpeedUp;
    } else {
      closeRun(0.08f);
      FallSegment s;
      s.dx = step.first;
      s.dy = step.second;
      if (isDiagonal(step)) {
        s.kind = FallSegment::Kind::Diagonal;
        s.duration = kFallStepTime;
        total += kFallStepTime;
        b = kFallStepTime;
      } else {
        s.kind = FallSegment::Kind::Teleport;
        s.duration = 0.2f;  // 0.1 fading out on the way in, 0.1 fading in on the way out
        total += b + 0.1f;
        b = 0.1f;
      }
      plan.segments.push_back(s);
    }
  }
  closeRun(0.04f);
  plan.reported = total + 0.1f;
  return plan;
}

}  // namespace board
