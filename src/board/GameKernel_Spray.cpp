// The spray of ready charging blockers at the end of a move: a popcorn machine throws popcorn tiles and a colour
// bottle tiles of its colour onto plain tiles, a jelly bottle sends jelly balls that lay floors, a sugar bottle
// sends sugar cubes that sugar tiles; up to three tiles each, chosen by board/MechanicRules.h. The refill follows
// 1.0 s after the spray. The tile throw lives here too; the cars share it.
#include <cstdlib>

#include "app/AudioUtils.h"
#include "board/BaseBox.h"
#include "board/BoardLooks.h"
#include "board/CellLayer.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "board/MechanicRules.h"
#include "board/Obstacle.h"
#include "board/SugarBox.h"
#include "engine/action_ease.h"
#include "engine/particle.h"

namespace {

// A thrown tile, a jelly ball and a sugar cube fly over the blockers (z 7).
constexpr int kFlyingZ = 8;
// Seconds from the start of a throw to the thrown tile's squash; a throw's lift and jump take as long.
constexpr float kThrowJumpAt = 0.7f;
// Seconds from the spray to the refill: every flight has landed by then.
constexpr float kSprayRefillDelay = 1.0f;
// The spray sound.
const char* const kFruitSound = "music/fruit1.mp3";

// Flights of a jelly ball and of a sugar cube (seconds, points).
constexpr float kCarrierLift = 0.2f;
constexpr float kCarrierHeight = 200.0f;
constexpr float kJellyJump = 0.4f;
constexpr float kSugarJump = 0.5f;

}  // namespace

const GameKernel::TileThrow GameKernel::kSprayThrow{0.0f, 0.8f, 1.2f, 200.0f};

void GameKernel::addOnLayer(engine::Node* node, int column, int row, int z) {
  if (node == nullptr) return;
  node->setPosition(getPoint(column, row));
  tileLayer->addChild(node, z);
}

void GameKernel::throwTile(BaseBox* tile, const engine::Vec2& from, int column, int row, const TileThrow& look,
                           std::function<void()> landed) {
  const float flight = look.wait + kThrowJumpAt;
  if (tile == nullptr || !board::inGrid(column, row)) {
    kernelplay::after(this, flight, std::move(landed));
    return;
  }
  const std::size_t i = cellAt(column, row);
  engine::RefPtr<BaseBox> replaced(pieces[i]);
  engine::RefPtr<BaseBox> thrown(tile);
  pieces[i] = tile;
  tile->column = column;
  tile->row = row;
  tile->reserved = true;
  tile->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  tile->setPosition(from);
  tile->setScale(0.0f);
  tileLayer->addChild(tile, kFlyingZ);
  tile->runAction(engine::Sequence::create(
      {engine::DelayTime::create(look.wait), engine::ScaleTo::create(0.2f, look.liftScale),
       engine::Spawn::create({board::scaleChain({{look.peakScale, look.peakScale, 0.2f}, {1.0f, 1.0f, 0.2f}}),
                              engine::JumpTo::create(0.5f, getPoint(column, row), look.height, 1)})}));
  kernelplay::after(this, kThrowJumpAt, [thrown] { thrown->jump(); });
  // The landing runs on the controller's clock, so it comes even when the tile's own flight was stopped.
  kernelplay::after(this, flight, [thrown, replaced, landed] {
    thrown->setLocalZOrder(board::layer::kTile);
    thrown->reserved = false;
    if (replaced) replaced->removeFromParent();
    if (landed) landed();
  });
}

namespace {

// Sends `carrier` (a node on the controller, or null when its picture is missing) from the blocker's cell to
// the tile at `to`, which is lifted and reserved while it comes: the carrier grows to 0.6, then jumps onto the
// tile in `jump` seconds while it grows to 1, and fades out in `fade` seconds (0: goes at once). `landed` runs
// on the tile when the carrier arrives, after the tile has come back to rest.
void sendToTile(GameKernel& k, engine::Node* carrier, board::CellRef from, board::CellRef to, float jump, float fade,
                std::function<void(BaseBox&)> landed) {
  engine::RefPtr<BaseBox> aimed(k.pieces[cellAt(to.column, to.row)]);
  if (!aimed) return;
  aimed->setLocalZOrder(board::layer::kLifted);
  aimed->reserved = true;
  if (carrier != nullptr) {
    carrier->setPosition(k.getActualPoint(k.getPoint(from.column, from.row)));
    carrier->setScale(0.0f);
    k.addChild(carrier, kFlyingZ);
    carrier->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kCarrierLift, 0.6f),
         engine::Spawn::create(
             {engine::ScaleTo::create(0.2f, 1.0f),
              engine::JumpTo::create(jump, k.getActualPoint(k.getPoint(to.column, to.row)), kCarrierHeight, 1)}),
         engine::FadeOut::create(fade), engine::RemoveSelf::create()}));
  }
  kernelplay::after(&k, kCarrierLift + jump, [aimed, landed] {
    aimed->setLocalZOrder(board::layer::kTile);
    aimed->reserved = false;
    landed(*aimed);
  });
}

// The jelly ball's floor on a cell that has none by the time the ball lands.
void layJellyFloor(GameKernel& k, int column, int row) {
  Floor*& slot = k.floors[cellAt(column, row)];
  if (slot != nullptr) return;
  Floor* floor = Floor::create(1, 1);
  if (floor == nullptr) return;
  slot = floor;
  floor->setPosition(k.getPoint(column, row));
  floor->setScale(0.3f);
  k.tileLayer->addChild(floor, board::layer::kFloor);
  floor->runAction(engine::ScaleTo::create(0.2f, 1.0f));
}

}  // namespace

bool GameKernel::sprayPopcorn() {
  const std::vector<board::ReadySprayer> ready = board::readySprayers(snapshot());
  for (const board::ReadySprayer& s : ready) {
    Obstacle* blocker = obstacles[cellAt(s.cell.column, s.cell.row)];
    if (blocker == nullptr) continue;
    inputEnabled = false;
    // A fresh look at the board each time: the tiles an earlier sprayer aimed at are reserved now.
    const std::vector<board::CellRef> targets = board::sprayTargets(snapshot(), s.sprayer, s.colour);
    const std::vector<board::CellRef> picks =
        board::pickRandom(targets, board::kThrowPicks, [] { return std::rand(); });
    const engine::Vec2 from = getPoint(s.cell.column, s.cell.row);
    if (s.sprayer != board::Sprayer::PopcornMachine)
      kernelplay::playCooled(this, cooldowns.fruit, kernelplay::kFruitSoundCooldown, kFruitSound);
    switch (s.sprayer) {
      case board::Sprayer::PopcornMachine:
        blocker->doPopcorn();
        for (const board::CellRef& t : picks) {
          kernelplay::playCooled(this, cooldowns.fruit, kernelplay::kFruitSoundCooldown, kFruitSound);
          throwTile(SugarBox::create(2, t.column, t.row), from, t.column, t.row, kSprayThrow, nullptr);
        }
        break;
      case board::Sprayer::ColourBottle:
        blocker->doBottle();
        for (const board::CellRef& t : picks) {
          throwTile(BaseBox::create(s.colour, t.column, t.row), from, t.column, t.row, kSprayThrow, nullptr);
        }
        break;
      case board::Sprayer::JellyBottle:
        blocker->doBottle();
        for (const board::CellRef& t : picks) {
          // The splash over the bottle comes once the ball has grown out of it.
          const engine::Vec2 splash = getActualPoint(from + engine::Vec2(0.0f, 30.0f));
          kernelplay::after(this, kCarrierLift,
                            [this, splash] { board::addBurst(this, "lizi/guojiang.plist", 20, splash); });
          sendToTile(*this, engine::Sprite::create("box/ball.png"), s.cell, t, kJellyJump, 0.0f,
                     [this, t](BaseBox&) { layJellyFloor(*this, t.column, t.row); });
        }
        break;
      case board::Sprayer::SugarBottle:
        blocker->doSugarBottle();
        for (const board::CellRef& t : picks) {
          engine::Sprite* cube = engine::Sprite::create("box/fangtang1.png");
          if (cube != nullptr) {
            if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create("lizi/shan_2.plist")) {
              sparkle->setPosition(40.0f, 40.0f);
              cube->addChild(sparkle, 20);
            }
          }
          sendToTile(*this, cube, s.cell, t, kSugarJump, 0.2f, [](BaseBox& tile) { tile.setSugar(true); });
        }
        break;
      case board::Sprayer::None:
        break;
    }
  }
  if (ready.empty()) return false;
  kernelplay::after(this, kSprayRefillDelay, [this] { fillBox(); });
  return true;
}
