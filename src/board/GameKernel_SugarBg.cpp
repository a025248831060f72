// Sugar backgrounds sugar the plain candies that stand on them, at set-up and once a move
// (board/CellRules.h says which candies they take).
#include "app/AudioUtils.h"
#include "board/BaseBox.h"
#include "board/BoardLooks.h"
#include "board/CellRules.h"
#include "board/GameKernel.h"

void GameKernel::doSugarBg() {
  const board::Board b = snapshot();
  bool sugared = false;
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      BaseBox* tile = pieces[cellAt(c, r)];
      if (tile == nullptr || !board::sugarBackgroundSugars(b.at(c, r))) continue;
      tile->setSugar(true);
      board::addBurst(boardNode, "lizi/caihongt_diban.plist", 20, getPoint(c, r));
      sugared = true;
    }
  }
  if (sugared) AudioUtils::playSound("music/niba.mp3");
}
