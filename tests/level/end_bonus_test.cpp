// The level complete and its end bonus on the controller, on the virtual clock: the celebration and its fruit
// throw, the moves left turned into specials worth 1000 by comets, the detonation waves until none is left and
// the hand-off to the win presentation; a win on the last move, fewer plain tiles than moves, a board where no
// tile can take a move; and the versus win's celebration and hand-off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../board/BoardFixture.h"
#include "board/BaseBox.h"
#include "engine/armature.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/kvstore.h"
#include "engine/layer_color.h"
#include "engine/particle.h"
#include "level/OutcomeRules.h"

namespace {

// Twenty plain tiles and no match.
const char* const kPlain =
    ".1 .2 .3 .4 .5\n"
    ".3 .4 .5 .1 .2\n"
    ".5 .1 .2 .3 .4\n"
    ".2 .3 .4 .5 .1\n";

class EndBonus : public boardtest::BoardFixture {
 protected:
  // The controller of `text` at `level`, its targets met, with `moves` left and input on as after the start.
  GameKernel* won(const std::string& text, int moves, int level = 973) {
    k = openText(text, level);
    if (k == nullptr) return nullptr;
    k->targetPanel.remainingTargets.fill(0);
    k->movesLeft = moves;
    k->unschedule("updateScore");  // the shown score moves only by the comets here
    engine::AudioEngine::clearCalls();
    return k;
  }
  // Children of the controller at z-order `z` of type T.
  template <typename T>
  int onLevel(int z) const {
    int n = 0;
    for (engine::Node* child : k->getChildren())
      n += child->getLocalZOrder() == z && dynamic_cast<T*>(child) != nullptr;
    return n;
  }
  int comets() const { return onLevel<engine::ParticleSystem>(20); }
  int specials() const {
    int n = 0;
    for (const BaseBox* t : k->pieces) n += t != nullptr && t->special > 0;
    return n;
  }
  bool handedOn(double limit) {
    return playUntil([this] { return k->outcomeHandedOn; }, limit);
  }
  // The throws the next fruit throw makes with the draws that start at seed `seed` (the seed is set again).
  static std::vector<flow::FruitThrow> nextThrows(unsigned seed, const flow::ThrowLook& look) {
    std::srand(seed);
    const std::vector<flow::FruitThrow> throws = flow::fruitThrows(look, [] { return std::rand(); });
    std::srand(seed);
    return throws;
  }
  // The thrown pictures on the level layer, in the order they were added.
  std::vector<const engine::Sprite*> fruits() const {
    std::vector<const engine::Sprite*> out;
    for (const engine::Node* child : k->getChildren()) {
      if (child->getLocalZOrder() == 22) out.push_back(dynamic_cast<const engine::Sprite*>(child));
    }
    return out;
  }

  GameKernel* k = nullptr;
};

TEST_F(EndBonus, LevelCompleteCelebratesThenTheThrowHandsOverToTheComets) {
  ASSERT_NE(won(kPlain, 3), nullptr);
  engine::Sprite* arrow = engine::Sprite::create();
  k->addChild(arrow, 3, "jiantoudorsk");
  const std::vector<flow::FruitThrow> throws = nextThrows(11, flow::kLevelCompleteThrow);
  const double wait = static_cast<double>(flow::throwWait(throws));
  k->inputEnabled = true;
  EXPECT_TRUE(k->checkGame());
  EXPECT_FALSE(k->inputEnabled);
  EXPECT_EQ(k->outcome, GameKernel::Outcome::Won);
  EXPECT_FALSE(k->outcomeHandedOn);
  play(0.12);
  EXPECT_EQ(arrow->getOpacity(), 0);
  EXPECT_EQ(arrow->getParent(), k) << "the arrow fades and stays";
  play(0.46);
  EXPECT_EQ(played("music/zestrel_time.mp3"), 0);
  play(0.04);
  EXPECT_EQ(played("music/zestrel_time.mp3"), 1);
  auto* banner = k->getChildByName<engine::Armature>("zestreltime");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->getLocalZOrder(), 20);
  EXPECT_EQ(banner->getPosition(), engine::Vec2(360, 640));
  EXPECT_FALSE(k->bonusMode);

  play(1.5);  // 2.12 s
  EXPECT_EQ(played("music/paoshuiguo.mp3"), 1);
  const std::vector<const engine::Sprite*> thrown = fruits();
  ASSERT_EQ(thrown.size(), throws.size());
  for (std::size_t n = 0; n < thrown.size(); ++n) {
    ASSERT_NE(thrown[n], nullptr);
    EXPECT_EQ(thrown[n]->pictureName(), throws[n].picture) << n;
    EXPECT_FLOAT_EQ(thrown[n]->getScale(), throws[n].scale) << n;
    if (throws[n].delay > 0) {
      EXPECT_EQ(thrown[n]->getPosition(), engine::Vec2(throws[n].startX, -100)) << n << " waits where it starts";
    }
  }
  EXPECT_EQ(onLevel<engine::LayerColor>(21), 1);
  EXPECT_TRUE(k->bonusMode);
  play(wait - 0.06);
  EXPECT_EQ(onLevel<engine::LayerColor>(21), 1);
  EXPECT_EQ(k->movesLeft, 3) << "no comet before the throw is over";
  play(0.06);
  EXPECT_EQ(onLevel<engine::LayerColor>(21), 0);
  play(1.0 / 48);
  EXPECT_EQ(k->movesLeft, 2) << "the first comet starts with the end bonus";
  EXPECT_EQ(k->score, 1000);
  play(1.4);
  EXPECT_TRUE(fruits().empty()) << "the thrown pictures go when they land";
  EXPECT_EQ(k->getChildByName("zestreltime"), nullptr) << "the banner goes once it has played";
}

TEST_F(EndBonus, EachMoveBecomesASpecialWorth1000AndTheWavesRunUntilNoneIsLeft) {
  ASSERT_NE(won(kPlain, 10), nullptr);
  k->inputEnabled = false;
  k->zestrelTime();
  int lifted = 0;
  for (const BaseBox* t : k->pieces) lifted += t != nullptr && t->reserved && t->getLocalZOrder() == 6;
  EXPECT_EQ(lifted, 10) << "the ten picked tiles wait for their comets";

  // Comets at 0, 0.15, ... 1.35 s, each spending a move for 1000 points (800 shown at once).
  play(1.0 / 48);
  EXPECT_EQ(k->movesLeft, 9);
  EXPECT_EQ(k->score, 1000);
  EXPECT_EQ(k->shownScore, 800);
  EXPECT_EQ(comets(), 1);
  play(0.14);
  EXPECT_EQ(k->movesLeft, 8);
  play(0.27);  // 0.43 s: the first comet has arrived
  EXPECT_EQ(specials(), 1);
  EXPECT_GE(played("music/shengcheng.mp3"), 1);
  int flashes = 0;
  for (engine::Node* child : k->tileLayer->getChildren()) {
    const auto* s = dynamic_cast<engine::Sprite*>(child);
    flashes += s != nullptr && s->pictureName() == "lizi/r.png" && s->getLocalZOrder() == 100;
  }
  EXPECT_EQ(flashes, 1);
  play(0.95);  // 1.38 s
  EXPECT_EQ(k->movesLeft, 0);
  EXPECT_EQ(k->score, 10000);
  play(0.7);  // 2.08 s: every comet has arrived and gone
  EXPECT_EQ(comets(), 0);
  EXPECT_EQ(specials(), 10);
  for (const BaseBox* t : k->pieces) {
    if (t == nullptr) continue;
    EXPECT_FALSE(t->reserved);
    EXPECT_EQ(t->getLocalZOrder(), 5);
    EXPECT_TRUE(t->special != 3 || t->armed) << "an end-bonus bomb is armed at once";
  }
  EXPECT_GT(played("music/shengcheng.mp3"), 0);
  EXPECT_LE(played("music/shengcheng.mp3"), 10);

  // The first wave at 10 x 0.15 + 1 s.
  play(0.4);
  EXPECT_EQ(k->movesLeft, 0);
  EXPECT_FALSE(logged("run_time"));
  play(0.04);
  EXPECT_EQ(k->movesLeft, -1) << "every move was converted: the detonation phase";
  EXPECT_TRUE(k->bonusMode);
  EXPECT_TRUE(logged("run_time"));

  ASSERT_TRUE(handedOn(60));
  EXPECT_TRUE(logged("GameKernel: level 973 won"));
  EXPECT_EQ(specials(), 0);
  EXPECT_TRUE(k->levelEnded);
  EXPECT_FALSE(k->inputEnabled);
  EXPECT_EQ(k->shownScore, 8000);
}

TEST_F(EndBonus, WavesDetonateThreeTopRowFirstAndEndBonusBombsBlastOnce) {
  // Five bombs out of each other's blast: three in the top row, two in the bottom row.
  ASSERT_NE(won(".1b .2 .3b .4 .5b\n"
                ".3 .4 .5 .1 .2\n"
                ".5 .1 .2 .3 .4\n"
                ".2 .3 .4 .5 .1\n"
                ".4b .5 .1 .2 .3b\n",
                0),
            nullptr);
  k->doZestrel();
  EXPECT_TRUE(k->bonusMode);
  const int cells[][2] = {{0, 4}, {2, 4}, {4, 4}, {0, 0}, {4, 0}};
  for (int n = 0; n < 5; ++n) {
    const BaseBox* bomb = k->pieces[cellAt(cells[n][0], cells[n][1])];
    ASSERT_NE(bomb, nullptr) << n;
    EXPECT_EQ(bomb->armed, n < 3) << "only the first three blast in this wave: " << n;
  }
  k->removeFromParent();

  // A bomb an end-bonus comet makes is armed at once: one blast takes it away.
  unsigned seed = 1;
  while (std::srand(seed), std::rand() % 3 != 2) ++seed;  // the kind drawn first is a bomb
  ASSERT_NE(won(".1 .L.5 .L.5\n.L.5 .L.5 .L.5\n", 1), nullptr);
  const std::size_t before = logLines().size();
  std::srand(seed);
  k->zestrelTime();
  play(0.46);
  const BaseBox* bomb = k->pieces[cellAt(0, 1)];
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->special, 3);
  EXPECT_TRUE(bomb->armed);
  play(0.71);  // 1.17 s: the wave
  int blasts = 0;
  for (std::size_t n = before; n < logLines().size(); ++n) blasts += logLines()[n].rfind("run_time : 0.2", 0) == 0;
  EXPECT_EQ(blasts, 1);
  EXPECT_EQ(k->pieces[cellAt(0, 1)], nullptr) << "gone after its one blast";
}

TEST_F(EndBonus, WonOnTheLastMoveHasNoCometAndWavesASecondLater) {
  // Swapping (2, 1) down makes 1 1 1 in row 0; the column clearer at (3, 2) waits for the wave.
  ASSERT_NE(won(".2 .3 .4 .5c\n.3 .4 .1 .2\n.1 .1 .3 .4\n", 1), nullptr);
  k->inputEnabled = true;
  const engine::Vec2 from = cellCentre(*k, 2, 1);
  auto& events = engine::Director::instance().eventDispatcher();
  events.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, from);
  events.dispatchTouch(engine::EventDispatcher::TouchPhase::Moved, 0, from + engine::Vec2(0, -30));
  events.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, from + engine::Vec2(0, -30));
  ASSERT_TRUE(playUntil([this] { return k->outcome == GameKernel::Outcome::Won; }, 5));
  EXPECT_EQ(k->movesLeft, 0);
  // The end bonus starts when the throw's dark layer goes.
  ASSERT_TRUE(playUntil([this] { return k->bonusMode; }, 5));
  ASSERT_TRUE(playUntil([this] { return onLevel<engine::LayerColor>(21) == 0; }, 5));
  const int score = k->score;
  play(0.96);
  EXPECT_EQ(k->movesLeft, 0);
  EXPECT_EQ(specials(), 1);
  play(0.04);
  EXPECT_EQ(k->movesLeft, -1);
  EXPECT_EQ(comets(), 0);
  EXPECT_GE(k->score, score + 200) << "the wave fired the column clearer";
  ASSERT_TRUE(handedOn(30));
  EXPECT_EQ(k->shownScore, 0) << "no move was left to convert";
}

TEST_F(EndBonus, FewerPlainTilesThanMovesConvertTheRestLaterWithoutASecondCelebration) {
  // Three plain tiles among levelled ones, which no move can take; five moves left.
  ASSERT_NE(won(".L.5 .L.5 .L.5\n.L.5 .1 .L.5\n.2 .L.5 .3\n", 5), nullptr);
  k->inputEnabled = true;
  ASSERT_TRUE(k->checkGame());
  ASSERT_TRUE(playUntil([this] { return k->movesLeft == 2; }, 10)) << "the first pass converts three";
  // Its wave at 5 x 0.15 + 1 s keeps the two moves it could not convert.
  play(1.75);
  EXPECT_EQ(k->movesLeft, 2);
  ASSERT_TRUE(handedOn(60));
  EXPECT_EQ(k->movesLeft, -1);
  EXPECT_EQ(k->shownScore, 5 * 800) << "every move became a special";
  EXPECT_EQ(played("music/paoshuiguo.mp3"), 1) << "one fruit throw";
  EXPECT_EQ(played("music/zestrel_time.mp3"), 1) << "one celebration";
  EXPECT_EQ(specials(), 0);
}

TEST_F(EndBonus, APassThatCanConvertNothingGivesTheMovesUp) {
  ASSERT_NE(won(".L.5 .L.5 .L.5\n.L.5 .L.5 .L.5\n", 4), nullptr);
  k->zestrelTime();
  play(1.58);
  EXPECT_EQ(k->movesLeft, 4);
  play(0.04);
  EXPECT_EQ(k->movesLeft, -1);
  EXPECT_TRUE(logged("GameKernel: 4 moves left that no tile can take"));
  ASSERT_TRUE(handedOn(5)) << "the level ends instead of trying again for ever";
  EXPECT_EQ(k->shownScore, 0);
}

TEST_F(EndBonus, VersusWinFlashesThrowsAndHandsOn) {
  // Level 974 plays versus; level 973 too, marked hard with its gift not taken yet.
  boardtest::RecordText versus;
  versus.mode = "2";
  versus.move = "27";
  setRecord(974, versus);
  versus.hard = "1";
  setRecord(973, versus);

  ASSERT_NE(won(kPlain, 8, 974), nullptr);
  k->pk2Cells = 27;
  k->score = 4321;
  k->dailyTask.taskProgress = 12;
  const double wait = static_cast<double>(flow::throwWait(nextThrows(5, flow::kVersusWinThrow)));
  EXPECT_TRUE(k->checkGame());
  EXPECT_EQ(played("music/pk_win.mp3"), 1);
  ASSERT_EQ(onLevel<engine::LayerColor>(200), 1);
  engine::Node* flash = nullptr;
  for (engine::Node* child : k->getChildren()) flash = child->getLocalZOrder() == 200 ? child : flash;
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->getOpacity(), 0);
  play(0.31);
  EXPECT_NEAR(flash->getOpacity(), 220, 6);
  EXPECT_EQ(played("music/paoshuiguo.mp3"), 0);
  play(0.3);  // 0.61 s: the flash is over, the throw starts
  EXPECT_EQ(onLevel<engine::LayerColor>(200), 0);
  EXPECT_EQ(played("music/paoshuiguo.mp3"), 1);
  EXPECT_EQ(onLevel<engine::LayerColor>(21), 1);
  play(wait - 0.06);
  EXPECT_FALSE(k->outcomeHandedOn);
  play(0.06);
  EXPECT_TRUE(k->outcomeHandedOn);
  EXPECT_EQ(onLevel<engine::LayerColor>(21), 0);
  EXPECT_TRUE(logged("GameKernel: versus level 974 won, 0 stars, score 4321: the win popup opens"));
  EXPECT_EQ(engine::KeyValueStore::instance().getInt("task_1_target", 0), 12);
  EXPECT_EQ(k->movesLeft, 8) << "no end bonus";
  EXPECT_EQ(k->score, 4321);
  play(2);
  EXPECT_EQ(fruits().size(), static_cast<std::size_t>(flow::kFruitCount)) << "the versus throw leaves its pictures";
  k->removeFromParent();

  ASSERT_NE(won(kPlain, 8, 973), nullptr);
  k->pk2Cells = 30;
  k->dailyTask.taskProgress = 40;
  EXPECT_TRUE(k->checkGame());
  ASSERT_TRUE(handedOn(5));
  EXPECT_TRUE(logged("GameKernel: versus level 973 won, 0 stars, score 0: the hard-level gift opens"));
  EXPECT_EQ(engine::KeyValueStore::instance().getInt("task_1_target", 0), 12) << "the gift's win saves it later";
}

}  // namespace
