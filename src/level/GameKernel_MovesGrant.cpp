// The extra moves' fly-in: 5 moves for a continue or the revive pack, 3 for a later continue or the out-of-moves
// video, 2 for the level start's video. A banner crosses the screen while the grant's picture jumps onto the moves
// counter; then the moves land one by one and the end step gives the board back (or shuffles it). The +5 moves
// from the second continue on also bring a colour ball by comet onto a random plain tile.
//
// The moves land on the controller's clock, not on the pictures', so they come also when a picture is missing,
// and never once the controller is gone or has left the scene (its actions stop with it). The ball's tile is
// chosen by its cell and held; when the comet arrives it turns only if that tile still stands there as it was.
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/AudioUtils.h"
#include "board/BaseBox.h"
#include "board/GameKernel.h"
#include "board/HitRules.h"
#include "board/KernelPlay.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "engine/particle.h"
#include "engine/skeleton.h"
#include "level/ContinueRules.h"
#include "level/ScreenRules.h"
#include "level/ShuffleRules.h"
#include "level/StartBonusRules.h"

namespace {

constexpr const char* kGrantSound = "music/add5move.mp3";
// Z-orders on the controller: the banner under the flying picture.
constexpr int kBannerZ = 20;
constexpr int kPictureZ = 25;
// The start video's moves bring the mascot back from its disappointment.
constexpr float kMascotCheerUp = 0.2f;

// Plays the fly-in of `look` on `k`: `landed` runs at each +1 move step, then `ended`, on the controller's clock.
void flyIn(GameKernel& k, const flow::FlyIn& look, const std::function<void()>& landed,
           const std::function<void()>& ended) {
  AudioUtils::playSound(kGrantSound);
  const float width = k.visibleSize.width;
  engine::Sprite* banner = engine::Sprite::create(flow::kFlyInBanner);
  const float bannerWidth = banner != nullptr ? banner->getContentSize().width : 0.0f;
  const engine::Vec2 from(-bannerWidth / 2, flow::kFlyInY);
  if (banner != nullptr) {
    banner->setPosition(from);
    k.addChild(banner, kBannerZ);
    banner->runAction(engine::Sequence::create(
        {engine::MoveTo::create(flow::kFlyInBannerCross, engine::Vec2(width + bannerWidth / 2, flow::kFlyInY)),
         engine::RemoveSelf::create()}));
  }
  if (engine::Sprite* picture = engine::Sprite::create(look.picture)) {
    picture->setPosition(from);
    picture->setScale(flow::kFlyInStartScale);
    k.addChild(picture, kPictureZ);
    const engine::Vec2 counter(flow::kMovesCounterX, flow::kMovesCounterY);
    picture->runAction(engine::Sequence::create(
        {engine::MoveTo::create(flow::kFlyInToCentre, engine::Vec2(width / 2, flow::kFlyInY)),
         engine::DelayTime::create(flow::kFlyInPause),
         engine::Spawn::create({engine::ScaleTo::create(look.jumpSeconds, look.jumpScale),
                                engine::JumpTo::create(look.jumpSeconds, counter, flow::kFlyInJumpHeight, 1)}),
         engine::Spawn::create(
             {engine::ScaleTo::create(flow::kFlyInVanish, 0.0f), engine::FadeOut::create(flow::kFlyInVanish)}),
         engine::DelayTime::create(flow::flyInEndAt(look) - flow::flyInVanished(look)), engine::RemoveSelf::create()}));
  }
  std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(flow::flyInVanished(look))};
  for (int n = 0; n < look.moves; ++n) {
    steps.push_back(engine::DelayTime::create(flow::kFlyInMoveStep));
    steps.push_back(engine::CallFunc::create(landed));
  }
  steps.push_back(engine::CallFunc::create(ended));
  k.runAction(engine::Sequence::create(steps));
}

}  // namespace

void GameKernel::add5Step() {
  if (flow::colourBallDue(continuesUsed)) sendContinueBall();
  flyIn(
      *this, flow::flyInFor(flow::MovesGrant::Five),
      [this] {
        landGrantedMove(true);
        if (mascot != nullptr) mascot->setAnimation(0, flow::kMascotRest, true);
      },
      [this] { endMovesGrant(true); });
}

void GameKernel::add3Step() {
  flyIn(
      *this, flow::flyInFor(flow::MovesGrant::Three), [this] { landGrantedMove(true); },
      [this] { endMovesGrant(true); });
}

void GameKernel::add2Step() {
  levelStart.startBonusWait = flow::kStartBonusWait;
  flyIn(
      *this, flow::flyInFor(flow::MovesGrant::Two),
      [this] {
        landGrantedMove(false);
        if (mascot == nullptr) return;
        mascot->setMix(flow::kMascotSad, flow::kMascotRest, kMascotCheerUp);
        mascot->setAnimation(0, flow::kMascotRest, true);
      },
      [this] { endMovesGrant(false); });
}

void GameKernel::landGrantedMove(bool afterLoss) {
  // Moves given after the loss take the level back into play.
  if (afterLoss) {
    outcome = Outcome::None;
    outcomeHandedOn = false;
  }
  movesLeft += 1;
  setMove(movesLeft);
}

void GameKernel::endMovesGrant(bool inputBack) {
  if (!validateBox()) {
    exchangeBox();
    return;
  }
  // The level start's moves leave input to the start sequence.
  if (inputBack) inputEnabled = true;
}

void GameKernel::sendContinueBall() {
  const std::vector<board::CellRef> candidates = flow::giftCandidates(snapshot(), false);
  if (candidates.empty()) {
    engine::log("GameKernel: level %d: the continue's colour ball finds no plain tile", level);
    return;
  }
  const board::CellRef cell = candidates[static_cast<std::size_t>(std::rand()) % candidates.size()];
  BaseBox* tile = pieces[cellAt(cell.column, cell.row)];
  if (tile == nullptr) return;
  tile->setLocalZOrder(board::layer::kLifted);
  tile->reserved = true;
  if (flow::easingDue(continuesUsed)) reduceProbType();
  engine::RefPtr<BaseBox> aimed(tile);
  kernelplay::after(this, flow::kBallCometWait, [this, cell, aimed] {
    const auto arrive = [this, cell, aimed] { landContinueBall(cell, aimed.get()); };
    engine::ParticleSystem* comet = engine::ParticleSystem::create(flow::kBallComet);
    if (comet == nullptr) {
      kernelplay::after(this, flow::kBallCometFlight, arrive);
      return;
    }
    comet->setPosition(visibleSize.width / 2, visibleSize.height + flow::kBallCometAbove);
    addChild(comet, board::kEffectZ);
    comet->runAction(engine::Sequence::create(
        {engine::MoveTo::create(flow::kBallCometFlight, getActualPoint(getPoint(cell.column, cell.row))),
         engine::CallFunc::create(arrive), engine::DelayTime::create(flow::kBallCometLinger),
         engine::RemoveSelf::create()}));
  });
}

void GameKernel::landContinueBall(board::CellRef cell, BaseBox* aimed) {
  if (aimed == nullptr) return;
  aimed->reserved = false;
  aimed->setLocalZOrder(board::layer::kTile);
  // The tile may have been cleared, moved or made special while the comet flew.
  const bool stands = board::inGrid(cell.column, cell.row) && pieces[cellAt(cell.column, cell.row)] == aimed &&
                      aimed->special == board::special::kNone;
  if (!stands) {
    engine::log("GameKernel: level %d: the continue's colour ball finds its tile at %d,%d gone", level, cell.column,
                cell.row);
    return;
  }
  turnIntoColourBall(*aimed, getActualPoint(getPoint(cell.column, cell.row)));
}
