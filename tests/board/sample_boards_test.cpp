// The sample levels build boards as the host shows them: opened through the debugging entry, every level of a
// spread across 1..1750 gets a controller and a full board with no ready match.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "BoardFixture.h"
#include "board/BaseBox.h"
#include "board/BoardText.h"
#include "board/Match.h"
#include "board/TargetUtils.h"
#include "carnival/Carnival.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "engine/director.h"
#include "engine/files.h"

extern "C" const char* tolvane_debug_board();
extern "C" int tolvane_debug_open_level(int level);

namespace boardtest {
namespace {

class SampleBoards : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    const char* generated = std::getenv("TOLVANE_GENERATED_ASSETS");
    ASSERT_NE(generated, nullptr);
    engine::FileUtils::instance().setSearchPaths({generated, std::getenv("TOLVANE_ASSETS")});
  }

  // The controller on the running level scene's layer, after one frame.
  GameKernel* running() {
    engine::Director::instance().step(1.0 / 48);
    for (engine::Node* layer : engine::Director::instance().getRunningScene()->getChildren()) {
      for (engine::Node* child : layer->getChildren()) {
        if (auto* k = dynamic_cast<GameKernel*>(child)) return k;
      }
    }
    return nullptr;
  }
};

// True when some tile of the board is in a line of three or a 2 x 2 block.
bool anyReadyMatch(const GameKernel& k) {
  board::Board grid = k.snapshot();
  for (int c = 0; c < k.cols; ++c) {
    for (int r = 0; r < k.rows; ++r) {
      if (board::matchItem(grid, c, r, false)) return true;
    }
  }
  return false;
}

TEST_F(SampleBoards, SpreadOfLevelsOpensWithoutReadyMatch) {
  for (int level = 1; level <= 1750; level += level < 100 ? 1 : 47) {
    ASSERT_EQ(tolvane_debug_open_level(level), level) << level;
    GameKernel* k = running();
    ASSERT_NE(k, nullptr) << level;
    EXPECT_EQ(k->level, level);
    EXPECT_FALSE(anyReadyMatch(*k)) << "level " << level << "\n" << k->boardText();
    int open = 0;
    int filled = 0;
    for (int c = 0; c < k->cols; ++c) {
      for (int r = 0; r < k->rows; ++r) {
        const std::size_t i = cellAt(c, r);
        if (k->cellKind[i] < 0 || k->obstacles[i] != nullptr) continue;
        ++open;
        filled += k->pieces[i] != nullptr ? 1 : 0;
      }
    }
    EXPECT_GT(filled, 0) << level;
    EXPECT_LE(filled, open) << level;
  }
}

TEST_F(SampleBoards, OpeningALevelStartsTheGameFlowAfresh) {
  // Left over from an event run: the level scene would build the event controller instead.
  GameScene::g_sceneType = 1;
  Carnival::m_isPlay = true;
  LevelScene::freeBoots = 1;
  LevelScene::g_bringBoots[1] = true;
  LevelScene::g_gameRate = true;
  ASSERT_EQ(tolvane_debug_open_level(2), 2);
  EXPECT_EQ(LevelScene::curLevel, 2);
  EXPECT_EQ(GameScene::g_sceneType, 0);
  EXPECT_FALSE(Carnival::m_isPlay);
  EXPECT_EQ(LevelScene::freeBoots, 0);
  EXPECT_FALSE(LevelScene::g_bringBoots[1]);
  EXPECT_FALSE(LevelScene::g_gameRate);
}

TEST_F(SampleBoards, BoardTextHasOneLineARow) {
  ASSERT_EQ(tolvane_debug_open_level(1), 1);
  GameKernel* k = running();
  ASSERT_NE(k, nullptr);
  std::istringstream text(tolvane_debug_board());
  std::string line;
  int lines = 0;
  while (std::getline(text, line)) {
    ++lines;
    EXPECT_EQ(line.size(), static_cast<std::size_t>(k->cols) * (board::kTokenWidth + 1) - 1);
  }
  EXPECT_EQ(lines, k->rows);
}

TEST_F(SampleBoards, RankModeAndMissingLevels) {
  // The entry answers with the level played.
  ASSERT_EQ(tolvane_debug_open_level(5000), 1);
  GameKernel* k = running();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->level, 1) << "beyond the last level without a stored rank level: level 1";

  engine::FileUtils::instance().setSearchPaths({folder()});
  TargetUtils::destroy();
  EXPECT_EQ(tolvane_debug_open_level(3), 0);
  EXPECT_EQ(running(), nullptr);
  EXPECT_STREQ(tolvane_debug_board(), "no board\n");
}

}  // namespace
}  // namespace boardtest
