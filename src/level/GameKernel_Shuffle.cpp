// The shuffle of a board with no valid swap left: the no-more-matches picture pops, every plain tile takes a new
// colour in a diagonal wave from the top-left cell (level/ShuffleRules.h picks the tiles and their waves),
// and the follow-up clears what the shuffle matched, turns the conveyor, ends the move, shuffles again, or after
// five fruitless shuffles gives the free colour ball. A board on which not even the ball makes a swap cannot go
// on: the level ends as out of moves.
#include <string>
#include <vector>

#include "app/AudioUtils.h"
#include "app/MyUtils.h"
#include "board/BaseBox.h"
#include "board/GameKernel.h"
#include "board/HitRules.h"
#include "board/KernelPlay.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "engine/particle.h"
#include "level/ShuffleRules.h"

namespace {

constexpr const char* kNoMoreMatches = "wenzi/No-More-Matches.png";
constexpr int kPictureZ = 200;
// The picture waits hidden, then pops from this squashed scale.
constexpr float kPictureWait = 1.0f;
constexpr float kPictureScaleX = 0.6f;
constexpr float kPictureScaleY = 0.4f;
// Each tile grows to kTilePeak and back (kTileStep seconds each) while it jumps kJumpHeight onto its cell.
constexpr float kTilePeak = 1.35f;
constexpr float kTileStep = 0.15f;
constexpr float kJumpHeight = 30.0f;
constexpr float kSparkleSeconds = 1.5f;
constexpr float kClearSoundCooldown = 0.15f;

// Seconds of the text pop (MyUtils::showAction).
float popSeconds() {
  const auto* pop = dynamic_cast<engine::FiniteTimeAction*>(MyUtils::showAction());
  return pop != nullptr ? pop->getDuration() : 0.0f;
}

}  // namespace

void GameKernel::exchangeBox() {
  if (shuffleState.running) {
    engine::log("GameKernel: level %d: a shuffle is already running", level);
    return;
  }
  shuffleState.running = true;
  stopHintTimer();
  inputEnabled = false;
  shuffleCount += 1;
  engine::log("GameKernel: level %d has no valid swap left: shuffle %d", level, shuffleCount);
  popCentreText(kNoMoreMatches, kPictureZ, kPictureWait, kPictureScaleX, kPictureScaleY);
  // The wave waits for the picture's pop, also when the picture is missing.
  kernelplay::after(this, kPictureWait + popSeconds(), [this] { shuffleWave(); });
}

void GameKernel::shuffleWave() {
  AudioUtils::playSound("music/exchange.mp3");
  const std::vector<flow::ShuffledTile> tiles = flow::shuffledTiles(snapshot(), [this](board::CellRef c) {
    BaseBox* tile = pieces[cellAt(c.column, c.row)];
    return tile != nullptr ? tile->getRandomType() : 0;
  });
  for (const flow::ShuffledTile& t : tiles) {
    engine::RefPtr<BaseBox> tile(pieces[cellAt(t.cell.column, t.cell.row)]);
    if (!tile) continue;
    const int column = t.cell.column;
    const int row = t.cell.row;
    const int type = t.type;
    kernelplay::after(this, static_cast<float>(t.wave) * flow::kShuffleWaveStep, [this, tile, column, row, type] {
      // Input is off while the wave runs, so the tile still stands in its cell; a tile that does not is left alone.
      if (pieces[cellAt(column, row)] != tile.get()) return;
      tile->setLocalZOrder(board::layer::kLifted);
      const engine::Vec2 at = getPoint(column, row);
      playChangeSparkle(getActualPoint(at));
      BaseBox* self = tile.get();
      tile->runAction(engine::Sequence::create(
          {engine::Spawn::create({engine::Sequence::create({engine::ScaleTo::create(kTileStep, kTilePeak),
                                                            engine::ScaleTo::create(kTileStep, 1.0f)}),
                                  engine::JumpTo::create(2 * kTileStep, at, kJumpHeight, 1)}),
           engine::CallFunc::create([self, type] {
             self->setLocalZOrder(board::layer::kTile);
             self->setType(type);
           })}));
    });
  }
  kernelplay::after(this, flow::followUpDelay(flow::longestWave(tiles)), [this] { shuffleFollowUp(); });
}

void GameKernel::shuffleFollowUp() {
  shuffleState.running = false;
  flow::ShuffleCheck check;
  check.match = matchAll(false);
  check.conveyorDue = movingBoard && moveFlags.moveBoardDue;
  check.validSwap = validateBox();
  check.shufflesInRow = shuffleCount;
  switch (flow::afterShuffle(check)) {
    case flow::AfterShuffle::ClearMatch:
      markMatches();
      playClearSound(kClearSoundCooldown);
      doClear(true);
      shuffleCount = 0;
      return;
    case flow::AfterShuffle::MoveBoard:
      moveFlags.moveBoardDue = false;
      moveBoard();
      return;
    case flow::AfterShuffle::HandOver:
      endShuffledMove();
      return;
    case flow::AfterShuffle::ShuffleAgain:
      exchangeBox();
      return;
    case flow::AfterShuffle::GiveBall:
      shuffleCount = 0;
      // The ball goes where it makes a swap, so the move ends as after a shuffle that left one.
      if (giveColourBall(true)) {
        endShuffledMove();
      } else {
        endDeadBoard();
      }
      return;
  }
}

void GameKernel::endShuffledMove() {
  if (checkGame()) return;
  shuffleCount = 0;
  flipTurn();
  if (versus) {
    handTurnOver();
    return;
  }
  handBackInput();
}

void GameKernel::endDeadBoard() {
  engine::log("GameKernel: level %d cannot go on: no swap can be made on its board", level);
  inputEnabled = false;
  movesLeft = 0;
  setMove(movesLeft);
  if (checkGame()) return;
  // Moves decide nothing in a versus level: the board waits for its decision with input off.
  engine::log("GameKernel: level %d: the board without a swap waits for the level's decision", level);
}

void GameKernel::playChangeSparkle(const engine::Vec2& at) {
  engine::ParticleSystem* sparkle = engine::ParticleSystem::create("lizi/change.plist");
  if (sparkle == nullptr) return;
  sparkle->setPosition(at);
  addChild(sparkle, board::kEffectZ);
  sparkle->runAction(
      engine::Sequence::create({engine::DelayTime::create(kSparkleSeconds), engine::RemoveSelf::create()}));
}

engine::Sprite* GameKernel::popCentreText(const std::string& picture, int z, float wait, float scaleX, float scaleY) {
  engine::Sprite* text = engine::Sprite::create(picture);
  auto* pop = dynamic_cast<engine::FiniteTimeAction*>(MyUtils::showAction());
  if (text == nullptr || pop == nullptr) return nullptr;
  text->setCascadeOpacityEnabled(true);
  text->setPosition(visibleSize.width / 2, visibleSize.height / 2);
  addChild(text, z);
  std::vector<engine::FiniteTimeAction*> steps;
  if (wait > 0) {
    text->setScale(0.0f);
    steps.push_back(engine::DelayTime::create(wait));
    steps.push_back(engine::CallFunc::create([text, scaleX, scaleY] { text->setScale(scaleX, scaleY); }));
  } else {
    text->setScale(scaleX, scaleY);
  }
  // The pop ends faded out; the picture then goes rather than stay on the controller unseen.
  steps.push_back(pop);
  steps.push_back(engine::RemoveSelf::create());
  text->runAction(engine::Sequence::create(steps));
  return text;
}
