// Firing special tiles: a fired special marks what it clears or hits (the rules are board/EffectMarks.h), plays
// its effect, adds its score and returns its run time, after which the clear pass runs again.
#include <algorithm>
#include <cstdlib>

#include "app/AudioUtils.h"
#include "board/BaseBox.h"
#include "board/BoardLooks.h"
#include "board/CellLayer.h"
#include "board/EffectMarks.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "board/Match.h"
#include "board/TargetUtils.h"
#include "engine/action_ease.h"
#include "engine/layer_color.h"
#include "engine/motion_streak.h"
#include "engine/particle.h"
#include "engine/skeleton.h"

namespace {

// matchSpecial is the way in: it looks at the special on a tile and hands over to a beam, a blast
// or a colour effect. Each of these takes a snapshot, lets the mark functions work on that copy
// and writes the result back with applyMarks before playing its animations. The colour effect
// starts later through a timer and its beams land later still, so they check their tile again on
// arrival. The returned seconds have to allow for these delays, as they tell the caller how long
// to wait.
constexpr int kSpecialScore = 200;
constexpr float kLineRunTime = 0.3f;
constexpr float kBombRunTime = 0.2f;
// A floor for the ball's wait. Three tiles need 0.1 + 1.2 + 0.18 = 1.48 s and still get 1.5; four
// need 1.54 and go past it.
constexpr float kBallRunTime = 1.5f;
// The colour effect starts this long after its ball fires.
constexpr float kBallDelay = 0.1f;
// A colour effect's beams start 0.06 s apart; its run time is 0.06 s a tile plus 1.2 s.
constexpr float kBeamStagger = 0.06f;
// With n beams the last one starts at 0.1 + 0.06n and flies 0.6 s, so it lands at 0.7 + 0.06n. The
// base of 1.2 leaves half a second after that landing.
constexpr float kColourRunBase = 1.2f;

}  // namespace

// Returns how long the fired effect runs, or -1 when the cell is empty or its tile has no special
// handled here. The type matters only for lines, which pass it to countFiredCopy; matchArea
// ignores it and a ball draws its own colour.
float GameKernel::matchSpecial(int column, int row, int type) {
  BaseBox* tile = pieces[cellAt(column, row)];
  if (tile == nullptr) return -1.0f;
  switch (tile->special) {
    case board::special::kRow:
    case board::special::kColumn: {
      score += kSpecialScore;
      if (tile->special == board::special::kRow) {
        matchRow(column, row, type, true);
      } else {
        matchCol(column, row, type, true);
      }
      kernelplay::playCooled(this, cooldowns.line, 0.15f, "music/hengshu.mp3");
      tile->setSpecial(board::special::kNone);
      return kLineRunTime;
    }
    case board::special::kBomb:
      score += kSpecialScore;
      matchArea(column, row, type);
      kernelplay::playCooled(this, cooldowns.bomb, 0.15f, "music/bomb.mp3");
      kernelplay::playSkeletonOnce(boardNode, "boom", "animation2", getPoint(column, row), 15, 1.0f);
      // A bomb that is not armed keeps its special and goes to willBomb; only an armed one loses
      // it here.
      if (tile->armed) {
        tile->setSpecial(board::special::kNone);
      } else {
        tile->willBomb();
      }
      return kBombRunTime;
    case board::special::kBall: {
      score += kSpecialScore;
      tile->setSpecial(board::special::kNone);
      // The colour is drawn now, so the pass can wait for every beam: the effect's own run time from its start
      // 0.1 s later, for as many tiles of that colour as the board holds now (it can only find fewer).
      const board::Board b = snapshot();
      const int colour = board::drawBallColour(b, [] { return std::rand(); });
      // An upper estimate of the beams to come: 12 tiles of the colour give 0.1 + 1.2 + 0.72 =
      // 2.02 s.
      int candidates = 0;
      for (int c = 0; c < b.cols; ++c) {
        for (int r = 0; r < b.rows; ++r) candidates += board::checkSame(b, c, r, colour, 0) ? 1 : 0;
      }
      // The run time matchColor returns is dropped, because the caller needs its answer before the
      // effect has started.
      kernelplay::after(this, kBallDelay, [this, column, row, colour] { matchColor(column, row, colour, 0); });
      return std::max(kBallRunTime, kBallDelay + kColourRunBase + kBeamStagger * static_cast<float>(candidates));
    }
    default:
      return -1.0f;
  }
}

void GameKernel::matchRow(int column, int row, int colour, bool count) { fireBeams(column, row, colour, count, true); }

void GameKernel::matchCol(int column, int row, int colour, bool count) { fireBeams(column, row, colour, count, false); }

// Shared body of row and column beams; across chooses the axis for the marks, the squash and the
// picture. With count set, countFiredCopy runs first, so the snapshot includes any change it makes
// to the board.
void GameKernel::fireBeams(int column, int row, int colour, bool count, bool across) {
  if (count) {
    countFiredCopy(colour, across ? board::special::kRow : board::special::kColumn, column, row, getPoint(column, row));
  }
  board::Board b = snapshot();
  const std::vector<board::CellRef> jellies =
      across ? board::markRowBeam(b, column, row) : board::markColumnBeam(b, column, row);
  applyMarks(b);
  for (const board::CellRef& j : jellies) {
    // Jellies give way from the source: for a row fired at column 4, one at column 6 shifts 15 to
    // the right and one at column 2 shifts 15 to the left, both narrowed to 0.75.
    const float away = across ? kernelplay::sign(j.column - column) * 15.0f : 0.0f;
    const float up = across ? 0.0f : kernelplay::sign(j.row - row) * 15.0f;
    kernelplay::squashJelly(pieces[cellAt(j.column, j.row)], 0.1f, across ? 0.75f : 1.0f, across ? 1.0f : 0.75f,
                engine::Vec2(away, up));
  }
  const float turn = across ? 0.0f : 90.0f;
  for (const float extra : {0.0f, 180.0f}) {
    if (engine::Node* beam =
            kernelplay::playArmature(boardNode, "hengshuxiaoshuiguo", 0, getPoint(column, row), 15, 0.5f)) {
      beam->setRotation(turn + extra);
    }
  }
}

void GameKernel::matchArea(int column, int row, int /*colour*/) {
  board::Board b = snapshot();
  const board::BlastResult blast = board::markBlast(b, column, row);
  applyMarks(b);
  for (const board::CellRef& j : blast.jellies) {
    const int dc = j.column - column;
    const int dr = j.row - row;
    // Only an axis on which the jelly lies apart from the bomb is squeezed; a diagonal one shrinks
    // on both.
    kernelplay::squashJelly(pieces[cellAt(j.column, j.row)], 0.1f, dc != 0 ? 0.8f : 1.0f, dr != 0 ? 0.8f : 1.0f,
                engine::Vec2(kernelplay::sign(dc) * 15.0f, kernelplay::sign(dr) * 15.0f));
  }
  for (const board::CellRef& p : blast.pushed) {
    BaseBox* tile = pieces[cellAt(p.column, p.row)];
    if (tile == nullptr) continue;
    tile->setTag(board::kBlastTag);
    const engine::Vec2 out(kernelplay::sign(p.column - column), kernelplay::sign(p.row - row));
    // Nearer tiles swell more: a direct neighbour peaks at 1.25, a diagonal one at 1.15.
    const float peak = 1.35f - 0.1f * static_cast<float>(std::abs(p.row - row) + std::abs(p.column - column));
    // The moves of -20, +40 and -20 add up to zero, so the tile ends where it stood, at scale 1.
    // Changing one of them means changing the others.
    tile->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(0.1f, 1.1f), engine::MoveBy::create(0.15f, out * -20.0f)}),
         engine::Spawn::create({engine::ScaleTo::create(0.1f, peak), engine::MoveBy::create(0.15f, out * 40.0f)}),
         engine::Spawn::create({engine::ScaleTo::create(0.1f, 1.0f), engine::MoveBy::create(0.1f, out * -20.0f)})}));
    scoreClearedTile(*tile, p.column, p.row);
  }
}

// Points grow with the combo: a comboCount of 2 gives three times kTileScore. One tile can report
// to the targets more than once, by its type and also as popcorn or as sugared. The tile is read
// again after setTarget and boxAction, so neither call may destroy it.
void GameKernel::scoreClearedTile(const BaseBox& tile, int column, int row) {
  score += kernelplay::kTileScore * (comboCount + 1);
  setTarget(column, row, tile.type);
  boxAction(tile.type, column, row);
  if (tile.type == board::kSugarType && tile.kind == 2) setTarget(column, row, TargetCode::kPopcorn);
  if (tile.sugared) setTarget(column, row, TargetCode::kSugared + tile.type);
}

float GameKernel::matchColor(int column, int row, int type, int kind) {
  board::Board b = snapshot();
  const std::vector<board::CellRef> hits = board::markColour(b, column, row, type, kind);
  applyMarks(b);
  const std::size_t ballCell = cellAt(column, row);
  if (BaseBox* ball = pieces[ballCell]; ball != nullptr && cages[ballCell] == nullptr) ball->setVisible(false);
  // When a dim layer is already up, the new one is fully transparent, so overlapping colour
  // effects do not darken the board twice. Each effect still removes only its own layer.
  engine::LayerColor* dim = engine::LayerColor::create(
      engine::Color4B{0, 0, 0, static_cast<uint8_t>(tileLayer->getChildByName("color_layer") != nullptr ? 0 : 150)});
  if (dim != nullptr) {
    dim->setScale(2.0f);
    tileLayer->addChild(dim, 20, "color_layer");
  }
  const char* look = takeColourLook();
  engine::RefPtr<engine::Node> ballLook(kernelplay::playArmature(boardNode, look, 0, getPoint(column, row), 21, 0.0f));
  AudioUtils::playSound("music/butterfly.mp3");
  for (std::size_t k = 1; k <= hits.size(); ++k) {
    const board::CellRef target = hits[k - 1];
    playColourBeam(column, row, target.column, target.row, static_cast<int>(k),
                   0.1f + kBeamStagger * static_cast<float>(k));
  }
  const float n = static_cast<float>(hits.size());
  engine::RefPtr<engine::Node> dimLayer(dim);
  // Runs 0.2 s before the returned time is up. The references keep both nodes alive until then,
  // and either may be null if its creation failed.
  kernelplay::after(this, kBeamStagger * n + 1.0f, [ballLook, dimLayer] {
    if (ballLook) ballLook->removeFromParent();
    if (dimLayer) dimLayer->removeFromParent();
  });
  return kBeamStagger * n + kColourRunBase;
}

// The booster look is used up by reading it: the next call gets the ordinary one unless the flag
// is set again.
const char* GameKernel::takeColourLook() {
  const char* look = boosters.colourBoosterLook ? "candydaoju_caiqiu" : "candycaiseqiu";
  boosters.colourBoosterLook = false;
  return look;
}

void GameKernel::playColourBeam(int fromColumn, int fromRow, int column, int row, int k, float delay) {
  const engine::Vec2 start = getPoint(fromColumn, fromRow);
  const engine::Vec2 end = getPoint(column, row);
  engine::BezierConfig curve;
  // The first control point lies away from the target, so the beam swings back before it turns: a
  // target to the left bends it 150 to the right first. An equal column counts as right and an
  // equal row as above.
  curve.controlPoint_1 = start + engine::Vec2(column < fromColumn ? 150.0f : -150.0f, row < fromRow ? 150.0f : -150.0f);
  curve.controlPoint_2 = end - engine::Vec2(100.0f, 100.0f);
  curve.endPosition = end;
  // The beam aims at the tile it chose: on landing the tile must still stand in its cell.
  engine::RefPtr<BaseBox> aimed(pieces[cellAt(column, row)]);
  kernelplay::after(this, delay, [this, start, curve, aimed, column, row, k] {
    engine::MotionStreak* streak =
        engine::MotionStreak::create(0.5f, 1.0f, 22.0f, engine::Color3B::WHITE, "streak.png");
    if (streak != nullptr) {
      streak->setPosition(start);
      boardNode->addChild(streak, 20);
    }
    if (k % 2 == 0) {
      if (engine::ParticleSystem* trail = engine::ParticleSystem::create("lizi/tuowei.plist")) {
        trail->setPosition(start);
        boardNode->addChild(trail, 20);
        trail->runAction(engine::Sequence::create(
            {engine::BezierTo::create(0.6f, curve), engine::DelayTime::create(0.5f), engine::RemoveSelf::create()}));
      }
    }
    engine::RefPtr<engine::Node> beam(streak);
    auto land = [this, aimed, beam, column, row] {
      landColourBeam(aimed.get(), column, row);
      // The streak's tail takes 0.5 s to fade, so the node stays 0.8 s after landing.
      if (beam)
        beam->runAction(engine::Sequence::create({engine::DelayTime::create(0.8f), engine::RemoveSelf::create()}));
    };
    if (streak != nullptr) {
      streak->runAction(
          engine::Sequence::create({engine::BezierTo::create(0.6f, curve), engine::CallFunc::create(land)}));
    } else {
      // Without a streak the landing still comes after the same 0.6 s, so the tile reacts on time.
      kernelplay::after(this, 0.6f, land);
    }
  });
}

void GameKernel::landColourBeam(BaseBox* aimed, int column, int row) {
  if (engine::SkeletonAnimation* spark =
          engine::SkeletonAnimation::createWithJsonFile("ani/yuansu/skeleton.json", "ani/yuansu/skeleton.atlas")) {
    spark->setPosition(getPoint(column, row));
    boardNode->addChild(spark, 21);
    spark->setAnimation(0, "a1", true);
    spark->runAction(engine::Sequence::create({engine::DelayTime::create(0.4f), engine::RemoveSelf::create()}));
  }
  const std::size_t i = cellAt(column, row);
  // A tile removed or moved since the beam left is not touched.
  if (aimed == nullptr || pieces[i] != aimed) return;
  if (Cage* cage = cages[i]) {
    cage->setLocalZOrder(board::layer::kHighlight);
    return;
  }
  aimed->setLocalZOrder(board::layer::kHighlight);
  // Ten swings of 0.1 s after a 0.05 s swell take 1.05 s. Each swing returns to its starting
  // angle, while the scale stays at 1.1.
  aimed->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(0.05f, 1.1f),
       engine::Repeat::create(
           engine::Sequence::create({engine::RotateBy::create(0.05f, 5.0f), engine::RotateBy::create(0.05f, -5.0f)}),
           10)}));
}

// Pushes a tile by 20 and back. Directions 1 to 4 are up, down, left and right, and other values
// do nothing. The tile flattens along the way it moves and widens across it.
void GameKernel::dongyidong(int column, int row, int direction) {
  // Only cells of the lower nine rows are nudged.
  if (column < 0 || column > 8 || row < 0 || row > 8 || column >= cols || row >= rows) return;
  const std::size_t i = cellAt(column, row);
  BaseBox* tile = pieces[i];
  if (tile == nullptr || bubbles[i] != nullptr || obstacles[i] != nullptr || cages[i] != nullptr) return;
  engine::Vec2 by;
  float sx = 1.0f;
  float sy = 1.0f;
  switch (direction) {
    case 1:
      by = engine::Vec2(0, 20);
      sx = 1.15f;
      sy = 0.85f;
      break;
    case 2:
      by = engine::Vec2(0, -20);
      sx = 1.15f;
      sy = 0.85f;
      break;
    case 3:
      by = engine::Vec2(-20, 0);
      sx = 0.85f;
      sy = 1.15f;
      break;
    case 4:
      by = engine::Vec2(20, 0);
      sx = 0.85f;
      sy = 1.15f;
      break;
    default:
      return;
  }
  tile->runAction(engine::Sequence::create(
      {kernelplay::moveScale(0.2f, by, sx, sy), kernelplay::moveScale(0.2f, -by, 1.0f, 1.0f)}));
}
