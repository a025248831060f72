// Double tiles: a candy counted on one counts twice for each open colour target of its colour. Its marker
// turns, an "x2" shows over the cell and two copies of the candy fly to the target's plate
// (board/CellRules.h picks the targets).
#include <cstdlib>
#include <string>

#include "app/AudioUtils.h"
#include "board/BaseBox.h"
#include "board/BoosterCopy.h"
#include "board/CellRules.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"

namespace {

// Two counts per target run side by side. doDouble takes both copies off remainingTargets as they
// leave, while landDoubleCopy lowers targetShown, the number on the plate, one arrival at a time.
// The level's count is therefore ahead of the picture until the copies land, and the end of a
// target needs both: nothing remaining and a shown count that reaches 0. The marker doDouble turns
// is the one initDoubleBg stored in doubleSprites, so that set-up has to come first.
constexpr int kCopies = 2;
// The first copy flies over everything, the second under the panel's effects.
constexpr int kCopyZ[kCopies] = {999, 20};
constexpr float kCopySpreadX[kCopies] = {-35.0f, 35.0f};
constexpr int kMarkZ = 22;
constexpr int kArrivalZ = 999;
constexpr float kArrivalSeconds = 0.2f;

}  // namespace

bool GameKernel::doDouble(int column, int row, int type) {
  if (column < 0 || row < 0 || column >= cols || row >= rows) return false;
  const std::size_t cell = cellAt(column, row);
  engine::Sprite* marker = doubleSprites[cell];
  // A cell without a stored marker does not double, even if doubleTile is set. From here on the
  // answer is true, also when no open target wants this type.
  if (doubleTile[cell] == 0 || marker == nullptr) return false;
  marker->runAction(engine::RotateBy::create(1.0f, 180.0f));

  const engine::Vec2 point = getPoint(column, row);
  const engine::Vec2 start = getActualPoint(point);
  for (const int i : board::doubledTargets(levelTargets, targetCount, targetPanel.remainingTargets, type)) {
    const std::size_t t = static_cast<std::size_t>(i);
    boosters.copyState = board::copystate::kStays;
    if (engine::Sprite* mark = engine::Sprite::create("box/double_x2.png")) {
      mark->setPosition(start + engine::Vec2(0.0f, -15.0f));
      mark->setOpacity(230);
      addChild(mark, kMarkZ);
      mark->runAction(
          engine::Sequence::create({engine::ScaleTo::create(0.2f, 0.85f), engine::DelayTime::create(0.2f),
                                    engine::Spawn::create({engine::FadeOut::create(0.5f),
                                                           engine::MoveBy::create(0.5f, engine::Vec2(0.0f, 40.0f))}),
                                    engine::RemoveSelf::create()}));
    }
    const engine::Node* plate = targetPanel.targetPlates[t];
    const float plateHeight = plate != nullptr ? plate->getContentSize().height : 0.0f;
    // The slot is raised by half a plate: a plate 80 high puts the aim 40 above it, and a missing
    // plate leaves the aim on the slot.
    const engine::Vec2 aim = targetPanel.targetSlots[t] + engine::Vec2(0.0f, plateHeight / 2);
    engine::BezierConfig flight;
    flight.controlPoint_1 = point + engine::Vec2(-100.0f, 80.0f);
    flight.controlPoint_2 = aim + engine::Vec2(100.0f, 100.0f);
    flight.endPosition = getActualPoint(aim);
    // 0 to 9 steps of 0.05 s on top of 0.8 s give a flight of 0.8 to 1.25 s, drawn once so both
    // copies for a target take equally long.
    const float seconds = static_cast<float>(std::rand() % 10) * 0.05f + 0.8f;
    for (int n = 0; n < kCopies; ++n) {
      // Taken before the copy is created, so the level's count does not depend on the picture. It
      // can pass zero: a target with 1 left goes to -1, which is why landDoubleCopy tests for less
      // than 1.
      targetPanel.remainingTargets[t] -= 1;
      BaseBox* copy = BaseBox::create(type, 0, 0);
      if (copy == nullptr) continue;
      copy->setPosition(start);
      addChild(copy, kCopyZ[n]);
      auto* path = engine::Sequence::create(
          {kernelplay::moveScale(0.2f, engine::Vec2(kCopySpreadX[n], -35.0f), 0.75f, 0.75f),
           engine::DelayTime::create(0.05f),
           engine::Spawn::create({engine::BezierTo::create(seconds, flight), engine::RotateBy::create(0.8f, -360.0f),
                                  engine::ScaleTo::create(0.8f, 1.0f)})});
      copy->runAction(engine::Sequence::create({engine::EaseIn::create(path, 1.5f),
                                                engine::CallFunc::create([this, i, aim] { landDoubleCopy(i, aim); }),
                                                engine::RemoveSelf::create()}));
    }
  }
  return true;
}

void GameKernel::landDoubleCopy(int target, const engine::Vec2& aim) {
  if (target < 0 || target >= board::kMaxLevelTargets) return;
  const std::size_t t = static_cast<std::size_t>(target);
  int& shown = targetPanel.targetShown[t];
  // Read before the count drops. With 1 shown and two copies in flight, the first arrival finds 1
  // and the second finds 0, so only the first can end the target.
  const bool reachesZero = shown == 1;
  if (shown > 0) shown -= 1;
  if (engine::Label* label = targetPanel.targetLabels[t]) label->setString(std::to_string(shown));
  if (engine::Node* plate = targetPanel.targetPlates[t]) {
    plate->runAction(engine::EaseElasticInOut::create(
        engine::Sequence::create({engine::ScaleTo::create(0.08f, 1.0f), engine::ScaleTo::create(0.08f, 0.8f)}), 0.3f));
  }
  AudioUtils::playSound("music/CollectTarget.mp3");
  // The end of a target plays once: on the arrival that brings its shown count to 0.
  if (targetPanel.remainingTargets[t] < 1 && reachesZero) Targetlizi(target);
  kernelplay::playArmature(this, "dorsk5mubiao", 0, aim, kArrivalZ, kArrivalSeconds);
}
