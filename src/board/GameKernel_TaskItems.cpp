// Task items: pictures that cover several cells and are collected, in the clear pass that removes the last floor
// under them, by flying to the target panel (board/CellRules.h decides which items go).
#include <string>
#include <vector>

#include "app/AudioUtils.h"
#include "board/BoardLooks.h"
#include "board/CellRules.h"
#include "board/GameKernel.h"
#include "engine/action_instant.h"
#include "engine/armature.h"
#include "engine/assert.h"

namespace {

// The flying picture's entrance, and the armature's burst behind it.
constexpr float kFlightStartSeconds = 0.3f;
constexpr int kFlightZ = 100;
constexpr int kFlightOpacity = 100;
constexpr int kBurstZ = 80;

}  // namespace

void GameKernel::doOrange() {
  // Collecting an item changes no floor or group, so one snapshot serves every item.
  const board::Board b = snapshot();
  for (int i = 0; i < taskItemCount && i < board::kTaskItems; ++i) checkOrange(i, b);
}

void GameKernel::checkOrange(int index, const board::Board& b) {
  if (!ENGINE_ASSERT(index >= 0 && index < board::kTaskItems)) return;
  const int item = index + 1;
  const std::size_t flag = static_cast<std::size_t>(index);
  taskItemFlags[flag] = board::taskItemCollectable(b, item);
  if (!taskItemFlags[flag]) {
    taskItemFlags[flag] = true;
    return;
  }
  engine::Node* picture = boardNode->getChildByName("orange_" + std::to_string(item));
  board::CellRef first;
  // A picture without a cell under it stays as the set-up built it (the rule collects only covering items).
  if (picture == nullptr || !board::firstTaskCell(b, item, first)) return;

  AudioUtils::playSound("music/task_1.mp3");
  const int type = taskType[cellAt(first.column, first.row)];
  const engine::Vec2 at = picture->getPosition();
  engine::Sprite* flying =
      engine::Sprite::create(board::pictureName("box/task_%d.png", board::taskFlightPicture(type)));
  if (flying != nullptr) {
    addChild(flying, kFlightZ);
    flying->setPosition(getActualPoint(at));
    flying->setOpacity(kFlightOpacity);
    std::vector<engine::FiniteTimeAction*> entrance = {engine::ScaleTo::create(kFlightStartSeconds, 1.5f),
                                                       engine::FadeIn::create(kFlightStartSeconds)};
    const board::TaskFlightTurn turn = board::taskFlightTurn(type);
    if (turn.picture != 0) {
      board::showPicture(flying, board::pictureName("box/task_%d.png", turn.picture));
      entrance.push_back(engine::RotateBy::create(kFlightStartSeconds, turn.degrees));
    }
    flying->runAction(engine::Spawn::create(entrance));
  }

  if (engine::Armature* burst = engine::Armature::create("jiangpingzhanshi02")) {
    burst->setOpacity(180);
    burst->setScale(0.2f);
    burst->setPosition(at);
    boardNode->addChild(burst, kBurstZ);
    burst->getAnimation()->playWithIndex(0, -1, 1);
    burst->runAction(engine::Sequence::create({engine::ScaleTo::create(0.3f, 0.85f), engine::DelayTime::create(0.7f),
                                               engine::FadeOut::create(0.1f), engine::RemoveSelf::create()}));
  }

  // A target that takes the picture flies it on; one that no target takes goes once its entrance has played.
  if (!setTarget(0, 0, board::taskItemCode(type), flying) && flying != nullptr) {
    flying->runAction(
        engine::Sequence::create({engine::DelayTime::create(kFlightStartSeconds), engine::RemoveSelf::create()}));
  }
  picture->removeFromParent();
}
