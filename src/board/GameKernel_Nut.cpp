// Cracked nuts burst at the end of the move, each sending two comets that make random tiles special; the refill
// follows 0.5 s after the burst. The nuts and the comets' targets come from board/MechanicRules.h.
#include <cstdlib>

#include "app/AudioUtils.h"
#include "board/BaseBox.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "board/MechanicRules.h"
#include "engine/particle.h"

namespace {

// Seconds from a burst to the refill.
constexpr float kBurstRefillDelay = 0.5f;
// A comet's flight and its fade after landing, seconds.
constexpr float kCometFlight = 0.35f;
constexpr float kCometFade = 0.1f;
// Comets and their landing flash fly over everything on the board.
constexpr int kCometZ = 100;

}  // namespace

bool GameKernel::doNut() {
  const std::vector<board::CellRef> nuts = board::crackedNuts(snapshot());
  for (const board::CellRef& n : nuts) {
    const std::size_t i = cellAt(n.column, n.row);
    BaseBox* nut = pieces[i];
    if (nut == nullptr) continue;
    AudioUtils::playSound("music/runout.mp3");
    buildSquare2(n.column, n.row);
    buildSquare2(n.column, n.row);
    nut->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.1f, 0.0f), engine::RemoveSelf::create()}));
    pieces[i] = nullptr;
  }
  if (nuts.empty()) return false;
  kernelplay::after(this, kBurstRefillDelay, [this] { fillBox(); });
  return true;
}

void GameKernel::buildSquare2(int column, int row, int /*unused*/) {
  const int special = board::cometSpecial(std::rand() % 100);
  const engine::Vec2 start = getPoint(column, row);
  engine::ParticleSystem* comet = engine::ParticleSystem::create("lizi/FX_Hero_Comet.plist");
  if (comet != nullptr) {
    comet->setPosition(start);
    boardNode->addChild(comet, kCometZ, "fly_sp");
  }
  const std::vector<board::CellRef> targets =
      board::pickRandom(board::cometTargets(snapshot(), board::CellRef{column, row}), 1, [] { return std::rand(); });
  if (targets.empty()) {
    // The comet emits for ever: with nothing to aim at it must not stay on the board.
    if (comet != nullptr) comet->removeFromParent();
    return;
  }
  const board::CellRef target = targets.front();
  const engine::Vec2 end = getPoint(target.column, target.row);
  if (comet != nullptr) {
    engine::BezierConfig curve;
    curve.controlPoint_1 = (start + end) * 0.5f + engine::Vec2(50, 50);
    curve.controlPoint_2 = (start + end) * (2.0f / 3.0f) - engine::Vec2(50, 50);
    curve.endPosition = end;
    comet->runAction(engine::Sequence::create({engine::BezierTo::create(kCometFlight, curve),
                                               engine::FadeOut::create(kCometFade), engine::RemoveSelf::create()}));
  }
  // The comet aims at the cell: whatever tile stands there when it lands is the one that may take the special.
  kernelplay::after(this, kCometFlight, [this, target, special] { landComet(target.column, target.row, special); });
}

void GameKernel::landComet(int column, int row, int special) {
  if (!board::inGrid(column, row)) return;
  BaseBox* tile = pieces[cellAt(column, row)];
  if (tile == nullptr || !board::isColour(tile->type)) return;
  AudioUtils::playSound("music/build.mp3");
  tile->setSpecial(special);
  kernelplay::playLandingFlash(tileLayer, getPoint(column, row), kCometZ);
}
