// The level-complete sequence and the end bonus of a won targets level: after the celebration each move left is
// worth 1000 points and flies as a comet from the moves panel onto a random plain tile, which becomes a special;
// then the specials on the board detonate, at most three a wave, through the ordinary clear pass, until none is
// left and the decision ends the level. Which tiles, kinds and specials are rules (level/OutcomeRules.h).
//
// A pass that finds fewer plain tiles than moves leaves the moves it could not convert for a later pass, which
// the next decision starts at once (the celebration is not played again); a pass that can convert nothing on a
// board without specials gives the moves up, so the end bonus always ends.
#include <cstdlib>

#include "app/AudioUtils.h"
#include "app/SDKUtil.h"
#include "board/BaseBox.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "engine/log.h"
#include "engine/particle.h"
#include "engine/skeleton.h"
#include "level/OutcomeRules.h"
#include "level/ScreenRules.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"

namespace {

// The celebration's steps, seconds from the start of the sequence and from its banner.
constexpr float kBannerDelay = 0.6f;
constexpr float kThrowDelay = 1.5f;
// Z-orders on the level layer: the banner and the comets; the flash on the tile layer.
constexpr int kBannerZ = 20;
constexpr int kCometZ = 20;
constexpr int kFlashZ = 100;
// A comet's flight (one jump this high, points) and how long it stays after its arrival, seconds.
constexpr float kCometFlight = 0.4f;
constexpr float kCometHeight = -20.0f;
constexpr float kCometLinger = 0.3f;
// The special-creation sound plays at most once in this many seconds.
constexpr float kSpecialSoundCooldown = 0.15f;

}  // namespace

void GameKernel::levelComplete() {
  endBonus.started = true;
  if (engine::Node* arrow = getChildByName("jiantoudorsk")) arrow->runAction(engine::FadeOut::create(0.1f));
  SDKUtil::getInstance()->addBannerEvent(bannerLevelComplete);
  AudioUtils::playBonusMusic();
  kernelplay::after(this, kBannerDelay, [this] {
    AudioUtils::playSound("music/zestrel_time.mp3");
    if (mascot != nullptr) mascot->setAnimation(0, flow::kMascotCheer, true);
    kernelplay::playOnce(this, "zestreltime", engine::Vec2(visibleSize.width / 2, visibleSize.height / 2), kBannerZ);
    const int interstitial = flow::levelCompleteInterstitial(GameScene::isEventLevel(), LevelScene::curLevel);
    if (interstitial >= 0) SDKUtil::getInstance()->addInterstitialEvent(interstitial);
    kernelplay::after(this, kThrowDelay, [this] {
      bonusMode = true;
      celebrate(false, [this] { zestrelTime(); });
    });
  });
}

void GameKernel::zestrelTime() {
  const int moves = movesLeft;
  const std::vector<flow::BonusPick> picks =
      flow::endBonusPicks(flow::endBonusCandidates(snapshot()), moves, [] { return std::rand(); });
  for (std::size_t i = 0; i < picks.size(); ++i) {
    const flow::BonusPick pick = picks[i];
    BaseBox* tile = pieces[cellAt(pick.cell.column, pick.cell.row)];
    if (tile == nullptr) continue;
    tile->reserved = true;
    tile->setLocalZOrder(board::layer::kLifted);
    kernelplay::after(this, static_cast<float>(i) * flow::kCometInterval,
                      [this, pick] { sendBonusComet(pick.cell, pick.special); });
  }
  kernelplay::after(this, flow::waveDelay(moves), [this, moves] {
    const int left = flow::movesAfterPass(movesLeft, moves, hasSpecial());
    if (left < 0 && movesLeft > 0) engine::log("GameKernel: %d moves left that no tile can take", movesLeft);
    movesLeft = left;
    doZestrel();
  });
}

void GameKernel::sendBonusComet(board::CellRef cell, int special) {
  movesLeft -= 1;
  setMove(movesLeft);
  score += flow::kMoveBonusScore;
  shownScore += flow::kMoveBonusShown;
  // The comet leaves the moves panel; without one it leaves the top of the screen's centre.
  engine::Vec2 from(visibleSize.width / 2, visibleSize.height);
  if (screen.movesPanel != nullptr) {
    const engine::Rect box = screen.movesPanel->getBoundingBox();
    from = engine::Vec2(box.getMidX(), box.getMidY());
    from.x = getActualPoint(from).x;
  }
  const auto arrive = [this, cell, special] { landBonusComet(cell, special); };
  engine::ParticleSystem* comet = engine::ParticleSystem::create("lizi/FX_Hero_Comet.plist");
  if (comet == nullptr) {
    kernelplay::after(this, kCometFlight, arrive);
    return;
  }
  comet->setPosition(from);
  addChild(comet, kCometZ);
  const engine::Vec2 to = getActualPoint(getPoint(cell.column, cell.row));
  comet->runAction(engine::Sequence::create({engine::JumpTo::create(kCometFlight, to, kCometHeight, 1),
                                             engine::CallFunc::create(arrive), engine::DelayTime::create(kCometLinger),
                                             engine::RemoveSelf::create()}));
}

void GameKernel::landBonusComet(board::CellRef cell, int special) {
  kernelplay::playCooled(this, cooldowns.special, kSpecialSoundCooldown, "music/shengcheng.mp3");
  if (!board::inGrid(cell.column, cell.row)) return;
  BaseBox* tile = pieces[cellAt(cell.column, cell.row)];
  if (tile == nullptr) return;
  tile->reserved = false;
  tile->setLocalZOrder(board::layer::kTile);
  tile->setSpecial(special);
  // Armed at once, it blasts only once.
  if (special == board::special::kBomb) tile->willBomb();
  tile->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.1f), engine::ScaleTo::create(0.2f, 1.3f), engine::ScaleTo::create(0.1f, 1.0f)}));
  kernelplay::playLandingFlash(tileLayer, getPoint(cell.column, cell.row), kFlashZ);
}

void GameKernel::doZestrel() {
  bonusMode = true;
  for (const board::CellRef& c : flow::detonationPicks(snapshot()))
    clearMark[cellAt(c.column, c.row)] = board::mark::kClear;
  doClear(true);
}
