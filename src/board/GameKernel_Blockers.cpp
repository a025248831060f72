// Blockers that span or join cells: the big blockers built from the cells' ids, and the joiner pictures
// between neighbouring linked blockers.
#include <vector>

#include "board/GameKernel.h"
#include "board/MapObjectName.h"
#include "board/Obstacle.h"
#include "engine/log.h"

void GameKernel::initBigObs() {
  Grid<bool> taken{};
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      const std::size_t i = cellAt(c, r);
      const int id = bigObstacleId[i];
      if (id <= 0 || taken[i]) continue;
      // Columns outer and rows inner meet a 2 x 2 blocker first at its lower-left cell, so the blocker is the
      // block from here up and to the right: cells of the same id elsewhere belong to another blocker.
      std::vector<std::size_t> cells;
      engine::Vec2 sum;
      for (int dc = 0; dc < 2; ++dc) {
        for (int dr = 0; dr < 2; ++dr) {
          const int cc = c + dc;
          const int rr = r + dr;
          if (cc >= cols || rr >= rows) continue;
          const std::size_t j = cellAt(cc, rr);
          if (bigObstacleId[j] != id || taken[j]) continue;
          taken[j] = true;
          cells.push_back(j);
          sum = sum + getPoint(cc, rr);
        }
      }
      if (cells.size() != 4) {
        engine::log("GameKernel: level %d big blocker %d at (%d, %d) covers %zu cells, not 4", level, id, c, r,
                    cells.size());
      }
      BigObstacle* big = BigObstacle::create(id / 10, id % 10, board::kCategoryBig);
      if (big == nullptr) continue;
      const float n = static_cast<float>(cells.size());
      big->setPosition(sum.x / n, sum.y / n);
      tileLayer->addChild(big, board::layer::kBlocker, "big_obs_" + std::to_string(id));
      for (const std::size_t j : cells) {
        if (obstacles[j] != nullptr && obstacles[j] != big) obstacles[j]->removeFromParent();
        obstacles[j] = big;
      }
    }
  }
}

namespace {

bool isLinked(const Obstacle* o) { return o != nullptr && o->kind == 6 && o->category == board::kCategoryGeneric; }

}  // namespace

void GameKernel::obstacleUi() {
  struct Joiner {
    int dc;
    int dr;
    const char* picture;
    float x;
    float y;
  };
  static const Joiner kJoiners[3] = {{0, 1, "box/obstacle_61_0.png", 0.0f, 43.0f},
                                     {1, 0, "box/obstacle_61_1.png", 42.0f, 0.0f},
                                     {1, 1, "box/obstacle_61_2.png", 42.0f, 43.0f}};
  const auto linkedAt = [this](int c, int r) {
    return c >= 0 && r >= 0 && c < cols && r < rows && isLinked(obstacles[cellAt(c, r)]);
  };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (!linkedAt(c, r)) continue;
      for (std::size_t slot = 0; slot < 3; ++slot) {
        const Joiner& j = kJoiners[slot];
        // The centre joiner needs all three neighbours of the block, the others just the one.
        const bool joined = slot == 2 ? linkedAt(c + 1, r) && linkedAt(c, r + 1) && linkedAt(c + 1, r + 1)
                                      : linkedAt(c + j.dc, r + j.dr);
        engine::Sprite*& held = joiners[cellAt(c, r)][slot];
        if (!joined || held != nullptr) continue;
        engine::Sprite* picture = engine::Sprite::create(j.picture);
        if (picture == nullptr) continue;
        const engine::Vec2 at = getPoint(c, r);
        picture->setPosition(at.x + j.x, at.y + j.y);
        tileLayer->addChild(picture, board::layer::kBlocker);
        held = picture;
      }
    }
  }
}
