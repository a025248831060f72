// Cars at the very end of the turn: a charged car throws up to three levelled tiles onto plain tiles (chosen by
// board/MechanicRules.h), and every car then charges one step (or only forgets a hit of this move). Input stays
// off while the tiles fly; the first landing of the whole step gives the turn back, or starts the shuffle when no
// swap is left.
#include <cstdlib>
#include <memory>

#include "board/BaseBox.h"
#include "board/GameKernel.h"
#include "board/MechanicRules.h"
#include "board/Obstacle.h"

namespace {

// A thrown tile starts this far above the car's point.
constexpr float kCarMouth = 10.0f;

}  // namespace

// The tile waits in the car, pops out, then jumps high onto its cell.
const GameKernel::TileThrow GameKernel::kCarThrow{0.45f, 0.3f, 1.0f, 300.0f};

void GameKernel::doCar() {
  // Shared by every landing of this step: only the first one decides, so input comes back once and at most one
  // shuffle starts however many cars fired.
  auto decided = std::make_shared<bool>(false);
  const auto handOver = [this, decided] {
    if (*decided) return;
    *decided = true;
    if (validateBox()) {
      handBackInput();
    } else {
      exchangeBox();
    }
  };
  bool fired = false;
  bool thrown = false;
  for (const board::CellRef& car : board::carCells(snapshot())) {
    Obstacle* blocker = obstacles[cellAt(car.column, car.row)];
    if (blocker == nullptr) continue;
    if (blocker->level == board::kCarCharged) {
      inputEnabled = false;
      fired = true;
      // A fresh look at the board for each car: the tiles an earlier car threw are still in the air (reserved).
      const std::vector<board::CellRef> picks =
          board::pickRandom(board::carTargets(snapshot()), board::kThrowPicks, [] { return std::rand(); });
      const engine::Vec2 from = getPoint(car.column, car.row) + engine::Vec2(0.0f, kCarMouth);
      for (const board::CellRef& t : picks) {
        throwTile(BaseBox::create(board::kLevelledType, t.column, t.row), from, t.column, t.row, kCarThrow, handOver);
        thrown = true;
      }
    }
    blocker->doCar();
  }
  // A charged car with nothing to throw at must not leave the board without input.
  if (fired && !thrown) handBackInput();
}
