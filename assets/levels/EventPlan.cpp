// How each sample event level is planned. Every level asks for pieces of one or two colours with moves to spare,
// so that a player who takes any match the board offers wins it; level 4 alone gives far too few moves for its
// target, so that it is always lost (a tester's way to the lost event level). The variants of a level differ in
// size and in where their few blockers, floors and void corners stand; some levels are plain boards.
#include "EventPlan.h"

#include <string>

namespace levelgen {
namespace {

// What decorates a board.
enum class Extra { None, Blockers, Floors, VoidCorners };

struct EventLevel {
  int cols;
  int rows;
  int colours;
  int moves;
  std::pair<int, int> first;   // (code, count)
  std::pair<int, int> second;  // (0, 0): none
  Extra extra;
};

constexpr EventLevel kEventPlans[kEventLevels] = {
    {7, 7, 4, 25, {11, 12}, {0, 0}, Extra::None},
    {7, 8, 4, 25, {12, 14}, {0, 0}, Extra::Blockers},
    {8, 8, 5, 30, {13, 12}, {0, 0}, Extra::Floors},
    {7, 8, 5, 3, {11, 40}, {0, 0}, Extra::None},  // too few moves: always lost
    {8, 9, 5, 30, {11, 8}, {12, 8}, Extra::VoidCorners},
    {8, 9, 4, 30, {14, 16}, {0, 0}, Extra::Blockers},
    {9, 9, 5, 35, {15, 12}, {0, 0}, Extra::None},
    {9, 10, 5, 35, {11, 10}, {13, 10}, Extra::VoidCorners},
};

void decorate(LevelPlan& plan, Extra extra, int variant) {
  // The variant moves the decoration across the board.
  const int c = 1 + (variant - 1) * (plan.cols - 3) / 2;
  switch (extra) {
    case Extra::None:
      break;
    case Extra::Blockers:
      plan.objects.push_back({c, plan.rows / 2, "obstacle_41"});
      plan.objects.push_back({c + 1, plan.rows / 2, "obstacle_41"});
      break;
    case Extra::Floors:
      for (int r = 0; r < 3; ++r) plan.objects.push_back({c, r, "floor_11"});
      break;
    case Extra::VoidCorners: {
      const int top = plan.rows - 1;
      const int right = plan.cols - 1;
      if (variant != 2) {
        plan.objects.push_back({0, 0, "-1"});
        plan.objects.push_back({right, 0, "-1"});
      }
      if (variant != 3) {
        plan.objects.push_back({0, top, "-1"});
        plan.objects.push_back({right, top, "-1"});
      }
      break;
    }
  }
}

}  // namespace

LevelPlan planEventLevel(int level, int variant) {
  const EventLevel& e = kEventPlans[level - 1];
  LevelPlan plan;
  plan.number = level;
  // The second variant is one column narrower, the third one row lower.
  plan.cols = e.cols - (variant == 2 ? 1 : 0);
  plan.rows = e.rows - (variant == 3 ? 1 : 0);
  plan.mode = 1;
  plan.move = e.moves;
  plan.targets.push_back(e.first);
  if (e.second.first != 0) plan.targets.push_back(e.second);
  plan.conditionNumber = static_cast<int>(plan.targets.size());
  plan.show.fill(0);
  for (int i = 0; i < e.colours; ++i) plan.show[static_cast<std::size_t>(i)] = 20;
  // The end bonus pays 1000 points a move left, so the thresholds stand high enough for the stars to differ.
  const int base = e.moves * 600;
  plan.star = {base, base * 2, base * 3};
  decorate(plan, e.extra, variant);
  return plan;
}

}  // namespace levelgen
