// Bubble floors, once a move: a floor free of bubbles counts the moves, warns on its third and makes a bubble
// on its fourth, then starts again; a floor under a bubble waits (board/MechanicRules.h has the step).
#include "app/AudioUtils.h"
#include "board/BoardLooks.h"
#include "board/CellLayer.h"
#include "board/GameKernel.h"
#include "board/MechanicRules.h"
#include "engine/skeleton.h"

void GameKernel::doPPBg() {
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const std::size_t i = cellAt(c, r);
      if (bubbleFloor[i] < 0) continue;
      const board::BubbleFloorStep step = board::bubbleFloorStep(bubbleFloor[i], bubbles[i] != nullptr);
      bubbleFloor[i] = step.count;
      auto* look = dynamic_cast<engine::SkeletonAnimation*>(
          tileLayer->getChildByName(board::bubbleFloorName(c, r)));
      switch (step.act) {
        case board::BubbleFloorAct::None:
          break;
        case board::BubbleFloorAct::Warn:
          if (look != nullptr) look->setAnimation(0, "animation", true);
          break;
        case board::BubbleFloorAct::Bubble:
          AudioUtils::playSound("music/bubbles3.mp3");
          if (PaoPao* bubble = PaoPao::create(2, 1)) {
            bubbles[i] = bubble;
            addOnLayer(bubble, c, r, board::layer::kBubble);
            bubble->setScale(0.0f);
            bubble->runAction(board::scaleChain({{1.15f, 1.15f, 0.2f}, {1.0f, 1.0f, 0.2f}}));
          }
          if (look != nullptr) look->setAnimation(50, "animation", false);
          break;
      }
    }
  }
}
