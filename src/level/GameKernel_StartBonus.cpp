// The start bonuses on a fresh board: the free boosters of a rewarded video, the pre-level boosters the player
// chose (three more moves, a column clearer and a bomb, a colour ball) and the win-streak bonus. A bonus picks
// its tiles at random among the eligible ones (StartBonusRules.h), holds them at once so that later picks skip
// them, and turns each into its special a moment later. A pre-level or free booster is used up only when all
// its specials found a tile; otherwise it stays owed to the next level start.
#include <cstdlib>
#include <vector>

#include "app/AudioUtils.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "board/BaseBox.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "board/MechanicRules.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "level/StartBonusRules.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"

namespace {

// What the analytics call each pre-level booster when it is used.
constexpr const char* kBringEvents[3] = {"daoju_move3", "daoju_heng_bomb", "daoju_hudie"};

// The +3 moves flight: a banner crosses the screen while the booster's picture flies to the moves counter.
constexpr float kFlightY = 800.0f;
const engine::Vec2 kMovesCounter(80.0f, 1210.0f);
// From the end of its wait: 0.5 s to the centre, 0.3 s there, 0.5 s to the counter; then a move every 0.06 s.
constexpr float kMovesLand = 1.3f;
constexpr float kMoveStep = 0.06f;

// The change of a picked tile; a tile no longer standing on the board (a cascade took it) is left alone.
void turnPicked(GameKernel& k, BaseBox& tile, int special) {
  if (!board::inGrid(tile.column, tile.row) || k.pieces[cellAt(tile.column, tile.row)] != &tile) return;
  tile.setLocalZOrder(board::layer::kTile);
  tile.reserved = false;
  AudioUtils::playcoinSound("music/freeboots.mp3");
  tile.setSpecial(special);
  tile.setScale(0.1f);
  tile.runAction(engine::EaseBackOut::create(engine::ScaleTo::create(1.5f, 1.0f)));
  kernelplay::playArmature(&tile, "shengcdaoju", 0, engine::Vec2(tile.getContentSize().width / 2, -30), 20, 1.0f);
}

// Picks a tile for every special, holds it (z 6, reserved) and schedules its change. With `allOrNothing`, nothing
// is picked when too few tiles are eligible, and false is returned.
bool placeSpecials(GameKernel& k, const std::vector<flow::BonusSpecial>& specials, bool allOrNothing) {
  const std::vector<board::CellRef> tiles = flow::startBonusTiles(k.snapshot());
  if (allOrNothing && tiles.size() < specials.size()) return false;
  const std::vector<board::CellRef> picks =
      board::pickRandom(tiles, static_cast<int>(specials.size()), [] { return std::rand(); });
  for (std::size_t n = 0; n < picks.size(); ++n) {
    BaseBox* tile = k.pieces[cellAt(picks[n].column, picks[n].row)];
    if (tile == nullptr) continue;
    tile->setLocalZOrder(board::layer::kLifted);
    tile->reserved = true;
    engine::RefPtr<BaseBox> held(tile);
    const int special = specials[n].special;
    kernelplay::after(&k, specials[n].delay, [&k, held, special] { turnPicked(k, *held, special); });
  }
  return true;
}

// One pre-level booster of `slot` is used: reported, its flag cleared, its stock lowered and saved.
void useBringBooster(int slot) {
  SDKUtil::getInstance()->addUserEvent("use", kBringEvents[slot]);
  LevelScene::g_bringBoots[slot] = false;
  PropSystem* props = PropSystem::getInstance();
  props->addOutTool(slot, -1);
  props->SaveData();
}

// Pre-level booster `slot` (1 or 2) places `bonus` when chosen and when its tiles are there.
void bringSpecials(GameKernel& k, int slot, flow::SpecialsBonus bonus) {
  if (!LevelScene::g_bringBoots[slot]) return;
  if (!placeSpecials(k, flow::bonusSpecials(bonus), true)) {
    engine::log("GameKernel: pre-level booster %d waits for the next level (too few tiles to place it on)", slot + 1);
    return;
  }
  useBringBooster(slot);
  k.inputEnabled = false;
  k.levelStart.startBonusWait = flow::kStartBonusWait;
}

// Three more moves: the flight waits startBonusWait (another bonus's specials first); the moves are added on the
// controller's clock, so they come also when a picture is missing.
void flyBonusMoves(GameKernel& k) {
  const float wait = k.levelStart.startBonusWait;
  const float width = k.visibleSize.width;
  engine::Sprite* banner = engine::Sprite::create("game/add5fly.png");
  const float bannerWidth = banner != nullptr ? banner->getContentSize().width : 0.0f;
  const engine::Vec2 from(-bannerWidth / 2, kFlightY);
  if (banner != nullptr) {
    banner->setPosition(from);
    k.addChild(banner, 20);
    banner->runAction(engine::Sequence::create(
        {engine::DelayTime::create(wait), engine::MoveTo::create(1.0f, engine::Vec2(width + bannerWidth / 2, kFlightY)),
         engine::RemoveSelf::create()}));
  }
  if (engine::Sprite* booster = engine::Sprite::create("play/out_tool1.png")) {
    booster->setPosition(from);
    booster->setScale(1.25f);
    k.addChild(booster, 25);
    booster->runAction(engine::Sequence::create(
        {engine::DelayTime::create(wait), engine::MoveTo::create(0.5f, engine::Vec2(width / 2, kFlightY)),
         engine::DelayTime::create(0.3f),
         engine::Spawn::create(
             {engine::ScaleTo::create(0.5f, 0.6f), engine::JumpTo::create(0.5f, kMovesCounter, 200.0f, 1)}),
         engine::Spawn::create({engine::ScaleTo::create(0.3f, 0.0f), engine::FadeOut::create(0.3f)}),
         engine::RemoveSelf::create()}));
  }
  for (int n = 0; n < flow::kBonusMoves; ++n) {
    kernelplay::after(&k, wait + kMovesLand + kMoveStep * static_cast<float>(n), [&k] {
      k.movesLeft += 1;
      k.setMove(k.movesLeft);
    });
  }
}

}  // namespace

void GameKernel::initFreeBoots() {
  if (LevelScene::freeBoots != 1) return;
  if (!placeSpecials(*this, flow::bonusSpecials(flow::SpecialsBonus::FreeBoosters), true)) {
    engine::log("GameKernel: the free boosters wait for the next level (too few tiles to place them on)");
    return;
  }
  levelStart.startBonusWait = flow::kStartBonusWait;
  inputEnabled = false;
  LevelScene::freeBoots = 0;
}

void GameKernel::initBringTools() {
  if (LevelScene::g_bringBoots[0]) {
    inputEnabled = false;
    useBringBooster(0);
    AudioUtils::playSound("music/add5move.mp3");
    flyBonusMoves(*this);
    levelStart.startBonusWait = flow::kStartBonusWait;
  }
  bringSpecials(*this, 1, flow::SpecialsBonus::ColumnAndBomb);
  bringSpecials(*this, 2, flow::SpecialsBonus::ColourBall);
}

void GameKernel::liansheng() {
  const int streak = engine::KeyValueStore::instance().getInt("liansheng_level", 0);
  const std::vector<flow::BonusSpecial> bonus = flow::streakSpecials(streak, GameScene::isEventLevel());
  if (bonus.empty()) return;
  levelStart.startBonusWait = flow::kStartBonusWait;
  inputEnabled = false;
  placeSpecials(*this, bonus, false);
}
