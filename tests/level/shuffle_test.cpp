// The shuffle, the praise and the rainbow gift on the controller, on boards given as text and on the virtual
// clock: the shuffle's picture, wave and follow-up after a move that left no swap, five shuffles and the free
// colour ball, a board that cannot go on, a shuffle that matches, the versus turn after a shuffle, the praise
// by cascade length and the gift's ball.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "../board/BoardFixture.h"
#include "board/BaseBox.h"
#include "board/BoardGrid.h"
#include "engine/audio.h"
#include "engine/particle.h"

namespace {

// No swap on it, ever: every tile is walled in by voids. It keeps a row clearer, a levelled and a caged tile.
const char* const kWalledIn =
    ".1 #- .2\n"
    "#- .L.1 #-\n"
    ".4r #- .5.......1\n";
// No swap on it, ever, but the two tiles of the top row are neighbours: a colour ball on one makes a swap.
const char* const kPair =
    ".1 .2 #-\n"
    "#- #- #-\n"
    ".3 #- .4\n";

// The shuffle's timeline: its picture pops after 1 s for 1.3 s, then the wave starts.
constexpr double kWaveStart = 2.3;

class Shuffle : public boardtest::BoardFixture {
 protected:
  GameKernel* board(const std::string& text) {
    k = openText(text);
    engine::AudioEngine::clearCalls();
    clearLog();
    return k;
  }
  BaseBox* tile(int c, int r) const { return k->pieces[cellAt(c, r)]; }
  // The controller's children that are sprites of `picture`.
  int pictures(const std::string& picture) const {
    int n = 0;
    for (engine::Node* child : k->getChildren()) {
      const auto* s = dynamic_cast<const engine::Sprite*>(child);
      n += s != nullptr && s->pictureName() == picture ? 1 : 0;
    }
    return n;
  }
  engine::Sprite* picture(const std::string& name) const {
    for (engine::Node* child : k->getChildren()) {
      auto* s = dynamic_cast<engine::Sprite*>(child);
      if (s != nullptr && s->pictureName() == name) return s;
    }
    return nullptr;
  }
  int sparkles() const {
    int n = 0;
    for (engine::Node* child : k->getChildren()) {
      const auto* p = dynamic_cast<const engine::ParticleSystem*>(child);
      n += p != nullptr && p->descriptionFile() == "lizi/change.plist" && p->getLocalZOrder() == 20 ? 1 : 0;
    }
    return n;
  }
  int balls() const {
    int n = 0;
    for (int c = 0; c < k->cols; ++c) {
      for (int r = 0; r < k->rows; ++r) n += tile(c, r) != nullptr && tile(c, r)->special == 4 ? 1 : 0;
    }
    return n;
  }
  int shuffles() const { return timesLogged("has no valid swap left"); }
  // Plays until a colour ball stands on the board (at most 40 s, five shuffles' time); `inputSeen` tells whether
  // input came on before it.
  bool untilBall(bool& inputSeen) const {
    return playUntil(
        [&] {
          if (balls() == 1) return true;
          inputSeen = inputSeen || k->inputEnabled;
          return false;
        },
        40);
  }

  GameKernel* k = nullptr;
};

TEST_F(Shuffle, AMoveThatLeavesNoSwapShufflesOnTheClock) {
  ASSERT_NE(board(kWalledIn), nullptr);
  k->settleBoard();
  EXPECT_EQ(shuffles(), 1) << "the end of the move goes to the shuffle";
  EXPECT_EQ(k->shuffleCount, 1);
  EXPECT_FALSE(k->inputEnabled);
  EXPECT_FALSE(k->isScheduled("showTip"));
  engine::Sprite* sign = picture("wenzi/No-More-Matches.png");
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->getLocalZOrder(), 200);
  EXPECT_EQ(sign->getPosition(), engine::Vec2(360, 640));
  play(0.99);
  EXPECT_EQ(sign->getScaleX(), 0.0f) << "hidden for a second";
  play(0.02);
  EXPECT_NEAR(sign->getScaleX(), 0.6f, 0.05f) << "then it pops from 0.6 x 0.4";
  EXPECT_NEAR(sign->getScaleY(), 0.4f, 0.05f);
  play(kWaveStart - 1.01 - 0.02);
  EXPECT_EQ(played("music/exchange.mp3"), 0);
  EXPECT_EQ(pictures("wenzi/No-More-Matches.png"), 1);
  play(0.04);
  EXPECT_EQ(played("music/exchange.mp3"), 1) << "the wave starts when the pop ends";
  EXPECT_EQ(pictures("wenzi/No-More-Matches.png"), 0) << "the faded picture goes";
  // The top-left tile turns first; (2, 2) on the second diagonal after it, 0.3 s later.
  EXPECT_EQ(tile(0, 2)->getLocalZOrder(), 6);
  EXPECT_EQ(tile(2, 2)->getLocalZOrder(), 5);
  EXPECT_EQ(sparkles(), 1);
  play(0.3);
  EXPECT_EQ(tile(0, 2)->getLocalZOrder(), 5);
  EXPECT_EQ(tile(2, 2)->getLocalZOrder(), 6);
  EXPECT_EQ(sparkles(), 2);
  play(0.31);
  for (const board::CellRef c : {board::CellRef{0, 2}, board::CellRef{2, 2}}) {
    const BaseBox* t = tile(c.column, c.row);
    EXPECT_EQ(t->sprite->pictureName(), "box/box" + std::to_string(t->type) + ".png") << "shows its new colour";
    EXPECT_NEAR(t->getPositionX(), k->getPoint(c.column, c.row).x, 1e-3) << "back on its cell";
    EXPECT_NEAR(t->getPositionY(), k->getPoint(c.column, c.row).y, 1e-3);
    EXPECT_FLOAT_EQ(t->getScaleX(), 1.0f);
  }
  EXPECT_EQ(tile(0, 0)->special, 1) << "specials keep their type";
  EXPECT_EQ(tile(0, 0)->type, 4);
  EXPECT_EQ(tile(1, 1)->type, 10) << "levelled tiles keep theirs";
  EXPECT_EQ(tile(2, 0)->type, 5) << "caged tiles keep theirs";
  // The follow-up comes 2 x 0.15 + 0.8 s after the wave's start: still no swap, so the second shuffle.
  EXPECT_EQ(shuffles(), 1);
  play(0.5);
  EXPECT_EQ(shuffles(), 2);
  EXPECT_EQ(k->shuffleCount, 2);
  EXPECT_EQ(sparkles(), 2);
  play(0.7);
  EXPECT_EQ(sparkles(), 0) << "each sparkle goes after 1.5 s";
}

TEST_F(Shuffle, FiveFruitlessShufflesThenTheBallGivesASwap) {
  ASSERT_NE(board(kPair), nullptr);
  k->settleBoard();
  bool inputSeen = false;
  ASSERT_TRUE(untilBall(inputSeen));
  EXPECT_FALSE(inputSeen) << "input stays off over the dead board";
  EXPECT_EQ(shuffles(), 5) << "the ball instead of a sixth shuffle";
  EXPECT_TRUE(tile(0, 2)->special == 4 || tile(1, 2)->special == 4) << "the ball goes where it can be swapped";
  EXPECT_TRUE(k->validateBox());
  EXPECT_EQ(k->shuffleCount, 0);
  EXPECT_TRUE(k->inputEnabled) << "the move ends with the player's turn";
  EXPECT_TRUE(k->isScheduled("showTip"));
}

TEST_F(Shuffle, ABoardNotEvenTheBallCanSaveRunsOutOfMoves) {
  ASSERT_NE(board(kWalledIn), nullptr);
  k->settleBoard();
  ASSERT_TRUE(playUntil([this] { return logged("cannot go on"); }, 40));
  EXPECT_EQ(shuffles(), 5);
  EXPECT_EQ(balls(), 0);
  EXPECT_EQ(k->movesLeft, 0) << "the level ends as out of moves";
  play(20);
  EXPECT_EQ(shuffles(), 5) << "no endless shuffling";
  EXPECT_FALSE(k->inputEnabled) << "no input over a board without a swap";
}

TEST_F(Shuffle, AShuffleThatMakesARunClearsItInTheSameMove) {
  // Only the bottom row is shuffled: the specials and caged tiles above keep their colours.
  ASSERT_NE(board(".2r .3c .4r\n.5.......1 .6.......1 .7.......1\n.1 .2 .3\n"), nullptr);
  const int weights[board::kSpawnEntries] = {10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  int saved[board::kSpawnEntries];
  std::copy(std::begin(GameKernel::ProbType), std::end(GameKernel::ProbType), saved);
  std::copy(std::begin(weights), std::end(weights), GameKernel::ProbType);
  k->comboCount = 2;
  k->exchangeBox();
  play(kWaveStart + 0.01);
  // Every tile has drawn colour 1; what spawns later is mixed again.
  std::copy(std::begin(saved), std::end(saved), GameKernel::ProbType);
  play(4 * 0.15 + 0.8 - 0.02);
  EXPECT_EQ(played("music/clear02.mp3"), 0);
  EXPECT_NE(tile(2, 0), nullptr);
  play(0.02);
  EXPECT_EQ(played("music/clear02.mp3"), 1) << "the clear sound of the cascade";
  EXPECT_EQ(k->shuffleCount, 0);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(tile(c, 0), nullptr) << "the clear pass runs at once";
  EXPECT_EQ(k->comboCount, 2) << "the run is a cascade of the move that ended";
  ASSERT_TRUE(playUntil([this] { return k->inputEnabled; }, 60)) << "the clear pass settles the move";
  EXPECT_EQ(k->comboCount, 0);
}

TEST_F(Shuffle, ASecondShuffleWaitsForTheFirstAndTheConveyorTurnsFirst) {
  ASSERT_NE(board(kWalledIn), nullptr);
  k->movingBoard = true;
  k->moveFlags.moveBoardDue = true;
  k->exchangeBox();
  k->exchangeBox();
  EXPECT_EQ(shuffles(), 1);
  EXPECT_EQ(k->shuffleCount, 1);
  EXPECT_EQ(pictures("wenzi/No-More-Matches.png"), 1);
  EXPECT_TRUE(logged("a shuffle is already running"));
  play(kWaveStart + 2 * 0.15 + 0.8 + 0.02);
  EXPECT_FALSE(k->moveFlags.moveBoardDue) << "the conveyor's due turn comes before another shuffle";
  EXPECT_EQ(shuffles(), 1);
  ASSERT_TRUE(playUntil([this] { return shuffles() == 2; }, 2)) << "its refill settles the move again";
  EXPECT_EQ(k->shuffleCount, 2);
}

class VersusShuffle : public Shuffle {
 protected:
  void SetUp() override {
    Shuffle::SetUp();
    // Mode 2 against the computer of level 1.
    setRecord(990, boardtest::RecordText{"2", "20", "1", "1:10"});
  }
};

TEST_F(VersusShuffle, TheBallGoesToTheSideThatMovesNext) {
  struct Case {
    bool computerMoved;  // the move that left no swap was the computer's
    const char* why;
  };
  const Case cases[] = {{false, "the computer moves with it"}, {true, "the player's turn is announced"}};
  for (const Case& c : cases) {
    ASSERT_NE(board(kPair), nullptr);
    ASSERT_TRUE(k->versus);
    k->inputEnabled = false;
    k->computerTurn = c.computerMoved;
    const int moves = k->movesLeft;
    k->settleBoard();
    bool inputSeen = false;
    ASSERT_TRUE(untilBall(inputSeen)) << c.why;
    EXPECT_FALSE(inputSeen) << c.why;
    EXPECT_EQ(k->computerTurn, !c.computerMoved) << c.why;
    if (!c.computerMoved) {
      ASSERT_TRUE(playUntil(
          [&] {
            inputSeen = inputSeen || k->inputEnabled;
            return k->movesLeft == moves - 1;
          },
          10))
          << c.why;
      EXPECT_FALSE(inputSeen) << "no input on the computer's turn";
    } else {
      EXPECT_TRUE(playUntil([this] { return k->inputEnabled; }, 5)) << c.why;
      EXPECT_EQ(k->movesLeft, moves);
    }
    k->removeFromParent();
  }
}

TEST_F(Shuffle, PraiseByCascadeLength) {
  struct Case {
    int combo;
    const char* sound;  // null: no praise
    const char* picture;
  };
  const Case cases[] = {
      {2, nullptr, nullptr},
      {3, "music/good.mp3", "wenzi/good.png"},
      {4, "music/nice.mp3", "wenzi/nice.png"},
      {6, "music/perfect.mp3", "wenzi/Perfect.png"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(board(".1 .2 .3\n"), nullptr);
    const std::size_t children = k->getChildrenCount();
    k->comboCount = c.combo;
    k->doCombo();
    EXPECT_EQ(k->comboCount, 0) << c.combo;
    if (c.sound == nullptr) {
      EXPECT_EQ(k->getChildrenCount(), children) << c.combo;
      EXPECT_TRUE(engine::AudioEngine::calls().empty()) << c.combo;
    } else {
      EXPECT_EQ(played(c.sound), 1) << c.combo;
      const engine::Sprite* shown = picture(c.picture);
      ASSERT_NE(shown, nullptr) << c.combo;
      EXPECT_EQ(shown->getLocalZOrder(), 999);
      EXPECT_EQ(shown->getPosition(), engine::Vec2(360, 640));
      play(1.29);
      EXPECT_EQ(pictures(c.picture), 1) << c.combo;
      play(0.02);
      EXPECT_EQ(pictures(c.picture), 0) << "it goes after its pop, " << c.combo;
    }
    k->removeFromParent();
  }
}

TEST_F(Shuffle, TheRainbowGiftTurnsOnePlainTileIntoABall) {
  ASSERT_NE(board(".1r .2 .3c\n.4b .s .L.1\n"), nullptr);
  k->rewardGift(1);
  EXPECT_EQ(balls(), 0) << "only mode 2 gives";
  EXPECT_EQ(sparkles(), 0);
  tile(1, 1)->setLocalZOrder(6);
  k->rewardGift(2);
  ASSERT_EQ(balls(), 1);
  BaseBox* ball = tile(1, 1);
  EXPECT_EQ(ball->special, 4) << "the one plain colour";
  EXPECT_EQ(ball->type, -1);
  EXPECT_EQ(ball->getLocalZOrder(), 5);
  ASSERT_EQ(sparkles(), 1);
  engine::Sprite* flash = picture("lizi/r.png");
  ASSERT_NE(flash, nullptr);
  const engine::Vec2 at = k->getActualPoint(k->getPoint(1, 1));
  EXPECT_EQ(flash->getPosition(), at);
  EXPECT_EQ(flash->getLocalZOrder(), 20);
  play(0.51);
  EXPECT_EQ(pictures("lizi/r.png"), 0);
  EXPECT_EQ(sparkles(), 1);
  play(1.0);
  EXPECT_EQ(sparkles(), 0);
  k->rewardGift(2);
  EXPECT_EQ(balls(), 1) << "nothing is left to give to";
  EXPECT_EQ(sparkles(), 0);
  EXPECT_EQ(pictures("lizi/r.png"), 0);
}

}  // namespace
