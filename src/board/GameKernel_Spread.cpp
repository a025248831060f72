// Spreading blockers grow by one cell at the end of a move in which none was hit (the end of the move calls this
// at most once a move): the first spreading blocker in a random scan direction that can overgrow a neighbour's
// tile does, by the order and the test of board/MechanicRules.h.
#include <cstdlib>

#include "app/AudioUtils.h"
#include "board/BaseBox.h"
#include "board/GameKernel.h"
#include "board/MechanicRules.h"
#include "board/Obstacle.h"
#include "engine/action_instant.h"
#include "engine/log.h"

void GameKernel::extendObstacle() {
  const bool columnsDescending = std::rand() % 2 != 0;
  for (const board::Growth& g : board::spreadTries(snapshot(), columnsDescending)) {
    if (extendObstacle(g.to.column, g.to.row, g.kind, g.direction)) return;
  }
}

bool GameKernel::extendObstacle(int column, int row, int kind, int direction) {
  if (!board::canOvergrow(snapshot(), column, row)) return false;
  Obstacle* grown = Obstacle::create(kind, 1);
  if (grown == nullptr) {
    engine::log("GameKernel: level %d: no blocker of kind %d could grow into (%d, %d)", level, kind, column, row);
    return false;
  }
  const std::size_t i = cellAt(column, row);
  if (BaseBox* tile = pieces[i]) {
    tile->runAction(engine::Sequence::create({engine::FadeOut::create(0.2f), engine::RemoveSelf::create()}));
  }
  pieces[i] = nullptr;
  obstacles[i] = grown;
  addOnLayer(grown, column, row, board::layer::kBlocker);
  grown->extends(direction);
  AudioUtils::playSound("music/yun_1.mp3");
  obstacleUi();
  return true;
}
