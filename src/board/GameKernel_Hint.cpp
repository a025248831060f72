// Hints and the versus computer on the controller: the swap search runs on a snapshot (board/SwapSearch.h);
// the controller shows the hint, plays the computer's swap through the ordinary swap, announces the player's
// turn and repaints the cells a side clears.
#include <cmath>

#include "app/AudioUtils.h"
#include "app/MyUtils.h"
#include "board/BaseBox.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "board/SwapSearch.h"
#include "engine/action_ease.h"
#include "engine/clipping.h"
#include "engine/layer_color.h"
#include "engine/log.h"
#include "engine/particle.h"
#include "engine/skeleton.h"

namespace {

// The swap searches share one path: take a snapshot, let a board function look for a swap and
// leave marks in the copy, then bring the marks back through applyMarks; validateBox alone skips
// that last step. The pair found can go to showTipAction, which nudges it for the player, or to
// showAiAction, which darkens the board around it and in versus makes the swap. Both use up the
// marks of 2 they animate or cut out. When the computer cannot move, computerTurn is cleared and
// yourRound takes over.
constexpr float kHintInterval = 6.0f;
constexpr const char* kHintKey = "showTip";

// A banner that pops in, runs `atEnd` and removes itself.
void showBanner(engine::Node* parent, const char* picture, float x, int z, std::function<void()> atEnd) {
  engine::Sprite* banner = engine::Sprite::create(picture);
  if (banner == nullptr) {
    // Without its picture the banner is skipped but atEnd still runs, because yourRound relies on
    // it to switch input on.
    if (atEnd) atEnd();
    return;
  }
  banner->setPosition(x, 900.0f);
  banner->setScale(0.5f, 0.2f);
  parent->addChild(banner, z);
  auto* show = dynamic_cast<engine::FiniteTimeAction*>(MyUtils::showAction());
  std::vector<engine::FiniteTimeAction*> steps;
  if (show != nullptr) steps.push_back(show);
  // atEnd comes before RemoveSelf, so it runs while the banner is still in the scene. Without a
  // finite action from showAction it runs as soon as the sequence starts.
  if (atEnd) steps.push_back(engine::CallFunc::create(std::move(atEnd)));
  steps.push_back(engine::RemoveSelf::create());
  banner->runAction(engine::Sequence::create(steps));
}

}  // namespace

void GameKernel::startHintTimer() {
  schedule([this](float dt) { showTip(dt); }, kHintKey, kHintInterval);
}

void GameKernel::stopHintTimer() { unschedule(kHintKey); }

int GameKernel::checkAILv(int column, int row) {
  board::Board b = snapshot();
  const int found = board::checkAILv(b, column, row);
  applyMarks(b);
  return found;
}

bool GameKernel::checkSwap(BaseBox* a, BaseBox* b, int minLevel) {
  if (a == nullptr || b == nullptr) return false;
  board::Board board = snapshot();
  const bool ok =
      board::checkSwap(board, board::CellRef{a->column, a->row}, board::CellRef{b->column, b->row}, minLevel);
  applyMarks(board);
  return ok;
}

bool GameKernel::searchSwap(int minLevel, BaseBox*& a, BaseBox*& b) {
  board::Board board = snapshot();
  board::Swap found;
  const bool ok = board::findSwap(board, minLevel, found);
  applyMarks(board);
  if (!ok) return false;
  // a and b are written only after a successful search. If either cell holds no tile, the answer
  // is still false.
  a = pieces[cellAt(found.a.column, found.a.row)];
  b = pieces[cellAt(found.b.column, found.b.row)];
  return a != nullptr && b != nullptr;
}

bool GameKernel::checkTip(bool animate, int minLevel) {
  BaseBox* a = nullptr;
  BaseBox* b = nullptr;
  if (!searchSwap(minLevel, a, b)) return false;
  if (animate) showTipAction(a, b);
  return true;
}

bool GameKernel::checkCanMatch(bool play, int minLevel) {
  BaseBox* a = nullptr;
  BaseBox* b = nullptr;
  if (!searchSwap(minLevel, a, b)) return false;
  if (play) showAiAction(a, b);
  return true;
}

bool GameKernel::validateBox() { return board::validSwapExists(snapshot()); }

void GameKernel::showTip(float /*dt*/) {
  // The timer keeps running while input is off; such a tick shows nothing and the next comes 6 s
  // later.
  if (!inputEnabled) return;
  board::Board b = snapshot();
  board::Swap found;
  const bool ok = board::hintSwap(b, found);
  applyMarks(b);
  if (ok) showTipAction(pieces[cellAt(found.a.column, found.a.row)], pieces[cellAt(found.b.column, found.b.row)]);
}

void GameKernel::showTipAction(BaseBox* a, BaseBox* b) {
  if (!inputEnabled || a == nullptr || b == nullptr) return;
  // The pair gets its own movement, so its marks are cleared first; the loop below then animates
  // just the other tiles marked 2.
  tipMark[cellAt(a->column, a->row)] = 0;
  tipMark[cellAt(b->column, b->row)] = 0;
  a->guangxiao();
  b->guangxiao();
  // A fifth of the gap between the tiles: 80 apart gives a nudge of 16. a moves by -d and b by d,
  // which is towards each other.
  const engine::Vec2 d = (a->getPosition() - b->getPosition()) / 5.0f;
  // A sideways pair has d.y == 0, so it is narrowed to 0.85 and stretched to 1.2 in height; for an
  // upright pair it is the other way round.
  const float sx = d.x == 0 ? 1.2f : 0.85f;
  const float sy = d.y == 0 ? 1.2f : 0.85f;
  auto nudge = [sx, sy](const engine::Vec2& first) {
    auto* once =
        engine::Sequence::create({kernelplay::moveScale(0.2f, first, sx, sy), engine::DelayTime::create(0.1f),
                                  kernelplay::moveScale(0.2f, -first, 1.0f, 1.0f), engine::DelayTime::create(0.1f)});
    return engine::EaseIn::create(engine::Repeat::create(once, 2), 1.5f);
  };
  a->runAction(nudge(-d));
  b->runAction(nudge(d));
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      const std::size_t i = cellAt(c, r);
      BaseBox* tile = pieces[i];
      if (tipMark[i] != 2 || tile == nullptr) continue;
      tipMark[i] = 0;
      tile->guangxiao();
      tile->stopAllActions();
      tile->runAction(engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.15f), engine::DelayTime::create(0.6f),
                                                engine::ScaleTo::create(0.2f, 1.0f)}));
    }
  }
}

void GameKernel::doAI(int aiLevelNow) {
  // The computer's turn always ends: with a tutorial pending, or with no swap found, the player moves.
  if (tutorialPending) {
    // Cleared before the call, because yourRound would otherwise take the flag itself and return
    // without the banner and the hint timer.
    tutorialPending = false;
    computerTurn = false;
    yourRound();
    return;
  }
  showBanner(this, "game/pk1_turn.png", visibleSize.width * 0.5f, 100, nullptr);
  kernelplay::after(this, 1.8f, [this, aiLevelNow] {
    // The snapshot is taken inside the delayed call, so the search sees the board as it stands
    // after the 1.8 s.
    board::Board b = snapshot();
    board::Swap chosen;
    const bool found = board::computerSwap(b, aiLevelNow, chosen);
    applyMarks(b);
    BaseBox* first = found ? pieces[cellAt(chosen.a.column, chosen.a.row)] : nullptr;
    BaseBox* second = found ? pieces[cellAt(chosen.b.column, chosen.b.row)] : nullptr;
    if (first == nullptr || second == nullptr) {
      engine::log("GameKernel: the computer finds no swap; the player moves");
      computerTurn = false;
      yourRound();
      return;
    }
    showAiAction(first, second);
  });
}

// A pending tutorial uses up its flag and ends the call here: no banner, no switching on of input,
// no hint timer. Otherwise input waits for the banner's end, while the hint timer starts at once
// and showTip ignores ticks that come too early.
void GameKernel::yourRound() {
  if (tutorialPending) {
    tutorialPending = false;
    return;
  }
  showBanner(this, "game/pk2_turn.png", visibleSize.width * 0.5f, 50, [this] {
    // Like every hand-over, not before the level's start has switched input on.
    if (startInputOn) inputEnabled = true;
    AudioUtils::playSound("music/your_turn.mp3");
  });
  startHintTimer();
}

void GameKernel::showAiAction(BaseBox* a, BaseBox* b) {
  if (a == nullptr || b == nullptr) return;
  // Unlike in showTipAction, the pair is marked too, so that its cells are cut out of the darkness
  // with the rest.
  tipMark[cellAt(a->column, a->row)] = 2;
  tipMark[cellAt(b->column, b->row)] = 2;
  const float w = visibleSize.width;
  const float h = visibleSize.height;
  engine::Layer* stencil = engine::Layer::create();
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      const std::size_t i = cellAt(c, r);
      if (tipMark[i] != 2 || pieces[i] == nullptr) continue;
      tipMark[i] = 0;
      if (engine::Sprite* hole = engine::Sprite::create("box/bgdi.png"); hole != nullptr && stencil != nullptr) {
        hole->setPosition(getActualPoint(getPoint(c, r)));
        stencil->addChild(hole);
      }
    }
  }
  engine::ClippingNode* mask = engine::ClippingNode::create(stencil);
  engine::LayerColor* dark = engine::LayerColor::create(engine::Color4B{0, 0, 0, 255}, w, 925.0f);
  if (mask != nullptr && dark != nullptr) {
    mask->setInverted(true);
    mask->setAlphaThreshold(0.5f);
    addChild(mask, 100);
    dark->setOpacity(0);
    mask->addChild(dark);
    engine::RefPtr<engine::Node> holder(mask);
    // The darkness lasts 0.2 + 1.0 + 0.2 = 1.4 s, and then the whole mask is removed with it.
    dark->runAction(engine::Sequence::create({engine::FadeTo::create(0.2f, 150), engine::DelayTime::create(1.0f),
                                              engine::FadeTo::create(0.2f, 0),
                                              engine::CallFunc::create([holder] { holder->removeFromParent(); })}));
  }
  const engine::Vec2 s(w * 0.5f + 140.0f, h - 235.0f);
  const engine::Vec2 e =
      (getActualPoint(a->getPosition()) + getActualPoint(b->getPosition())) * 0.5f - engine::Vec2(0, 15);
  if (engine::SkeletonAnimation* bolt = engine::SkeletonAnimation::createWithJsonFile(
          "ani/shandian/skeleton.json", "ani/shandian/skeleton.atlas", 0.85f)) {
    bolt->setPosition((s + e) * 0.5f);
    bolt->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    bolt->setAnimation(0, "shandian", true);
    // The angle is measured from the vertical, hence x before y: a start straight above the tiles
    // gives 0, and one as far to the right as it is above gives about 45 degrees.
    bolt->setRotation(std::atan2(s.x - e.x, s.y - e.y) * 180.0f / 3.14f);
    const engine::Vec2 span = s - e;
    // A span of 720 gives the bolt a vertical scale of 1; a span of 360 halves it.
    bolt->setScaleY(std::sqrt(span.x * span.x + span.y * span.y) / 720.0f);
    bolt->setOpacity(0);
    addChild(bolt, 200);
    bolt->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.6f), engine::CallFunc::create([] { AudioUtils::playSound("music/tuzi_001.mp3"); }),
         engine::FadeIn::create(0.2f), engine::DelayTime::create(0.6f), engine::FadeOut::create(0.3f),
         engine::RemoveSelf::create()}));
  }
  // Outside versus only the show is played and no swap follows.
  if (!versus) return;
  a->setLocalZOrder(board::layer::kLifted);
  engine::RefPtr<BaseBox> first(a);
  engine::RefPtr<BaseBox> second(b);
  // The references keep both tiles alive during the wait but do not hold them in place. If either
  // cell no longer holds its tile, the turn goes to the player instead of stalling.
  kernelplay::after(this, 1.0f, [this, first, second] {
    const bool inPlace = pieces[cellAt(first->column, first->row)] == first.get() &&
                         pieces[cellAt(second->column, second->row)] == second.get();
    if (!inPlace) {
      computerTurn = false;
      yourRound();
      return;
    }
    swapCenter(first.get(), second.get());
    kernelplay::after(this, 0.3f, [] { AudioUtils::playSound("music/tuzi_002.mp3"); });
  });
}

// Gives a cell to the side whose turn it is, the computer as pk1 and the player as pk2. The
// previous owner loses the cell first: a player taking a computer cell turns 10 : 10 into 11 : 9
// in the log below, and repainting one's own cell leaves the counts as they were.
void GameKernel::setPkBackguand(int column, int row) {
  const std::size_t i = cellAt(column, row);
  if (engine::Sprite* owner = versusTiles[i]) {
    (owner->getName() == "pk1" ? pk1Cells : pk2Cells) -= 1;
    owner->removeFromParent();
    // Emptied at once, so the grid does not point at the removed sprite if the new picture cannot
    // be created.
    versusTiles[i] = nullptr;
  }
  engine::Sprite* paint = engine::Sprite::create(computerTurn ? "box/bgfen.png" : "box/bgdi.png");
  if (paint != nullptr) {
    // The name records the owner; the next repaint reads it to know whose count to lower.
    paint->setName(computerTurn ? "pk1" : "pk2");
    paint->setPosition(getPoint(column, row));
    tileLayer->addChild(paint, board::layer::kFeature);
    versusTiles[i] = paint;
    if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create("lizi/pk_bgxinxin.plist")) {
      sparkle->setPosition(39.0f, 39.0f);
      paint->addChild(sparkle);
    }
  }
  (computerTurn ? pk1Cells : pk2Cells) += 1;
  engine::log("---------------- %d : %d ----------------", pk2Cells, pk1Cells);
}
